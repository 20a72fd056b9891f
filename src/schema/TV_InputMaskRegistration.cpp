#include "schema/TV_InputMaskRegistration.h"

#include "config/TV_UserRights.h"
#include "config/VorlixConfig.h"
#include "config/VorlixSClassRegistration.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/older/SObj_LocType.h"
#include "editors/base/TV_MaskDisplaySize.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_Mask.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_InputMaskRegistrationItem, TV_Vorlix, {
  // ident  type                              default  JSON key
  {1,       VType<TV_PropertyString>,         {},      "Descriptor"},
  {2,       VType<TV_PropertyString>,         {},      "PlainDisplayName"},
  {3,       VType<TV_PropertyByte>,           quint8(TVorlixMaskType::vmaskt_GeneralData), "MaskType"},
  {4,       VType<TV_PropertyByte>,           false,   "IsPrimaryMask"},
  {5,       VType<TVClass_LocalizeStrings>,   {},      "DisplayName_LocalizeStrings"},
  {6,       VType<TV_PropertyByte>,           false,   "IsMapsModuleMask"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_InputMaskRegistrationItems, TV_Vorlix, {
  {0,       VType<TVClass_InputMaskRegistrationItem>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_InputMaskList, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,         {},      "Descriptor"},
  {2,       VType<TVClass_StringList>,        {},      "MaskDescriptors"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_InputMaskLists, TV_Vorlix, {
  {0,       VType<TVClass_InputMaskList>,     {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_InputMaskRegistration, TV_Vorlix, {
  {1,       VType<TVClass_InputMaskRegistrationItems>, {}, "RegistrationItems"},
  {2,       VType<TVClass_InputMaskLists>,    {},      "MaskLists"},
})
// clang-format on

namespace {

constexpr qint16 OlderRegistrationStreamClassID = 2083;
constexpr qint32 MaskRightType = 4;

qint32 MaskTypeIndex(TVorlixMaskType AMaskType) { return static_cast<qint32>(AMaskType); }

TVClass_InputMaskRegistration* RegistrationAbove(const TV_Vorlix* AObject) {
  return static_cast<TVClass_InputMaskRegistration*>(
      AObject->GetParentClass(&TVClass_InputMaskRegistration::StaticClass()));
}

// The older kind codes: bit 8 marks sub-layer masks (for layer kinds) and
// primary masks (for every other kind).
TVorlixMaskType OlderMaskType(qint32 ACode) {
  switch (ACode & ~256) {
  case 2: return TVorlixMaskType::vmaskt_LayerData;
  case 3: return TVorlixMaskType::vmaskt_FilterData;
  case 4: return TVorlixMaskType::vmaskt_GeneralDataWellDesign;
  case 5: return TVorlixMaskType::vmaskt_GeneralDataLayerData;
  case 6: return TVorlixMaskType::vmaskt_GridData;
  case 7: return TVorlixMaskType::vmaskt_GraphicAttributes;
  case 8: return TVorlixMaskType::vmaskt_Documents;
  case 9: return TVorlixMaskType::vmaskt_GeneralDataDataSequence;
  case 10: return TVorlixMaskType::vmaskt_GeneralDataPumpTest;
  default: return TVorlixMaskType::vmaskt_GeneralData;
  }
}

} // namespace

void GetMaskTypeNamesAsList(QStringList& AList) {
  AList.clear();
  for (quint16 id : {2142, 2164, 2656, 2171, 2762, 2155, 2298, 1136, 1980, 1981, 2857})
    AList.append(LoadResText(id));
}

QString MaskDescriptorFileName(const QString& AFolder, const QString& ADescriptor,
                               const QString& AExtension) {
  if (!IsSafeFileNamePart(ADescriptor))
    throw EVorlixError::CreateResFmt(11183, {ADescriptor});
  return ExpandFileNameCase(AFolder + ADescriptor + AExtension);
}

QString MaskDescriptorOfEntry(const QString& AEntry) {
  const qsizetype close = AEntry.lastIndexOf(u']');
  if (close < 0) return QString();
  const qsizetype open = AEntry.lastIndexOf(u'[', close);
  if (open < 0) return QString();
  return AEntry.mid(open + 1, close - open - 1);
}

// --- Registration item ----------------------------------------------------------

TVClass_LocalizeStrings* TVClass_InputMaskRegistrationItem::DisplayName_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(5);
}

QString TVClass_InputMaskRegistrationItem::DisplayNameCLDefault() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::vstr_automatic);
  return PlainDisplayName();
}

QString TVClass_InputMaskRegistrationItem::DisplayNameIPLocalized() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString fallback = DisplayNameCLDefault();
  return names ? names->BuildIPString(ResourceLanguage(), fallback) : fallback;
}

void TVClass_InputMaskRegistrationItem::AfterInitClass() {
  inherited::AfterInitClass();
  TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString name = DisplayNameCLDefault();
  if (names && names->Count() == 0 && !name.isEmpty())
    names->SetString(TResourceLanguage::vstr_automatic, name);
}

bool TVClass_InputMaskRegistrationItem::CollectionCompareItemID(QString& AID) const {
  AID = Descriptor();
  return true;
}

void TVClass_InputMaskRegistrationItem::TreeViewUI_CreateChildNodes() {
  TreeViewUI_AddChildNode(DisplayName_LocalizeStrings());
}

void TVClass_InputMaskRegistrationItem::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                                         TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

qint32 TVClass_InputMaskRegistrationItem::GetLanguageID() const {
  const TVClass_InputMaskRegistration* registration = RegistrationAbove(this);
  return registration ? registration->GetChildClassLanguageID(this) : -1;
}

// --- Collections ----------------------------------------------------------------------

void TVClass_InputMaskRegistrationItems::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_InputMaskRegistrationItem>();
}

QString TVClass_InputMaskRegistrationItems::GetUserClassName() const { return LoadResText(4130); }

void TVClass_InputMaskRegistrationItems::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_InputMaskRegistrationItem::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_SearchPanel;
  AOptions.OrderImportant = false;
}

void TVClass_InputMaskRegistrationItems::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                                          TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

TVClass_StringList* TVClass_InputMaskList::MaskDescriptors() const {
  return GetChild<TVClass_StringList>(2);
}

void TVClass_InputMaskLists::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_InputMaskList>();
}

void TVClass_InputMaskLists::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_InputMaskList::StaticClass();
}

// --- Registration: life and files -------------------------------------------------

TVClass_InputMaskRegistration::~TVClass_InputMaskRegistration() { FreeRuntimeFields(); }

void TVClass_InputMaskRegistration::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FSavedRegistrationItems = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistrationItems>();
  FSavedMaskLists = TV_Vorlix::CreateRoot<TVClass_InputMaskLists>();
  FLoadedInputMasks = TV_Vorlix::CreateRuntime<TVClass_VorlixCollection>(this);
}

void TVClass_InputMaskRegistration::FreeRuntimeFields() {
  FLoadedInputMasks.reset();
  FSavedMaskLists.reset();
  FSavedRegistrationItems.reset();
  inherited::FreeRuntimeFields();
}

QString TVClass_InputMaskRegistration::GetUserClassName() const { return LoadResText(4130); }

TSTMIdf& TVClass_InputMaskRegistration::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = OlderRegistrationStreamClassID;
  return StmIdf(QStringLiteral("Vorlix20-MSKREG"));
}

void TVClass_InputMaskRegistration::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi > 1)
    inherited::LoadVorlixClassFromStream(S);
  else
    LoadOlderRegistration(S);
  // The snapshot always equals the file as read.
  SaveRegistration();
}

void TVClass_InputMaskRegistration::LoadOlderRegistration(TVorlixStream& S) {
  RegisterAllSClasses();
  // The header is the beginning of the older record itself.
  S.SetPosition(0);
  std::unique_ptr<TSObject> record;
  {
    // Older registrations hold 8-bit texts; UTF-16 is the mode again
    // afterwards, also when reading fails.
    TStreamStringModeScope older(0);
    record = S.Get();
  }
  const auto* older = dynamic_cast<const TLTO_MaskReg*>(record.get());
  if (!older) throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);

  TVClass_InputMaskRegistrationItems* items = RegistrationItems();
  TVClass_InputMaskLists* lists = MaskLists();
  items->Clear();
  lists->Clear();
  for (qint32 i = 0; older->LTP_MaskTypes && i < older->LTP_MaskTypes->Count(); ++i) {
    const auto* type = older->LTP_MaskTypes->AtAs<TLTO_GenericDes>(i);
    if (!type) continue;
    auto* item = items->AddClassToCollection<TVClass_InputMaskRegistrationItem>();
    item->SetDescriptor(type->Descriptor);
    item->DisplayName_LocalizeStrings()->SetupNew(type->DisplayName);
    TVorlixMaskType maskType = OlderMaskType(type->LT_Options);
    if (type->LT_Options & 256) {
      if (maskType == TVorlixMaskType::vmaskt_LayerData)
        maskType = TVorlixMaskType::vmaskt_SubLayerData;
      else
        item->SetIsPrimaryMask(true);
    }
    item->SetMaskType(maskType);
  }
  for (qint32 i = 0; older->LTP_MaskList && i < older->LTP_MaskList->Count(); ++i) {
    const auto* olderList = older->LTP_MaskList->AtAs<TLTO_MaskList>(i);
    if (!olderList) continue;
    auto* list = lists->AddClassToCollection<TVClass_InputMaskList>();
    list->SetDescriptor(olderList->Gen_Desc);
    list->MaskDescriptors()->SetItems(olderList->Masken);
  }
}

void TVClass_InputMaskRegistration::SaveInputMaskRegistration(const QString& ADestinationFolder) {
  SaveVorlixClassToFile(ADestinationFolder + QString::fromLatin1(RegistrationFileName));
  SaveRegistration();
}

QString TVClass_InputMaskRegistration::MaskFolder() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (!config || !config->ConfigSystem()) return QString();
  return config->ConfigSystem()->SyslibFolder();
}

// --- Snapshot and user rights -----------------------------------------------------------

void TVClass_InputMaskRegistration::SaveRegistration() {
  FSavedRegistrationItems->AssignClass(RegistrationItems());
  FSavedMaskLists->AssignClass(MaskLists());
}

void TVClass_InputMaskRegistration::RestoreRegistration() {
  RegistrationItems()->AssignClass(FSavedRegistrationItems.get());
  MaskLists()->AssignClass(FSavedMaskLists.get());
}

void TVClass_InputMaskRegistration::SetUserRights(const TVClass_UserRights* AUserRights,
                                                  const QString& ASelector) {
  if (ASelector.isEmpty()) RestoreRegistration();
  if (!AUserRights || AUserRights->Count() == 0) return;

  // The rights that concern masks: "DESCRIPTOR=0" hides, "DESCRIPTOR=1" shows.
  QList<QPair<QString, qint32>> rights;
  for (qint32 i = 0; i < AUserRights->Count(); ++i) {
    const TVClass_UserRight* right = AUserRights->Right(i);
    if (!right || right->RightTyp() != MaskRightType || !SameTextAscii(right->Sel(), ASelector))
      continue;
    const QString value = right->RightVal();
    const qsizetype equals = value.indexOf(u'=');
    if (equals <= 0) continue;
    qint32 number = 0;
    if (!TryTextToInt(value.mid(equals + 1), number)) continue;
    rights.append({value.left(equals).toUpper(), number});
  }

  TVClass_InputMaskLists* lists = MaskLists();
  for (const auto& [descriptor, number] : rights) {
    if (number != 0) continue;
    for (qint32 l = 0; l < lists->Count(); ++l) {
      lists->List(l)->MaskDescriptors()->DeleteString(descriptor, false);
    }
    RemoveRegistrationItemByDescriptor(descriptor);
  }
  for (const auto& [descriptor, number] : rights) {
    if (number != 1) continue;
    // A mask that is not hidden stays registered and listed once.
    if (!GetRegistrationItemByDescriptor(descriptor)) {
      for (qint32 i = 0; i < FSavedRegistrationItems->Count(); ++i) {
        const TVClass_InputMaskRegistrationItem* saved = FSavedRegistrationItems->Item(i);
        if (SameTextAscii(saved->Descriptor(), descriptor)) {
          RegistrationItems()->AddClassCopyToCollection(saved);
          break;
        }
      }
    }
    for (qint32 l = 0; l < FSavedMaskLists->Count(); ++l) {
      const TVClass_InputMaskList* saved = FSavedMaskLists->List(l);
      if (!saved->MaskDescriptors()->HasString(descriptor, false)) continue;
      for (qint32 c = 0; c < lists->Count(); ++c) {
        TVClass_InputMaskList* current = lists->List(c);
        if (current->Descriptor() != saved->Descriptor()) continue;
        if (!current->MaskDescriptors()->HasString(descriptor, false))
          current->MaskDescriptors()->AddString(descriptor);
        break;
      }
    }
  }
}

// --- Lookups ------------------------------------------------------------------------------

TVClass_InputMaskRegistrationItem*
TVClass_InputMaskRegistration::GetRegistrationItemByDescriptor(const QString& ADescriptor) const {
  const TVClass_InputMaskRegistrationItems* items = RegistrationItems();
  for (qint32 i = 0; i < items->Count(); ++i) {
    if (SameTextAscii(items->Item(i)->Descriptor(), ADescriptor)) return items->Item(i);
  }
  return nullptr;
}

void TVClass_InputMaskRegistration::RemoveRegistrationItemByDescriptor(const QString& ADescriptor) {
  if (TVClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor))
    RegistrationItems()->FreeCollectionItem(item);
}

TVClass_InputMaskList* TVClass_InputMaskRegistration::FindMaskList(const QString& ASearchDesc) const {
  const TVClass_InputMaskLists* lists = MaskLists();
  for (qint32 i = 0; i < lists->Count(); ++i) {
    if (SameTextAscii(lists->List(i)->Descriptor(), ASearchDesc)) return lists->List(i);
  }
  return nullptr;
}

QString TVClass_InputMaskRegistration::FindMaskLink(const QString& AMaskDescriptor) const {
  const TVClass_InputMaskLists* lists = MaskLists();
  for (qint32 i = 0; i < lists->Count(); ++i) {
    if (lists->List(i)->MaskDescriptors()->HasString(AMaskDescriptor, true))
      return lists->List(i)->Descriptor();
  }
  return QString();
}

qint32 TVClass_InputMaskRegistration::FindMaskTranslationID(const QString& AMaskDescriptor) const {
  if (!OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID) return -1;
  return OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID(FindMaskLink(AMaskDescriptor));
}

qint32 TVClass_InputMaskRegistration::GetChildClassLanguageID(const TV_Vorlix* AChild) const {
  if (const auto* item = dynamic_cast<const TVClass_InputMaskRegistrationItem*>(AChild))
    return FindMaskTranslationID(item->Descriptor());
  if (const auto* mask = dynamic_cast<const TVClass_Mask*>(AChild))
    return FindMaskTranslationID(mask->Descriptor());
  return TV_Vorlix::GetChildClassLanguageID(AChild ? &AChild->ClassType() : nullptr);
}

namespace {

// The list whose descriptor equals the text exactly.
TVClass_InputMaskList* ExactMaskList(const TVClass_InputMaskLists* ALists,
                                     const QString& ADescriptor) {
  for (qint32 i = 0; i < ALists->Count(); ++i) {
    if (ALists->List(i)->Descriptor() == ADescriptor) return ALists->List(i);
  }
  return nullptr;
}

} // namespace

bool TVClass_InputMaskRegistration::InputMaskListHasItem(const QString& AObjecttypeDescriptor,
                                                         const QString& AItemDescriptor) const {
  const TVClass_InputMaskList* list = ExactMaskList(MaskLists(), AObjecttypeDescriptor);
  return list && list->MaskDescriptors()->HasString(AItemDescriptor, true);
}

void TVClass_InputMaskRegistration::AddToMaskLists(const QString& AObjecttypeDescriptor,
                                                   const QString& AItemDescriptor) {
  TVClass_InputMaskList* list = ExactMaskList(MaskLists(), AObjecttypeDescriptor);
  if (!list) {
    list = MaskLists()->AddClassToCollection<TVClass_InputMaskList>();
    list->SetDescriptor(AObjecttypeDescriptor);
  }
  if (!list->MaskDescriptors()->HasString(AItemDescriptor, true))
    list->MaskDescriptors()->AddString(AItemDescriptor);
}

void TVClass_InputMaskRegistration::DeleteFromMaskLists(const QString& AObjecttypeDescriptor,
                                                        const QString& AItemDescriptor) {
  TVClass_InputMaskList* list = ExactMaskList(MaskLists(), AObjecttypeDescriptor);
  if (!list) return;
  list->MaskDescriptors()->DeleteString(AItemDescriptor, true);
  if (list->MaskDescriptors()->Count() == 0) MaskLists()->FreeCollectionItem(list);
}

void TVClass_InputMaskRegistration::GetCompareRegistrationItems(
    const QString& ADescriptor, TVClass_InputMaskRegistrationItems* AItems) const {
  const TVClass_InputMaskRegistrationItems* items = RegistrationItems();
  for (qint32 i = 0; i < items->Count(); ++i) {
    if (InputMaskListHasItem(ADescriptor, items->Item(i)->Descriptor()))
      AItems->AddClassCopyToCollection(items->Item(i));
  }
}

// --- Mask cache and loading ---------------------------------------------------------------

TVClass_Mask* TVClass_InputMaskRegistration::FindLoadVorlixMask(const QString& ADescriptor) const {
  for (qint32 i = 0; i < FLoadedInputMasks->Count(); ++i) {
    auto* mask = dynamic_cast<TVClass_Mask*>(FLoadedInputMasks->CollectionItemClass(i));
    if (mask && SameTextAscii(mask->Descriptor(), ADescriptor)) return mask;
  }
  return nullptr;
}

void TVClass_InputMaskRegistration::UnloadVorlixMask(const QString& ADescriptor) {
  if (TVClass_Mask* mask = FindLoadVorlixMask(ADescriptor))
    FLoadedInputMasks->FreeCollectionItem(mask);
}

TVClass_Mask* TVClass_InputMaskRegistration::LoadVorlixMask(const QString& ADescriptor) {
  if (TVClass_Mask* mask = FindLoadVorlixMask(ADescriptor)) return mask;
  // Refused before anything changes: the descriptor names the file.
  const QString fileName = MaskDescriptorFileName(MaskFolder(), ADescriptor, QStringLiteral(".VBM"));
  auto* mask = FLoadedInputMasks->AddClassToCollection<TVClass_Mask>();
  // Set first, so that the mask's language is known while its file is read.
  mask->SetDescriptor(ADescriptor);
  try {
    mask->LoadVorlixClassFromFile(fileName, true);
  } catch (...) {
    FLoadedInputMasks->FreeCollectionItem(mask);
    throw;
  }
  mask->SetDescriptor(ADescriptor);
  if (const TVClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor))
    mask->MaskType = item->MaskType();
  return mask;
}

TVClass_Mask* TVClass_InputMaskRegistration::TryLoadVorlixMask(TVorlixMaskType AMaskType,
                                                              const QString& ADescriptor) {
  TVClass_Mask* mask = LoadVorlixMask(ADescriptor);
  LastUsedMasks[MaskTypeIndex(AMaskType)] = ADescriptor;
  return mask;
}

TVClass_Mask* TVClass_InputMaskRegistration::TryLoadGridMask(const QString& AGridTableDescriptor) {
  const TVClass_InputMaskList* list = FindMaskList(AGridTableDescriptor);
  if (!list || list->MaskDescriptors()->Count() == 0) return nullptr;
  try {
    return TryLoadVorlixMask(TVorlixMaskType::vmaskt_GridData,
                             list->MaskDescriptors()->GetString(0));
  } catch (...) {
    return nullptr;
  }
}

void TVClass_InputMaskRegistration::GetMaskNames(const QString& ASearchDesc,
                                                 TVorlixMaskType AMaskType,
                                                 const QString& AInputCategory, QStringList& AList) {
  AList.clear();
  const TVClass_InputMaskList* list = FindMaskList(ASearchDesc);
  if (!list) return;
  QStringList descriptors;
  list->MaskDescriptors()->GetItems(descriptors, false);
  for (const QString& descriptor : descriptors) {
    const TVClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    if (!item || item->MaskType() != AMaskType) continue;
    if (!AInputCategory.isEmpty()) {
      TVClass_Mask* mask = nullptr;
      try {
        mask = LoadVorlixMask(descriptor);
      } catch (...) {
        continue; // a mask that cannot be read is no candidate
      }
      if (!mask->HasInputCategory(AInputCategory)) continue;
    }
    AList.append(item->DisplayNameIPLocalized() + QStringLiteral(" [") + descriptor +
                 QStringLiteral("]"));
  }
}

TVClass_Mask* TVClass_InputMaskRegistration::PrepareSpecificMask(
    const QString& ASearchDesc, TVorlixMaskType AMaskType, const QString& AInputCategory,
    TSpecificMaskOptions ARequiredMaskOptions) {
  QStringList candidates;
  GetMaskNames(ASearchDesc, AMaskType, AInputCategory, candidates);
  for (const QString& entry : candidates) {
    const QString descriptor = MaskDescriptorOfEntry(entry);
    const TVClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    if (!item) continue;
    if (ARequiredMaskOptions.testFlag(TSpecificMaskOption::smo_Primary) && !item->IsPrimaryMask())
      continue;
    if (ARequiredMaskOptions.testFlag(TSpecificMaskOption::smo_MapsModule) &&
        !item->IsMapsModuleMask())
      continue;
    try {
      return TryLoadVorlixMask(AMaskType, descriptor);
    } catch (...) {
      // the next candidate
    }
  }
  return nullptr;
}

qint32 TVClass_InputMaskRegistration::PrimaryMaskFieldDecimals(const QString& ASearchDesc,
                                                                const QString& AFieldName) {
  const TVClass_Mask* mask = PrepareSpecificMask(ASearchDesc, TVorlixMaskType::vmaskt_GeneralData,
                                                 QString(), TSpecificMaskOption::smo_Primary);
  if (!mask) return 0;
  const TVClass_MaskItem_Edit* edit = mask->FindItem_Edit(AFieldName);
  if (!edit || edit->ValidationType() != TVAL_VType::VRealV) return 0;
  return edit->EditValidFloat()->MaxDecimals();
}

namespace {

QString IniMaskKey(const QString& ASearchDesc, TVorlixMaskType AMaskType) {
  return AMaskType == TVorlixMaskType::vmaskt_SubLayerData ? ASearchDesc + u'_' : ASearchDesc;
}

} // namespace

QString TVClass_InputMaskRegistration::GetIniMask(const QString& ASearchDesc,
                                                  TVorlixMaskType AMaskType) const {
  return ValueOfName(MaskInitRegistry, IniMaskKey(ASearchDesc, AMaskType));
}

void TVClass_InputMaskRegistration::PutIniMask(const QString& ASearchDesc, const QString& AMaskDesc,
                                               TVorlixMaskType AMaskType) {
  SetNameValue(MaskInitRegistry, IniMaskKey(ASearchDesc, AMaskType), AMaskDesc);
}

TVClass_Mask* TVClass_InputMaskRegistration::LoadVorlixEditMask(
    const QString& ASearchDesc, TVorlixMaskType AMaskType,
    TMaskSelectionOptions AMaskSelectionOptions, bool& AMskChanged) {
  const qint32 kind = MaskTypeIndex(AMaskType);
  const QString previous = LastUsedMasks[kind];
  const qint32 dimension = MaskEditDimension();
  AMskChanged = false;

  QString category;
  QString categoryName;
  if (OnGetInputCategory) OnGetInputCategory(this, category, categoryName);

  // What every step that yields a mask does.
  const auto yield = [&](TVClass_Mask* AMask) {
    if (!AMask) return AMask;
    AMskChanged = !SameTextAscii(AMask->Descriptor(), previous) ||
                  MaskEditDimension() != dimension;
    PutIniMask(ASearchDesc, LastUsedMasks[kind], AMaskType);
    return AMask;
  };
  const auto selectByUser = [&](const QStringList& ACandidates) -> TVClass_Mask* {
    return OnSelectInputMask ? OnSelectInputMask(this, ACandidates, AMaskType, categoryName)
                             : nullptr;
  };

  if (AMaskType == TVorlixMaskType::vmaskt_GeneralData &&
      AMaskSelectionOptions.testFlag(TMaskSelectionOption::mslop_AutoSelectPrimaryMask)) {
    if (TVClass_Mask* mask = PrepareSpecificMask(ASearchDesc, AMaskType, category,
                                                 TSpecificMaskOption::smo_Primary))
      return yield(mask);
  }

  // Candidates in the order of their display names, each once.
  QStringList candidates;
  GetMaskNames(ASearchDesc, AMaskType, category, candidates);
  SortUniqueIgnoringCase(candidates);
  const auto hasCandidate = [&candidates](const QString& ADescriptor) {
    return std::any_of(candidates.begin(), candidates.end(), [&](const QString& AEntry) {
      return SameTextAscii(MaskDescriptorOfEntry(AEntry), ADescriptor);
    });
  };

  if (AMaskSelectionOptions.testFlag(TMaskSelectionOption::mslop_ShowDialog)) {
    TVClass_Mask* mask = yield(selectByUser(candidates));
    AMskChanged = true;
    return mask;
  }

  if (!previous.isEmpty() && hasCandidate(previous)) {
    if (TVClass_Mask* mask = FindLoadVorlixMask(previous)) return yield(mask);
  }

  const QString remembered = GetIniMask(ASearchDesc, AMaskType);
  if (!remembered.isEmpty() && hasCandidate(remembered)) {
    try {
      return yield(TryLoadVorlixMask(AMaskType, remembered));
    } catch (...) {
      // the remembered mask cannot be read: choose another
    }
  }

  if (AMaskSelectionOptions.testFlag(TMaskSelectionOption::mslop_AllowDialog))
    return yield(selectByUser(candidates));

  if (candidates.isEmpty()) return nullptr;
  if (TVClass_Mask* mask =
          PrepareSpecificMask(ASearchDesc, AMaskType, category, TSpecificMaskOption::smo_Primary))
    return yield(mask);
  try {
    return yield(TryLoadVorlixMask(AMaskType, MaskDescriptorOfEntry(candidates.first())));
  } catch (...) {
    return nullptr;
  }
}

TVClass_Mask* TVClass_InputMaskRegistration::LoadVorlixEditMask(
    const QString& ASearchDesc, TVorlixMaskType AMaskType,
    TMaskSelectionOptions AMaskSelectionOptions) {
  bool changed = false;
  return LoadVorlixEditMask(ASearchDesc, AMaskType, AMaskSelectionOptions, changed);
}

bool TVClass_InputMaskRegistration::SelectNewVorlixEditMask(const QString& ASearchDesc,
                                                            TVorlixMaskType AMaskType,
                                                            bool& AMskChanged, bool AForceDialog) {
  const TMaskSelectionOptions options = AForceDialog
                                            ? TMaskSelectionOptions(TMaskSelectionOption::mslop_ShowDialog)
                                            : TMaskSelectionOptions(TMaskSelectionOption::mslop_AllowDialog);
  return LoadVorlixEditMask(ASearchDesc, AMaskType, options, AMskChanged) != nullptr;
}

QString TVClass_InputMaskRegistration::GetCurrentMaskDisplayName(TVorlixMaskType AMaskType) const {
  const TVClass_Mask* mask = FindLoadVorlixMask(LastUsedMasks[MaskTypeIndex(AMaskType)]);
  return mask ? mask->Name() : QString();
}

// --- The global registration ---------------------------------------------------------------

namespace {

std::unique_ptr<TVClass_InputMaskRegistration>& SystemRegistrationHolder() {
  static std::unique_ptr<TVClass_InputMaskRegistration> holder;
  return holder;
}

} // namespace

TVClass_InputMaskRegistration* SystemInputMaskRegistration() {
  return SystemRegistrationHolder().get();
}

void SetSystemInputMaskRegistration(std::unique_ptr<TVClass_InputMaskRegistration> ARegistration) {
  std::unique_ptr<TVClass_InputMaskRegistration> previous = std::move(SystemRegistrationHolder());
  SystemRegistrationHolder() = std::move(ARegistration);
  previous.reset();
}
