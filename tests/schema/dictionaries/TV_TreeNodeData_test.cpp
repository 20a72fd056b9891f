#include "schema/dictionaries/TV_TreeNodeData.h"

#include <gtest/gtest.h>

TEST(TV_TreeNodeData, NameAndDescriptorOfALine) {
  struct TCase {
    const char* Line;
    const char* Name;
    const char* Descriptor;
  } const cases[] = {
      {"Lead [PB]", "Lead", "PB"},
      {"Lead  [PB]  ", "Lead", "PB"},
      {"Zinc [ZN [total]]", "Zinc [ZN", "ZN [total]"},
      {"pH [a] value [PH]", "pH [a] value", "PH"},
      {"Lead\tPB", "Lead", ""},
      {"Depth   ", "Depth", ""},
      {"Depth", "Depth", ""},
      {"odd] text", "odd] text", "odd"},
      {"[PB]", "", "PB"},
      {"", "", ""},
  };
  for (const TCase& c : cases) {
    QString name;
    QString descriptor;
    SplitNameDescriptorLine(QString::fromUtf8(c.Line), name, descriptor);
    EXPECT_EQ(name, QString::fromUtf8(c.Name)) << c.Line;
    EXPECT_EQ(descriptor, QString::fromUtf8(c.Descriptor)) << c.Line;
  }
}

TEST(TV_TreeNodeData, NameDescListKeepsOrderAndSortsByNameThenDescriptor) {
  auto items = TV_Vorlix::CreateRoot<TVClass_TreeNodeDatas>();
  items->AddNameDescList({"Zinc [ZN]", "Lead [PB2]", "Lead [PB1]"}, 7);
  ASSERT_EQ(items->Count(), 3);
  EXPECT_EQ(items->Item(0)->Name(), "Zinc");
  EXPECT_EQ(items->Item(1)->Descriptor(), "PB2");
  for (qint32 i = 0; i < items->Count(); ++i) {
    EXPECT_EQ(items->Item(i)->ImageIndex(), 7);
    EXPECT_TRUE(items->Item(i)->MesUnit().isEmpty());
    EXPECT_EQ(items->Item(i)->FieldDef(), nullptr);
  }
  EXPECT_LT(items->Item(2)->GetSortValue().toString(), items->Item(1)->GetSortValue().toString());
  EXPECT_LT(items->Item(1)->GetSortValue().toString(), items->Item(0)->GetSortValue().toString());
}
