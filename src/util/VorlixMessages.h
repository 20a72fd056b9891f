// Message boxes by text id: the one modal message dialog of the program and
// its wrappers, the process-wide silent mode, and the bridge through which the
// window library shows the dialog and tells where the user is looking.
// Model code calls these routines; vorlix_gui installs the dialog host, and
// headless runs and tests without a host show nothing and get 0.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

// While true, no dialog, error dialog or progress window is shown and every
// dialog routine returns its default at once. Automation requests set it for
// their duration; it may be read from any thread.
bool SilentMode();
void SetSilentMode(bool AValue);

// Sets SilentMode for one scope and restores the previous value on leaving it,
// also when the scope is left by an exception.
class TSilentModeScope {
public:
  explicit TSilentModeScope(bool AValue = true);
  ~TSilentModeScope();
  TSilentModeScope(const TSilentModeScope&) = delete;
  TSilentModeScope& operator=(const TSilentModeScope&) = delete;

private:
  bool FPrevious;
};

// Icon and sound of the dialog.
enum TMsgDlgType : quint8 {
  mtWarning = 0,
  mtError = 1,
  mtInformation = 2,
  mtConfirmation = 3,
  mtCustom = 4,
};

// Buttons by bit number, shown in bit order.
enum TMsgDlgBtn : quint8 {
  mbYes = 0,
  mbNo = 1,
  mbOK = 2,
  mbCancel = 3,
  mbAbort = 4,
  mbRetry = 5,
  mbIgnore = 6,
  mbAll = 7,
  mbNoToAll = 8,
  mbYesToAll = 9,
  mbHelp = 10,
  mbClose = 11,
};

// A 16-bit set of TMsgDlgBtn bits; bits 12 to 15 are never used.
using TMsgDlgButtons = quint16;

constexpr TMsgDlgButtons MsgDlgButtonBit(TMsgDlgBtn AButton) {
  return static_cast<TMsgDlgButtons>(1u << AButton);
}
constexpr TMsgDlgButtons mbOKOnly = MsgDlgButtonBit(mbOK);
constexpr TMsgDlgButtons mbYesNo = MsgDlgButtonBit(mbYes) | MsgDlgButtonBit(mbNo);
constexpr TMsgDlgButtons mbYesNoCancel = mbYesNo | MsgDlgButtonBit(mbCancel);
constexpr TMsgDlgButtons mbOKCancel = MsgDlgButtonBit(mbOK) | MsgDlgButtonBit(mbCancel);
constexpr TMsgDlgButtons mbAbortRetryIgnore =
    MsgDlgButtonBit(mbAbort) | MsgDlgButtonBit(mbRetry) | MsgDlgButtonBit(mbIgnore);

// Modal results of the dialog; 0 when nothing was shown.
enum TModalResult : quint16 {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrClose = 8,
  mrAll = 12,
  mrNoToAll = 13,
  mrYesToAll = 14,
};

// How a window relates to its placement point.
enum TEW_PosType : quint8 {
  ewpt_Ignore = 0,
  ewpt_TopLeft = 1,
  ewpt_Center = 2,
};

// The modal result of a button bit; mrNone for Help (which does not close the
// dialog) and for bits outside 0 to 11.
quint16 MsgDlgButtonModalResult(quint8 ABit);
// The caption of a button bit in the user's language; empty for Close, whose
// standard caption stays, and for bits outside 0 to 11.
QString MsgDlgButtonCaption(quint8 ABit);

// Placement of a window of the given size at or around APoint. False for
// ewpt_Ignore (nothing placed); otherwise ATopLeft is set, and becomes (0, 0)
// when no monitor contains it. Forms place themselves with it too.
bool GetDialogPosition(QPoint APoint, TEW_PosType APosType, qint32 AWidth, qint32 AHeight,
                       QPoint& ATopLeft);

// One button of a prepared message dialog, in the order shown.
struct TVorlixMessageButton {
  quint8 Bit = 0;          // TMsgDlgBtn
  QString Caption;         // empty: keep the standard caption
  quint16 ModalResult = 0; // mrNone for Help
  bool IsDefault = false;
};

// Everything the window library needs to show one message dialog.
struct TVorlixMessageDialogRequest {
  QString Text; // already wrapped, lines joined with CR LF
  QString Caption;
  TMsgDlgType DlgType = mtInformation;
  QList<TVorlixMessageButton> Buttons; // in bit order
  qint32 HelpCtx = 0;
  // Either the dialog is centred on the main window, or it is placed with
  // GetDialogPosition(Point, PosType, its size) when that returns true.
  bool CenterOnMainWindow = false;
  QPoint Point;
  TEW_PosType PosType = ewpt_Center;

  // The top-left corner for a dialog of ASize; false when the dialog is
  // centred on the main window or not placed at all.
  bool TopLeftFor(QSize ASize, QPoint& ATopLeft) const;
};

// Implemented by the window library with a real dialog and by tests with a
// script. Execute shows the dialog modally and returns its modal result.
class TVorlixMessageDialogHost {
public:
  virtual ~TVorlixMessageDialogHost() = default;
  virtual quint16 Execute(const TVorlixMessageDialogRequest& ARequest) = 0;
};

// The user-interface bridge: what model code may know of the screen. Every
// member has a headless default, so that nothing needs a window library.
class TVorlixUIBridge {
public:
  using TPointCallback = std::function<QPoint()>;
  using TOptionalPointCallback = std::function<std::optional<QPoint>()>;
  using TMonitorsCallback = std::function<QList<QRect>()>;

  // The centre of the active user interface: the registered callback's result,
  // else the centre of the main window, else the centre of the primary screen,
  // else (0, 0) when there is no screen at all.
  static QPoint GetUICurrentActiveCenter();
  static void SetUICurrentActiveCenterCallback(TPointCallback ACallback);
  // The centre of the main window, none while there is no main window; the
  // window library sets the callback.
  static std::optional<QPoint> MainWindowCenter();
  static void SetMainWindowCenterCallback(TOptionalPointCallback ACallback);

  // Geometries of all monitors; by default the screens of the running
  // QGuiApplication, none in a headless run.
  static QList<QRect> Monitors();
  static void SetMonitorsCallback(TMonitorsCallback ACallback);

  // The message dialog host; none shows nothing. The bridge owns the host.
  static TVorlixMessageDialogHost* MessageDialogHost();
  static void SetMessageDialogHost(std::unique_ptr<TVorlixMessageDialogHost> AHost);
  // Hands the installed host back to the caller (tests restore the previous one).
  static std::unique_ptr<TVorlixMessageDialogHost> TakeMessageDialogHost();

  // Help of a help context; the Help button calls it and leaves the dialog open.
  static void ShowHelpContext(qint32 AHelpCtx);
  static void SetHelpCallback(std::function<void(qint32)> ACallback);
};

// The one message dialog. X = -1 means the centre of the active window; a
// point with a coordinate of -1 centres the dialog on the main window.
// DefaultPos is the 1-based position of the default button among those shown,
// 0 for the standard choice. Returns the modal result, 0 when nothing was shown.
quint16 ShowMessageDialog(const QString& Msg, const QString& Caption, TMsgDlgType DlgType,
                          TMsgDlgButtons Buttons, quint8 DefaultPos, qint32 HelpCtx, qint32 X,
                          qint32 Y, TEW_PosType PosType);
// The position of DefaultButton among the buttons of Buttons, 1 when it is not
// among them.
quint8 DefaultButtonPosition(TMsgDlgButtons Buttons, quint8 DefaultButton);
// As ShowMessageDialog with the default button by its bit number and no help context.
quint16 QueryMessageDialog(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                           quint8 DefaultButton, TMsgDlgType DlgType, qint32 X, qint32 Y,
                           TEW_PosType PosType);

// Wrappers. Ids are text ids of the string tables; formatted texts go through
// Format, which raises before anything is shown when the arguments do not fit.
quint16 ShowMessageBox(const QString& AText, const QString& ACaption, TMsgDlgType ADlgType);
void ShowMessageBoxRes(quint16 ATextId, quint16 ACaptionId, TMsgDlgType ADlgType);
void ShowMessageBoxResFmt(quint16 ATextId, const QVariantList& Args, quint16 ACaptionId,
                          TMsgDlgType ADlgType);
void ShowMessageBoxFmt(const QString& AFormat, const QVariantList& Args, const QString& ACaption,
                       TMsgDlgType ADlgType);
quint16 ShowMessageBoxAt(const QString& AText, const QString& ACaption, TMsgDlgType ADlgType,
                         QPoint APoint);
void ShowMessageBoxResAt(quint16 ATextId, quint16 ACaptionId, TMsgDlgType ADlgType, QPoint APoint);
quint16 QueryMessageBox(const QString& AText, const QString& ACaption, TMsgDlgButtons AButtons,
                        quint8 ADefaultButton, TMsgDlgType ADlgType);
quint16 QueryMessageBoxRes(quint16 ATextId, quint16 ACaptionId, TMsgDlgButtons AButtons,
                           quint8 ADefaultButton, TMsgDlgType ADlgType);
quint16 QueryMessageBoxResFmt(quint16 ATextId, const QVariantList& Args, quint16 ACaptionId,
                              TMsgDlgButtons AButtons, quint8 ADefaultButton, TMsgDlgType ADlgType);
quint16 QueryMessageBoxAt(const QString& AText, const QString& ACaption, TMsgDlgButtons AButtons,
                          quint8 ADefaultButton, QPoint APoint, TMsgDlgType ADlgType,
                          TEW_PosType APosType);
quint16 QueryMessageBoxResAt(quint16 ATextId, quint16 ACaptionId, TMsgDlgButtons AButtons,
                             quint8 ADefaultButton, QPoint APoint, TMsgDlgType ADlgType,
                             TEW_PosType APosType);
quint16 QueryMessageBoxResFmtAt(quint16 ATextId, const QVariantList& Args, quint16 ACaptionId,
                                TMsgDlgButtons AButtons, quint8 ADefaultButton, QPoint APoint,
                                TMsgDlgType ADlgType, TEW_PosType APosType);
