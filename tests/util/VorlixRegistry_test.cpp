#include "util/VorlixError.h"
#include "util/VorlixIniFile.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace {

class Registry : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FSavedRoot = RegistryRoot;
    RegSetStoreFolder(FDir.filePath("config"));
  }
  void TearDown() override {
    RegistryRoot = FSavedRoot;
    RegSetStoreFolder(QString());
  }

  // The store's file as ini text, to see where values landed.
  TMemIniFile StoreText() const { return TMemIniFile(RegStoreFileName()); }

  ino_t StoreInode() const {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(RegStoreFileName()).constData(), &info), 0);
    return info.st_ino;
  }

  QTemporaryDir FDir;
  QString FSavedRoot;
};

TEST_F(Registry, TextsSurviveTheRoundTrip) {
  const QString values[] = {
      "plain",
      "",
      "  leading and trailing  ",
      "line1\nline2\r\nline3\r",
      "a=b",
      "\"quoted\"",
      "@Integer(5)",
      "@Binary(00)",
      "C:\\Data\\file.txt",
      "\\n is not a line break",
      "tab\there",
      QString::fromUtf8("Grundwasser \u00E4\u00F6\u00FC \u20AC \U0001F600"),
      QString(QChar(0xD800)) + "lone surrogate",
      "[Section]",
      ";comment",
  };
  // Each text is used as a name and as a value.
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
    RegWriteString("UserSettings\\", "Texts\\", "V" + QString::number(i), values[i]);
    if (!values[i].isEmpty())
      RegWriteString("UserSettings\\", "Names\\", values[i], QString::number(i));
  }
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
    EXPECT_EQ(RegReadString("UserSettings\\", "Texts\\", "V" + QString::number(i), "-"), values[i])
        << i;
    if (!values[i].isEmpty()) {
      EXPECT_EQ(RegReadString("UserSettings\\", "Names\\", values[i], "-"), QString::number(i))
          << i;
    }
  }
  QStringList names;
  RegReadSection("UserSettings\\", "Names\\", names);
  EXPECT_EQ(names.size(), static_cast<qsizetype>(std::size(values)) - 1);
  // Names and keys compare without regard to case.
  EXPECT_EQ(RegReadString("usersettings\\", "TEXTS\\", "v0", "-"), "plain");
}

TEST_F(Registry, IntegersBooleansAndBinaryValues) {
  const qint32 integers[] = {0, 1, -1, 2147483647, -2147483647 - 1};
  for (qint32 value : integers) {
    RegWriteInteger("", "System\\", "Int", value);
    EXPECT_EQ(RegReadInteger("", "System\\", "Int", 77), value);
  }
  EXPECT_EQ(RegReadInteger("", "System\\", "Missing", 77), 77);

  const QByteArray bytes("\x00\x01\x7F\x80\xFF", 5);
  RegWriteBinaryStream("", "ChildWindows\\GRFMAIN", "State", bytes);
  QByteArray read("untouched");
  EXPECT_EQ(RegReadBinaryStream("", "ChildWindows\\GRFMAIN", "State", read), 5);
  EXPECT_EQ(read, bytes);
  RegWriteBinaryStream("", "ChildWindows\\GRFMAIN", "Empty", QByteArray());
  EXPECT_EQ(RegReadBinaryStream("", "ChildWindows\\GRFMAIN", "Empty", read), 0);
  EXPECT_TRUE(read.isEmpty());
  read = "untouched";
  EXPECT_EQ(RegReadBinaryStream("", "ChildWindows\\GRFMAIN", "Missing", read), 0);
  EXPECT_EQ(read, "untouched");

  // Booleans are integers; only 1 and 0 count, anything else gives the default.
  const struct {
    const char* Label;
    std::function<void()> Store;
    bool WithFalse; // read with default false
    bool WithTrue;  // read with default true
  } bools[] = {
      {"stored 1", [] { RegWriteInteger("", "System\\", "B", 1); }, true, true},
      {"stored 0", [] { RegWriteInteger("", "System\\", "B", 0); }, false, false},
      {"stored 2", [] { RegWriteInteger("", "System\\", "B", 2); }, false, true},
      {"stored -1", [] { RegWriteInteger("", "System\\", "B", -1); }, false, true},
      {"written true", [] { RegWriteBool("", "System\\", "B", true); }, true, true},
      {"written false", [] { RegWriteBool("", "System\\", "B", false); }, false, false},
      {"text 1", [] { RegWriteString("", "System\\", "B", "1"); }, true, true},
      {"text yes", [] { RegWriteString("", "System\\", "B", "yes"); }, false, true},
      {"missing", [] { RegEraseSection("", "System\\"); }, false, true},
  };
  for (const auto& c : bools) {
    c.Store();
    EXPECT_EQ(RegReadBool("", "System\\", "B", false), c.WithFalse) << c.Label;
    EXPECT_EQ(RegReadBool("", "System\\", "B", true), c.WithTrue) << c.Label;
  }
}

TEST_F(Registry, ValuesReadAcrossTheirKinds) {
  RegWriteInteger("", "Mixed\\", "Int", 42);
  RegWriteString("", "Mixed\\", "Number", "-17");
  RegWriteString("", "Mixed\\", "Word", "abc");
  RegWriteString("", "Mixed\\", "Padded", " 5 ");
  RegWriteBinaryStream("", "Mixed\\", "Bin", QByteArray("\x01\xAB", 2));

  EXPECT_EQ(RegReadString("", "Mixed\\", "Int", "-"), "42");
  EXPECT_EQ(RegReadString("", "Mixed\\", "Bin", "-"), "-");
  EXPECT_EQ(RegReadInteger("", "Mixed\\", "Number", 9), -17);
  EXPECT_EQ(RegReadInteger("", "Mixed\\", "Word", 9), 9);
  EXPECT_EQ(RegReadInteger("", "Mixed\\", "Bin", 9), 9);
  QByteArray bytes("untouched");
  EXPECT_EQ(RegReadBinaryStream("", "Mixed\\", "Int", bytes), 0);
  EXPECT_EQ(RegReadBinaryStream("", "Mixed\\", "Word", bytes), 0);
  EXPECT_EQ(bytes, "untouched");

  QStringList lines;
  RegReadSectionValues("", "Mixed\\", lines);
  EXPECT_EQ(lines, QStringList({"Int=42", "Number=-17", "Word=abc", "Padded= 5 ", "Bin=01AB"}));
}

TEST_F(Registry, HandEditedFileIsRead) {
  QDir().mkpath(QFileInfo(RegStoreFileName()).absolutePath());
  QFile file(RegStoreFileName());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("; edited by hand\n"
             "[software\\vorlix-system\\System]\n"
             "Width = 200\n"
             "Broken=\"no closing quote\n"
             "Escaped=\"a\\tb\"\n"
             "BadInt=@Integer(x)\n");
  file.close();

  EXPECT_EQ(RegReadInteger("", "System\\", "width", 0), 200);
  EXPECT_EQ(RegReadString("", "System\\", "Broken", "-"), "\"no closing quote");
  EXPECT_EQ(RegReadString("", "System\\", "Escaped", "-"), "a\tb");
  EXPECT_EQ(RegReadString("", "System\\", "BadInt", "-"), "@Integer(x)");
  EXPECT_EQ(RegReadInteger("", "System\\", "BadInt", 3), 3);

  // A change keeps the comment and the other values.
  RegWriteInteger("", "System\\", "Width", 300);
  const TMemIniFile ini = StoreText();
  QStringList lines;
  ini.GetStrings(lines);
  EXPECT_EQ(lines.first(), "; edited by hand");
  EXPECT_EQ(RegReadInteger("", "System\\", "width", 0), 300);
  EXPECT_EQ(RegReadString("", "System\\", "Escaped", "-"), "a\tb");
}

TEST_F(Registry, SolutionSettingsStayApartFromSharedOnes) {
  EXPECT_EQ(GetActiveDSUserName(), "ActiveDS not available");
  RegistryRoot = "SOFTWARE\\Vorlix-System\\Solutions\\Demo\\";

  RegWriteInteger("", "System\\", "UserLId", 3);
  RegWriteIntegerSystemRoot("", "System\\", "UserLId", 1);
  RegWriteStringSystemRoot("", "System\\", "ActiveDSUserName", "jdoe");
  RegWriteString("", "System\\", "ActiveDSUserName", "solution user");

  EXPECT_EQ(RegReadInteger("", "System\\", "UserLId", 0), 3);
  EXPECT_EQ(RegReadIntegerSystemRoot("", "System\\", "UserLId", 0), 1);
  EXPECT_EQ(GetActiveDSUserName(), "jdoe");
  EXPECT_EQ(RegReadStringSystemRoot("", "System\\", "ActiveDSUserName", "-"), "jdoe");

  // Each key is one section named by its full path.
  const TMemIniFile ini = StoreText();
  QStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections, QStringList({"SOFTWARE\\Vorlix-System\\Solutions\\Demo\\System",
                                   "SOFTWARE\\Vorlix-System\\System"}));
  EXPECT_EQ(ini.ReadString("SOFTWARE\\Vorlix-System\\Solutions\\Demo\\System", "UserLId", ""),
            "@Integer(3)");

  // The solution's own sub-keys do not show the shared ones and the other way round.
  QStringList keys;
  RegReadSections("", keys);
  EXPECT_EQ(keys, QStringList({"System"}));
  RegistryRoot = SystemRegistryRoot;
  RegReadSections("", keys);
  EXPECT_EQ(keys, QStringList({"Solutions", "System"}));
}

TEST_F(Registry, SubKeysAreListedFromTheFlatSections) {
  RegWriteInteger("", "ChildWindows\\GRFMAIN", "Left", 10);
  RegWriteInteger("", "childwindows\\grfmain\\", "Top", 20);
  RegWriteInteger("", "ChildWindows\\Editor\\Deep\\", "Left", 1); // Editor exists only implied
  RegWriteInteger("", "ChildWindowsX\\", "Left", 1);              // a sibling, not a child
  RegWriteInteger("UserSettings\\", "UnitConversion\\", "Mode", 2);
  RegWriteInteger("", "", "AtRoot", 1);

  QStringList keys{"stale"};
  RegReadSections("", keys);
  EXPECT_EQ(keys, QStringList({"ChildWindows", "ChildWindowsX", "UserSettings"}));
  RegReadSections("ChildWindows\\", keys);
  EXPECT_EQ(keys, QStringList({"Editor", "GRFMAIN"}));
  RegReadSections("CHILDWINDOWS", keys); // without the trailing backslash
  EXPECT_EQ(keys, QStringList({"Editor", "GRFMAIN"}));
  RegReadSections("ChildWindows\\Editor\\Deep\\", keys);
  EXPECT_TRUE(keys.isEmpty());
  RegReadSections("Nowhere\\", keys);
  EXPECT_TRUE(keys.isEmpty());

  EXPECT_TRUE(RegSectionExists("ChildWindows\\", "Editor\\"));
  EXPECT_TRUE(RegSectionExists("", "ChildWindows\\GRFMAIN\\"));
  EXPECT_FALSE(RegSectionExists("", "ChildWindows\\Other\\"));
  EXPECT_FALSE(RegSectionExists("", "Child"));

  QStringList names;
  RegReadSection("", "ChildWindows\\GRFMAIN\\", names);
  EXPECT_EQ(names, QStringList({"Left", "Top"}));

  // Erasing a key erases the keys below it, not its siblings.
  RegEraseSection("", "ChildWindows\\");
  RegReadSections("", keys);
  EXPECT_EQ(keys, QStringList({"ChildWindowsX", "UserSettings"}));
  EXPECT_FALSE(RegSectionExists("ChildWindows\\", "Editor\\"));
  EXPECT_EQ(RegReadInteger("", "", "AtRoot", 0), 1);
}

TEST_F(Registry, StringListsStopAtTheFirstGap) {
  RegWriteString("", "Recent\\", "File0", "a");
  RegWriteString("", "Recent\\", "File1", "b");
  RegWriteString("", "Recent\\", "File3", "d");
  QStringList list{"stale"};
  RegReadStringList("", "Recent\\", "File", list, 10);
  EXPECT_EQ(list, QStringList({"a", "b"}));
  RegReadStringList("", "Recent\\", "File", list, 1);
  EXPECT_EQ(list, QStringList({"a"}));
  RegReadStringList("", "Recent\\", "File", list, 0);
  EXPECT_TRUE(list.isEmpty());

  RegWriteString("", "Recent\\", "File1", ""); // an empty value is a gap too
  RegReadStringList("", "Recent\\", "File", list, 10);
  EXPECT_EQ(list, QStringList({"a"}));

  // Writing replaces the whole section, so the old File3 goes.
  RegWriteStringList("", "Recent\\", "File", {"x", "  y  ", "z"});
  QStringList names;
  RegReadSection("", "Recent\\", names);
  EXPECT_EQ(names, QStringList({"File0", "File1", "File2"}));
  RegReadStringList("", "Recent\\", "File", list, 255);
  EXPECT_EQ(list, QStringList({"x", "  y  ", "z"}));

  RegWriteStringList("", "Recent\\", "File", {});
  EXPECT_FALSE(RegSectionExists("", "Recent\\"));
}

TEST_F(Registry, SectionValuesAndReset) {
  RegWriteInteger("", "Options\\", "Old", 1);
  RegWriteInteger("", "Options\\Sub\\", "Deep", 1);
  RegWriteSectionValues("", "Options\\", {"a=1", "flag", "c=x=y", "d= spaced "});
  QStringList lines;
  RegReadSectionValues("", "Options\\", lines);
  EXPECT_EQ(lines, QStringList({"a=1", "flag=", "c=x=y", "d= spaced "}));
  EXPECT_FALSE(RegSectionExists("Options\\", "Sub\\"));
  EXPECT_EQ(RegReadInteger("", "Options\\", "a", 0), 1); // section values are texts

  RegWriteInteger("", "Options\\Sub\\", "Deep", 1);
  RegResetSection("", "Options\\");
  EXPECT_TRUE(RegSectionExists("", "Options\\"));
  RegReadSectionValues("", "Options\\", lines);
  EXPECT_EQ(lines, QStringList({"Empty="}));
  EXPECT_FALSE(RegSectionExists("Options\\", "Sub\\"));
}

TEST_F(Registry, WritesTheFileOnlyWhenSomethingChanged) {
  EXPECT_EQ(RegReadString("", "System\\", "Name", "-"), "-");
  RegEraseSection("", "System\\");
  EXPECT_FALSE(QFile::exists(RegStoreFileName()));

  RegWriteString("", "System\\", "Name", "value");
  ASSERT_TRUE(QFile::exists(RegStoreFileName()));
  EXPECT_EQ(QFile::permissions(RegStoreFileName()) &
                (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                 QFileDevice::WriteOther),
            QFileDevice::Permissions());
  const ino_t first = StoreInode();
  // An atomic save replaces the file, so an unchanged inode means no write.
  RegWriteString("", "SYSTEM\\", "name", "value");
  RegEraseSection("", "Other\\");
  RegWriteStringList("", "Unused\\", "X", {});
  RegWriteSectionValues("", "System\\", {"Name=value"});
  EXPECT_EQ(StoreInode(), first);
  RegWriteString("", "System\\", "Name", "changed");
  EXPECT_NE(StoreInode(), first);
  EXPECT_FALSE(QFile::exists(RegStoreFileName() + ".lock"));
}

// Written under a permissive umask, the file still never leaves the owner:
// its permissions are set before it replaces the old one, its folder is closed.
TEST_F(Registry, SettingsFileAndFolderArePrivateFromTheStart) {
  const QFileDevice::Permissions everyone = QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteGroup | QFileDevice::WriteOther;
  ASSERT_TRUE(QDir().mkpath(FDir.filePath("config")));
  ASSERT_TRUE(QFile::setPermissions(FDir.filePath("config"),
                                    QFile::permissions(FDir.filePath("config")) | everyone));
  const mode_t previous = ::umask(0);
  RegWriteString("", "System\\", "Name", "value");
  ::umask(previous);
  EXPECT_EQ(QFile::permissions(RegStoreFileName()) & everyone, QFileDevice::Permissions());
  struct stat folder {};
  ASSERT_EQ(::stat(QFile::encodeName(FDir.filePath("config")).constData(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

// A write that finds the store held by another running instance gives up soon
// with a message that says so, and leaves the stored settings as they were.
TEST_F(Registry, StoreHeldByAnotherInstanceIsReportedNotWaitedFor) {
  RegWriteString("", "System\\", "Name", "kept");
  QLockFile other(RegStoreFileName() + ".lock");
  other.setStaleLockTime(0);
  ASSERT_TRUE(other.tryLock(0));
  QElapsedTimer timer;
  timer.start();
  try {
    RegWriteString("", "System\\", "Name", "lost?");
    ADD_FAILURE() << "written through another instance's lock";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(e.Message().contains("another running instance")) << e.Message().toStdString();
  }
  // Far below the ten seconds the window used to freeze.
  EXPECT_LT(timer.elapsed(), 5000);
  other.unlock();
  EXPECT_EQ(RegReadString("", "System\\", "Name", "-"), "kept");
  RegWriteString("", "System\\", "Name", "after");
  EXPECT_EQ(RegReadString("", "System\\", "Name", "-"), "after");
}

TEST_F(Registry, StoreLocationAndFailures) {
  RegSetStoreFolder(QString());
  EXPECT_EQ(RegStoreFileName(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                .filePath("registry.ini"));

  // A file where the folder should be: writes raise, reads give defaults.
  QFile blocker(FDir.filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  RegSetStoreFolder(FDir.filePath("blocker"));
  EXPECT_THROW(RegWriteString("", "System\\", "Name", "value"), EVorlixError);
  EXPECT_EQ(RegReadString("", "System\\", "Name", "-"), "-");

  // A store file that cannot be read raises instead of looking empty.
  RegSetStoreFolder(FDir.filePath("config"));
  ASSERT_TRUE(QDir().mkpath(RegStoreFileName()));
  EXPECT_THROW(RegReadString("", "System\\", "Name", "-"), EVorlixError);
  EXPECT_THROW(RegWriteString("", "System\\", "Name", "value"), EVorlixError);
}

} // namespace
