#include "measure/TV_MeasurementDataTypes.h"

#include "measure/TV_MeasurementDataType.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementDataTypes, TV_Vorlix, {
  {0,       VType<TVClass_MeasurementDataType>, {}, ""},
})
// clang-format on

namespace {

template <class TVisit> void ForEachInTree(const TVClass_MeasurementDataTypes& ATypes, TVisit AVisit) {
  for (qint32 i = 0; i < ATypes.Count(); ++i) {
    TVorlixObjectRefCollection<TVClass_MeasurementDataType> tree;
    ATypes.DataType(i)->COMPLEX_GetPointer(tree);
    for (qint32 t = 0; t < tree.Count(); ++t)
      if (AVisit(tree.At(t))) return;
  }
}

} // namespace

void TVClass_MeasurementDataTypes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MeasurementDataType>();
}

void TVClass_MeasurementDataTypes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MeasurementDataType::StaticClass();
}

TVClass_MeasurementDataType* TVClass_MeasurementDataTypes::DataType(qint32 AIndex) const {
  return static_cast<TVClass_MeasurementDataType*>(CollectionItemClass(AIndex));
}

TVClass_MeasurementDataType* TVClass_MeasurementDataTypes::AddDataType(const QString& ADescriptor) {
  auto* dataType = AddClassToCollection<TVClass_MeasurementDataType>();
  dataType->SetDescriptor(ADescriptor);
  return dataType;
}

void TVClass_MeasurementDataTypes::CopyUnitSystem(const QString& ASourceGUID,
                                                  const QString& ADestinationGUID) {
  ForEachInTree(*this, [&](TVClass_MeasurementDataType* AType) {
    AType->CopyUnitSystem(ASourceGUID, ADestinationGUID);
    return false;
  });
}

bool TVClass_MeasurementDataTypes::HasUnitSystem(const QString& AGUID) const {
  bool found = false;
  ForEachInTree(*this, [&](TVClass_MeasurementDataType* AType) {
    return found = AType->HasUnitSystem(AGUID);
  });
  return found;
}

void TVClass_MeasurementDataTypes::RemoveUnitSystem(const QString& AGUID) {
  ForEachInTree(*this, [&](TVClass_MeasurementDataType* AType) {
    AType->RemoveUnitSystem(AGUID);
    return false;
  });
}

void TVClass_MeasurementDataTypes::COMPLEX_CheckBasicDataTypeDefs() const {
  for (qint32 i = 0; i < Count(); ++i) DataType(i)->COMPLEX_CheckBasicDataTypeDefs();
}

void TVClass_MeasurementDataTypes::FIXInvalidFieldDefGroup() {
  for (qint32 i = 0; i < Count(); ++i) DataType(i)->FIXInvalidFieldDefGroup();
}
