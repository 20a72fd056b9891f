// The string tables: the embedded resources, the text loader with its
// language fallbacks and decorated forms, the user's languages, and a scan of
// the sources for text ids that the tables must hold.
#include "core/older/TSObject.h"
#include "core/VorlixSolutionDesign.h"
#include "core/VorlixStringTables.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

namespace {

using L = TResourceLanguage;

const char* const ResourceNames[] = {"V3MSG_SRES", "V3MSG2_SRES", "V3MSG3_SRES", "V3MSG4_SRES",
                                     "V3ORI_SRES"};

QByteArray ResourceBytes(const char* AName) {
  QFile file(QStringLiteral(":/strings/") + QLatin1String(AName));
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

// The ids of a resource in stored order.
std::vector<quint32> StoredIds(const QByteArray& ABytes) {
  TVorlixStream stream(ABytes);
  auto stored = TV_Vorlix::Create<TV_VorlixLoaded>();
  stored->LoadAbstractVorlixClassFromStream(stream, 0, 0, 0);
  std::vector<quint32> ids;
  for (TV_Object* item : *stored)
    ids.push_back(static_cast<TV_Vorlix*>(item)->GetPVWord32(1));
  return ids;
}

// Every test starts in English with the program's table and no solution, and
// leaves the languages and format settings as it found them.
class StringTables : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(ProgramStringTable(), nullptr) << "the string-table resources are not linked in";
    FSavedLanguage = UserLanguage;
    FSavedSettings = *FormatSettings();
    UserLanguage = L::vstr_english;
  }
  void TearDown() override {
    FreeSolutionDesign();
    UserLanguage = FSavedLanguage;
    LongHelpShortCut = 112;
    SetFormatSettings(FSavedSettings);
  }

  // A solution whose table holds AId with the given texts.
  static TVClass_StringResourceEntry* SolutionText(quint32 AId) {
    if (!ActiveSolutionDesign()) CreateSolutionDesign();
    return ActiveSolutionDesign()->StringResources()->AddResourceEntry(AId);
  }

private:
  TResourceLanguage FSavedLanguage = L::vstr_english;
  TVorlixFormatSettings FSavedSettings;
};

} // namespace

TEST_F(StringTables, ResourcesAreTheByteExactClassStreamsOfTheirTables) {
  // Each resource, encoded here by hand from the texts it gives: the table
  // (class 441, N items), then per entry in id order the object (class 440,
  // 9 items), the id as word (type 7, ident 1) and the texts of idents 2, 3
  // and 5 to 10 as UTF-16 behind a 32-bit byte count (type 2).
  auto append = [](QByteArray& ABytes, auto AValue) {
    ABytes.append(reinterpret_cast<const char*>(&AValue), sizeof AValue);
  };
  for (const char* name : ResourceNames) {
    const QByteArray stored = ResourceBytes(name);
    TVorlixStream stream(stored);
    auto table = TV_Vorlix::CreateRoot<TVClass_StringResources>();
    table->LoadVorlixClassFromStream(stream);

    QByteArray expected = QByteArray::fromHex("0100b901");
    append(expected, qint32(table->Count()));
    for (TV_Object* item : *table) {
      const auto* entry = static_cast<const TVClass_StringResourceEntry*>(item);
      expected.append(QByteArray::fromHex("0100b80109000000"
                                          "0701"));
      append(expected, quint32(entry->ResourceID()));
      for (quint8 ident : {2, 3, 5, 6, 7, 8, 9, 10}) {
        const QString text = entry->GetPVString(ident);
        expected.append(char(2));
        expected.append(char(ident));
        append(expected, qint32(text.size() * 2));
        expected.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
      }
    }
    EXPECT_EQ(stored.toHex(), expected.toHex()) << name;
  }
  // A German-only table entry as the data gives it.
  EXPECT_EQ(LoadResTextInLanguage(9245, L::vstr_german), "DIN18196");
  EXPECT_EQ(LoadResTextInLanguage(9245, L::vstr_english), "");
}

TEST_F(StringTables, EveryResourceIsSortedAndNoIdIsInTwo) {
  std::set<quint32> seen;
  for (const char* name : ResourceNames) {
    const QByteArray bytes = ResourceBytes(name);
    ASSERT_FALSE(bytes.isEmpty()) << name;
    const std::vector<quint32> ids = StoredIds(bytes);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << name;
    for (quint32 id : ids)
      EXPECT_TRUE(seen.insert(id).second) << id << " again in " << name;
  }
  EXPECT_EQ(static_cast<size_t>(ProgramStringTable()->Count()), seen.size());
}

TEST_F(StringTables, LoaderFallsBackFromUserLanguageToEnglishToGerman) {
  struct TCase {
    L User;
    std::vector<std::pair<L, const char*>> Texts;
    const char* Expected;
  };
  const TCase cases[] = {
      {L::vstr_russian, {{L::vstr_russian, "ru"}, {L::vstr_english, "en"}}, "ru"},
      {L::vstr_russian, {{L::vstr_english, "en"}, {L::vstr_german, "de"}}, "en"},
      {L::vstr_russian, {{L::vstr_german, "de"}}, "de"},
      {L::vstr_dutch, {{L::vstr_english, "en"}, {L::vstr_german, "de"}}, "en"},
      {L::vstr_german, {{L::vstr_english, "en"}}, "en"},
      {L::vstr_portugese, {{L::vstr_portugese, "pt"}, {L::vstr_turkish, "tr"}}, "pt"},
      {L::vstr_turkish, {{L::vstr_portugese, "pt"}, {L::vstr_turkish, "tr"}}, "tr"},
  };
  for (const TCase& c : cases) {
    auto entry = TV_Vorlix::CreateRoot<TVClass_StringResourceEntry>();
    for (const auto& [language, text] : c.Texts)
      entry->SetResourceString(language, text);
    UserLanguage = c.User;
    EXPECT_EQ(entry->GetResourceString(), c.Expected);
  }

  // The program's table the same way; German-only texts reach every user.
  UserLanguage = L::vstr_german;
  EXPECT_EQ(LoadResText(4316), "Englisch");
  EXPECT_EQ(LoadResText(1633), "The object type is not %s."); // no German text
  UserLanguage = L::vstr_russian;
  EXPECT_EQ(LoadResText(4316), "English");
  for (L language : {L::vstr_english, L::vstr_russian, L::vstr_italian}) {
    UserLanguage = language;
    EXPECT_EQ(LoadResText(9245), "DIN18196");
  }
}

TEST_F(StringTables, ColumnsFollowTheLanguageTable) {
  // Column per language; Portuguese is 10 and Turkish 8.
  const std::pair<L, quint8> columns[] = {
      {L::vstr_automatic, 0}, {L::vstr_german, 2},  {L::vstr_english, 3}, {L::vstr_dutch, 0},
      {L::vstr_france, 5},    {L::vstr_russian, 6}, {L::vstr_italian, 7}, {L::vstr_portugese, 10},
      {L::vstr_turkish, 8},   {L::vstr_spanish, 9}, {L::vstr_polish, 0},  {L::vstr_swedish, 0},
  };
  auto entry = TV_Vorlix::CreateRoot<TVClass_StringResourceEntry>();
  for (quint8 ident : {2, 3, 5, 6, 7, 8, 9, 10})
    entry->SetPVString(ident, QString::number(ident));
  for (const auto& [language, column] : columns) {
    EXPECT_EQ(TVClass_StringResourceEntry::LanguageColumn(language), column);
    EXPECT_EQ(entry->GetResourceString(language), column ? QString::number(column) : QString());
  }
  EXPECT_EQ(entry->Count(), 9); // ident 4 is never declared

  EXPECT_EQ(LoadResTextInLanguage(4315, L::vstr_german), "Deutsch");
  EXPECT_EQ(LoadResTextInLanguage(4315, L::vstr_english), "German");
  EXPECT_EQ(LoadResTextInLanguage(4315, L::vstr_dutch), "");
  EXPECT_EQ(LoadResTextInLanguage(4315, L::vstr_russian), ""); // no fallback
  EXPECT_EQ(LoadResTextInLanguage(0, L::vstr_english), "");
}

TEST_F(StringTables, SolutionTextWinsOverTheProgramsText) {
  EXPECT_EQ(LoadResText(1633), "The object type is not %s.");
  SolutionText(1633)->SetResourceString(L::vstr_german, "Objekttyp ist nicht %s.");
  SolutionText(4316)->SetResourceString(L::vstr_russian, "only Russian");
  // A German-only solution text beats the program's English text.
  EXPECT_EQ(LoadResText(1633), "Objekttyp ist nicht %s.");
  EXPECT_EQ(LoadResTextFmt(1633, {"X"}), "Objekttyp ist nicht X.");
  // A solution entry without a usable text falls through to the program.
  EXPECT_EQ(LoadResText(4316), "English");
  // An id the solution lacks comes from the program.
  EXPECT_EQ(LoadResText(4315), "German");
  // The exact-column form reads the program's table only.
  EXPECT_EQ(LoadResTextInLanguage(1633, L::vstr_german), "");
}

TEST_F(StringTables, DecoratedForms) {
  SolutionText(60001)->SetResourceString(L::vstr_english, "Depth:");
  SolutionText(60002)->SetResourceString(L::vstr_english, "%s of %d");
  struct TCase {
    QString Actual;
    const char* Expected;
  };
  const TCase cases[] = {
      {LoadResText(0), ""},
      {LoadResText(65000), ""},
      {LoadResLabel(65000), ":"},
      {LoadResLabel(60001), "Depth:"},
      {LoadResLabel(4316), "English:"},
      {LoadResLabelSpace(4316), "English: "},
      {LoadResTextCap(2893), "Unknown"},
      {LoadResTextCap(65000), ""},
      {LoadResLabelCap(2893), "Unknown:"},
      {LoadResTextEllipsis(4316), "English..."},
      {LoadResTextEquals(4316), "English="},
      {LoadResTextParens(4316), "(English)"},
      {LoadResTextAngled(4316), "<English>"},
      {LoadResTextPair(4315, " / ", 4316), "German / English"},
      {LoadAutomaticText(), "(Automatic)"},
      {LoadResTextFmt(60002, {"Page", 3}), "Page of 3"},
      {LoadResLabelFmt(60002, {"Page", 3}), "Page of 3:"},
      {LoadResTextFmt(65000, {"unused"}), ""},
      {InvalidListEntryText(false),
       "Entry could not be found in the pre-defined list. Please choose an entry from the list."},
      {InvalidListEntryText(true),
       "Entry could not be found in the pre-defined list. Please choose an entry from the list "
       "or use the shortcut Ctrl+F1 for more information on this data field."},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(c.Actual, QString::fromUtf8(c.Expected));

  EXPECT_THROW(LoadResTextFmt(60002, {"Page"}), EConvertError);
  LongHelpShortCut = 116;
  EXPECT_TRUE(
      InvalidListEntryText(true).endsWith("Ctrl+F5 for more information on this data field."));
}

TEST_F(StringTables, FillTextIdListReturnsTheLastSelectedRecord) {
  const TTextIdRecord records[] = {{0, 1, 4315}, {1, 2, 4316}, {2, 1, 4317}};
  TTextIdListItems list{{"stale", 0}};
  EXPECT_EQ(FillTextIdList(list, records, 1), 2);
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[1].Text, "English");
  EXPECT_EQ(list[1].Value, 2);
  EXPECT_EQ(FillTextIdList(list, records, 9), -1);
  EXPECT_EQ(list.size(), 3);
}

TEST_F(StringTables, LanguageTables) {
  struct TCase {
    L Language;
    qint32 NameId;
    qint32 Image;
    qint32 WinId;
    const char* EnglishName;
  };
  const TCase cases[] = {
      {L::vstr_automatic, 1038, 369, 0, "Automatic"},
      {L::vstr_german, 4315, 370, 7, "German"},
      {L::vstr_english, 4316, 371, 9, "English"},
      {L::vstr_dutch, 1702, 473, 19, "Dutch"},
      {L::vstr_france, 4317, 372, 12, "French"},
      {L::vstr_russian, 4318, 373, 25, "Russian"},
      {L::vstr_italian, 4575, 383, 16, "Italian"},
      {L::vstr_portugese, 1703, 475, 22, "Portuguese"},
      {L::vstr_turkish, 5589, 465, 31, "Turkish"},
      {L::vstr_spanish, 5590, 466, 10, "Spanish"},
      {L::vstr_polish, 1738, 474, 21, "Polish"},
      {L::vstr_swedish, 2497, 501, 29, "Swedish"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TVClass_StringResources::GetLanguageNameResourceID(c.Language), c.NameId);
    EXPECT_EQ(TVClass_StringResources::GetLanguageImageIndex(c.Language), c.Image);
    EXPECT_EQ(ResourceLanguageWinIDs[static_cast<size_t>(c.Language)], c.WinId);
    EXPECT_EQ(LoadResText(static_cast<quint16>(c.NameId)), c.EnglishName);
    if (c.WinId != 0) {
      EXPECT_EQ(TVClass_StringResources::GetVorlixResourceLanguage(c.WinId), c.Language);
    }
  }
  const auto outOfRange = static_cast<L>(12);
  EXPECT_EQ(TVClass_StringResources::GetLanguageNameResourceID(outOfRange), 0);
  EXPECT_EQ(TVClass_StringResources::GetLanguageImageIndex(outOfRange), 369);
  EXPECT_EQ(TVClass_StringResources::GetVorlixResourceLanguage(0), L::vstr_automatic);
  EXPECT_EQ(TVClass_StringResources::GetVorlixResourceLanguage(1234), L::vstr_automatic);
}

TEST_F(StringTables, UILanguageFallsBackToEnglish) {
  const std::pair<qint32, L> cases[] = {
      {7, L::vstr_german},   {25, L::vstr_russian},   {22, L::vstr_portugese},
      {19, L::vstr_english}, {21, L::vstr_english},   {29, L::vstr_english},
      {0, L::vstr_english},  {1234, L::vstr_english},
  };
  for (const auto& [winId, expected] : cases) {
    TVClass_StringResources::SetUILanguage(winId);
    EXPECT_EQ(UserLanguage.load(), expected) << winId;
  }
  // The month names follow the language.
  TVClass_StringResources::SetUILanguage(7);
  EXPECT_EQ(FormatSettings()->LongMonthNames[2], "März");
  EXPECT_EQ(GetLanguageFolderName(), "GERMAN");
  TVClass_StringResources::SetUILanguage(9);
  EXPECT_EQ(FormatSettings()->LongMonthNames[2], "March");
  EXPECT_EQ(FormatSettings()->ShortDayNames[0], "So");
  EXPECT_EQ(GetLanguageFolderName(), "ENGLISH");
}

TEST_F(StringTables, UserLanguagesComeFromTheRegistry) {
  QTemporaryDir store;
  RegSetStoreFolder(store.path());
  struct TCase {
    qint32 UserLId;
    qint32 InputLId;
    qint32 PreviewLId;
    L User;
    L Input;
  };
  const TCase cases[] = {
      {25, 5, 99, L::vstr_russian, L::vstr_russian},
      {19, 12, -4, L::vstr_english, L::vstr_automatic},
      {7, -1, 0, L::vstr_german, L::vstr_automatic},
      {12, 11, 3, L::vstr_france, L::vstr_swedish},
  };
  for (const TCase& c : cases) {
    RegWriteInteger("", "System\\", "UserLId", c.UserLId);
    RegWriteInteger("", "System\\", "UserDataInputLId", c.InputLId);
    RegWriteInteger("", "System\\", "UserDataPreviewLId", c.PreviewLId);
    TVClass_StringResources::SetUserLanguageFromRegistry();
    EXPECT_EQ(UserLanguage.load(), c.User) << c.UserLId;
    EXPECT_EQ(UserDataInputLanguage.load(), c.Input) << c.InputLId;
    EXPECT_EQ(UserDataPreviewLanguage.load(), c.PreviewLId); // stored as read
  }
  UserDataInputLanguage = L::vstr_automatic;
  UserDataPreviewLanguage = 0;
  RegSetStoreFolder(QString());
}

TEST_F(StringTables, InitAndFreeTheProgramsTable) {
  EXPECT_THROW(LoadStringTableResource("NO_SUCH_SRES"), EResNotFound);
  EXPECT_EQ(LoadResText(4316), "English");

  FreeStringTable();
  EXPECT_EQ(ProgramStringTable(), nullptr);
  EXPECT_EQ(LoadResText(4316), ""); // no rebuild after the end of the run
  InitStringTable();
  ASSERT_NE(ProgramStringTable(), nullptr);
  EXPECT_TRUE(IsUILanguage(UserLanguage.load())); // from the locale
  UserLanguage = L::vstr_english;
  EXPECT_EQ(LoadResText(4316), "English");
  // Error texts come from the tables.
  EXPECT_EQ(EVorlixError::CreateResFmt(3692, {"a.sys"}).Message(),
            "The file a.sys does not exist.");
}

TEST_F(StringTables, TablesBuildWhileAnOlderFileIsRead) {
  // The first text may be fetched in the middle of reading an older file,
  // with the reader in an 8-bit text mode.
  FreeStringTable();
  {
    TStreamStringModeScope olderFile(0);
    InitStringTable();
  }
  UserLanguage = L::vstr_english;
  EXPECT_EQ(LoadResText(1631), "The file has an internal error (bad block).");
}

// ---------------------------------------------------------------------------
// Text ids used by the code

namespace {

// Number of arguments a Format text takes ("%s", "%1:d", "%*.*f"; "%%" takes none).
int RequiredArgs(const QString& AFormat) {
  int next = 0;
  int highest = -1;
  auto use = [&] { highest = std::max(highest, next++); };
  const qsizetype n = AFormat.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (AFormat[i] != '%') continue;
    if (++i < n && AFormat[i] == '%') continue;
    qsizetype j = i;
    while (j < n && AFormat[j].isDigit())
      ++j;
    if (j > i && j < n && AFormat[j] == ':') {
      next = AFormat.mid(i, j - i).toInt();
      i = j + 1;
    }
    if (i < n && AFormat[i] == '-') ++i;
    if (i < n && AFormat[i] == '*') {
      use();
      ++i;
    } else {
      while (i < n && AFormat[i].isDigit())
        ++i;
    }
    if (i < n && AFormat[i] == '.') {
      ++i;
      if (i < n && AFormat[i] == '*') {
        use();
        ++i;
      } else {
        while (i < n && AFormat[i].isDigit())
          ++i;
      }
    }
    if (i < n && AFormat[i].isLetter()) use();
  }
  return highest + 1;
}

// Top-level arguments of the brace list that starts at AOpen.
int BraceArgs(const QString& AText, qsizetype AOpen) {
  int depth = 0;
  int commas = 0;
  bool any = false;
  for (qsizetype i = AOpen; i < AText.size(); ++i) {
    const QChar c = AText[i];
    if (c == '"' || c == '\'') {
      for (++i; i < AText.size() && AText[i] != c; ++i) {
        if (AText[i] == '\\') ++i;
      }
      any = true;
      continue;
    }
    if (c == '{' || c == '(' || c == '[') {
      if (depth++ > 0) any = true;
      continue;
    }
    if (c == '}' || c == ')' || c == ']') {
      if (--depth == 0) return any ? commas + 1 : 0;
      continue;
    }
    if (depth == 1 && c == ',')
      ++commas;
    else if (!c.isSpace())
      any = true;
  }
  return -1;
}

struct TTextUse {
  QString Where;
  quint16 Id = 0;
  int Args = -1; // -1: not visible at the call
};

enum class TUseKind {
  Plain,     // the text is used as it stands: no placeholders
  Formatted, // format arguments follow the id
  Unknown,   // the text is passed on; its arguments are not visible here
};

// Group 1 of each pattern is the text id.
const std::pair<const char*, TUseKind> UsePatterns[] = {
    {R"(\bCreateRes\s*\(\s*(\d+)\b)", TUseKind::Plain},
    {R"(\bCreateERes\s*\(\s*[^,()]+,\s*(\d+)\s*\))", TUseKind::Plain},
    {R"(\bReRaiseWithMessageRes\s*\([^,]+,\s*1\s*,\s*(\d+)\b)", TUseKind::Plain},
    {R"(\bCreateResFmt\s*\(\s*(\d+)\b)", TUseKind::Formatted},
    {R"(\bCreateEResFmt\s*\(\s*[^,()]+,\s*(\d+)\b)", TUseKind::Formatted},
    {R"(\bReRaiseWithMessageRes\s*\([^,]+,\s*2\s*,\s*(\d+)\b)", TUseKind::Formatted},
    {R"(\bLoadRes(?:Text|Label)Fmt\s*\(\s*(\d+)\b)", TUseKind::Formatted},
    {R"(\bLoadRes(?:Text|Label|LabelSpace|TextCap|LabelCap|TextEllipsis|TextEquals|TextParens|TextAngled|TextInLanguage)\s*\(\s*(\d+)\s*[,)])",
     TUseKind::Unknown},
    {R"(\b(?:HintRes|PropsMsg)\s*=\s*([1-9]\d*))", TUseKind::Unknown},
};

// The arguments that follow a formatted text's id: "{a, b}" after an optional
// category or help id, none when the call ends there, unknown otherwise.
int ArgsAfterId(const QString& AText, qsizetype AFrom) {
  static const QRegularExpression braces(R"(\G\s*,\s*(?:[\w:\-]+\s*,\s*)?\{)");
  static const QRegularExpression callEnd(R"(\G\s*\))");
  const QRegularExpressionMatch m = braces.match(AText, AFrom);
  if (m.hasMatch()) return BraceArgs(AText, m.capturedEnd() - 1);
  return callEnd.match(AText, AFrom).hasMatch() ? 0 : -1;
}

std::vector<TTextUse> ScanTextUses() {
  std::vector<TTextUse> uses;
  QDirIterator files(QStringLiteral(VORLIX_SOURCE_DIR), {"*.cpp", "*.h"}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(file.readAll());
    for (const auto& [regex, kind] : UsePatterns) {
      QRegularExpressionMatchIterator it = QRegularExpression(regex).globalMatch(text);
      while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        TTextUse use;
        use.Id = static_cast<quint16>(m.captured(1).toUInt());
        const qsizetype line = text.left(m.capturedStart()).count('\n') + 1;
        use.Where = QStringLiteral("%1:%2").arg(path).arg(line);
        switch (kind) {
        case TUseKind::Plain:
          use.Args = 0;
          break;
        case TUseKind::Formatted:
          use.Args = ArgsAfterId(text, m.capturedEnd(1));
          break;
        case TUseKind::Unknown:
          use.Args = -1;
          break;
        }
        uses.push_back(use);
      }
    }
  }
  return uses;
}

} // namespace

TEST(TextIds, PlaceholderCounting) {
  const std::pair<const char*, int> cases[] = {
      {"no placeholder", 0}, {"%s and %d", 2}, {"100%% sure", 0}, {"%1:s then %0:s", 2},
      {"%-10s|%.2f", 2},     {"%*.*f", 3},     {"%d.%d", 2},      {"%0:s %0:s", 1},
  };
  for (const auto& [format, expected] : cases)
    EXPECT_EQ(RequiredArgs(format), expected) << format;
  const QString call = "f({a, g(b, c), \"x,y\"}) {}";
  EXPECT_EQ(BraceArgs(call, 2), 3);
  EXPECT_EQ(BraceArgs("{ }", 0), 0);
}

TEST_F(StringTables, EveryTextIdInTheCodeIsInTheTables) {
  const std::vector<TTextUse> uses = ScanTextUses();
  // The scan must see the uses it was written for.
  const auto found = [&](quint16 AId, int AArgs) {
    return std::any_of(uses.begin(), uses.end(),
                       [&](const TTextUse& u) { return u.Id == AId && u.Args == AArgs; });
  };
  ASSERT_TRUE(found(1627, 2)) << "CreateResFmt(1627, {hi, lo}) not seen";
  ASSERT_TRUE(found(1686, 1)) << "ReRaiseWithMessageRes(..., 2, 1686, {file}) not seen";
  ASSERT_TRUE(found(1631, 0)) << "CreateRes(1631, ...) not seen";
  ASSERT_TRUE(found(1636, -1)) << "LoadResText(1636) not seen";

  for (const TTextUse& use : uses) {
    const QString text = LoadResText(use.Id);
    EXPECT_FALSE(text.isEmpty()) << "text " << use.Id << " used at " << qPrintable(use.Where)
                                 << " is not in resources/strings";
    if (use.Args >= 0 && !text.isEmpty()) {
      EXPECT_EQ(RequiredArgs(text), use.Args)
          << "text " << use.Id << " at " << qPrintable(use.Where) << ": " << qPrintable(text);
    }
  }
}

TEST_F(StringTables, EveryLanguageOfAnEntryTakesTheSameArguments) {
  const TVClass_StringResources* table = ProgramStringTable();
  for (TV_Object* item : *table) {
    const auto* entry = static_cast<const TVClass_StringResourceEntry*>(item);
    int expected = -1;
    for (quint8 column : {2, 3, 5, 6, 7, 8, 9, 10}) {
      const QString text = entry->GetPVString(column);
      if (text.isEmpty()) continue;
      if (expected < 0) expected = RequiredArgs(text);
      EXPECT_EQ(RequiredArgs(text), expected)
          << "text " << entry->ResourceID() << " column " << int(column);
    }
  }
}

// An abstract load keeps the stored structure: its objects are no entries of
// the table. The table's sort refuses a property (which has no sort value),
// and the look-ups pass over objects of another class.
TEST_F(StringTables, AbstractLoadOfItemsThatAreNoEntries) {
  // Root table 441 with an entry (440, id 5), a 32-bit property and an entry (id 3).
  TVorlixStream withProperty(QByteArray::fromHex("0100b90103000000"
                                                 "0100b801010000000701" "05000000"
                                                 "05072a000000"
                                                 "0100b801010000000701" "03000000"));
  auto table = TV_Vorlix::Create<TVClass_StringResources>();
  EXPECT_THROW(table->LoadAbstractVorlixClassFromStream(withProperty, 0, 0, 0), Exception);

  // The same without the property.
  TVorlixStream entries(QByteArray::fromHex("0100b90102000000"
                                            "0100b801010000000701" "05000000"
                                            "0100b801010000000701" "03000000"));
  table->LoadAbstractVorlixClassFromStream(entries, 0, 0, 0);
  ASSERT_EQ(table->Count(), 2);
  for (const qint32 id : {0, 1, 2, 3, 5}) EXPECT_EQ(table->FindResourceEntry(id), nullptr) << id;
  TVClass_StringResourceEntry* added = table->AddResourceEntry(4);
  EXPECT_EQ(table->Count(), 3);
  EXPECT_EQ(table->FindResourceEntry(4), added);
}
