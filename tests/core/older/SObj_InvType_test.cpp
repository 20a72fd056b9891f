// Older investigation-type definitions, methods and data selections: fields
// in file order, the version branches, the Cyrillic data types and damaged files.
#include "core/older/SObj_DTOptions.h"
#include "core/older/SObj_InvType.h"
#include "core/older/SObj_LocType.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "measure/CyrillicDatTypeList.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

namespace {

void RegisterRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(2070)) RegisterLocTypeSClasses();
    if (!FindSClass(2150)) RegisterShortCutSClasses();
    if (!FindSClass(2100)) RegisterInvTypeSClasses();
    return true;
  }();
  (void)done;
}

TSObjBytes& FldEntry(TSObjBytes& B, const QByteArray& AName) {
  B.Rec(2070).AnsiStr(AName).U8('N').U8(1).U8(2).U8(3).I32(0x10);
  for (const char* text : {"Long", "DIC", "Grp", "mm", "0.00", "7"})
    B.AnsiStr(text);
  return B;
}

// A definitions file of the given minor version: investigation types R1AB
// (listing D1 and DX), r1lc (listing D2) and BOH, then the data types D1 and D2.
QByteArray InvDefFile(quint8 AMinor, const QByteArray& AD1Name = "Dat1",
                      const QByteArray& AD2Name = "Dat2") {
  TSObjBytes b;
  b.Rec(2104).Header("Vorlix20-INVDEF", 1, AMinor);
  b.Rec(50).I32(3);
  b.Rec(2103).Desc("R1AB", 4).AnsiStr("Ru").I32(5);
  b.StrColl({"DX", "D1"});
  b.Rec(2103).Desc("r1lc", 4).AnsiStr("lower").I32(0);
  b.StrColl({"D2"});
  b.Rec(2103).Desc("BOH", 4).AnsiStr("Bohrung").I32(0);
  b.StrColl({});
  b.Rec(50).I32(2);
  for (const auto& [desc, name] :
       {std::pair<QByteArray, QByteArray>{"D1", AD1Name}, {"D2", AD2Name}}) {
    b.Rec(2102).Desc(desc, 4).AnsiStr(name).I32(7);
    b.Rec(50).I32(1); // one field group
    b.Rec(2101).Desc("G1", 4).AnsiStr(name + "-grp").I32(1).Desc("TAB1", 9).I16(-3);
    b.Rec(50).I32(1);
    if (AMinor == 0) {
      FldEntry(b, name + "-fld");
    } else {
      b.Rec(2118).AnsiStr(name + "-org").AnsiStr("kg");
      if (AMinor >= 2) {
        b.AnsiStr("EXT").AnsiStr("t");
        b.USStrColl({"p2", "p1"});
        b.I32(42);
      }
      FldEntry(b, name + "-fld");
    }
    if (AMinor >= 3) b.Rec(2150).U8(1).U8(0).U8(1).AnsiStr("K");
  }
  return b;
}

template <class T> std::unique_ptr<T> ReadAll(const QByteArray& ABytes) {
  TVorlixStream stream(ABytes);
  std::unique_ptr<TSObject> record = stream.Get();
  EXPECT_EQ(stream.Position(), stream.Size()) << "bytes left unread";
  auto* typed = dynamic_cast<T*>(record.get());
  EXPECT_NE(typed, nullptr);
  (void)record.release();
  return std::unique_ptr<T>(typed);
}

// Reads in string mode 0, as the loaders of older files do, and keeps the
// identities' loaded versions of other tests.
class SObjInvType : public ::testing::Test {
protected:
  void SetUp() override { RegisterRecords(); }

  // The program builds its string tables before it reads any older file.
  QString FTexts = LoadResText(1631);
  TStreamStringModeScope FMode{0};
  TSTMIdf FSaved[3] = {StmIdf("Vorlix20-INVDEF"), StmIdf("Vorlix20-Methoden"),
                       StmIdf("Vorlix30-Selection")};
  ~SObjInvType() override {
    for (const TSTMIdf& idf : FSaved)
      StmIdf(idf.STM_ID) = idf;
  }
};

} // namespace

TEST_F(SObjInvType, DefinitionsReadEveryFieldInEachMinorVersion) {
  for (quint8 minor : {0, 1, 2, 3}) {
    SCOPED_TRACE(minor);
    const auto inv = ReadAll<TIVO_INV>(InvDefFile(minor));
    ASSERT_TRUE(inv);
    EXPECT_EQ(StmIdf("Vorlix20-INVDEF").STM_LVHi, 1);
    EXPECT_EQ(StmIdf("Vorlix20-INVDEF").STM_LVLo, minor);

    ASSERT_EQ(inv->INV_InvTypes->Count(), 3);
    const auto* invType = inv->INV_InvTypes->AtAs<TIVO_INVTYP>(0);
    ASSERT_TRUE(invType);
    EXPECT_EQ(invType->IV_Desc, "R1AB");
    EXPECT_EQ(invType->IV_Name, "Ru");
    EXPECT_EQ(invType->IV_Options, 5);
    EXPECT_EQ(invType->DatTypes, QStringList({"D1", "DX"})); // sorted

    ASSERT_EQ(inv->INV_DatTypes->Count(), 2);
    const auto* datType = inv->INV_DatTypes->AtAs<TIVO_DATTYP>(0);
    ASSERT_TRUE(datType);
    EXPECT_EQ(datType->IV_Desc, "D1");
    EXPECT_EQ(datType->IV_Name, "Dat1");
    EXPECT_EQ(datType->IV_Options, 7);
    ASSERT_TRUE(datType->ShortCut);
    const bool stored = minor >= 3;
    EXPECT_EQ(datType->ShortCut->Shift, stored);
    EXPECT_FALSE(datType->ShortCut->Ctrl);
    EXPECT_EQ(datType->ShortCut->Alt, stored);
    EXPECT_EQ(datType->ShortCut->Letter, stored ? "K" : "");

    ASSERT_EQ(datType->STF_GRPS->Count(), 1);
    const auto* group = datType->STF_GRPS->AtAs<TIVO_STFGRP>(0);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->IV_Desc, "G1");
    EXPECT_EQ(group->IV_Name, "Dat1-grp");
    EXPECT_EQ(group->IV_Options, 1);
    EXPECT_EQ(group->STF_Tab, "TAB1");
    EXPECT_EQ(group->STF_CNT, -3);
    ASSERT_EQ(group->STF_Fields->Count(), 1);
    const auto* field = group->STF_Fields->AtAs<TIVO_ExtField>(0);
    ASSERT_TRUE(field);
    // Version 0 stored only the field definition.
    EXPECT_EQ(field->OrgName, minor == 0 ? "" : "Dat1-org");
    EXPECT_EQ(field->OrgUnit, minor == 0 ? "" : "kg");
    const bool external = minor >= 2;
    EXPECT_EQ(field->ExtTabName, external ? "EXT" : "");
    EXPECT_EQ(field->ExtTabUnit, external ? "t" : "");
    EXPECT_EQ(field->Properties, external ? QStringList({"p2", "p1"}) : QStringList());
    EXPECT_EQ(field->Param_ID, external ? 42 : 0);
    EXPECT_EQ(field->ExtTabField, "");
    ASSERT_TRUE(field->FieldObj);
    const TLTO_TblFldEntry& fld = *field->FieldObj;
    EXPECT_EQ(fld.FldName, "Dat1-fld");
    EXPECT_EQ(fld.FldType, QChar('N'));
    EXPECT_EQ(fld.FldUnits1, 1);
    EXPECT_EQ(fld.FldUnits2, 2);
    EXPECT_EQ(fld.FldCnt, 3);
    EXPECT_EQ(fld.FldOpt, 0x10);
    EXPECT_EQ(fld.FldLong, "Long");
    EXPECT_EQ(fld.FldDict, "DIC");
    EXPECT_EQ(fld.FldGroup, "Grp");
    EXPECT_EQ(fld.FldUnit, "mm");
    EXPECT_EQ(fld.FldFormat, "0.00");
    EXPECT_EQ(fld.FldDefault, "7");
  }
}

TEST_F(SObjInvType, VersionZeroRefusesAForeignFieldDefinition) {
  TSObjBytes b;
  b.Rec(2101).Desc("G1", 4).AnsiStr("g").I32(0).Desc("T", 9).I16(1);
  b.Rec(50).I32(1).Rec(2133).ShortStr("ABCDEF0007BOH000", 16);
  StmIdf("Vorlix20-INVDEF").STM_LVLo = 0;
  TVorlixStream stream(b);
  try {
    (void)stream.Get();
    FAIL() << "a foreign record became a field definition";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().count(LoadResText(1631)), 1) << e.Errors().join('\n').toStdString();
    EXPECT_TRUE(e.Errors().first().contains("TLTO_TblFldEntry"))
        << e.Errors().first().toStdString();
  }
}

TEST_F(SObjInvType, CyrillicDataTypesReadTheirTextsInCodePage1251) {
  const QByteArray cyrillic = "\xc4\xe0\xed"; // "Дан" in 1251, "Äàí" in 1252
  const QString asCyrillic = QString::fromUtf8("Дан");
  const QString asWestern = QString::fromUtf8("Äàí");
  const QByteArray file = InvDefFile(3, cyrillic, cyrillic);
  {
    TCyrillicDatTypeListScope holder;
    const auto inv = ReadAll<TIVO_INV>(file);
    ASSERT_TRUE(inv);
    // R1AB lists D1 and DX; r1lc (lower case) adds nothing.
    EXPECT_EQ(CyrillicDatTypeList()->Strings(), QStringList({"D1", "DX"}));
    const auto* d1 = inv->INV_DatTypes->AtAs<TIVO_DATTYP>(0);
    EXPECT_EQ(d1->IV_Name, asCyrillic);
    const auto* group = d1->STF_GRPS->AtAs<TIVO_STFGRP>(0);
    EXPECT_EQ(group->IV_Name, asCyrillic + "-grp");
    EXPECT_EQ(group->STF_Fields->AtAs<TIVO_ExtField>(0)->FieldObj->FldName, asCyrillic + "-fld");
    const auto* d2 = inv->INV_DatTypes->AtAs<TIVO_DATTYP>(1);
    EXPECT_EQ(d2->IV_Name, asWestern);
    EXPECT_EQ(StreamStringMode, 0);
  }
  EXPECT_EQ(CyrillicDatTypeList(), nullptr);
  const auto inv = ReadAll<TIVO_INV>(file);
  EXPECT_EQ(inv->INV_DatTypes->AtAs<TIVO_DATTYP>(0)->IV_Name, asWestern);
}

TEST_F(SObjInvType, InvestigationTypesDetectCyrillicNames) {
  TSObjBytes b;
  b.Rec(2104).Header("Vorlix20-INVDEF", 1, 3);
  b.Rec(50).I32(1).Rec(2103).Desc("BOH", 4).AnsiStr("\xc4\xe0\xed").I32(0);
  b.StrColl({});
  b.Rec(50).I32(0);
  const auto inv = ReadAll<TIVO_INV>(b);
  EXPECT_EQ(inv->INV_InvTypes->AtAs<TIVO_INVTYP>(0)->IV_Name, QString::fromUtf8("Дан"));
  EXPECT_EQ(StreamStringMode, 0);
}

TEST_F(SObjInvType, ATruncatedFileAddsOneLinePerLevelAndRestoresTheMode) {
  TCyrillicDatTypeListScope holder;
  const QByteArray file = InvDefFile(3);
  // Cut inside D1's field group, five records deep: file, list, data type, list, group.
  const qsizetype cut = file.indexOf("Dat1-grp") + 8 + 4 + 3;
  TVorlixStream stream(file.left(cut));
  try {
    (void)stream.Get();
    FAIL() << "a truncated file was read";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().count(LoadResText(1631)), 5) << e.Errors().join('\n').toStdString();
    EXPECT_EQ(e.ErrorCategorie(), TVorlixErrorCategorie::EC_IOError);
  }
  EXPECT_EQ(StreamStringMode, 0);
}

TEST_F(SObjInvType, EveryTruncationFailsCleanly) {
  TCyrillicDatTypeListScope holder;
  for (quint8 minor : {0, 3}) {
    const QByteArray file = InvDefFile(minor, "\xc4\xe0\xed");
    for (qsizetype size = 0; size < file.size(); ++size) {
      TVorlixStream stream(file.left(size));
      EXPECT_THROW((void)stream.Get(), Exception) << "minor " << int(minor) << ", size " << size;
      ASSERT_EQ(StreamStringMode, 0) << size;
    }
  }
}

TEST_F(SObjInvType, MethodsReadBothDescriptorLayouts) {
  TSObjBytes b;
  b.Rec(2129).Header("Vorlix20-Methoden", 1, 0).Rec(50).I32(2);
  // A short string with room for 7 characters, then 8 characters padded with zeros.
  b.Rec(2128)
      .Bytes(QByteArray("\x04"
                        "BOD1xyz",
                        8))
      .Rec(50)
      .I32(1);
  b.Rec(2127).I32(17).AnsiStr("Sieben").AnsiStr("c").AnsiStr("DIN 1").AnsiStr("EN 2").AnsiStr(
      "ISO 3");
  b.Rec(2128).Bytes(QByteArray("WAS2\0\0\0\0", 8)).Rec(50).I32(0);
  const auto methods = ReadAll<TIVO_Methoden>(b);
  ASSERT_TRUE(methods);
  ASSERT_EQ(methods->Methoden->Count(), 2);
  const auto* first = methods->Methoden->AtAs<TIVO_DatTypMethoden>(0);
  EXPECT_EQ(first->DatTypDesc, "BOD1");
  ASSERT_EQ(first->DTMethoden->Count(), 1);
  const auto* method = first->DTMethoden->AtAs<TIVO_Methode>(0);
  EXPECT_EQ(method->MethodId, 17);
  EXPECT_EQ(method->Name, "Sieben");
  EXPECT_EQ(method->Comment, "c");
  EXPECT_EQ(method->DIN, "DIN 1");
  EXPECT_EQ(method->EU_Norm, "EN 2");
  EXPECT_EQ(method->ISO_Norm, "ISO 3");
  EXPECT_EQ(methods->Methoden->AtAs<TIVO_DatTypMethoden>(1)->DatTypDesc, "WAS2");
}

TEST_F(SObjInvType, SelectionsCarryTheirOwnHeader) {
  TSObjBytes b;
  b.Rec(2132).Header("Vorlix30-Selection", 1, 4).I32(2);
  b.Rec(2131).Desc("", 4).AnsiStr("Alle").I32(1).Rec(50).I32(2);
  b.Rec(2130).Desc("D1", 4).AnsiStr("Regel").I32(0);
  b.USStrColl({"A", "B"});
  b.USStrColl({"F2", "F1"});
  for (const char* text : {"01.01.2000", "31.12.2000", "08:00", "17:00", "P1"})
    b.AnsiStr(text);
  b.Rec(2130).Desc("D2", 4).AnsiStr("Leer").I32(0);
  b.USStrColl({});
  b.USStrColl({});
  for (int i = 0; i < 5; ++i)
    b.AnsiStr("");
  b.Rec(2131).Desc("", 4).AnsiStr("Eine").I32(2).Rec(0);
  const auto selections = ReadAll<TIVO_Selections>(b);
  ASSERT_TRUE(selections);
  EXPECT_EQ(StmIdf("Vorlix30-Selection").STM_LVLo, 4);
  ASSERT_EQ(selections->Count(), 2);
  const auto* all = selections->AtAs<TIVO_DatSelection>(0);
  EXPECT_EQ(all->IV_Name, "Alle");
  EXPECT_TRUE(all->IsForAllDatTypes());
  EXPECT_FALSE(selections->AtAs<TIVO_DatSelection>(1)->IsForAllDatTypes());
  EXPECT_EQ(selections->AtAs<TIVO_DatSelection>(1)->Selectors, nullptr);
  ASSERT_EQ(all->Selectors->Count(), 2);
  const auto* rule = all->Selectors->AtAs<TIVO_Selector>(0);
  EXPECT_EQ(rule->IV_Desc, "D1");
  EXPECT_EQ(rule->IV_Name, "Regel");
  EXPECT_EQ(rule->GetFilterString(), "AB");
  EXPECT_EQ(rule->Fields, QStringList({"F2", "F1"}));
  EXPECT_EQ(rule->StartDate, "01.01.2000");
  EXPECT_EQ(rule->EndDate, "31.12.2000");
  EXPECT_EQ(rule->StartTime, "08:00");
  EXPECT_EQ(rule->EndTime, "17:00");
  EXPECT_EQ(rule->SmpName, "P1");
  EXPECT_EQ(all->Selectors->AtAs<TIVO_Selector>(1)->GetFilterString(), "");
}

TEST_F(SObjInvType, ANumberRegisteredTwiceIsRefused) {
  try {
    RegisterInvTypeSClasses();
    FAIL() << "the numbers were registered twice";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3209);
    EXPECT_EQ(e.Message(), "A class named TIVO_GenericDes already exists.");
  }
  EXPECT_EQ(GetSClass(2100).ClassName, "TIVO_GenericDes");
}
