// The variables of an object type: named, typed values that logs, reports,
// masks and data access read by type (computed depth values, standard texts
// per language, field macros and formulas, grid field orders, sort orders),
// and the fixed run-time variables added to every object type after loading.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_LocalizeStrings;

// What a variable's value stands for.
enum class TLocVarCalcMacroType : quint8 {
  cmt_macro = 0,
  cmt_autocharid = 1,
  cmt_dbusername = 2,
  cmt_now = 3,
  cmt_clear = 4,
  cmt_WUserName = 5,
};

class TVClass_ObjectTypeVar : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeVar, TV_Vorlix)
public:
  QString Descriptor() const { return GetPVString(1); }
  void SetDescriptor(const QString& AValue) { SetPVString(1, AValue); }
  qint32 VarType() const { return GetPVInt32(3); }
  void SetVarType(qint32 AValue) { SetPVInt32(3, AValue); }
  QString ObjectTypeVarValue() const { return GetPVString(4); }
  void SetObjectTypeVarValue(const QString& AValue) { SetPVString(4, AValue); }
  TVClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
  qint16 VarLanguage() const { return GetPVInt16(6); }
  void SetVarLanguage(qint16 AValue) { SetPVInt16(6, AValue); }

  // The stored plain display name (ident 2) of older data.
  QString StoredDisplayName() const { return GetPVString(2); }
  void SetStoredDisplayName(const QString& AValue) { SetPVString(2, AValue); }

  // Types whose texts exist once per language (the language rides in the
  // second byte of the stored type).
  static bool IsLanguageDependentType(qint32 AVarType);

  QString DisplayNameCLDefault() const;
  QString DisplayNameIPLocalized() const;
  QString DisplayNameUILocalized() const;
  QString ParameterListName() const;
  TLocVarCalcMacroType GetCalcMacroType() const;
  bool OverwriteValue() const;
  bool ObjectChangeCalculation() const;
  bool TranslateMacro() const;

  QString GetUserClassName() const override { return DisplayNameCLDefault(); }
  QString GetKeyText() const override { return Descriptor(); }
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
  void CollectionItemFromRecord(TObject* ASourceRecord) override;
  bool CollectionCompareItemID(QString& AID) const override;
  void TreeViewUI_CreateChildNodes() override;
  void BeforeTVStore() override;
  void AfterTVStore() override;

protected:
  void InitClassProperties() override;
  void AfterInitClass() override;

private:
  void SplitVarType();
};

class TVClass_ObjectTypeVars : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeVars, TV_Vorlix)
public:
  TVClass_ObjectTypeVar* Var(qint32 AIndex) const {
    return static_cast<TVClass_ObjectTypeVar*>(CollectionItemClass(AIndex));
  }
  void AddRuntimeObjectTypeVars();
  void DeleteRuntimeObjectTypeVars();
  // Frees every variable of the type whose value reads as the number.
  void DeleteObjectTypeVar(qint32 AVarType, qint32 AVarValue);
  TVClass_ObjectTypeVar* FindFLDMACROVar(const QString& ADestinationField) const;
  bool FindDefaultMacro(const QString& ATableDescriptor, bool AIsMainTab, qint32 AVarType,
                        qint32 AVarLanguage, QString& AResultValue) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 64; }
  void Compare_BeforeCompare() { DeleteRuntimeObjectTypeVars(); }
  void Compare_AfterCompare() { AddRuntimeObjectTypeVars(); }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  void TreeViewUI_CreateChildNodes() override;
  TV_VorlixClass GetFrameClass(TV_Vorlix* AReferenzType) const override;

protected:
  void InitClassProperties() override;

private:
  TVClass_ObjectTypeVar* AddRuntimeVar(const QString& AName, qint32 AVarType, qint32 ANumber);
};

// Marker class under which the comparison frame of variable lists is registered.
class TVFrame_ObjectTypeVarsCompare : public TV_Vorlix {
  VORLIX_CLASS(TVFrame_ObjectTypeVarsCompare, TV_Vorlix)
};

// Moves a plain stored display name into the language texts when they are
// empty (older object types and variables keep only the plain name).
void MoveDisplayNameToLocalizeStrings(TVClass_LocalizeStrings* ANames, const QString& ADisplayName);
