#include "data/records/TV_Table.h"

#include "core/VorlixResText.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_SchemaServices.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include "../../schema/dictionaries/DictionaryTestSupport.h"
#include "VorlixTestSupport.h"
#include "VorlixUnitFixture.h"
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_Table> MakeTable(const QList<QPair<QString, QString>>& AFields,
                                         const QList<QStringList>& ARows) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  for (const auto& [name, type] : AFields)
    table->GetTableStructure()->GetFieldDefs()->AddField(name, type, type == "N" ? 12 : 20,
                                                         type == "N" ? 3 : 0);
  for (const QStringList& row : ARows) {
    TVClass_Record* record = table->AppendRecord();
    for (qint32 i = 0; i < row.size(); ++i)
      record->SetValue(i, row[i]);
  }
  return table;
}

QStringList Column(const TVClass_Table& ATable, qint32 AField) {
  QStringList result;
  for (qint32 i = 0; i < ATable.GetRecordCount(); ++i)
    result.append(ATable.GetRecord(i)->GetValue(AField));
  return result;
}

const QList<QPair<QString, QString>> NameValue{{"NAME", "C"}, {"VAL", "N"}};

} // namespace

TEST(TableSelection, GetSelectionSharesTheChosenRecords) {
  auto table =
      MakeTable(NameValue, {{"a", "1"}, {"b", "2"}, {"ab", "3"}, {"c", "4"}, {"abc", "5"}});
  TVorlixObjectRefCollection<TVClass_Record> chosen;
  table->GetSelection("%LAST-1", chosen, u'%', u'_');
  ASSERT_EQ(chosen.Count(), 1);
  EXPECT_EQ(chosen.At(0), table->GetRecord(3));

  table->GetSelection("$NAME$ like 'a%'", chosen, u'%', u'_');
  ASSERT_EQ(chosen.Count(), 3);
  EXPECT_EQ(chosen.At(1), table->GetRecord(2));
  EXPECT_EQ(table->GetRecordCount(), 5);

  // A bad condition names itself in the error and keeps the table whole.
  try {
    table->GetSelection("$NAME$ = (", chosen, u'%', u'_');
    FAIL() << "no error";
  } catch (const EVorlixError& error) {
    const QString message = error.Message();
    EXPECT_TRUE(message.startsWith(LoadResText(3291) + ":")) << message.toStdString();
    EXPECT_TRUE(message.contains("$NAME$ = (")) << message.toStdString();
  }
  EXPECT_THROW(table->MakeSelection("$NAME$ = (", u'%', u'_'), EVorlixError);
  table->TryMakeSelection("$NAME$ = (", u'%', u'_');
  table->MakeSelection("$VAL$ > 2", u'%', u'_');
  EXPECT_EQ(Column(*table, 0), (QStringList{"ab", "c", "abc"}));
}

TEST(TableSelection, SimpleParameterFormula) {
  auto table = MakeTable(NameValue, {{"a", "1.5"}, {"b", ""}, {"c", "0.002"}});
  table->CalculateSimpleParamFormel("$param$*1000", 1);
  EXPECT_EQ(Column(*table, 1), (QStringList{"1500", "", "2"}));
}

TEST(TableSelection, UnitConversionKeepsNoValueMarkers) {
  TUnitSystemScope units;
  auto target = MakeTable({{"DEPTH", "N"}, {"LEVEL", "N"}, {"NOTE", "C"}}, {});
  target->GetFieldDefs()->Field(0)->SetField_Unit("cm");
  target->GetFieldDefs()->Field(1)->SetField_Unit("cm");
  auto source = MakeTable({{"DEPTH", "N"}, {"LEVEL", "N"}, {"NOTE", "C"}},
                          {{"1.5", "-99", "-99"}, {"-99", "2", "x"}, {"", "abc", ""}});
  source->GetFieldDefs()->Field(0)->SetField_Unit("m");
  source->GetFieldDefs()->Field(1)->SetField_Unit("m");
  source->GetFieldDefs()->Field(1)->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, true);
  target->UNITSYSTEM_ConvertSourceValues(source.get());
  EXPECT_EQ(Column(*source, 0), (QStringList{"150", "-99", ""}));
  EXPECT_EQ(Column(*source, 1), (QStringList{"-9900", "200", "abc"}));
  EXPECT_EQ(Column(*source, 2), (QStringList{"-99", "x", ""}));
}

TEST(TableSelection, FormattingValuesWithoutUnitSystem) {
  TUnitSystemScope units;
  auto table = MakeTable({{"DEPTH", "N"}, {"PLAIN", "N"}}, {{"1.256", "1.256"}, {"-99", "2"}});
  TVClass_FieldDef* depth = table->GetFieldDefs()->Field(0);
  depth->SetField_Unit("m");
  depth->SetField_FmtText("");
  depth->SetField_Dec(2);
  TFormatSettingsScope comma(CommaLocale());
  table->UNITSYSTEM_ConvertValues(QString(),
                                  ConvertValuesOption(usccvop_FormatValues) |
                                      ConvertValuesOption(usccvop_LocalizeDecimalSeparator));
  EXPECT_EQ(Column(*table, 0), (QStringList{"1,26", "-99"}));
  EXPECT_EQ(Column(*table, 1), (QStringList{"1.256", "2"}));
}

TEST(TableSelection, DateAndTimeBecomeOneTimeStamp) {
  auto table = MakeTable(
      {{"INVID", "C"},
       {"SMPID", "C"},
       {"X", "C"},
       {"Y", "C"},
       {"SMPDATE", "D"},
       {"SMPTIME", "C"},
       {"VAL", "N"}},
      {{"A", "1", "", "", "01.03.2020", "08:30", "7"}, {"A", "2", "", "", "02.03.2020", "", "8"}});
  table->BuildSMPDATTIM();
  const TVClass_FieldDefs* fields = table->GetFieldDefs();
  ASSERT_EQ(fields->Count(), 6);
  EXPECT_EQ(fields->GetFieldName(4), "SMPDATTIM");
  EXPECT_EQ(fields->Field(4)->Field_Type(), "S");
  EXPECT_EQ(fields->GetFieldName(5), "VAL");
  EXPECT_EQ(Column(*table, 4), (QStringList{"01.03.2020 08:30:00.000", "02.03.2020 00:00:00.000"}));
  EXPECT_EQ(Column(*table, 5), (QStringList{"7", "8"}));

  // A date that does not read raises and leaves the table as it was.
  auto bad = MakeTable({{"SMPDATE", "D"}, {"SMPTIME", "C"}}, {{"31.02.2020", "08:00"}});
  EXPECT_THROW(bad->BuildSMPDATTIM(), EConvertError);
  EXPECT_EQ(bad->GetFieldDefs()->Count(), 2);
  EXPECT_EQ(bad->GetRecord(0)->GetValue(0), "31.02.2020");
  // Without a pair nothing happens.
  auto none = MakeTable({{"SMPDATE", "D"}}, {{"01.03.2020"}});
  none->BuildSMPDATTIM();
  EXPECT_EQ(none->GetFieldDefs()->Count(), 1);
}

TEST(TableSelection, SpreadsheetDatesStayTexts) {
  auto table = MakeTable(
      {{"D", "D"}, {"S", "S"}, {"N", "N"}},
      {{"01.03.2020", "01.03.2020 00:00:00.000", "1"}, {"", "01.03.2020 08:30:00.000", "2"}});
  table->ConvertXLSDates();
  EXPECT_EQ(Column(*table, 1), (QStringList{"01.03.2020", "01.03.2020 08:30:00.000"}));
  const TVClass_FieldDefs* fields = table->GetFieldDefs();
  EXPECT_EQ(fields->Field(0)->Field_Type(), "C");
  EXPECT_EQ(fields->Field(1)->Field_Type(), "C");
  EXPECT_EQ(fields->Field(2)->Field_Type(), "N");
}

TEST(TableSelection, DataSequenceBlobLines) {
  auto table = MakeTable({{"A", "C"}, {"B", "C"}, {"SND", "C"}, {"P1", "C"}, {"P2", "C"}}, {});
  table->AddDataSequenceBlobString(7, "1.0\t2.0\r\n\r\n3.0\n4.0\t5.0\tdropped\n");
  ASSERT_EQ(table->GetRecordCount(), 3);
  EXPECT_EQ(table->GetRecord(0)->RecordID, 1);
  EXPECT_EQ(table->GetRecord(1)->RecordID, 3);
  EXPECT_EQ(table->GetRecord(2)->RecordID, 4);
  EXPECT_EQ(Column(*table, 2), (QStringList{"7", "7", "7"}));
  EXPECT_EQ(Column(*table, 3), (QStringList{"1.0", "3.0", "4.0"}));
  EXPECT_EQ(Column(*table, 4), (QStringList{"2.0", "", "5.0"}));
}

namespace {

// The loaded dictionaries of the system registration, answering the
// dictionary's own recode option.
class TRecodeDictionaryAccess : public IVorlixDictionaryAccess {
public:
  TRecodeDictionaryAccess() { SetVorlixDictionaryAccess(this); }
  ~TRecodeDictionaryAccess() override { SetVorlixDictionaryAccess(nullptr); }
  TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override {
    return FindLoadedDictionary(ADescriptor);
  }
  bool DictionaryUseRecode(const TVClass_Dictionary& ADictionary) const override {
    return ADictionary.Description()->UseRecode();
  }
  qint32 PARAMS_GetBreakProzent(const TVClass_Dictionary&) const override { return 0; }
  bool IsRegisteredSEPDictionary(const QString&) const override { return false; }
  QString TRANSLATE_Content(const QString& AContent, const QString&, qint32, TWB_WhatText,
                            TSVO_TransOpts, bool, qint32) const override {
    return AContent;
  }
};

} // namespace

TEST(TableSelection, TypedCodesOfUpdatedRecordsAreRecoded) {
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  TVClass_Dictionary* recoding = SystemDictionaryRegistration()->AddLoadedDictionary(
      MakeDictionary({{u"fS", u"Feinsand", u"FS"}, {u"u", u"schluffig", u"U"}},
                     1u << TVClass_DictionaryDescription::dicopt_UseRecode, QStringLiteral("RECODE")));
  recoding->Description()->SetDelimiters(QStringLiteral(","));
  SystemDictionaryRegistration()->AddLoadedDictionary(
      MakeDictionary({{u"fS", u"Feinsand", u"FS"}}, 0, QStringLiteral("PLAIN")));
  TRecodeDictionaryAccess access;

  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  fields->AddField("INVID", "C", 20, 0)->SetField_Dic("RECODE");
  fields->AddField("NR", "C", 20, 0);
  fields->AddField("PETRO", "C", 80, 0)->SetField_Dic("RECODE");
  fields->AddField("OTHER", "C", 80, 0)->SetField_Dic("PLAIN");
  for (const TRecordState state : {trst_update, trst_read}) {
    TVClass_Record* record = table->AppendRecord();
    record->SetValue(0, "fS");
    record->SetValue(2, "fS,u");
    record->SetValue(3, "fS");
    record->SetRecordState(state);
  }
  table->RecodeInputCodes();

  EXPECT_EQ(table->GetRecord(0)->GetValue(2), "FS,U");
  EXPECT_EQ(table->GetRecord(0)->GetValue(0), "fS") << "the first two fields are never recoded";
  EXPECT_EQ(table->GetRecord(0)->GetValue(3), "fS") << "its dictionary does not ask for it";
  EXPECT_EQ(table->GetRecord(1)->GetValue(2), "fS,u") << "only updated records";
  SetSystemDictionaryRegistration(nullptr);
}
