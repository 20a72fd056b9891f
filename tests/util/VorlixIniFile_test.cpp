#include "util/VorlixError.h"
#include "util/VorlixIniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

QByteArray ReadFileBytes(const QString& AFileName) {
  QFile file(AFileName);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

void WriteFileBytes(const QString& AFileName, const QByteArray& AData) {
  QFile file(AFileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(AData), AData.size());
}

QByteArray Utf16Le(const QString& AText) {
  QByteArray data;
  for (const QChar c : AText) {
    data += static_cast<char>(c.unicode() & 0xFF);
    data += static_cast<char>(c.unicode() >> 8);
  }
  return data;
}

// A parameter text as people write them: comments, blanks around "=", a
// repeated name, a raw line and a section header repeated in another case.
TMemIniFile ParsedSample() {
  TMemIniFile ini;
  ini.SetStrings({"; header comment", "[Import]", "  Col1 = a ", "Other=b=c", "col1=second", "",
                  "RawLine", "; about export", "[Export]", "Target=x.csv", "[IMPORT]", "Late=1"});
  return ini;
}

TEST(MemIniFile, ReadsSectionsAndNamesWithoutRegardToCase) {
  const TMemIniFile ini = ParsedSample();
  EXPECT_EQ(ini.ReadString("import", "COL1", "-"), "a"); // first of two, blanks trimmed
  EXPECT_EQ(ini.ReadString("Import", "other", "-"), "b=c");
  EXPECT_EQ(ini.ReadString("Import", "late", "-"), "1"); // repeated header continues
  EXPECT_EQ(ini.ReadString("Import", "RawLine", "-"), "-");
  EXPECT_EQ(ini.ReadString("Import", "Missing", "-"), "-");
  EXPECT_EQ(ini.ReadString("Nowhere", "Col1", "-"), "-");
  EXPECT_TRUE(ini.SectionExists("EXPORT"));
  EXPECT_FALSE(ini.SectionExists("Exp"));
  EXPECT_TRUE(ini.ValueExists("export", "TARGET"));
  EXPECT_FALSE(ini.ValueExists("export", "Col1"));

  QStringList list{"stale"};
  ini.ReadSections(list);
  EXPECT_EQ(list, QStringList({"Import", "Export"}));
  ini.ReadSectionValues("import", list);
  EXPECT_EQ(list, QStringList({"Col1=a", "Other=b=c", "col1=second", "RawLine", "Late=1"}));
  ini.ReadSection("import", list);
  EXPECT_EQ(list, QStringList({"Col1", "Other", "col1", "Late"}));
  ini.ReadSection("Nowhere", list);
  EXPECT_TRUE(list.isEmpty());
}

TEST(MemIniFile, WritesKeepOrderSpellingAndComments) {
  TMemIniFile ini = ParsedSample();
  ini.SetModified(false);

  ini.WriteString("IMPORT", "OTHER", "b=c"); // same value: no change
  EXPECT_FALSE(ini.Modified());
  ini.WriteString("IMPORT", "OTHER", "new");
  EXPECT_TRUE(ini.Modified());
  ini.WriteString("Import", "Added", "v");
  ini.WriteInteger("Fresh", "N", -3);
  ini.DeleteKey("import", "COL1"); // both lines of the repeated name
  ini.DeleteKey("import", "NotThere");
  ini.EraseSection("EXPORT");

  QStringList lines;
  ini.GetStrings(lines);
  // The comment before the second [IMPORT] header stayed where it stood.
  EXPECT_EQ(lines, QStringList({"; header comment", "", "[Import]", "Other=new", "RawLine",
                                "; about export", "Late=1", "Added=v", "", "[Fresh]", "N=-3", ""}));
  EXPECT_FALSE(ini.ValueExists("Import", "Col1"));

  ini.SetModified(false);
  ini.EraseSection("Export");
  ini.DeleteKey("Fresh", "Other");
  EXPECT_FALSE(ini.Modified());
}

TEST(MemIniFile, ReadsIntegersAndBooleans) {
  struct TCase {
    const char* Text;
    qint32 Integer; // with default 99
    bool Bool;      // with default true
  };
  const TCase cases[] = {
      {"12", 12, true},
      {" -7 ", -7, true},
      {"+5", 5, true},
      {"$1F", 31, true},
      {"0x10", 16, true},
      {"$FFFFFFFF", -1, true},
      {"2147483647", 2147483647, true},
      {"-2147483648", -2147483647 - 1, true},
      {"2147483648", 99, true},
      {"0", 0, false},
      {"abc", 99, true},
      {"12abc", 99, true},
      {"", 99, true},
      {"-", 99, true},
  };
  for (const TCase& c : cases) {
    TMemIniFile ini;
    ini.WriteString("S", "V", QString::fromUtf8(c.Text));
    EXPECT_EQ(ini.ReadInteger("S", "V", 99), c.Integer) << c.Text;
    EXPECT_EQ(ini.ReadBool("S", "V", true), c.Bool) << c.Text;
  }
  TMemIniFile ini;
  EXPECT_EQ(ini.ReadInteger("S", "Missing", 42), 42);
  EXPECT_FALSE(ini.ReadBool("S", "Missing", false));
  ini.WriteBool("S", "B", true);
  EXPECT_EQ(ini.ReadString("S", "B", ""), "1");
}

TEST(MemIniFile, RejectsTextsThatWouldBreakTheLines) {
  const struct {
    const char* Section;
    const char* Ident;
    const char* Value;
  } cases[] = {
      {"S", "A=B", "v"},
      {"S", ";Name", "v"},
      {"S", "[Name]", "v"},
      {"S", " Name", "v"},
      {"S", "Name\t", "v"},
      {"S", " ;Name", "v"},
      {"S", "\t[Name]", "v"},
      {"S", "Na\nme", "v"},
      {"S", "Name", "line1\r\nline2"},
      {"Sec\ntion", "Name", "v"},
  };
  for (const auto& c : cases) {
    TMemIniFile ini;
    ini.WriteString("S", "Keep", "1");
    ini.SetModified(false);
    EXPECT_THROW(ini.WriteString(c.Section, c.Ident, c.Value), EVorlixError) << c.Ident;
    QStringList lines;
    ini.GetStrings(lines);
    EXPECT_EQ(lines, QStringList({"[S]", "Keep=1", ""})) << c.Ident;
    EXPECT_FALSE(ini.Modified());
  }
}

TEST(MemIniFile, SavesUtf8WithCrLfAndLoadsItBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fileName = dir.filePath("test.ini");

  TMemIniFile ini(fileName); // missing file: empty, no error
  QStringList lines;
  ini.GetStrings(lines);
  EXPECT_TRUE(lines.isEmpty());
  EXPECT_FALSE(QFile::exists(fileName));

  ini.SetStrings({"; Grundwasser", "[Bohrung]", "Name=Brunnen \u00C4 \u20AC"});
  ini.UpdateFile();
  EXPECT_FALSE(ini.Modified());
  EXPECT_EQ(ReadFileBytes(fileName),
            QByteArray("; Grundwasser\r\n\r\n[Bohrung]\r\nName=Brunnen \xC3\x84 \xE2\x82\xAC\r\n"
                       "\r\n"));

  const TMemIniFile reloaded(fileName);
  EXPECT_EQ(reloaded.ReadString("BOHRUNG", "name", ""), "Brunnen \u00C4 \u20AC");
  QStringList again;
  reloaded.GetStrings(again);
  ini.GetStrings(lines);
  EXPECT_EQ(again, lines);
}

TEST(MemIniFile, LoadsOtherEncodingsOfOlderFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString expected = QString::fromUtf8("Stra\u00DFe");
  const struct {
    const char* Label;
    QByteArray Data;
  } cases[] = {
      {"utf-8 with BOM", QByteArray("\xEF\xBB\xBF[A]\r\nV=Stra\xC3\x9F"
                                    "e\r\n")},
      {"latin-1", QByteArray("[A]\nV=Stra\xDF"
                             "e\n")},
      {"utf-16le with BOM", QByteArray("\xFF\xFE", 2) + Utf16Le("[A]\r\nV=Stra\u00DFe\r\n")},
      {"bare CR line ends", QByteArray("[A]\rV=Stra\xC3\x9F"
                                       "e\r")},
  };
  for (const auto& c : cases) {
    const QString fileName = dir.filePath("old.ini");
    WriteFileBytes(fileName, c.Data);
    const TMemIniFile ini(fileName);
    EXPECT_EQ(ini.ReadString("a", "v", "-"), expected) << c.Label;
  }
}

// A hand edit saved in Latin-1 spoils only its own line: the UTF-8 lines around
// it keep their letters, and the next write keeps every line.
TEST(MemIniFile, OneLatin1LineLeavesTheUtf8LinesIntact) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fileName = dir.filePath("mixed.ini");
  WriteFileBytes(fileName, "[Orte]\r\nA=K\xC3\xB6ln\r\nB=M\xFCnchen\r\nC=Stra\xC3\x9F"
                           "e \xE2\x82\xAC\r\n");
  TMemIniFile ini(fileName);
  EXPECT_EQ(ini.ReadString("Orte", "A", ""), QString::fromUtf8("K\u00F6ln"));
  EXPECT_EQ(ini.ReadString("Orte", "B", ""), QString::fromUtf8("M\u00FCnchen"));
  EXPECT_EQ(ini.ReadString("Orte", "C", ""), QString::fromUtf8("Stra\u00DFe \u20AC"));
  ini.WriteString("Orte", "D", "neu");
  ini.UpdateFile();
  EXPECT_EQ(ReadFileBytes(fileName), QByteArray("[Orte]\r\nA=K\xC3\xB6ln\r\nB=M\xC3\xBCnchen\r\n"
                                                "C=Stra\xC3\x9F"
                                                "e \xE2\x82\xAC\r\nD=neu\r\n\r\n"));
}

TEST(MemIniFile, FileErrorsRaiseAndLeaveNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A folder where the file should be cannot be read.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
  EXPECT_THROW(TMemIniFile(dir.filePath("folder.ini")), EVorlixError);

  TMemIniFile ini(dir.filePath("missing/sub.ini"));
  ini.WriteString("S", "V", "1");
  EXPECT_THROW(ini.UpdateFile(), EVorlixError);
  EXPECT_TRUE(ini.Modified());
  EXPECT_FALSE(QDir(dir.filePath("missing")).exists());

  // Rename with reload takes the other file's contents (none here).
  ini.Rename(dir.filePath("other.ini"), true);
  EXPECT_FALSE(ini.SectionExists("S"));
  EXPECT_EQ(ini.FileName(), dir.filePath("other.ini"));
}

TEST(ExtIniFile, WritesWholeSectionsStraightToDisk) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fileName = dir.filePath("vorlix.ini");
  WriteFileBytes(fileName, "[Paths]\r\nOld=1\r\n[Keep]\r\nA=1\r\n");

  TExtIniFile ini(fileName);
  ini.WriteSectionValues(
      "PATHS", QStringList{"Data = /srv/data ", "Flag", "Url=http://x?a=b", "", "=orphan"});
  // On disk at once, the old lines gone, the other section untouched.
  const TMemIniFile onDisk(fileName);
  QStringList lines;
  onDisk.ReadSectionValues("Paths", lines);
  EXPECT_EQ(lines, QStringList({"Data=/srv/data", "Flag=", "Url=http://x?a=b"}));
  EXPECT_EQ(onDisk.ReadString("Keep", "A", ""), "1");

  ini.ReadSectionValuesReduced("paths", lines);
  EXPECT_EQ(lines, QStringList({"/srv/data", "", "http://x?a=b"}));
  EXPECT_EQ(ini.ReadSectionFirstLine("Paths"), "Data=/srv/data");
  EXPECT_EQ(ini.ReadSectionFirstLine("Missing"), "");

  ini.WriteSectionValues("Paths", QStringLiteral("Only=one"));
  ini.ReadSectionValues("Paths", lines);
  EXPECT_EQ(lines, QStringList({"Only=one"}));
}

TEST(ExtIniFile, ReadsBooleansAsWordsOrDigits) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TExtIniFile ini(dir.filePath("b.ini"));
  const struct {
    const char* Text;
    bool WithTrue;  // result with default true
    bool WithFalse; // result with default false
  } cases[] = {
      {"TRUE", true, true},    {"True", true, true},    {"1", true, true},
      {"false", false, false}, {"FALSE", false, false}, {"0", false, false},
      {"yes", true, false},    {"2", true, false},      {"", true, false},
  };
  for (const auto& c : cases) {
    ini.WriteString("S", "V", QString::fromUtf8(c.Text));
    EXPECT_EQ(ini.ReadBool("S", "V", true), c.WithTrue) << c.Text;
    EXPECT_EQ(ini.ReadBool("S", "V", false), c.WithFalse) << c.Text;
    // Through the base class too: the override is what every caller gets.
    const TIniFile& base = ini;
    EXPECT_EQ(base.ReadBool("S", "V", false), c.WithFalse) << c.Text;
  }
  EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
  EXPECT_FALSE(ini.ReadBool("S", "Missing", false));
  ini.WriteBool("S", "W", true);
  EXPECT_EQ(ini.ReadString("S", "W", ""), "1");
}

TEST(IniFile, ObjectsOnOneFileSeeEachOtherAndFailuresChangeNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fileName = dir.filePath("shared.ini");
  TIniFile first(fileName);
  TIniFile second(fileName);
  EXPECT_FALSE(first.SectionExists("S"));
  first.WriteString("S", "A", "1");
  second.WriteString("S", "B", "2"); // must not drop A
  EXPECT_EQ(first.ReadString("S", "B", "-"), "2");
  EXPECT_EQ(second.ReadString("s", "a", "-"), "1");
  EXPECT_EQ(TMemIniFile(fileName).ReadString("S", "A", "-"), "1");

  const QByteArray before = ReadFileBytes(fileName);
  EXPECT_THROW(first.WriteString("S", "Bad=Name", "x"), EVorlixError);
  EXPECT_EQ(ReadFileBytes(fileName), before);

  second.EraseSection("S");
  EXPECT_FALSE(first.SectionExists("S"));

  TIniFile nowhere(dir.filePath("missing/x.ini"));
  EXPECT_THROW(nowhere.WriteInteger("S", "N", 3), EVorlixError);
  EXPECT_EQ(nowhere.ReadInteger("S", "N", -1), -1);
}

TEST(ExtMemIniFile, TextsSectionsPrefixesAndNumberedLists) {
  TExtMemIniFile ini;
  ini.SetStringsFromString("[Cols]\nCol1=a\r\nOther=b\ncol2=c\n[Empty]\n[List]\n"
                           "Item0=x\nItem2=y\nItem4=z\nItem5=beyond\nItem3=\n");
  EXPECT_EQ(ini.GetText(), "[Cols]\r\nCol1=a\r\nOther=b\r\ncol2=c\r\n\r\n[Empty]\r\n\r\n"
                           "[List]\r\nItem0=x\r\nItem2=y\r\nItem4=z\r\nItem5=beyond\r\n"
                           "Item3=\r\n\r\n");
  EXPECT_EQ(ini.GetSectionString("cols"), "[cols]\r\nCol1=a\r\nOther=b\r\ncol2=c\r\n");
  EXPECT_EQ(ini.GetSectionString("Empty"), "[Empty]\r\n");

  QStringList list{"stale"};
  ini.CheckSectionParams("Cols", "COL", list);
  EXPECT_EQ(list, QStringList({"a", "c"}));
  ini.ReadListOfStrings("List", "item", list, 5);
  EXPECT_EQ(list, QStringList({"x", "y", "z"}));
  ini.ReadListOfStrings("List", "Item", list, 0);
  EXPECT_TRUE(list.isEmpty());

  // Replacing the text replaces everything.
  ini.SetStringsFromString("[Other]\nK=V");
  EXPECT_FALSE(ini.SectionExists("Cols"));
  EXPECT_EQ(ini.GetText(), "[Other]\r\nK=V\r\n\r\n");
}

} // namespace
