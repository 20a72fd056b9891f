#include "core/VorlixStringList.h"
#include "data/access/TV_ProjectParams.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_ProjectParams> Params(const QString& AID, quint32 AOptions = 0) {
  auto params = TV_Vorlix::CreateLocal<TVClass_ProjectParams>();
  params->SetPrjID(AID);
  params->SetPrjOptions(AOptions);
  return params;
}

} // namespace

TEST(ProjectParams, OptionBitsAndDeletion) {
  struct {
    quint32 Options;
    bool ReadOnly, NoInsert, NoProjectDelete, CanDelete;
  } const cases[] = {
      {0, false, false, false, true},   {1, true, false, false, false},
      {2, false, true, false, true},    {64, false, false, false, true}, // bit 6 has no meaning
      {128, false, false, true, false},
  };
  for (const auto& c : cases) {
    const auto params = Params("P", c.Options);
    EXPECT_EQ(params->IsReadOnly(), c.ReadOnly) << c.Options;
    EXPECT_EQ(params->NoObjectInsert(), c.NoInsert) << c.Options;
    EXPECT_EQ(params->NoProjectDelete(), c.NoProjectDelete) << c.Options;
    EXPECT_EQ(params->CanDelete(), c.CanDelete) << c.Options;
  }
}

TEST(ProjectParams, ClearingKeepsTheGUID) {
  const auto params = Params("PRJ001", 5);
  params->SetPrjName("Quarry");
  params->SetPrjDatabaseName("Main");
  params->SetPrjCreateDate(45000);
  params->SetPrjGUID("{A}");
  params->EnhancedProjectParams()->AddString("x");
  params->ClearProperties();
  EXPECT_EQ(params->PrjID(), QString());
  EXPECT_EQ(params->PrjName(), QString());
  EXPECT_EQ(params->PrjDatabaseName(), QString());
  EXPECT_EQ(params->PrjOptions(), 0u);
  EXPECT_EQ(params->PrjCreateDate(), 0);
  EXPECT_EQ(params->EnhancedProjectParams()->Count(), 0);
  EXPECT_EQ(params->PrjGUID(), "{A}");
}

TEST(ProjectList, FindsIgnoringCaseAndAddsEachProjectOnce) {
  auto list = TV_Vorlix::CreateLocal<TVClass_ProjectList>();
  const auto params = Params("PRJ001");
  list->CheckAddProjectParams(params.get());
  list->CheckAddProjectParams(Params("prj001").get());
  EXPECT_EQ(list->Count(), 1);
  ASSERT_NE(list->FindProjectParams("Prj001"), nullptr);
  EXPECT_NE(list->FindProjectParams("Prj001"), params.get());
  EXPECT_EQ(list->FindProjectParams("PRJ002"), nullptr);
  list->RemoveProjectParams("prj001");
  EXPECT_EQ(list->Count(), 0);
}
