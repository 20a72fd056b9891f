#include "analysis/TV_Ostrel_Units.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Codes.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_Unit, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "GUID"},
  {2,       VType<TV_PropertyString>,   {},      "LongName"},
  {3,       VType<TV_PropertyString>,   {},      "ShortName"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_UnitSystem, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "GUID"},
  {2,       VType<TV_PropertyString>,   {},      "Name"},
  {3,       VType<TV_PropertyString>,   {},      "Comment"},
  {4,       VType<TV_PropertyByte>,     false,   "ValidForGroundmass"},
  {5,       VType<TV_PropertyByte>,     false,   "ValidForFoundation"},
  {6,       VType<TV_PropertyByte>,     false,   "ValidForAnalysis"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_Units, TV_Vorlix, {
  {0,       VType<TVClass_Ostrel_Unit>, {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_UnitSystems, TV_Vorlix, {
  {0,       VType<TVClass_Ostrel_UnitSystem>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_UnitConfig, TV_Vorlix, {})
// clang-format on

namespace {

// A new identity unless the object being loaded brings its own.
void NeedGUID(TV_Vorlix& AObject) {
  if (!AObject.LoaderHasClass(1)) AObject.SetPVString(1, NewGuidText());
}

template <class T> void ListOf(TCollectionOptions& AOptions) {
  AOptions.CollectionClass = &T::StaticClass();
  AOptions.CollectionFrameOption =
      TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
  AOptions.PropsMsg = 0;
  AOptions.MinItemCount = 0;
}

} // namespace

void TVClass_Ostrel_Unit::InitClassProperties() {
  inherited::InitClassProperties();
  NeedGUID(*this);
}

QString TVClass_Ostrel_Unit::GetUserClassName() const {
  const QString name = LongName().isEmpty() ? LoadResText(3469) : LongName();
  const QString shortName = ShortName().isEmpty() ? QStringLiteral("???") : ShortName();
  return name + QStringLiteral(" [") + shortName + u']';
}

void TVClass_Ostrel_UnitSystem::InitClassProperties() {
  inherited::InitClassProperties();
  NeedGUID(*this);
}

QString TVClass_Ostrel_UnitSystem::GetUserClassName() const {
  return TextOrResText(Name(), 3469);
}

QString TVClass_Ostrel_Units::GetUserClassName() const {
  return LoadResText(4583);
}

void TVClass_Ostrel_Units::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_Ostrel_Unit>(AOptions);
}

QString TVClass_Ostrel_UnitSystems::GetUserClassName() const {
  return LoadResText(4587);
}

void TVClass_Ostrel_UnitSystems::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOf<TVClass_Ostrel_UnitSystem>(AOptions);
}

void TVClass_Ostrel_UnitConfig::InitClassProperties() {
  inherited::InitClassProperties();
  InitVorlixClass<TVClass_Ostrel_Units>(1, 1);
  InitVorlixClass<TVClass_Ostrel_UnitSystems>(2, 2);
}

QString TVClass_Ostrel_UnitConfig::GetUserClassName() const {
  return LoadResText(4584);
}

void TVClass_Ostrel_Units::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Ostrel_Unit>();
}

void TVClass_Ostrel_UnitSystems::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Ostrel_UnitSystem>();
}
