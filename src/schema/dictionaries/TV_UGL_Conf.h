// The configuration of one layer-description standard file (".UGL"): its
// standards with properties, ground types, style-sheet pairs, samples,
// description types and default log macros, and the file's version history.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixCollections.h"
#include "util/V3_TC.h"

#include <memory>
#include <QString>
#include <QStringList>

class TVClass_LocalizeStrings;
class TVClass_FieldDef;
class TVClass_FieldDefs;
class TVClass_TableStructure;
class TVClass_MaskItem_Label;
class TVClass_UGL_Conf;
class TVClass_UGL_Conf_Standard;
class TTV_ValidInfo;

class TVClass_UGL_Conf_Property : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_Property, TV_Vorlix)
public:
  // The multilingual name for the user-interface language while it has an
  // entry, else the single-language name (property 2).
  QString Name() const;
  void SetName(const QString& AValue);
  TVClass_LocalizeStrings* Name_LocalizeStrings() const;

  quint16 PropertyID() const { return PV<TV_PropertyWord16>(1); }
  void SetPropertyID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString Dictionary() const { return PV<TV_PropertyString>(3); }
  void SetDictionary(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  QString Delimiters() const { return PV<TV_PropertyString>(4); }
  void SetDelimiters(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 110; }

protected:
  void AfterInitClass() override;
  void InitHelp() override { SetHelpClassID(5362); }
};

class TVClass_UGL_Conf_Properties : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_Properties, TV_Vorlix)
public:
  TVClass_UGL_Conf_Property* PropertyAt(qint32 AIndex) const;
  // The first property of that number; nil when none.
  TVClass_UGL_Conf_Property* FindProperty(quint16 APropertyID) const;
  void GetGUIDList(QStringList& AList) const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_Conf_PropertyLink : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_PropertyLink, TV_Vorlix)
public:
  quint16 PropertyID() const { return PV<TV_PropertyWord16>(1); }
  void SetPropertyID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  bool MainRequired() const { return GetPVBoolean(2); }
  void SetMainRequired(bool AValue) { SetPVBoolean(2, AValue); }
  bool SubRequired() const { return GetPVBoolean(3); }
  void SetSubRequired(bool AValue) { SetPVBoolean(3, AValue); }
  bool MainVisible() const { return GetPVBoolean(4); }
  void SetMainVisible(bool AValue) { SetPVBoolean(4, AValue); }
  bool SubVisible() const { return GetPVBoolean(5); }
  void SetSubVisible(bool AValue) { SetPVBoolean(5, AValue); }
  // The property of the same standard with this number; nil when none.
  TVClass_UGL_Conf_Property* UGL_Conf_Property() const;
  QString StructureFieldName() const { return QString::number(PropertyID()); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 110; }

protected:
  void InitHelp() override { SetHelpClassID(5370); }
};

class TVClass_UGL_Conf_PropertyLinks : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_PropertyLinks, TV_Vorlix)
public:
  TVClass_UGL_Conf_PropertyLink* LinkAt(qint32 AIndex) const;
  TVClass_UGL_Conf_PropertyLink* FindLink(quint16 APropertyID) const;
  void GetPropertyIDList(QStringList& AList) const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_Conf_MaskHeader : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_MaskHeader, TV_Vorlix)
public:
  // The number of the property before whose input line the heading stands.
  quint16 GUID() const { return PV<TV_PropertyWord16>(1); }
  void SetGUID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  // The heading label with its multilingual text and font.
  TVClass_MaskItem_Label* MaskItem_Label() const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 21; }
};

class TVClass_UGL_Conf_MaskHeaders : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_MaskHeaders, TV_Vorlix)
public:
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 21; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_Conf_GroundType : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_GroundType, TV_Vorlix)
public:
  // The multilingual name for the user-interface language while it has an
  // entry, else the single-language name (property 2).
  QString Name() const;
  void SetName(const QString& AValue);
  TVClass_LocalizeStrings* Name_LocalizeStrings() const;

  quint16 GroundTypeID() const { return PV<TV_PropertyWord16>(1); }
  void SetGroundTypeID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString Code() const { return PV<TV_PropertyString>(3); }
  void SetCode(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  TVClass_UGL_Conf_PropertyLinks* UGL_Conf_PropertyLinks() const {
    return GetChild<TVClass_UGL_Conf_PropertyLinks>(4);
  }
  QString ClassNameDescriptionMacro() const { return PV<TV_PropertyString>(5); }
  void SetClassNameDescriptionMacro(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  TVClass_UGL_Conf_MaskHeaders* MaskHeaders() const {
    return GetChild<TVClass_UGL_Conf_MaskHeaders>(7);
  }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 63; }

protected:
  void InitClassProperties() override;
  void AfterInitClass() override;
  void InitHelp() override { SetHelpClassID(5366); }
};

class TVClass_UGL_Conf_GroundTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_GroundTypes, TV_Vorlix)
public:
  TVClass_UGL_Conf_GroundType* GroundTypeAt(qint32 AIndex) const;
  TVClass_UGL_Conf_GroundType* FindGroundType(quint16 AGroundTypeID) const;
  // Clears the list; each ground type's English name follows its current name first.
  void AddIPItemNames(TVorlixStringObjects& AList) const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 211; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// One XSL document: the main-layer or sub-layer sheet of a pair.
class TVClass_UGL_Conf_TransStyleSheet : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_TransStyleSheet, TV_Vorlix)
public:
  QString Content() const { return PV<TV_PropertyMemo>(1); }
  void SetContent(const QString& AValue) { SetPV<TV_PropertyMemo>(1, AValue); }
  bool IsMainLayerSheet() const { return Ident() == 1; }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return IsMainLayerSheet() ? 43 : 44; }
};

// A style-sheet pair: the standard's own, or a named one with its macro.
class TVClass_UGL_Conf_TransStyleSheets : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_TransStyleSheets, TV_Vorlix)
public:
  TVClass_UGL_Conf_TransStyleSheet* MainLayerXSL() const {
    return GetChild<TVClass_UGL_Conf_TransStyleSheet>(1);
  }
  TVClass_UGL_Conf_TransStyleSheet* SubLayerXSL() const {
    return GetChild<TVClass_UGL_Conf_TransStyleSheet>(2);
  }
  QString Name() const { return PV<TV_PropertyString>(3); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  QString MacroName() const { return PV<TV_PropertyString>(4); }
  void SetMacroName(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  quint8 TranslateTRC() const { return PV<TV_PropertyByte>(5); }
  void SetTranslateTRC(quint8 AValue) { SetPV<TV_PropertyByte>(5, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 50; }

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_Conf_ExtendedTransStyleSheets : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_ExtendedTransStyleSheets, TV_Vorlix)
public:
  TVClass_UGL_Conf_TransStyleSheets* PairAt(qint32 AIndex) const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 88; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_Conf_Samples : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_Samples, TV_Vorlix)
public:
  QString SampleTypes() const { return PV<TV_PropertyString>(1); }
  void SetSampleTypes(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 77; }
};

class TVClass_UGL_Conf_DescriptionType : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_DescriptionType, TV_Vorlix)
public:
  QString DescriptionTypeName() const { return PV<TV_PropertyString>(1); }
  void SetDescriptionTypeName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString DescriptionTypeStylesheetRef() const { return PV<TV_PropertyString>(2); }
  void SetDescriptionTypeStylesheetRef(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString DescriptionTypeDataSourceMacro() const { return PV<TV_PropertyString>(3); }
  void SetDescriptionTypeDataSourceMacro(const QString& AValue) {
    SetPV<TV_PropertyString>(3, AValue);
  }
  QString BoreholeFullTextMacro() const { return PV<TV_PropertyString>(4); }
  void SetBoreholeFullTextMacro(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  qint16 TranslateTRC() const { return PV<TV_PropertyInt16>(5); }
  void SetTranslateTRC(qint16 AValue) { SetPV<TV_PropertyInt16>(5, AValue); }
  // The standard's name, a blank and the type's name; empty without standard.
  QString DescriptionTypeFullName() const;
  TVClass_UGL_Conf_Standard* Standard() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 349; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void InitHelp() override { SetHelpClassID(10483); }
};

class TVClass_UGL_Conf_DescriptionTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_DescriptionTypes, TV_Vorlix)
public:
  TVClass_UGL_Conf_DescriptionType* TypeAt(qint32 AIndex) const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 169; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_Conf_DefaultMacro : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_DefaultMacro, TV_Vorlix)
public:
  qint16 TranslateLanguage() const { return PV<TV_PropertyInt16>(1); }
  void SetTranslateLanguage(qint16 AValue) { SetPV<TV_PropertyInt16>(1, AValue); }
  QString FullTextMacro() const { return PV<TV_PropertyString>(2); }
  void SetFullTextMacro(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 50; }
};

class TVClass_UGL_Conf_DefaultMacros : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_DefaultMacros, TV_Vorlix)
public:
  // The macro of the first item of that language; empty when none.
  QString FindMacro(qint32 ATranslateLanguage) const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 23; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_Conf_Standard : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_Standard, TV_Vorlix)
public:
  quint16 StandardID() const { return PV<TV_PropertyWord16>(1); }
  void SetStandardID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString Name() const { return PV<TV_PropertyString>(2); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  TVClass_UGL_Conf_Properties* UGL_Conf_Properties() const {
    return GetChild<TVClass_UGL_Conf_Properties>(3);
  }
  TVClass_UGL_Conf_GroundTypes* UGL_Conf_GroundTypes() const {
    return GetChild<TVClass_UGL_Conf_GroundTypes>(4);
  }
  QString InterbeddedDictionary() const { return PV<TV_PropertyString>(5); }
  void SetInterbeddedDictionary(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  TVClass_UGL_Conf_TransStyleSheets* UGL_Conf_TransStyleSheets() const {
    return GetChild<TVClass_UGL_Conf_TransStyleSheets>(6);
  }
  TVClass_UGL_Conf_Samples* UGL_Conf_Samples() const {
    return GetChild<TVClass_UGL_Conf_Samples>(7);
  }
  TVClass_UGL_Conf_ExtendedTransStyleSheets* UGL_Conf_ExtendedTransStyleSheets() const {
    return GetChild<TVClass_UGL_Conf_ExtendedTransStyleSheets>(8);
  }
  QString UnitSymbolDictionary() const { return PV<TV_PropertyString>(9); }
  void SetUnitSymbolDictionary(const QString& AValue) { SetPV<TV_PropertyString>(9, AValue); }
  TVClass_UGL_Conf_DescriptionTypes* UGL_Conf_DescriptionTypes() const {
    return GetChild<TVClass_UGL_Conf_DescriptionTypes>(10);
  }
  qint32 ClassLanguage() const { return PV<TV_PropertyInt32>(11); }
  void SetClassLanguage(qint32 AValue) { SetPV<TV_PropertyInt32>(11, AValue); }
  TVClass_UGL_Conf_DefaultMacros* UGL_Conf_DefaultMacros() const {
    return GetChild<TVClass_UGL_Conf_DefaultMacros>(12);
  }

  void AddPropertiesToFieldDefs(TVClass_FieldDefs& AFieldDefs) const;
  void AddSpecialTranslationStyleFields(TVClass_FieldDefs& AFieldDefs) const;
  void AddSpecialTranslationStyleFieldNames(QStringList& AList) const;
  void GetTranslationStyleNames(QStringList& AList) const;
  // The lines that name the standard (and the pair of ATransStyleSheet) in
  // the message of a failed transformation.
  QString GetStyleSheetErrorDescription(const TVClass_UGL_Conf_TransStyleSheet* ATransStyleSheet) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 169; }
  void GetJSONExportPropertyNames(QStringList& AList) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override { SetHelpClassID(5358); }
};

class TVClass_UGL_Conf_Standards : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Conf_Standards, TV_Vorlix)
public:
  TVClass_UGL_Conf_Standard* StandardAt(qint32 AIndex) const;
  TVClass_UGL_Conf_Standard* FindStandard(quint16 AStandardID) const;
  void AddItemNames(TVorlixStringObjects& AList) const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 168; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override { SetHelpClassID(5356); }
};

class TVClass_HistoryItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_HistoryItem, TV_Vorlix)
public:
  double ChangeDateTime() const { return PV<TV_PropertyDateTime>(1); }
  void SetChangeDateTime(double AValue) { SetPV<TV_PropertyDateTime>(1, AValue); }
  QString User() const { return PV<TV_PropertyString>(2); }
  void SetUser(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 110; }

protected:
  void InitClassProperties() override;
};

class TVClass_HistoryItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_HistoryItems, TV_Vorlix)
public:
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_VersionHistory : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VersionHistory, TV_Vorlix)
public:
  QString StreamGUID() const { return PV<TV_PropertyString>(1); }
  void SetStreamGUID(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVClass_HistoryItems* HistoryItems() const { return GetChild<TVClass_HistoryItems>(2); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 553; }
  void TreeViewUI_CreateChildNodes() override;
};

class TVClass_UGL_Conf : public TV_Vorlix, public IVorlixStream, public IVorlixChangeTracker {
  VORLIX_CLASS(TVClass_UGL_Conf, TV_Vorlix)
public:
  TVClass_UGL_Conf_Standards* UGL_Conf_Standards() const {
    return GetChild<TVClass_UGL_Conf_Standards>(1);
  }
  TVClass_VersionHistory* VersionHistory() const { return GetChild<TVClass_VersionHistory>(2); }

  // Run-time members, not stored.
  bool WithOutStreamVersion = false;
  QString ConfDescriptor;
  // Lines "StandardID=macro name": the translation style the user chose per standard.
  QStringList UserTranslationStyles;

  qint32 StandardCount() const;
  TVClass_UGL_Conf_Standard* StandardAt(qint32 AIndex) const;
  TVClass_UGL_Conf_Standard* FindStandard(quint16 AStandardID) const;

  // AUGLLanguages may be nil.
  void GetDictionaryList(QStringList& AList, TIntegerList* AUGLLanguages) const;
  // The layer table of the file, started from the system structure
  // "LOCDEPTN"; nil when that structure does not exist. The caller owns the result.
  std::unique_ptr<TVClass_TableStructure>
  CreateLayerTableStructure(bool AddStandardProperties,
                            const TVClass_FieldDef* DepthUnitFieldDef) const;
  // As above from a given system structure (nil: none).
  std::unique_ptr<TVClass_TableStructure>
  CreateLayerTableStructureFrom(const TVClass_TableStructure* ASystemStructure,
                                bool AddStandardProperties,
                                const TVClass_FieldDef* DepthUnitFieldDef) const;
  QString GetDictionaryDescriptor(const QString& AFieldName) const;
  void GetVLQVarNames(QStringList& AList) const;
  void AddSpecialTranslationStyleFields(TVClass_FieldDefs& AFieldDefs) const;
  void AddSpecialTranslationStyleFieldNames(QStringList& AList) const;

  bool HasDescriptionTypes() const { return CountDescriptionTypes() > 0; }
  qint32 CountDescriptionTypes() const;
  void GetDescriptionTypeList(QStringList& AList) const;
  // Exact, case-sensitive comparison of the macro.
  TVClass_UGL_Conf_DescriptionType* FindDescriptionType(const QString& AMacro) const;
  void AddDescriptionTypesNames(TVorlixStringObjects& AList, bool AWithDescriptor) const;

  // IVorlixStream
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // IVorlixChangeTracker: writing never commits by itself.
  bool Modified() override { return false; }
  void DoCommit() override;

  // Reads files with and without the "VORLIX-UGLCONFIG" header.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 33; }
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitHelp() override { SetHelpClassID(5354); }

private:
  void ForEachDescriptionType(
      const std::function<bool(TVClass_UGL_Conf_DescriptionType*)>& AProc) const;
  // Set while a headerless file is read, so that the header reader asks nothing.
  bool FReadingWithoutHeader = false;
};

// "UGL_" + standard and property number as four digits each.
QString UGLLayerFieldName(quint16 AStandardID, quint16 APropertyID);
