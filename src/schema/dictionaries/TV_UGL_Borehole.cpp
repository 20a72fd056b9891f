#include "schema/dictionaries/TV_UGL_Borehole.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/UGL_REG.h"
#include "schema/dictionaries/VorlixXSLT.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructure.h"
#include "ui/VorlixUIHandler.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <QLocale>

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Sample, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,         {},            "INVID"},
  {2,       VType<TVClass_UGL_LayerData>,     {},            "LayerData"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Samples, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Sample>,        {},            ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_SampleData, TV_Vorlix, {
  {1,       VType<TVClass_UGL_Samples>,       {},            "UGL_Samples"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Borehole, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,         {},            "StandardID"},
  {2,       VType<TVClass_UGL_LayerData>,     {},            "LayerData"},
  {3,       VType<TVClass_UGL_SampleData>,    {},            "SampleData"},
  {4,       VType<TV_PropertyString>,         {},            "DescriptionTypeMacro"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Boreholes, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Borehole>,      {},            ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_ObjectGroundDescription, TV_Vorlix, {
  {1,       VType<TVClass_UGL_Boreholes>,     {},            "UGL_Boreholes"},
})
// clang-format on

namespace {
template <class T> T* ItemAs(const TV_Vorlix* AList, qint32 AIndex) {
  if (!AList || AIndex < 0 || AIndex >= AList->Count()) return nullptr;
  TV_Object* item = AList->At(AIndex);
  return item->Is<T>() ? static_cast<T*>(item) : nullptr;
}

template <class TProc> void ForEachLayer(const TVClass_UGL_LayerData* ALayerData, TProc AProc) {
  TVClass_UGL_Layers* layers = ALayerData ? ALayerData->UGL_Layers() : nullptr;
  for (qint32 i = 0; layers && i < layers->Count(); ++i)
    if (TVClass_UGL_Layer* layer = layers->LayerAt(i)) AProc(layer);
}

template <class TProc> void ForEachSample(const TVClass_UGL_SampleData* ASampleData, TProc AProc) {
  TVClass_UGL_Samples* samples = ASampleData ? ASampleData->UGL_Samples() : nullptr;
  for (qint32 i = 0; samples && i < samples->Count(); ++i)
    if (TVClass_UGL_Sample* sample = samples->SampleAt(i)) AProc(sample);
}

void BuildLayerGuids(const TVClass_UGL_LayerData* ALayerData, bool AClear) {
  ForEachLayer(ALayerData, [&](TVClass_UGL_Layer* ALayer) { ALayer->BuildGUIDS(AClear); });
}

// Replaces the first occurrence, case-sensitive; true when the text had one.
bool ReplaceFirst(QString& AText, const QString& ASearchFor, const QString& AReplaceWith) {
  const qint32 at = AText.indexOf(ASearchFor);
  if (ASearchFor.isEmpty() || at < 0) return false;
  AText.replace(at, ASearchFor.size(), AReplaceWith);
  return true;
}
} // namespace

// --- Samples ------------------------------------------------------------------------

QString TVClass_UGL_Sample::GetUserClassName() const {
  const TVClass_UGL_Borehole* borehole = GetParentClass<TVClass_UGL_Borehole>();
  auto view = [&](double AValue, bool ASample) {
    return borehole ? borehole->DepthValueToViewString(AValue, ASample) + u' ' +
                          borehole->UnitSystemSymbol(ASample, -1)
                    : QString::number(AValue);
  };
  return SampleType + u'-' + SampleName + QStringLiteral(" (") + view(SampleTop, false) +
         QStringLiteral(" - ") + view(SampleLength(), true) + u')';
}

void TVClass_UGL_Samples::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Sample>();
}
TVClass_UGL_Sample* TVClass_UGL_Samples::SampleAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Sample>(this, AIndex);
}
void TVClass_UGL_Samples::ChangeINVID(const QString& NewPRJID, qint32 NewLOCID) {
  // The investigation part (characters 11 to 16) stays; project and object change.
  const QString front = NewPRJID + QStringLiteral("%1").arg(NewLOCID, 4, 10, QLatin1Char('0'));
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Sample* sample = SampleAt(i)) sample->SetINVID(front + sample->INVID().mid(10, 6));
}
void TVClass_UGL_Samples::BuildGUIDS(bool AClear) {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Sample* sample = SampleAt(i)) BuildLayerGuids(sample->LayerData(), AClear);
}
QString TVClass_UGL_Samples::GetUserClassName() const { return LoadResText(1069); }
void TVClass_UGL_Samples::GetClipboardInfo(TV_VorlixClass,
                                           TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}
void TVClass_UGL_Sample::GetClipboardInfo(TV_VorlixClass, TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}
void TVClass_UGL_Samples::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_UGL_Sample::StaticClass();
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
}

TVClass_UGL_Layer* TVClass_UGL_SampleData::FindLayerByFromDepth(const QString& invid, double ADepth,
                                                                bool AtTopOnly) const {
  TVClass_UGL_Layer* found = nullptr;
  ForEachSample(this, [&](TVClass_UGL_Sample* ASample) {
    if (found || ASample->INVID().compare(invid, Qt::CaseInsensitive) != 0) return;
    ForEachLayer(ASample->LayerData(), [&](TVClass_UGL_Layer* ALayer) {
      if (found) return;
      const double top = ALayer->TopSampleLayer();
      const bool match = AtTopOnly ? CompareFloat(top, ADepth) == 0
                                   : CompareFloat(top, ADepth) <= 0 &&
                                         CompareFloat(ADepth, ALayer->BottomSampleLayer()) < 0;
      if (match) found = ALayer;
    });
  });
  return found;
}
void TVClass_UGL_SampleData::ResetWasAddedToReportFlag() {
  ForEachSample(this, [](TVClass_UGL_Sample* ASample) {
    ForEachLayer(ASample->LayerData(), [](TVClass_UGL_Layer* ALayer) { ALayer->WasAddedToReport = false; });
  });
}

// --- Boreholes ----------------------------------------------------------------------

void TVClass_UGL_Borehole::AfterInitClass() {
  inherited::AfterInitClass();
  // A file without description types describes every borehole in its first standard.
  TVClass_UGL_Conf* conf = UGL_Config();
  if (conf && StandardID() == 0 && !conf->HasDescriptionTypes() && conf->UGL_Conf_Standards() &&
      conf->UGL_Conf_Standards()->Count() > 0)
    if (auto* first = ItemAs<TVClass_UGL_Conf_Standard>(conf->UGL_Conf_Standards(), 0))
      SetStandardID(first->StandardID());
}

void TVClass_UGL_Borehole::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  TVClass_UGL_Conf* conf = UGL_Config();
  auto* boreholes = ParentVorlix && ParentVorlix->Is<TVClass_UGL_Boreholes>()
                        ? static_cast<TVClass_UGL_Boreholes*>(ParentVorlix)
                        : nullptr;
  if (conf && conf->HasDescriptionTypes() && boreholes)
    SetDescriptionTypeMacro(boreholes->GetFirstAvailableDescriptionType(UGL_Config_Descriptor()));
  UGL_PrepareSamples();
}

void TVClass_UGL_Borehole::AfterUserDuplicateCollectionItem(const TV_Vorlix* ASourceClass) {
  inherited::AfterUserDuplicateCollectionItem(ASourceClass);
  if (const auto* source = dynamic_cast<const TVClass_UGL_Borehole*>(ASourceClass))
    SetDescriptionTypeMacro(source->FDuplicateDescriptionType);
  BuildGUIDS(false);
  GenerateDescriptionComplete(false);
}

void TVClass_UGL_Borehole::GetClipboardInfo(TV_VorlixClass,
                                            TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

QString TVClass_UGL_Borehole::UGL_Config_Descriptor() const {
  if (!FSampleGD_Config_Descriptor.isEmpty()) return FSampleGD_Config_Descriptor;
  const TVClass_Table* table = GetParentClass<TVClass_Table>();
  return table ? table->GetTableDescriptor() : QString();
}
TVClass_UGL_Conf* TVClass_UGL_Borehole::UGL_Config() const {
  const QString descriptor = UGL_Config_Descriptor();
  return descriptor.isEmpty() ? nullptr : SystemUGLConfigs().FindUGL(descriptor);
}
TVClass_UGL_Conf_DescriptionType* TVClass_UGL_Borehole::UGL_Config_DescriptionType() const {
  TVClass_UGL_Conf* conf = UGL_Config();
  return conf ? conf->FindDescriptionType(DescriptionTypeMacro()) : nullptr;
}
TVClass_UGL_Conf_Standard* TVClass_UGL_Borehole::UGL_Config_Standard() const {
  TVClass_UGL_Conf* conf = UGL_Config();
  if (!conf) return nullptr;
  if (StandardID() != 0 && DescriptionTypeMacro().isEmpty()) return conf->FindStandard(StandardID());
  TVClass_UGL_Conf_DescriptionType* type = conf->FindDescriptionType(DescriptionTypeMacro());
  return type ? type->Standard() : nullptr;
}
quint16 TVClass_UGL_Borehole::UGL_StandardID() const {
  TVClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
  return standard ? standard->StandardID() : 0;
}

namespace {
constexpr auto SystemUnit = TFieldUnitType::FieldUnitSystemUnit;
const QString DepthFieldName = QStringLiteral("DEPTHTO");
const QString SampleLengthFieldName = QStringLiteral("SMPLENGTH");

double ConvertUnits(const QString& ASource, const QString& ADestination, double AValue) {
  double target = AValue;
  const TVClass_VUnitSystem* units = VorlixUnitSystem();
  return units && units->Convert(ASource, ADestination, AValue, target) ? target : AValue;
}
} // namespace

const TVClass_FieldDef* TVClass_UGL_Borehole::DepthFieldDef(const QString& AFieldName) const {
  // The object-type definitions the program loaded register themselves here.
  const auto* definitions =
      dynamic_cast<const TVClass_ObjectTypeDefinitions*>(UnitSystemUsers().ObjectTypeDefinitions);
  const QString descriptor = UGL_Config_Descriptor();
  const TVClass_TableStructure* structure =
      definitions && !descriptor.isEmpty() ? definitions->FindDefinitionsCoreStructure(descriptor)
                                           : nullptr;
  const TVClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
  return fields ? fields->FindFieldDef(AFieldName) : nullptr;
}

double TVClass_UGL_Borehole::DepthValueToView(double Value, bool IsSampleDescription) const {
  const TVClass_FieldDef* depth = DepthFieldDef(DepthFieldName);
  if (!depth) return Value;
  if (!IsSampleDescription)
    return depth->UnitConvertFromBasic(Value, SystemUnit, FCurrentUnitSystem);
  const TVClass_FieldDef* length = DepthFieldDef(SampleLengthFieldName);
  if (!length) return Value;
  return length->UnitConvertFromBasic(
      ConvertUnits(depth->Field_Unit(), length->Field_Unit(), Value), SystemUnit,
      FCurrentUnitSystem);
}

double TVClass_UGL_Borehole::DepthValueFromView(double Value, bool IsSampleDescription) const {
  const TVClass_FieldDef* depth = DepthFieldDef(DepthFieldName);
  if (!depth) return Value;
  if (!IsSampleDescription) return depth->UnitConvertToBasic(Value, SystemUnit, FCurrentUnitSystem);
  const TVClass_FieldDef* length = DepthFieldDef(SampleLengthFieldName);
  if (!length) return Value;
  return ConvertUnits(length->GetUnitSymbol(SystemUnit, FCurrentUnitSystem), depth->Field_Unit(),
                      Value);
}

qint32 TVClass_UGL_Borehole::DepthValueDisplayDecimals(bool IsSampleDescription) const {
  const TVClass_FieldDef* field =
      DepthFieldDef(IsSampleDescription ? SampleLengthFieldName : DepthFieldName);
  return field ? field->GetNumericDisplayDecimals(SystemUnit, FCurrentUnitSystem) : 2;
}
QString TVClass_UGL_Borehole::DepthValueToViewString(double Value, bool IsSampleDescription) const {
  return QLocale().toString(DepthValueToView(Value, IsSampleDescription), 'f',
                            DepthValueDisplayDecimals(IsSampleDescription));
}
QString TVClass_UGL_Borehole::DepthValueToXML(double Value, bool IsSampleDescription) const {
  return QString::number(DepthValueToView(Value, IsSampleDescription), 'f',
                         DepthValueDisplayDecimals(IsSampleDescription));
}

QString TVClass_UGL_Borehole::UnitSystemSymbol(bool IsSampleDescription,
                                               qint32 TranslateTRC) const {
  const TVClass_FieldDef* field = DepthFieldDef(DepthFieldName);
  if (!field) return QStringLiteral("m");
  if (IsSampleDescription)
    if (const TVClass_FieldDef* length = DepthFieldDef(SampleLengthFieldName)) field = length;
  if (TranslateTRC == -1)
    return field->GetFieldUnitSymbol(SystemUnit, FCurrentUnitSystem,
                                     TBuildLocalizeStringType::BuildLocalizeUIString,
                                     TResourceLanguage::vstr_automatic);
  const TVClass_TranslationTypes* types = GlobalTranslationTypes();
  const TResourceLanguage language =
      types ? types->GetTranslationTypeResourceLanguage(static_cast<quint16>(TranslateTRC))
            : TResourceLanguage::vstr_german;
  return field->GetFieldUnitSymbol(SystemUnit, FCurrentUnitSystem,
                                   TBuildLocalizeStringType::BuildLocalizeLanguageString, language);
}

bool TVClass_UGL_Borehole::UIUnitSystemSI() const {
  const TVClass_FieldDef* field = DepthFieldDef(DepthFieldName);
  return !field || field->GetFieldUnitSymbol(SystemUnit, CurrentUnitSystem(),
                                             TBuildLocalizeStringType::BuildLocalizeLanguageString,
                                             TResourceLanguage::vstr_german) == QLatin1String("m");
}

namespace {
void ConvertLayerDepths(const TVClass_UGL_LayerData* ALayerData,
                        const TAffineConstant& ATransform) {
  ForEachLayer(ALayerData, [&](TVClass_UGL_Layer* ALayer) {
    ALayer->SetBottom(ATransform.Transform(ALayer->Bottom()));
    TVClass_UGL_SubLayers* subLayers = ALayer->UGL_SubLayers();
    for (qint32 i = 0; subLayers && i < subLayers->Count(); ++i)
      if (TVClass_UGL_SubLayer* subLayer = subLayers->SubLayerAt(i)) {
        subLayer->SetTop(ATransform.Transform(subLayer->Top()));
        subLayer->SetBottom(ATransform.Transform(subLayer->Bottom()));
      }
  });
}
} // namespace

void TVClass_UGL_Borehole::UNITS_UnitSystemConvert(const QString& AUnitSystem) {
  FCurrentUnitSystem = AUnitSystem;
  const TVClass_FieldDef* depth = DepthFieldDef(DepthFieldName);
  std::unique_ptr<TAffineConstant> transform;
  if (!depth || !depth->NeedFromBasicUnitConvert(SystemUnit, AUnitSystem, transform) || !transform)
    return;
  ConvertLayerDepths(LayerData(), *transform);
  ForEachSample(SampleData(), [&](TVClass_UGL_Sample* ASample) {
    ASample->SampleTop = transform->Transform(ASample->SampleTop);
    ASample->SampleBottom = transform->Transform(ASample->SampleBottom);
    ConvertLayerDepths(ASample->LayerData(), *transform);
  });
}

// --- Layer texts --------------------------------------------------------------------

QString
TVClass_UGL_Borehole::XSLGenerateDescription(TV_Vorlix* UGLLayer,
                                             const TVClass_UGL_Conf_TransStyleSheet* StyleSheet,
                                             qint32 TranslateTRC) const {
  auto* layer = dynamic_cast<TVClass_UGL_Layer*>(UGLLayer);
  auto* subLayer = dynamic_cast<TVClass_UGL_SubLayer*>(UGLLayer);
  if (!layer && !subLayer) return QString();
  return UGLTransformLayerDocument(
      [&](_xmlNode* ADocumentNode) {
        if (layer)
          layer->UGLXML(ADocumentNode, TranslateTRC);
        else
          subLayer->UGLXML(ADocumentNode, TranslateTRC);
      },
      StyleSheet, UGL_Config_Standard());
}

void TVClass_UGL_Borehole::GenerateDescription(TV_Vorlix* UGLLayer) {
  TVClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
  auto* layer = dynamic_cast<TVClass_UGL_Layer*>(UGLLayer);
  auto* subLayer = dynamic_cast<TVClass_UGL_SubLayer*>(UGLLayer);
  if (!standard || (!layer && !subLayer)) return;
  TVClass_UGL_Conf* conf = UGL_Config();
  QString style =
      conf ? ValueOfName(conf->UserTranslationStyles, QString::number(standard->StandardID()))
           : QString();
  if (!DescriptionTypeMacro().isEmpty())
    if (TVClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType())
      style = type->DescriptionTypeStylesheetRef();
  // "$GEOLDESC$", the default, names no pair and so selects the standard's own.
  const TVClass_UGL_Conf_TransStyleSheets* pair = FindSpecialTranslationStyle(style);
  if (!pair) pair = standard->UGL_Conf_TransStyleSheets();
  if (!pair) return;
  const QString text = XSLGenerateDescription(
      UGLLayer, layer ? pair->MainLayerXSL() : pair->SubLayerXSL(), pair->TranslateTRC());
  const QString version =
      conf && conf->VersionHistory() ? conf->VersionHistory()->StreamGUID() : QString();
  if (layer) {
    layer->SetDescription(text);
    layer->SetUGL_LayerStreamGUID(version);
  } else {
    subLayer->SetDescription(text);
    subLayer->SetUGL_SubLayerStreamGUID(version);
  }
}

namespace {
template <class T> void GenerateUnlessUserWritten(T& ALayer, bool AOverwriteUser) {
  if (!ALayer.UserDefinedDescription() || AOverwriteUser) ALayer.GenerateDescription();
}

void GenerateLayersComplete(const TVClass_UGL_LayerData* ALayerData, bool AOverwriteUser) {
  ForEachLayer(ALayerData, [&](TVClass_UGL_Layer* ALayer) {
    // The main layer first: its sub-layers agree with its noun.
    GenerateUnlessUserWritten(*ALayer, AOverwriteUser);
    TVClass_UGL_SubLayers* subLayers = ALayer->UGL_SubLayers();
    for (qint32 i = 0; subLayers && i < subLayers->Count(); ++i)
      if (TVClass_UGL_SubLayer* subLayer = subLayers->SubLayerAt(i))
        GenerateUnlessUserWritten(*subLayer, AOverwriteUser);
  });
}
} // namespace

void TVClass_UGL_Borehole::GenerateDescriptionComplete(bool AOverwriteUser) {
  GenerateLayersComplete(LayerData(), AOverwriteUser);
  ForEachSample(SampleData(), [&](TVClass_UGL_Sample* ASample) {
    GenerateLayersComplete(ASample->LayerData(), AOverwriteUser);
  });
}

TVClass_UGL_Conf_TransStyleSheets*
TVClass_UGL_Borehole::FindSpecialTranslationStyle(const QString& MacroName) const {
  TVClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
  TVClass_UGL_Conf_ExtendedTransStyleSheets* pairs =
      standard ? standard->UGL_Conf_ExtendedTransStyleSheets() : nullptr;
  const QString search = MacroName.toUpper();
  for (qint32 i = 0; pairs && i < pairs->Count(); ++i)
    if (TVClass_UGL_Conf_TransStyleSheets* pair = pairs->PairAt(i);
        pair && pair->MacroName() == search)
      return pair;
  return nullptr;
}

void TVClass_UGL_Borehole::TranslateSpecialStyles(TV_Vorlix* UGLLayer,
                                                  const TVClass_FieldDefs& Structure,
                                                  IVorlixRecord& DestRecord) const {
  TVClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
  TVClass_UGL_Conf_ExtendedTransStyleSheets* pairs =
      standard ? standard->UGL_Conf_ExtendedTransStyleSheets() : nullptr;
  for (qint32 i = 0; pairs && i < pairs->Count(); ++i) {
    TVClass_UGL_Conf_TransStyleSheets* pair = pairs->PairAt(i);
    qint32 index = -1;
    if (!pair || !Structure.FindFieldDef(pair->MacroName(), index) || index < 0) continue;
    // The main-layer sheet of a pair serves sub-layer records as well.
    DestRecord.SetValue(
        index, XSLGenerateDescription(UGLLayer, pair->MainLayerXSL(), pair->TranslateTRC()));
  }
}

QString TVClass_UGL_Borehole::GetDefaultMacro(qint32 ATranslateTRC, qint32 /*AWhatText*/) const {
  TVClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
  QString standardMacro;
  if (standard && standard->UGL_Conf_DefaultMacros())
    standardMacro = standard->UGL_Conf_DefaultMacros()->FindMacro(
        ATranslateTRC != 0 ? ATranslateTRC : standard->ClassLanguage());
  QString result = standardMacro;
  if (TVClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType()) {
    result = type->BoreholeFullTextMacro();
    if (type->TranslateTRC() != ATranslateTRC && !standardMacro.isEmpty()) result = standardMacro;
  }
  if (result.isEmpty()) result = QStringLiteral("$GEOLDESC$\\\u00A7\\$GEOLDESC$\u00A7");
  return result;
}

void TVClass_UGL_Borehole::UGL_PrepareSamples() {
  auto* description = GetParentClass<TVClass_UGL_ObjectGroundDescription>();
  IUGLDataObject* dataObject = description ? description->DataObject : nullptr;
  TVClass_UGL_Samples* samples = SampleData() ? SampleData()->UGL_Samples() : nullptr;
  if (!dataObject || !samples) return;
  TVClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
  const QString types =
      standard && standard->UGL_Conf_Samples() ? standard->UGL_Conf_Samples()->SampleTypes() : QString();
  const std::vector<TUGLSampleEntry> entries = dataObject->INVID_PrepareSampleINVIDs(types);
  bool changed = false;
  for (qint32 i = samples->Count() - 1; i >= 0; --i) {
    TVClass_UGL_Sample* sample = samples->SampleAt(i);
    const bool listed = sample && std::any_of(entries.begin(), entries.end(), [&](const auto& AEntry) {
      return AEntry.INVID.compare(sample->INVID(), Qt::CaseInsensitive) == 0;
    });
    if (!listed) {
      samples->AtFree(i);
      changed = true;
    }
  }
  for (const TUGLSampleEntry& entry : entries) {
    TVClass_UGL_Sample* sample = nullptr;
    for (qint32 i = 0; i < samples->Count() && !sample; ++i)
      if (TVClass_UGL_Sample* item = samples->SampleAt(i); item && item->INVID() == entry.INVID)
        sample = item;
    if (!sample) {
      sample = samples->AddClassToCollection<TVClass_UGL_Sample>();
      sample->SetINVID(entry.INVID);
      changed = true;
    }
    sample->SampleType = entry.SampleType;
    sample->SampleName = entry.SampleName;
    sample->SampleTop = entry.SampleTop;
    sample->SampleBottom = entry.SampleBottom;
  }
  samples->SortUp(false);
  if (changed) dataObject->MarkTableUpdated(UGL_Config_Descriptor());
}

void TVClass_UGL_Borehole::ClearAllDescriptionsAfterStandardChange() {
  if (TVClass_UGL_LayerData* layerData = LayerData(); layerData && layerData->UGL_Layers())
    layerData->UGL_Layers()->FreeAll();
  ForEachSample(SampleData(), [](TVClass_UGL_Sample* ASample) {
    if (ASample->LayerData() && ASample->LayerData()->UGL_Layers())
      ASample->LayerData()->UGL_Layers()->FreeAll();
  });
}

std::unique_ptr<TVClass_TableStructure> TVClass_UGL_Borehole::CreateLayerTableStructure() const {
  TVClass_UGL_Conf* conf = UGL_Config();
  return conf ? conf->CreateLayerTableStructure(false, DepthFieldDef(DepthFieldName)) : nullptr;
}
void TVClass_UGL_Borehole::AddSpecialTranslationStyleFields(TVClass_FieldDefs& FieldDefs) const {
  if (TVClass_UGL_Conf_Standard* standard = UGL_Config_Standard())
    standard->AddSpecialTranslationStyleFields(FieldDefs);
}
void TVClass_UGL_Borehole::RemoveExistingDescriptionTypesFromList(QStringList& AList) const {
  if (ParentVorlix && ParentVorlix->Is<TVClass_UGL_Boreholes>())
    static_cast<const TVClass_UGL_Boreholes*>(ParentVorlix)
        ->RemoveExistingDescriptionTypesFromList(AList, this);
}

void TVClass_UGL_Borehole::BuildGUIDS(bool AClear) { BuildLayerGuids(LayerData(), AClear); }

qint32 TVClass_UGL_Borehole::SearchAndReplace(const QString& FieldName, const QString& SearchFor,
                                              const QString& ReplaceWith) {
  const bool geolDesc = FieldName.compare(QLatin1String("GEOLDESC"), Qt::CaseInsensitive) == 0;
  const bool groundUnit = FieldName.compare(QLatin1String("GROUNDUNIT"), Qt::CaseInsensitive) == 0;
  if (!geolDesc && !groundUnit) return 0;
  qint32 changed = 0;
  auto replaceIn = [&](auto* AObject, auto AGetter, auto ASetter) {
    QString text = (AObject->*AGetter)();
    if (!ReplaceFirst(text, SearchFor, ReplaceWith)) return;
    (AObject->*ASetter)(text);
    ++changed;
  };
  ForEachLayer(LayerData(), [&](TVClass_UGL_Layer* ALayer) {
    if (groundUnit) {
      replaceIn(ALayer, &TVClass_UGL_Layer::GroundUnit, &TVClass_UGL_Layer::SetGroundUnit);
      return;
    }
    replaceIn(ALayer, &TVClass_UGL_Layer::Description, &TVClass_UGL_Layer::SetDescription);
    TVClass_UGL_SubLayers* subLayers = ALayer->UGL_SubLayers();
    for (qint32 i = 0; subLayers && i < subLayers->Count(); ++i)
      if (TVClass_UGL_SubLayer* subLayer = subLayers->SubLayerAt(i))
        replaceIn(subLayer, &TVClass_UGL_SubLayer::Description, &TVClass_UGL_SubLayer::SetDescription);
  });
  if (geolDesc)
    ForEachSample(SampleData(), [&](TVClass_UGL_Sample* ASample) {
      ForEachLayer(ASample->LayerData(), [&](TVClass_UGL_Layer* ALayer) {
        replaceIn(ALayer, &TVClass_UGL_Layer::Description, &TVClass_UGL_Layer::SetDescription);
      });
    });
  return changed;
}

QString TVClass_UGL_Borehole::GetUserClassName() const {
  TVClass_UGL_Conf* conf = UGL_Config();
  if (conf && StandardID() != 0) {
    if (TVClass_UGL_Conf_Standard* standard = conf->FindStandard(StandardID())) return standard->Name();
  } else if (StandardID() == 0) {
    if (TVClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType())
      return type->DescriptionTypeFullName();
  }
  return LoadResText(1132);
}

bool TVClass_UGL_Borehole::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  if (!UGL_Config_Standard()) {
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = this;
    ValidInfo.ErrorMessage = LoadResText(5863);
    return false;
  }
  return inherited::ClassIsValid(AClass, ValidInfo);
}

void TVClass_UGL_Boreholes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Borehole>();
}
TVClass_UGL_Borehole* TVClass_UGL_Boreholes::BoreholeAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Borehole>(this, AIndex);
}
TVClass_UGL_Borehole* TVClass_UGL_Boreholes::AddBorehole() {
  return AddClassToCollection<TVClass_UGL_Borehole>();
}
void TVClass_UGL_Boreholes::UGL_PrepareSamples() {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Borehole* borehole = BoreholeAt(i)) borehole->UGL_PrepareSamples();
}
void TVClass_UGL_Boreholes::GenerateDescriptionComplete(bool AOverwriteUser) {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Borehole* borehole = BoreholeAt(i))
      borehole->GenerateDescriptionComplete(AOverwriteUser);
}
void TVClass_UGL_Boreholes::UNITS_UnitSystemConvert(const QString& AUnitSystem) {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Borehole* borehole = BoreholeAt(i))
      borehole->UNITS_UnitSystemConvert(AUnitSystem);
}
void TVClass_UGL_Boreholes::BuildGUIDS(bool AClear) {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Borehole* borehole = BoreholeAt(i)) {
      borehole->BuildGUIDS(AClear);
      if (borehole->SampleData() && borehole->SampleData()->UGL_Samples())
        borehole->SampleData()->UGL_Samples()->BuildGUIDS(AClear);
    }
}
void TVClass_UGL_Boreholes::ChangeSamplesINVID(const QString& ANewPRJID, qint32 ANewLOCID) {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Borehole* borehole = BoreholeAt(i);
        borehole && borehole->SampleData() && borehole->SampleData()->UGL_Samples())
      borehole->SampleData()->UGL_Samples()->ChangeINVID(ANewPRJID, ANewLOCID);
}
bool TVClass_UGL_Boreholes::HasLayerData() const {
  TVClass_UGL_Borehole* first = BoreholeAt(0);
  return first && first->LayerData() && first->LayerData()->UGL_Layers() &&
         first->LayerData()->UGL_Layers()->Count() > 0;
}
bool TVClass_UGL_Boreholes::InvalidConfigFile() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Borehole* borehole = BoreholeAt(i); borehole && !borehole->UGL_Config_Standard())
      return true;
  return false;
}
TVClass_UGL_Borehole*
TVClass_UGL_Boreholes::FindByDescriptionTypeMacro(const QString& DescriptionTypeMacro) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Borehole* borehole = BoreholeAt(i);
        borehole && borehole->DescriptionTypeMacro() == DescriptionTypeMacro)
      return borehole;
  return nullptr;
}
namespace {
template <class TProc>
void ForEachDescriptionType(const TVClass_UGL_Boreholes& ABoreholes, TProc AProc) {
  for (qint32 i = 0; i < ABoreholes.Count(); ++i)
    if (TVClass_UGL_Borehole* borehole = ABoreholes.BoreholeAt(i))
      if (TVClass_UGL_Conf_DescriptionType* type = borehole->UGL_Config_DescriptionType())
        AProc(borehole, type);
}
} // namespace

void TVClass_UGL_Boreholes::GetDescriptionTypesAsList(const QString& Descriptor,
                                                      QStringList& AList) const {
  ForEachDescriptionType(
      *this, [&](TVClass_UGL_Borehole* ABorehole, TVClass_UGL_Conf_DescriptionType* AType) {
        AList.append(AType->DescriptionTypeFullName() + QStringLiteral(" [") + Descriptor + u':' +
                     ABorehole->DescriptionTypeMacro() + u']');
      });
}
void TVClass_UGL_Boreholes::GetDescriptionTypesAsListSamples(QStringList& AList,
                                                             const QString& AMesKennung) const {
  ForEachDescriptionType(*this, [&](TVClass_UGL_Borehole* ABorehole,
                                    TVClass_UGL_Conf_DescriptionType* AType) {
    AList.append(QStringLiteral("98\t") + AMesKennung + u' ' + AType->DescriptionTypeFullName() +
                 QStringLiteral(" [->SMPREP:") + ABorehole->DescriptionTypeMacro() + u']');
  });
}
void TVClass_UGL_Boreholes::RemoveExistingDescriptionTypesFromList(
    QStringList& AList, const TVClass_UGL_Borehole* AUGL_Borehole) const {
  ForEachDescriptionType(
      *this, [&](TVClass_UGL_Borehole* ABorehole, TVClass_UGL_Conf_DescriptionType* AType) {
        if (ABorehole == AUGL_Borehole) return;
        const QString name = AType->DescriptionTypeFullName();
        for (qsizetype i = 0; i < AList.size(); ++i)
          if (AList[i].compare(name, Qt::CaseInsensitive) == 0) {
            AList.removeAt(i);
            return;
          }
      });
}

QString TVClass_UGL_Boreholes::GetFirstAvailableDescriptionType(const QString& Config_Descriptor) const {
  TVClass_UGL_Conf* conf = SystemUGLConfigs().FindUGL(Config_Descriptor);
  if (!conf) return QString();
  QStringList macros;
  conf->GetDescriptionTypeList(macros);
  for (const QString& macro : std::as_const(macros)) {
    bool used = false;
    for (qint32 i = 0; i < Count() && !used; ++i)
      if (TVClass_UGL_Borehole* borehole = BoreholeAt(i))
        used = borehole->DescriptionTypeMacro().compare(macro, Qt::CaseInsensitive) == 0;
    if (!used) return macro;
  }
  return QString();
}
QString TVClass_UGL_Boreholes::GetUserClassName() const { return LoadResText(5633); }

void TVClass_UGL_Boreholes::GetClipboardInfo(TV_VorlixClass AClipboardClass,
                                             TTV_ClipboardInfo& AClipboardInfo) const {
  inherited::GetClipboardInfo(AClipboardClass, AClipboardInfo);
  // Only a new borehole may be added, and only while the collection has room for it.
  const bool canAdd = AClipboardInfo.ClipboardInfo.Contains(TClipInsertOption::tclpo_AddNewElement);
  AClipboardInfo.ClipboardInfo = TClipInsertOptions();
  if (canAdd) AClipboardInfo.ClipboardInfo.Include(TClipInsertOption::tclpo_AddNewElement);
}

bool TVClass_UGL_Boreholes::BeforeUserDuplicateCollectionItem(TV_Vorlix* Item) {
  auto* borehole = dynamic_cast<TVClass_UGL_Borehole*>(Item);
  const TVorlixUIHandler::TUIOnDuplicateUGL_Borhole& choose =
      VorlixUIHandler().UIOnDuplicateUGL_Borhole;
  TVClass_UGL_Conf_Standard* standard = borehole ? borehole->UGL_Config_Standard() : nullptr;
  if (!choose || !standard) return false;
  QStringList offered;
  TVClass_UGL_Conf_DescriptionTypes* types = standard->UGL_Conf_DescriptionTypes();
  for (qint32 i = 0; types && i < types->Count(); ++i) {
    TVClass_UGL_Conf_DescriptionType* type = types->TypeAt(i);
    if (!type) continue;
    const QString macro = type->DescriptionTypeDataSourceMacro();
    bool used = false;
    for (qint32 j = 0; j < Count() && !used; ++j)
      if (TVClass_UGL_Borehole* item = BoreholeAt(j))
        used = item->DescriptionTypeMacro().compare(macro, Qt::CaseInsensitive) == 0;
    if (!used)
      offered.append(type->DescriptionTypeFullName() + QStringLiteral(" [") + macro + u']');
  }
  QString chosen;
  if (!choose(borehole->GetUserClassName(), offered, chosen)) return false;
  borehole->FDuplicateDescriptionType = chosen;
  return true;
}
void TVClass_UGL_Boreholes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_UGL_Borehole::StaticClass();
  AOptions.MinItemCount = 0;
  const TVClass_Table* table = GetParentClass<TVClass_Table>();
  TVClass_UGL_Conf* conf = table ? SystemUGLConfigs().FindUGL(table->GetTableDescriptor()) : nullptr;
  AOptions.MaxItemCount =
      conf && conf->HasDescriptionTypes() ? static_cast<quint16>(conf->CountDescriptionTypes()) : 1;
}

QString TVClass_UGL_ObjectGroundDescription::TableDescriptor() const {
  const TVClass_Table* table = GetParentClass<TVClass_Table>();
  return table ? table->GetTableDescriptor() : QString();
}
bool TVClass_UGL_ObjectGroundDescription::InvalidConfigFile() const {
  return UGL_Boreholes() && UGL_Boreholes()->InvalidConfigFile();
}
void TVClass_UGL_ObjectGroundDescription::VObjectClassData_AfterLoad() {
  inherited::VObjectClassData_AfterLoad();
  if (UGL_Boreholes()) UGL_Boreholes()->UGL_PrepareSamples();
}
void TVClass_UGL_ObjectGroundDescription::GetClipboardInfo(
    TV_VorlixClass AClipboardClass, TTV_ClipboardInfo& AClipboardInfo) const {
  if (UGL_Boreholes())
    UGL_Boreholes()->GetClipboardInfo(AClipboardClass, AClipboardInfo);
  else
    AClipboardInfo = TTV_ClipboardInfo();
}
void TVClass_UGL_ObjectGroundDescription::LoadFromClassXMLStream(TVorlixStream& S) {
  const qint64 start = S.Position();
  try {
    inherited::LoadFromClassXMLStream(S);
    return;
  } catch (const EVorlixError&) {
    S.SetPosition(start);
  }
  // A failure of this reading is the caller's.
  auto single = CreateRoot<TVClass_UGL_Borehole>();
  single->LoadFromClassXMLStream(S);
  if (UGL_Boreholes())
    UGL_Boreholes()->AddClassToCollection<TVClass_UGL_Borehole>()->AssignClass(single.get());
}
void TVClass_UGL_ObjectGroundDescription::GUID_GenerateNew() {
  if (UGL_Boreholes()) UGL_Boreholes()->BuildGUIDS(false);
}
