#include "data/records/TV_Record.h"

#include "core/VorlixResText.h"
#include "data/records/TV_MesValueExtension.h"
#include "data/records/TV_Table.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/V3_TC.h"

#include "VorlixTestSupport.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Field indexes of the measurement table below.
enum : qint32 {
  fINVID = 0,
  fINVTYPE = 1,
  fSMPNAME = 3,
  fPARSMPID = 6,
  fPB = 8,      // ABC:PB, no negative values
  fPlainPB = 9, // PB, not named as a parameter
  fPH = 10,     // ABC:PH, negative values allowed
  fEX = 11,     // ABC:EX, edited in exponent form
  fTXT = 12,    // ABC:TX, a text field
};

std::unique_ptr<TVClass_Table> MeasurementTable() {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  TVClass_FieldDefs* fields = table->GetTableStructure()->GetFieldDefs();
  for (const char* name :
       {"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME", "PARSMPID", "VORLIXGUID"})
    fields->AddField(name, "C", 40, 0);
  fields->AddField("ABC:PB", "N", 12, 3);
  fields->AddField("PB", "N", 12, 3);
  fields->AddField("ABC:PH", "N", 12, 3)
      ->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, true);
  fields->AddField("ABC:EX", "N", 12, 3)->SetOption(TVClass_FieldDef::fo_EditExponent, true);
  fields->AddField("ABC:TX", "C", 12, 0);
  return table;
}

constexpr TSVO_InterpretationTypes Opts(std::initializer_list<TSVO_InterpretationType> ATypes) {
  TSVO_InterpretationTypes result = 0;
  for (TSVO_InterpretationType type : ATypes)
    result |= InterpretationType(type);
  return result;
}

} // namespace

TEST(RecordMeasuredValues, InterpretationOfNegativeValuesAndCodes) {
  struct Case {
    QString Stored;
    TSVO_InterpretationTypes Options;
    QString Shown;
  };
  const TSVO_InterpretationTypes interpret = Opts({tsvo_DoInterpret});
  const Case cases[] = {
      {"-0.05", interpret, "<0.05"},
      {"-0.05", Opts({tsvo_DoInterpret, tsvo_NWGToNull}), "0.05"},
      {"-0.05", Opts({tsvo_DoInterpret, tsvo_KeepNWG}), "-0.05"},
      {"-99", interpret, "n.d."},
      {"-99", Opts({tsvo_DoInterpret, tsvo_Make8899ToNull}), "0"},
      {"-88", interpret, "n.t."},
      {"-77", interpret, "X"},
      {"-66", interpret, ""},
      // Rounded first, halves to the even neighbour: -98.5 is -98, a limit.
      {"-99.4", interpret, "n.d."},
      {"-98.5", interpret, "<98.5"},
      {"-1e300", interpret, "<1e300"},
      {"12.5", interpret, "12.5"},
      {"-0.05", 0, "-0.05"},
      {"-0,05", interpret, "<0,05"},
  };
  for (const Case& c : cases) {
    auto table = MeasurementTable();
    TVClass_Record* record = table->AppendRecord();
    record->SetValue(fPB, c.Stored);
    table->MakeInterpretation(c.Options);
    EXPECT_EQ(record->GetValue(fPB), c.Shown) << c.Stored.toStdString() << " " << c.Options;
  }
}

TEST(RecordMeasuredValues, InterpretationSkipsFieldsThatAreNoLimitedParameters) {
  auto table = MeasurementTable();
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(fPlainPB, "-99");
  record->SetValue(fPH, "-0.05");
  record->SetValue(fTXT, "-99");
  record->SetValue(20, "-99"); // beyond the field definitions
  table->MakeInterpretation(Opts({tsvo_DoInterpret}));
  EXPECT_EQ(record->GetValue(fPlainPB), "-99");
  EXPECT_EQ(record->GetValue(fPH), "-0.05");
  EXPECT_EQ(record->GetValue(fTXT), "-99");
  EXPECT_EQ(record->GetValue(20), "-99");
}

TEST(RecordMeasuredValues, InterpretationFormatsAndPrefixesAboveMarks) {
  auto table = MeasurementTable();
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(fPB, "12.5");
  record->GetValueExtWrite(fPB)->SetMesChar(">");
  record->SetValue(fPH, "-1.25");
  record->GetValueExtWrite(fPH)->SetMesChar("+");
  table->MakeInterpretation(Opts({tsvo_DoInterpret}));
  EXPECT_EQ(record->GetValue(fPB), ">12.5");
  EXPECT_EQ(record->GetValue(fPH), "+-1.25");

  // Reformatted to the field's decimals and shown with the user's separator.
  table->GetFieldDefs()->Field(fPB)->SetField_FmtText("");
  table->GetFieldDefs()->Field(fPB)->SetField_Dec(2);
  record->SetValue(fPB, "-0.051");
  record->ValueExtClear(fPB);
  TFormatSettingsScope comma(CommaLocale());
  record->MakeInterpretation(table->GetFieldDefs(), Opts({tsvo_DoInterpret, tsvo_ReformatDecimals,
                                                          tsvo_ReplaceDecimalDelimiter}));
  EXPECT_EQ(record->GetValue(fPB), "<0,05");
}

TEST(RecordMeasuredValues, LoadInterpretationForEditing) {
  auto table = MeasurementTable();
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(fPB, "0.05");
  record->GetValueExtWrite(fPB)->SetMesChar("<");
  record->SetValue(fPH, "0.05");
  record->GetValueExtWrite(fPH)->SetMesChar("<");
  record->SetValue(fEX, "1234.5");
  TVClass_Record* negative = table->AppendRecord();
  negative->SetValue(fPB, "-0.05");
  negative->GetValueExtWrite(fPB)->SetMesChar("<");
  table->MakeMesLoadInterpretation();
  EXPECT_EQ(record->GetValue(fPB), "-0.05");
  EXPECT_EQ(record->GetValue(fPH), "0.05");
  EXPECT_EQ(record->GetValue(fEX), "1.2345E+3");
  EXPECT_EQ(negative->GetValue(fPB), "-0.05");
}

TEST(RecordMeasuredValues, SymbolsOfNoValueCodes) {
  EXPECT_TRUE(TVClass_Record::MES_IsFieldSymbol("-99"));
  EXPECT_TRUE(TVClass_Record::MES_IsFieldSymbol("-88.0"));
  EXPECT_FALSE(TVClass_Record::MES_IsFieldSymbol("-77"));
  EXPECT_FALSE(TVClass_Record::MES_IsFieldSymbol("-99.4"));
  EXPECT_FALSE(TVClass_Record::MES_IsFieldSymbol("n.d."));

  EXPECT_EQ(TVClass_Record::MES_GetSymbolString(-99.2), "n.d.");
  EXPECT_EQ(TVClass_Record::MES_GetSymbolString(-88.0), "n.t.");
  EXPECT_EQ(TVClass_Record::MES_GetSymbolString(0.4), "n.a.");
  EXPECT_EQ(TVClass_Record::MES_GetSymbolString(-77.0), "");
  auto table = MeasurementTable();
  TVClass_Record* record = table->AppendRecord();
  // An empty field is no number and no "n.a.".
  EXPECT_EQ(record->MES_GetSymbolString(fPB), "");
  record->SetValue(fPB, "-99");
  EXPECT_TRUE(record->MES_IsFieldSymbol(fPB));
  EXPECT_EQ(record->MES_GetSymbolString(fPB), "n.d.");
}

TEST(RecordMeasuredValues, ValueConditions) {
  auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
  EXPECT_EQ(record->MES_LowestValueCondition(), 1);
  for (const auto& [field, condition] :
       QList<QPair<qint32, QString>>{{8, "3"}, {9, "4"}, {10, "x"}, {11, ""}}) {
    record->SetValue(field, "1");
    record->GetValueExtWrite(field)->SetMesCond(condition);
  }
  EXPECT_EQ(record->MES_LowestValueCondition(), 3);
  EXPECT_EQ(record->MES_ValueCondition(9), 4);
  EXPECT_EQ(record->MES_ValueCondition(10), 0);
  EXPECT_EQ(record->MES_ValueCondition(12), 0);
  record->GetValueExtWrite(9)->SetMesCond("1");
  EXPECT_EQ(record->MES_LowestValueCondition(), 1);

  // -77 keeps its status through the working steps, but not through invoicing.
  record->SetValue(12, "-77");
  record->SetValue(2, "S1");
  EXPECT_TRUE(record->MES_SetValueCondition({2, 8, 12, 13}, 8, 2));
  EXPECT_EQ(record->GetValueExtRead(2), nullptr);
  EXPECT_EQ(record->GetValueExtRead(12), nullptr);
  EXPECT_EQ(record->GetValueExtRead(13), nullptr);
  EXPECT_EQ(record->MES_ValueCondition(8), 2);
  EXPECT_FALSE(record->MES_SetValueCondition({8}, 8, 2));
  EXPECT_TRUE(record->MES_SetValueCondition({12}, 8, 5));
  EXPECT_EQ(record->MES_ValueCondition(12), 5);
}

TEST(RecordMeasuredValues, EditInfoAndLabCreation) {
  auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
  record->MES_ValueSetEditInfo(8);
  EXPECT_EQ(record->GetValueExtRead(8), nullptr);
  record->SetValue(8, "1.5");
  record->MES_ValueSetEditInfo(8);
  const TMEMClass_MesValueExtension* extension = record->GetValueExtRead(8);
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(extension->MesCond(), "2");
  EXPECT_GT(extension->EditDate(), 0.0);
  EXPECT_EQ(extension->EditUser(), GetWindowsUserName().trimmed());
  EXPECT_FALSE(record->MES_IsLabCreated(8));
  record->GetValueExtWrite(8)->SetCreateUser("lab");
  EXPECT_TRUE(record->MES_IsLabCreated(8));
}

TEST(RecordMeasuredValues, EditFrameColor) {
  auto table = MeasurementTable();
  const TVClass_FieldDef* limited = table->GetFieldDefs()->Field(fPB);
  const TVClass_FieldDef* negatives = table->GetFieldDefs()->Field(fPH);
  struct Case {
    const TVClass_FieldDef* Field;
    QString Value;
    QString MesChar;
    bool Framed;
    TVorlixColorValue Color;
  };
  const Case cases[] = {
      {limited, "-0.05", "", true, 0x00FF0000}, {limited, "-77", "", false, 0},
      {negatives, "-0.05", "", false, 0},       {negatives, "0.05", "<", true, 0x00FF0000},
      {limited, "12", ">", true, 0x00FF00FF},   {limited, "12", ">=", false, 0},
      {limited, "abc", "<", false, 0},          {limited, "", "", false, 0},
  };
  for (const Case& c : cases) {
    TVClass_Record* record = table->AppendRecord();
    record->SetValue(fPB, c.Value);
    if (!c.MesChar.isEmpty() && !c.Value.isEmpty())
      record->GetValueExtWrite(fPB)->SetMesChar(c.MesChar);
    TVorlixColorValue color = 0;
    EXPECT_EQ(record->MES_EditFrameColor(c.Field, fPB, color), c.Framed) << c.Value.toStdString();
    EXPECT_EQ(color, c.Color) << c.Value.toStdString();
  }
}

TEST(RecordMeasuredValues, ChangeProtocolWritesHistoryIntoComments) {
  auto table = MeasurementTable();
  TVClass_Record* original = table->AppendRecord();
  original->SetValue(fPB, "1.2");
  original->SetValue(fPH, "abc");
  original->SetValue(fSMPNAME, "old name");
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(fPB, "1.3");
  record->GetValueExtWrite(fPB)->SetMesComment("checked");
  record->SetValue(fPH, "ABC");
  record->SetValue(fEX, "7");
  record->SetValue(fSMPNAME, "new name");
  record->SetValue(30, "no field");
  record->MES_ChangeProtocol(original, "Kim");

  const QString comment = record->GetValueExtRead(fPB)->MesComment();
  const QStringList lines = comment.split("\r\n");
  ASSERT_EQ(lines.size(), 2) << comment.toStdString();
  EXPECT_EQ(lines[0], "checked");
  EXPECT_TRUE(lines[1].startsWith("1.2 by 1.3 replaced (Kim/")) << lines[1].toStdString();
  EXPECT_EQ(record->GetValueExtRead(fPH), nullptr);
  EXPECT_TRUE(record->GetValueExtRead(fEX)->MesComment().startsWith("7 inserted (Kim/"));
  EXPECT_EQ(record->GetValueExtRead(fSMPNAME), nullptr);
  EXPECT_EQ(record->GetValueExtRead(30), nullptr);

  // A new record: every value is protocolled as inserted, replacing a comment.
  record->MES_ChangeProtocol(nullptr, "Kim");
  EXPECT_TRUE(record->GetValueExtRead(fPB)->MesComment().startsWith("1.3 inserted (Kim/"));
  EXPECT_FALSE(record->GetValueExtRead(fPB)->MesComment().contains("checked"));
}

TEST(RecordMeasuredValues, KeysAndDatabaseLayout) {
  auto table = MeasurementTable();
  TVClass_Record* record = table->AppendRecord();
  EXPECT_FALSE(record->MES_HasData(8));
  record->SetValue(fINVID, "P000000001GWM0001");
  record->SetValue(fPARSMPID, "S7");
  EXPECT_FALSE(record->MES_HasData(8));
  EXPECT_EQ(record->MES_GetMasterRecordKey(), "S7");
  record->MES_SetINVTYPEFromID();
  EXPECT_EQ(record->GetValue(fINVTYPE), "GWM");
  auto loose = TV_Vorlix::CreateRoot<TVClass_Record>();
  loose->SetValue(fPARSMPID, "S7");
  EXPECT_EQ(loose->MES_GetMasterRecordKey(), "");

  for (qint32 field : {5, 7, 8, 9})
    record->SetValue(field, QString("v%1").arg(field));
  record->GetValueExtWrite(9)->SetMesChar("<");
  EXPECT_TRUE(record->MES_HasData(8));
  auto database = TV_Vorlix::CreateRoot<TVClass_Record>();
  database->SetValue(3, "stale");
  database->MES_MapMemoryToDatabaseRecord(record);
  QList<qint32> fields;
  for (qint32 i = 0; i < database->ValueCount(); ++i)
    fields.append(database->GetRecordValueAt(i)->FieldIndex);
  std::sort(fields.begin(), fields.end());
  EXPECT_EQ(fields, (QList<qint32>{0, 1, 5, 6, 7}));
  EXPECT_EQ(database->GetValue(6), "v8");
  EXPECT_EQ(database->GetValue(7), "v9");
  ASSERT_NE(database->GetValueExtRead(7), nullptr);
  EXPECT_EQ(database->GetValueExtRead(7)->MesChar(), "<");
  EXPECT_EQ(database->GetValue(3), "");
  // The source keeps its in-memory layout.
  EXPECT_EQ(record->GetValue(fPARSMPID), "S7");
}
