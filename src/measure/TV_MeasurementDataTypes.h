// The collection of measurement data types of a description or of a
// data-type group, with the unit-system bookkeeping over all of them.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_MeasurementDataType;
class TVClass_VorlixTree;

class TVClass_MeasurementDataTypes : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_MeasurementDataTypes, TV_Vorlix)
public:
  TVClass_MeasurementDataType* DataType(qint32 AIndex) const;
  TVClass_MeasurementDataType* AddDataType(const QString& ADescriptor);

  // Over every data type and its whole subtree.
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID);
  bool HasUnitSystem(const QString& AGUID) const;
  void RemoveUnitSystem(const QString& AGUID);
  // Run on every item (each works on its own subtree).
  void COMPLEX_CheckBasicDataTypeDefs() const;
  void FIXInvalidFieldDefGroup();
  void UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystemGUID);

  bool IsInDataBase() const;
  // Name with descriptor and the item, per item in order.
  void ROOT_GetDataTypeNames(TVorlixStringObjects& AList) const;
  // Data types with comparison lists, their groups and lists under one root node.
  void COMPLISTS_BuildParameters(TVClass_VorlixTree* ATree) const;
  // The descriptors whose parent-child relation differs between this
  // collection and ATarget, each followed by ","; empty when none does.
  QString HasRootChildError(const QStringList& ADescriptors,
                            const TVClass_MeasurementDataTypes* ATarget) const;
  QString HasRootChildError(const QString& ADescriptor,
                            const TVClass_MeasurementDataTypes* ATarget) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 122; }
  qint32 GetHelpClassID(TV_Vorlix* AReferenzType) const override;
  TV_VorlixClass GetFrameClass(TV_Vorlix* AReferenzType) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  void ExecutePasteFromClipboard(TV_Vorlix* AClipClass, TClipInsertOption AInsertOption) override;
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// The frame marker of the data types of a database.
class TVFrame_MeasurementDataTypesDB : public TV_Vorlix {
  VORLIX_CLASS(TVFrame_MeasurementDataTypesDB, TV_Vorlix)
};
