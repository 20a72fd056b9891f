// The file dialogs of Vorlix.IOUtils with Qt widgets: open, save and folder
// dialogs built from a request, with the filter's file types, the default
// extension following the chosen type, and a folder lock for dialogs that
// must stay in their start folder.
#pragma once

#include "util/VorlixIOUtils.h"

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

// The Qt name filter of an entry "description|mask": the patterns in
// parentheses after the description, each also in lower and upper case (file
// names differ in case here), "*.*" as "*".
QString QtNameFilterOf(const QString& AFilterEntry);

// The 1-based position of a filter text in the dialog's name filters; the text
// may be the full filter or the description the dialog shows; 0 when unknown.
qint32 FilterIndexOf(const QFileDialog& ADialog, const QString& AFilter);

// The dialog of a request, configured but not shown.
std::unique_ptr<QFileDialog> CreateVorlixFileDialog(const TFileDialogRequest& ARequest,
                                                    QWidget* AParent = nullptr);
// The folder dialog, configured but not shown.
std::unique_ptr<QFileDialog> CreateVorlixFolderDialog(const QString& ACaption,
                                                      const QString& AFolder, bool AAllowNewFolder,
                                                      QWidget* AParent = nullptr);

// Shows the dialogs modally over the modal or main form.
class TVorlixQtFileDialogs : public IVorlixFileDialogs {
public:
  bool ExecuteFileDialog(const TFileDialogRequest& ARequest, TFileDialogResult& AResult) override;
  bool ExecuteFolderDialog(const QString& ACaption, QString& AFolder,
                           bool AAllowNewFolder) override;
};

// Installs the Qt dialogs for IVorlixFileDialogs; the program calls it once
// after creating its QApplication.
void InstallVorlixFileDialogs();
