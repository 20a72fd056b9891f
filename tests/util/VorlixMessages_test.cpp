#include "util/VorlixMessages.h"

#include "core/VorlixResText.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Records every request and answers with a scripted modal result.
class TScriptedHost : public TVorlixMessageDialogHost {
public:
  TScriptedHost(std::vector<TVorlixMessageDialogRequest>& ALog, quint16 AAnswer)
      : FLog(ALog), FAnswer(AAnswer) {}
  quint16 Execute(const TVorlixMessageDialogRequest& ARequest) override {
    FLog.push_back(ARequest);
    return FAnswer;
  }

private:
  std::vector<TVorlixMessageDialogRequest>& FLog;
  quint16 FAnswer;
};

const QList<QRect> TwoMonitors{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
const QPoint ActiveCenter(800, 600);

class Messages : public ::testing::Test {
protected:
  void SetUp() override {
    Answer(mrYes);
    TVorlixUIBridge::SetMonitorsCallback([] { return TwoMonitors; });
    TVorlixUIBridge::SetUICurrentActiveCenterCallback([] { return ActiveCenter; });
  }
  void TearDown() override {
    SetSilentMode(false);
    TVorlixUIBridge::SetMessageDialogHost(nullptr);
    TVorlixUIBridge::SetMonitorsCallback(nullptr);
    TVorlixUIBridge::SetUICurrentActiveCenterCallback(nullptr);
    TVorlixUIBridge::SetMainWindowCenterCallback(nullptr);
  }

  void Answer(quint16 AResult) {
    TVorlixUIBridge::SetMessageDialogHost(std::make_unique<TScriptedHost>(FLog, AResult));
  }

  const TVorlixMessageDialogRequest& Last() const { return FLog.back(); }

  std::vector<TVorlixMessageDialogRequest> FLog;
};

// Every routine that shows a dialog, called with harmless arguments; each
// returns what the caller gets back (0 for those without a result).
const std::vector<std::pair<const char*, std::function<quint16()>>> AllDialogRoutines{
    {"ShowMessageDialog",
     [] { return ShowMessageDialog("t", "c", mtWarning, mbYesNo, 1, 0, 10, 10, ewpt_TopLeft); }},
    {"QueryMessageDialog",
     [] { return QueryMessageDialog("t", "c", mbYesNo, mbNo, mtWarning, -1, -1, ewpt_Center); }},
    {"ShowMessageBox", [] { return ShowMessageBox("t", "c", mtError); }},
    {"ShowMessageBoxRes",
     [] {
       ShowMessageBoxRes(1517, 1603, mtError);
       return quint16(0);
     }},
    {"ShowMessageBoxResFmt",
     [] {
       ShowMessageBoxResFmt(1517, {}, 1603, mtError);
       return quint16(0);
     }},
    {"ShowMessageBoxFmt",
     [] {
       ShowMessageBoxFmt("%d items", {3}, "c", mtError);
       return quint16(0);
     }},
    {"ShowMessageBoxAt", [] { return ShowMessageBoxAt("t", "c", mtError, QPoint(5, 5)); }},
    {"ShowMessageBoxResAt",
     [] {
       ShowMessageBoxResAt(1517, 1603, mtError, QPoint(5, 5));
       return quint16(0);
     }},
    {"QueryMessageBox", [] { return QueryMessageBox("t", "c", mbYesNo, mbYes, mtConfirmation); }},
    {"QueryMessageBoxRes",
     [] { return QueryMessageBoxRes(1517, 1603, mbYesNo, mbYes, mtConfirmation); }},
    {"QueryMessageBoxResFmt",
     [] { return QueryMessageBoxResFmt(1517, {}, 1603, mbYesNo, mbYes, mtConfirmation); }},
    {"QueryMessageBoxAt",
     [] {
       return QueryMessageBoxAt("t", "c", mbYesNo, mbYes, QPoint(5, 5), mtConfirmation,
                                ewpt_TopLeft);
     }},
    {"QueryMessageBoxResAt",
     [] {
       return QueryMessageBoxResAt(1517, 1603, mbYesNo, mbYes, QPoint(5, 5), mtConfirmation,
                                   ewpt_TopLeft);
     }},
    {"QueryMessageBoxResFmtAt",
     [] {
       return QueryMessageBoxResFmtAt(1517, {}, 1603, mbYesNo, mbYes, QPoint(5, 5), mtConfirmation,
                                      ewpt_TopLeft);
     }},
};

TEST_F(Messages, EveryRoutineReachesTheHostOnceWhenNotSilent) {
  for (const auto& [name, call] : AllDialogRoutines) {
    FLog.clear();
    call();
    EXPECT_EQ(FLog.size(), 1u) << name;
  }
}

TEST_F(Messages, SilentModeShowsNothingAndEveryRoutineReturnsZero) {
  SetSilentMode(true);
  for (const auto& [name, call] : AllDialogRoutines)
    EXPECT_EQ(call(), mrNone) << name;
  EXPECT_TRUE(FLog.empty());
  // A caller that goes on only on Yes takes the No path.
  EXPECT_NE(QueryMessageBoxResFmt(5079, {"Roads"}, 1732, mbYesNo, mbNo, mtConfirmation), mrYes);
}

TEST_F(Messages, SilentModeScopeRestoresTheFlagWhenTheRequestFails) {
  EXPECT_FALSE(SilentMode());
  try {
    TSilentModeScope silent;
    EXPECT_TRUE(SilentMode());
    throw std::runtime_error("request failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(SilentMode());
}

TEST_F(Messages, HostAnswerIsTheResultOfTheRoutinesThatReturnOne) {
  Answer(mrNo);
  EXPECT_EQ(QueryMessageBox("t", "c", mbYesNoCancel, mbYes, mtConfirmation), mrNo);
  Answer(mrOk);
  EXPECT_EQ(ShowMessageBox("t", "c", mtInformation), mrOk);
}

TEST_F(Messages, WithoutHostNothingIsShownAndTheResultIsZero) {
  TVorlixUIBridge::SetMessageDialogHost(nullptr);
  EXPECT_EQ(QueryMessageBox("t", "c", mbYesNo, mbYes, mtConfirmation), mrNone);
}

TEST_F(Messages, ButtonsAppearInBitOrderWithTheirModalResults) {
  const TMsgDlgButtons all = 0x0FFF;
  ShowMessageDialog("t", "c", mtCustom, all | 0xF000, 0, 0, -1, -1, ewpt_Center);
  const QList<TVorlixMessageButton>& buttons = Last().Buttons;
  ASSERT_EQ(buttons.size(), 12); // bits 12 to 15 show nothing
  const quint16 results[12] = {6, 7, 1, 2, 3, 4, 5, 12, 13, 14, 0, 8};
  for (int bit = 0; bit < 12; ++bit) {
    EXPECT_EQ(buttons[bit].Bit, bit);
    EXPECT_EQ(buttons[bit].ModalResult, results[bit]) << bit;
    EXPECT_FALSE(buttons[bit].IsDefault) << "DefaultPos 0 leaves the standard choice";
  }
  EXPECT_TRUE(buttons[mbClose].Caption.isEmpty()) << "Close keeps the standard caption";
  EXPECT_EQ(buttons[mbYes].Caption, LoadResText(1729));
}

TEST_F(Messages, QueryDefaultButtonBecomesItsPositionAmongTheButtonsShown) {
  struct TCase {
    TMsgDlgButtons Buttons;
    quint8 DefaultButton;
    quint8 Position;
    quint8 DefaultBit;
  };
  const TCase cases[] = {
      {mbYesNo, mbCancel, 1, mbYes},  // not in the set: the first button
      {mbYesNoCancel, mbNo, 2, mbNo}, // Yes, No, Cancel
      {mbOKCancel, mbCancel, 2, mbCancel},
      {mbAbortRetryIgnore, mbIgnore, 3, mbIgnore},
      {MsgDlgButtonBit(mbHelp) | MsgDlgButtonBit(mbClose), mbClose, 2, mbClose},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(DefaultButtonPosition(c.Buttons, c.DefaultButton), c.Position);
    FLog.clear();
    QueryMessageBox("t", "c", c.Buttons, c.DefaultButton, mtConfirmation);
    ASSERT_EQ(FLog.size(), 1u);
    int defaults = 0;
    for (const TVorlixMessageButton& button : Last().Buttons)
      if (button.IsDefault) {
        ++defaults;
        EXPECT_EQ(button.Bit, c.DefaultBit);
      }
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(Last().HelpCtx, 0);
  }
}

TEST_F(Messages, PointDecidesHowTheDialogIsPlaced) {
  struct TCase {
    qint32 X, Y;
    TEW_PosType PosType;
    bool CenterOnMainWindow;
    QPoint Point;
  };
  const TCase cases[] = {
      {500, -1, ewpt_TopLeft, true, QPoint(500, -1)},
      {-1, 500, ewpt_TopLeft, false, ActiveCenter}, // X = -1: the active centre
      {-1, -1, ewpt_Center, false, ActiveCenter},
      {300, 400, ewpt_TopLeft, false, QPoint(300, 400)},
  };
  for (const TCase& c : cases) {
    ShowMessageDialog("t", "c", mtInformation, mbOKOnly, 0, 17, c.X, c.Y, c.PosType);
    EXPECT_EQ(Last().CenterOnMainWindow, c.CenterOnMainWindow) << c.X << "," << c.Y;
    EXPECT_EQ(Last().Point, c.Point) << c.X << "," << c.Y;
    EXPECT_EQ(Last().PosType, c.PosType);
    EXPECT_EQ(Last().HelpCtx, 17);
  }
  QPoint topLeft;
  ShowMessageDialog("t", "c", mtInformation, mbOKOnly, 0, 0, 500, -1, ewpt_TopLeft);
  EXPECT_FALSE(Last().TopLeftFor(QSize(100, 100), topLeft));
  ShowMessageDialog("t", "c", mtInformation, mbOKOnly, 0, 0, 1000, 500, ewpt_Center);
  ASSERT_TRUE(Last().TopLeftFor(QSize(400, 200), topLeft));
  EXPECT_EQ(topLeft, QPoint(800, 400));
}

TEST_F(Messages, ActiveCentreFallsBackToMainWindowThenScreen) {
  TVorlixUIBridge::SetUICurrentActiveCenterCallback(nullptr);
  TVorlixUIBridge::SetMainWindowCenterCallback([] { return std::optional<QPoint>(QPoint(7, 9)); });
  EXPECT_EQ(TVorlixUIBridge::GetUICurrentActiveCenter(), QPoint(7, 9));
  TVorlixUIBridge::SetMainWindowCenterCallback([] { return std::optional<QPoint>(); });
  EXPECT_EQ(TVorlixUIBridge::GetUICurrentActiveCenter(), TwoMonitors.first().center());
  TVorlixUIBridge::SetMonitorsCallback([] { return QList<QRect>(); });
  EXPECT_EQ(TVorlixUIBridge::GetUICurrentActiveCenter(), QPoint(0, 0));
}

TEST_F(Messages, GetDialogPositionKeepsWindowsOnAMonitor) {
  struct TCase {
    QPoint Point;
    TEW_PosType PosType;
    QPoint TopLeft;
  };
  const TCase cases[] = {
      {QPoint(1000, 500), ewpt_Center, QPoint(800, 400)},
      {QPoint(1001, 501), ewpt_Center, QPoint(801, 401)}, // integer halves
      {QPoint(1000, 500), ewpt_TopLeft, QPoint(1000, 500)},
      {QPoint(2500, 500), ewpt_TopLeft, QPoint(2500, 500)}, // second monitor
      {QPoint(100, 50), ewpt_Center, QPoint(0, 0)},         // centred above the top-left corner
      {QPoint(-3000, 200), ewpt_TopLeft, QPoint(0, 0)},     // stored on a monitor now gone
      {QPoint(2500, 1050), ewpt_TopLeft, QPoint(0, 0)},     // below the smaller monitor
      {QPoint(3200, 10), ewpt_TopLeft, QPoint(0, 0)},       // just right of the last pixel
      {QPoint(3199, 10), ewpt_TopLeft, QPoint(3199, 10)},
  };
  for (const TCase& c : cases) {
    QPoint topLeft(-1, -1);
    EXPECT_TRUE(GetDialogPosition(c.Point, c.PosType, 400, 200, topLeft));
    EXPECT_EQ(topLeft, c.TopLeft) << c.Point.x() << "," << c.Point.y();
  }
  QPoint untouched(-5, -5);
  EXPECT_FALSE(GetDialogPosition(QPoint(1000, 500), ewpt_Ignore, 400, 200, untouched));
  EXPECT_EQ(untouched, QPoint(-5, -5));
}

TEST_F(Messages, TextIsWrappedAtSixtyColumnsButLongWordsStayWhole) {
  const QString word150(150, u'x');
  ShowMessageBox(word150, "c", mtInformation);
  EXPECT_EQ(Last().Text, word150);

  const QString sentence = QString("lorem ").repeated(20).trimmed() + "\nsecond line";
  ShowMessageBox(sentence, "c", mtInformation);
  const QStringList lines = Last().Text.split("\r\n");
  ASSERT_GE(lines.size(), 3);
  for (const QString& line : lines)
    EXPECT_LE(line.trimmed().size(), 60) << line.toStdString();
  EXPECT_EQ(lines.last(), "second line");
}

TEST_F(Messages, FormatErrorIsRaisedBeforeAnythingIsShown) {
  EXPECT_THROW(ShowMessageBoxFmt("%d items", {"many"}, "c", mtError), EConvertError);
  EXPECT_THROW(ShowMessageBoxFmt("%s and %s", {"one"}, "c", mtError), EConvertError);
  EXPECT_TRUE(FLog.empty());
}

TEST_F(Messages, ResFormsShowTheTextsOfTheirIds) {
  ASSERT_FALSE(LoadResText(1517).isEmpty());
  ShowMessageBoxRes(1517, 1603, mtInformation);
  EXPECT_EQ(Last().Text, LoadResText(1517));
  EXPECT_EQ(Last().Caption, LoadResText(1603));
  EXPECT_EQ(Last().DlgType, mtInformation);
  ShowMessageBoxFmt("%s: %d", {"Layers", 4}, "Map", mtWarning);
  EXPECT_EQ(Last().Text, "Layers: 4");
  EXPECT_EQ(Last().Caption, "Map");
}

} // namespace
