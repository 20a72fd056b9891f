#include "core/VorlixValidation.h"

#include "core/TV_OBJ.h"
#include "core/VorlixStringTables.h"

#include "VorlixFakeTreeView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <tuple>
#include <vector>

namespace {

// A checked class: invalid while property 1 is set; records the objects it tested.
class TVClass_Checked : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Checked, TV_Vorlix)
public:
  static inline std::vector<const TV_Vorlix*>* Tested = nullptr;

  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override {
    if (Tested) Tested->push_back(AClass);
    if (!GetPVBoolean(1)) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 1855;
    ValidInfo.ErrorChar = QLatin1Char(';');
    return false;
  }
};
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_Checked, TV_Vorlix, {
  {1, VType<TV_PropertyByte>, {}, "Invalid"},
})
// clang-format on

TVClass_Checked* AddChecked(TV_Vorlix& AParent, quint8 AIdent) {
  AParent.SetObject(AIdent, TV_Vorlix::Create<TVClass_Checked>());
  return AParent.GetChild<TVClass_Checked>(AIdent);
}

// Every test reads the English texts.
class Validation : public ::testing::Test {
protected:
  void SetUp() override {
    FSavedLanguage = UserLanguage;
    UserLanguage = TResourceLanguage::vstr_english;
  }
  void TearDown() override {
    UserLanguage = FSavedLanguage;
    TVClass_Checked::Tested = nullptr;
  }

private:
  TResourceLanguage FSavedLanguage{};
};

} // namespace

TEST_F(Validation, ClearGivesTheStartValuesAlsoAfterAWarning) {
  TTV_ValidInfo info;
  auto someObject = TV_Vorlix::Create<TVClass_Checked>();
  info.InFieldIndex = 4;
  info.InFieldLongName = "Depth";
  info.InFieldMaxLen = 20;
  info.InFieldDictionaryRestriction->InputCategory = "B";
  info.InFieldDictionaryRestriction->InputCategoryWarning = true;
  info.InFieldLayerSEP1Dict = 7;
  info.InLayerValidType = TTV_ValidLayerType::rt_ka4;
  info.InLayerTop = 1.5;
  info.WithShowMessage = false;
  info.IsWarning = true;
  info.IsValid = false;
  info.InvalidClass = someObject.get();
  info.ErrorMessage = "bad";
  info.ErrorChar = QLatin1Char(';');
  info.ErrorRelNode = someObject.get();

  info.Clear();
  EXPECT_EQ(info.InFieldIndex, -1);
  EXPECT_EQ(info.InFieldLongName, "");
  EXPECT_EQ(info.InFieldMaxLen, 0);
  EXPECT_EQ(info.InFieldDictionaryRestriction->InputCategory, "");
  EXPECT_FALSE(info.InFieldDictionaryRestriction->InputCategoryWarning);
  EXPECT_EQ(info.InFieldLayerSEP1Dict, 2);
  EXPECT_EQ(info.InLayerValidType, TTV_ValidLayerType::rt_standard);
  EXPECT_EQ(info.InLayerTop, 0.0);
  EXPECT_TRUE(info.WithShowMessage);
  EXPECT_FALSE(info.IsWarning);
  EXPECT_TRUE(info.IsValid);
  EXPECT_EQ(info.InvalidClass, nullptr);
  EXPECT_EQ(info.ErrorMessage, "");
  EXPECT_TRUE(info.ErrorChar.isNull());
  EXPECT_EQ(info.ErrorRelNode, nullptr);
  EXPECT_EQ(info.FindVisibleInvalidClass(), nullptr);
}

TEST_F(Validation, RestrictionAssignLeavesTheSearchResult) {
  TDictionaryQueryRestriction source;
  source.ClassNodes = "1;4";
  source.CodeStartsWith = "G";
  source.InputCategory = "B";
  source.InputCategoryName = "Soil";
  source.EmptyClass = true;
  source.InputCategoryWarning = true;

  TDictionaryQueryRestriction target;
  target.Assign(source);
  EXPECT_EQ(target.ClassNodes, "1;4");
  EXPECT_EQ(target.CodeStartsWith, "G");
  EXPECT_EQ(target.InputCategory, "B");
  EXPECT_EQ(target.InputCategoryName, "Soil");
  EXPECT_TRUE(target.EmptyClass);
  EXPECT_FALSE(target.InputCategoryWarning);

  target.InputCategoryWarning = true;
  target.Assign(TDictionaryQueryRestriction());
  EXPECT_TRUE(target.InputCategoryWarning);
  EXPECT_EQ(target.ClassNodes, "");
  EXPECT_FALSE(target.EmptyClass);
}

TEST_F(Validation, MessageByErrorNumber) {
  TTV_ValidInfo info;
  EXPECT_EQ(info.ValidMessageByErrorNumber(), "");

  info.ErrorNumber = 1855;
  info.ErrorChar = QLatin1Char(';');
  EXPECT_EQ(info.ValidMessageByErrorNumber(), "The divider ; may only be used once in this field!");
  info.ErrorNumber = 8894;
  info.InFieldMaxLen = 40;
  EXPECT_EQ(info.ValidMessageByErrorNumber(),
            "The length of the data field exceeds the maximum length of 40 characters.");
  info.ErrorNumber = 1946;
  EXPECT_EQ(info.ValidMessageByErrorNumber(), "Tables");
  // The number is taken as a 16-bit text id.
  info.ErrorNumber = 0x10000 + 1946;
  EXPECT_EQ(info.ValidMessageByErrorNumber(), "Tables");
}

TEST_F(Validation, CheckClassValidWalksDepthFirstAndStopsAtTheFirstFailure) {
  // root: a (a1, a2), property, b
  auto root = TV_Vorlix::Create<TVClass_Checked>();
  TVClass_Checked* a = AddChecked(*root, 2);
  TVClass_Checked* a1 = AddChecked(*a, 2);
  TVClass_Checked* a2 = AddChecked(*a, 3);
  TVClass_Checked* b = AddChecked(*root, 3);
  std::vector<const TV_Vorlix*> tested;
  TVClass_Checked::Tested = &tested;

  TTV_ValidInfo info;
  info.IsWarning = true;
  EXPECT_TRUE(root->CheckClassValid(info, true));
  EXPECT_EQ(tested, (std::vector<const TV_Vorlix*>{root.get(), a, a1, a2, b}));
  EXPECT_EQ(info.InvalidClass, b) << "after success the last one tested";
  EXPECT_FALSE(info.IsWarning) << "cleared first";

  a1->SetPVBoolean(1, true);
  tested.clear();
  EXPECT_TRUE(root->CheckClassValid(info, false)) << "children are not tested";
  EXPECT_EQ(tested, (std::vector<const TV_Vorlix*>{root.get()}));
  EXPECT_EQ(info.InvalidClass, root.get());

  tested.clear();
  EXPECT_FALSE(root->CheckClassValid(info, true));
  EXPECT_EQ(tested, (std::vector<const TV_Vorlix*>{root.get(), a, a1}));
  EXPECT_EQ(info.InvalidClass, a1);
  EXPECT_FALSE(info.IsValid);
  EXPECT_EQ(info.ValidMessageByErrorNumber(), "The divider ; may only be used once in this field!");

  // The base class has nothing to object to and no warning.
  auto plain = TV_Vorlix::Create<TV_Vorlix>();
  EXPECT_TRUE(plain->CheckClassValid(info, true));
  QString caption = "c", message = "m";
  EXPECT_TRUE(plain->CheckClassWarning(caption, message));
  EXPECT_EQ(caption + message, "cm");
}

TEST_F(Validation, TheVisibleInvalidClassIsTheNearestObjectWithATreeNode) {
  TFakeTreeView view;
  auto root = TV_Vorlix::Create<TVClass_Checked>();
  TVClass_Checked* child = AddChecked(*root, 2);
  TVClass_Checked* grandChild = AddChecked(*child, 2);
  grandChild->SetPVBoolean(1, true);
  root->TreeViewUI_AddRootClassNode(&view); // declared children get no node

  TTV_ValidInfo info;
  ASSERT_FALSE(root->CheckClassValid(info, true));
  ASSERT_EQ(info.InvalidClass, grandChild);
  EXPECT_EQ(info.FindVisibleInvalidClass(), root.get());

  child->TreeViewUI_AddClass(&view, root->TreeViewUI_TreeNode(), nullptr);
  EXPECT_EQ(info.FindVisibleInvalidClass(), child);
  grandChild->TreeViewUI_AddClass(&view, child->TreeViewUI_TreeNode(), nullptr);
  EXPECT_EQ(info.FindVisibleInvalidClass(), grandChild);
  root->TreeViewUI_ClearConnection();
}

TEST_F(Validation, SpellMarksStartAtTheirTextAndAreCutAtTheRightEdge) {
  TVorlixEditSpellChecker checker;
  checker.AddSpellElement(0, TSpellErrorType::mispct_Error, "old");
  checker.PrepareCheck("Ton, Sandd, Kiesx und mehr");
  EXPECT_TRUE(checker.FSpellElements.empty());
  EXPECT_EQ(checker.FContent, "Ton, Sandd, Kiesx und mehr");

  checker.AddSpellElement(5, TSpellErrorType::mispct_Error, "Sandd");
  checker.AddSpellElement(12, TSpellErrorType::mispct_InputCategoryWarning, "Kiesx");
  checker.AddSpellElement(18, TSpellErrorType::mispct_Error, "und"); // starts right of the view
  checker.AddSpellElement(10, TSpellErrorType::mispct_Error, "");    // nothing to underline
  // Ten pixels per character; the text area runs from x 4 to 153 (150 wide).
  const auto width = [](const QString& AText) { return static_cast<qint32>(AText.size()) * 10; };
  const std::vector<TSpellMarkLine> lines = checker.SpellMarkLines(width, QRect(4, 20, 150, 12));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(std::tuple(lines[0].X1, lines[0].X2, lines[0].Y), std::tuple(54, 104, 21));
  EXPECT_EQ(lines[0].Color, QColor(255, 0, 0));
  EXPECT_EQ(std::tuple(lines[1].X1, lines[1].X2, lines[1].Y), std::tuple(124, 154, 21));
  EXPECT_EQ(lines[1].Color, QColor(75, 172, 198));
  EXPECT_EQ(std::tuple(lines[2].X1, lines[2].X2), std::tuple(104, 104));

  QImage image(160, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QPen pen(Qt::green, 3);
  painter.setPen(pen);
  TVorlixEditSpellChecker::DrawSpellMarkLines(painter, lines);
  EXPECT_EQ(painter.pen(), pen);
  painter.end();

  const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
  EXPECT_EQ(at(54, 21), QColor(255, 0, 0));
  EXPECT_EQ(at(103, 21), QColor(255, 0, 0));
  EXPECT_EQ(at(104, 21), QColor(Qt::white)) << "the end point is not drawn";
  EXPECT_EQ(at(53, 21), QColor(Qt::white));
  EXPECT_EQ(at(60, 20), QColor(Qt::white));
  EXPECT_EQ(at(60, 22), QColor(Qt::white));
  EXPECT_EQ(at(124, 21), QColor(75, 172, 198));
  EXPECT_EQ(at(153, 21), QColor(75, 172, 198));
  EXPECT_EQ(at(154, 21), QColor(Qt::white)) << "cut at the right edge";
}
