#include "measure/TV_MeasurementDataTypes.h"

#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "core/VorlixTree.h"
#include "data/records/TV_CompList.h"
#include "measure/TV_MeasurementDataType.h"

#include <QSet>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementDataTypes, TV_Vorlix, {
  {0,       VType<TVClass_MeasurementDataType>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVFrame_MeasurementDataTypesDB, TV_Vorlix, {})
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
  AOptions.OrderImportant = false;
  AOptions.PropsMsg = 0;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
  AOptions.CheckUniqueProperty = 10;
  if (IsInDataBase()) {
    AOptions.CollectionFrameOption =
        TCollectionFrameOption::tcfb_hidebuttons | TCollectionFrameOption::tcfb_HideNameInput;
  } else {
    // The two buttons are named without restricting the frame to them.
    AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_SearchPanel;
    AOptions.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Delete;
  }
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

void TVClass_MeasurementDataTypes::UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystemGUID) {
  ForEachInTree(*this, [&](TVClass_MeasurementDataType* AType) {
    AType->MESPARAM_DATTYPE_PrepareGraphicStructure(AUnitSystemGUID);
    return false;
  });
}

bool TVClass_MeasurementDataTypes::IsInDataBase() const { return HasAsParent(1066); }

QString TVClass_MeasurementDataTypes::GetUserClassName() const { return LoadResText(2380); }

qint32 TVClass_MeasurementDataTypes::GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const {
  return IsInDataBase() ? 8619 : 8084;
}

TV_VorlixClass TVClass_MeasurementDataTypes::GetFrameClass(TV_Vorlix* AReferenzType) const {
  return IsInDataBase() ? &TVFrame_MeasurementDataTypesDB::StaticClass()
                        : inherited::GetFrameClass(AReferenzType);
}

void TVClass_MeasurementDataTypes::GetClipboardInfo(TV_VorlixClass AClipboardClass,
                                                    TTV_ClipboardInfo& AClipboardInfo) const {
  if (IsInDataBase()) {
    AClipboardInfo = TTV_ClipboardInfo();
    return;
  }
  inherited::GetClipboardInfo(AClipboardClass, AClipboardInfo);
}

void TVClass_MeasurementDataTypes::ExecutePasteFromClipboard(TV_Vorlix* AClipClass,
                                                             TClipInsertOption AInsertOption) {
  if (AInsertOption != TClipInsertOption::tclpo_AddItems || !AClipClass ||
      !AClipClass->Is<TVClass_MeasurementDataType>())
    return;
  const QString descriptor = static_cast<TVClass_MeasurementDataType*>(AClipClass)->Descriptor();
  for (qint32 i = 0; i < Count(); ++i)
    if (DataType(i)->Descriptor() == descriptor) return;
  AddClassCopyToCollection(AClipClass);
}

TSTMIdf& TVClass_MeasurementDataTypes::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix-MeasurementDataTypes"));
}

void TVClass_MeasurementDataTypes::ROOT_GetDataTypeNames(TVorlixStringObjects& AList) const {
  for (qint32 i = 0; i < Count(); ++i)
    AList.append({DataType(i)->UserClassNameWithDesc(1), DataType(i)});
}

void TVClass_MeasurementDataTypes::COMPLISTS_BuildParameters(TVClass_VorlixTree* ATree) const {
  constexpr qint32 image = 131;
  TVClass_VorlixTreeNode* root = ATree->AddNameDescriptorNode(nullptr, LoadResText(4070), QString(), image, nullptr);
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_MeasurementDataType* type = DataType(i);
    const TVClass_CompListGroups* groups = type->CompareLists();
    if (!groups || groups->Count() == 0) continue;
    TVClass_VorlixTreeNode* typeNode =
        ATree->AddNameDescriptorNode(root, type->GetDisplayNameCLDefault(), QString(), image, type);
    for (qint32 g = 0; g < groups->Count(); ++g) {
      TVClass_CompListGroup* group = groups->Group(g);
      TVClass_VorlixTreeNode* groupNode =
          ATree->AddNameDescriptorNode(typeNode, group->GroupName(), QString(), image, group);
      const TVClass_CompLists* lists = group->CompLists();
      for (qint32 l = 0; lists && l < lists->Count(); ++l) {
        TVClass_CompList* list = lists->List(l);
        // Laboratory reports name a comparison list by this selector.
        ATree->AddNameDescriptorNode(groupNode, list->ListName(),
                                     QStringLiteral("%LCVALUE:") + group->GroupName() + u'#' + list->ListName(),
                                     image, list);
      }
    }
  }
}

QString TVClass_MeasurementDataTypes::HasRootChildError(const QStringList& ADescriptors,
                                                        const TVClass_MeasurementDataTypes* ATarget) const {
  QSet<QString> roots;
  QSet<QString> children;
  for (qint32 i = 0; i < Count(); ++i) {
    roots.insert(DataType(i)->Descriptor().toUpper());
    QStringList subs;
    DataType(i)->INFO_COMPLEX_GetDescriptors(subs, false);
    for (const QString& sub : subs) children.insert(sub.toUpper());
  }
  QStringList targetSubs;
  for (const QString& descriptor : ADescriptors) {
    for (qint32 i = 0; ATarget && i < ATarget->Count(); ++i)
      if (ATarget->DataType(i)->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0) {
        ATarget->DataType(i)->INFO_COMPLEX_GetDescriptors(targetSubs, false);
        break;
      }
  }
  QString result;
  for (const QString& descriptor : ADescriptors)
    if (children.contains(descriptor.toUpper())) result += descriptor + u',';
  for (const QString& descriptor : targetSubs)
    if (roots.contains(descriptor.toUpper())) result += descriptor + u',';
  return result;
}

QString TVClass_MeasurementDataTypes::HasRootChildError(const QString& ADescriptor,
                                                        const TVClass_MeasurementDataTypes* ATarget) const {
  return HasRootChildError(QStringList{ADescriptor}, ATarget);
}
