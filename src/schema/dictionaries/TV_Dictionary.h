// A code dictionary: maps the short codes of layer descriptions and coded
// fields to texts in several languages and answers every question other
// parts ask of one dictionary: look-ups with follow characters and class
// restrictions, texts, recoding, concatenated codes, validation, parameters,
// code types and the code tree. Nothing here raises for a missing item.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryParams.h"
#include "schema/dictionaries/TV_DictionaryQueryHelper.h"
#include "schema/dictionaries/TV_DictionaryTree.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDictionaryQueryRestriction;
class TWBO_DIC;
class TTV_ValidInfo;
class TVClass_VorlixTree;
class TVorlixMemTable;

// A list of codes found by a search; the dictionary owns the codes.
using TDictionaryCodeRefs = TVorlixObjectRefCollection<TVClass_DictionaryCode>;

class TVClass_Dictionary : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_Dictionary, TV_Vorlix)
public:
  TVClass_DictionaryDescription* Description() const {
    return GetChild<TVClass_DictionaryDescription>(1);
  }
  TVClass_DictionaryCodes* Codes() const { return GetChild<TVClass_DictionaryCodes>(2); }
  TVClass_DictionaryParams* Params() const { return GetChild<TVClass_DictionaryParams>(3); }
  TVClass_DictionaryTypeParams* TypeParams() const {
    return GetChild<TVClass_DictionaryTypeParams>(4);
  }
  TVClass_DictionaryTree* DictionaryTree() const { return GetChild<TVClass_DictionaryTree>(5); }

  // Run-time values, not stored.
  qint32 FMaxCodeLen = 0;
  qint32 MaxLongLen = 0;
  qint32 FDic_MinZahl = 0;
  qint32 FDic_MaxZahl = 0;

  // --- Look-ups. A follow character is the character after the code in a
  // code string; a null character means none.
  bool SEARCH_CODEExists(const QString& ACode) const;
  TVClass_DictionaryCode* SEARCH_CODEExt(const QString& ACode, QChar& AFollowChar,
                                         TDictionaryQueryRestriction* ARestriction) const;
  bool SEARCH_CODEExistExt(const QString& ACode, QChar& AFollowChar,
                           TDictionaryQueryRestriction* ARestriction) const;
  TVClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& ACode, quint16 ALanguage,
                                            QChar& AFollowChar) const;
  TVClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& ACode, quint16 ALanguage) const;
  // Ignoring case finds every code that differs from ACode only in letter
  // case (an exact match first), see TVClass_DictionaryCodes::SEARCH_SearchCode.
  QString SEARCH_DefaultLong(const QString& ACode, bool AIgnoreCase) const;
  bool SEARCH_DefaultLong(const QString& ACode, QString& AText, bool AIgnoreCase) const;
  bool SEARCH_InputLong(const QString& ACode, QString& AText) const;
  QString SEARCH_CODEGetDefaultNormText(const QString& ACode) const;
  bool SEARCH_CODEIsMeasurementPointCode(const QString& ACode) const;
  bool SEARCH_CODEIsWellDesignPoint(const QString& ACode) const;
  bool SEARCH_CodeStringByInputLong(const QString& AText, const QString& AClassData,
                                    QString& ACode, bool& AEmptyClass) const;
  QString SEARCH_CodeStringByInputLong(const QString& AText) const;
  QString SEARCH_CodeStringByDefaultLong(const QString& AText, bool AIgnoreCase) const;
  bool SEARCH_CodeStringByDefaultLong(const QString& AText, QString& ACode) const;
  QString SEARCH_GetRecodeDB(const QString& ACode, QChar AFollowChar) const;
  bool SEARCH_CodeInExtIntCodes(const QString& ACode) const;
  // Empties AList, then fills it with the pieces of a concatenated code from
  // left to right, each with its code object (none for an unknown character).
  void SEARCH_ConcatCodes(const QString& AConcatCode, TDictionaryQueryRestriction* ARestriction,
                          TVorlixStringObjects& AList) const;
  QString SEARCH_ReplaceLich(const QString& AText, quint16 ALanguage) const;
  QString TRANSLATE_MultiCodeInputContent(const QString& AContent) const;

  // --- Validation through ValidInfo; false at the first failure.
  bool VALID_IsValidCode(const TVClass_DictionaryCode* ACode, TTV_ValidInfo& ValidInfo) const;
  bool VALID_IsValidDefaultLong(const TVClass_DictionaryCode* ACode,
                                TTV_ValidInfo& ValidInfo) const;
  bool VALID_IsValidTypeParam(const TVClass_DictionaryTypeParam* ATypeParam,
                              TTV_ValidInfo& ValidInfo) const;
  bool VALID_IsValidParam(const TVClass_DictionaryParam* AParam, TTV_ValidInfo& ValidInfo) const;
  bool SYNTAX_CheckLong(const QString& AText, bool ALongEdit, TTV_ValidInfo& ValidInfo) const;
  bool SYNTAX_CheckSimpleNumber(const QString& AText) const;

  // --- Set-up and maintenance
  void PrepareEmptyDictionary(const QString& ADescriptor, const QString& ADisplayName,
                              const QString& ADelimiters, quint32 AOptions, quint16 ALanguage);
  void REFRESH_CodesRuntimes();
  // The map sheet whose 2 km square holds the coordinate; empty when none.
  QString ZIBO_GetDGK5(double AEasting, double ANorthing) const;
  void ZIBO_ReplaceDGK5R(const TVClass_Dictionary* ASource);

  // --- Languages (translation type ids)
  void RemoveLanguage(quint16 ALanguage);
  void ChangeDefaultLanguage(quint16 ANewLanguage);
  void CopyLanguage(quint16 AFromLanguage, quint16 AToLanguage);
  void CopyResLanguage(quint16 AFromLanguage, quint16 AToLanguage);
  bool HasDifferentResourceLanguage(quint16 ALanguage) const;
  void GetDifferentResourceLanguageList(quint16 ALanguage,
                                        QList<TVClass_DictionaryCodeDef*>& AList) const;
  bool HasSymbol(quint16 ALanguage) const;

  // --- Parameters (language 0: the default language)
  QString PARAMS_GetNumberTranslation(qint32 ANumber, quint16 ALanguage,
                                      TDictCodeTranslateNumberType ANumberType) const;
  QString PARAMS_GetNormExtension(qint32 ANumber, quint16 ALanguage) const;
  qint32 PARAMS_GetProzent(qint32 ANumber) const;
  QString PARAMS_GetMinusTranslation(quint16 ALanguage, bool AText) const;
  QString PARAMS_GetPlusTranslation(quint16 ALanguage, bool AText) const;
  qint32 PARAMS_GetBreakProzent() const;
  void PARAMS_PrepareAllowedNumbers();

  // --- Code types (type list 0 Types, 1 Transitions, any other Attributes)
  quint32 TYPES_GetTypeID(const QString& ATypeName) const;
  quint32 TYPES_GetTypeIDByTypeOption(quint32 AOption) const;
  quint32 TYPES_GetTypeOptionOfType(quint32 ATypeID) const;
  QString TYPES_GetCodeTypeName(quint32 ATypeID) const;
  QString TYPES_GetTypeNames(const TIntegerList& AIDs) const;
  void TYPES_GetTypeList(const TIntegerList& AIDs, QStringList& AList, bool AWithNumber) const;
  bool TYPES_CodeHasType(const QString& ACode, qint32 ATypeID) const;
  bool TYPES_CodeHasTypeNameInList(const QString& ACode, const QString& ATypeName,
                                   qint32 ATypeListNumber) const;
  qint32 TYPES_GetSampleTypeNumber(const QString& ACode, bool& ASubNumbering) const;
  // Raises EConvertError for a type id that is not a decimal integer.
  void TYPES_GetCodesByTypeList(qint32 ATypeListNumber, const QStringList& ATypeIDs,
                                QStringList& AList, bool ACodesOnly) const;
  void TYPES_DefineNumberType(TVClass_DictionaryCodeTypes* ACodeTypes) const;

  // --- Code tree
  bool TREE_HasTree() const;
  void TREE_Reset();
  void TREE_ClearNodeData();
  TVClass_DictionaryCode* TREE_GetTreeNodeCode(const TVClass_DictionaryTreeNode* ANode) const;
  TVClass_DictionaryTreeNode* TREE_GetTreeNodeByCode(const QString& ACode) const;
  TVClass_DictionaryTreeNode* TREE_GetTreeNodeByNodeData(const QString& ANodeData) const;
  void TREE_GetTreeNodeCodes(TVClass_DictionaryTreeNode* AStartNode,
                             TDictionaryCodeRefs& ACodes) const;
  void TREE_GetCodesForClassData(const QString& AClassData, TDictionaryCodeRefs& ACodes) const;
  // Returns the text of the last entry that is no code; empty when all are.
  QString TREE_BuildValidKeysTree(const QStringList& ACodes);
  void TREE_GenTree(TVClass_VorlixTree* ATree, const TDictionaryQueryRestriction* ARestriction,
                    TResourceLanguage AListLanguage);
  void TREE_RemoveEmptyClassNodes(TVClass_VorlixTree* ATree) const;

  // --- Pick lists (TV_Dictionary_Query.cpp)
  void SEARCH_FillQueryHelper(TDictionaryQueryHelper& AQueryHelper) const;
  // True when no norm text belongs to two codes; AEmpty when no code has one.
  bool SEARCH_UniqueDinCodes(bool& AEmpty) const;
  // ARestriction may be nil; list language 0 is the user-interface language.
  void GetDefaultLongs(TVorlixStringObjects& AList, TDictionaryBuildListOptions AOptions,
                       const TDictionaryQueryRestriction* ARestriction,
                       TResourceLanguage AListLanguage) const;
  // Adds two text columns to a closed table, opens it and appends code and
  // default long text of every code in code order.
  void GetDictionaryAsTable(TVorlixMemTable& ATable, const QString& ACodeFieldName,
                            const QString& ADisplayFieldName) const;

  // --- Overrides
  qint32 GetLanguageID() const override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 169; }
  void TreeViewUI_CreateChildNodes() override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Files of version 1 or below hold the older dictionary record, which is
  // converted (TV_Dictionary_Older.cpp).
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  void ConvertOlderDictionary(const TWBO_DIC& AOlder);

protected:
  void AfterInitClass() override;

private:
  // True when lists show default long texts; otherwise ASearchIDs receives
  // the translation types of the list language (0: the interface language).
  bool UseDefaultLongs(TResourceLanguage AListLanguage, bool ADefineListLanguage,
                       TIntegerList& ASearchIDs) const;
  // The code of ACode in the whole list or, with a class selection, among
  // the selection's codes (ASelection sorted by code).
  TVClass_DictionaryCode* FindCode(const QString& ACode, const TDictionaryCodeRefs* ASelection) const;
  void ForEachCode(const std::function<void(TVClass_DictionaryCode*)>& AProc) const;
  void ForEachParam(const std::function<void(TVClass_DictionaryParam*)>& AProc) const;
};
