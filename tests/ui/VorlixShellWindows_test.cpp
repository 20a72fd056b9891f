#include "ui/VorlixShellWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QWidget>

namespace {

TEST(MenuItemCaption, CaptionAndShortcutFromOneText) {
  struct TCase {
    const char* Text;
    const char* Caption;
    QKeySequence Shortcut;
  };
  const TCase cases[] = {
      {"&Save  |sCtrl+S", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Print|sCtrl+Shift+P", "Print", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
      {"  Indented |s F5", "  Indented", QKeySequence(Qt::Key_F5)},
      {"Open", "Open", QKeySequence()}, // no "|s": the shortcut is cleared
      {"Close |s", "Close", QKeySequence()},
  };
  for (const TCase& c : cases) {
    QAction item;
    item.setShortcut(QKeySequence(Qt::Key_F12));
    SetMenuItemCaption(&item, QString::fromUtf8(c.Text));
    EXPECT_EQ(item.text(), QString::fromUtf8(c.Caption)) << c.Text;
    EXPECT_EQ(item.shortcut(), c.Shortcut) << c.Text;
  }
  QAction item("Keep");
  item.setShortcut(QKeySequence(Qt::Key_F12));
  SetMenuItemCaption(&item, QString());
  EXPECT_EQ(item.text(), "Keep");
  EXPECT_EQ(item.shortcut(), QKeySequence(Qt::Key_F12));
}

class Forms : public ::testing::Test {
protected:
  void SetUp() override {
    FMain.show();
    SetVorlixMainForm(&FMain);
  }
  void TearDown() override { SetVorlixMainForm(nullptr); }
  QWidget FMain;
};

TEST_F(Forms, ModalFormOtherThanTheMainForm) {
  EXPECT_EQ(GetModalForm(), nullptr);
  EXPECT_EQ(GetModalOrMainForm(), &FMain);

  QDialog dialog(&FMain);
  dialog.open(); // window-modal, returns at once
  EXPECT_EQ(GetModalForm(), &dialog);
  EXPECT_EQ(GetModalOrMainForm(), &dialog);
  dialog.close();
  EXPECT_EQ(GetModalForm(), nullptr);

  FMain.hide();
  FMain.setWindowModality(Qt::ApplicationModal);
  FMain.show();
  EXPECT_EQ(GetModalForm(), nullptr) << "the main form never counts";
}

TEST_F(Forms, ActiveSubFormIsNeverTheMainForm) {
  QWidget tool;
  tool.show();
  tool.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &tool);
  EXPECT_EQ(GetActiveSubForm(), &tool);
  FMain.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &FMain);
  EXPECT_EQ(GetActiveSubForm(), nullptr);
}

TEST_F(Forms, MainFormEntryClearsWhenTheWindowGoes) {
  auto window = std::make_unique<QWidget>();
  SetVorlixMainForm(window.get());
  EXPECT_EQ(VorlixMainForm(), window.get());
  window.reset();
  EXPECT_EQ(VorlixMainForm(), nullptr);
}

} // namespace
