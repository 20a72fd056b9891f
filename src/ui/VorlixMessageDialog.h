// The program's message dialog with Qt widgets: shows a prepared request of
// ShowMessageDialog with its buttons in bit order, their captions, the default
// button and the placement, and a Help button that leaves the dialog open.
#pragma once

#include "util/VorlixMessages.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class TVorlixMessageDialog : public QDialog {
  Q_OBJECT
public:
  explicit TVorlixMessageDialog(const TVorlixMessageDialogRequest& ARequest,
                                QWidget* AParent = nullptr);

  // The buttons in the order shown, one per button of the request.
  const QList<QPushButton*>& Buttons() const { return FButtons; }
  QLabel* TextLabel() const { return FTextLabel; }

  // Escape closes with the Cancel, else the No, else the OK button's result,
  // and with Cancel's result when none of them is shown.
  void reject() override;

private:
  void PlaceDialog(const TVorlixMessageDialogRequest& ARequest);

  QList<QPushButton*> FButtons;
  QLabel* FTextLabel = nullptr;
  qint32 FHelpCtx = 0;
  quint16 FEscapeResult = mrCancel;
};

// Shows each request modally on the GUI thread (requests from other threads
// wait there for the answer).
class TVorlixQtMessageDialogHost : public TVorlixMessageDialogHost {
public:
  quint16 Execute(const TVorlixMessageDialogRequest& ARequest) override;
};

// Installs the Qt dialog as the message dialog host of the user-interface
// bridge, and the main form's centre as the bridge's main window centre.
// The program calls it once after creating its QApplication.
void InstallVorlixMessageDialogHost();
