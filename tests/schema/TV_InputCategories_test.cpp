#include "schema/TV_InputCategories.h"

#include "core/VorlixResText.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_ObjectTypeInputCategories> TwoCategories() {
  auto categories = TV_Vorlix::CreateRoot<TVClass_ObjectTypeInputCategories>();
  for (const auto& [code, name] : {std::pair{"A", "Short form"}, std::pair{"B", "Full form"}}) {
    auto* category = categories->AddClassToCollection<TVClass_ObjectTypeInputCategory>();
    category->SetCategoryCode(QLatin1String(code));
    category->SetCategoryName(QLatin1String(name));
  }
  return categories;
}

TVClass_DataSequenceNameObj* AddName(TVClass_DataSequenceNameObjs& ANames, const QString& ASND,
                                     const QString& ADisplay, const QString& AZidi = QString()) {
  auto* name = ANames.AddClassToCollection<TVClass_DataSequenceNameObj>();
  name->SetSNDName(ASND);
  name->SetDisplayName(ADisplay);
  name->SetParDesc(ADisplay + QStringLiteral(" desc"));
  name->SetZIDI_ID(AZidi);
  return name;
}

} // namespace

TEST(TV_InputCategories, CodesNamesAndLookups) {
  auto categories = TwoCategories();
  EXPECT_EQ(categories->InputCategoriesCodes(), "A,B");
  EXPECT_EQ(TV_Vorlix::CreateRoot<TVClass_ObjectTypeInputCategories>()->InputCategoriesCodes(),
            QString());

  TVorlixStringObjects lines;
  categories->GetCategoriesNamesDefault(lines);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0].Text, "(" + LoadResText(2454) + ")");
  EXPECT_EQ(lines[1].Text, "Short form [A]");
  EXPECT_EQ(lines[2].Text, "Full form [B]");
  EXPECT_EQ(lines[2].Object, categories->Category(1));

  EXPECT_TRUE(categories->HasCategoryCode("B"));
  EXPECT_FALSE(categories->HasCategoryCode("a"));
  EXPECT_EQ(categories->Category(0)->GetUserClassName(), "A: Short form");
}

TEST(TV_InputCategories, DataSequenceNames) {
  auto names = TV_Vorlix::CreateRoot<TVClass_DataSequenceNameObjs>();
  AddName(*names, "QC", "Cone resistance", "Z1");
  AddName(*names, "FS", "Friction");
  EXPECT_EQ(names->GetDisplayName("qc"), "Cone resistance");
  EXPECT_EQ(names->GetParDesc("Fs"), "Friction desc");
  EXPECT_EQ(names->GetDisplayName("XX"), QString());
  EXPECT_EQ(names->GetParDesc("XX"), QString());

  QStringList list;
  names->List_AddSNDNAMES(list);
  EXPECT_EQ(list, QStringList({"qc", "fs"}));
  list.clear();
  names->List_AddZIDI_IDS(list);
  EXPECT_EQ(list, QStringList({"z1"}));

  EXPECT_EQ(names->NameObj(0)->GetUserClassName(), "QC");
  names->NameObj(0)->SetSNDName(QString());
  EXPECT_EQ(names->NameObj(0)->GetUserClassName(), LoadResText(8119));
}
