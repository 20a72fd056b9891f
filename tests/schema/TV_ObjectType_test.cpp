#include "schema/TV_ObjectType.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "schema/TV_DataSequenceTypes.h"
#include "schema/TV_InputCategories.h"
#include "schema/TV_ObjectTypeVersions.h"
#include "schema/TV_TableStructures.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The definitions holder of the installation tools, until the program builds it.
class TVClass_ObjectTypeDefinitionsHolderStandIn : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeDefinitionsHolderStandIn, TV_Vorlix)
};

} // namespace

VORLIX_IMPLEMENT_STAND_IN(TVClass_ObjectTypeDefinitionsHolderStandIn, TV_Vorlix,
                          "TVClass_ObjectTypeDefinitionsHolder", {})

TEST(TV_ObjectType, OptionBits) {
  auto objectType = TV_Vorlix::CreateRoot<TVClass_ObjectType>();
  struct TCase {
    quint32 Options;
    bool AllowCreate, GeneralMask, DocumentMask;
  } cases[] = {{0x80, false, false, true},
               {0x20, false, false, false},
               {0xA0, false, false, false},
               {0x00, true, true, false},
               {0x1FF, false, false, false}};
  for (const TCase& c : cases) {
    objectType->SetOptions(c.Options);
    EXPECT_EQ(objectType->AllowCreateObject(), c.AllowCreate) << c.Options;
    EXPECT_EQ(objectType->CanUseMask(TVorlixMaskType::vmaskt_GeneralData), c.GeneralMask);
    EXPECT_EQ(objectType->CanUseMask(TVorlixMaskType::vmaskt_Documents), c.DocumentMask);
    EXPECT_FALSE(objectType->CanUseMask(TVorlixMaskType::vmaskt_LayerData));
  }
  objectType->SetOptions(0x1FF);
  objectType->SetCanCreate(false);
  EXPECT_EQ(objectType->Options(), 0x1FBu);
  objectType->SetCanCreateMesProgramms(false);
  EXPECT_EQ(objectType->Options(), 0x1EBu);
  EXPECT_TRUE(objectType->HasDynamicUnits());
  EXPECT_TRUE(objectType->AllowOnMobileDevices());

  QStringList captions{"old"};
  TVClass_ObjectType::GetOptionList(captions);
  ASSERT_EQ(captions.size(), 9);
  EXPECT_EQ(captions[2], "Objektart wird beim 'Anlegen' angezeigt");
}

TEST(TV_ObjectType, Versions) {
  auto objectType = TV_Vorlix::CreateRoot<TVClass_ObjectType>();
  EXPECT_EQ(objectType->VersionStr(), "1.0.0");
  const std::pair<const char*, bool> lower[] = {
      {"1.0.0", false}, {"1.0.1", true}, {"0.9.9", false}, {"", false}, {"abc", false}};
  for (const auto& [version, expected] : lower)
    EXPECT_EQ(objectType->VersionIsLower(QLatin1String(version)), expected) << version;

  objectType->PrepareVersionStrFromDB("2.3.4");
  EXPECT_EQ(objectType->VersionStr(), "2.3.4");
  EXPECT_TRUE(objectType->HasErrorSinceVersion("2.0.0"));
  EXPECT_FALSE(objectType->HasErrorSinceVersion("2.3.4"));
}

TEST(TV_ObjectType, PlainDisplayNameMovesIntoTheLanguageTexts) {
  auto stored = TV_Vorlix::CreateRoot<TVClass_ObjectType>();
  stored->SetDescriptor("V1BORLOG");
  stored->SetStoredDisplayName("Bohrung");
  ASSERT_EQ(stored->DisplayName_LocalizeStrings()->Count(), 0);

  auto loaded = TV_Vorlix::CreateRoot<TVClass_ObjectType>();
  loaded->LoadFromClassXMLString(stored->SaveToClassXMLString());
  TVClass_LocalizeStrings* names = loaded->DisplayName_LocalizeStrings();
  ASSERT_EQ(names->Count(), 1);
  EXPECT_EQ(names->GetString(TResourceLanguage::vstr_automatic), "Bohrung");
  EXPECT_EQ(loaded->DisplayNameCLDefault(), "Bohrung");
  EXPECT_EQ(loaded->GetUserClassName(), "Bohrung");

  // Below the definitions holder the caption carries the descriptor.
  auto holder = CreateOfNumberOrStandIn(1256, &TVClass_ObjectTypeDefinitionsHolderStandIn::StaticClass());
  loaded->ParentVorlix = holder.get();
  EXPECT_EQ(loaded->GetUserClassName(), "Bohrung[V1BORLOG]");
  loaded->ParentVorlix = nullptr;
}

TEST(TV_ObjectType, CoreTableNames) {
  auto objectType = TV_Vorlix::CreateRoot<TVClass_ObjectType>();
  auto names = [&] {
    QStringList list;
    objectType->CoreTableNames()->GetItems(list, false);
    return list;
  };
  objectType->SetCoreTableDescriptors({"V1LOC", "DINT4022", "DINT4022"});
  objectType->ReplaceCoreTableDescriptor("dint4022", "LAYERS");
  EXPECT_EQ(names(), QStringList({"V1LOC", "LAYERS", "DINT4022"}));
  objectType->ReplaceCoreTableDescriptor("NONE", "X");
  objectType->AddCoreTableDescriptorCondition("v1loc", "WELL");
  objectType->AddCoreTableDescriptorCondition("NONE", "OTHER");
  objectType->DeleteCoreTableDescriptor("dint4022");
  EXPECT_EQ(names(), QStringList({"V1LOC", "LAYERS", "WELL"}));
  objectType->AddCoreTableDescriptor("V1LOC");
  EXPECT_EQ(names().size(), 4);
}

TEST(TV_ObjectType, RuntimeMembersAndInputCategory) {
  auto objectType = TV_Vorlix::CreateRoot<TVClass_ObjectType>();
  ASSERT_TRUE(objectType->DataSequenceTypesHolder());
  EXPECT_EQ(objectType->DataSequenceTypesHolder()->ParentVorlix, nullptr);
  EXPECT_EQ(objectType->SystemViewTableStructures()->ParentVorlix, objectType.get());
  EXPECT_EQ(objectType->DerivativeTablesStructures()->ParentVorlix, objectType.get());
  ASSERT_TRUE(objectType->InputMasksRef());

  auto* category = objectType->InputCategories()->AddClassToCollection<TVClass_ObjectTypeInputCategory>();
  category->SetCategoryCode("A");
  category->SetCategoryName("Short form");
  objectType->CurrentInputCategory = "B";
  EXPECT_EQ(objectType->CurrentInputCategoryName(), QString());
  objectType->CurrentInputCategory = "a";
  EXPECT_EQ(objectType->CurrentInputCategoryName(), QString());
  objectType->CurrentInputCategory = "A";
  EXPECT_EQ(objectType->CurrentInputCategoryName(), "Short form");

  // A copy takes the stored values, not the run-time contents.
  objectType->SetDescriptor("V1BORLOG");
  objectType->DerivativeTablesStructures()->AddClassToCollection<TVClass_TableStructure>();
  auto copy = objectType->CreateRootClassCopy();
  auto* copied = static_cast<TVClass_ObjectType*>(copy.get());
  EXPECT_EQ(copied->Descriptor(), "V1BORLOG");
  EXPECT_EQ(copied->DerivativeTablesStructures()->Count(), 0);
  EXPECT_TRUE(copied->CurrentInputCategory.isEmpty());
}

TEST(TV_ObjectType, GroundwaterCalculations) {
  TObjectTypeGWaterCalculations calculations;
  EXPECT_EQ(calculations.GetGWSingleTableDesc(), QString());
  calculations.Insert(std::make_unique<TObjectTypeGWaterCalculation>(
      "GWDATA", TGWaterCalculation::GWaterCalculation_GW));
  EXPECT_EQ(calculations.GetGWSingleTableDesc(), "GWDATA");
  calculations.Insert(std::make_unique<TObjectTypeGWaterCalculation>(
      "LEVELS", TGWaterCalculation::GWaterCalculation_DrillWaterlevels));
  EXPECT_EQ(calculations.GetGWSingleTableDesc(), QString());
  ASSERT_TRUE(calculations.FindCalculation("levels"));
  EXPECT_EQ(calculations.FindCalculation("levels")->CalculationType,
            TGWaterCalculation::GWaterCalculation_DrillWaterlevels);
  EXPECT_EQ(calculations.FindCalculation("NONE"), nullptr);
}

TEST(TV_ObjectType, StringsList) {
  auto strings = TV_Vorlix::CreateRoot<TVClass_Strings>();
  strings->AddStrings(QStringList{"a", "B"}, false);
  strings->AddString("c");
  EXPECT_EQ(strings->GetString(1), "B");
  EXPECT_TRUE(strings->HasString("b", true));
  EXPECT_FALSE(strings->HasString("b", false));
  auto list = TV_Vorlix::CreateRoot<TVClass_StringList>();
  list->SetItems({"x", "y"});
  strings->AddStrings(list.get(), true);
  QStringList items;
  strings->AsItems(items);
  EXPECT_EQ(items, QStringList({"x", "y"}));
  EXPECT_THROW(strings->GetString(5), EArgumentOutOfRangeException);
}
