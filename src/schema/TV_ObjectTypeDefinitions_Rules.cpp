// Formulas, plausibility rules and field dependencies that apply to a table or
// an object type, a few questions about object types, and the dependency tree
// of an object type.
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixTranslationTypes.h"
#include "core/VorlixTree.h"
#include "data/object/TV_ObjectTypes.h"
#include "data/records/TV_CalcFormula.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"

#include <map>
#include <vector>

namespace {

// A core table of the descriptor, else the general-data tables of the object type.
std::vector<TVClass_TableStructure*> CountingTables(const TVClass_ObjectTypeDefinitions& ADefs,
                                                    const QString& ADescriptor) {
  if (TVClass_TableStructure* structure = ADefs.FindDefinitionsCoreStructure(ADescriptor))
    return {structure};
  std::vector<TVClass_TableStructure*> tables;
  if (!ADefs.HasObjectType(ADescriptor, false)) return tables;
  for (TVClass_TableStructure* structure : ADefs.ObjectTypeCoreStructures(ADescriptor, 1).Walk())
    tables.push_back(structure);
  return tables;
}

void AppendCopies(TV_Vorlix* ADestination, const TV_Vorlix* ASource) {
  for (qint32 i = 0; ASource && i < ASource->Count(); ++i)
    ADestination->AddClassCopyToCollection(ASource->CollectionItemClass(i));
}

} // namespace

bool TVClass_ObjectTypeDefinitions::GetObjectFormulas(
    const QString& AStructureDescriptor, TFormulaCalculationOptions AFormulaCalculationOptions,
    TVClass_CalcFormulas* ADestinationFormulas) const {
  if (!ADestinationFormulas) return false;
  const bool codeScan = AFormulaCalculationOptions.Has(trecfcopt_ObjectCodeScanRecord);
  for (TVClass_TableStructure* structure : CountingTables(*this, AStructureDescriptor)) {
    if (codeScan) {
      if (const TVClass_CodeScanConfig* config = structure->GetCodeScanConfig())
        AppendCopies(ADestinationFormulas, config->GetFormulas());
      continue;
    }
    AppendCopies(ADestinationFormulas, structure->GetCalcFormulas());
    AppendCopies(ADestinationFormulas, structure->LocVarFormulas());
    // The filters run over everything the destination holds, older entries too.
    for (qint32 i = ADestinationFormulas->Count() - 1; i >= 0; --i) {
      const TVClass_CalcFormula* formula = ADestinationFormulas->Formula(i);
      const bool drop =
          (AFormulaCalculationOptions.Has(trecfcopt_ObjectChange) && !formula->ObjectChangeOnly()) ||
          (!AFormulaCalculationOptions.Has(trecfcopt_ObjectEdit) && formula->ObjectEditOnly()) ||
          (!AFormulaCalculationOptions.Has(trecfcopt_ObjectCreate) && formula->ObjectCreateOnly());
      if (drop) ADestinationFormulas->AtFree(i);
    }
  }
  return ADestinationFormulas->Count() > 0;
}

bool TVClass_ObjectTypeDefinitions::HasObjectFormulas(
    const QString& AStructureDescriptor,
    TFormulaCalculationOptions AFormulaCalculationOptions) const {
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  return GetObjectFormulas(AStructureDescriptor, AFormulaCalculationOptions, formulas.get());
}

bool TVClass_ObjectTypeDefinitions::GetObjectPlausibilities(
    const QString& AStructureDescriptor, TV_Vorlix* ADestinationPlausibilities) const {
  if (!ADestinationPlausibilities) return false;
  for (TVClass_TableStructure* structure : CountingTables(*this, AStructureDescriptor))
    AppendCopies(ADestinationPlausibilities, structure->GetPlausibilities());
  return ADestinationPlausibilities->Count() > 0;
}

bool TVClass_ObjectTypeDefinitions::GetObjectFieldDependencyDefs(
    const QString& AStructureDescriptor, TV_Vorlix* ADestinationFieldDependencyDefs) const {
  if (!ADestinationFieldDependencyDefs) return false;
  for (TVClass_TableStructure* structure : CountingTables(*this, AStructureDescriptor))
    AppendCopies(ADestinationFieldDependencyDefs,
                 structure->GetFieldDependencyDefs());
  return ADestinationFieldDependencyDefs->Count() > 0;
}

bool TVClass_ObjectTypeDefinitions::ObjectType_HasFormulas(const QString& AObjectTypeDesc) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
  if (!objectType) return false;
  QStringList tables;
  objectType->CoreTableNames()->GetItems(tables, false);
  for (const QString& table : tables) {
    if (HasObjectFormulas(table, {trecfcopt_ObjectTable})) return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::OBJECTTYPES_HasSystemDataType(
    const QString& ADataTypeDesc) const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    if (objectTypes->ObjectType(i)->SystemDataTypes()->HasString(ADataTypeDesc, true)) return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::ObjectType_GeneralDataVorlixClass(
    const QString& AObjectTypeDescriptor, QString& AGenDataStructureDesc) const {
  const TVClass_TableStructure* structure =
      FindObjectTypeDataStructure(AObjectTypeDescriptor, 1, false, -1);
  if (!structure || !structure->GetDescription()->GetIsClassData()) return false;
  AGenDataStructureDesc = structure->GetStructureDescriptor();
  return true;
}

QString TVClass_ObjectTypeDefinitions::GetHExtHint() const {
  QStringList lines;
  for (TVClass_TableStructure* structure : DefinitionsDataStructures().Walk()) {
    const TVClass_TableDescription* description = structure->GetDescription();
    if (description->Tab_Type() != 16) continue;
    if (description->GetIsMainTab())
      lines.prepend(description->GetDisplayNameIPLocalized());
    else
      lines.append(description->GetDisplayNameIPLocalized());
  }
  return lines.isEmpty() ? LoadResText(2299) : lines.join(QStringLiteral("\r\n"));
}

void TVClass_ObjectTypeDefinitions::DisplayDependencies(const QString& AObjectTypeDescriptor,
                                                        TVClass_VorlixTree* AVorlixTree) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDescriptor, false);
  if (!objectType || !AVorlixTree) return;
  TVClass_VorlixTreeNode* root =
      AVorlixTree->AddNameNode(nullptr, objectType->DisplayNameCLDefault(), 171, nullptr);

  // Sorted by display name with letter case, each display name once.
  const auto addSorted = [&](TVClass_VorlixTreeNode* ANode,
                             const std::map<QString, QString>& AItems, qint32 AImage) {
    for (const auto& [name, descriptor] : AItems)
      AVorlixTree->AddNameDescriptorNode(ANode, name, descriptor, AImage, nullptr);
  };
  std::map<QString, QString> dictionaries;
  if (const TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
    QStringList list;
    BuildDictionaryList(AObjectTypeDescriptor, false, {}, {}, list, nullptr, nullptr);
    for (const QString& descriptor : list) {
      if (const auto* item = registration->GetRegistrationItemByDescriptor(descriptor))
        dictionaries.emplace(item->DisplayName(), descriptor);
    }
  }
  addSorted(AVorlixTree->AddNameNode(root, LoadResText(1781), 168, nullptr), dictionaries, 169);

  std::map<QString, QString> masks;
  if (const TVClass_InputMaskRegistration* registration = SystemInputMaskRegistration()) {
    QStringList list;
    BuildObjectTypeMaskList(AObjectTypeDescriptor, list, registration, nullptr);
    for (const QString& descriptor : list) {
      if (const auto* item = registration->GetRegistrationItemByDescriptor(descriptor))
        masks.emplace(item->DisplayNameCLDefault(), descriptor);
    }
  }
  addSorted(AVorlixTree->AddNameNode(root, LoadResText(4130), 107, nullptr), masks, 107);

  TVClass_VorlixTreeNode* libraries = AVorlixTree->AddNameNode(
      root, LoadResText(2556) + u'/' + LoadResText(2557), 30, nullptr);
  if (const TVClass_TranslationTypes* types = GlobalTranslationTypes()) {
    const auto id = static_cast<quint16>(FindObjectTypeTranslationID(AObjectTypeDescriptor));
    const QString sign = types->GetSignTable(id);
    if (!sign.isEmpty()) AVorlixTree->AddNameNode(libraries, sign, 172, nullptr);
    const QString symbols = types->GetSymbTable(id);
    if (!symbols.isEmpty()) AVorlixTree->AddNameNode(libraries, symbols, 173, nullptr);
  }
}

TVClass_CodeScanConfig*
TVClass_ObjectTypeDefinitions::GetCodeScanSupport(const QString& AStructureDescriptor) const {
  // The scan settings are those of the system library; the database's own
  // table only has to carry the field the scanned code is written into.
  const TVClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
  if (AStructureDescriptor.isEmpty() || !system) return nullptr;
  const TVClass_TableStructure* systemTable = system->FindDefinitionsCoreStructure(AStructureDescriptor);
  if (!systemTable) systemTable = system->FindObjectTypeCoreStructure(AStructureDescriptor, 1, false, -1);
  if (!systemTable || !systemTable->HasCodeScanSupport()) return nullptr;
  TVClass_CodeScanConfig* config = systemTable->GetCodeScanConfig();
  const TVClass_TableStructure* ownTable =
      FindDefinitionsCoreStructure(systemTable->StructureDescriptor());
  if (!ownTable || !ownTable->GetFieldDefs()->HasField(config->NewRecordCodeField())) return nullptr;
  return config;
}
