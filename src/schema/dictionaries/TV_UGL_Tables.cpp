// Structured layer descriptions laid out as tables, records and input masks
// for the rest of the system: the run-time structure and record of one ground
// type, its input mask, the layer table of a borehole, the record of one main
// layer and the depth ranges of a ground unit.
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/TV_UGL_Layers.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringTables.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "data/records/Vorlix_Condition.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_Mask.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Numbers.h"

namespace {

// Fields of the layer structure "LOCDEPTN" and the layer text fields after them.
constexpr qint32 LayerIDField = 2;
constexpr qint32 LayerCounterField = 3;
constexpr qint32 DepthFromField = 4;
constexpr qint32 DepthToField = 5;
constexpr qint32 DescriptionField = 6;
constexpr qint32 GroundUnitField = 7;
constexpr qint32 UnitSymbolField = 8;

void SetDepth(IVorlixRecord& ARecord, qint32 AField, double AValue) {
  ARecord.SetValueReal(AField, AValue, 2);
}

void SetByName(const TVClass_TableStructure& AStructure, IVorlixRecord& ARecord,
               const QString& AFieldName, double AValue) {
  const qint32 index = AStructure.GetFieldDefs()->FindFieldIndex(AFieldName);
  if (index >= 0) SetDepth(ARecord, index, AValue);
}

// Every property value of the ground type into the field of its number.
void WritePropertyValues(const TVClass_UGL_GroundType& AGroundType, const TVClass_FieldDefs& AFields,
                         quint16 AStandardID, IVorlixRecord& ARecord) {
  const TVClass_UGL_Properties* properties = AGroundType.UGL_Properties();
  for (qint32 i = 0; properties && i < properties->Count(); ++i) {
    const TVClass_UGL_Property* property = properties->PropertyAt(i);
    if (!property || property->PropValue().isEmpty()) continue;
    const qint32 index =
        AFields.FindFieldIndex(UGLLayerFieldName(AStandardID, property->PropertyGUID()));
    if (index >= 0) ARecord.SetValue(index, property->PropValue());
  }
}

TVClass_MaskItem_Label* AddLabel(TVClass_MaskItems& AItems, qint32 ALeft, qint32 ATop,
                                 qint32 AWidth) {
  auto* label = static_cast<TVClass_MaskItem_Label*>(
      AItems.AddClassToCollection(&TVClass_MaskItem_Label::StaticClass()));
  TVClass_MaskItem_Position* position = label->Position();
  position->SetLeft(static_cast<qint16>(ALeft));
  position->SetTop(static_cast<qint16>(ATop));
  position->SetWidth(static_cast<qint16>(AWidth));
  position->SetHeight(20);
  return label;
}

} // namespace

// --- Ground type -------------------------------------------------------------

std::unique_ptr<TVClass_TableStructure> TVClass_UGL_GroundType::GroundTypeTableStructureNeeded() const {
  const TVClass_UGL_Conf_GroundType* standardType = UGL_Conf_GroundType();
  if (!standardType) return nullptr;
  const auto* configuration = standardType->GetParentClass<TVClass_UGL_Conf>();
  const TVClass_TableStructure* system = SystemTableStructure(QStringLiteral("LOCDEPTN"));
  if (!configuration || !system) return nullptr;

  std::unique_ptr<TVClass_TableStructure> structure(
      static_cast<TVClass_TableStructure*>(system->CreateRootClassCopy().release()));
  TVClass_TableDescription* description = structure->GetDescription();
  description->SetTab_Desc(configuration->ConfDescriptor);
  description->GetDisplayName_LocalizeStrings()->SetupNew(configuration->ConfDescriptor);
  description->SetTab_Opt(1280);
  description->SetTab_Type(2);
  const auto* standard = standardType->GetParentClass<TVClass_UGL_Conf_Standard>();
  description->SetTab_Language(static_cast<quint16>(standard ? standard->ClassLanguage() : 9));

  TVClass_FieldDefs* fields = structure->GetFieldDefs();
  const TVClass_UGL_Conf_PropertyLinks* links = standardType->UGL_Conf_PropertyLinks();
  for (qint32 i = 0; links && i < links->Count(); ++i) {
    const TVClass_UGL_Conf_PropertyLink* link = links->LinkAt(i);
    const TVClass_UGL_Conf_Property* property = link ? link->UGL_Conf_Property() : nullptr;
    if (!property) continue;
    TVClass_FieldDef* field = fields->AddField(link->StructureFieldName(), QStringLiteral("C"), 254,
                                               0, static_cast<quint16>(fields->Count() + 1), 0,
                                               QString());
    if (property->Dictionary().isEmpty()) {
      field->SetField_Opt(0);
    } else {
      field->SetField_Dic(property->Dictionary());
      field->SetField_Opt(4);
    }
  }
  return structure;
}

std::unique_ptr<TVClass_Record>
TVClass_UGL_GroundType::CreateRuntimeStructureRecord(const TVClass_TableStructure* ATableStructure) const {
  auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
  if (!ATableStructure) return record;
  if (const auto* subLayer = GetParentClass<TVClass_UGL_SubLayer>()) {
    SetByName(*ATableStructure, *record, QStringLiteral("DEPTHFROM"), subLayer->Top());
    SetByName(*ATableStructure, *record, QStringLiteral("DEPTHTO"), subLayer->Bottom());
  } else if (const auto* layer = GetParentClass<TVClass_UGL_Layer>()) {
    SetByName(*ATableStructure, *record, QStringLiteral("DEPTHTO"), layer->Bottom());
  } else {
    // A ground type outside any layer gets an empty record.
    return record;
  }
  const TVClass_FieldDefs* fields = ATableStructure->GetFieldDefs();
  const TVClass_UGL_Properties* properties = UGL_Properties();
  for (qint32 i = 0; properties && i < properties->Count(); ++i) {
    const TVClass_UGL_Property* property = properties->PropertyAt(i);
    const qint32 index = property ? fields->FindFieldIndex(property->StructureFieldName()) : -1;
    if (index >= 0) record->SetValue(index, property->PropValue());
  }
  return record;
}

void TVClass_UGL_GroundType::FromRuntimeStructureRecord(const TVClass_TableStructure* ATableStructure,
                                                        const IVorlixRecord* ARecord) {
  if (!ATableStructure || !ARecord) return;
  const TVClass_FieldDefs* fields = ATableStructure->GetFieldDefs();
  TVClass_UGL_Properties* properties = UGL_Properties();
  for (qint32 i = 0; properties && i < properties->Count(); ++i) {
    TVClass_UGL_Property* property = properties->PropertyAt(i);
    const qint32 index = property ? fields->FindFieldIndex(property->StructureFieldName()) : -1;
    if (index >= 0) property->SetPropValue(ARecord->GetValue(index));
  }
}

bool TVClass_UGL_GroundType::CreateStructureAndRuntimeRecord(
    std::unique_ptr<TVClass_TableStructure>& ATableStructure,
    std::unique_ptr<TVClass_Record>& ARuntimeRecord) const {
  ATableStructure = GroundTypeTableStructureNeeded();
  ARuntimeRecord = ATableStructure ? CreateRuntimeStructureRecord(ATableStructure.get()) : nullptr;
  if (!ARuntimeRecord) ATableStructure.reset();
  return ATableStructure && ARuntimeRecord;
}

QString TVClass_UGL_GroundType::CreateClassNameDescriptionRecord(const IVorlixRecord* ARecord) {
  TVClass_UGL_Conf_GroundType* standardType = UGL_Conf_GroundType();
  QString fallback;
  std::unique_ptr<TVClass_TableStructure> structure;
  if (standardType) {
    TVClass_LocalizeStrings* names = standardType->Name_LocalizeStrings();
    if (names) {
      names->SetString(TResourceLanguage::vstr_english, standardType->Name());
      fallback = names->BuildIPString(TResourceLanguage::vstr_automatic, QString());
    }
    structure = GroundTypeTableStructureNeeded();
  }
  FRuntimeClassNameDescription = fallback;

  const auto* holder = GetParentClass<TVClass_UGL_ObjectGroundDescription>();
  IUGLDataObject* dataObject = holder ? holder->DataObject : nullptr;
  if (!structure || !dataObject) return FRuntimeClassNameDescription;
  std::unique_ptr<TVClass_Record> temporary;
  const IVorlixRecord* record = ARecord;
  if (!record) {
    temporary = CreateRuntimeStructureRecord(structure.get());
    record = temporary.get();
  }
  const QString translated = dataObject->TRANSLATE_RecordData(
      standardType->ClassNameDescriptionMacro(), *record, *structure);
  if (!translated.isEmpty()) FRuntimeClassNameDescription = translated;
  return FRuntimeClassNameDescription;
}

std::unique_ptr<TVClass_Mask> TVClass_UGL_GroundType::InputMaskNeeded(bool AForSubLayer,
                                                                      qint32 LabelWidth) const {
  const TVClass_UGL_Conf_GroundType* standardType = UGL_Conf_GroundType();
  if (!standardType) return nullptr;
  auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
  mask->SetDescriptor(QStringLiteral("$_UGLRT"));
  mask->SetName(standardType->Name());
  mask->CaptionLocalizeStrings()->SetString(TResourceLanguage::vstr_english, standardType->Name());
  auto* page = static_cast<TVClass_MaskPage*>(
      mask->MaskPages()->AddClassToCollection(&TVClass_MaskPage::StaticClass()));
  page->CaptionLocalizeStrings()->SetString(
      TResourceLanguage::vstr_english,
      LoadResTextInLanguage(1342, TResourceLanguage::vstr_english));
  TVClass_MaskItems* items = page->MaskItems();

  qint32 row = 0;
  const auto rowTop = [&row] { return row * 25 + 10; };
  const TVClass_UGL_Conf_MaskHeaders* headers = standardType->MaskHeaders();
  const TVClass_UGL_Conf_PropertyLinks* links = standardType->UGL_Conf_PropertyLinks();
  for (qint32 i = 0; links && i < links->Count(); ++i) {
    const TVClass_UGL_Conf_PropertyLink* link = links->LinkAt(i);
    if (!link || !(AForSubLayer ? link->SubVisible() : link->MainVisible())) continue;
    const TVClass_UGL_Conf_Property* property = link->UGL_Conf_Property();
    if (!property) continue;

    for (qint32 h = 0; headers && h < headers->Count(); ++h) {
      const auto* header = static_cast<TVClass_UGL_Conf_MaskHeader*>(headers->CollectionItemClass(h));
      if (!header || header->GUID() != property->PropertyID()) continue;
      TVClass_MaskItem_Label* heading = AddLabel(*items, 10, rowTop(), LabelWidth + 210);
      if (const TVClass_MaskItem_Label* source = header->MaskItem_Label()) {
        heading->AssignClass(source);
        TVClass_MaskItem_Position* position = heading->Position();
        position->SetLeft(10);
        position->SetTop(static_cast<qint16>(rowTop()));
        position->SetWidth(static_cast<qint16>(LabelWidth + 210));
        position->SetHeight(20);
      }
      heading->IsGroundDescriptionHeader = true;
      ++row;
      break;
    }

    TVClass_MaskItem_Label* label = AddLabel(*items, 10, rowTop(), LabelWidth);
    if (const TVClass_LocalizeStrings* names = property->Name_LocalizeStrings())
      label->LabelLocalizeStrings()->AssignClass(names);
    label->LabelLocalizeStrings()->AddString(TResourceLanguage::vstr_english, property->Name());
    label->UGLPropertyGUID = property->PropertyID();

    auto* edit = static_cast<TVClass_MaskItem_Edit*>(
        items->AddClassToCollection(&TVClass_MaskItem_Edit::StaticClass()));
    TVClass_MaskItem_Position* position = edit->Position();
    position->SetLeft(static_cast<qint16>(LabelWidth + 20));
    position->SetTop(static_cast<qint16>(rowTop()));
    position->SetWidth(200);
    position->SetHeight(20);
    edit->SetFieldName(link->StructureFieldName());
    edit->SetEnabled(true);
    if (property->Dictionary().isEmpty()) {
      edit->SetValidationType(TVAL_VType::VNoV);
    } else {
      edit->SetValidationType(TVAL_VType::VDictV);
      edit->EditValidDictionary()->SetDictionaryInputType(TVAL_InpFldType::TVQC_Multi);
    }
    ++row;
  }
  mask->SetWidth(static_cast<qint16>(LabelWidth + 240));
  mask->SetHeight(static_cast<qint16>(row * 25 + 40));
  return mask;
}

// --- Layer data --------------------------------------------------------------

void TVClass_UGL_LayerData::CreateVorlixLayerTable(TVClass_Table* ALayerTable) const {
  const auto* borehole = GetParentClass<TVClass_UGL_Borehole>();
  const TVClass_UGL_Conf* configuration = borehole ? borehole->UGL_Config() : nullptr;
  if (!ALayerTable || !configuration) return;
  std::unique_ptr<TVClass_TableStructure> structure =
      configuration->CreateLayerTableStructure(true, nullptr);
  if (!structure) return;
  const quint16 standardID = borehole->UGL_StandardID();
  ALayerTable->GetTableData()->ClearRecords();
  ALayerTable->SetObject(1, std::move(structure));
  const TVClass_FieldDefs& fields = *ALayerTable->GetFieldDefs();

  const TVClass_UGL_Layers* layers = UGL_Layers();
  for (qint32 number = 0; layers && number < layers->Count(); ++number) {
    TVClass_UGL_Layer* layer = layers->LayerAt(number);
    if (!layer) continue;
    TVClass_Record* main = ALayerTable->AppendRecord();
    main->SetValue(LayerIDField, QString::number(number));
    main->SetValue(LayerCounterField, QStringLiteral("0"));
    SetDepth(*main, DepthToField, layer->Bottom());
    const TVClass_UGL_Description* description = layer->UGL_Description();
    if (description && !description->IsInterbedded())
      if (const TVClass_UGL_GroundType* groundType = description->MainGroundType())
        WritePropertyValues(*groundType, fields, standardID, *main);
    main->VorlixTag = const_cast<TVClass_UGL_Description*>(description);

    const TVClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
    for (qint32 s = 0; subLayers && s < subLayers->Count(); ++s) {
      TVClass_UGL_SubLayer* subLayer = subLayers->SubLayerAt(s);
      if (!subLayer) continue;
      TVClass_Record* sub = ALayerTable->AppendRecord();
      sub->SetValue(LayerIDField, QString::number(number));
      sub->SetValue(LayerCounterField, QString::number(s + 1));
      if (subLayer->TopDefined()) SetDepth(*sub, DepthFromField, subLayer->Top());
      if (subLayer->BottomDefined()) SetDepth(*sub, DepthToField, subLayer->Bottom());
      const TVClass_UGL_Description* subDescription = subLayer->UGL_Description();
      if (subDescription)
        if (const TVClass_UGL_GroundType* groundType = subDescription->MainGroundType())
          WritePropertyValues(*groundType, fields, standardID, *sub);
      sub->VorlixTag = const_cast<TVClass_UGL_Description*>(subDescription);
    }
  }
}

bool TVClass_UGL_LayerData::FindAllLayerByGroundUnitName(const QString& AGroundUnit,
                                                         TVClass_Table* ADepthTab) const {
  if (!ADepthTab) return false;
  bool found = false;
  const TVClass_UGL_Layers* layers = UGL_Layers();
  for (qint32 i = 0; layers && i < layers->Count(); ++i) {
    const TVClass_UGL_Layer* layer = layers->LayerAt(i);
    if (!layer || layer->GroundUnit() != AGroundUnit) continue;
    TVClass_Record* record = ADepthTab->AppendRecord();
    record->SetValue(0, FloatToGeneralPoint(layer->Top()));
    record->SetValue(1, FloatToGeneralPoint(layer->Bottom()));
    record->SetValue(2, AGroundUnit);
    found = true;
  }
  return found;
}

// --- Borehole ----------------------------------------------------------------

void TVClass_UGL_Borehole::FillOutLayerRecord(const TVClass_UGL_Layer* ALayer,
                                              IVorlixRecord* ARecord) const {
  if (!ALayer || !ARecord) return;
  SetDepth(*ARecord, DepthFromField, ALayer->Top());
  SetDepth(*ARecord, DepthToField, ALayer->Bottom());
  ARecord->SetValue(DescriptionField, ALayer->Description());
  ARecord->SetValue(GroundUnitField, ALayer->GroundUnit());
  ARecord->SetValue(UnitSymbolField, ALayer->UnitSymbol());
}

bool TVClass_UGL_Borehole::CalulateLayerSelection(double BottomDepth,
                                                  const QString& Expression) const {
  const TVClass_UGL_LayerData* layerData = LayerData();
  const TVClass_UGL_Layer* layer = layerData ? layerData->FindMainLayerByDepth(BottomDepth) : nullptr;
  const TVClass_UGL_Conf* configuration = UGL_Config();
  if (!layer || !configuration) return false;
  const std::unique_ptr<TVClass_TableStructure> structure =
      configuration->CreateLayerTableStructure(false, nullptr);
  if (!structure) return false;
  auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
  FillOutLayerRecord(layer, record.get());
  const auto fields = CreateTableConditionFields(structure->GetFieldDefs());
  return EvaluateRecordCondition(Expression, record.get(), fields.get());
}
