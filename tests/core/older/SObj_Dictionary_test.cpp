// Older dictionaries and the dictionary registry: every field by file version,
// texts by language, damaged files, and the look-ups of the conversion.
#include "core/older/SObj_Dictionary.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

namespace {

void RegisterDictionaryRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(2040)) RegisterDictionarySClasses();
    return true;
  }();
  (void)done;
}

const QString DicStmId = QStringLiteral("Vorlix20-DICSTM");
const QString DicRegId = QStringLiteral("Vorlix20-DICREG");
const QString BadBlock = QStringLiteral("The file has an internal error (bad block).");

// The dictionary texts below are 8-bit, as the loaders read them in mode 0;
// the identities' loaded versions are put back after each test.
class OlderDictionaries : public ::testing::Test {
protected:
  void SetUp() override { RegisterDictionaryRecords(); }
  void TearDown() override {
    StmIdf(DicStmId) = FSavedStm;
    StmIdf(DicRegId) = FSavedReg;
  }

  TStreamStringModeScope FMode{0};
  TSTMIdf FSavedStm = StmIdf(DicStmId);
  TSTMIdf FSavedReg = StmIdf(DicRegId);
};

QString Utf8(const char* AText) {
  return QString::fromUtf8(AText);
}

// --- Fixture builders, one per record, in the file's field order

void SignDef(TSObjBytes& B, quint8 AMinor, quint8 ATrcDrv, const QByteArray& ADinKurz) {
  B.Rec(2046).U8(ATrcDrv).I32(1).I32(2).I32(3).AnsiStr(ADinKurz);
  B.I16(11).I16(-12).U32(0x0000FF).U32(0xFFFFFF);
  if (AMinor >= 2) B.U32(0x00FF00).U8(40).AnsiStr("2*W");
}

// A code's sign definitions with one definition; from minor version 1 on
// four code-id lists, the last of which is dropped.
void CodeDIN(TSObjBytes& B, quint8 AMinor, const QByteArray& ACode) {
  B.Rec(2047).AnsiStr(ACode).Rec(50).I32(1);
  SignDef(B, AMinor, 22, "K\xC0");
  if (AMinor >= 1) {
    B.U16(50).I32(4);
    B.USStrColl({"T1", "T2"});
    B.USStrColl({"U1"});
    B.USStrColl({"A1"});
    B.USStrColl({"dropped"});
  }
}

void DicPar(TSObjBytes& B, quint8 AMinor, const QByteArray& AName, quint8 ATrc,
            const QByteArray& AText) {
  B.Rec(2045).AnsiStr(AName).U8(ATrc).AnsiStr(AText);
  if (AMinor >= 1) CodeDIN(B, AMinor, AName);
}

// A dictionary of version 1.AMinor with default language ADefTrc. The long
// texts of languages 1 and 22 hold the same byte 0xC0.
QByteArray DictionaryBytes(quint8 AMinor, qint16 ADefTrc) {
  TSObjBytes b;
  b.Rec(2049).Header("Vorlix20-DICSTM", 1, AMinor);
  b.Desc("GEOL", 9).AnsiStr("Dic\xC4").I32(0x21).I16(ADefTrc).ShortStr(";,", 16);
  // Codes: stored order is kept, the duplicates flag follows.
  b.Rec(2042).I32(2);
  b.Rec(2040).AnsiStr("\xC0").AnsiStr("DB1").I32(5).I16(1);
  b.Rec(2040).AnsiStr("S").AnsiStr("DB2").I32(6).I16(0);
  b.U8(0);
  b.Rec(2043).I32(2);
  b.Rec(2041).AnsiStr("Sand").I16(1);
  b.Rec(2041).AnsiStr("Stone").I16(0);
  b.U8(0);
  for (int language = 1; language <= 32; ++language) {
    if (language == 1 || language == 22) {
      b.Rec(2044).I32(1).Rec(2041).AnsiStr("\xC0").I16(0).U8(0);
    } else {
      b.Rec(0);
    }
  }
  b.Rec(50).I32(1);
  DicPar(b, AMinor, "$TYP5", 0, "\xC0");
  b.Rec(2048).I32(1);
  CodeDIN(b, AMinor, "S");
  b.U8(0);
  b.Rec(50).I32(0);
  b.StrColl({"b", "a"});
  if (AMinor >= 2) {
    b.Rec(2057).Rec(2056).I32(2);
    b.Rec(2055).U32(1).U32(0).U32(7).U8(DicTet_Class).U16(3).U32(9);
    b.Rec(2055).U32(2).U32(1).U32(8).U8(DicTet_Code).U16(4).U32(10);
    b.U8(0);
    b.Rec(2054).Rec(50).I32(1).Rec(2053).AnsiStr("Soils").U16(2).AnsiStr("data");
  }
  return b;
}

template <class T> std::unique_ptr<T> ReadRecord(const QByteArray& ABytes, qint64* ARemaining) {
  TVorlixStream stream(ABytes);
  TSReader reader(stream);
  auto record = reader.GetAs<T>();
  *ARemaining = stream.Remaining();
  return record;
}

} // namespace

class DictionaryVersions : public OlderDictionaries,
                           public ::testing::WithParamInterface<quint8> {};

TEST_P(DictionaryVersions, ReadEveryFieldOfTheirVersion) {
  const quint8 minor = GetParam();
  qint64 remaining = -1;
  auto dic = ReadRecord<TWBO_DIC>(DictionaryBytes(minor, 1), &remaining);
  ASSERT_TRUE(dic);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(StmIdf(DicStmId).STM_LVHi, 1);
  EXPECT_EQ(StmIdf(DicStmId).STM_LVLo, minor);
  EXPECT_EQ(StreamStringMode, 0);

  EXPECT_EQ(dic->Descriptor, "GEOL");
  EXPECT_EQ(dic->DisplayName, Utf8("DicÄ"));
  EXPECT_EQ(dic->DicOptions, 0x21);
  EXPECT_EQ(dic->Dic_DefTrc, 1);
  EXPECT_EQ(dic->Dic_Char, ";,");

  ASSERT_EQ(dic->CodeTab->Count(), 2);
  const TWBO_CItem* code = dic->CodeTab->Item(0);
  EXPECT_EQ(code->Code_Inp, Utf8("À"));
  EXPECT_EQ(code->Code_Db, "DB1");
  EXPECT_EQ(code->Code_Opt, 5);
  EXPECT_EQ(code->LongIdx, 1);
  EXPECT_EQ(dic->CodeTab->Item(1)->Code_Inp, "S");
  ASSERT_EQ(dic->LongTab->Count(), 2);
  EXPECT_EQ(dic->LongTab->Item(1)->Code_Txt, "Stone");
  EXPECT_EQ(dic->LongTab->Item(1)->KurzIdx, 0);
  for (int language = 1; language <= 32; ++language)
    EXPECT_EQ(dic->LngTab(language) != nullptr, language == 1 || language == 22) << language;
  EXPECT_EQ(dic->LngTab(0), nullptr);
  EXPECT_EQ(dic->LngTab(33), nullptr);
  EXPECT_EQ(dic->ExtIntCode, QStringList({"a", "b"}));
  ASSERT_TRUE(dic->Din_Params);
  EXPECT_EQ(dic->Din_Params->Count(), 0);

  // Sign definitions: a line colour, width and formula from minor version 2.
  ASSERT_EQ(dic->Dic_DinTab->Count(), 1);
  const TWBO_CodeDIN* din = dic->CODE_GetSignDefs("S");
  ASSERT_TRUE(din);
  ASSERT_EQ(din->SignDefs->Count(), 1);
  const TWBO_SignDefR& def = din->SignDefs->AtAs<TWBO_SignDef>(0)->TheSignDef;
  EXPECT_EQ(def.TrcDrv, 22);
  EXPECT_EQ(def.Opt1, 1);
  EXPECT_EQ(def.Opt2, 2);
  EXPECT_EQ(def.Opt3, 3);
  EXPECT_EQ(def.DinKurz, Utf8("KА")); // its own language, 22
  EXPECT_EQ(def.SignNr1, 11);
  EXPECT_EQ(def.SignNr2, -12);
  EXPECT_EQ(def.SignC, 0x0000FFu);
  EXPECT_EQ(def.BackC, 0xFFFFFFu);
  EXPECT_EQ(def.LineC, minor >= 2 ? 0x00FF00u : 0u);
  EXPECT_EQ(def.RelWide, minor >= 2 ? 40 : 100);
  EXPECT_EQ(def.RelFormel, minor >= 2 ? "2*W" : "");
  EXPECT_EQ(def.Quanti, 0);
  EXPECT_EQ(def.RelStart, 0);

  // Code-id lists from minor version 1; the fourth list is dropped.
  const QStringList none;
  EXPECT_EQ(din->S3Types, minor >= 1 ? QStringList({"T1", "T2"}) : none);
  EXPECT_EQ(din->S3Transitions, minor >= 1 ? QStringList({"U1"}) : none);
  EXPECT_EQ(din->S3Attributes, minor >= 1 ? QStringList({"A1"}) : none);

  // Variables: minor version 0 stored no sign definitions and gets an empty one.
  ASSERT_EQ(dic->Dic_Params->Count(), 1);
  const auto* param = dic->Dic_Params->AtAs<TWBO_DicPar>(0);
  EXPECT_EQ(param->ParamName, "$TYP5");
  EXPECT_EQ(param->ParamTrc, 0);
  EXPECT_EQ(param->ParamTxt, Utf8("À"));
  ASSERT_TRUE(param->ParamDIN);
  EXPECT_EQ(param->ParamDIN->SignCode, "$TYP5");
  EXPECT_EQ(param->ParamDIN->SignDefs->Count(), minor >= 1 ? 1 : 0);
  EXPECT_EQ(param->ParamDIN->S3Types.size(), minor >= 1 ? 2 : 0);

  // The code tree from minor version 2; empty before.
  ASSERT_TRUE(dic->Dic_Tree && dic->Dic_Tree->TreeEntries);
  ASSERT_TRUE(dic->Dic_TCE && dic->Dic_TCE->TreeClassEntries);
  if (minor < 2) {
    EXPECT_EQ(dic->Dic_Tree->TreeEntries->Count(), 0);
    EXPECT_EQ(dic->Dic_TCE->TreeClassEntries->Count(), 0);
    return;
  }
  ASSERT_EQ(dic->Dic_Tree->TreeEntries->Count(), 2);
  const TWBO_TreeEntry* node = dic->Dic_Tree->GetByEntryID(2);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->ParentID, 1u);
  EXPECT_EQ(node->SortID, 8u);
  EXPECT_EQ(node->EntryType, DicTet_Code);
  EXPECT_EQ(node->EntryIdx, 4);
  EXPECT_EQ(node->AbsoluteIdx, 10u);
  ASSERT_EQ(dic->Dic_TCE->TreeClassEntries->Count(), 1);
  const auto* treeClass = dic->Dic_TCE->TreeClassEntries->AtAs<TWBO_TreeClassEntry>(0);
  EXPECT_EQ(treeClass->TreeClassName, "Soils");
  EXPECT_EQ(treeClass->TreeClassOpt, 2);
  EXPECT_EQ(treeClass->TreeClassData, "data");
}

INSTANTIATE_TEST_SUITE_P(Minor, DictionaryVersions, ::testing::Values(0, 1, 2));

TEST_F(OlderDictionaries, TextsOfLanguage22AreCyrillic) {
  const struct {
    qint16 DefTrc;
    QString DisplayName;
    QString Code;
  } cases[] = {
      {22, Utf8("DicД"), Utf8("А")},
      {1, Utf8("DicÄ"), Utf8("À")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.DefTrc);
    qint64 remaining = -1;
    auto dic = ReadRecord<TWBO_DIC>(DictionaryBytes(2, c.DefTrc), &remaining);
    EXPECT_EQ(dic->DisplayName, c.DisplayName);
    EXPECT_EQ(dic->CodeTab->Item(0)->Code_Inp, c.Code);
    // Each language table is read in its own language, whatever the default.
    EXPECT_EQ(dic->LngTab(1)->Item(0)->Code_Txt, Utf8("À"));
    EXPECT_EQ(dic->LngTab(22)->Item(0)->Code_Txt, Utf8("А"));
    // A variable of language 0 is ANSI whatever the default.
    EXPECT_EQ(dic->Dic_Params->AtAs<TWBO_DicPar>(0)->ParamTxt, Utf8("À"));
    EXPECT_EQ(StreamStringMode, 0);
  }
}

TEST_F(OlderDictionaries, EveryTruncationFailsAndRestoresTheStringMode) {
  const QByteArray bytes = DictionaryBytes(2, 22);
  // Mode 3 (the value outside older reads) must come back, whatever was read.
  TStreamStringModeScope outer(3);
  // From the record's class number on; a stream without one holds no record.
  for (qsizetype size = 2; size < bytes.size(); ++size) {
    TVorlixStream stream(bytes.left(size));
    try {
      (void)stream.Get();
      ADD_FAILURE() << "a stream cut at " << size << " was read";
    } catch (const EVorlixError&) {
    }
    ASSERT_EQ(StreamStringMode, 3) << size;
  }
}

TEST_F(OlderDictionaries, EachNestingLevelOfAFailureAddsOneLine) {
  // Cut the sign definition of the first variable right after its language:
  // dictionary, variable list, variable, sign definitions, their list, definition.
  const QByteArray bytes = DictionaryBytes(2, 1);
  const qsizetype cut = bytes.indexOf(QByteArray("\x02\x00K\xC0", 4)) - 12;
  ASSERT_GT(cut, 0);
  TVorlixStream stream(bytes.left(cut));
  try {
    (void)stream.Get();
    FAIL() << "a truncated dictionary was read";
  } catch (const EVorlixError& e) {
    QStringList expected{QStringLiteral("Stream read error.")};
    for (int level = 0; level < 6; ++level)
      expected << BadBlock;
    EXPECT_EQ(e.Errors(), expected);
  }
}

TEST_F(OlderDictionaries, CodeIdListsWithAnUnknownTagFail) {
  StmIdf(DicStmId).STM_LVLo = 1;
  TSObjBytes b;
  b.Rec(2047).AnsiStr("S").Rec(50).I32(0).U16(7);
  try {
    qint64 remaining = -1;
    (void)ReadRecord<TWBO_CodeDIN>(b, &remaining);
    FAIL() << "tag 7 was accepted";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors(), QStringList({"Class 7 not found.", BadBlock}));
  }
  // Tag 0 ends the record with empty lists.
  TSObjBytes empty;
  empty.Rec(2047).AnsiStr("S").Rec(0).U16(0);
  qint64 remaining = -1;
  auto din = ReadRecord<TWBO_CodeDIN>(empty, &remaining);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(din->SignDefs, nullptr);
  EXPECT_TRUE(din->S3Types.isEmpty());
}

TEST_F(OlderDictionaries, ListsHoldOnlyTheirOwnItems) {
  // A long text where a code belongs is damaged data, not a code without key.
  TSObjBytes b;
  b.Rec(2042).I32(1).Rec(2041).AnsiStr("x").I16(0).U8(0);
  qint64 remaining = -1;
  EXPECT_THROW((void)ReadRecord<TWBO_CodeC>(b, &remaining), EVorlixError);
}

TEST_F(OlderDictionaries, RegistryReadsTheFieldsOfItsVersion) {
  for (quint8 minor : {0, 1, 2}) {
    SCOPED_TRACE(minor);
    TSObjBytes b;
    b.Rec(2051).Header("Vorlix20-DICREG", 1, minor).Rec(50).I32(1);
    b.Rec(2050).Desc("GEOL", 9).AnsiStr("\xC4").I32(3).U8(22).ShortStr("/", 16);
    if (minor >= 1) b.Bool(true).AnsiStr("EXTTAB").AnsiStr("CODE").AnsiStr("LONG");
    if (minor >= 2) b.AnsiStr("NORM");
    qint64 remaining = -1;
    auto reg = ReadRecord<TWBO_DicReg>(b, &remaining);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(StmIdf(DicRegId).STM_LVLo, minor);
    ASSERT_EQ(reg->WBO_DicTypes->Count(), 1);
    const auto* type = reg->WBO_DicTypes->AtAs<TWBO_DicType>(0);
    EXPECT_EQ(type->Descriptor, "GEOL");
    EXPECT_EQ(type->DisplayName, Utf8("Д"));
    EXPECT_EQ(type->DicOptions, 3);
    EXPECT_EQ(type->Dic_DefLng, 22);
    EXPECT_EQ(type->Dic_Char, "/");
    EXPECT_EQ(type->Dic_ExtWB, minor >= 1);
    EXPECT_EQ(type->Dic_ExtTab, minor >= 1 ? "EXTTAB" : "");
    EXPECT_EQ(type->Dic_ExtTabCode, minor >= 1 ? "CODE" : "");
    EXPECT_EQ(type->Dic_ExtTabLong, minor >= 1 ? "LONG" : "");
    EXPECT_EQ(type->Dic_ExtTabNorm, minor >= 2 ? "NORM" : "");
  }
}

TEST_F(OlderDictionaries, NumbersCannotBeRegisteredTwice) {
  try {
    RegisterDictionarySClasses();
    FAIL() << "the dictionary records were registered twice";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3209);
    EXPECT_EQ(e.Message(), "A class named TWBO_CItem already exists.");
  }
  EXPECT_EQ(GetSClass(2049).ClassName, "TWBO_DIC");
  EXPECT_EQ(GetSClass(2057).ClassName, "TWBO_TreeEntries");
}

// --- Look-ups of the conversion

namespace {

std::unique_ptr<TWBO_DicPar> Param(const QString& AName, quint8 ATrc, const QString& AText) {
  auto param = std::make_unique<TWBO_DicPar>();
  param->ParamName = AName;
  param->ParamTrc = ATrc;
  param->ParamTxt = AText;
  return param;
}

std::unique_ptr<TWBO_CodeDIN> CodeDefs(const QString& ACode) {
  return std::make_unique<TWBO_CodeDIN>(ACode, std::make_unique<TColl>());
}

} // namespace

TEST(DictionaryLookups, SystemVariablesByLanguage) {
  TWBO_DIC dic;
  dic.Dic_DefTrc = 0x103; // only the low byte counts
  dic.Dic_Params = std::make_unique<TColl>();
  dic.Dic_Params->Insert(Param("Name", 0, "all"));
  dic.Dic_Params->Insert(Param("NAME", 3, "default"));
  dic.Dic_Params->Insert(Param("name", 3, "later"));
  dic.Dic_Params->Insert(Param("Only0", 0, "zero"));
  dic.Din_Params = std::make_unique<TColl>();
  dic.Din_Params->Insert(Param("$TYPSA", 3, "12"));
  dic.Din_Params->Insert(Param("$TYPGR", 3, "gravel"));
  dic.Din_Params->Insert(Param("$TYPSI", 0, "7"));

  const struct {
    TWBO_VarTab Tab;
    const char* Name;
    qint32 TrcDrv;
    const char* Text; // nullptr: not found
  } cases[] = {
      {DicVarTab, "name", 0, "default"}, // the default language before language 0
      {DicVarTab, "only0", 0, "zero"},
      {DicVarTab, "name", 3, "default"},
      {DicVarTab, "name", 0x100, "all"}, // low byte 0
      {DicVarTab, "name", 5, nullptr},   // no fall-back with a given language
      {DicVarTab, "missing", 0, nullptr},
      {DinVarTab, "$typsa", 0, "12"},
      {static_cast<TWBO_VarTab>(2), "name", 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Name).arg(c.TrcDrv).toStdString());
    const TWBO_DicPar* param = dic.FindSysVar(c.Tab, c.Name, c.TrcDrv);
    EXPECT_EQ(param ? param->ParamTxt.toStdString() : std::string("(none)"),
              c.Text ? std::string(c.Text) : std::string("(none)"));
    EXPECT_EQ(dic.FindSysVarText(c.Tab, c.Name, c.TrcDrv), c.Text ? QString(c.Text) : QString());
  }

  EXPECT_EQ(dic.GetNormTypeOfType("SA"), 12);
  EXPECT_EQ(dic.GetNormTypeOfType("GR"), 0); // not a number
  EXPECT_EQ(dic.GetNormTypeOfType("SI"), 0); // the default language is given: no fall-back to 0
  EXPECT_EQ(dic.GetNormTypeOfType("XX"), 0);
  EXPECT_EQ(dic.GetNormTypeOfType(""), 0);

  TWBO_DIC bare; // no variable lists at all
  EXPECT_EQ(bare.FindSysVar(DicVarTab, "name", 0), nullptr);
  EXPECT_EQ(bare.GetNormTypeOfType("SA"), 0);
}

TEST(DictionaryLookups, TypeVariables) {
  const struct {
    const char* Name;
    bool IsTyp;
    qint32 Number;
  } cases[] = {
      {"$TYP5", true, 5}, {"$typ17", true, 17}, {"$TYPx", true, 0},
      {"$TYP", true, 0},  {"$TY", false, 0},    {"TYP12", false, 0},
  };
  for (const auto& c : cases) {
    const auto param = Param(c.Name, 0, "");
    EXPECT_EQ(param->IsTYP(), c.IsTyp) << c.Name;
    EXPECT_EQ(param->GetTypeNumber(), c.Number) << c.Name;
  }
}

TEST(DictionaryLookups, SignDefinitionsByCode) {
  TWBO_DINTAB table;
  table.Insert(CodeDefs("AB"));
  table.Insert(CodeDefs("AB3"));
  table.Insert(CodeDefs("ab"));
  ASSERT_EQ(table.Count(), 3);
  // Ordinal order: upper case before lower case.
  EXPECT_EQ(table.Item(2)->SignCode, "ab");

  qint32 index = 0;
  EXPECT_TRUE(table.SearchCode("AB", index, 3));
  EXPECT_EQ(table.Item(index)->SignCode, "AB3");
  EXPECT_TRUE(table.SearchCode("AB", index, 4)); // no AB4: AB itself
  EXPECT_EQ(table.Item(index)->SignCode, "AB");
  EXPECT_TRUE(table.SearchCode("AB", index, 0));
  EXPECT_EQ(table.Item(index)->SignCode, "AB");
  EXPECT_FALSE(table.SearchCode("", index, 3));
  EXPECT_FALSE(table.SearchCode("AC", index, 0));
  EXPECT_FALSE(table.Insert(CodeDefs("AB"))); // refused and freed

  TWBO_DIC dic;
  EXPECT_EQ(dic.CODE_GetSignDefs("AB"), nullptr);
  dic.Dic_DinTab = std::make_unique<TWBO_DINTAB>();
  dic.Dic_DinTab->Insert(CodeDefs("AB"));
  EXPECT_EQ(dic.CODE_GetSignDefs("AB"), dic.Dic_DinTab->Item(0));
  EXPECT_EQ(dic.CODE_GetSignDefs("ab"), nullptr);
  EXPECT_EQ(dic.CODE_GetSignDefs(""), nullptr);
}

TEST(DictionaryLookups, SignDefinitionOfALanguage) {
  auto defs = std::make_unique<TColl>();
  defs->Insert(std::make_unique<TWBO_SignDef>(1, 0, 0, 0, "one", 0, 0, 0, 0xFFFFFF, 100, 0));
  defs->Insert(std::make_unique<TWBO_SignDef>(22, 0, 0, 0, "first", 0, 0, 0, 0xFFFFFF, 100, 0));
  defs->Insert(std::make_unique<TWBO_SignDef>(22, 0, 0, 0, "second", 0, 0, 0, 0xFFFFFF, 100, 0));
  TWBO_CodeDIN din("S", std::move(defs));
  ASSERT_TRUE(din.ReturnSignDef(22));
  EXPECT_EQ(din.ReturnSignDef(22)->TheSignDef.DinKurz, "first");
  EXPECT_EQ(din.ReturnSignDef(0x116)->TheSignDef.DinKurz, "first"); // low byte 22
  EXPECT_EQ(din.ReturnSignDef(5), nullptr);
  EXPECT_EQ(TWBO_CodeDIN().ReturnSignDef(1), nullptr);
}

TEST(DictionaryLookups, EmptySignDefinitions) {
  const struct {
    const char* Name;
    TWBO_SignDef Def;
    bool Empty;
  } cases[] = {
      {"white, full width", TWBO_SignDef(0, 0, 0, 0, "", 0, 0, 0, 0xFFFFFF, 100, 0), true},
      {"width 0", TWBO_SignDef(0, 0, 0, 0, "", 0, 0, 0, 0xFFFFFF, 0, 0), true},
      {"language and start", TWBO_SignDef(22, 0, 0, 0, "", 0, 0, 0, 0xFFFFFF, 100, 9), true},
      {"width 50", TWBO_SignDef(0, 0, 0, 0, "", 0, 0, 0, 0xFFFFFF, 50, 0), false},
      {"short code", TWBO_SignDef(0, 0, 0, 0, "G", 0, 0, 0, 0xFFFFFF, 100, 0), false},
      {"sign", TWBO_SignDef(0, 0, 0, 0, "", 0, 4, 0, 0xFFFFFF, 100, 0), false},
      {"colour", TWBO_SignDef(0, 0, 0, 0, "", 0, 0, 1, 0xFFFFFF, 100, 0), false},
      {"black background", TWBO_SignDef(0, 0, 0, 0, "", 0, 0, 0, 0, 100, 0), false},
      {"option", TWBO_SignDef(0, 0, 0, 8, "", 0, 0, 0, 0xFFFFFF, 100, 0), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.Def.IsEmpty(), c.Empty) << c.Name;
  TWBO_SignDef lined(0, 0, 0, 0, "", 0, 0, 0, 0xFFFFFF, 100, 0);
  lined.TheSignDef.LineC = 5; // the line colour does not count
  EXPECT_TRUE(lined.IsEmpty());
  lined.TheSignDef.RelFormel = "W";
  EXPECT_FALSE(lined.IsEmpty());
}

TEST(DictionaryLookups, CodeTreeChildrenBySortID) {
  auto tree = TWBO_TreeEntries::Create();
  const auto node = [](quint32 AId, quint32 AParent, quint32 ASort) {
    auto entry = std::make_unique<TWBO_TreeEntry>();
    entry->EntryID = AId;
    entry->ParentID = AParent;
    entry->SortID = ASort;
    return entry;
  };
  tree->TreeEntries->Insert(node(0xFFFFFFF0u, 1, 2)); // unsigned ids sort last
  tree->TreeEntries->Insert(node(4, 1, 9));
  tree->TreeEntries->Insert(node(2, 1, 1));
  tree->TreeEntries->Insert(node(3, 2, 1));
  tree->TreeEntries->Insert(node(5, 1, 9)); // same place as 4
  EXPECT_EQ(tree->TreeEntries->Item(4)->EntryID, 0xFFFFFFF0u);
  ASSERT_TRUE(tree->GetByEntryID(3));
  EXPECT_EQ(tree->GetByEntryID(3)->ParentID, 2u);
  EXPECT_EQ(tree->GetByEntryID(7), nullptr);

  TWBO_SortIDTreeEntries children;
  tree->GetSortedChildEntries(1, children);
  // Without duplicates the later node of an equal place is left out (and left to its tree).
  ASSERT_EQ(children.Count(), 3);
  EXPECT_EQ(children.At(0)->EntryID, 2u);
  EXPECT_EQ(children.At(1)->EntryID, 0xFFFFFFF0u);
  EXPECT_EQ(children.At(2)->EntryID, 4u);

  TWBO_SortIDTreeEntries all(true);
  tree->GetSortedChildEntries(1, all);
  EXPECT_EQ(all.Count(), 4);
  tree->GetSortedChildEntries(99, all); // no children: unchanged
  EXPECT_EQ(all.Count(), 4);
  EXPECT_THROW(all.At(4), EArgumentOutOfRangeException);
  tree.reset(); // the views never owned the nodes
}

TEST(DictionaryLookups, LongTextsByCodePosition) {
  TWBO_LongIdx texts;
  for (qint16 position : {5, -3, 0}) {
    auto text = std::make_unique<TWBO_LItem>();
    text->KurzIdx = position;
    text->Code_Txt = QString::number(position);
    texts.Insert(std::move(text));
  }
  EXPECT_EQ(texts.Item(0)->KurzIdx, -3); // signed order
  qint32 index = 0;
  ASSERT_TRUE(texts.Search(5, index));
  EXPECT_EQ(texts.Item(index)->Code_Txt, "5");
  EXPECT_FALSE(texts.Search(4, index));
  EXPECT_EQ(index, 2);
}
