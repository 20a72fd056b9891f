#include "util/VorlixMessages.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixFormat.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

#include <atomic>

Q_LOGGING_CATEGORY(lcVorlixMessages, "vorlix.messages", QtWarningMsg)

namespace {

std::atomic<bool> GSilentMode{false};

// Written at start-up by the window library and by tests, read on the main thread.
struct TBridgeState {
  TVorlixUIBridge::TPointCallback ActiveCenter;
  TVorlixUIBridge::TOptionalPointCallback MainWindowCenter;
  TVorlixUIBridge::TMonitorsCallback Monitors;
  std::function<void(qint32)> Help;
  std::unique_ptr<TVorlixMessageDialogHost> Host;
};

TBridgeState& Bridge() {
  static TBridgeState state;
  return state;
}

struct TButtonInfo {
  quint16 CaptionId;
  quint16 ModalResult;
};

// Caption ids and modal results by bit; Close keeps its standard caption and
// Help closes nothing.
constexpr TButtonInfo ButtonInfos[12] = {
    {1729, mrYes},     {1730, mrNo},       {1651, mrOk},     {1652, mrCancel},
    {3006, mrAbort},   {3007, mrRetry},    {3008, mrIgnore}, {1733, mrAll},
    {3009, mrNoToAll}, {3010, mrYesToAll}, {2684, mrNone},   {0, mrClose},
};

constexpr quint8 LastButtonBit = mbClose;

constexpr QPoint NoPoint(-1, -1);

} // namespace

bool SilentMode() {
  return GSilentMode.load(std::memory_order_relaxed);
}

void SetSilentMode(bool AValue) {
  GSilentMode.store(AValue, std::memory_order_relaxed);
}

TSilentModeScope::TSilentModeScope(bool AValue) : FPrevious(SilentMode()) {
  SetSilentMode(AValue);
}

TSilentModeScope::~TSilentModeScope() {
  SetSilentMode(FPrevious);
}

quint16 MsgDlgButtonModalResult(quint8 ABit) {
  return ABit <= LastButtonBit ? ButtonInfos[ABit].ModalResult : quint16(mrNone);
}

QString MsgDlgButtonCaption(quint8 ABit) {
  if (ABit > LastButtonBit || ButtonInfos[ABit].CaptionId == 0) return QString();
  return LoadResText(ButtonInfos[ABit].CaptionId);
}

bool GetDialogPosition(QPoint APoint, TEW_PosType APosType, qint32 AWidth, qint32 AHeight,
                       QPoint& ATopLeft) {
  if (APosType == ewpt_Ignore) return false;
  if (APosType == ewpt_Center)
    ATopLeft = QPoint(APoint.x() - AWidth / 2, APoint.y() - AHeight / 2);
  else
    ATopLeft = APoint;
  bool onMonitor = false;
  for (const QRect& monitor : TVorlixUIBridge::Monitors())
    if (monitor.contains(ATopLeft)) {
      onMonitor = true;
      break;
    }
  // A stored or computed position off every screen would hide the window.
  if (!onMonitor) ATopLeft = QPoint(0, 0);
  return true;
}

bool TVorlixMessageDialogRequest::TopLeftFor(QSize ASize, QPoint& ATopLeft) const {
  if (CenterOnMainWindow) return false;
  return GetDialogPosition(Point, PosType, ASize.width(), ASize.height(), ATopLeft);
}

QPoint TVorlixUIBridge::GetUICurrentActiveCenter() {
  TBridgeState& state = Bridge();
  if (state.ActiveCenter) return state.ActiveCenter();
  if (const std::optional<QPoint> mainCenter = MainWindowCenter()) return *mainCenter;
  const QList<QRect> monitors = Monitors();
  if (!monitors.isEmpty()) return monitors.first().center();
  return QPoint(0, 0);
}

void TVorlixUIBridge::SetUICurrentActiveCenterCallback(TPointCallback ACallback) {
  Bridge().ActiveCenter = std::move(ACallback);
}

std::optional<QPoint> TVorlixUIBridge::MainWindowCenter() {
  if (Bridge().MainWindowCenter) return Bridge().MainWindowCenter();
  return std::nullopt;
}

void TVorlixUIBridge::SetMainWindowCenterCallback(TOptionalPointCallback ACallback) {
  Bridge().MainWindowCenter = std::move(ACallback);
}

QList<QRect> TVorlixUIBridge::Monitors() {
  TBridgeState& state = Bridge();
  if (state.Monitors) return state.Monitors();
  QList<QRect> result;
  // A plain QCoreApplication has no screens; QGuiApplication lists the primary one first.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    for (const QScreen* screen : QGuiApplication::screens())
      result.append(screen->geometry());
  return result;
}

void TVorlixUIBridge::SetMonitorsCallback(TMonitorsCallback ACallback) {
  Bridge().Monitors = std::move(ACallback);
}

TVorlixMessageDialogHost* TVorlixUIBridge::MessageDialogHost() {
  return Bridge().Host.get();
}

void TVorlixUIBridge::SetMessageDialogHost(std::unique_ptr<TVorlixMessageDialogHost> AHost) {
  Bridge().Host = std::move(AHost);
}

std::unique_ptr<TVorlixMessageDialogHost> TVorlixUIBridge::TakeMessageDialogHost() {
  return std::move(Bridge().Host);
}

void TVorlixUIBridge::ShowHelpContext(qint32 AHelpCtx) {
  if (Bridge().Help)
    Bridge().Help(AHelpCtx);
  else
    qCWarning(lcVorlixMessages) << "no help system for help context" << AHelpCtx;
}

void TVorlixUIBridge::SetHelpCallback(std::function<void(qint32)> ACallback) {
  Bridge().Help = std::move(ACallback);
}

quint16 ShowMessageDialog(const QString& Msg, const QString& Caption, TMsgDlgType DlgType,
                          TMsgDlgButtons Buttons, quint8 DefaultPos, qint32 HelpCtx, qint32 X,
                          qint32 Y, TEW_PosType PosType) {
  if (SilentMode()) return mrNone;

  TVorlixMessageDialogRequest request;
  request.Text = WrapTextLines(Msg, 60);
  request.Caption = Caption;
  request.DlgType = DlgType;
  request.HelpCtx = HelpCtx;
  request.PosType = PosType;

  QPoint point(X, Y);
  if (X == -1) point = TVorlixUIBridge::GetUICurrentActiveCenter();
  request.CenterOnMainWindow = point.x() == -1 || point.y() == -1;
  request.Point = point;

  quint8 shown = 0;
  for (quint8 bit = 0; bit <= LastButtonBit; ++bit) {
    if ((Buttons & MsgDlgButtonBit(TMsgDlgBtn(bit))) == 0) continue;
    ++shown;
    request.Buttons.append(TVorlixMessageButton{bit, MsgDlgButtonCaption(bit),
                                                MsgDlgButtonModalResult(bit), shown == DefaultPos});
  }

  TVorlixMessageDialogHost* host = TVorlixUIBridge::MessageDialogHost();
  if (host == nullptr) {
    // Headless run: nobody can answer, but the text must not vanish.
    qCWarning(lcVorlixMessages).noquote() << Caption << ":" << Msg;
    return mrNone;
  }
  return host->Execute(request);
}

quint8 DefaultButtonPosition(TMsgDlgButtons Buttons, quint8 DefaultButton) {
  quint8 position = 0;
  for (quint8 bit = 0; bit <= LastButtonBit; ++bit) {
    if ((Buttons & MsgDlgButtonBit(TMsgDlgBtn(bit))) == 0) continue;
    ++position;
    if (bit == DefaultButton) return position;
  }
  return 1;
}

quint16 QueryMessageDialog(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                           quint8 DefaultButton, TMsgDlgType DlgType, qint32 X, qint32 Y,
                           TEW_PosType PosType) {
  return ShowMessageDialog(Msg, Caption, DlgType, Buttons,
                           DefaultButtonPosition(Buttons, DefaultButton), 0, X, Y, PosType);
}

quint16 ShowMessageBox(const QString& AText, const QString& ACaption, TMsgDlgType ADlgType) {
  return ShowMessageDialog(AText, ACaption, ADlgType, mbOKOnly, 0, 0, NoPoint.x(), NoPoint.y(),
                           ewpt_Center);
}

void ShowMessageBoxRes(quint16 ATextId, quint16 ACaptionId, TMsgDlgType ADlgType) {
  ShowMessageBox(LoadResText(ATextId), LoadResText(ACaptionId), ADlgType);
}

void ShowMessageBoxResFmt(quint16 ATextId, const QVariantList& Args, quint16 ACaptionId,
                          TMsgDlgType ADlgType) {
  ShowMessageBox(Format(LoadResText(ATextId), Args), LoadResText(ACaptionId), ADlgType);
}

void ShowMessageBoxFmt(const QString& AFormat, const QVariantList& Args, const QString& ACaption,
                       TMsgDlgType ADlgType) {
  ShowMessageBox(Format(AFormat, Args), ACaption, ADlgType);
}

quint16 ShowMessageBoxAt(const QString& AText, const QString& ACaption, TMsgDlgType ADlgType,
                         QPoint APoint) {
  return ShowMessageDialog(AText, ACaption, ADlgType, mbOKOnly, 0, 0, APoint.x(), APoint.y(),
                           ewpt_Center);
}

void ShowMessageBoxResAt(quint16 ATextId, quint16 ACaptionId, TMsgDlgType ADlgType, QPoint APoint) {
  ShowMessageBoxAt(LoadResText(ATextId), LoadResText(ACaptionId), ADlgType, APoint);
}

quint16 QueryMessageBox(const QString& AText, const QString& ACaption, TMsgDlgButtons AButtons,
                        quint8 ADefaultButton, TMsgDlgType ADlgType) {
  return QueryMessageDialog(AText, ACaption, AButtons, ADefaultButton, ADlgType, NoPoint.x(),
                            NoPoint.y(), ewpt_Center);
}

quint16 QueryMessageBoxRes(quint16 ATextId, quint16 ACaptionId, TMsgDlgButtons AButtons,
                           quint8 ADefaultButton, TMsgDlgType ADlgType) {
  return QueryMessageBox(LoadResText(ATextId), LoadResText(ACaptionId), AButtons, ADefaultButton,
                         ADlgType);
}

quint16 QueryMessageBoxResFmt(quint16 ATextId, const QVariantList& Args, quint16 ACaptionId,
                              TMsgDlgButtons AButtons, quint8 ADefaultButton,
                              TMsgDlgType ADlgType) {
  return QueryMessageBox(Format(LoadResText(ATextId), Args), LoadResText(ACaptionId), AButtons,
                         ADefaultButton, ADlgType);
}

quint16 QueryMessageBoxAt(const QString& AText, const QString& ACaption, TMsgDlgButtons AButtons,
                          quint8 ADefaultButton, QPoint APoint, TMsgDlgType ADlgType,
                          TEW_PosType APosType) {
  return QueryMessageDialog(AText, ACaption, AButtons, ADefaultButton, ADlgType, APoint.x(),
                            APoint.y(), APosType);
}

quint16 QueryMessageBoxResAt(quint16 ATextId, quint16 ACaptionId, TMsgDlgButtons AButtons,
                             quint8 ADefaultButton, QPoint APoint, TMsgDlgType ADlgType,
                             TEW_PosType APosType) {
  return QueryMessageBoxAt(LoadResText(ATextId), LoadResText(ACaptionId), AButtons, ADefaultButton,
                           APoint, ADlgType, APosType);
}

quint16 QueryMessageBoxResFmtAt(quint16 ATextId, const QVariantList& Args, quint16 ACaptionId,
                                TMsgDlgButtons AButtons, quint8 ADefaultButton, QPoint APoint,
                                TMsgDlgType ADlgType, TEW_PosType APosType) {
  return QueryMessageBoxAt(Format(LoadResText(ATextId), Args), LoadResText(ACaptionId), AButtons,
                           ADefaultButton, APoint, ADlgType, APosType);
}
