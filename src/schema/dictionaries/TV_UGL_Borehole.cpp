#include "schema/dictionaries/TV_UGL_Borehole.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Table.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/UGL_REG.h"
#include "util/Ext_math.h"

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
void TVClass_UGL_Samples::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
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

qint32 TVClass_UGL_Borehole::DepthValueDisplayDecimals(bool) const { return 2; }
QString TVClass_UGL_Borehole::DepthValueToViewString(double Value, bool IsSampleDescription) const {
  return QLocale().toString(Value, 'f', DepthValueDisplayDecimals(IsSampleDescription));
}
QString TVClass_UGL_Borehole::DepthValueToXML(double Value, bool IsSampleDescription) const {
  return QString::number(Value, 'f', DepthValueDisplayDecimals(IsSampleDescription));
}
QString TVClass_UGL_Borehole::UnitSystemSymbol(bool, qint32) const { return QStringLiteral("m"); }

void TVClass_UGL_Borehole::GenerateDescription(TV_Vorlix*) {}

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
  auto* borehole = AddClassToCollection<TVClass_UGL_Borehole>();
  TVClass_UGL_Conf* conf = borehole->UGL_Config();
  if (conf && conf->HasDescriptionTypes())
    borehole->SetDescriptionTypeMacro(GetFirstAvailableDescriptionType(borehole->UGL_Config_Descriptor()));
  return borehole;
}
void TVClass_UGL_Boreholes::UGL_PrepareSamples() {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_UGL_Borehole* borehole = BoreholeAt(i)) borehole->UGL_PrepareSamples();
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
void TVClass_UGL_Boreholes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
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
void TVClass_UGL_ObjectGroundDescription::GUID_GenerateNew() {
  if (UGL_Boreholes()) UGL_Boreholes()->BuildGUIDS(false);
}
