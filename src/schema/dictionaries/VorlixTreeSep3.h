// SEP3 layer descriptions as trees: a code string such as "fS-mS,gS(u)" is
// parsed into enumerations, transitions, attribute groups, codes and numbers,
// each operand resolved against the dictionaries. The tree is checked
// (syntax check and its messages), turned into text, and gives the grain
// portions of a layer.
#pragma once

#include "core/VorlixTree.h"
#include "core/older/SObj_LayoutElements.h"
#include "data/records/Vorlix_FormelTree.h"

#include <QChar>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class IDictionaryFinder;
class TDictionaryQueryRestriction;
class TTV_ValidInfo;
class TVClass_Dictionary;
class TVClass_DictionaryCode;
class TWBO_GAnteile;
struct TWBO_Konsistenz;

enum class VorlixFormulaType : quint8 { Empty = 0, SEP3Syntax = 1 };
enum class TCurrentNumberUnit : quint8 {
  NumberUnitMeter = 0,
  NumberUnitGrad = 1,
  NumberUnitEmpty = 2
};
enum class TSEP3_CodeType : quint8 {
  sct_Unknown = 0,
  sct_Code = 1,
  sct_Zahl = 2,
  sct_GradZahl = 3,
  sct_ProzentZahl = 4,
  sct_Munsell = 5,
};
enum class TSEP3_CheckOption : quint8 { cop_NoTrennzeichen = 1 };
Q_DECLARE_FLAGS(TSEP3_CheckOptions, TSEP3_CheckOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSEP3_CheckOptions)

// Node texts of the structure nodes and the marks the checks set.
namespace SEP3Node {
inline constexpr QChar Root = QChar(0x00A5);
inline constexpr QChar Enumeration = QChar(0x00B6);
inline constexpr QChar Transition = QChar(u'-');
inline constexpr QChar AttributeGroup = QChar(0x009C);
inline constexpr QChar Blank = QChar(0x009F);
inline constexpr QChar Attribute = QChar(0x00AE);
inline constexpr QChar TransitionMark = QChar(0x00C3);
inline constexpr QChar AttributeMark = QChar(0x00C4);
} // namespace SEP3Node

// What one operand of a SEP3 string stands for.
class TSEP3_NodeCodeInfo {
public:
  TSEP3_NodeCodeInfo();
  ~TSEP3_NodeCodeInfo();
  TSEP3_NodeCodeInfo(const TSEP3_NodeCodeInfo&) = delete;
  TSEP3_NodeCodeInfo& operator=(const TSEP3_NodeCodeInfo&) = delete;

  // The operand without dictionary prefix, follow character and quantity digit.
  QString TheCode;
  TSEP3_CodeType TheType = TSEP3_CodeType::sct_Unknown;
  bool HasSZ = false;
  QString DicDesc;
  // Owned; never nil.
  const std::unique_ptr<TDictionaryQueryRestriction> Restriction;
  // Text id of the first problem of the operand; 0 when none.
  qint32 Err = 0;
  // "?", "!" or "%"; a blank when none.
  QChar FZ = QChar(u' ');
  qint32 Zahl = 0;
  // "<" or ">" before a number; a blank when none.
  QChar GGZ = QChar(u' ');
  // Owned copy of the code found; never nil.
  std::unique_ptr<TVClass_DictionaryCode> DictCode;
  bool CodeFound = false;
  bool TypOK = false;
  TVClass_VorlixTreeNode* Node = nullptr;
  QString CodeLong;
  QString Klar;
  // When not empty, codes are resolved in this dictionary instead.
  QString AlterDict;
  // The dictionaries the info was resolved with; set by the tree.
  const IDictionaryFinder* Finder = nullptr;

  void SetDictCode(const TVClass_DictionaryCode* ACode);
  bool NormTypeInCodeTypeList(quint32 ANormType) const;
};

using TSEP3_NodeCodeInfos = std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>;

class TVorlixTreeSEP3 : public TVorlix_FormelTree {
  VORLIX_CLASS(TVorlixTreeSEP3, TVorlix_FormelTree)
public:
  VorlixFormulaType VorlixType = VorlixFormulaType::Empty;
  QString OriExpression;
  QString DefDict;
  double OK = 0;
  double UK = 0;
  bool IsSubLayer = false;
  TCurrentNumberUnit CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;

  // The loaded dictionaries; none set means none loaded.
  const IDictionaryFinder* DictionaryFinder() const { return FDictionaryFinder; }
  void SetDictionaryFinder(const IDictionaryFinder* AFinder) { FDictionaryFinder = AFinder; }
  QString Dictionary() const { return DefDict; }
  TVClass_Dictionary* FindDictionary(const QString& ADescriptor) const;

  // Transition "-" (slot 2), attribute "®" (slot 3) and enumeration "¶"
  // (slot 12); every other slot "~".
  void SetOpNames() override;

  // --- Building
  void CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK,
                      bool AIsSubLayer);
  void CreateTree(const QString& DictionaryDesc, const QString& Inhalt, double AOK, double AUK,
                  bool AIsSubLayer, qint32 TeilStringIndex = 0);
  void ChangeToSublayer() { IsSubLayer = true; }
  void ChangeInhalt(const QString& AnInhalt) { OriExpression = AnInhalt; }

  // --- Depths of the layer
  bool IsDepthInLayerBounds(double ADepth) const { return OK <= ADepth && ADepth <= UK; }
  double GetDepthFromObThickness(double AThickness) const;
  double GetDepthFromUnThickness(double AThickness) const;

  // --- Operands
  QString GetDicDesc(const QString& TheCode, bool& HasSZ) const;
  bool GetNodeCodeInfo(TVClass_VorlixTreeNode* ANode, quint16 TranslateTRC,
                       TWB_WhatText TranslateTXWhat, TSEP3_NodeCodeInfo& NodeCodeInfo) const;
  bool GetNodeCodeInfo(TVClass_VorlixTreeNode* ANode, TSEP3_NodeCodeInfo& NodeCodeInfo) const;

  // --- Structure
  static bool NodeIsAttributChar(const TVClass_VorlixTreeNode* ANode);
  static bool IsAttribut(const TVClass_VorlixTreeNode* ANode);
  static qint32 CountParentAtt(const TVClass_VorlixTreeNode* ANode);
  static bool HasDirectAttribut(const TVClass_VorlixTreeNode* ANode,
                                TVClass_VorlixTreeNode*& AttNode);
  static bool HasAttribut(const TVClass_VorlixTreeNode* ANode, TVClass_VorlixTreeNode*& AttNode);
  static TVClass_VorlixTreeNode* DoNextSkipAtt(const TVClass_VorlixTreeNode* ANode);
  // A structure text, a mark of the checks or a display text of one.
  static bool IsStructureNode(const TVClass_VorlixTreeNode* ANode);
  void GetSubCodeList(TVClass_VorlixTreeNode* ParentNode, TVClass_VorlixTreeNode* ExcludeThisNode,
                      TSEP3_NodeCodeInfos& CodeList) const;
  bool IsSubLayerNode(TVClass_VorlixTreeNode* ANode) const;
  bool CheckTyp(TVClass_VorlixTreeNode* ANode, const QString& Nodetyp) const;

  // --- Matching of layer-description searches
  static bool CodeQuantOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const QStringList& ListQuant);
  static bool CodeFZOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const QStringList& ListFZ);
  bool CodeMatching(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TVClass_Dictionary* TheDic,
                    const QString& SearchString, const QStringList& ListQuant,
                    const QStringList& ListFZ) const;
  bool CodeMatchingInList(const TSEP3_NodeCodeInfos& CodeList, const TVClass_Dictionary* TheDic,
                          const QString& SearchString, const QStringList& ListQuant,
                          const QStringList& ListFZ) const;
  bool NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& NodeCodeInfo,
                              const TVClass_Dictionary* TheDic, const QStringList& ListDef,
                              const QStringList& ListQuant, const QStringList& ListFZ) const;
  void GenerateDelimiterInfo();

  // --- Syntax check
  TVClass_VorlixTreeNode* CheckSyntax(const QString& DictionaryDesc, bool DictionaryKA4,
                                      const QString& Inhalt, TTV_ValidInfo& ValidInfo);
  TVClass_VorlixTreeNode* CheckSyntaxSEP3(TTV_ValidInfo& ValidInfo,
                                          TSEP3_CheckOptions ACheckOptions = {});
  static QString GetErrorMsg(const TTV_ValidInfo& ValidInfo);
  static QString GetErrorMsgKAB(const TTV_ValidInfo& ValidInfo);
  bool FillErrorShowList(const TTV_ValidInfo& ValidInfo, QStringList& List) const;
  void ReplaceNodeChars(bool DictionaryKA4);

  // --- Translation and grain portions
  QString Translate(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                    quint16 TranslateTRC, TWB_WhatText TranslateTXWhat, bool TranslateNodeChars,
                    bool AppendBlanks);
  void GAnteile(const QString& DictionaryDesc, const QString& Inhalt, quint16 TranslateTRC,
                TWBO_GAnteile& AGAnteile, TWBO_Konsistenz& Konsistenz);

protected:
  void CreateRuntimeFields() override;

  TVClass_VorlixTreeNode* CheckTrennzeichen(TTV_ValidInfo& ValidInfo);
  TVClass_VorlixTreeNode* CheckKlammer(TTV_ValidInfo& ValidInfo);
  TVClass_VorlixTreeNode* CheckFormalCodes(TTV_ValidInfo& ValidInfo);
  TVClass_VorlixTreeNode* CheckUebergang(TTV_ValidInfo& ValidInfo);
  TVClass_VorlixTreeNode* CheckAttribut(TTV_ValidInfo& ValidInfo);
  TVClass_VorlixTreeNode* CheckAufzahl(TTV_ValidInfo& ValidInfo);
  TVClass_VorlixTreeNode* CheckSARTFld(TTV_ValidInfo& ValidInfo);

private:
  const IDictionaryFinder* FDictionaryFinder = nullptr;
  // The first code outside attribute groups without the type id, reported
  // with AFirstError when it is the first code, else with ALaterError.
  TVClass_VorlixTreeNode* FirstCodeWithoutType(TTV_ValidInfo& ValidInfo, quint32 ATypeID,
                                               qint32 AFirstError, qint32 ALaterError,
                                               qint32 AListError);
  QString TranslateGap(const QString& AGap, const TVClass_Dictionary* ADictionary,
                       quint16 ALanguage, TWB_WhatText AWhat, bool AAppendBlanks,
                       bool& ANumberMode) const;
};

// A tree for one call, freed afterwards.
QString TranslateSEP3Content(const IDictionaryFinder* AFinder, const QString& DictionaryDesc,
                             bool DictionaryKA4, const QString& Inhalt, quint16 TranslateTRC,
                             TWB_WhatText TranslateTXWhat, bool TranslateNodeChars,
                             bool AppendBlanks);
void FillSEP3Portions(const IDictionaryFinder* AFinder, const QString& DictionaryDesc,
                      const QString& Inhalt, quint16 TranslateTRC, TWBO_GAnteile& AGAnteile,
                      TWBO_Konsistenz& Konsistenz);
