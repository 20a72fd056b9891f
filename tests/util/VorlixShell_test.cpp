#include "util/VorlixShell.h"

#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <vector>

namespace {

QString TestProgram() {
  return QStringLiteral(VORLIX_SHELL_TEST_PROGRAM);
}

QStringList ReadLines(const QString& AFileName) {
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("<missing>")};
  QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void WriteFile(const QString& AFileName, const QByteArray& AData,
               QFileDevice::Permissions APermissions = QFileDevice::ReadOwner |
                                                       QFileDevice::WriteOwner) {
  QFile file(AFileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(AData);
  file.close();
  ASSERT_TRUE(file.setPermissions(APermissions));
}

QString Quoted(const QString& AText) {
  return u'"' + AText + u'"';
}

// The message of the EVorlixError that ACall raises; fails the test when none is raised.
template <typename TCall> QString ErrorMessage(TCall ACall) {
  try {
    ACall();
  } catch (const EVorlixError& e) {
    return e.Message();
  }
  ADD_FAILURE() << "no EVorlixError";
  return QString();
}

TEST(RunProcess, ShellSyntaxReachesTheProgramAsPlainText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString out = dir.filePath("args.txt");
  const QString marker = dir.filePath("shell-ran");
  const QString line = Quoted(TestProgram()) + " " + Quoted(out) + " \"two words\" ; touch " +
                       marker + " | $(touch " + marker + ") `touch " + marker + "` > " + marker +
                       " && echo $HOME";
  EXPECT_EQ(RunProcess(line, SW_SHOWNORMAL, true), 0);
  EXPECT_EQ(ReadLines(out),
            (QStringList{"two words", ";", "touch", marker, "|", "$(touch", marker + ")", "`touch",
                         marker + "`", ">", marker, "&&", "echo", "$HOME"}));
  EXPECT_FALSE(QFile::exists(marker));
}

TEST(RunProcess, ArgumentListIsPassedUnchanged) {
  QTemporaryDir dir;
  const QString out = dir.filePath("args.txt");
  const QStringList args{"He said \"hi\"", "  padded  ", "", "a;b|c", "ümlaut"};
  EXPECT_EQ(RunProcess(TestProgram(), QStringList{out} + args, true), 0);
  EXPECT_EQ(ReadLines(out), args);
}

TEST(RunProcess, WaitReturnsTheExitCode) {
  QTemporaryDir dir;
  const QString line = Quoted(TestProgram()) + " " + Quoted(dir.filePath("o")) + " --exit 7";
  EXPECT_EQ(RunProcess(line, SW_HIDE, true), 7);
}

TEST(RunProcess, WithoutWaitTheProgramRunsOnItsOwn) {
  QTemporaryDir dir;
  const QString out = dir.filePath("args.txt");
  EXPECT_EQ(
      RunProcess(Quoted(TestProgram()) + " " + Quoted(out) + " detached", SW_SHOWNORMAL, false), 0);
  QDeadlineTimer deadline(30000);
  while (ReadLines(out) != QStringList{"detached"} && !deadline.hasExpired())
    QThread::msleep(20);
  EXPECT_EQ(ReadLines(out), QStringList{"detached"});
}

TEST(RunProcess, FailureRaisesWithTheCommandLineFirst) {
  QTemporaryDir dir;
  const QString missing = dir.filePath("no-such-program") + " arg";
  const QString crash = Quoted(TestProgram()) + " " + Quoted(dir.filePath("o")) + " --crash";
  const QString sleep = Quoted(TestProgram()) + " " + Quoted(dir.filePath("o")) + " --sleep";
  struct TCase {
    QString Line;
    bool Wait;
    qint32 Timeout;
  };
  const TCase cases[] = {
      {missing, true, -1}, {missing, false, -1}, {"", true, -1},         {"   ", false, -1},
      {crash, true, -1},   {sleep, true, 300},   {dir.path(), true, -1}, // a folder is no program
  };
  for (const TCase& c : cases) {
    const QString message =
        ErrorMessage([&] { RunProcess(c.Line, SW_SHOWNORMAL, c.Wait, c.Timeout); });
    EXPECT_TRUE(message.startsWith(c.Line + "\n")) << message.toStdString();
    EXPECT_GT(message.size(), c.Line.size() + 1) << "a reason follows: " << c.Line.toStdString();
  }
}

// Stands in for the desktop: records every address it is asked to open.
class TUrlRecorder : public QObject {
  Q_OBJECT
public:
  std::vector<QUrl> Urls;
public slots:
  void Open(const QUrl& AUrl) { Urls.push_back(AUrl); }
};

class ShellOpen : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    for (const char* scheme : Schemes)
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FRecorder, "Open");
  }
  void TearDown() override {
    for (const char* scheme : Schemes)
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  static constexpr const char* Schemes[] = {"file", "http",   "https",      "ftp",
                                            "smb",  "mailto", "javascript", "vnd.ms-excel"};
  QTemporaryDir FDir;
  TUrlRecorder FRecorder;
};

TEST_F(ShellOpen, DocumentsFoldersAndWebAddressesAreOpened) {
  const QString doc = FDir.filePath("report 1.pdf");
  WriteFile(doc, "%PDF-1.4\n");
  const struct {
    QString Given;
    QUrl Opened;
  } cases[] = {
      {doc, QUrl::fromLocalFile(doc)},
      {QUrl::fromLocalFile(doc).toString(), QUrl::fromLocalFile(doc)},
      {FDir.path(), QUrl::fromLocalFile(FDir.path())},
      {"https://example.org/a?b=c", QUrl("https://example.org/a?b=c")},
      {"HTTP://example.org/", QUrl("http://example.org/")},
  };
  for (const auto& c : cases) {
    FRecorder.Urls.clear();
    EXPECT_TRUE(ShellOpenFile(c.Given)) << c.Given.toStdString();
    ASSERT_EQ(FRecorder.Urls.size(), 1u) << c.Given.toStdString();
    EXPECT_EQ(FRecorder.Urls[0], c.Opened);
  }
}

TEST_F(ShellOpen, OtherAddressesAreRefusedWithAnError) {
  const QString addresses[] = {"ftp://example.org/file",
                               "smb://server/share",
                               "mailto:someone@example.org",
                               "javascript:alert(1)",
                               "vnd.ms-excel:ofe|u|https://example.org/x.xls",
                               "file://otherhost/etc/passwd"};
  for (const QString& address : addresses) {
    try {
      ShellOpenFile(address);
      ADD_FAILURE() << "opened " << address.toStdString();
    } catch (const EVorlixError& e) {
      EXPECT_EQ(e.VDError(), 11160) << address.toStdString();
    }
  }
  EXPECT_TRUE(FRecorder.Urls.empty());
}

TEST_F(ShellOpen, ProgramsAndLaunchersAreNotOpened) {
  const QString script = FDir.filePath("run.sh");
  WriteFile(script, "#!/bin/sh\ntouch pwned\n",
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString launcher = FDir.filePath("viewer.desktop");
  WriteFile(launcher, "[Desktop Entry]\nType=Application\nName=x\nExec=touch pwned\n");
  for (const QString& name : {script, launcher, QUrl::fromLocalFile(launcher).toString()}) {
    try {
      ShellOpenFile(name);
      ADD_FAILURE() << "opened " << name.toStdString();
    } catch (const EVorlixError& e) {
      EXPECT_EQ(e.VDError(), 11161) << name.toStdString();
    }
  }
  EXPECT_TRUE(FRecorder.Urls.empty());
}

// Installers, packages, Java archives and launchers are refused whatever
// their name says; a file is judged by its name and by its content.
TEST_F(ShellOpen, InstallersPackagesAndDisguisedLaunchersAreNotOpened) {
  const QByteArray elf("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0\x3e\0", 20);
  const QByteArray ole("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8);
  const struct {
    const char* Name;
    QByteArray Content;
  } cases[] = {
      {"notes.txt", "[Desktop Entry]\nType=Application\nName=x\nExec=touch pwned\n"},
      {"tool.jar", QByteArray("PK\x03\x04", 4) + "META-INF/MANIFEST.MF"},
      {"setup.msi", ole + QByteArray(504, '\0')},
      {"run.bat", "@echo off\r\ndel /q *\r\n"},
      {"app.flatpakref", "[Flatpak Ref]\nName=org.example.App\nUrl=https://example.org/repo\n"},
      {"Tool.AppImage", elf + QByteArray(64, '\0')},
      {"tool.deb", "!<arch>\ndebian-binary   1342943216  0     0     100644  4         `\n2.0\n"},
      {"tool.rpm", QByteArray("\xed\xab\xee\xdb\x03\x00\x00\x00", 8) + QByteArray(96, '\0')},
      {"picture.png", elf + QByteArray(64, '\0')},
      {"no-extension", "plain text of unknown type\n"},
  };
  for (const auto& c : cases) {
    const QString name = FDir.filePath(QString::fromLatin1(c.Name));
    WriteFile(name, c.Content);
    try {
      ShellOpenFile(name);
      ADD_FAILURE() << "opened " << c.Name;
    } catch (const EVorlixError& e) {
      EXPECT_EQ(e.VDError(), 11161) << c.Name;
    }
  }
  EXPECT_TRUE(FRecorder.Urls.empty());
}

TEST_F(ShellOpen, DocumentsMatchingTheirContentAreOpened) {
  const struct {
    const char* Name;
    QByteArray Content;
  } cases[] = {
      {"notes.txt", "Köln, Bohrung 1\n"},
      {"layers.csv", "depth;code\n1.5;Mu\n"},
      {"sheet.xlsx", QByteArray("PK\x03\x04", 4) + "[Content_Types].xml"},
      {"log.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(32, '\0')},
      {"data.zip", QByteArray("PK\x03\x04", 4) + QByteArray(32, '\0')},
  };
  for (const auto& c : cases) {
    const QString name = FDir.filePath(QString::fromLatin1(c.Name));
    WriteFile(name, c.Content);
    FRecorder.Urls.clear();
    EXPECT_TRUE(ShellOpenFile(name)) << c.Name;
    ASSERT_EQ(FRecorder.Urls.size(), 1u) << c.Name;
    EXPECT_EQ(FRecorder.Urls[0], QUrl::fromLocalFile(name));
  }
}

TEST_F(ShellOpen, MissingFileOrEmptyNameIsNotOpened) {
  EXPECT_FALSE(ShellOpenFile(FDir.filePath("gone.pdf")));
  EXPECT_FALSE(ShellOpenFile(QUrl::fromLocalFile(FDir.filePath("gone.pdf")).toString()));
  EXPECT_FALSE(ShellOpenFile(""));
  EXPECT_TRUE(FRecorder.Urls.empty());
}

// Points the freedesktop.org folders at a temporary tree and restores them.
class Associations : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    for (const char* name : Variables)
      FSaved.push_back(qgetenv(name));
    QDir root(FDir.path());
    for (const char* sub : {"config", "etcxdg", "data/applications", "sysdata/applications"})
      ASSERT_TRUE(root.mkpath(sub));
    // Keep the MIME database of the system visible while its other data is hidden.
    QFile::link("/usr/share/mime", FDir.filePath("sysdata/mime"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FDir.filePath("config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(FDir.filePath("etcxdg")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(FDir.filePath("data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(FDir.filePath("sysdata")));
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(Variables); ++i)
      if (FSaved[i].isNull())
        qunsetenv(Variables[i]);
      else
        qputenv(Variables[i], FSaved[i]);
  }

  void Write(const QString& ARelative, const QByteArray& AText) {
    WriteFile(FDir.filePath(ARelative), AText);
  }
  void Viewer() { Write("data/applications/vorlix-viewer.desktop", "[Desktop Entry]\nName=V\n"); }

  static constexpr const char* Variables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                              "XDG_DATA_DIRS"};
  QTemporaryDir FDir;
  std::vector<QByteArray> FSaved;
};

TEST_F(Associations, DefaultApplicationOfTheTypeCounts) {
  EXPECT_FALSE(HasAssociatedApplication(".pdf")) << "nothing associated yet";
  Write("config/mimeapps.list", "[Default Applications]\napplication/pdf=vorlix-viewer.desktop;\n");
  EXPECT_FALSE(HasAssociatedApplication(".pdf")) << "the desktop entry does not exist";
  Viewer();
  for (const char* type : {".pdf", ".PDF", "pdf"})
    EXPECT_TRUE(HasAssociatedApplication(type)) << type;
  for (const char* type : {".png", ".zzqv", "", "."})
    EXPECT_FALSE(HasAssociatedApplication(type)) << type;
}

TEST_F(Associations, CacheParentTypesAndRemovals) {
  Viewer();
  Write("sysdata/applications/mimeinfo.cache",
        "[MIME Cache]\ntext/plain=vorlix-viewer.desktop;\nimage/png=gone.desktop;\n");
  EXPECT_TRUE(HasAssociatedApplication(".txt"));
  EXPECT_TRUE(HasAssociatedApplication(".c")) << "C source is a kind of plain text";
  EXPECT_FALSE(HasAssociatedApplication(".png"));
  Write("etcxdg/mimeapps.list", "[Removed Associations]\ntext/plain=vorlix-viewer.desktop\n");
  EXPECT_FALSE(HasAssociatedApplication(".txt"));
  Write("data/applications/mimeapps.list",
        "[Added Associations]\nimage/png=vorlix-viewer.desktop\n");
  EXPECT_TRUE(HasAssociatedApplication(".png"));
}

TEST(FileTypeDescription, ComesFromTheMimeDatabaseWithOrWithoutDot) {
  const QString withDot = GetFileTypeDescription(".pdf");
  EXPECT_TRUE(withDot.contains("PDF", Qt::CaseInsensitive)) << withDot.toStdString();
  EXPECT_EQ(GetFileTypeDescription("pdf"), withDot);
  EXPECT_EQ(GetFileTypeDescription(".PDF"), withDot);
  EXPECT_EQ(GetFileTypeDescription(""), QString());
  EXPECT_EQ(GetFileTypeDescription(".zzqv"), QString());
}

TEST(ExeIcon, IconBesideTheProgramIsDrawnAtEightEight) {
  QTemporaryDir dir;
  const QString program = dir.filePath("tool");
  WriteFile(program, "x", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  EXPECT_TRUE(GetExeIconBitmap(program, 48, 48).isNull()) << "no icon yet";

  QImage red(64, 64, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(dir.filePath("tool.png")));
  const QImage icon = GetExeIconBitmap(program, 48, 48);
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(48, 48));
  EXPECT_EQ(icon.pixelColor(7, 7).alpha(), 0);
  EXPECT_EQ(icon.pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(icon.pixelColor(39, 39), QColor(Qt::red)) << "drawn at 32 by 32";
  EXPECT_EQ(icon.pixelColor(40, 40).alpha(), 0);

  EXPECT_TRUE(GetExeIconBitmap(dir.filePath("missing"), 48, 48).isNull());
  WriteFile(dir.filePath("broken"), "x");
  WriteFile(dir.filePath("broken.png"), "not a picture");
  EXPECT_TRUE(GetExeIconBitmap(dir.filePath("broken"), 48, 48).isNull());
}

TEST(Memory, AllocatedMemoryFollowsWhatTheProcessHolds) {
  const quint64 before = GetAllocatedMemory();
  EXPECT_GT(before, 0u);
  std::vector<char> block(64 * 1024 * 1024, 1);
  const quint64 after = GetAllocatedMemory();
  EXPECT_GE(after, before + 48 * 1024 * 1024);
  EXPECT_EQ(block[block.size() / 2], 1);

  const quint64 saved = MemoryAtStart;
  MemoryAtStart = after * 2;
  const qint32 percent = GetUsedMemoryPercent();
  EXPECT_GE(percent, 45);
  EXPECT_LE(percent, 55);
  EXPECT_GT(GetFreeMemory(), 0);
  MemoryAtStart = saved;

  const quint64 free = GetFreeAddressSpace();
  EXPECT_GT(free, 0u);
  EXPECT_EQ(free % 65536, 0u);
}

} // namespace

#include "VorlixShell_test.moc"
