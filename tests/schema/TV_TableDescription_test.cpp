#include "schema/TV_TableDescription.h"

#include "core/VorlixLocalizeStrings.h"
#include "schema/TV_SchemaTypes.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_TableDescription> Description(quint16 AType, quint32 AOptions) {
  auto description = TV_Vorlix::CreateRoot<TVClass_TableDescription>();
  description->SetTab_Type(AType);
  description->SetTab_Opt(AOptions);
  return description;
}

} // namespace

TEST(TV_TableDescription, InvertedOptionBits) {
  auto description = Description(1, 1u << 4);
  EXPECT_FALSE(description->GetAllowEdit());
  EXPECT_TRUE(Description(1, 0)->GetAllowEdit());

  description->SetAllowDeleteRecord(false);
  EXPECT_EQ(description->Tab_Opt(), (1u << 4) | (1u << 6));
  description->SetAllowDeleteRecord(true);
  EXPECT_EQ(description->Tab_Opt(), 1u << 4);
  description->SetAllowInsertRecord(false);
  EXPECT_FALSE(description->GetAllowInsertRecord());
  EXPECT_EQ(description->Tab_Opt(), (1u << 4) | (1u << 7));
}

TEST(TV_TableDescription, LayerTestsByTypeAndBits) {
  struct TCase {
    quint16 Type;
    quint32 Options;
    bool Layer, WithComponents, CalcFromDepth;
  };
  const TCase cases[] = {
      {19, (1u << 8) | (1u << 13), true, true, true},
      {19, 1u << 13, true, false, false},
      {2, 1u << 8, true, true, false},
      {18, (1u << 8) | (1u << 13), false, false, false},
  };
  for (const TCase& c : cases) {
    auto description = Description(c.Type, c.Options);
    EXPECT_EQ(description->IsLayerDataTable(), c.Layer) << c.Type;
    EXPECT_EQ(description->IsLayerDataTableWithComponents(), c.WithComponents) << c.Type;
    EXPECT_EQ(description->CalculateLayerFromDepth(), c.CalcFromDepth) << c.Type;
  }
  EXPECT_TRUE(Description(2, 1u << 10)->IsObjectGroundDescription());
  EXPECT_TRUE(Description(34, 0)->IsEGISGeometryData());
}

TEST(TV_TableDescription, UnitsOnlyForDataTables) {
  for (quint16 type : {10, 12, 13, 14, 18, 24, 25, 34, 64, 65})
    EXPECT_FALSE(Description(type, 0)->CanHaveUnits()) << type;
  for (quint16 type : {1, 9, 11, 15, 16, 19, 22, 23, 26, 33})
    EXPECT_TRUE(Description(type, 0)->CanHaveUnits()) << type;
}

TEST(TV_TableDescription, InvestigationTypeIsPaddedToThreeCharacters) {
  auto description = Description(1, 0);
  description->SetTab_InvestigationType("B");
  EXPECT_EQ(description->GetInvTypeDesc(), "???");
  description->CorrectInvType();
  EXPECT_EQ(description->Tab_InvestigationType(), "B??");
  EXPECT_EQ(description->GetInvTypeDesc(), "B??");
  description->SetTab_InvestigationType("ABCD");
  description->CorrectInvType();
  EXPECT_EQ(description->Tab_InvestigationType(), "ABCD");
  EXPECT_EQ(description->GetInvTypeDesc(), "ABC");

  EXPECT_EQ(Description(1, 0)->GetInvTypeRegType(), 1);
  EXPECT_EQ(Description(8, 0)->GetInvTypeRegType(), 2);
  EXPECT_EQ(Description(9, 0)->GetInvTypeRegType(), 3);
  EXPECT_EQ(Description(2, 0)->GetInvTypeRegType(), 0);
}

TEST(TV_TableDescription, NamesAndTypeTexts) {
  EXPECT_EQ(TVClass_TableDescription::GetTabTypeAsString(17), QString());
  EXPECT_EQ(TVClass_TableDescription::GetTabTypeAsString(5), QString::fromUtf8("Ausbau Verfüllung"));
  EXPECT_EQ(TVClass_TableDescription::GetTabTypeAsString(37), "Vorlix-Klasse an Objektart");

  // An older description with only Tab_Name carries it as a localized text once loaded.
  auto older = Description(2, 0);
  older->SetTab_Name("Layers");
  older->SetTab_Desc("LOCDEPTH");
  TVorlixStream stream;
  older->SaveVorlixClassToStream(stream);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_TableDescription>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->GetDisplayName_LocalizeStrings()->GetString(TResourceLanguage::vstr_automatic),
            "Layers");
  EXPECT_EQ(loaded->GetDisplayNameCLDefault(), "Layers");
  EXPECT_EQ(loaded->DisplayNameDesc(), "Layers [LOCDEPTH]");
}

TEST(TV_TableDescription, NewDescriptionSupportsPolygonsOnly) {
  auto description = Description(34, 0);
  EXPECT_EQ(description->GetSupportedGeometries(), TSupportedGeometries({gmPolygon}));
  description->GetTab_ExtOptions()->GetTableExtOption_Geometry()->SetSupportsLine(true);
  EXPECT_EQ(description->GetSupportedGeometries(), TSupportedGeometries({gmLine, gmPolygon}));
}

TEST(TV_SchemaTypes, FixedObjectTypeCodes) {
  struct TCase {
    bool (*Test)(const QString&);
    const char* Code;
    bool Expected;
  };
  const TCase cases[] = {
      {IsLayerQueryObjectType, "v1borlog", true},
      {IsLayerQueryObjectType, "ABDBSEP3", true},
      {IsLayerQueryObjectType, "", false},
      {IsWelkObjectType, "welkhydi", true},
      {IsWelkObjectType, "", false},
      {IsSearchClassObjectType, "V1SRCLAS", true},
      {IsSearchClassObjectType, "V1SRCLAS2", false},
      {IsNiproObjectType, "niprogeo", true},
      {IsNiproObjectType, "", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Test(QString::fromUtf8(c.Code)), c.Expected) << c.Code;

  EXPECT_FALSE(IsLayerQueryTableOfObjectType("V1BORLOG", "ANY"));
  EXPECT_TRUE(IsLayerQueryTableOfObjectType("mtowstv2", ""));

  // The customer project is an installation setting.
  SetCustomerProjectCodes("CUSTPROJ", "CUSTLAY");
  EXPECT_TRUE(IsLayerQueryObjectType("custproj"));
  EXPECT_TRUE(IsNiproObjectType("CUSTPROJ"));
  EXPECT_TRUE(IsLayerQueryTableOfObjectType("CUSTPROJ", "custlay"));
  EXPECT_FALSE(IsLayerQueryTableOfObjectType("CUSTPROJ", "OTHER"));
  SetCustomerProjectCodes(QString(), QString());
  EXPECT_FALSE(IsLayerQueryObjectType("CUSTPROJ"));
}
