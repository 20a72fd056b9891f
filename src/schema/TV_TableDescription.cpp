#include "schema/TV_TableDescription.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "schema/TV_TableStructure.h"
#include "util/VorlixFormat.h"

#include <array>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_TableExtOption_Geometry, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyByte>,     false,   "SupportsPoint"},
  {2,       VType<TV_PropertyByte>,     false,   "SupportsLine"},
  {3,       VType<TV_PropertyByte>,     false,   "SupportsMultiPoint"},
  {4,       VType<TV_PropertyByte>,     true,    "SupportsPolygon"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_TableExtOption_MainTab, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyByte>,     false,   "ShowProjectsInUniqueLocationIDDatabases"},
  {2,       VType<TV_PropertyString>,   {},      "ProjectNameField"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_TableExtOptions, TV_Vorlix, {
  // ident  type                                        default  JSON key
  {1,       VType<TVClass_TableExtOption_Geometry>,     {},      "TableExtOption_Geometry"},
  {2,       VType<TVClass_TableExtOption_MainTab>,      {},      "TableExtOption_MainTab"},
})

// No property has a declared default: texts start empty and numbers at 0.
VORLIX_IMPLEMENT_CLASS(TVClass_TableDescription, TV_Vorlix, {
  // ident  type                                default  JSON key
  {1,       VType<TV_PropertyString>,           {},      "Tab_Desc"},
  {2,       VType<TV_PropertyString>,           {},      "Tab_Name"},
  {3,       VType<TV_PropertyWord32>,           {},      "Tab_Opt"},
  {4,       VType<TV_PropertyWord16>,           {},      "Tab_Type"},
  {5,       VType<TV_PropertyWord16>,           {},      "Tab_Language"},
  {6,       VType<TV_PropertyString>,           {},      "Tab_InvestigationType"},
  {7,       VType<TVClass_LocalizeStrings>,     {},      "DisplayName_LocalizeStrings"},
  {8,       VType<TVClass_TableExtOptions>,     {},      "Tab_ExtOptions"},
})
// clang-format on

// --- Extension options ----------------------------------------------------

void TVClass_TableExtOption_Geometry::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("SupportsPoint"), QStringLiteral("SupportsLine"),
           QStringLiteral("SupportsMultiPoint"), QStringLiteral("SupportsPolygon")};
}

void TVClass_TableExtOption_Geometry::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("SupportsPoint"), SupportsPoint(), nullptr});
  AList.append({QStringLiteral("SupportsLine"), SupportsLine(), nullptr});
  AList.append({QStringLiteral("SupportsMultiPoint"), SupportsMultiPoint(), nullptr});
  AList.append({QStringLiteral("SupportsPolygon"), SupportsPolygon(), nullptr});
  inherited::GetPublicProperties(AList);
}

QString TVClass_TableExtOption_MainTab::GetUserClassName() const { return LoadResText(10493); }

TSupportedGeometries TVClass_TableExtOptions::GetSupportedGeometries() const {
  TSupportedGeometries result;
  const TVClass_TableExtOption_Geometry* geometry = GetTableExtOption_Geometry();
  if (!geometry) return result;
  if (geometry->SupportsPoint()) result << gmPoint;
  if (geometry->SupportsMultiPoint()) result << gmMultipoint;
  if (geometry->SupportsLine()) result << gmLine;
  if (geometry->SupportsPolygon()) result << gmPolygon;
  return result;
}

void TVClass_TableExtOptions::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("TableExtOption_Geometry")};
}

void TVClass_TableExtOptions::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("TableExtOption_Geometry"), {}, GetTableExtOption_Geometry()});
  AList.append({QStringLiteral("TableExtOption_MainTab"), {}, GetTableExtOption_MainTab()});
  inherited::GetPublicProperties(AList);
}

// --- Table description ----------------------------------------------------

TVClass_LocalizeStrings* TVClass_TableDescription::GetDisplayName_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(7);
}

void TVClass_TableDescription::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  AllwaysShowContentDecimals = false;
}

void TVClass_TableDescription::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_TableDescription>())
    AllwaysShowContentDecimals =
        static_cast<const TVClass_TableDescription*>(ASource)->AllwaysShowContentDecimals;
}

void TVClass_TableDescription::AfterInitClass() {
  inherited::AfterInitClass();
  // An older description has only Tab_Name; from now on it lives in the texts.
  TVClass_LocalizeStrings* names = GetDisplayName_LocalizeStrings();
  if (names && names->Count() == 0 && !Tab_Name().isEmpty())
    names->SetString(TResourceLanguage::vstr_automatic, Tab_Name());
}

bool TVClass_TableDescription::CanHaveUnits() const {
  const quint16 type = Tab_Type();
  if (type > 63) return false;
  switch (type) {
  case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
  case 11: case 15: case 16: case 19: case 22: case 23:
  case 26: case 27: case 28: case 29: case 30: case 31: case 32: case 33:
    return true;
  default: return false;
  }
}

QString TVClass_TableDescription::GetDisplayNameCLDefault() const {
  const TVClass_LocalizeStrings* names = GetDisplayName_LocalizeStrings();
  if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::vstr_automatic);
  return Tab_Name();
}

QString TVClass_TableDescription::GetDisplayNameIPLocalized() const {
  const TVClass_LocalizeStrings* names = GetDisplayName_LocalizeStrings();
  const QString fallback = GetDisplayNameCLDefault();
  return names ? names->BuildIPString(ResourceLanguage(), fallback) : fallback;
}

QString TVClass_TableDescription::DisplayNameDesc() const {
  return GetDisplayNameCLDefault() + QStringLiteral(" [") + Tab_Desc() + QStringLiteral("]");
}

QString TVClass_TableDescription::GetInvTypeDesc() const {
  const QString code = Tab_InvestigationType();
  return code.size() > 2 ? code.left(3) : QStringLiteral("???");
}

qint32 TVClass_TableDescription::GetInvTypeRegType() const {
  switch (Tab_Type()) {
  case 1: return 1;
  case 8: return 2;
  case 9: return 3;
  default: return 0;
  }
}

void TVClass_TableDescription::CorrectInvType() {
  const QString code = Tab_InvestigationType();
  if (code.size() < 3) SetTab_InvestigationType(code.leftJustified(3, u'?'));
}

QString TVClass_TableDescription::GetTabTypeAsString(quint16 ATabType) {
  struct TTypeText {
    quint16 Type;
    const char* Text;
  };
  static const std::array<TTypeText, 31> texts{{
      {1, "Stammdatentabelle"},
      {2, "Schichtdatentabelle"},
      {3, "Ausbau Stammdaten"},
      {4, "Ausbau Bohrloch"},
      {5, "Ausbau Verfüllung"},
      {6, "Ausbau Rohre und Einbau"},
      {7, "Ausbau Sondereinbauten"},
      {8, "Ausbau Filterangaben"},
      {9, "Sedimentproben"},
      {10, "Sondierungsregistratur"},
      {11, "Sondierungsdaten"},
      {12, "Link von LOC"},
      {13, "Link von FIL"},
      {14, "Link von PRB"},
      {15, "Ausbau Spülung"},
      {16, "undifferenzierte Datentabelle 1:n zu Objekt"},
      {18, "Titeldaten versionierter Schichtdaten"},
      {19, "Schichtdaten versionierter Schichtdaten"},
      {22, "Datentabelle 1:n zu Objekt mit SUBID"},
      {23, "Datentabelle 1:n zu Objekt mit SUBID zu CLTO_HNMTab"},
      {25, "Grafikattribute (nur Objektarttyp Attribute)"},
      {26, "Ausbau Titeldaten Versionen (nur TOSKAN)"},
      {27, "Ausbau Bohrloch Versionen (nur TOSKAN)"},
      {28, "Ausbau Verfüllung Versionen (nur TOSKAN)"},
      {29, "Ausbau Rohre und Einbau Versionen (nur TOSKAN)"},
      {30, "Ausbau Sondereinbauten Versionen (nur TOSKAN)"},
      {31, "Ausbau Filterangaben Versionen (nur TOSKAN)"},
      {32, "Ausbau Spülung Versionen (nur TOSKAN)"},
      {33, "Dokumentbeschreibung Stammdaten -  Objektart (nur Objektarttyp Dokumente)"},
      {34, "EGIS-Geometrien"},
      {37, "Vorlix-Klasse an Objektart"},
  }};
  for (const TTypeText& entry : texts) {
    if (entry.Type == ATabType) return QString::fromUtf8(entry.Text);
  }
  return QString();
}

TSupportedGeometries TVClass_TableDescription::GetSupportedGeometries() const {
  const TVClass_TableExtOptions* options = GetTab_ExtOptions();
  return options ? options->GetSupportedGeometries() : TSupportedGeometries();
}

bool TVClass_TableDescription::DescriptorDuplicate() const {
  IVorlixTableStructure* structure = nullptr;
  return ParentSupports(structure) && structure->DescriptorDuplicate();
}

bool TVClass_TableDescription::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& AValidInfo) {
  if (!DescriptorDuplicate()) return true;
  AValidInfo.IsValid = false;
  AValidInfo.InvalidClass = this;
  AValidInfo.ErrorMessage = Format(LoadResText(5532), {Tab_Desc()});
  return false;
}

void TVClass_TableDescription::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("DisplayNameCLDefault"),
           QStringLiteral("Tab_Opt"),
           QStringLiteral("Tab_Type"),
           QStringLiteral("Tab_Language"),
           QStringLiteral("Tab_InvestigationType"),
           QStringLiteral("DisplayName_LocalizeStrings"),
           QStringLiteral("Tab_ExtOptions")};
}

void TVClass_TableDescription::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("Tab_Desc"), Tab_Desc(), nullptr});
  AList.append({QStringLiteral("Tab_Name"), Tab_Name(), nullptr});
  AList.append({QStringLiteral("DisplayNameCLDefault"), GetDisplayNameCLDefault(), nullptr});
  AList.append({QStringLiteral("Tab_Opt"), Tab_Opt(), nullptr});
  AList.append({QStringLiteral("Tab_Type"), Tab_Type(), nullptr});
  AList.append({QStringLiteral("Tab_Language"), Tab_Language(), nullptr});
  AList.append({QStringLiteral("Tab_InvestigationType"), Tab_InvestigationType(), nullptr});
  AList.append({QStringLiteral("DisplayName_LocalizeStrings"), {}, GetDisplayName_LocalizeStrings()});
  AList.append({QStringLiteral("Tab_ExtOptions"), {}, GetTab_ExtOptions()});
  inherited::GetPublicProperties(AList);
}
