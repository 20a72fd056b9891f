// The input masks an object type needs, and the copies of everything an object
// type depends on from one system folder into another. Every file name here
// comes from a descriptor of a registration or definitions that may have been
// downloaded, so all names of one copy are checked before the first file is touched.
#include "core/VorlixIDList.h"
#include "core/VorlixStringList.h"
#include "core/VorlixTranslationTypes.h"
#include "data/records/TV_CalcFormula.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_Mask.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

namespace {

// Raises AText with the first name that could leave its folder.
void CheckFileNames(const QStringList& ANames, quint16 AText) {
  for (const QString& name : ANames) {
    if (!IsSafeFileNamePart(name)) throw EVorlixError::CreateResFmt(AText, {name});
  }
}

constexpr quint16 UnsafeMaskDescriptorText = 11183;
constexpr quint16 UnsafeDictionaryDescriptorText = 11171;
constexpr quint16 UnsafeInstallFileNameText = 11190;

} // namespace

bool TVClass_ObjectTypeDefinitions::NeedMask(const QString& AMaskDesc) const {
  const TVClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
  if (!registration) return false;
  const TVClass_InputMaskLists* lists = registration->MaskLists();
  for (qint32 i = 0; i < lists->Count(); ++i) {
    const TVClass_InputMaskList* list = lists->List(i);
    const QString link = list->Descriptor();
    if (!HasObjectType(link, false) && !HasDefinitionsCoreStructure(link)) continue;
    if (list->MaskDescriptors()->HasString(AMaskDesc, true)) return true;
  }
  return false;
}

void TVClass_ObjectTypeDefinitions::RemoveNeededInputMasksFromList(
    QStringList& AInputMaskList) const {
  AInputMaskList.removeIf([this](const QString& AMask) { return NeedMask(AMask); });
}

void TVClass_ObjectTypeDefinitions::PrepareMaskEditFieldDefInfo(const QString& ALinkDescriptor,
                                                                TVClass_Mask* AMask) const {
  const TVClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
  if (!AMask || !registration) return;
  const TVClass_InputMaskRegistrationItem* item =
      registration->GetRegistrationItemByDescriptor(AMask->Descriptor());
  if (!item) return;
  TVorlixStringObjects fields;
  if (item->MaskType() == TVorlixMaskType::vmaskt_GeneralData) {
    TLTO_TabSet generalData;
    generalData.set(1);
    GetFieldNamesExt(ALinkDescriptor, generalData, fields, {lbtvo_FieldNames}, -1);
  } else {
    GetFieldNamesExt(ALinkDescriptor, fields, {lbtvo_FieldNames});
  }
  const TVClass_MaskPages* pages = AMask->MaskPages();
  for (qint32 p = 0; p < pages->Count(); ++p) {
    const TVClass_MaskItems* items = pages->Page(p)->MaskItems();
    for (qint32 i = 0; i < items->Count(); ++i) {
      auto* edit = dynamic_cast<TVClass_MaskItem_Edit*>(items->CollectionItemClass(i));
      if (!edit) continue;
      // Items whose field is not found keep the field they were bound to.
      for (const TVorlixStringObject& field : fields) {
        if (field.Text.compare(edit->FieldName(), Qt::CaseInsensitive) != 0) continue;
        edit->EditFieldDef = static_cast<TVClass_FieldDef*>(field.Object);
        break;
      }
    }
  }
}

void TVClass_ObjectTypeDefinitions::BuildObjectTypeMaskList(
    const QString& AObjectTypeDescriptor, QStringList& AList,
    const TVClass_InputMaskRegistration* ASourceRegistration,
    TVClass_InputMaskRegistration* ADestinationRegistration) const {
  if (!ASourceRegistration || !HasObjectType(AObjectTypeDescriptor, false)) return;
  QStringList links;
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk())
    links << structure->GetStructureDescriptor();
  links << FindObjectType(AObjectTypeDescriptor, false)->Descriptor();
  for (const QString& link : links) {
    const TVClass_InputMaskList* source = ASourceRegistration->FindMaskList(link);
    if (!source) continue;
    TVClass_InputMaskList* destination = nullptr;
    if (ADestinationRegistration) {
      destination = ADestinationRegistration->FindMaskList(link);
      if (!destination) {
        destination =
            ADestinationRegistration->MaskLists()->AddClassToCollection<TVClass_InputMaskList>();
        destination->SetDescriptor(link);
      }
    }
    const TVClass_StringList* masks = source->MaskDescriptors();
    for (qint32 m = 0; m < masks->Count(); ++m) {
      const QString mask = masks->GetString(m);
      AList.append(mask);
      if (destination && !destination->MaskDescriptors()->HasString(mask, true))
        destination->MaskDescriptors()->AddString(mask);
    }
  }
}

void TVClass_ObjectTypeDefinitions::CopyObjectTypeMasks(
    const QString& ObjectTypeDescriptor,
    const TVClass_InputMaskRegistration* SourceMaskRegistration,
    TVClass_InputMaskRegistration* DestinationMaskRegistration, const QString& SourceFolder,
    const QString& DestinationFolder) const {
  if (!HasObjectType(ObjectTypeDescriptor, false) || !SourceMaskRegistration ||
      !DestinationMaskRegistration)
    return;
  // Checked before the destination registration or any file changes.
  QStringList masks;
  BuildObjectTypeMaskList(ObjectTypeDescriptor, masks, SourceMaskRegistration, nullptr);
  CheckFileNames(masks, UnsafeMaskDescriptorText);
  masks.clear();
  BuildObjectTypeMaskList(ObjectTypeDescriptor, masks, SourceMaskRegistration,
                          DestinationMaskRegistration);
  for (const QString& mask : SortedWithoutDuplicates(masks)) {
    UpdateFileCopy(MaskDescriptorFileName(SourceFolder, mask, QStringLiteral(".VBM")),
                   MaskDescriptorFileName(DestinationFolder, mask, QStringLiteral(".VBM")),
                   ufcNotOlder);
    const QString companion = MaskDescriptorFileName(SourceFolder, mask, QStringLiteral(".VBM2"));
    if (FileExists(companion))
      UpdateFileCopy(companion,
                     MaskDescriptorFileName(DestinationFolder, mask, QStringLiteral(".VBM2")),
                     ufcNotOlder);
    const TVClass_InputMaskRegistrationItem* item =
        SourceMaskRegistration->GetRegistrationItemByDescriptor(mask);
    if (!item) continue;
    if (TVClass_InputMaskRegistrationItem* target =
            DestinationMaskRegistration->GetRegistrationItemByDescriptor(mask))
      target->AssignClass(item);
    else
      DestinationMaskRegistration->RegistrationItems()->AddClassCopyToCollection(item);
  }
  DestinationMaskRegistration->SaveInputMaskRegistration(DestinationFolder);
}

void TVClass_ObjectTypeDefinitions::CopyObjectTypeDictionaries(
    const QString& AObjectTypeDescriptor, const TVClass_DictionaryRegistration* ASourceDIC,
    TVClass_DictionaryRegistration* ADestinationDIC, const QString& ASPath,
    const QString& ADPath) const {
  if (!HasObjectType(AObjectTypeDescriptor, false) || !ADestinationDIC) return;
  QStringList dictionaries;
  BuildDictionaryList(AObjectTypeDescriptor, false, {}, {}, dictionaries, nullptr, nullptr);
  dictionaries = SortedWithoutDuplicates(dictionaries);
  CheckFileNames(dictionaries, UnsafeDictionaryDescriptorText);
  ADestinationDIC->CopyDictionariesByList(dictionaries, ASourceDIC, ASPath, ADPath);
  ADestinationDIC->SaveDictionaryRegistration(ADPath);
}

void TVClass_ObjectTypeDefinitions::CopyObjectTypeSign(const QString& AObjectTypeDescriptor,
                                                       const QString& ASPath,
                                                       const QString& ADPath) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDescriptor, false);
  const TVClass_TranslationTypes* translationTypes = GlobalTranslationTypes();
  if (!objectType || !translationTypes) return;
  QStringList ids;
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk())
    ids << QString::number(structure->GetDescription()->Tab_Language());
  const TVClass_IDList* further = objectType->TRCList();
  for (qint32 i = 0; further && i < further->Count(); ++i)
    ids << QString::number(further->GetID(i));
  // Sorted as texts, as the stored lists are: "10" before "2".
  ids = SortedWithoutDuplicates(ids);
  QStringList files;
  for (const QString& id : ids) {
    const quint16 number = static_cast<quint16>(id.toUInt());
    const QString sign = translationTypes->GetSignTable(number);
    if (!sign.isEmpty()) files << sign + QStringLiteral(".SGN");
    const QString symbols = translationTypes->GetSymbTable(number);
    if (!symbols.isEmpty()) files << symbols + QStringLiteral(".SYM");
  }
  CheckFileNames(files, UnsafeInstallFileNameText);
  for (const QString& file : files)
    UpdateFileCopy(ASPath + file, ADPath + file, ufcNotOlder);
}

void TVClass_ObjectTypeDefinitions::CopyObjectTypeFormulas(const QString& AObjectTypeDescriptor,
                                                           const QString& ASPath,
                                                           const QString& ADPath) const {
  QStringList files;
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
    if (const auto* formulas = dynamic_cast<const TVClass_CalcFormulas*>(structure->GetCalcFormulas()))
      formulas->GetRequiredFileNamesInstall(files);
  }
  files.removeAll(QString());
  CheckFileNames(files, UnsafeInstallFileNameText);
  for (const QString& file : files)
    UpdateFileCopy(ASPath + file, ADPath + file, ufcNotOlder);
}

void TVClass_ObjectTypeDefinitions::PrepareMaskDictionaryDisplayType(
    TVClass_TableStructure* ATableStructure) const {
  if (!ATableStructure) return;
  TVClass_FieldDefs* fields = ATableStructure->GetFieldDefs();
  TVClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
  const TVClass_InputMaskList* list =
      registration && MaskTableTypes().test(ATableStructure->GetDescription()->Tab_Type())
          ? registration->FindMaskList(ATableStructure->GetStructureDescriptor())
          : nullptr;
  const TVClass_StringList* masks = list ? list->MaskDescriptors() : nullptr;
  for (qint32 f = 0; masks && f < fields->Count(); ++f) {
    TVClass_FieldDef* field = fields->Field(f);
    for (qint32 m = 0; m < masks->Count(); ++m) {
      const QString descriptor = masks->GetString(m);
      TVClass_Mask* mask = registration->FindLoadVorlixMask(descriptor);
      if (!mask) {
        try {
          mask = registration->LoadVorlixMask(descriptor);
        } catch (const EVorlixError&) {
          // A mask that cannot be read decides nothing; the next one may.
          continue;
        }
      }
      const TVClass_MaskItem_Edit* edit = mask ? mask->FindItem_Edit(field->Field_Name()) : nullptr;
      if (!edit) continue;
      if (edit->ValidationType() == TVAL_VType::VDictV ||
          edit->ValidationType() == TVAL_VType::VDictComboV)
        field->SetDictionaryInputType(edit->EditValidDictionary()->DictionaryInputType());
      break;
    }
  }
  for (qint32 f = 0; f < fields->Count(); ++f) fields->Field(f)->PrepareValidationOptions();
}
