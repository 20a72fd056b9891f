#include "ui/VorlixMessageDialog.h"

#include "ui/VorlixShellWindows.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

#include <optional>

namespace {

// None for custom dialogs, which show no icon.
std::optional<QStyle::StandardPixmap> DialogIcon(TMsgDlgType ADlgType) {
  switch (ADlgType) {
  case mtWarning:
    return QStyle::SP_MessageBoxWarning;
  case mtError:
    return QStyle::SP_MessageBoxCritical;
  case mtInformation:
    return QStyle::SP_MessageBoxInformation;
  case mtConfirmation:
    return QStyle::SP_MessageBoxQuestion;
  case mtCustom:
    break;
  }
  return std::nullopt;
}

// Close keeps this caption; the others fall back to it while the string
// tables lack their text, since a button without caption cannot be told apart.
QString StandardCaption(TMsgDlgBtn AButton) {
  static const char* const Captions[] = {"&Yes",       "&No",         "OK",     "Cancel",
                                         "Abort",      "Retry",       "Ignore", "All",
                                         "N&o to All", "Yes to &All", "Help",   "Close"};
  if (AButton > mbClose) return QString();
  return QCoreApplication::translate("QPlatformTheme", Captions[AButton]);
}

quint16 EscapeResult(const TVorlixMessageDialogRequest& ARequest) {
  for (TMsgDlgBtn bit : {mbCancel, mbNo, mbOK})
    for (const TVorlixMessageButton& button : ARequest.Buttons)
      if (button.Bit == bit) return button.ModalResult;
  return mrCancel;
}

} // namespace

TVorlixMessageDialog::TVorlixMessageDialog(const TVorlixMessageDialogRequest& ARequest,
                                           QWidget* AParent)
    : QDialog(AParent), FHelpCtx(ARequest.HelpCtx), FEscapeResult(EscapeResult(ARequest)) {
  setWindowTitle(ARequest.Caption);
  setModal(true);

  auto* body = new QHBoxLayout;
  if (const std::optional<QStyle::StandardPixmap> iconKind = DialogIcon(ARequest.DlgType)) {
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(*iconKind, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    body->addWidget(icon);
  }
  // The text arrives wrapped; a label must not rewrap it or read it as rich text.
  FTextLabel = new QLabel(
      QString(ARequest.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
  FTextLabel->setTextFormat(Qt::PlainText);
  FTextLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  body->addWidget(FTextLabel, 1);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  for (const TVorlixMessageButton& request : ARequest.Buttons) {
    const QString caption =
        request.Caption.isEmpty() ? StandardCaption(TMsgDlgBtn(request.Bit)) : request.Caption;
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    if (request.Bit == mbHelp) {
      connect(button, &QPushButton::clicked, this,
              [this] { TVorlixUIBridge::ShowHelpContext(FHelpCtx); });
    } else {
      const quint16 result = request.ModalResult;
      connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    }
    if (request.IsDefault) {
      button->setDefault(true);
      button->setFocus();
    }
    buttonRow->addWidget(button);
    FButtons.append(button);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttonRow);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  PlaceDialog(ARequest);
}

void TVorlixMessageDialog::reject() {
  done(FEscapeResult);
}

void TVorlixMessageDialog::PlaceDialog(const TVorlixMessageDialogRequest& ARequest) {
  adjustSize();
  QPoint topLeft;
  if (ARequest.TopLeftFor(size(), topLeft)) {
    move(topLeft);
  } else if (ARequest.CenterOnMainWindow) {
    if (const std::optional<QPoint> center = TVorlixUIBridge::MainWindowCenter())
      move(*center - QPoint(width() / 2, height() / 2));
  }
  // Otherwise Qt centres the dialog over its parent or the screen.
}

quint16 TVorlixQtMessageDialogHost::Execute(const TVorlixMessageDialogRequest& ARequest) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return mrNone;
  if (QThread::currentThread() != app->thread()) {
    quint16 result = mrNone;
    QMetaObject::invokeMethod(
        app, [this, &ARequest, &result] { result = Execute(ARequest); },
        Qt::BlockingQueuedConnection);
    return result;
  }
  TVorlixMessageDialog dialog(ARequest, QApplication::activeWindow());
  return quint16(dialog.exec());
}

void InstallVorlixMessageDialogHost() {
  TVorlixUIBridge::SetMessageDialogHost(std::make_unique<TVorlixQtMessageDialogHost>());
  TVorlixUIBridge::SetMainWindowCenterCallback([]() -> std::optional<QPoint> {
    const QWidget* mainForm = VorlixMainForm();
    if (mainForm == nullptr || !mainForm->isVisible()) return std::nullopt;
    return mainForm->frameGeometry().center();
  });
}
