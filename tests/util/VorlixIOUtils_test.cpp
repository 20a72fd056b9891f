#include "core/VorlixResText.h"
#include "util/VorlixFormat.h"
#include "util/VorlixIOUtils.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

class IOUtilsTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

  QString Path(const QString& AName) const { return FDir.filePath(AName); }

  QString Write(const QString& AName, const QByteArray& AData) {
    const QString name = Path(AName);
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << AName.toStdString();
    file.write(AData);
    return name;
  }

  static QByteArray Read(const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  static void SetTime(const QString& AFileName, const QDateTime& ATime) {
    QFile file(AFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(ATime, QFileDevice::FileModificationTime));
  }

  static void SetReadOnly(const QString& AFileName) {
    QFile::setPermissions(AFileName, QFileDevice::ReadOwner | QFileDevice::ReadUser);
  }

  QTemporaryDir FDir;
};

QString ResText(quint16 AIdent, const QVariantList& AArgs) {
  return Format(LoadResText(AIdent), AArgs);
}

// The lines of the program error raised by ACall; fails when none is raised.
template <typename TCall> EVorlixError CatchVorlixError(TCall ACall) {
  try {
    ACall();
  } catch (const EVorlixError& E) {
    return E;
  }
  ADD_FAILURE() << "no EVorlixError raised";
  return EVorlixError::CreateStr(QString());
}

TEST(IOUtilsNames, TakeNamesApart) {
  const struct {
    const char* Name;
    const char* BaseName;
    const char* WithoutExt;
    const char* ExtNoDot;
  } cases[] = {
      {"C:\\data\\report.pdf", "report", "C:\\data\\report", "pdf"},
      {"/srv/x..pdf", "x.", "/srv/x.", "pdf"},
      {"noext", "noext", "noext", ""},
      {"dir.d/noext", "noext", "dir.d/noext", ""},
      {"a.tar.gz", "a.tar", "a.tar", "gz"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractFileBaseName(c.Name), c.BaseName) << c.Name;
    EXPECT_EQ(RemoveFileExt(c.Name), c.WithoutExt) << c.Name;
    EXPECT_EQ(ExtractFileExtNoDot(c.Name), c.ExtNoDot) << c.Name;
  }
  EXPECT_EQ(ChangeFileExtension("C:\\a.b\\plan", ".VLO"), "C:\\a.b\\plan.VLO");
  EXPECT_EQ(ChangeFileExtension("plan.old.txt", ".csv"), "plan.old.csv");
  EXPECT_EQ(LastFolderName("C:\\a\\b\\"), "b");
  EXPECT_EQ(LastFolderName("/a/b"), "b");
  EXPECT_EQ(LastFolderName("single"), "single");
  EXPECT_EQ(AppendSubFolder("C:\\a", "b"), "C:\\a\\b\\");
  EXPECT_EQ(AppendSubFolder("/a/", "b"), "/a/b/");
  EXPECT_EQ(ReplaceInvalidFileNameChars("a.b,c"), "a_b_c");
  EXPECT_EQ(ReplaceInvalidFileNameChars("?<>|\"'*.,/\\:;x"), "_____________x");
}

TEST(IOUtilsNames, ShortensLongPaths) {
  const struct {
    const char* Name;
    qint32 Length;
    const char* Expected;
  } cases[] = {
      {"C:\\data\\projects\\2020\\site\\plan.pdf", 10, "C:\\...\\site\\plan.pdf"},
      {"C:\\data\\projects\\2020\\site\\plan.pdf", 100, "C:\\data\\projects\\2020\\site\\plan.pdf"},
      {"C:\\a\\b.txt", 5, "C:\\a\\b.txt"},
      {"\\\\server\\share\\dir\\x.txt", 5, "server\\...\\dir\\x.txt"},
      {"/home/user/data/x.pdf", 5, "/home/.../data/x.pdf"},
      {"/home/user/data/", 5, "/home/.../data/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortenPathText(c.Name, c.Length), c.Expected) << c.Name;
}

TEST(IOUtilsNames, RelativeNamesBothWays) {
  const struct {
    const char* Base;
    const char* Name;
    const char* Relative;
  } cases[] = {
      {"C:\\proj\\a\\base.vxc", "C:\\proj\\a\\img\\x.png", "img\\x.png"},
      {"C:\\proj\\a\\base.vxc", "c:\\PROJ\\b\\x.png", "..\\b\\x.png"},
      {"C:\\proj\\a\\base.vxc", "D:\\x.png", "D:\\x.png"},
      {"/srv/proj/base.vxc", "/srv/other/x.png", "../other/x.png"},
      {"/srv/proj/base.vxc", "/srv/proj/x.png", "x.png"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExtractRelativeFileName(c.Base, c.Name), c.Relative) << c.Name;

  EXPECT_EQ(ExpandRelativeFileName("/srv/proj/base.vxc", "../other/./x.png"), "/srv/other/x.png");
  EXPECT_EQ(ExpandRelativeFileName("/srv/proj/base.vxc", "x.png"), "/srv/proj/x.png");
  EXPECT_EQ(ExpandRelativeFileName("/srv/proj/base.vxc", "/abs/../y.png"), "/y.png");
  EXPECT_EQ(ExpandRelativeFileName("C:\\p\\q\\base.vxc", "..\\r\\x.png"), "C:\\p\\r\\x.png");
  EXPECT_EQ(ExpandRelativeFileName("/a/b.vxc", "../../../x.png"), "/x.png");
}

TEST_F(IOUtilsTest, FindsExistingNamesIgnoringCaseAndBackslashes) {
  Write("Data/Sub/File.TXT", "x");
  const QString root = FDir.path();
  EXPECT_EQ(ExpandFileNameCase(root + "\\data\\SUB\\file.txt"), Path("Data/Sub/File.TXT"));
  // The missing tail keeps its spelling; the existing head gets the real one.
  EXPECT_EQ(ExpandFileNameCase(root + "/DATA/new/File.txt"), Path("Data/new/File.txt"));
  EXPECT_EQ(ExpandFileNameCase(root + "/data/"), Path("Data/"));
  EXPECT_TRUE(FileExists(root + "/DATA/sub/FILE.txt"));
  EXPECT_FALSE(FileExists(root + "/DATA/sub"));
  EXPECT_TRUE(FolderExists(root + "\\data\\sub"));
  EXPECT_EQ(ExpandFileNameCase(""), "");

  // Where names differ only in case, the exact one wins.
  Write("pair/a.txt", "lower");
  Write("pair/A.txt", "upper");
  EXPECT_EQ(ExpandFileNameCase(Path("pair/A.txt")), Path("pair/A.txt"));
  EXPECT_EQ(ExpandFileNameCase(Path("pair/a.txt")), Path("pair/a.txt"));
}

TEST_F(IOUtilsTest, ForceFileFolderCreatesOrRaises2759) {
  ForceFileFolder(Path("x/y/z/file.txt"));
  EXPECT_TRUE(QFileInfo(Path("x/y/z")).isDir());
  EXPECT_FALSE(QFileInfo(Path("x/y/z/file.txt")).exists());
  ForceFileFolder(Path("x/y/z/w/"));
  EXPECT_TRUE(QFileInfo(Path("x/y/z/w")).isDir());
  ForceFileFolder(Path("X/Y/new/")); // existing parts found ignoring case
  EXPECT_TRUE(QFileInfo(Path("x/y/new")).isDir());

  Write("plain", "file");
  for (const QString& name : {QString("file-without-folder.txt"), Path("plain/sub/f.txt")}) {
    const EVorlixError e = CatchVorlixError([&] { ForceFileFolder(name); });
    EXPECT_EQ(e.VDError(), 2759);
    EXPECT_EQ(e.Errors().last(), ResText(2759, {name}));
  }
}

TEST_F(IOUtilsTest, CopyReplacesTheExistingTargetAndKeepsTheTime) {
  const QString source = Write("src/Plan.VLO", "new contents");
  const QDateTime time(QDate(2021, 3, 4), QTime(5, 6, 8));
  SetTime(source, time);
  const QString existing = Write("dst/PLAN.vlo", "old");

  CopyFileNormalAttr(source, Path("DST/PLAN.vlo"));
  EXPECT_EQ(Read(existing), "new contents");
  EXPECT_EQ(QDir(Path("dst")).entryList(QDir::Files), QStringList({"PLAN.vlo"}));
  EXPECT_EQ(QFileInfo(existing).lastModified(), time);
  EXPECT_TRUE(QFileInfo(existing).permissions() & QFileDevice::WriteOwner);

  const EVorlixError missing =
      CatchVorlixError([&] { CopyFileNormalAttr(Path("none"), existing); });
  EXPECT_EQ(missing.VDError(), 1044);
  EXPECT_EQ(missing.Errors(), QStringList({ResText(1044, {Path("none")})}));
}

// Deleting, emptying and replacing never hit a file that is only named alike;
// folders on the way are still found ignoring case where only one matches.
TEST_F(IOUtilsTest, DestructiveOperationsUseTheExactName) {
  const QString source = Write("src.txt", "copy");
  const struct {
    const char* Existing;
    const char* Asked;
    std::function<void(const QString&)> Operation;
  } cases[] = {
      {"d/readme", "D/README", [](const QString& A) { EXPECT_FALSE(TryDeleteFile(A)); }},
      {"d/build/f.o", "D/BUILD",
       [](const QString& A) { EXPECT_THROW(DeleteFolderTree(A), EInOutError); }},
      {"d/Notes.TXT", "D/NOTES.txt", [](const QString& A) { CreateEmptyFile(A); }},
      {"d/plan.vlo", "d/PLAN.VLO", [&](const QString& A) { CopyFileNormalAttr(source, A); }},
      {"d/plan2.vlo", "d/PLAN2.VLO",
       [&](const QString& A) { EXPECT_TRUE(UpdateFileCopy(source, A, ufcNotOlder)); }},
      {"d/data.bin", "d/DATA.BIN",
       [](const QString& A) { VariantBytesToFile(A, QVariant(QByteArray("new"))); }},
      {"d/out.txt", "d/OUT.TXT", [](const QString& A) { EnsureFileCreatable(A); }},
  };
  for (const auto& c : cases) {
    const QString existing = Write(c.Existing, "keep");
    c.Operation(Path(c.Asked));
    EXPECT_EQ(Read(existing), "keep") << c.Asked;
  }
  // The asked names that were written went beside the alike ones, into the one folder "d".
  EXPECT_EQ(Read(Path("d/NOTES.txt")), "");
  EXPECT_EQ(Read(Path("d/PLAN.VLO")), "copy");
  EXPECT_FALSE(QFileInfo::exists(Path("D")));

  // A folder on the way is found ignoring case where only one matches; of
  // several none is chosen.
  const QString sub = Write("one/Sub/f.txt", "x");
  EXPECT_TRUE(TryDeleteFile(Path("ONE/sub/f.txt")));
  EXPECT_FALSE(QFile::exists(sub));
  const QString first = Write("two/Xy/f.txt", "1");
  const QString second = Write("two/xY/f.txt", "2");
  EXPECT_EQ(ExpandTargetFileName(Path("TWO/XY/f.txt")), Path("two/XY/f.txt"));
  EXPECT_FALSE(TryDeleteFile(Path("TWO/XY/f.txt")));
  EXPECT_TRUE(QFile::exists(first) && QFile::exists(second));

  // Appending is no destruction: the one file alike is appended to, of two none.
  const QString log = Write("logs/Run.LOG", "a\r\n");
  AppendLineToFile(Path("LOGS/run.log"), "b");
  EXPECT_EQ(Read(log), "a\r\nb\r\n");
  Write("logs/run.log", "");
  AppendLineToFile(Path("logs/RUN.log"), "c");
  EXPECT_EQ(Read(Path("logs/RUN.log")), "c\r\n");
  EXPECT_EQ(Read(log), "a\r\nb\r\n");
}

// Copies carry the source's permissions and never write through a link that
// sits in the target folder.
TEST_F(IOUtilsTest, CopiesKeepPermissionsAndReplaceLinksInTheTarget) {
  const QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser;
  const QString secret = Write("src/secret.txt", "secret");
  ASSERT_TRUE(QFile::setPermissions(secret, privateFile));
  const QString replaced = Write("dst/secret.txt", "old");
  ASSERT_TRUE(QFile::setPermissions(replaced, privateFile | QFileDevice::ReadOther |
                                                  QFileDevice::ReadGroup));
  CopyFileNormalAttr(secret, Path("single.txt"));
  CopyFolderFiles(Path("src"), Path("dst"), "*.txt", false, ufcAlways, false, false);
  for (const QString& copy : {Path("single.txt"), replaced}) {
    EXPECT_EQ(Read(copy), "secret");
    EXPECT_EQ(QFile::permissions(copy), privateFile) << copy.toStdString();
  }

  // A file link in the target is replaced by the copy; what it points at stays.
  const QString outside = Write("outside/victim.txt", "victim");
  Write("src/link.txt", "copied");
  ASSERT_TRUE(QFile::link(outside, Path("dst/link.txt")));
  CopyFolderFiles(Path("src"), Path("dst"), "*.txt", false, ufcAlways, false, false);
  EXPECT_EQ(Read(outside), "victim");
  EXPECT_FALSE(QFileInfo(Path("dst/link.txt")).isSymLink());
  EXPECT_EQ(Read(Path("dst/link.txt")), "copied");

  // A folder link in the target is refused before anything is copied.
  Write("src2/a.txt", "a");
  Write("src2/sub/b.txt", "b");
  QDir().mkpath(Path("dst2"));
  ASSERT_TRUE(QFile::link(Path("outside"), Path("dst2/sub")));
  const EVorlixError e = CatchVorlixError(
      [&] { CopyFolderFiles(Path("src2"), Path("dst2"), "*.txt", true, ufcAlways, false, false); });
  EXPECT_EQ(e.VDError(), 2759);
  EXPECT_FALSE(QFile::exists(Path("outside/b.txt")));
  EXPECT_FALSE(QFile::exists(Path("dst2/a.txt")));
}

TEST_F(IOUtilsTest, CopyOntoReadOnlyTargetRaises1709AndKeepsIt) {
  const QString source = Write("a.txt", "new");
  const QString target = Write("b.txt", "kept");
  SetReadOnly(target);
  const EVorlixError e = CatchVorlixError([&] { CopyFileNormalAttr(source, target); });
  ASSERT_EQ(e.Errors().size(), 2);
  EXPECT_FALSE(e.Errors().first().isEmpty()); // the platform's reason
  EXPECT_EQ(e.Errors().last(), ResText(1709, {target}));
  EXPECT_TRUE(e.Errors().last().contains(target));
  EXPECT_EQ(Read(target), "kept");
}

TEST_F(IOUtilsTest, MoveNeverReplacesAnExistingTarget) {
  const QString source = Write("m/source.txt", "moving");
  for (const char* targetName : {"m/target.txt", "m/TARGET.TXT"}) {
    const QString target = Write("m/target.txt", "in place");
    const QString asked = Path(targetName);
    const EVorlixError e = CatchVorlixError([&] { MoveFileWithMessages(source, asked); });
    ASSERT_EQ(e.Errors().size(), 2) << targetName;
    EXPECT_EQ(e.Errors().last(), ResText(1709, {asked}));
    EXPECT_TRUE(e.Errors().last().contains(asked));
    EXPECT_EQ(Read(source), "moving");
    EXPECT_EQ(Read(target), "in place");
  }

  MoveFileWithMessages(source, Path("m/moved.txt"));
  EXPECT_FALSE(QFile::exists(source));
  EXPECT_EQ(Read(Path("m/moved.txt")), "moving");

  const EVorlixError missing =
      CatchVorlixError([&] { MoveFileWithMessages(source, Path("m/again.txt")); });
  EXPECT_EQ(missing.VDError(), 1044);
  EXPECT_FALSE(QFile::exists(Path("m/again.txt")));
}

TEST_F(IOUtilsTest, MoveAcrossFileSystemsCopiesAndDeletes) {
  QTemporaryDir other(QStringLiteral("/dev/shm/vorlix-move-XXXXXX"));
  if (!other.isValid() || QStorageInfo(other.path()).device() == QStorageInfo(FDir.path()).device())
    GTEST_SKIP() << "no second file system at /dev/shm";
  const QString source = Write("x/report.txt", "across");
  const QDateTime time(QDate(2022, 5, 6), QTime(7, 8, 10));
  SetTime(source, time);
  const QString target = other.filePath("report.txt");
  MoveFileWithMessages(source, target);
  EXPECT_FALSE(QFile::exists(source));
  EXPECT_EQ(Read(target), "across");
  EXPECT_EQ(QFileInfo(target).lastModified(), time);
  EXPECT_EQ(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"report.txt"}));

  const QString second = Write("x/second.txt", "second");
  EXPECT_THROW(MoveFileWithMessages(second, other.filePath("REPORT.TXT")), EVorlixError);
  EXPECT_EQ(Read(second), "second");
  EXPECT_EQ(Read(target), "across");
}

TEST_F(IOUtilsTest, UpdateFileCopyFollowsTheModes) {
  const QDateTime older(QDate(2020, 1, 1), QTime(10, 0));
  const QDateTime newer(QDate(2020, 1, 2), QTime(10, 0));
  const struct {
    quint8 Mode;
    bool TargetExists;
    QDateTime SourceTime;
    bool Copied;
  } cases[] = {
      {ufcNotOlder, true, older, true}, // same time
      {ufcNewer, true, older, false},   // same time
      {ufcNewer, true, newer, true},    {ufcNotOlder, false, older, true},
      {ufcAlways, true, older, true},   {3, true, newer, false},
      {3, false, older, true},
  };
  int i = 0;
  for (const auto& c : cases) {
    const QString source = Write(QString("u%1/s.txt").arg(i), "source");
    SetTime(source, c.SourceTime);
    const QString target = Path(QString("u%1/deeper/t.txt").arg(i++));
    if (c.TargetExists) {
      Write(target.mid(FDir.path().size() + 1), "target");
      SetTime(target, older);
    }
    EXPECT_EQ(UpdateFileCopy(source, target, c.Mode), c.Copied) << int(c.Mode);
    EXPECT_EQ(Read(target), c.Copied ? "source" : "target") << int(c.Mode);
  }
  EXPECT_FALSE(UpdateFileCopy(Path("missing"), Path("t2.txt"), ufcAlways));
  EXPECT_FALSE(QFile::exists(Path("t2.txt")));
}

TEST_F(IOUtilsTest, CopyFolderDeletesOnlyWhatItCopied) {
  const QDateTime older(QDate(2020, 1, 1), QTime(10, 0));
  const QDateTime newer(QDate(2020, 1, 2), QTime(10, 0));
  const QString fresh = Write("src/a.txt", "a");
  const QString stale = Write("src/sub/b.txt", "b old");
  const QString other = Write("src/c.dat", "c");
  QDir().mkpath(Path("src/empty/inner"));
  SetTime(fresh, newer);
  SetTime(stale, older);
  const QString kept = Write("dst/sub/b.txt", "b newer");
  SetTime(kept, newer);

  CopyFolderFiles(Path("src"), Path("dst"), "*.txt", true, ufcNewer, false, true);
  EXPECT_EQ(Read(Path("dst/a.txt")), "a");
  EXPECT_FALSE(QFile::exists(fresh)); // copied, so deleted
  EXPECT_EQ(Read(kept), "b newer");
  EXPECT_EQ(Read(stale), "b old"); // not copied, so kept
  EXPECT_EQ(Read(other), "c");     // outside the mask
  EXPECT_FALSE(QFile::exists(Path("dst/c.dat")));
  EXPECT_TRUE(QFileInfo(Path("dst/empty/inner")).isDir());

  // Onto itself nothing is copied and nothing deleted.
  CopyFolderFiles(Path("src"), Path("SRC/"), "*.*", true, ufcAlways, false, true);
  EXPECT_EQ(Read(stale), "b old");
  EXPECT_EQ(Read(other), "c");
}

TEST_F(IOUtilsTest, CopyFolderClearsReadOnlyFirstOrFails) {
  Write("src/r.txt", "new");
  const QString target = Write("dst/r.txt", "old");
  SetReadOnly(target);
  EXPECT_THROW(CopyFolderFiles(Path("src"), Path("dst"), "*.txt", false, ufcAlways, false, false),
               EVorlixError);
  EXPECT_EQ(Read(target), "old");
  CopyFolderFiles(Path("src"), Path("dst"), "*.txt", false, ufcAlways, true, false);
  EXPECT_EQ(Read(target), "new");
  // Empty folder texts do nothing.
  CopyFolderFiles("", Path("dst"), "*.txt", false, ufcAlways, false, true);
  EXPECT_TRUE(QFile::exists(Path("src/r.txt")));
}

TEST_F(IOUtilsTest, FindFilesOverFoldersAndMasks) {
  Write("f/B.TXT", "");
  Write("f/a.txt", "");
  Write("f/noext", "");
  Write("f/deep/c.txt", "");
  Write("g/d.txt", "");

  QStringList list{"kept"};
  FindFilesInFolders("", "*.txt", list, true);
  EXPECT_EQ(list, QStringList({"kept"}));

  const QString folders = Path("f") + "; " + Path("missing") + ";" + Path("G");
  FindFilesInFolders(folders, "*.txt; *.TXT", list, false);
  EXPECT_EQ(list, QStringList({Path("f/a.txt"), Path("f/B.TXT"), Path("g/d.txt")}));
  FindFilesInFolders(Path("f"), "*.txt", list, true);
  EXPECT_EQ(list, QStringList({Path("f/a.txt"), Path("f/B.TXT"), Path("f/deep/c.txt")}));
  FindFilesInFolders(Path("f"), "*.*", list, false); // as on Windows, names without extension too
  EXPECT_EQ(list, QStringList({Path("f/a.txt"), Path("f/B.TXT"), Path("f/noext")}));
}

TEST_F(IOUtilsTest, ListsSubFoldersAndSameBaseNames) {
  QDir().mkpath(Path("t/a/a1"));
  QDir().mkpath(Path("t/.hidden/h1"));
  QDir().mkpath(Path("t/B"));
  QStringList list{"kept"};
  ListSubFolders(Path("t"), list, true, false);
  EXPECT_EQ(list, QStringList({"kept", Path("t/a"), Path("t/a/a1"), Path("t/B")}));
  list.clear();
  ListSubFolders(Path("t"), list, false, true);
  EXPECT_EQ(list, QStringList({Path("t/.hidden"), Path("t/a"), Path("t/B")}));

  Write("s/plan.vlo", "");
  Write("s/plan2.vlo", "");
  EXPECT_FALSE(HasFilesOfSameBaseName(Path("s/plan.vlo")));
  Write("s/PLAN.bak", "");
  EXPECT_TRUE(HasFilesOfSameBaseName(Path("s/plan.vlo")));
}

TEST_F(IOUtilsTest, SmallFileRoutines) {
  const QString log = Path("log.txt");
  AppendLineToFile(log, "Grundwasser \u00C4");
  AppendLineToFile(log, "2");
  EXPECT_EQ(Read(log), "Grundwasser \xC3\x84\r\n2\r\n");
  EXPECT_EQ(GetFileSizeByName(log), 19);
  EXPECT_EQ(GetFileSizeByName(Path("LOG.TXT")), 19);
  EXPECT_EQ(GetFileSizeByName(Path("none")), -1);

  // An existing file survives the check; a missing one is not left behind.
  EnsureFileCreatable(log);
  EXPECT_EQ(Read(log), "Grundwasser \xC3\x84\r\n2\r\n");
  EnsureFileCreatable(Path("new.txt"));
  EXPECT_FALSE(QFile::exists(Path("new.txt")));
  const EVorlixError e = CatchVorlixError([&] { EnsureFileCreatable(Path("no/dir/x.txt")); });
  EXPECT_EQ(e.VDError(), 1709);

  CreateEmptyFile(log);
  EXPECT_EQ(GetFileSizeByName(log), 0);
  EXPECT_THROW(CreateEmptyFile(Path("no/dir/x.txt")), EInOutError);

  const QByteArray bytes("\x00\x01\xFF", 3);
  VariantBytesToFile(Path("bytes.bin"), QVariant(bytes));
  const QVariant back = FileToVariantBytes(Path("BYTES.bin"));
  EXPECT_EQ(back.typeId(), QMetaType::QByteArray);
  EXPECT_EQ(back.toByteArray(), bytes);
  EXPECT_THROW(VariantBytesToFile(Path("bytes.bin"), QVariant(12)), EVariantTypeCastError);
  EXPECT_THROW(FileToVariantBytes(Path("none")), EInOutError);

  EXPECT_EQ(RenameFileExt(Path("bytes.bin"), ".dat"), Path("bytes.dat"));
  EXPECT_EQ(Read(Path("bytes.dat")), bytes);
  EXPECT_EQ(RenameFileExt(Path("gone.bin"), ".dat"), Path("gone.dat")); // failure ignored

  EXPECT_FALSE(TryDeleteFile(Path("BYTES.DAT")));
  EXPECT_TRUE(TryDeleteFile(Path("bytes.dat")));
  EXPECT_FALSE(QFile::exists(Path("bytes.dat")));
  EXPECT_FALSE(TryDeleteFile(Path("bytes.dat")));

  QDir().mkpath(Path("tree/a/b"));
  Write("tree/a/b/f.txt", "x");
  DeleteFolderTree(Path("tree"));
  EXPECT_FALSE(QFileInfo::exists(Path("tree")));
  EXPECT_THROW(DeleteFolderTree(Path("tree")), EInOutError);
}

TEST_F(IOUtilsTest, FileTimesInTwoSecondSteps) {
  const QString name = Write("t.txt", "x");
  const QDateTime set(QDate(2019, 7, 1), QTime(13, 45, 31, 700));
  const TDateTime value(QDate(1899, 12, 30).daysTo(set.date()) +
                        set.time().msecsSinceStartOfDay() / 86400000.0);
  SetFileDateTime(name, value);
  EXPECT_EQ(QFileInfo(name).lastModified(), QDateTime(QDate(2019, 7, 1), QTime(13, 45, 30)));
  EXPECT_NEAR(GetFileDateTime(name).Value, value.Value, 2.0 / 86400);

  // Outside the years of a DOS date the time stays.
  SetFileDateTime(name, TDateTime(1.5));     // 1899
  SetFileDateTime(name, TDateTime(76700.0)); // 2109
  SetFileDateTime(name, TDateTime(1e300));
  EXPECT_EQ(QFileInfo(name).lastModified(), QDateTime(QDate(2019, 7, 1), QTime(13, 45, 30)));
  EXPECT_EQ(GetFileDateTime(Path("none")).Value, 0.0);
}

TEST_F(IOUtilsTest, TemporaryFilesGoAtTheEnd) {
  EXPECT_FALSE(AddTempFile(Path("before-init")));
  InitTempFileList();
  const QString first = CreateTempFileName();
  EXPECT_TRUE(QFileInfo(first).fileName().startsWith("VLX"));
  EXPECT_TRUE(first.startsWith(GetTempFolder()));
  EXPECT_TRUE(QFile::exists(first));
  const QString second = Write("doc.pdf", "pdf");
  EXPECT_TRUE(AddTempFile(first));
  EXPECT_TRUE(AddTempFile(second));
  EXPECT_TRUE(AddTempFile(second)); // duplicates allowed
  EXPECT_TRUE(AddTempFile(Path("never-created")));
  EXPECT_EQ(TempFiles().size(), 4);

  DeleteTempFiles();
  EXPECT_FALSE(QFile::exists(first));
  EXPECT_FALSE(QFile::exists(second));
  EXPECT_TRUE(TempFiles().isEmpty());
  EXPECT_FALSE(AddTempFile(second));
}

TEST_F(IOUtilsTest, ValidatorsJudgeInputs) {
  const QString file = Write("in.txt", "");
  QDir().mkpath(Path("folder"));
  const struct {
    quint8 Method;
    QString Input;
    qint32 Image;
    QString Hint;
  } cases[] = {
      {1, "", InputImageNone, ""},
      {1, file, InputImageValid, ""},
      {1, Path("IN.TXT"), InputImageValid, ""},
      {1, Path("x"), InputImageInvalid, ResText(3692, {Path("x")})},
      {2, "", InputImageNone, ""},
      {2, Path("folder"), InputImageValid, ""},
      {2, file, InputImageInvalid, ResText(8212, {file})},
      {3, file, InputImageInvalid, ResText(10105, {file})},
      {3, Path("x"), InputImageValid, ""},
      {4, "", InputImageInvalid, LoadResText(10382)},
      {4, "x", InputImageValid, ""},
      {9, "x", InputImageNone, ""},
  };
  for (const auto& c : cases) {
    const TInputCheckResult result = CheckInputByMethod(c.Method, c.Input);
    EXPECT_EQ(result.ImageIndex, c.Image) << int(c.Method) << c.Input.toStdString();
    EXPECT_EQ(result.Hint, c.Hint) << int(c.Method) << c.Input.toStdString();
  }
}

TEST_F(IOUtilsTest, VersionInformationOfTheProgramOnly) {
  const QString previousVersion = QCoreApplication::applicationVersion();
  const QString previousName = QCoreApplication::applicationName();
  QCoreApplication::setApplicationVersion("3.1.4.15");
  QCoreApplication::setApplicationName("Vorlix Test");

  const TVerInfo own(QCoreApplication::applicationFilePath());
  EXPECT_TRUE(own.HasVerInfo());
  EXPECT_EQ(own.TranslationCount(), 1);
  EXPECT_EQ(own.GetTranslation(0), "040904E4");
  EXPECT_EQ(own.GetTranslation(1), "");
  EXPECT_EQ(own.GetString("040904e4", "fileversion"), "3.1.4.15");
  EXPECT_EQ(own.GetString("040904E4", "NoSuchValue"), "");
  EXPECT_EQ(own.GetString("04070000", "FileVersion"), "");
  EXPECT_EQ(own.FixedFileInfo().dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(own.FixedFileInfo().dwFileVersionMS, 0x00030001u);
  EXPECT_EQ(own.FixedFileInfo().dwFileVersionLS, 0x0004000Fu);
  EXPECT_EQ(own.GetError(), "");
  EXPECT_EQ(GetProgramFileDescription(), "Vorlix Test");

  const TVerInfo other(Write("lib.so", "\x7F"
                                       "ELF"));
  EXPECT_FALSE(other.HasVerInfo());
  EXPECT_EQ(other.GetTranslation(0), "");
  EXPECT_EQ(other.GetString("040904E4", "FileVersion"), "");
  EXPECT_EQ(other.GetError(), "");

  QCoreApplication::setApplicationVersion(previousVersion);
  QCoreApplication::setApplicationName(previousName);
}

} // namespace
