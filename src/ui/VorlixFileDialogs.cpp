#include "ui/VorlixFileDialogs.h"

#include "ui/VorlixShellWindows.h"
#include "util/Ext_Str_Text.h"

#include <QApplication>
#include <QFileDialog>

namespace {

QWidget* DialogOwner() {
  QWidget* owner = GetModalOrMainForm();
  return owner ? owner : QApplication::activeWindow();
}

} // namespace

QString QtNameFilterOf(const QString& AFilterEntry) {
  QString description = StrBeforeChar(AFilterEntry, u'|', true).trimmed();
  QStringList masks;
  SplitByChar(StrAfterChar(AFilterEntry, u'|', false), u';', masks, true, true);
  QStringList patterns;
  for (const QString& mask : masks) {
    if (mask == u"*.*") {
      patterns.append(QStringLiteral("*"));
      continue;
    }
    for (const QString& pattern : {mask, mask.toLower(), mask.toUpper()})
      if (!patterns.contains(pattern)) patterns.append(pattern);
  }
  if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
  if (description.isEmpty()) description = masks.join(u';');
  return description + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

qint32 FilterIndexOf(const QFileDialog& ADialog, const QString& AFilter) {
  // With hidden filter details the dialog reports the filters without their patterns.
  const QStringList filters = ADialog.nameFilters();
  for (qsizetype i = 0; i < filters.size(); ++i)
    if (filters[i] == AFilter || filters[i].startsWith(AFilter + QStringLiteral(" (")))
      return static_cast<qint32>(i) + 1;
  return 0;
}

std::unique_ptr<QFileDialog> CreateVorlixFileDialog(const TFileDialogRequest& ARequest,
                                                    QWidget* AParent) {
  auto dialog = std::make_unique<QFileDialog>(AParent);
  QFileDialog* d = dialog.get();
  const bool save = ARequest.Kind == TFileDialogKind::Save;
  // Folder events come only from Qt's own dialog.
  if (ARequest.OnFolderChanging) d->setOption(QFileDialog::DontUseNativeDialog);
  d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (save)
    d->setFileMode(QFileDialog::AnyFile);
  else if (ARequest.MultiSelect)
    d->setFileMode(QFileDialog::ExistingFiles);
  else
    d->setFileMode(ARequest.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  d->setOption(QFileDialog::DontConfirmOverwrite, !(save && ARequest.OverwritePrompt));
  // The descriptions already name their patterns.
  d->setOption(QFileDialog::HideNameFilterDetails);

  QStringList filters;
  for (const QString& entry : ARequest.Filters)
    filters.append(QtNameFilterOf(entry));
  if (!filters.isEmpty()) {
    d->setNameFilters(filters);
    if (ARequest.FilterIndex >= 1 && ARequest.FilterIndex <= filters.size())
      d->selectNameFilter(filters[ARequest.FilterIndex - 1]);
  }
  d->setDefaultSuffix(ARequest.DefaultExt);
  if (ARequest.OnTypeChange) {
    const auto onTypeChange = ARequest.OnTypeChange;
    QObject::connect(d, &QFileDialog::filterSelected, d, [d, onTypeChange](const QString& AFilter) {
      d->setDefaultSuffix(onTypeChange(FilterIndexOf(*d, AFilter)));
    });
  }

  if (!ARequest.InitialFolder.isEmpty())
    d->setDirectory(ExpandFileNameCase(ARequest.InitialFolder));
  if (!ARequest.FileName.isEmpty()) {
    const QString name = ExpandFileNameCase(ARequest.FileName);
    if (ExtractFilePath(name).isEmpty() || ARequest.OnFolderChanging)
      d->selectFile(ExtractFileName(name));
    else
      d->selectFile(name);
  }
  if (ARequest.HidePlaces) {
    d->setSidebarUrls({});
    d->setHistory({});
  }
  if (ARequest.OnFolderChanging) {
    const auto onFolderChanging = ARequest.OnFolderChanging;
    auto allowed = std::make_shared<QString>(d->directory().absolutePath());
    QObject::connect(d, &QFileDialog::directoryEntered, d,
                     [d, onFolderChanging, allowed](const QString& AFolder) {
                       if (AFolder == *allowed) return;
                       if (onFolderChanging(AFolder))
                         *allowed = AFolder;
                       else
                         d->setDirectory(*allowed);
                     });
  }
  return dialog;
}

std::unique_ptr<QFileDialog> CreateVorlixFolderDialog(const QString& ACaption,
                                                      const QString& AFolder, bool AAllowNewFolder,
                                                      QWidget* AParent) {
  auto dialog = std::make_unique<QFileDialog>(AParent, ACaption);
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  // Qt's dialog offers a new-folder button unless it is read-only.
  dialog->setOption(QFileDialog::ReadOnly, !AAllowNewFolder);
  if (!AFolder.isEmpty()) dialog->setDirectory(ExpandFileNameCase(AFolder));
  return dialog;
}

bool TVorlixQtFileDialogs::ExecuteFileDialog(const TFileDialogRequest& ARequest,
                                             TFileDialogResult& AResult) {
  const auto dialog = CreateVorlixFileDialog(ARequest, DialogOwner());
  if (dialog->exec() != QDialog::Accepted) return false;
  AResult.FileNames = dialog->selectedFiles();
  const qint32 index = FilterIndexOf(*dialog, dialog->selectedNameFilter());
  AResult.FilterIndex = index > 0 ? index : ARequest.FilterIndex;
  return !AResult.FileNames.isEmpty();
}

bool TVorlixQtFileDialogs::ExecuteFolderDialog(const QString& ACaption, QString& AFolder,
                                               bool AAllowNewFolder) {
  const auto dialog = CreateVorlixFolderDialog(ACaption, AFolder, AAllowNewFolder, DialogOwner());
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return false;
  AFolder = dialog->selectedFiles().first();
  return true;
}

void InstallVorlixFileDialogs() {
  SetVorlixFileDialogs(std::make_unique<TVorlixQtFileDialogs>());
}
