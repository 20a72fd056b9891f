#include "schema/TV_OnlineObjectTypeVersions.h"

#include "config/VorlixSystemData.h"
#include "core/VorlixStreams.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_ObjectTypeVersions.h"
#include "measure/TV_UnitSystems.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

struct TSetRow {
  const char* Version;
  TErrorType Error;
};

void AddSets(TVClass_ObjectType& AType, std::initializer_list<TSetRow> ARows) {
  for (const TSetRow& row : ARows) {
    auto* set = AType.ObjectTypeVersionOptionSets()
                    ->AddClassToCollection<TVClass_ObjectTypeVersionOptionSet>();
    set->SetVersionStr(QString::fromLatin1(row.Version));
    set->SetErrorType(row.Error);
  }
}

TVClass_OnlineObjectTypeVersion* AddOnline(TVClass_OnlineObjectTypeVersions& AList,
                                           const char* ADescriptor, const char* AVersion,
                                           const char* AURLFile) {
  auto* item = AList.AddClassToCollection<TVClass_OnlineObjectTypeVersion>();
  item->ObjectType()->SetDescriptor(QString::fromLatin1(ADescriptor));
  AddSets(*item->ObjectType(), {{AVersion, TErrorType::et_Warning}});
  item->SetURLFile(QString::fromLatin1(AURLFile));
  return item;
}

} // namespace

TEST(OnlineObjectTypeVersions, LookupsAndDuplicateDescriptors) {
  auto holder = TV_Vorlix::CreateRoot<TVClass_OnlineObjectTypeVersionsHolder>();
  TVClass_OnlineObjectTypeVersions& list = *holder->OnlineObjectTypeVersions();
  auto* first = AddOnline(list, "BOR", "2.0.0", "BOR.zip");
  AddOnline(list, "WELL", "1.1.0", "WELL.zip");
  AddOnline(list, "BOR", "3.0.0", "BOR3.zip");

  EXPECT_EQ(list.GetByDescriptor("bor"), first);
  EXPECT_EQ(list.GetVersionStr("BOR"), "2.0.0");
  EXPECT_EQ(list.GetURLFile("well"), "WELL.zip");
  EXPECT_EQ(list.GetByDescriptor("CPT"), nullptr);
  EXPECT_EQ(list.GetVersionStr("CPT"), "");
  EXPECT_EQ(list.GetURLFile("CPT"), "");

  QStringList descriptors, duplicates;
  list.GetDescriptors(descriptors, duplicates);
  EXPECT_EQ(descriptors, QStringList({"BOR", "WELL"}));
  EXPECT_EQ(duplicates, QStringList({"BOR"}));
}

TEST(OnlineObjectTypeVersions, ListFileRoundTripsWithItsHeader) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath("ObjectTypeVersions");
  auto holder = TV_Vorlix::CreateRoot<TVClass_OnlineObjectTypeVersionsHolder>();
  AddOnline(*holder->OnlineObjectTypeVersions(), "BOR", "2.0.0", "BOR.zip");
  holder->SaveVorlixClassToFile(fileName);

  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("VORLIX-ONLINEOTVERSIONS"));
  auto loaded = TV_Vorlix::CreateRoot<TVClass_OnlineObjectTypeVersionsHolder>();
  loaded->LoadVorlixClassFromFile(fileName, true);
  EXPECT_EQ(loaded->OnlineObjectTypeVersions()->GetURLFile("BOR"), "BOR.zip");
  EXPECT_EQ(loaded->OnlineObjectTypeVersions()->GetVersionStr("BOR"), "2.0.0");

  // A file of another class is refused by the header check.
  auto other = TV_Vorlix::CreateRoot<TVClass_UnitSystemsHolder>();
  other->SaveVorlixClassToFile(fileName);
  EXPECT_ANY_THROW(loaded->LoadVorlixClassFromFile(fileName, true));
}

TEST(ObjectTypeUpdate, CriticalWhenAnErrorVersionLiesBetweenSourceAndDestination) {
  const struct {
    const char* Source;
    bool Critical;
  } cases[] = {{"1.0.0", true}, {"1.5.0", false}, {"2.0.0", false}};
  for (const auto& c : cases) {
    auto update = TV_Vorlix::CreateRoot<TVClass_ObjectTypeUpdate>();
    AddSets(*update->SourceObjectType(), {{c.Source, TErrorType::et_Warning}});
    AddSets(*update->DestObjectType(),
            {{"2.0.0", TErrorType::et_Warning}, {"1.5.0", TErrorType::et_Error}});
    EXPECT_EQ(update->HasError(), c.Critical) << c.Source;
  }
}

TEST(ObjectTypeUpdate, CopyTakesTheRunTimeFlags) {
  auto update = TV_Vorlix::CreateRoot<TVClass_ObjectTypeUpdate>();
  EXPECT_FALSE(update->WasUpdated());
  EXPECT_FALSE(update->NeedSndConvert());
  update->SetWasUpdated(true);
  update->SetNeedSndConvert(true);
  update->SetURLFile("X.zip");
  auto copy = TV_Vorlix::CreateRoot<TVClass_ObjectTypeUpdate>();
  copy->AssignClass(update.get());
  EXPECT_TRUE(copy->WasUpdated());
  EXPECT_TRUE(copy->NeedSndConvert());
  EXPECT_EQ(copy->URLFile(), "X.zip");
}

class ObjectTypeUpdatesTest : public testing::Test {
protected:
  void SetUp() override {
    SavedRows = CriticalObjectTypes();
    // A version is never below "1.0.0", so the rows ask for more here.
    CriticalObjectTypes() = {{"CRIT1", "2.0.0", "CRIT1.zip"},
                             {"CRIT2", "2.0.0", "CRIT2.zip"},
                             {"CRIT3", "2.0.0", "CRIT3.zip"}};
    AdoptSystemObjectTypeDefinitions(TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>());
  }
  void TearDown() override {
    AdoptSystemObjectTypeDefinitions(nullptr);
    CriticalObjectTypes() = SavedRows;
  }
  void Install(const char* ADescriptor, const char* AVersion) {
    auto* type =
        SystemObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    type->SetDescriptor(QString::fromLatin1(ADescriptor));
    AddSets(*type, {{AVersion, TErrorType::et_Warning}});
  }

  std::vector<TCriticalObjectType> SavedRows;
};

TEST_F(ObjectTypeUpdatesTest, NothingCriticalInstalledGivesNoUpdate) {
  Install("OTHER", "1.1.0");
  auto updates = TV_Vorlix::CreateRoot<TVClass_ObjectTypeUpdates>();
  EXPECT_FALSE(updates->CheckCriticalObjectTypes());
  EXPECT_EQ(updates->Count(), 0);
  EXPECT_TRUE(updates->UpdateList.isEmpty());
  EXPECT_FALSE(updates->HasError());
}

TEST_F(ObjectTypeUpdatesTest, InstalledBelowTheMinimumIsListedWithItsArchive) {
  Install("CRIT2", "1.5.0");
  Install("CRIT3", "2.0.0");
  auto updates = TV_Vorlix::CreateRoot<TVClass_ObjectTypeUpdates>();
  EXPECT_TRUE(updates->CheckCriticalObjectTypes());
  EXPECT_EQ(updates->UpdateList, QStringList({"CRIT2"}));
  ASSERT_EQ(updates->Count(), 1);
  EXPECT_EQ(updates->Item(0)->URLFile(), "CRIT2.zip");
  EXPECT_EQ(updates->Item(0)->SourceObjectType()->Descriptor(), "CRIT2");
  EXPECT_EQ(updates->Item(0)->SourceObjectType()->VersionStr(), "1.5.0");

  // The list is refilled, the collection is not emptied.
  EXPECT_TRUE(updates->CheckCriticalObjectTypes());
  EXPECT_EQ(updates->UpdateList.size(), 1);
  EXPECT_EQ(updates->Count(), 2);
}

TEST_F(ObjectTypeUpdatesTest, HasErrorAndTheDownloadEvent) {
  auto updates = TV_Vorlix::CreateRoot<TVClass_ObjectTypeUpdates>();
  updates->FireAddDownloadUpdate(); // without a handler: nothing happens
  TVClass_ObjectTypeUpdates* sender = nullptr;
  updates->AddDownloadUpdate = [&](TVClass_ObjectTypeUpdates* ASender) { sender = ASender; };
  updates->FireAddDownloadUpdate();
  EXPECT_EQ(sender, updates.get());

  auto* item = updates->AddClassToCollection<TVClass_ObjectTypeUpdate>();
  AddSets(*item->DestObjectType(), {{"2.0.0", TErrorType::et_Warning}});
  EXPECT_FALSE(updates->HasError());
  AddSets(*item->DestObjectType(), {{"1.5.0", TErrorType::et_Error}});
  EXPECT_TRUE(updates->HasError());
}
