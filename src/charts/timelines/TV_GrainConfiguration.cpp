#include "charts/timelines/TV_GrainConfiguration.h"

#include "config/VorlixConfig.h"
#include "core/older/TSObject.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "util/VorlixIOUtils.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfFilter, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyByte>,     {},      "FilterNumber"},
  {2,       VType<TV_PropertyReal>,     {},      "FilterDiameter"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfFilters, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfFilter>, {},  ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfFilterSet, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "FilterSetName"},
  {2,       VType<TVClass_GrainConfFilters>, {}, "Filters"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfFilterSets, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfFilterSet>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfAreometer, TV_Vorlix, {
  {1,       VType<TV_PropertyReal>,     {},      "HeightScale"},
  {2,       VType<TV_PropertyReal>,     {},      "Volume"},
  {3,       VType<TV_PropertyReal>,     {},      "CrossSectionSurface"},
  {4,       VType<TV_PropertyReal>,     {},      "HeightBody"},
  {5,       VType<TV_PropertyReal>,     {},      "MenKorr"},
  {6,       VType<TV_PropertyReal>,     {},      "AreoKorr"},
  {7,       VType<TV_PropertyReal>,     {},      "FullKorr"},
  {8,       VType<TV_PropertyString>,   {},      "Name"},
  {9,       VType<TV_PropertyReal>,     {},      "Scale"},
  {10,      VType<TV_PropertyReal>,     0.995,   "Height1"},
  {11,      VType<TV_PropertyReal>,     {},      "Height2"},
  {12,      VType<TV_PropertyReal>,     {},      "Height3"},
  {13,      VType<TV_PropertyReal>,     {},      "Height4"},
  {14,      VType<TV_PropertyReal>,     {},      "Height5"},
  {15,      VType<TV_PropertyReal>,     {},      "Height6"},
  {16,      VType<TV_PropertyReal>,     {},      "Height7"},
  {17,      VType<TV_PropertyReal>,     1.03,    "Height8"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfAreometers, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfAreometer>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfDispersion, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "Name"},
  {2,       VType<TV_PropertyString>,   {},      "Toughness"},
  {3,       VType<TV_PropertyString>,   {},      "Density"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfDispersions, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfDispersion>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfIdentRange, TV_Vorlix, {
  {1,       VType<TV_PropertyReal>,     {},      "FromV"},
  {2,       VType<TV_PropertyReal>,     {},      "ToV"},
  {3,       VType<TV_PropertyString>,   {},      "Name"},
  {4,       VType<TV_PropertyString>,   {},      "NameShort"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfIdentRanges, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfIdentRange>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfIdent, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "Name"},
  {2,       VType<TVClass_GrainConfIdentRanges>, {}, "GrainConfIdentRanges"},
  {3,       VType<TV_PropertyInt32>,    {},      "UpperValue"},
  {4,       VType<TV_PropertyString>,   {},      "UpperSign"},
  {5,       VType<TV_PropertyInt32>,    {},      "LowerValue"},
  {6,       VType<TV_PropertyString>,   {},      "LowerSign"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfIdents, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfIdent>, {},   ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfArea, TV_Vorlix, {
  {1,       VType<TV_PropertyReal>,     {},      "Diameter"},
  {2,       VType<TV_PropertyReal>,     {},      "FromA"},
  {3,       VType<TV_PropertyReal>,     {},      "ToA"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfAreas, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfArea>, {},    ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfCurveAreas, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "Name"},
  {2,       VType<TVClass_GrainConfAreas>, {},   "GrainConfAreas"},
  {3,       VType<TVClass_PolyCurve>,   {},      "PolyCurve"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfCurvesAreas, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfCurveAreas>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfAreometerDefaultTime, TV_Vorlix, {
  {1,       VType<TV_PropertyInt32>,    {},      "Days"},
  {2,       VType<TV_PropertyInt32>,    {},      "Hours"},
  {3,       VType<TV_PropertyInt32>,    {},      "Minutes"},
  {4,       VType<TV_PropertyInt32>,    {},      "Seconds"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfAreometerDefaultTimes, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfAreometerDefaultTime>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfAreometerDefaultTimesSet, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "Name"},
  {2,       VType<TV_PropertyByte>,     {},      "IsDefault"},
  {3,       VType<TVClass_GrainConfAreometerDefaultTimes>, {}, "GrainConfAreometerDefaultTimes"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfAreometerDefaultTimesSets, TV_Vorlix, {
  {0,       VType<TVClass_GrainConfAreometerDefaultTimesSet>, {}, ""},
})

// The children carry sort ids of their own; InitClassProperties declares them.
VORLIX_IMPLEMENT_CLASS(TVClass_GrainConfiguration, TV_Vorlix, {})
// clang-format on

namespace {

constexpr qint32 GrainConfHelpID = 6318;
constexpr quint16 DoubleClickHint = 3256;

std::unique_ptr<TVClass_GrainConfiguration>& SharedGrainConfiguration() {
  static std::unique_ptr<TVClass_GrainConfiguration> shared;
  return shared;
}

template <class T>
void ListOf(TCollectionOptions& AOptions, TCollectionFrameOptions AFrameOptions, quint16 AHint,
            quint16 AMinItemCount) {
  AOptions.CollectionFrameOption = AFrameOptions;
  AOptions.CollectionClass = &T::StaticClass();
  AOptions.PropsMsg = 0;
  if (AHint != 0) AOptions.HintRes = AHint;
  AOptions.MinItemCount = AMinItemCount;
}

const TCollectionFrameOptions AllButtons = TCollectionFrameOption::tcfb_allbuttons;
const TCollectionFrameOptions AllButNoWork =
    TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;

} // namespace

// --- Sieves ------------------------------------------------------------------

QString TVClass_GrainConfFilter::GetUserClassName() const {
  return LoadResText(5779);
}

void TVClass_GrainConfFilters::RemoveDuplicates() {
  double last = -1;
  for (qint32 i = 0; i < Count();) {
    const double diameter = Filter(i)->FilterDiameter();
    if (diameter == last) {
      AtFree(i);
    } else {
      last = diameter;
      ++i;
    }
  }
}

QString TVClass_GrainConfFilters::GetUserClassName() const {
  return LoadResText(5778);
}

void TVClass_GrainConfFilters::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfFilter>(AOptions, AllButtons, DoubleClickHint, 1);
}

void TVClass_GrainConfFilters::AfterInitClass() {
  inherited::AfterInitClass();
  if (Count() == 0) AddClassToCollection<TVClass_GrainConfFilter>();
}

QString TVClass_GrainConfFilterSet::GetUserClassName() const {
  return TextOrResText(FilterSetName(), 5777);
}

void TVClass_GrainConfFilterSet::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

QString TVClass_GrainConfFilterSets::GetUserClassName() const {
  return LoadResText(Ident() == 1 ? 5776 : 5374);
}

void TVClass_GrainConfFilterSets::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfFilterSet>(AOptions, AllButNoWork, DoubleClickHint, 0);
}

void TVClass_GrainConfFilterSets::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

// --- Hydrometers and dispersing agents --------------------------------------

QString TVClass_GrainConfAreometer::GetUserClassName() const {
  return TextOrResText(Name(), 5780);
}

void TVClass_GrainConfAreometer::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

QString TVClass_GrainConfAreometers::GetUserClassName() const {
  return LoadResText(5780);
}

void TVClass_GrainConfAreometers::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfAreometer>(AOptions, AllButNoWork, DoubleClickHint, 0);
}

void TVClass_GrainConfAreometers::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

QString TVClass_GrainConfDispersion::GetUserClassName() const {
  return TextOrResText(Name(), 5797);
}

void TVClass_GrainConfDispersion::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

QString TVClass_GrainConfDispersions::GetUserClassName() const {
  return LoadResText(5797);
}

void TVClass_GrainConfDispersions::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfDispersion>(AOptions, AllButNoWork, DoubleClickHint, 0);
}

void TVClass_GrainConfDispersions::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

// --- Classification rules ----------------------------------------------------

void TVClass_GrainConfIdentRanges::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfIdentRange>(AOptions, AllButtons, DoubleClickHint, 1);
}

void TVClass_GrainConfIdentRanges::AfterInitClass() {
  inherited::AfterInitClass();
  if (Count() != 0) return;
  auto* range = AddClassToCollection<TVClass_GrainConfIdentRange>();
  range->SetNameShort(QStringLiteral("T"));
  range->SetToV(0.002);
}

QString TVClass_GrainConfIdent::GetUserClassName() const {
  return TextOrResText(Name(), 5336);
}

void TVClass_GrainConfIdent::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

QString TVClass_GrainConfIdents::GetUserClassName() const {
  return LoadResText(5335);
}

void TVClass_GrainConfIdents::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfIdent>(AOptions, AllButNoWork, DoubleClickHint, 0);
}

void TVClass_GrainConfIdents::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

// --- Area curves ---------------------------------------------------------------

void TVClass_GrainConfAreas::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfArea>(AOptions, AllButtons, DoubleClickHint, 1);
}

void TVClass_GrainConfAreas::AfterInitClass() {
  inherited::AfterInitClass();
  if (Count() != 0) return;
  auto* area = AddClassToCollection<TVClass_GrainConfArea>();
  area->SetDiameter(63);
  area->SetFromA(0);
  area->SetToA(100);
}

QString TVClass_GrainConfCurveAreas::GetUserClassName() const {
  return TextOrResText(Name(), 5363);
}

void TVClass_GrainConfCurveAreas::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

QString TVClass_GrainConfCurvesAreas::GetUserClassName() const {
  return LoadResText(5363);
}

void TVClass_GrainConfCurvesAreas::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfCurveAreas>(AOptions, AllButNoWork, DoubleClickHint, 0);
}

void TVClass_GrainConfCurvesAreas::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

// --- Hydrometer reading times ------------------------------------------------

quint32 TVClass_GrainConfAreometerDefaultTime::MakeSeconds() const {
  return static_cast<quint32>(Seconds()) + 60u * static_cast<quint32>(Minutes()) +
         3600u * static_cast<quint32>(Hours()) + 86400u * static_cast<quint32>(Days());
}

void TVClass_GrainConfAreometerDefaultTimes::GetCollectionClassInfo(
    TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfAreometerDefaultTime>(AOptions, AllButtons, 0, 0);
}

void TVClass_GrainConfAreometerDefaultTimes::AfterInitClass() {
  inherited::AfterInitClass();
  if (Count() == 0) AddClassToCollection<TVClass_GrainConfAreometerDefaultTime>();
}

QString TVClass_GrainConfAreometerDefaultTimesSet::GetUserClassName() const {
  return TextOrResText(Name(), 5456);
}

void TVClass_GrainConfAreometerDefaultTimesSet::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

TVClass_GrainConfAreometerDefaultTimesSet*
TVClass_GrainConfAreometerDefaultTimesSets::GetDefaultSet() const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (TimesSet(i)->IsDefault()) return TimesSet(i);
  }
  return nullptr;
}

void TVClass_GrainConfAreometerDefaultTimesSets::SetDefaultSet(qint32 AIndex) {
  for (qint32 i = 0; i < Count(); ++i)
    TimesSet(i)->SetIsDefault(i == AIndex);
}

QString TVClass_GrainConfAreometerDefaultTimesSets::GetUserClassName() const {
  return LoadResText(5456);
}

void TVClass_GrainConfAreometerDefaultTimesSets::GetCollectionClassInfo(
    TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_GrainConfAreometerDefaultTimesSet>(AOptions, AllButtons, 0, 0);
}

void TVClass_GrainConfAreometerDefaultTimesSets::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

// --- The configuration -------------------------------------------------------

void TVClass_GrainConfiguration::InitClassProperties() {
  inherited::InitClassProperties();
  InitVorlixClass<TVClass_GrainConfFilterSets>(1, 4);
  InitVorlixClass<TVClass_GrainConfAreometers>(2, 1);
  InitVorlixClass<TVClass_GrainConfDispersions>(3, 3);
  InitVorlixClass<TVClass_GrainConfIdents>(4, 6);
  InitVorlixClass<TVClass_GrainConfCurvesAreas>(5, 7);
  InitVorlixClass<TVClass_GrainConfFilterSets>(6, 5);
  InitVorlixClass<TVClass_GrainConfAreometerDefaultTimesSets>(7, 2);
}

void TVClass_GrainConfiguration::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  LoadedFromFile = false;
  WithOutStreamVersion = false;
}

void TVClass_GrainConfiguration::InitHelp() {
  SetHelpClassID(GrainConfHelpID);
}

QString TVClass_GrainConfiguration::GetUserClassName() const {
  return LoadResText(5775);
}

void TVClass_GrainConfiguration::LoadConfigFile() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_VorlixConfigSystem* system = config ? config->ConfigSystem() : nullptr;
  if (system) LoadConfigFile(system->GrainConfFile());
}

void TVClass_GrainConfiguration::LoadConfigFile(const QString& AFileName) {
  if (LoadedFromFile || AFileName.isEmpty() || !FileExists(AFileName)) return;
  LoadVorlixClassFromFile(ExpandFileNameCase(AFileName), false);
  LoadedFromFile = true;
}

void TVClass_GrainConfiguration::SaveConfigFile(const QString& AFileName) {
  // Always with the header: the writer stores UTF-16 texts, and a header-less
  // file would be read back as an older one with single-byte texts.
  WithOutStreamVersion = false;
  ForceFileFolder(AFileName);
  SaveVorlixClassToFile(AFileName);
}

TSTMIdf& TVClass_GrainConfiguration::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  TSTMIdf& idf =
      WithOutStreamVersion ? EmptyStmIdf() : StmIdf(QStringLiteral("VORLIX-GRAINCONFIG"));
  WithOutStreamVersion = false;
  return idf;
}

void TVClass_GrainConfiguration::LoadVorlixClassFromStream(TVorlixStream& S) {
  if (S.HasCorrectHeader(StmIdf(QStringLiteral("VORLIX-GRAINCONFIG")))) {
    WithOutStreamVersion = false;
    qint16 oldStreamClassID = 0;
    (void)S.CheckStream(GetStmIdf(oldStreamClassID));
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  // An older file without header, with single-byte texts.
  // The reader asks for the identity to skip a header: it gets the empty one.
  WithOutStreamVersion = true;
  {
    TStreamStringModeScope ansiTexts(0);
    inherited::LoadVorlixClassFromStream(S);
  }
  // The next write of this older file asks once more and gets the empty one too.
  WithOutStreamVersion = true;
}

TVClass_GrainConfiguration* VorlixGrainConfiguration() {
  return SharedGrainConfiguration().get();
}

void CreateVorlixGrainConfiguration() {
  FreeVorlixGrainConfiguration();
  SharedGrainConfiguration() = TV_Vorlix::CreateGlobal<TVClass_GrainConfiguration>();
}

void FreeVorlixGrainConfiguration() {
  std::unique_ptr<TVClass_GrainConfiguration> shared = std::move(SharedGrainConfiguration());
  shared.reset();
}

void TVClass_GrainConfFilters::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfFilter>();
}

void TVClass_GrainConfFilterSets::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfFilterSet>();
}

void TVClass_GrainConfAreometers::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfAreometer>();
}

void TVClass_GrainConfDispersions::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfDispersion>();
}

void TVClass_GrainConfIdentRanges::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfIdentRange>();
}

void TVClass_GrainConfIdents::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfIdent>();
}

void TVClass_GrainConfAreas::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfArea>();
}

void TVClass_GrainConfCurvesAreas::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfCurveAreas>();
}

void TVClass_GrainConfAreometerDefaultTimes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfAreometerDefaultTime>();
}

void TVClass_GrainConfAreometerDefaultTimesSets::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_GrainConfAreometerDefaultTimesSet>();
}
