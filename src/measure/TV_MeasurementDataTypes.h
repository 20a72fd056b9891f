// The collection of measurement data types of a description or of a
// data-type group, with the unit-system bookkeeping over all of them.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_MeasurementDataType;

class TVClass_MeasurementDataTypes : public TV_Vorlix {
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

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
