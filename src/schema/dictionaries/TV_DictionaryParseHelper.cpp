#include "schema/dictionaries/TV_DictionaryParseHelper.h"

#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/dictionaries/VorlixTreeSep3.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

namespace {

bool SameText(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

constexpr const char16_t* PrefixTexts[] = {u"S:", u"P:", u"G:", u"F:", u"Z:"};

// The special dictionaries of the base family by CutCode 4 to 12.
constexpr const char16_t* BaseFamily[] = {u"SGSTRAT", u"SGPETRO", u"SGGENES",
                                          u"SGFARBE", u"SGZUSA",  u"SGBSBG",
                                          u"SGBSBV",  u"SGBOGRP", u"SGKALK"};
// Families whose descriptors differ from the base family only in their first
// two letters. Agency families are customer configuration and join here.
constexpr const char16_t* TwoLetterFamilies[] = {u"S3"};

quint16 LanguageOrDefault(const TVClass_Dictionary& ADictionary, quint16 ALanguage) {
  return ALanguage != 0 ? ALanguage : ADictionary.Description()->DefaultStandard();
}

} // namespace

QString SEPSpecialDictionaryDesc(quint8 ACutCode, const QString& AFieldDictionaryDesc) {
  if (ACutCode < 4 || ACutCode > 12) return QString();
  QString descriptor = QString::fromUtf16(BaseFamily[ACutCode - 4]);
  for (const char16_t* family : TwoLetterFamilies) {
    const QString prefix = QString::fromUtf16(family);
    if (AFieldDictionaryDesc.startsWith(prefix, Qt::CaseInsensitive))
      return prefix + descriptor.mid(2);
  }
  return descriptor;
}

// ---------------------------------------------------------------------------
// Cutting

TDictionaryParseHelper::TDictionaryParseHelper(const IDictionaryFinder* AFinder,
                                               const QString& AFieldContent,
                                               const QString& AFieldDictionaryDesc,
                                               bool AUseSEPSpecialCmd,
                                               qint32 ASEPSpecialCmdIndex)
    : ActContent(AFieldContent), FieldDictionaryDesc(AFieldDictionaryDesc),
      UseSEPSpecialCmd(AUseSEPSpecialCmd), SEPSpecialCmdIndex(ASEPSpecialCmdIndex),
      ContentLen(static_cast<qint32>(AFieldContent.size())), FFinder(AFinder) {
  FieldDictionary = AFinder ? AFinder->GetDictionaryByDescriptor(AFieldDictionaryDesc) : nullptr;
  FinalDictionary = FieldDictionary;
}

void TDictionaryParseHelper::NextCut() {
  FinalDictionary = FieldDictionary;
  FinalDictionaryDesc = FieldDictionaryDesc;
  if (!FieldDictionary) {
    CutCode = 0;
    return;
  }
  ActCutPos = ContentLen - static_cast<qint32>(ActContent.size());
  FZ = u' ';
  Zahl = 0;
  SatzCode = 0;

  const QString delimiters = FieldDictionary->Description()->Delimiters();
  CutTeil = ActContent;
  CutChar = QChar();
  if (ActContent.isEmpty()) {
    CutCode = 0;
    CutTeil.clear();
  } else if (delimiters.contains(ActContent.front())) {
    CutCode = 13;
    CutChar = ActContent.front();
    CutTeil.clear();
    ActContent.remove(0, 1);
  } else if (FieldDictionary->Description()->AllowKlartext() && ActContent.front() == u'\'') {
    const qsizetype close = ActContent.indexOf(u'\'', 1);
    if (close < 0) {
      CutCode = 1;
    } else {
      CutCode = 2;
      CutTeil = ActContent.mid(1, close - 1);
      ActContent.remove(0, close + 1);
      if (!ActContent.isEmpty() && delimiters.contains(ActContent.front())) {
        CutChar = ActContent.front();
        ActContent.remove(0, 1);
      }
    }
  } else {
    qsizetype end = -1;
    for (qsizetype i = 1; i < ActContent.size() && end < 0; ++i)
      if (delimiters.contains(ActContent.at(i))) end = i;
    if (end >= 0) {
      CutChar = ActContent.at(end);
      CutTeil = ActContent.left(end);
      ActContent.remove(0, end + 1);
    } else {
      ActContent.clear();
    }
    CutCode = 3;
    if (UseSEPSpecialCmd) {
      for (quint8 i = 0; i < 5; ++i) {
        if (!CutTeil.startsWith(QString::fromUtf16(PrefixTexts[i]))) continue;
        CutTeil.remove(0, 2);
        CutCode = 4 + i;
        // A stratigraphic code keeps its bracket: S:ab(c) is one code.
        if (i == 0 && CutChar == u'(') {
          const qsizetype close = ActContent.indexOf(u')');
          if (close >= 0) {
            CutTeil += u'(' + ActContent.left(close + 1);
            ActContent.remove(0, close + 1);
            CutChar = ActContent.isEmpty() ? QChar() : ActContent.front();
            if (!ActContent.isEmpty()) ActContent.remove(0, 1);
          } else {
            CutTeil += u'(' + ActContent;
            ActContent.clear();
            CutChar = QChar();
          }
        }
        break;
      }
    }
    const qsizetype colon = CutTeil.indexOf(u':');
    if (colon >= 0) {
      QString back = CutTeil.mid(colon + 1);
      if (!CutChar.isNull()) back += CutChar;
      ActContent.prepend(back);
      CutTeil = CutTeil.left(colon);
      CutChar = u':';
    }
  }
  if (CutCode >= 2 && CutCode != 13) CutTeil = TrimBlanks(CutTeil);

  if (UseSEPSpecialCmd) {
    if (CutCode >= 4 && CutCode <= 8) {
      SatzCode = CutCode;
      LenKorr = 2;
      FieldZAn = CutChar == u'-' || (CutChar == u'=' && CutCode == 7);
    } else {
      LenKorr = 0;
      // The second code of P:fS-mS still belongs to the prefix's dictionary.
      if (CutCode == 3 && FieldZAn) CutCode = VCutCode;
    }
    if (CutCode == 3) CutCode = static_cast<quint8>(3 + SEPSpecialCmdIndex);
    if (CutCode >= 4 && CutCode <= 12) {
      const QString descriptor = SEPSpecialDictionaryDesc(CutCode, FieldDictionaryDesc);
      if (!SameText(descriptor, FieldDictionaryDesc)) {
        if (TVClass_Dictionary* special =
                FFinder ? FFinder->GetDictionaryByDescriptor(descriptor) : nullptr) {
          FinalDictionary = special;
          FinalDictionaryDesc = descriptor;
        }
      }
    }
    VCutCode = CutCode;
    if (LenKorr == 0) FieldZAn = false;
  } else {
    LenKorr = 0;
  }

  if (CutCode > 2 && CutCode != 13 && !CutTeil.isEmpty()) {
    if (CutTeil.back() == u'?' || CutTeil.back() == u'!') {
      FZ = CutTeil.back();
      CutTeil = TrimRightChars(CutTeil, u"?!");
    }
    if (UseSEPSpecialCmd && CutCode >= 4 && CutCode <= 12) {
      if (!FinalDictionary->SEARCH_CodeInExtIntCodes(CutTeil))
        Zahl = StripQuantityDigit(CutTeil, u'1', u'5');
    } else if (CutCode == 3 && FieldDictionary->FDic_MinZahl != 0 &&
               !FieldDictionary->SEARCH_CodeInExtIntCodes(CutTeil)) {
      const auto digit = [](qint32 AValue) {
        return QChar(u'0' + static_cast<char16_t>(qBound(0, AValue, 9)));
      };
      Zahl = StripQuantityDigit(CutTeil, digit(FieldDictionary->FDic_MinZahl),
                                digit(FieldDictionary->FDic_MaxZahl));
    }
  }
}

bool TDictionaryParseHelper::SkipExcluseCodes() {
  if (CutCode < 3 || CutCode > 12 || !FinalDictionary) return false;
  QChar follow = FZ;
  const TVClass_DictionaryCode* code = FinalDictionary->SEARCH_CODEExt(CutTeil, follow, nullptr);
  if (!code || !code->GraphicOptionRemoveSign()) return false;
  qint32 depth = 0;
  BracketOpen = false;
  while (true) {
    if (CutChar == u'(') ++depth;
    else if (CutChar == u')' && depth > 0) --depth;
    BracketOpen = depth > 0;
    if (CutChar.isNull() || (depth == 0 && CutChar != u'-' && CutChar != u'(')) break;
    NextCut();
    if (CutCode == 0 || CutCode == 1) break;
  }
  return true;
}

QString TDictionaryParseHelper::AppendCodeExtensions(const QString& Woran) const {
  QString text = Woran;
  if (Zahl != 0) text += QString::number(Zahl);
  if (FZ != u' ') text += FZ;
  if (!CutChar.isNull()) text += CutChar;
  return text;
}

QString TDictionaryParseHelper::AppendCode(const QString& Woran, const QString& DicChars,
                                           const QString& AlternateCode) const {
  QString text = Woran;
  if (!text.isEmpty() && !DicChars.contains(text.back())) text += u',';
  text += AlternateCode.isEmpty() ? CutTeil : AlternateCode;
  return AppendCodeExtensions(text);
}

// ---------------------------------------------------------------------------
// Registry services

namespace DictionaryRegistration {

namespace {

struct TTranslateSettings {
  quint16 Language = 0;
  qint32 TranslateType = 0;
  bool UseInputLanguage = false;
  bool UseUILanguage = false;
};

// The text of one code: its long text, or its norm text with the norm
// extension of the quantity digit.
QString CodeText(const TVClass_Dictionary& ADictionary, const TVClass_DictionaryCode& ACode,
                 const TTranslateSettings& ASettings, qint32 AZahl) {
  if (ASettings.TranslateType != 0)
    return ACode.TranslationLong(ASettings.Language, ASettings.UseInputLanguage,
                                 ASettings.UseUILanguage);
  return AppendSuffixOrMacron(ACode.TranslationNorm(ASettings.Language),
                              ADictionary.PARAMS_GetNormExtension(AZahl, ASettings.Language));
}

QString WithNumberWording(const TVClass_Dictionary& ADictionary, const QString& AText,
                          const TVClass_DictionaryCode& ACode, const TTranslateSettings& ASettings,
                          qint32 AZahl) {
  if (ASettings.TranslateType == 0) return AText;
  const QString number =
      ADictionary.PARAMS_GetNumberTranslation(AZahl, ASettings.Language, ACode.TranslateNumberType());
  return number.isEmpty() ? AText : number + u' ' + AText;
}

QString SingleTranslation(const TVClass_Dictionary& ADictionary, TDictionaryParseHelper& ACutter,
                          const TTranslateSettings& ASettings, bool& ARemoveSeparator) {
  QChar follow = ACutter.FZ;
  const TVClass_DictionaryCode* code =
      ADictionary.SEARCH_CODEExt(ACutter.CutTeil, follow, nullptr);
  if (!code)
    return ACutter.Zahl != 0 ? ACutter.CutTeil + QString::number(ACutter.Zahl) : ACutter.CutTeil;
  // A follow character that belongs to the code is not written again.
  ACutter.FZ = follow.isNull() ? QChar(u' ') : follow;
  QString text = CodeText(ADictionary, *code, ASettings, ACutter.Zahl);
  ARemoveSeparator = code->TranslateOptionRemoveSeparator();
  if (text.isEmpty()) text = ACutter.CutTeil;
  return WithNumberWording(ADictionary, text, *code, ASettings, ACutter.Zahl);
}

QString ConcatTranslation(const TVClass_Dictionary& ADictionary, const TDictionaryParseHelper& ACutter,
                          const TTranslateSettings& ASettings, bool& ARemoveSeparator) {
  TVorlixStringObjects parts;
  ADictionary.SEARCH_ConcatCodes(ACutter.CutTeil, nullptr, parts);
  if (ACutter.CutChar == u'=') parts.append({QStringLiteral("="), nullptr});
  QString text;
  const TVClass_DictionaryCode* first = nullptr;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (!parts[i].Object) {
      if (parts[i].Text != QStringLiteral("=")) text += parts[i].Text;
      continue;
    }
    QChar follow = ACutter.FZ;
    const TVClass_DictionaryCode* code = ADictionary.SEARCH_CODEExt(parts[i].Text, follow, nullptr);
    if (!code) code = static_cast<const TVClass_DictionaryCode*>(parts[i].Object);
    if (!first) first = code;
    const QString partText = CodeText(ADictionary, *code, ASettings, ACutter.Zahl);
    ARemoveSeparator = code->TranslateOptionRemoveSeparator();
    if (i + 1 < parts.size() && parts[i + 1].Text == QStringLiteral("=")) {
      text += ADictionary.SEARCH_ReplaceLich(partText, ASettings.Language);
    } else {
      if (ASettings.Language == 5 && !text.isEmpty()) text += u'-';
      text += partText;
    }
  }
  if (first) text = WithNumberWording(ADictionary, text, *first, ASettings, ACutter.Zahl);
  return text.isEmpty() ? ACutter.CutTeil : text;
}

// Appends a separator; a "," never follows a ",".
void AppendSeparator(QString& AResult, const QString& ASeparator) {
  if (ASeparator == QStringLiteral(",") && AResult.endsWith(u',')) return;
  AResult += ASeparator;
}

} // namespace

QString TRANSLATE_Content(const IDictionaryFinder& AFinder, const QString& AContent,
                          const QString& ADictionaryDesc, quint16 ATranslateLanguage,
                          qint32 ATranslateType, TSVO_TransOptBits ATranslateOptions,
                          bool AUseTheSEP, qint32 ASEPDefWB) {
  const QString content = TrimBlanksRight(AContent);
  if (content.isEmpty()) return QString();
  const TVClass_Dictionary* dictionary = AFinder.GetDictionaryByDescriptor(ADictionaryDesc);
  if (!dictionary) return AContent;
  const bool onlyKlar = ATranslateOptions & TransOpt(to_OnlyKlarTexte);
  const bool appendBlanks = ATranslateOptions & TransOpt(to_AppendBlanks);
  TTranslateSettings settings;
  settings.Language = LanguageOrDefault(*dictionary, ATranslateLanguage);
  settings.TranslateType = ATranslateType;
  settings.UseInputLanguage = ATranslateOptions & TransOpt(to_UseInputLanguage);
  settings.UseUILanguage = ATranslateOptions & TransOpt(to_UseUILanguage);

  const TVClass_DictionaryDescription* description = dictionary->Description();
  if (description->IsSEP3()) {
    if (onlyKlar) return QString();
    const TWB_WhatText what = ATranslateType == 0   ? TWB_WhatText::DIN
                              : ATranslateType <= 3 ? static_cast<TWB_WhatText>(ATranslateType)
                                                    : TWB_WhatText::Klartext;
    return TranslateSEP3Content(&AFinder, ADictionaryDesc, description->IsKA4(), content,
                                settings.Language, what, false, appendBlanks);
  }

  QString result;
  TDictionaryParseHelper cutter(&AFinder, AContent, ADictionaryDesc, AUseTheSEP, ASEPDefWB);
  while (true) {
    cutter.NextCut();
    if (cutter.CutCode <= 1) break;
    const TVClass_Dictionary* pieceDictionary =
        AFinder.GetDictionaryByDescriptor(cutter.FinalDictionaryDesc);
    if (!pieceDictionary) break;
    bool removeSeparator = false;
    if (cutter.CutCode == 2) {
      result += cutter.CutTeil;
    } else if (cutter.CutCode <= 12 && !onlyKlar) {
      result += pieceDictionary->Description()->AllowConcatCode()
                    ? ConcatTranslation(*pieceDictionary, cutter, settings, removeSeparator)
                    : SingleTranslation(*pieceDictionary, cutter, settings, removeSeparator);
    }
    const QChar cut = cutter.CutChar;
    if (onlyKlar) {
      if (!result.isEmpty() && !cut.isNull()) AppendSeparator(result, QString(cut));
      continue;
    }
    if (cutter.FZ != u' ') result += cutter.FZ;
    if (cut.isNull() || cut == u'=') continue;
    const bool text = settings.TranslateType != 0;
    if (cut == u'-') {
      const QString minus = pieceDictionary->PARAMS_GetMinusTranslation(settings.Language, text);
      result += minus.isEmpty() ? QStringLiteral("-") : minus;
    } else if (cut == u'+') {
      const QString plus = pieceDictionary->PARAMS_GetPlusTranslation(settings.Language, text);
      result += plus.isEmpty() ? QStringLiteral("+") : plus;
    } else if (cutter.CutCode == 13) {
      AppendSeparator(result, QString(cut));
    } else if (cut == u'(') {
      result += QStringLiteral(" (");
    } else if (removeSeparator) {
      result += cut == u')' ? QStringLiteral(")") : QStringLiteral(" ");
    } else {
      AppendSeparator(result, QString(cut));
    }
  }
  if (onlyKlar && !result.isEmpty() && result.back() != u')' &&
      description->Delimiters().contains(result.back()))
    result.chop(1);
  if (appendBlanks) result = SpaceAfterPunctuation(result);
  return result;
}

QString EDIT_RecodeCodes(const IDictionaryFinder& AFinder, const QString& AContent,
                         const QString& ADictionaryDesc, bool AUseTheSEP, qint32 ASEPDefWB) {
  if (AContent.isEmpty()) return QString();
  TDictionaryParseHelper cutter(&AFinder, AContent, ADictionaryDesc, AUseTheSEP, ASEPDefWB);
  if (!cutter.FieldDictionary) return AContent;
  QString result;
  while (true) {
    cutter.NextCut();
    if (cutter.CutCode == 0) break;
    if (cutter.CutCode == 1) {
      result += cutter.CutTeil;
      break;
    }
    if (cutter.CutCode == 2) {
      result += u'\'' + cutter.CutTeil + u'\'';
      if (!cutter.CutChar.isNull()) result += cutter.CutChar;
      continue;
    }
    QString code;
    if (cutter.SatzCode >= 4 && cutter.SatzCode <= 8)
      code = QString::fromUtf16(PrefixTexts[cutter.SatzCode - 4]);
    code += cutter.FinalDictionary->SEARCH_GetRecodeDB(cutter.CutTeil, cutter.FZ);
    result += cutter.AppendCodeExtensions(code);
  }
  return result;
}

bool TRANSLATE_GroundWater(quint16 TrcDrv, TDictionaryParseHelper& Cutter, double& ALG,
                           qint16& DrawType, qint32& DrawColor, QString& KlarText,
                           QString& ZusText, QString& Gesamtangabe) {
  ALG = 0;
  DrawType = 0;
  DrawColor = -1;
  KlarText.clear();
  ZusText.clear();
  Gesamtangabe.clear();
  const TVClass_Dictionary* dictionary =
      Cutter.Finder() ? Cutter.Finder()->GetDictionaryByDescriptor(Cutter.FinalDictionaryDesc)
                      : nullptr;
  if (!dictionary) return false;
  QChar follow = Cutter.FZ;
  const TVClass_DictionaryCode* code = dictionary->SEARCH_CODEExt(Cutter.CutTeil, follow, nullptr);
  if (!code || code->SymbolLogGroup() != 2) return false;
  const TVClass_DictionaryCodeDef* definition =
      code->CodeDefs() ? code->CodeDefs()->FindCodeDef(LanguageOrDefault(*dictionary, TrcDrv))
                       : nullptr;
  if (!definition) return false;
  Gesamtangabe = Cutter.CutTeil;
  KlarText = code->DefaultLong();
  const qsizetype close = Cutter.ActContent.indexOf(u')');
  if (Cutter.CutChar != u'(' || close < 0) return false;
  const QString inner = Cutter.ActContent.left(close);
  Cutter.ActContent.remove(0, close + 1);
  Gesamtangabe += u'(' + inner + u')';
  qsizetype split = -1;
  for (qsizetype i = 1; i < inner.size() && split < 0; ++i)
    if (QStringView(u";- =").contains(inner.at(i))) split = i;
  const QString depthText = split < 0 ? inner : inner.left(split);
  if (split >= 0) ZusText = ReplaceChar(TrimBlanks(inner.mid(split + 1)), u'/', u'\r');
  if (depthText.isEmpty()) return false;
  bool ok = false;
  const double depth = TextToFloatChecked(depthText, ok);
  if (!ok) return false;
  ALG = depthText.startsWith(u'+') ? -depth : depth;
  if (const TVClass_DictionaryCodeGraphic* graphic = definition->Graphic())
    DrawType = static_cast<qint16>(graphic->GraphicType());
  if (const TVClass_DictionaryCodeSign* sign = definition->Sign(); sign && sign->BackColor() != 0xFFFFFF)
    DrawColor = static_cast<qint32>(sign->BackColor());
  return true;
}

const TVClass_DictionaryCodeDef* SIGN_CalculateSingleSign(const IDictionaryFinder& AFinder,
                                                          const QString& ACode,
                                                          const QString& DictionaryDesc,
                                                          quint16 TranslateLanguage,
                                                          TDrawSign& CreatedSign,
                                                          bool& TopDepthOnly) {
  CreatedSign = TDrawSign();
  TopDepthOnly = false;
  const TVClass_Dictionary* dictionary = AFinder.GetDictionaryByDescriptor(DictionaryDesc);
  if (ACode.isEmpty() || !dictionary) return nullptr;
  QChar follow;
  const TVClass_DictionaryCode* code = dictionary->SEARCH_CODEExt(ACode, follow, nullptr);
  if (!code) return nullptr;
  TopDepthOnly = code->TranslateOptionTopDepthOnly();
  const TVClass_DictionaryCodeDef* definition =
      code->CodeDefs()
          ? code->CodeDefs()->FindCodeDef(LanguageOrDefault(*dictionary, TranslateLanguage))
          : nullptr;
  if (definition && definition->Sign()) CreatedSign = definition->Sign()->DrawSign();
  return definition;
}

QString GetDefaultNormText(const IDictionaryFinder& AFinder, const QString& ACode,
                           const QString& DictionaryDesc) {
  const TVClass_Dictionary* dictionary = AFinder.GetDictionaryByDescriptor(DictionaryDesc);
  if (ACode.isEmpty() || !dictionary) return QString();
  return dictionary->SEARCH_CODEGetDefaultNormText(ACode);
}

bool CODEIsMeasurementPointCode(const IDictionaryFinder& AFinder, const QString& ACode,
                                const QString& DictionaryDesc) {
  const TVClass_Dictionary* dictionary = AFinder.GetDictionaryByDescriptor(DictionaryDesc);
  return dictionary && dictionary->SEARCH_CODEIsMeasurementPointCode(ACode);
}

void GetDefaultLongs(const IDictionaryFinder& AFinder, const QString& ADictionaryDesc,
                     TVorlixStringObjects& AList, bool AAddEmptyEntry) {
  const TDictionaryBuildListOptions options = AAddEmptyEntry ? dicblo_AddEmptyEntry : 0;
  if (const TVClass_Dictionary* dictionary = AFinder.GetDictionaryByDescriptor(ADictionaryDesc)) {
    dictionary->GetDefaultLongs(AList, options, nullptr, TResourceLanguage::vstr_automatic);
    return;
  }
  AList.clear();
  if (AAddEmptyEntry) AList.append({QString(), nullptr});
}

bool CODEIsWellDesignPoint(const IDictionaryFinder& AFinder, const QString& ACode,
                           const QString& DictionaryDesc) {
  const TVClass_Dictionary* dictionary = AFinder.GetDictionaryByDescriptor(DictionaryDesc);
  return dictionary && dictionary->SEARCH_CODEIsWellDesignPoint(ACode);
}

} // namespace DictionaryRegistration
