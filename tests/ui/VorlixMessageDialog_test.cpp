#include "ui/VorlixMessageDialog.h"

#include "core/VorlixResText.h"
#include "ui/VorlixShellWindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

TVorlixMessageDialogRequest Request(std::initializer_list<quint8> ABits, qint32 ADefaultBit = -1) {
  TVorlixMessageDialogRequest request;
  request.Text = "First line\r\nSecond <b>line</b>";
  request.Caption = "Question";
  request.DlgType = mtConfirmation;
  request.HelpCtx = 4711;
  for (quint8 bit : ABits)
    request.Buttons.append(TVorlixMessageButton{bit, MsgDlgButtonCaption(bit),
                                                MsgDlgButtonModalResult(bit), bit == ADefaultBit});
  return request;
}

TVorlixMessageDialog* OpenMessageDialog() {
  return qobject_cast<TVorlixMessageDialog*>(QApplication::activeModalWidget());
}

// Presses a button of the next message dialog once it is shown; the flag
// tells whether one appeared.
void PressWhenShown(int AButtonIndex, std::atomic<bool>* AShown = nullptr) {
  QTimer::singleShot(0, qApp, [AButtonIndex, AShown] {
    if (TVorlixMessageDialog* dialog = OpenMessageDialog()) {
      if (AShown != nullptr) *AShown = true;
      dialog->Buttons().at(AButtonIndex)->click();
    }
  });
}

class MessageDialog : public ::testing::Test {
protected:
  void SetUp() override {
    TVorlixUIBridge::SetMonitorsCallback([] { return QList<QRect>{QRect(0, 0, 1920, 1080)}; });
    TVorlixUIBridge::SetHelpCallback([this](qint32 ACtx) { FHelpShown.append(ACtx); });
  }
  void TearDown() override {
    SetSilentMode(false);
    TVorlixUIBridge::SetMessageDialogHost(nullptr);
    TVorlixUIBridge::SetMonitorsCallback(nullptr);
    TVorlixUIBridge::SetHelpCallback(nullptr);
    TVorlixUIBridge::SetMainWindowCenterCallback(nullptr);
    TVorlixUIBridge::SetUICurrentActiveCenterCallback(nullptr);
  }
  QList<qint32> FHelpShown;
};

TEST_F(MessageDialog, ShowsButtonsInBitOrderWithCaptionsAndDefault) {
  TVorlixMessageDialog dialog(Request({mbYes, mbNo, mbCancel, mbClose}, mbNo));
  dialog.show();
  ASSERT_EQ(dialog.Buttons().size(), 4);
  const quint16 captionIds[] = {1729, 1730, 1652, 0};
  QSet<QString> captions;
  for (int i = 0; i < 4; ++i) {
    const QString text = dialog.Buttons()[i]->text();
    EXPECT_FALSE(text.isEmpty()) << i;
    captions.insert(text);
    if (captionIds[i] != 0) {
      ASSERT_FALSE(LoadResText(captionIds[i]).isEmpty()) << captionIds[i];
      EXPECT_EQ(text, LoadResText(captionIds[i]));
    }
  }
  EXPECT_EQ(captions.size(), 4) << "every button can be told apart";
  EXPECT_TRUE(dialog.Buttons()[1]->isDefault());
  EXPECT_FALSE(dialog.Buttons()[0]->isDefault());
  EXPECT_EQ(dialog.focusWidget(), dialog.Buttons()[1]);
  EXPECT_EQ(dialog.windowTitle(), "Question");
  EXPECT_EQ(dialog.TextLabel()->text(), "First line\nSecond <b>line</b>");
  EXPECT_EQ(dialog.TextLabel()->textFormat(), Qt::PlainText);
}

TEST_F(MessageDialog, HelpButtonShowsHelpAndKeepsTheDialogOpen) {
  TVorlixMessageDialog dialog(Request({mbYes, mbNo, mbHelp}));
  dialog.show();
  dialog.Buttons()[2]->click();
  EXPECT_EQ(FHelpShown, QList<qint32>{4711});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  dialog.Buttons()[1]->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), mrNo);
}

TEST_F(MessageDialog, EscapeAnswersWithCancelNoOrOk) {
  struct TCase {
    std::initializer_list<quint8> Bits;
    int Result;
  };
  const TCase cases[] = {
      {{mbYes, mbNo, mbCancel}, mrCancel},
      {{mbYes, mbNo}, mrNo},
      {{mbOK}, mrOk},
      {{mbAbort, mbRetry, mbIgnore}, mrCancel},
  };
  for (const TCase& c : cases) {
    TVorlixMessageDialog dialog(Request(c.Bits));
    dialog.show();
    dialog.reject();
    EXPECT_EQ(dialog.result(), c.Result);
  }
}

TEST_F(MessageDialog, PlacedByThePointOfTheRequest) {
  TVorlixMessageDialogRequest request = Request({mbOK});
  request.Point = QPoint(300, 200);
  request.PosType = ewpt_TopLeft;
  EXPECT_EQ(TVorlixMessageDialog(request).pos(), QPoint(300, 200));

  request.Point = QPoint(5, 5);
  request.PosType = ewpt_Center;
  EXPECT_EQ(TVorlixMessageDialog(request).pos(), QPoint(0, 0)) << "off every monitor";

  request.Point = QPoint(1000, 600);
  {
    TVorlixMessageDialog centred(request);
    EXPECT_EQ(centred.pos(), QPoint(1000 - centred.width() / 2, 600 - centred.height() / 2));
  }

  request.CenterOnMainWindow = true;
  TVorlixUIBridge::SetMainWindowCenterCallback(
      [] { return std::optional<QPoint>(QPoint(900, 500)); });
  TVorlixMessageDialog onMain(request);
  EXPECT_EQ(onMain.pos(), QPoint(900 - onMain.width() / 2, 500 - onMain.height() / 2));
}

TEST_F(MessageDialog, InstalledHostAnswersTheRoutines) {
  InstallVorlixMessageDialogHost();
  std::atomic<bool> shown{false};
  PressWhenShown(1, &shown); // No
  EXPECT_EQ(QueryMessageBox("Delete?", "Confirm", mbYesNoCancel, mbNo, mtConfirmation), mrNo);
  EXPECT_TRUE(shown);
  EXPECT_EQ(OpenMessageDialog(), nullptr);
}

TEST_F(MessageDialog, SilentModeShowsNoDialogEvenWithTheHostInstalled) {
  InstallVorlixMessageDialogHost();
  SetSilentMode(true);
  std::atomic<bool> shown{false};
  PressWhenShown(0, &shown); // would release a dialog that should not be there
  EXPECT_EQ(QueryMessageBox("Delete?", "Confirm", mbYesNo, mbYes, mtConfirmation), mrNone);
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown);
}

TEST_F(MessageDialog, RequestFromAWorkerThreadIsShownOnTheGuiThread) {
  InstallVorlixMessageDialogHost();
  std::atomic<quint16> answer{0};
  std::atomic<bool> shownOnGuiThread{false};
  std::unique_ptr<QThread> worker(QThread::create(
      [&answer] { answer = QueryMessageBox("Go on?", "Worker", mbYesNo, mbYes, mtConfirmation); }));
  // Pressed from the GUI thread's loop once the dialog is there.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (TVorlixMessageDialog* dialog = OpenMessageDialog()) {
      shownOnGuiThread = dialog->thread() == qApp->thread();
      dialog->Buttons().at(0)->click();
    }
  });
  poll.start(10);
  QEventLoop loop;
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  worker->start();
  loop.exec();
  worker->wait();
  EXPECT_EQ(answer, mrYes);
  EXPECT_TRUE(shownOnGuiThread);
}

} // namespace
