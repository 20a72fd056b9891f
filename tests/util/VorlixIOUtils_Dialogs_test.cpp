#include "core/VorlixResText.h"
#include "util/VorlixFormat.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixMessages.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace {

struct TScript {
  struct TFileReply {
    bool Ok = true;
    QStringList FileNames;
    qint32 FilterIndex = 0; // 0: as requested
    // Runs while the dialog is "open", e.g. to change the folder.
    std::function<void(const TFileDialogRequest&)> During;
  };
  std::deque<TFileReply> FileReplies;
  std::deque<std::pair<bool, QString>> FolderReplies;
  QList<TFileDialogRequest> FileRequests;
  QStringList FolderProposals;
  QList<TVorlixMessageDialogRequest> Messages;
};

// Answers from the script; a dialog without a scripted answer is cancelled.
class TScriptedFileDialogs : public IVorlixFileDialogs {
public:
  explicit TScriptedFileDialogs(std::shared_ptr<TScript> AScript) : FScript(std::move(AScript)) {}

  bool ExecuteFileDialog(const TFileDialogRequest& ARequest, TFileDialogResult& AResult) override {
    FScript->FileRequests.append(ARequest);
    if (FScript->FileReplies.empty()) return false;
    const TScript::TFileReply reply = FScript->FileReplies.front();
    FScript->FileReplies.pop_front();
    if (reply.During) reply.During(ARequest);
    AResult.FileNames = reply.FileNames;
    AResult.FilterIndex = reply.FilterIndex ? reply.FilterIndex : ARequest.FilterIndex;
    return reply.Ok;
  }

  bool ExecuteFolderDialog(const QString&, QString& AFolder, bool) override {
    FScript->FolderProposals.append(AFolder);
    if (FScript->FolderReplies.empty()) return false;
    const auto reply = FScript->FolderReplies.front();
    FScript->FolderReplies.pop_front();
    AFolder = reply.second;
    return reply.first;
  }

private:
  std::shared_ptr<TScript> FScript;
};

class TRecordingHost : public TVorlixMessageDialogHost {
public:
  explicit TRecordingHost(std::shared_ptr<TScript> AScript) : FScript(std::move(AScript)) {}
  quint16 Execute(const TVorlixMessageDialogRequest& ARequest) override {
    FScript->Messages.append(ARequest);
    return mrOk;
  }

private:
  std::shared_ptr<TScript> FScript;
};

class FileDialogsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    RegSetStoreFolder(FDir.filePath("config"));
    FPreviousDialogs = TakeVorlixFileDialogs();
    FPreviousHost = TVorlixUIBridge::TakeMessageDialogHost();
    SetVorlixFileDialogs(std::make_unique<TScriptedFileDialogs>(FScript));
    TVorlixUIBridge::SetMessageDialogHost(std::make_unique<TRecordingHost>(FScript));
  }

  void TearDown() override {
    SetVorlixFileDialogs(std::move(FPreviousDialogs));
    TVorlixUIBridge::SetMessageDialogHost(std::move(FPreviousHost));
    RegSetStoreFolder(QString());
  }

  void Reply(const QStringList& AFileNames, qint32 AFilterIndex = 0) {
    FScript->FileReplies.push_back({true, AFileNames, AFilterIndex, {}});
  }

  // The one message shown; fails unless exactly one was.
  void ExpectOneMessage(quint16 ATextId, const QVariantList& AArgs, quint16 ACaptionId,
                        TMsgDlgType AType) {
    ASSERT_EQ(FScript->Messages.size(), 1);
    const TVorlixMessageDialogRequest& message = FScript->Messages.first();
    // The dialog wraps long lines; the words must be the text's.
    EXPECT_EQ(message.Text.simplified(), Format(LoadResText(ATextId), AArgs).simplified());
    EXPECT_EQ(message.Caption, LoadResText(ACaptionId));
    EXPECT_EQ(message.DlgType, AType);
    FScript->Messages.clear();
  }

  QString Path(const QString& AName) const { return FDir.filePath(AName); }

  QTemporaryDir FDir;
  std::shared_ptr<TScript> FScript = std::make_shared<TScript>();
  std::unique_ptr<IVorlixFileDialogs> FPreviousDialogs;
  std::unique_ptr<TVorlixMessageDialogHost> FPreviousHost;
};

TEST(FileDialogFilters, DefaultExtensionIsTheFirstOfTheMask) {
  const struct {
    const char* Entry;
    const char* Ext;
  } cases[] = {
      {"Layout files (*.VLO)|*.VLO", "VLO"},
      {"Layouts (*.VLO;*.VGF)|*.VLO;*.VGF", "VLO"},
      {"Layouts| *.VGF ; *.VLO", "VGF"},
      {"Archives|*.tar.gz", "tar.gz"},
      {"All files (*.*)|*.*", ""},
      {"Any|*", ""},
      {"No mask", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DefaultExtOfFilter(c.Entry), c.Ext) << c.Entry;

  EXPECT_EQ(FilterEntriesOf("A (*.a)|*.a|B (*.b)|*.b\r\nC|*.c\n\n"),
            QStringList({"A (*.a)|*.a", "B (*.b)|*.b", "C|*.c"}));
  EXPECT_EQ(FilterEntriesOf("*.*"), QStringList({"*.*"}));
}

TEST_F(FileDialogsTest, SaveInsistsOnTheFilterExtension) {
  Reply({"/data/report.csv"});
  Reply({"/data/report.txt"});
  QString name = "/data/start.txt";
  EXPECT_TRUE(ExecuteSaveDialogFilters({"Text (*.txt)|*.txt"}, name, "", false));
  EXPECT_EQ(name, "/data/report.txt");
  ExpectOneMessage(2786, {"txt"}, 2787, mtError);
  ASSERT_EQ(FScript->FileRequests.size(), 2);
  const TFileDialogRequest& first = FScript->FileRequests[0];
  EXPECT_EQ(first.Kind, TFileDialogKind::Save);
  EXPECT_EQ(first.DefaultExt, "txt");
  EXPECT_EQ(first.FileName, "/data/start.txt");
  EXPECT_TRUE(first.OverwritePrompt);
  EXPECT_EQ(FScript->FileRequests[1].FileName, "/data/report.csv"); // shown again with it

  // Accepted at once with extension different, and with the filter "*.*".
  Reply({"/data/report.csv"});
  EXPECT_TRUE(ExecuteSaveDialogFilters({"Text (*.txt)|*.txt"}, name, "", true));
  EXPECT_EQ(name, "/data/report.csv");
  Reply({"/data/any.weird"});
  EXPECT_TRUE(ExecuteSaveFileDialog("*.*", name, "", false));
  EXPECT_EQ(name, "/data/any.weird");
  EXPECT_TRUE(FScript->Messages.isEmpty());

  // Cancelled after a refused name: false, the caller's name unchanged.
  Reply({"/data/other.csv"});
  EXPECT_FALSE(ExecuteSaveDialogFilters({"Text (*.txt)|*.txt"}, name, "", false));
  EXPECT_EQ(name, "/data/any.weird");
}

TEST_F(FileDialogsTest, SaveAcceptsEveryExtensionOfTheChosenFilter) {
  const QStringList filters{"Layouts (*.VLO;*.VGF)|*.VLO;*.VGF", "Pictures (*.png)|*.png",
                            "All files (*.*)|*.*"};
  qint32 index = 1;
  QString name;
  Reply({"/d/plan.vgf"});
  EXPECT_TRUE(ExecuteSaveDialogFiltersIndex(filters, index, name, "", false));
  EXPECT_EQ(name, "/d/plan.vgf");
  EXPECT_EQ(FScript->FileRequests.last().DefaultExt, "VLO");

  // The user switched to the second type; a name without extension gets its one.
  FScript->FileReplies.push_back({true, {"/d/picture"}, 2, [](const TFileDialogRequest& ARequest) {
                                    EXPECT_EQ(ARequest.OnTypeChange(2), "png");
                                    EXPECT_EQ(ARequest.OnTypeChange(7), "png"); // kept
                                  }});
  EXPECT_TRUE(ExecuteSaveDialogFiltersIndex(filters, index, name, "", false));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(name, "/d/picture.png");

  index = 3;
  Reply({"/d/whatever.bin"});
  EXPECT_TRUE(ExecuteSaveDialogFiltersIndex(filters, index, name, "", false));
  EXPECT_EQ(name, "/d/whatever.bin");
  EXPECT_TRUE(FScript->Messages.isEmpty());
}

TEST_F(FileDialogsTest, FoldersAreRememberedPerKeyOnly) {
  // Without a key the settings store is never touched.
  QString name;
  Reply({Path("a/x.txt")});
  EXPECT_TRUE(ExecuteOpenFileDialog("Text|*.txt", name, ""));
  QString folder;
  FScript->FolderReplies.push_back({true, Path("chosen")});
  EXPECT_TRUE(SelectFolder("Pick", folder, ""));
  EXPECT_EQ(folder, Path("chosen/"));
  EXPECT_FALSE(QFile::exists(RegStoreFileName()));

  name.clear();
  Reply({Path("b/report.txt")});
  EXPECT_TRUE(ExecuteSaveFileDialog("Text|*.txt", name, "Export", false));
  EXPECT_TRUE(FScript->FileRequests.last().InitialFolder.isEmpty()); // nothing stored yet
  EXPECT_EQ(ReadRememberedFolder("EXPORT"), Path("b/"));
  EXPECT_EQ(RegReadString("Folders", "Recent", "Export", ""), Path("b/"));

  name.clear();
  Reply({Path("c/in.txt")});
  EXPECT_TRUE(ExecuteOpenFileDialog("Text|*.txt", name, "Export"));
  EXPECT_EQ(FScript->FileRequests.last().InitialFolder, Path("b/"));
  EXPECT_TRUE(FScript->FileRequests.last().FileMustExist);
  EXPECT_EQ(ReadRememberedFolder("Export"), Path("c/"));

  // A given name beats the remembered folder.
  name = Path("d/given.txt");
  Reply({Path("d/given.txt")});
  EXPECT_TRUE(ExecuteOpenFileDialog("Text|*.txt", name, "Export"));
  EXPECT_EQ(FScript->FileRequests.last().InitialFolder, Path("d/"));

  // The folder dialog proposes the remembered folder when given none.
  folder.clear();
  FScript->FolderReplies.push_back({true, Path("e")});
  EXPECT_TRUE(SelectFolderRemembered("Pick", folder, "Export", true));
  EXPECT_EQ(FScript->FolderProposals.last(), Path("d/"));
  EXPECT_EQ(folder, Path("e/"));
  EXPECT_EQ(ReadRememberedFolder("Export"), Path("e/"));

  folder = "unchanged";
  EXPECT_FALSE(SelectFolder("Pick", folder, "Export")); // cancelled
  EXPECT_EQ(folder, "unchanged");
}

TEST_F(FileDialogsTest, SeveralFilesMustBeOfOneType) {
  QStringList list{"kept"};
  QString name = Path("start");
  Reply({Path("a.txt"), Path("b.pdf")});
  EXPECT_FALSE(ExecuteOpenFileNamesExt("Docs|*.txt;*.pdf", name, "",
                                       OpenFileNamesExtBit(ofno_AllowMultiSelect), &list));
  ExpectOneMessage(1558, {}, 2856, mtError);
  EXPECT_EQ(list, QStringList({"kept"}));
  EXPECT_EQ(name, Path("start"));

  Reply({Path("a.txt"), Path("b.TXT")});
  EXPECT_TRUE(ExecuteOpenFileNamesExt("Docs|*.txt", name, "",
                                      OpenFileNamesExtBit(ofno_AllowMultiSelect), &list));
  EXPECT_EQ(name, Path("a.txt"));
  EXPECT_EQ(list, QStringList({"kept", Path("a.txt"), Path("b.TXT")}));
  const TFileDialogRequest& request = FScript->FileRequests.last();
  EXPECT_EQ(request.Kind, TFileDialogKind::OpenItems);
  EXPECT_TRUE(request.MultiSelect);
  EXPECT_EQ(request.InitialFolder, Path("start/"));
  EXPECT_FALSE(request.OnFolderChanging);

  // Without a filter every file is offered; the older dialog fills its list only on success.
  Reply({Path("a.txt"), Path("b.pdf")});
  list = {"kept"};
  EXPECT_FALSE(ExecuteOpenFilesDialog("", list, name, true, ""));
  ExpectOneMessage(1558, {}, 2856, mtError);
  EXPECT_EQ(list, QStringList({"kept"}));
  EXPECT_EQ(FScript->FileRequests.last().Filters, FilterEntriesOf(LoadResText(1689)));
  Reply({Path("c.pdf"), Path("d.pdf")});
  EXPECT_TRUE(ExecuteOpenFilesDialog("PDF|*.pdf", list, name, true, ""));
  EXPECT_EQ(list, QStringList({Path("c.pdf"), Path("d.pdf")}));
  EXPECT_EQ(name, Path("c.pdf"));
}

TEST_F(FileDialogsTest, LockedFolderCannotBeLeft) {
  const TOpenFileNamesExtOptions lock = OpenFileNamesExtBit(ofno_DisableFolderChange);
  QString name = Path("missing");
  EXPECT_FALSE(ExecuteOpenFileNamesExt("", name, "", lock));
  EXPECT_TRUE(FScript->FileRequests.isEmpty()); // not shown
  ExpectOneMessage(6121, {Path("missing/")}, 5118, mtError);
  EXPECT_EQ(name, Path("missing"));

  QDir().mkpath(Path("locked"));
  QDir().mkpath(Path("elsewhere"));
  name = Path("locked");
  FScript->FileReplies.push_back(
      {true, {Path("locked/x.dat")}, 0, [this](const TFileDialogRequest& ARequest) {
         ASSERT_TRUE(ARequest.OnFolderChanging);
         EXPECT_TRUE(ARequest.HidePlaces);
         EXPECT_TRUE(ARequest.OnFolderChanging(Path("locked")));
         EXPECT_TRUE(FScript->Messages.isEmpty());
         EXPECT_FALSE(ARequest.OnFolderChanging(Path("elsewhere")));
         ExpectOneMessage(6117, {}, 5118, mtInformation);
       }});
  EXPECT_TRUE(ExecuteOpenFileNamesExt("", name, "", lock));
  EXPECT_EQ(name, Path("locked/x.dat"));
  EXPECT_EQ(FScript->FileRequests.last().Filters, FilterEntriesOf(LoadResText(1689)));

  // A file from another folder typed into the name box is refused too.
  name = Path("locked");
  Reply({Path("elsewhere/y.dat")});
  EXPECT_FALSE(ExecuteOpenFileNamesExt("", name, "", lock));
  ExpectOneMessage(6117, {}, 5118, mtInformation);
}

TEST_F(FileDialogsTest, SilentModeShowsNothingAndReturnsAtOnce) {
  Reply({Path("a.txt")});
  FScript->FolderReplies.push_back({true, Path("f")});
  const TSilentModeScope silent;
  QString name = "given";
  QString folder;
  QStringList list{"kept"};
  qint32 index = 1;
  EXPECT_FALSE(ExecuteSaveDialogFilters({"Text|*.txt"}, name, "Key", false));
  EXPECT_FALSE(ExecuteSaveDialogFiltersIndex({"Text|*.txt"}, index, name, "Key", false));
  EXPECT_FALSE(ExecuteSaveFileDialog("*.*", name, "Key", false));
  EXPECT_FALSE(ExecuteOpenFileDialog("Text|*.txt", name, "Key"));
  EXPECT_FALSE(ExecuteOpenFileNamesExt("", name, "Key", 0, &list));
  EXPECT_FALSE(ExecuteOpenFileNamesExt("", name, "Key",
                                       OpenFileNamesExtBit(ofno_DisableFolderChange), &list));
  EXPECT_FALSE(ExecuteOpenFilesDialog("", list, name, true, "Key"));
  EXPECT_FALSE(SelectFolder("Pick", folder, "Key"));
  EXPECT_FALSE(SelectFolderRemembered("Pick", folder, "Key", true));
  EXPECT_EQ(name, "given");
  EXPECT_EQ(list, QStringList({"kept"}));
  EXPECT_TRUE(FScript->FileRequests.isEmpty());
  EXPECT_TRUE(FScript->FolderProposals.isEmpty());
  EXPECT_TRUE(FScript->Messages.isEmpty());
  EXPECT_FALSE(QFile::exists(RegStoreFileName()));
}

TEST_F(FileDialogsTest, NoDialogsInstalledMeansCancelled) {
  const auto installed = TakeVorlixFileDialogs();
  QString name = "given";
  EXPECT_FALSE(ExecuteOpenFileDialog("Text|*.txt", name, ""));
  EXPECT_FALSE(ExecuteSaveFileDialog("Text|*.txt", name, "", false));
  EXPECT_EQ(name, "given");
}

TEST_F(FileDialogsTest, CheckSameFileTypesComparesExtensionsIgnoringCase) {
  EXPECT_TRUE(CheckSameFileTypes("a.JPG", {"b.jpg", "c.Jpg"}));
  EXPECT_TRUE(CheckSameFileTypes("a", {"b"}));
  EXPECT_TRUE(FScript->Messages.isEmpty());
  EXPECT_FALSE(CheckSameFileTypes("a.jpg", {"b.jpg", "c.jpeg"}));
  ExpectOneMessage(1558, {}, 2856, mtError);
}

} // namespace
