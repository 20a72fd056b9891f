// Data-sequence types: what a stored data-sequence name of an object type
// means, in which unit and format its values are shown, grouped by kind (cone
// penetration tests, design profiles, general data). Each object type holds
// its types at run time and keeps them in "<descriptor>_SNDTYPES.SYS" of the
// system library folder.
#pragma once

#include "core/TV_OBJ.h"

#include <memory>
#include <QString>
#include <QStringList>

class TVClass_FieldDef;
class TVClass_DataSequenceNameObjs;

// Kind of a data sequence, told by the prefix of its full name.
enum class TSVO_SndListType : quint8 { sndlt_all = 0, sndlt_pcpt = 1, sndlt_dp = 2, sndlt_vds = 3 };

class TVClass_DataSequenceType : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataSequenceType, TV_Vorlix)
public:
  QString Name() const { return GetPVString(1); }
  void SetName(const QString& AValue) { SetPVString(1, AValue); }
  QString DSTypeGUID() const { return GetPVString(2); }
  void SetDSTypeGUID(const QString& AValue) { SetPVString(2, AValue); }
  TVClass_FieldDef* FieldDef() const;
  TVClass_DataSequenceNameObjs* DataSequenceNameObjs() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 205; }
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

protected:
  void InitClassProperties() override;
  void AfterInitClass() override;
};

class TVClass_DataSequenceTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataSequenceTypes, TV_Vorlix)
public:
  TVClass_DataSequenceType* DSType(qint32 AIndex) const {
    return static_cast<TVClass_DataSequenceType*>(CollectionItemClass(AIndex));
  }
  // Removes a design-profile prefix, then "_VDS:".
  static QString PrepareSNDName(const QString& AFullSNDName);
  // Removes one prefix and tells the kind it stood for.
  static QString PrepareSNDName(const QString& AFullSNDName, TSVO_SndListType& ASndType);
  TVClass_DataSequenceType* FindSNDName(const QString& ASNDName) const;
  bool HasSNDName(const QString& ASNDName) const { return FindSNDName(ASNDName) != nullptr; }
  TVClass_DataSequenceType* FindTypeGUID(const QString& ATypeGUID) const;
  QString FindDisplayName(const QString& ASNDName) const;
  QString FindDSTypeGUIDBySNDName(const QString& ASNDName) const;
  QString FindParDescBySNDName(const QString& ASNDName) const;
  QString GetParDesc(const QString& ASNDName) const { return FindParDescBySNDName(ASNDName); }
  // No other name object of any type of the list has the name (any case).
  bool CheckUniqueSNDName(const QString& AName) const;
  bool CheckUniqueZIDI_ID(const QString& afdbb_id) const;
  void BuildClassStringPropertyList(qint32 PropertyIdent,
                                    QStringList& AStringPropertyList) const override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 9; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_DataSequenceTypesHolder : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_DataSequenceTypesHolder, TV_Vorlix)
public:
  ~TVClass_DataSequenceTypesHolder() override;

  TVClass_DataSequenceTypes* DataSequenceTypesCPT() const {
    return GetChild<TVClass_DataSequenceTypes>(1);
  }
  TVClass_DataSequenceTypes* DataSequenceTypesDP() const {
    return GetChild<TVClass_DataSequenceTypes>(2);
  }
  TVClass_DataSequenceTypes* DataSequenceTypesVD() const {
    return GetChild<TVClass_DataSequenceTypes>(3);
  }
  QString ObjectTypeDesc() const { return FObjectTypeDesc; }
  QString SearchCondition() const { return FSearchCondition; }
  void SetSearchCondition(const QString& AValue) { FSearchCondition = AValue; }
  // The deep copies of all three lists, as the last rebuild left them; nil before.
  TVClass_DataSequenceTypes* DSTypesComplete() const { return FDSTypesComplete.get(); }

  // The file of an object type's types in the system library folder; empty
  // for a descriptor that could name another place (path delimiters, "..").
  static QString FileNameOfObjectType(const QString& AObjecttypedesc);
  // A missing file leaves the lists as they are.
  void LoadByObjecttypeDesc(const QString& AObjecttypedesc);
  void SaveByObjecttypeDesc(const QString& AObjecttypedesc);
  // ADSTypes becomes a copy of the list of the kind; unchanged for an unknown kind.
  void GetListBySNDType(TSVO_SndListType ASNDType, TVClass_DataSequenceTypes* ADSTypes) const;
  bool HasSNDName(const QString& ASNDName, TSVO_SndListType ASNDType) const;
  QString FindDisplayName(const QString& ASNDName, TSVO_SndListType ASNDType) const;
  QString FindDSTypeGUIDBySNDName(const QString& AFullSNDName) const;
  QString FindParDescBySNDName(const QString& AFullSNDName) const;
  QString PrepareSNDName(const QString& AFullSNDName, TSVO_SndListType& ASndType);
  TVClass_FieldDef* FindDataSequenceTypeFieldDef(const QString& ATypeGUID) const;
  void PrepareDataSeqInfo(const QString& AUnitSystem, const QString& ATypeGUID,
                          const QString& ASimpleSND, QString& ADName, QString& AUnitSymbol);
  QString GetUnitSymbol(const QString& AFullSNDName, const QString& AUnitSystem) const;
  QString GetUnitFmt(const QString& AFullSNDName, const QString& AUnitSystem) const;
  // One of the five object types of the first version, which show all three lists.
  bool IsV1() const;
  qint32 CountTypes() const;

  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 401; }
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitClassProperties() override;
  void FreeRuntimeFields() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  TVClass_DataSequenceTypes* ListOfKind(TSVO_SndListType ASNDType) const;
  TVClass_DataSequenceTypes* ListOfFullName(const QString& AFullSNDName) const;
  void RebuildComplete();

  QString FObjectTypeDesc;
  QString FSearchCondition;
  std::unique_ptr<TVClass_DataSequenceTypes> FDSTypesComplete;
};
