// Coded field contents: cutting a string of codes, plain texts, quantity
// digits, follow characters and dictionary prefixes into pieces, and the
// registry's services built on it: translation into long or norm texts,
// recoding into database codes, groundwater entries and single fill signs.
#pragma once

#include "schema/TV_SchemaServices.h"
#include "core/TV_OBJ_CollectionOptions.h"
#include "graphics/primitives/TV_DrawSign.h"
#include "util/Ext_Str_Text.h"

#include <QChar>
#include <QString>

class IDictionaryFinder;
class TVClass_Dictionary;
class TVClass_DictionaryCodeDef;

class TDictionaryParseHelper {
public:
  TDictionaryParseHelper(const IDictionaryFinder* AFinder, const QString& AFieldContent,
                         const QString& AFieldDictionaryDesc, bool AUseSEPSpecialCmd,
                         qint32 ASEPSpecialCmdIndex);

  QString ActContent;
  QString FieldDictionaryDesc;
  TVClass_Dictionary* FieldDictionary = nullptr;
  bool UseSEPSpecialCmd = false;
  qint32 SEPSpecialCmdIndex = 0;
  QString FinalDictionaryDesc;
  TVClass_Dictionary* FinalDictionary = nullptr;
  qint32 ContentLen = 0;
  QString CutTeil;
  // The delimiter that ended the piece; a null character for none.
  QChar CutChar;
  // "?" or "!"; a blank for none.
  QChar FZ = QChar(u' ');
  // 0 nothing left, 1 unterminated plain text, 2 plain text, 3 code, 4 to 8
  // prefixed code, 9 to 12 code of the default special dictionary, 13 a
  // delimiter with nothing before it.
  quint8 CutCode = 0;
  quint8 VCutCode = 0;
  quint8 SatzCode = 0;
  quint8 LenKorr = 0;
  qint32 Zahl = 0;
  qint32 ActCutPos = 1;
  bool FieldZAn = false;
  bool SyntaxOptionColon = false;
  bool SyntaxOptionParenthesis = false;
  bool BracketOpen = false;
  TSortedStringList CodeList;

  void NextCut();
  bool SkipExcluseCodes();
  QString AppendCodeExtensions(const QString& Woran) const;
  QString AppendCode(const QString& Woran, const QString& DicChars,
                     const QString& AlternateCode) const;

  const IDictionaryFinder* Finder() const { return FFinder; }

private:
  const IDictionaryFinder* FFinder;
};

// The descriptor of the special dictionary of a prefixed piece (CutCode 4 to
// 12) in the family of the field's dictionary.
QString SEPSpecialDictionaryDesc(quint8 ACutCode, const QString& AFieldDictionaryDesc);

// The translation options (TSVO_TransOpt of the schema services) as the
// code-string translation reads them: one bit per option.
using TSVO_TransOptBits = quint32;
constexpr TSVO_TransOptBits TransOpt(TSVO_TransOpt AOption) { return 1u << AOption; }

// The code-string services of the dictionary registry; the registry passes
// itself as the finder. None of them raises for a code that is not found or
// a dictionary that is not loaded.
namespace DictionaryRegistration {
QString TRANSLATE_Content(const IDictionaryFinder& AFinder, const QString& AContent,
                          const QString& ADictionaryDesc, quint16 ATranslateLanguage,
                          qint32 ATranslateType, TSVO_TransOptBits ATranslateOptions,
                          bool AUseTheSEP = false, qint32 ASEPDefWB = 0);
QString EDIT_RecodeCodes(const IDictionaryFinder& AFinder, const QString& AContent,
                         const QString& ADictionaryDesc, bool AUseTheSEP, qint32 ASEPDefWB);
bool TRANSLATE_GroundWater(quint16 TrcDrv, TDictionaryParseHelper& Cutter, double& ALG,
                           qint16& DrawType, qint32& DrawColor, QString& KlarText,
                           QString& ZusText, QString& Gesamtangabe);
const TVClass_DictionaryCodeDef* SIGN_CalculateSingleSign(const IDictionaryFinder& AFinder,
                                                          const QString& ACode,
                                                          const QString& DictionaryDesc,
                                                          quint16 TranslateLanguage,
                                                          TDrawSign& CreatedSign,
                                                          bool& TopDepthOnly);
QString GetDefaultNormText(const IDictionaryFinder& AFinder, const QString& ACode,
                           const QString& DictionaryDesc);
bool CODEIsMeasurementPointCode(const IDictionaryFinder& AFinder, const QString& ACode,
                                const QString& DictionaryDesc);
bool CODEIsWellDesignPoint(const IDictionaryFinder& AFinder, const QString& ACode,
                           const QString& DictionaryDesc);
// The default long texts of the dictionary's codes in case-insensitive order;
// for a dictionary that is not loaded only the empty entry, when asked for.
void GetDefaultLongs(const IDictionaryFinder& AFinder, const QString& ADictionaryDesc,
                     TVorlixStringObjects& AList, bool AAddEmptyEntry);
} // namespace DictionaryRegistration
