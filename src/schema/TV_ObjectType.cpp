#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"

#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "schema/TV_DataSequenceTypes.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_InputCategories.h"
#include "schema/TV_ObjectTypeVars.h"
#include "schema/TV_ObjectTypeVersions.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Text.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ObjectType, TV_Vorlix, {
  // ident  type                                          default  JSON key
  {1,       VType<TV_PropertyString>,                     {},      "Descriptor"},
  {2,       VType<TV_PropertyString>,                     {},      "DisplayNameCLDefault"},
  {3,       VType<TV_PropertyWord32>,                     {},      "Options"},
  {4,       VType<TVClass_StringList>,                    {},      "CoreTableNames"},
  {5,       VType<TVClass_ObjectTypeVars>,                {},      "ObjectTypeVars"},
  {6,       VType<TVClass_LocalizeStrings>,               {},      "DisplayName_LocalizeStrings"},
  {8,       VType<TVClass_ObjectTypeInputCategories>,     {},      "InputCategories"},
  {9,       VType<TVClass_StringList>,                    {},      "ObjectTypeDictionaries"},
  {10,      VType<TVClass_StringList>,                    {},      "LinkedObjectTypes"},
  {12,      VType<TVClass_ObjectTypeVersionOptionSets>,   {},      "ObjectTypeVersionOptionSets"},
  {13,      VType<TV_PropertyByte>,                       false,   "CanInstall"},
  {14,      VType<TV_PropertyString>,                     {},      "LinkInfo"},
  {15,      VType<TVClass_StringList>,                    {},      "SystemDataTypes"},
  {16,      VType<TVClass_IDList>,                        {},      "TRCList"},
})

VORLIX_IMPLEMENT_CLASS(TVFrame_ObjectTypeSystem, TVClass_ObjectType, {})

VORLIX_IMPLEMENT_CLASS(TVClass_Strings, TV_Vorlix, {
  {0,       VType<TVClass_String>,                        {},      ""},
})
// clang-format on

namespace {

constexpr quint16 ObjectTypeClassID = 818;
constexpr quint16 ObjectTypeDefinitionsClassID = 951;
constexpr quint16 ObjectTypeDefinitionsHolderClassID = 1256;
constexpr quint16 CompareObjectTypeClassID = 1532;

} // namespace

// --- Groundwater calculations ----------------------------------------------------

TObjectTypeGWaterCalculation* TObjectTypeGWaterCalculations::FindCalculation(
    const QString& ATableDesciptor) const {
  for (TObjectTypeGWaterCalculation* calculation : *this) {
    if (SameTextAscii(calculation->TableDesciptor, ATableDesciptor)) return calculation;
  }
  return nullptr;
}

QString TObjectTypeGWaterCalculations::GetGWSingleTableDesc() const {
  return Count() == 1 ? At(0)->TableDesciptor : QString();
}

// --- Object type ---------------------------------------------------------------------

TVClass_ObjectType::~TVClass_ObjectType() { FreeRuntimeFields(); }

void TVClass_ObjectType::InitClassProperties() { inherited::InitClassProperties(); }

void TVClass_ObjectType::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FDataSequenceTypesHolder = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypesHolder>();
  FSystemViewTableStructures = TV_Vorlix::CreateRuntime<TVClass_TableStructures>(this);
  FDerivativeTablesStructures = TV_Vorlix::CreateRuntime<TVClass_TableStructures>(this);
  FObjectTypeGWaterCalculations = std::make_unique<TObjectTypeGWaterCalculations>();
  FInputMasksRef = TV_Vorlix::CreateRuntime<TVClass_InputMasksRef>(this);
  CurrentInputCategory.clear();
  SystemInputCategory = false;
  DICSIGNLoaded = false;
}

void TVClass_ObjectType::FreeRuntimeFields() {
  FInputMasksRef.reset();
  FSystemViewTableStructures.reset();
  FDerivativeTablesStructures.reset();
  FDataSequenceTypesHolder.reset();
  FObjectTypeGWaterCalculations.reset();
  inherited::FreeRuntimeFields();
}

void TVClass_ObjectType::AfterInitClass() {
  inherited::AfterInitClass();
  MoveDisplayNameToLocalizeStrings(DisplayName_LocalizeStrings(), DisplayNameCLDefault());
}

TVClass_StringList* TVClass_ObjectType::CoreTableNames() const {
  return GetChild<TVClass_StringList>(4);
}
TVClass_ObjectTypeVars* TVClass_ObjectType::ObjectTypeVars() const {
  return GetChild<TVClass_ObjectTypeVars>(5);
}
TVClass_LocalizeStrings* TVClass_ObjectType::DisplayName_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(6);
}
TVClass_ObjectTypeInputCategories* TVClass_ObjectType::InputCategories() const {
  return GetChild<TVClass_ObjectTypeInputCategories>(8);
}
TVClass_StringList* TVClass_ObjectType::ObjectTypeDictionaries() const {
  return GetChild<TVClass_StringList>(9);
}
TVClass_StringList* TVClass_ObjectType::LinkedObjectTypes() const {
  return GetChild<TVClass_StringList>(10);
}
TVClass_ObjectTypeVersionOptionSets* TVClass_ObjectType::ObjectTypeVersionOptionSets() const {
  return GetChild<TVClass_ObjectTypeVersionOptionSets>(12);
}
TVClass_StringList* TVClass_ObjectType::SystemDataTypes() const {
  return GetChild<TVClass_StringList>(15);
}
TVClass_IDList* TVClass_ObjectType::TRCList() const { return GetChild<TVClass_IDList>(16); }

void TVClass_ObjectType::GetOptionList(QStringList& AList) {
  AList = {
      QStringLiteral("Veraltet-ignorieren: Vorlix-Systemobjektart (kann nicht verändert werden)"),
      QStringLiteral("SEP1-kompatible Objektart (unterstützt SEP1-Text Import"),
      QStringLiteral("Objektart wird beim 'Anlegen' angezeigt"),
      QStringLiteral("Objektart verlangt Verknüpfung zu anderen Objekten"),
      QStringLiteral("Objektart erlaubt Erstellung von Standardmessprogrammen"),
      QStringLiteral("Objektart für Attributierung von Grafikelementen"),
      QStringLiteral("Objektart enthält Dynamische Einheiten"),
      QStringLiteral("Objektart für Dokumentbeschreibung"),
      QStringLiteral("Objektart für mobile Endgeräte verfügbar"),
  };
}

QString TVClass_ObjectType::DisplayNameCLDefault() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::vstr_automatic);
  return StoredDisplayName();
}

QString TVClass_ObjectType::DisplayNameIPLocalized() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString fallback = DisplayNameCLDefault();
  return names ? names->BuildIPString(ResourceLanguage(), fallback) : fallback;
}

QString TVClass_ObjectType::CurrentInputCategoryName() const {
  return InputCategories()->CategoryNameOfCode(CurrentInputCategory);
}

QString TVClass_ObjectType::VersionStr() const {
  return ObjectTypeVersionOptionSets()->GetLastVersionStr();
}

bool TVClass_ObjectType::VersionIsLower(const QString& AVersionStr) const {
  return CompareVersions(VersionStr(), AVersionStr, true) == 0;
}

bool TVClass_ObjectType::HasErrorSinceVersion(const QString& AVersionStr) const {
  return ObjectTypeVersionOptionSets()->HasError(AVersionStr);
}

void TVClass_ObjectType::PrepareVersionStrFromDB(const QString& AVersionStr) {
  ObjectTypeVersionOptionSets()->PrepareVersionStrFromDB(AVersionStr);
}

void TVClass_ObjectType::LoadDataSequenceTypes() {
  FDataSequenceTypesHolder->LoadByObjecttypeDesc(Descriptor());
}

bool TVClass_ObjectType::CanUseMask(TVorlixMaskType AMaskType) const {
  switch (AMaskType) {
  case TVorlixMaskType::vmaskt_GeneralData:
    return !IsDocumentDescription() && !IsGraphicAttribute();
  case TVorlixMaskType::vmaskt_Documents:
    return IsDocumentDescription() && !IsGraphicAttribute();
  default: return false;
  }
}

void TVClass_ObjectType::SetCoreTableDescriptors(const QStringList& Items) {
  CoreTableNames()->SetItems(Items);
}

void TVClass_ObjectType::ReplaceCoreTableDescriptor(const QString& ASearchDescriptor,
                                                    const QString& AReplaceDescriptor) {
  TVClass_StringList* names = CoreTableNames();
  const qint32 index = names->IndexOfString(ASearchDescriptor, true);
  if (index >= 0) names->SetString(index, AReplaceDescriptor);
}

void TVClass_ObjectType::AddCoreTableDescriptor(const QString& AAddDescriptor) {
  CoreTableNames()->AddString(AAddDescriptor);
}

void TVClass_ObjectType::AddCoreTableDescriptorCondition(const QString& ASearchDescriptor,
                                                         const QString& AAddDescriptor) {
  if (CoreTableNames()->HasString(ASearchDescriptor, true)) AddCoreTableDescriptor(AAddDescriptor);
}

void TVClass_ObjectType::DeleteCoreTableDescriptor(const QString& ADeleteDescriptor) {
  CoreTableNames()->DeleteString(ADeleteDescriptor, true);
}

QString TVClass_ObjectType::GetUserClassName() const {
  QString caption = DisplayNameCLDefault();
  if (HasAsParent(ObjectTypeDefinitionsHolderClassID))
    caption += QStringLiteral("[") + Descriptor() + QStringLiteral("]");
  return caption;
}

qint32 TVClass_ObjectType::GetLanguageID() const {
  // The definitions know the object type's translation id by its descriptor.
  if (const auto* definitions = dynamic_cast<const TVClass_ObjectTypeDefinitions*>(
          GetParentClass(ObjectTypeDefinitionsClassID)))
    return definitions->FindObjectTypeTranslationID(Descriptor());
  if (TV_Vorlix* definitions = GetParentClass(ObjectTypeDefinitionsClassID))
    return definitions->GetChildClassLanguageID(&ClassType());
  return -1;
}

void TVClass_ObjectType::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("Descriptor"),        QStringLiteral("DisplayNameCLDefault"),
           QStringLiteral("Options"),           QStringLiteral("CoreTableNames"),
           QStringLiteral("ObjectTypeVars"),    QStringLiteral("DisplayName_LocalizeStrings"),
           QStringLiteral("ObjectTypeDictionaries"), QStringLiteral("LinkedObjectTypes"),
           QStringLiteral("VersionStr"),        QStringLiteral("SystemDataTypes"),
           QStringLiteral("TRCList")};
}

void TVClass_ObjectType::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("Descriptor"), Descriptor(), nullptr});
  AList.append({QStringLiteral("DisplayNameCLDefault"), DisplayNameCLDefault(), nullptr});
  AList.append({QStringLiteral("Options"), Options(), nullptr});
  AList.append({QStringLiteral("CoreTableNames"), {}, CoreTableNames()});
  AList.append({QStringLiteral("ObjectTypeVars"), {}, ObjectTypeVars()});
  AList.append({QStringLiteral("DisplayName_LocalizeStrings"), {}, DisplayName_LocalizeStrings()});
  AList.append({QStringLiteral("InputCategories"), {}, InputCategories()});
  AList.append({QStringLiteral("ObjectTypeDictionaries"), {}, ObjectTypeDictionaries()});
  AList.append({QStringLiteral("LinkedObjectTypes"), {}, LinkedObjectTypes()});
  AList.append({QStringLiteral("ObjectTypeVersionOptionSets"), {}, ObjectTypeVersionOptionSets()});
  AList.append({QStringLiteral("CanInstall"), CanInstall(), nullptr});
  AList.append({QStringLiteral("LinkInfo"), LinkInfo(), nullptr});
  AList.append({QStringLiteral("SystemDataTypes"), {}, SystemDataTypes()});
  AList.append({QStringLiteral("TRCList"), {}, TRCList()});
  AList.append({QStringLiteral("CanCreate"), CanCreate(), nullptr});
  AList.append({QStringLiteral("CanCreateMesProgramms"), CanCreateMesProgramms(), nullptr});
  AList.append({QStringLiteral("IsDocumentDescription"), IsDocumentDescription(), nullptr});
  AList.append({QStringLiteral("IsGraphicAttribute"), IsGraphicAttribute(), nullptr});
  AList.append({QStringLiteral("HasDynamicUnits"), HasDynamicUnits(), nullptr});
  AList.append({QStringLiteral("AllowCreateObject"), AllowCreateObject(), nullptr});
  AList.append({QStringLiteral("AllowOnMobileDevices"), AllowOnMobileDevices(), nullptr});
  AList.append({QStringLiteral("VersionStr"), VersionStr(), nullptr});
  AList.append({QStringLiteral("DataSequenceTypesHolder"), {}, DataSequenceTypesHolder()});
  AList.append({QStringLiteral("SystemViewTableStructures"), {}, SystemViewTableStructures()});
  AList.append({QStringLiteral("DerivativeTablesStructures"), {}, DerivativeTablesStructures()});
  AList.append({QStringLiteral("DisplayNameIPLocalized"), DisplayNameIPLocalized(), nullptr});
  AList.append({QStringLiteral("CurrentInputCategoryName"), CurrentInputCategoryName(), nullptr});
  inherited::GetPublicProperties(AList);
}

void TVClass_ObjectType::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                          TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

bool TVClass_ObjectType::CollectionCompareItemID(QString& AID) const {
  AID = Descriptor();
  return true;
}

void TVClass_ObjectType::TreeViewUI_CreateChildNodes() {
  if (HasAsParent(ObjectTypeDefinitionsHolderClassID)) {
    TreeViewUI_AddChildNode(DisplayName_LocalizeStrings());
    TreeViewUI_AddChildNode(ObjectTypeVars());
    TreeViewUI_AddChildNode(CoreTableNames());
    TreeViewUI_AddChildNode(FInputMasksRef.get());
    TreeViewUI_AddChildClass(InputCategories());
    TreeViewUI_AddChildClass(ObjectTypeVersionOptionSets());
    return;
  }
  if (FSystemViewTableStructures->Count() > 0)
    TreeViewUI_AddChildClass(FSystemViewTableStructures.get());
  TreeViewUI_AddChildNode(ObjectTypeVars());
  if (InputCategories()->Count() > 0) TreeViewUI_AddChildClass(InputCategories());
  if (ObjectTypeVersionOptionSets()->Count() > 0)
    TreeViewUI_AddChildClass(ObjectTypeVersionOptionSets());
}

TV_VorlixClass TVClass_ObjectType::GetFrameClass(TV_Vorlix* /*AReferenzType*/) const {
  return &TVFrame_ObjectTypeSystem::StaticClass();
}

// --- Strings -------------------------------------------------------------------------

void TVClass_Strings::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_String>();
}

QString TVClass_Strings::GetString(qint32 AIndex) const {
  return static_cast<const TVClass_String*>(At(AIndex))->GetPVString(1);
}

bool TVClass_Strings::HasString(const QString& ASearchstring, bool AIgnoreCase) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const QString text = CollectionItemClass(i)->UserClassName();
    if (AIgnoreCase ? SameTextAscii(text, ASearchstring) : text == ASearchstring) return true;
  }
  return false;
}

void TVClass_Strings::AddString(const QString& AString) {
  AddClassToCollection<TVClass_String>()->SetPVString(1, AString);
}

void TVClass_Strings::AddStrings(const QStringList& AList, bool ADoClear) {
  if (ADoClear) FreeAll();
  for (const QString& line : AList) AddString(line);
}

void TVClass_Strings::AddStrings(const TVClass_StringList* AList, bool ADoClear) {
  QStringList lines;
  if (AList) AList->GetItems(lines, false);
  AddStrings(lines, ADoClear);
}

void TVClass_Strings::AsItems(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i) AList.append(GetString(i));
}

QString TVClass_Strings::GetUserClassName() const {
  if (HasAsDirectParent(ObjectTypeClassID)) return LoadResText(1137);
  if (HasAsDirectParent(CompareObjectTypeClassID)) return LoadResText(10430);
  return QString();
}

qint32 TVClass_Strings::GetImageIndex() const {
  return HasAsDirectParent(CompareObjectTypeClassID) ? 126 : 0;
}

void TVClass_Strings::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_String::StaticClass();
  ACollectionOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  ACollectionOptions.MinItemCount = 0;
  ACollectionOptions.OrderImportant = false;
}
