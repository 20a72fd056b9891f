#include "ui/VorlixFileDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace {

TEST(QtFileDialogs, NameFiltersMatchBothCases) {
  const struct {
    const char* Entry;
    const char* Filter;
  } cases[] = {
      {"Layout files (*.VLO)|*.VLO", "Layout files (*.VLO) (*.VLO *.vlo)"},
      {"Layouts|*.VLO;*.vgf", "Layouts (*.VLO *.vlo *.vgf *.VGF)"},
      {"All files (*.*)|*.*", "All files (*.*) (*)"},
      {"|*.txt", "*.txt (*.txt *.TXT)"},
      {"Nothing", "Nothing (*)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QtNameFilterOf(c.Entry), c.Filter) << c.Entry;
}

TEST(QtFileDialogs, SaveDialogFollowsTheRequest) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Save;
  request.Filters = {"Layouts|*.VLO", "Pictures|*.png"};
  request.FilterIndex = 2;
  request.DefaultExt = "png";
  request.OverwritePrompt = true;
  request.InitialFolder = dir.path();
  request.OnTypeChange = [](qint32 AIndex) {
    return AIndex == 1 ? QString("VLO") : QString("png");
  };

  const auto dialog = CreateVorlixFileDialog(request);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog->nameFilters(),
            QStringList({QtNameFilterOf(request.Filters[0]), QtNameFilterOf(request.Filters[1])}));
  EXPECT_EQ(FilterIndexOf(*dialog, dialog->selectedNameFilter()), 2);
  EXPECT_EQ(dialog->defaultSuffix(), "png");
  EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
  // The dialog reports a chosen type by the description it shows.
  emit dialog->filterSelected("Layouts");
  EXPECT_EQ(dialog->defaultSuffix(), "VLO");
  emit dialog->filterSelected(dialog->nameFilters()[1]);
  EXPECT_EQ(dialog->defaultSuffix(), "png");
}

TEST(QtFileDialogs, LockedDialogReturnsToItsFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath("locked"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("elsewhere"));
  const QString locked = QDir(dir.filePath("locked")).absolutePath();
  QStringList asked;
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::OpenItems;
  request.InitialFolder = locked + "/";
  request.HidePlaces = true;
  request.OnFolderChanging = [&](const QString& AFolder) {
    asked.append(AFolder);
    return QDir(AFolder).absolutePath() == locked;
  };
  const auto dialog = CreateVorlixFileDialog(request);
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_TRUE(dialog->sidebarUrls().isEmpty());
  emit dialog->directoryEntered(dir.filePath("elsewhere"));
  EXPECT_EQ(asked, QStringList({dir.filePath("elsewhere")}));
  EXPECT_EQ(dialog->directory().absolutePath(), locked);
}

TEST(QtFileDialogs, ExecuteReturnsTheChosenFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("plan.vlo");
  QFile(file).open(QIODevice::WriteOnly);
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Open;
  request.Filters = {"Pictures|*.png", "Layouts (*.vlo)|*.VLO"};
  request.FilterIndex = 2;
  request.FileMustExist = true;
  request.InitialFolder = dir.path();

  QTimer::singleShot(0, qApp, [file] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      dialog->selectFile(file);
      static_cast<QDialog*>(dialog)->accept(); // protected in QFileDialog
    }
  });
  TVorlixQtFileDialogs dialogs;
  TFileDialogResult result;
  ASSERT_TRUE(dialogs.ExecuteFileDialog(request, result));
  EXPECT_EQ(result.FileNames, QStringList({file}));
  EXPECT_EQ(result.FilterIndex, 2);

  QTimer::singleShot(0, qApp, [] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
      dialog->reject();
  });
  QString folder = dir.path();
  EXPECT_FALSE(dialogs.ExecuteFolderDialog("Pick", folder, false));
  EXPECT_EQ(folder, dir.path());
}

} // namespace
