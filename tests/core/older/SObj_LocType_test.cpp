// Older location types, masks, objects, investigation ids and project
// parameters, and the loader of older system files.
#include "core/older/SObj_LocType.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>

namespace {

void RegisterLocTypeRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(2000)) RegisterLocTypeSClasses();
    return true;
  }();
  (void)done;
}

const QString BadBlock = QStringLiteral("The file has an internal error (bad block).");
const QStringList Identities = {"Vorlix20-LTPDEF", "Vorlix20-MSKREG", "Vorlix20-LOCOBJ"};

// Older system files are read in mode 0; the identities' loaded versions are
// put back after each test.
class OlderLocTypes : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterLocTypeRecords();
    for (const QString& id : Identities)
      FSaved.append(StmIdf(id));
  }
  void TearDown() override {
    for (qsizetype i = 0; i < Identities.size(); ++i)
      StmIdf(Identities[i]) = FSaved[i];
  }

  TStreamStringModeScope FMode{0};
  QList<TSTMIdf> FSaved;
};

QString Utf8(const char* AText) {
  return QString::fromUtf8(AText);
}

template <class T> std::unique_ptr<T> ReadRecord(const QByteArray& ABytes, qint64* ARemaining) {
  TVorlixStream stream(ABytes);
  TSReader reader(stream);
  auto record = reader.GetAs<T>();
  *ARemaining = stream.Remaining();
  return record;
}

// --- Fixture builders in the files' field order

void FieldEntry(TSObjBytes& B) {
  B.Rec(2070).AnsiStr("DEPTH").U8('F').U8(1).U8(2).U8(3).I32(0x10);
  B.AnsiStr("\xC0").AnsiStr("DIC").AnsiStr("GRP").AnsiStr("m").AnsiStr("0.00").AnsiStr("1");
}

struct TTableFixture {
  qint32 Typ = 1;
  qint32 Options = 1; // main table
  quint8 Language = 22;
  QByteArray Inv = "BOH";
};

void TableStructure(TSObjBytes& B, const TTableFixture& T) {
  B.Rec(2080).Desc("TAB", 9).AnsiStr("\xC4").I32(T.Options).I32(T.Typ).U8(T.Language);
  B.Desc(T.Inv, 4).Rec(2071).I32(1);
  FieldEntry(B);
}

// A definition file with one location type and the given table structures.
void LocTypeFile(TSObjBytes& B, const QList<TTableFixture>& ATables) {
  B.Rec(2081).Header("Vorlix20-LTPDEF", 1, 0);
  B.Rec(50).I32(1);
  B.Rec(2076).Desc("BOR", 9).AnsiStr("\xC1\xEE\xF0").I32(4);
  B.StrColl({"T2", "T1"});
  B.Rec(50)
      .I32(1)
      .Rec(2084)
      .Desc("V1", 9)
      .AnsiStr("\xC4"
               "ab")
      .I32(8)
      .AnsiStr("\xC0\xC1\xC2");
  B.Rec(50).I32(static_cast<qint32>(ATables.size()));
  for (const TTableFixture& table : ATables)
    TableStructure(B, table);
}

struct TObjectFixture {
  bool GenLTP = true;
  bool SVLTP = true;
  QList<TTableFixture> Tables = {TTableFixture()};
  quint16 Options = 1;
  qint16 LocID = 7;
};

QByteArray ObjectBytes(const TObjectFixture& O) {
  TSObjBytes b;
  b.Rec(2000).Header("Vorlix20-LOCOBJ", 0, 1).U16(O.Options).ShortStr("ABCDEF", 6).I16(O.LocID);
  if (O.GenLTP) {
    b.Rec(2073).Desc("BOR", 9).AnsiStr("generic").I32(2);
  } else {
    b.Rec(0);
  }
  if (O.SVLTP) {
    LocTypeFile(b, O.Tables);
  } else {
    b.Rec(0);
  }
  b.Rec(50).I32(1);
  b.Rec(2003).Desc("TAB", 9).AnsiStr("\xC4").I32(1).I32(1).U8(22).Desc("BOH", 4);
  b.Rec(50).I32(1).Rec(2002).Rec(50).I32(1).Rec(2001).I16(3).AnsiStr("\xC0");
  return b;
}

std::unique_ptr<TLTO_LocStrs> Table(qint32 ATyp, bool AMain, const QString& AName) {
  auto table = std::make_unique<TLTO_LocStrs>();
  table->LocStrTyp = ATyp;
  table->LocStrOptions = AMain ? 1 : 0;
  table->Descriptor = AName;
  return table;
}

} // namespace

TEST_F(OlderLocTypes, DefinitionFileReadsEveryField) {
  TSObjBytes b;
  LocTypeFile(b, {TTableFixture(), TTableFixture{2, 0, 1, "GW"}});
  qint64 remaining = -1;
  auto ltp = ReadRecord<TLTO_LTP>(b, &remaining);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(StmIdf("Vorlix20-LTPDEF").STM_LVHi, 1);
  EXPECT_EQ(StreamStringMode, 0);

  ASSERT_EQ(ltp->LTP_LocTypes->Count(), 1);
  const auto* type = ltp->LTP_LocTypes->AtAs<TLTO_LocType>(0);
  EXPECT_EQ(type->Descriptor, "BOR");
  EXPECT_EQ(type->DisplayName, Utf8("Бор")); // detected although the file reads in mode 0
  EXPECT_EQ(type->LTypeOptions, 4);
  EXPECT_EQ(type->LocTables, QStringList({"T1", "T2"}));
  ASSERT_EQ(type->LocVars->Count(), 1);
  const auto* var = type->LocVars->AtAs<TLTO_LocTypeVar>(0);
  EXPECT_EQ(var->Descriptor, "V1");
  EXPECT_EQ(var->DisplayName, Utf8("Äab")); // detected as not Cyrillic
  EXPECT_EQ(var->VarOptions, 8);
  EXPECT_EQ(var->VarValue, Utf8("ÀÁÂ")); // the caller's mode, no detection

  // Table structures: name and fields in their own language.
  ASSERT_EQ(ltp->LTP_LocTabTy->Count(), 2);
  const auto* cyrillic = ltp->LTP_LocTabTy->AtAs<TLTO_LocStrs>(0);
  EXPECT_EQ(cyrillic->Descriptor, "TAB");
  EXPECT_EQ(cyrillic->DisplayName, Utf8("Д"));
  EXPECT_EQ(cyrillic->LocStrOptions, 1);
  EXPECT_TRUE(cyrillic->IsMainTab());
  EXPECT_EQ(cyrillic->LocStrTyp, 1);
  EXPECT_EQ(cyrillic->LocStrTrc, 22);
  EXPECT_EQ(cyrillic->LocStrInv, "BOH");
  ASSERT_EQ(cyrillic->LocStrDes->Count(), 1);
  const TLTO_TblFldEntry* field = cyrillic->LocStrDes->Entry(0);
  EXPECT_EQ(field->FldName, "DEPTH");
  EXPECT_EQ(field->FldType, QChar('F'));
  EXPECT_EQ(field->FldUnits1, 1);
  EXPECT_EQ(field->FldUnits2, 2);
  EXPECT_EQ(field->FldCnt, 3);
  EXPECT_EQ(field->FldOpt, 0x10);
  EXPECT_EQ(field->FldLong, Utf8("А"));
  EXPECT_EQ(field->FldDict, "DIC");
  EXPECT_EQ(field->FldGroup, "GRP");
  EXPECT_EQ(field->FldUnit, "m");
  EXPECT_EQ(field->FldFormat, "0.00");
  EXPECT_EQ(field->FldDefault, "1");

  const auto* latin = ltp->LTP_LocTabTy->AtAs<TLTO_LocStrs>(1);
  EXPECT_EQ(latin->DisplayName, Utf8("Ä"));
  EXPECT_FALSE(latin->IsMainTab());
  EXPECT_EQ(latin->LocStrInv, "GW");
  EXPECT_EQ(latin->LocStrDes->Entry(0)->FldLong, Utf8("À"));
}

TEST_F(OlderLocTypes, ObjectsReadTheirDataInTheMainTablesLanguage) {
  const struct {
    const char* Name;
    TObjectFixture Object;
    const char* GenName; // nullptr: no generic descriptor
    const char* InvID;
    const char* Value;
    const char* TableName;
  } cases[] = {
      {"main table of language 22", {}, "Бор", "ABCDEF0007BOH000", "А", "Д"},
      {"main table of language 1",
       {true, true, {TTableFixture{1, 1, 1, "GWM"}}, 0, 7},
       "Бор",
       "ABCDEF0007GWM000",
       "À",
       "Ä"},
      {"no table of kind 1",
       {true, true, {TTableFixture{2, 1, 22, "GWM"}}, 0, 7},
       "Бор",
       "ABCDEF0007???000",
       "À",
       "Ä"},
      {"no definitions", {true, false, {}, 1, 7}, "generic", "ABCDEF0007???000", "À", "Ä"},
      {"no generic descriptor",
       {false, true, {TTableFixture()}, 1, 7},
       nullptr,
       "ABCDEF0007BOH000",
       "А",
       "Д"},
      {"five-digit object number",
       {true, false, {}, 0, 12345},
       "generic",
       "ABCDEF12345???000",
       "À",
       "Ä"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    qint64 remaining = -1;
    auto object = ReadRecord<TSVO_LOCOBJ>(ObjectBytes(c.Object), &remaining);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(StreamStringMode, 0);
    EXPECT_EQ(StmIdf("Vorlix20-LOCOBJ").STM_LVLo, 1);
    EXPECT_EQ(object->LocOptions, c.Object.Options);
    EXPECT_EQ(object->ImperialUnits, c.Object.Options == 1);
    EXPECT_EQ(object->PrjIDCreate, "ABCDEF");
    EXPECT_EQ(object->LOCID, c.Object.LocID);
    EXPECT_EQ(object->SVLTP != nullptr, c.Object.SVLTP);
    if (c.GenName) {
      ASSERT_TRUE(object->GenLTP);
      EXPECT_EQ(object->GenLTP->Descriptor, "BOR");
      EXPECT_EQ(object->GenLTP->DisplayName, Utf8(c.GenName));
      EXPECT_EQ(object->GenLTP->LT_Options, 2);
    } else {
      EXPECT_EQ(object->GenLTP, nullptr);
    }
    EXPECT_EQ(object->LoadedINVID, c.InvID);

    ASSERT_EQ(object->AllTables->Count(), 1);
    const auto* data = object->AllTables->AtAs<TSVO_ListData>(0);
    EXPECT_EQ(data->Descriptor, "TAB");
    EXPECT_EQ(data->DisplayName, Utf8(c.TableName));
    EXPECT_EQ(data->LocStrOptions, 1);
    EXPECT_EQ(data->LocStrTyp, 1);
    EXPECT_EQ(data->LocStrTrc, 22);
    EXPECT_EQ(data->LocStrInv, "BOH");
    ASSERT_EQ(data->TabData->Count(), 1);
    const auto* row = data->TabData->AtAs<TSVO_Liste>(0);
    ASSERT_EQ(row->Data->Count(), 1);
    const auto* value = row->Data->AtAs<TSVO_ListEntry>(0);
    EXPECT_EQ(value->Idx, 3);
    EXPECT_EQ(value->HDat, Utf8(c.Value));
  }
}

TEST_F(OlderLocTypes, EveryTruncationFailsAndRestoresTheStringMode) {
  const QByteArray bytes = ObjectBytes({});
  // From the record's class number on; a stream without one holds no record.
  for (qsizetype size = 2; size < bytes.size(); ++size) {
    TVorlixStream stream(bytes.left(size));
    try {
      (void)stream.Get();
      ADD_FAILURE() << "a stream cut at " << size << " was read";
    } catch (const EVorlixError&) {
    }
    ASSERT_EQ(StreamStringMode, 0) << size;
  }
}

TEST_F(OlderLocTypes, EachNestingLevelOfAFailureAddsOneLine) {
  // Cut inside the last value: object, tables, table data, rows, row, values, value.
  const QByteArray bytes = ObjectBytes({});
  TVorlixStream stream(bytes.left(bytes.size() - 2));
  try {
    (void)stream.Get();
    FAIL() << "a truncated object was read";
  } catch (const EVorlixError& e) {
    QStringList expected{QStringLiteral("Stream read error.")};
    for (int level = 0; level < 7; ++level)
      expected << BadBlock;
    EXPECT_EQ(e.Errors(), expected);
  }
}

TEST_F(OlderLocTypes, MaskRegistryDetectsCyrillicTypeNamesOnly) {
  TSObjBytes b;
  b.Rec(2083).Header("Vorlix20-MSKREG", 1, 0);
  b.Rec(50).I32(1).Rec(2073).Desc("BOR", 9).AnsiStr("\xC1\xEE\xF0").I32(3);
  b.Rec(50).I32(1).Rec(2082).Desc("BOR", 9);
  b.StrColl({"\xC0\xC1\xC2", "Main"});
  qint64 remaining = -1;
  auto reg = ReadRecord<TLTO_MaskReg>(b, &remaining);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(StmIdf("Vorlix20-MSKREG").STM_LVHi, 1);
  EXPECT_EQ(StreamStringMode, 0);
  ASSERT_EQ(reg->LTP_MaskTypes->Count(), 1);
  const auto* type = reg->LTP_MaskTypes->AtAs<TLTO_GenericDes>(0);
  EXPECT_EQ(type->Descriptor, "BOR");
  EXPECT_EQ(type->DisplayName, Utf8("Бор"));
  EXPECT_EQ(type->LT_Options, 3);
  ASSERT_EQ(reg->LTP_MaskList->Count(), 1);
  const auto* list = reg->LTP_MaskList->AtAs<TLTO_MaskList>(0);
  EXPECT_EQ(list->Gen_Desc, "BOR");
  EXPECT_EQ(list->Masken, QStringList({"Main", Utf8("ÀÁÂ")}));
}

TEST(LocTypeLookups, TableStructureByKindPrefersTheMainTable) {
  const struct {
    const char* Name;
    QList<std::tuple<qint32, bool, const char*>> Tables; // kind, main, name
    const char* Expected;                                // nullptr: none
  } cases[] = {
      {"later main tables replace", {{1, false, "A"}, {1, true, "B"}, {1, true, "C"}}, "C"},
      {"a first main table is kept", {{1, true, "A"}, {1, true, "B"}}, "A"},
      {"no main table: the first", {{1, false, "A"}, {1, false, "B"}}, "A"},
      {"other kinds are skipped", {{2, true, "A"}, {1, false, "B"}, {2, true, "C"}}, "B"},
      {"no table of the kind", {{2, true, "A"}}, nullptr},
  };
  for (const auto& c : cases) {
    TLTO_LTP ltp;
    ltp.LTP_LocTabTy = std::make_unique<TColl>();
    for (const auto& [kind, main, name] : c.Tables)
      ltp.LTP_LocTabTy->Insert(Table(kind, main, name));
    const TLTO_LocStrs* found = ltp.LTPTableStrucByType(1);
    EXPECT_EQ(found ? found->Descriptor : QString("(none)"),
              c.Expected ? QString(c.Expected) : QString("(none)"))
        << c.Name;
  }
  EXPECT_EQ(TLTO_LTP().LTPTableStrucByType(1), nullptr);
}

TEST(LocTypeLookups, FieldEntriesCopyOnlyFromFieldEntries) {
  TLTO_TblFldEntry source;
  source.FldName = "DEPTH";
  source.FldType = 'F';
  source.FldUnits1 = 1;
  source.FldUnits2 = 2;
  source.FldCnt = 3;
  source.FldOpt = 4;
  source.FldLong = "Depth";
  source.FldDict = "DIC";
  source.FldGroup = "G";
  source.FldUnit = "m";
  source.FldFormat = "0.0";
  source.FldDefault = "0";
  TLTO_TblFldEntry copy;
  copy.Assign(source);
  EXPECT_EQ(copy.FldName, "DEPTH");
  EXPECT_EQ(copy.FldType, QChar('F'));
  EXPECT_EQ(copy.FldUnits1, 1);
  EXPECT_EQ(copy.FldUnits2, 2);
  EXPECT_EQ(copy.FldCnt, 3);
  EXPECT_EQ(copy.FldOpt, 4);
  EXPECT_EQ(copy.FldLong, "Depth");
  EXPECT_EQ(copy.FldDict, "DIC");
  EXPECT_EQ(copy.FldGroup, "G");
  EXPECT_EQ(copy.FldUnit, "m");
  EXPECT_EQ(copy.FldFormat, "0.0");
  EXPECT_EQ(copy.FldDefault, "0");
  try {
    copy.Assign(TSVO_InvID("x"));
    FAIL() << "a foreign record was assigned";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TSVO_InvID to a TLTO_TblFldEntry");
  }
  EXPECT_EQ(copy.FldName, "DEPTH");
}

TEST_F(OlderLocTypes, InvestigationIds) {
  TSObjBytes b;
  b.Rec(2133).ShortStr("ABCDEF0007BOH000", 16);
  qint64 remaining = -1;
  auto id = ReadRecord<TSVO_InvID>(b, &remaining);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(id->GetInvIDAsString(), "ABCDEF0007BOH000");
  EXPECT_EQ(TSVO_InvID("ABCDEF0001SMP001").GetInvIDAsString(), "ABCDEF0001SMP001");
}

TEST(LocTypeLookups, DatabaseIdentifierOfOldProjects) {
  const struct {
    const char* First;
    const char* Second;
    const char* Expected;
  } cases[] = {
      {"DB1", "", "DB1"},
      {"", "C:\\data", "C:\\data"},
      {"X_PDB_1", "C:\\data", "C:\\data"},
      {"MyLocDataBase", "C:\\data", "C:\\data"},
      {"x_pdb_1", "C:\\data", "x_pdb_1"}, // case-sensitive
      {"DB1", "C:\\data", "DB1"},
      {"X_PDB_1", "DB2", "X_PDB_1"}, // a second without backslash leaves the first
      {"", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TPJO_BasicPrjParam::ChooseDBIdent(c.First, c.Second), c.Expected)
        << c.First << " | " << c.Second;
}

TEST_F(OlderLocTypes, ProjectParametersOfTheOldestFormat) {
  TSObjBytes b;
  b.Rec(2086).U8(9).AnsiStr("LocDataBase1").AnsiStr("dropped").AnsiStr("D:\\prj").U8(1).U8(2);
  b.ShortStr("PRJ001", 6).ShortStr("Harbour", 40).ShortStr("HB", 40).U8('B').I32(5);
  b.ShortStr("Smith", 20).F64(45000.5);
  qint64 remaining = -1;
  auto project = ReadRecord<TPJO_PrjID>(b, &remaining);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(project->DBIdent, "D:\\prj");
  EXPECT_EQ(project->PrjId, "PRJ001");
  EXPECT_EQ(project->PrjName, "Harbour");
  EXPECT_EQ(project->PrjAlias, "HB");
  EXPECT_EQ(project->PrjType, QChar('B'));
  EXPECT_EQ(project->PrjOpt, 5);
  EXPECT_EQ(project->PrjAutor, "Smith");
  EXPECT_EQ(project->PrjDate, 45000.5);
  EXPECT_TRUE(project->ExtPrjInfo.isEmpty());

  TPJO_PrjID target;
  target.ExtPrjInfo = QStringList({"kept"});
  target.FillFromV2PrjParams(*project);
  EXPECT_EQ(target.PrjId, "PRJ001");
  EXPECT_EQ(target.PrjName, "Harbour");
  EXPECT_EQ(target.PrjAlias, "HB");
  EXPECT_EQ(target.PrjType, QChar('B'));
  EXPECT_EQ(target.PrjOpt, 5);
  EXPECT_EQ(target.PrjAutor, "Smith");
  EXPECT_EQ(target.PrjDate, 45000.5);
  EXPECT_EQ(target.DBIdent, "D:\\prj");
  EXPECT_EQ(target.ExtPrjInfo, QStringList({"kept"}));
}

TEST_F(OlderLocTypes, NumbersCannotBeRegisteredTwice) {
  try {
    RegisterLocTypeSClasses();
    FAIL() << "the location-type records were registered twice";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3209);
    EXPECT_EQ(e.Message(), "A class named TSVO_LOCOBJ already exists.");
  }
  EXPECT_EQ(GetSClass(2133).ClassName, "TSVO_InvID");
  EXPECT_EQ(GetSClass(2086).ClassName, "TPJO_PrjID");
}

TEST_F(OlderLocTypes, LoadingOlderSystemFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const TSTMIdf& idf = StmIdf("Vorlix20-LTPDEF");
  const auto write = [&](const QString& AName, const QByteArray& ABytes) {
    QFile file(dir.filePath(AName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
  };
  const auto errors = [&](const QString& AName) -> QStringList {
    try {
      (void)LoadSObjectFromFile(idf, dir.filePath(AName), 1630);
    } catch (const EVorlixError& e) {
      EXPECT_EQ(e.ErrorCategorie(), TVorlixErrorCategorie::EC_IOError);
      return e.Errors();
    }
    ADD_FAILURE() << "no failure";
    return {};
  };

  TSObjBytes good;
  LocTypeFile(good, {TTableFixture()});
  write("LTP.SYS", good);
  // Stored names meet the file system without regard to case.
  auto root = LoadSObjectFromFile(idf, dir.filePath("ltp.sys"), 1630);
  ASSERT_TRUE(dynamic_cast<TLTO_LTP*>(root.get()));

  const QString missing = dir.filePath("NONE.SYS");
  EXPECT_EQ(errors("NONE.SYS"),
            QStringList({"The file does not exist.", "Unable to open file " + missing + "."}));

  TSObjBytes other;
  other.Rec(2083).Header("Vorlix20-MSKREG", 1, 0).Rec(0).Rec(0);
  write("MSK.SYS", other);
  const QString mask = dir.filePath("MSK.SYS");
  EXPECT_EQ(errors("MSK.SYS"),
            QStringList({"The object type is not Vorlix20-LTPDEF.",
                         "Upon checking the file " + mask + " an error was found.",
                         "Unable to open file " + mask + "."}));

  write("CUT.SYS", good.Data().left(good.Data().size() - 3));
  const QString cut = dir.filePath("CUT.SYS");
  const QStringList lines = errors("CUT.SYS");
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines.mid(lines.size() - 3),
            QStringList({BadBlock,
                         "The file has an internal error (bad block). Please replace it with a "
                         "copy of the original file from the CD.",
                         "Unable to open file " + cut + "."}));
}
