#include "data/records/TV_Table.h"

#include "commands/import/TV_VMesImportDataSourceLDM.h"
#include "core/VorlixResText.h"
#include "data/records/TV_MesValueExtension.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Text.h"

#include "VorlixTestSupport.h"
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString Fixture(const QString& AName) {
  return QStringLiteral(VORLIX_TABLE_FIXTURES "/") + AName;
}

QStringList Row(const TVClass_Table& ATable, qint32 ARecord) {
  QStringList result;
  for (qint32 f = 0; f < ATable.GetFieldDefs()->Count(); ++f)
    result.append(ATable.GetRecord(ARecord)->GetValue(f));
  return result;
}

QStringList FieldNames(const TVClass_Table& ATable) {
  QStringList result;
  for (qint32 f = 0; f < ATable.GetFieldDefs()->Count(); ++f)
    result.append(ATable.GetFieldDefs()->GetFieldName(f));
  return result;
}

QByteArray FileBytes(const QString& AFileName) {
  QFile file(AFileName);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << AFileName.toStdString();
  return file.readAll();
}

} // namespace

TEST(TableText, ReadsEachFileFormIntoTextColumns) {
  const struct {
    const char* File;
    QChar Delimiter;
    bool HasHeader;
    QStringList Names;
    QList<QStringList> Rows;
  } cases[] = {
      // A trailing delimiter makes an empty third column that the header does not name.
      {"semicolon_utf8.csv",
       u';',
       true,
       {"Name", "Depth", "Col 3"},
       {{"a", "b", ""}, {QStringLiteral("Müller"), "1.5", ""}}},
      // Pairs of blanks count once: four blanks still split twice.
      {"blanks_ansi.txt",
       u' ',
       false,
       {"Col 1", "Col 2", "Col 3"},
       {{QStringLiteral("Größe"), "1.0", ""}, {"x", "", "2.0"}}},
      {"comma_utf16.csv",
       u',',
       false,
       {"Col 1", "Col 2", "Col 3"},
       {{QStringLiteral("Kø"), "1", ""}, {"L", "2", "3"}}},
  };
  for (const auto& c : cases) {
    auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
    table->ReadFromASCII(Fixture(c.File), c.Delimiter, c.HasHeader);
    EXPECT_EQ(FieldNames(*table), c.Names) << c.File;
    ASSERT_EQ(table->GetRecordCount(), c.Rows.size()) << c.File;
    for (qint32 r = 0; r < c.Rows.size(); ++r)
      EXPECT_EQ(Row(*table, r), c.Rows[r]) << c.File;
    EXPECT_EQ(table->GetFieldDefs()->Field(0)->Field_Len(), 255);
  }
}

TEST(TableText, WritesHeaderAndCommaNumbersForSemicolons) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  fields->AddField("NAME", "C", 20, 0, "Sample name");
  fields->AddField("DEPTH", "N", 12, 2, "Depth");
  fields->AddField("DATE", "D", 10, 0, "");
  TVClass_Record* record = table->AppendRecord();
  for (const auto& [field, value] :
       QList<QPair<qint32, QString>>{{0, "1.2.3"}, {1, "1.5"}, {2, "01.03.2020"}})
    record->SetValue(field, value);
  table->AppendRecord()->SetValue(0, ".5");

  QStringList lines;
  table->CreateASCII(lines, u';', meh_Shortname, QString());
  EXPECT_EQ(lines, (QStringList{"NAME;DEPTH;DATE", "1.2.3;1,5;01.03.2020", ",5;;"}));
  lines.clear();
  table->CreateASCII(lines, u'\t', meh_Longname, QString());
  // The date field has no long name: trailing delimiters go; the point stays with tabs.
  EXPECT_EQ(lines.value(0), "Sample name\tDepth");
  EXPECT_EQ(lines.value(1), "1.2.3\t1.5\t01.03.2020");
  lines.clear();
  table->CreateASCII(lines, u',', meh_None, QString());
  EXPECT_EQ(lines, (QStringList{"1.2.3,1.5,01.03.2020", ".5,,"}));
}

TEST(TableText, SavedFilesReadBack) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->ReadFromASCII(QStringList{"A,B", "1,2", "3,4"}, u',', true);

  TFormatSettingsScope settings(PointLocale());
  const QString csv = folder.filePath("out.csv");
  table->SaveToSimpleCSV(csv, meh_Shortname, QString());
  const QString separator = FormatSettings()->ListSeparator;
  EXPECT_EQ(FileBytes(csv), QStringList({"A", "B"}).join(separator).toLatin1() + "\r\n" +
                                QStringList({"1", "2"}).join(separator).toLatin1() + "\r\n" +
                                QStringList({"3", "4"}).join(separator).toLatin1() + "\r\n");
  auto back = TV_Vorlix::CreateRoot<TVClass_Table>();
  back->ReadFromASCII(csv, separator.at(0), true);
  EXPECT_EQ(FieldNames(*back), (QStringList{"A", "B"}));
  EXPECT_EQ(Row(*back, 1), (QStringList{"3", "4"}));

  const QString maxima = folder.filePath("m.txt");
  table->SaveMaximaMatrix(maxima);
  EXPECT_EQ(FileBytes(maxima), QByteArray("M : matrix(\r\n[1,2],\r\n[3,4]);\r\n"));
}

TEST(TableText, LaboratoryExport) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->ReadFromASCII(QStringList{"x"}, u';', false);
  ASSERT_TRUE(table->TransformOctowareTable(Fixture("lab_export.txt")));
  const QStringList names = FieldNames(*table);
  ASSERT_EQ(names.size(), 7);
  EXPECT_EQ(names.mid(0, 5),
            (QStringList{"ID", LoadResText(6211), "SMPNAME", "SMPDATE", "SMPTIME"}));
  // One column per parameter whatever its letter case, sorted.
  EXPECT_EQ(names[5].toUpper(), "PB");
  EXPECT_EQ(names[6].toUpper(), "ZN");
  ASSERT_EQ(table->GetRecordCount(), 2);
  EXPECT_EQ(Row(*table, 0),
            (QStringList{"S-01", "GW 1", "Well A", "01.03.2020", "08:30", "<0.05", "12"}));
  EXPECT_EQ(Row(*table, 1), (QStringList{"S-02", "", "Well B", "02.03.2020", "", "0.07", ""}));

  QTemporaryDir folder;
  const QString empty = folder.filePath("empty.txt");
  SaveTextToFile(empty, "PPA>Zn\\\\\\1\r\n");
  EXPECT_FALSE(table->TransformOctowareTable(empty));
  EXPECT_EQ(table->GetRecordCount(), 0);
}

namespace {

// A long-format table: sample, date, parameter, value, laboratory.
std::unique_ptr<TVClass_Table> LongFormat(const QList<QStringList>& ARows) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  for (const char* name : {"SAMPLE", "DAY", "PARAM", "VALUE", "LAB"})
    table->GetFieldDefs()->AddField(name, "C", 40, 0);
  for (const QStringList& row : ARows) {
    TVClass_Record* record = table->AppendRecord();
    for (qint32 i = 0; i < row.size(); ++i) record->SetValue(i, row[i]);
  }
  return table;
}

std::unique_ptr<TVClass_VMesImportDataSourceLDM> LongFormatOptions(const QStringList& AGroups) {
  auto options = TV_Vorlix::CreateRoot<TVClass_VMesImportDataSourceLDM>();
  options->SetGroupFields(AGroups);
  options->SetParameterField("param");
  options->SetValueField("VALUE");
  return options;
}

} // namespace

TEST(TableText, LongFormatPivotsOneRecordPerGroupAndAColumnPerParameter) {
  auto source = LongFormat({{"P1", "01.02.2020", "pH", "7.1", "North"},
                            {"P1", "01.02.2020", "Cl", "20", "North"},
                            {"p1", "01.02.2020", "PH", "7.3", "South"},
                            {"P2", "01.02.2020", " Cl ", "31", "North"},
                            {"P2", "01.02.2020", "Fe", " ", "North"},
                            {"P3", "01.02.2020", "", "5", "North"}});
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  ASSERT_TRUE(table->TransformLDMTable(source.get(), LongFormatOptions({"SAMPLE", "DAY"}).get()));

  const TVClass_FieldDefs* fields = table->GetFieldDefs();
  QStringList names;
  for (qint32 i = 0; i < fields->Count(); ++i) names.append(fields->Field(i)->Field_Name());
  EXPECT_EQ(names, (QStringList{"SAMPLE", "DAY", "Cl", "Fe", "pH"}))
      << "one column per parameter whatever its case, also one without values";
  ASSERT_EQ(table->GetRecordCount(), 2) << "group keys compare without case";
  EXPECT_EQ(table->GetRecord(0)->GetValue(4), "7.3") << "the later row wins";
  EXPECT_EQ(table->GetRecord(0)->GetValue(2), "20");
  EXPECT_EQ(table->GetRecord(1)->GetValue(0), "P2");
  EXPECT_EQ(table->GetRecord(1)->GetValue(2), "31");
  EXPECT_EQ(table->GetRecord(1)->GetValue(3), "") << "an empty value is not taken";
  const TMEMClass_RecordValue* value = table->GetRecord(0)->ValueNeeded(4);
  ASSERT_NE(value, nullptr);
  ASSERT_NE(value->MesValExt(), nullptr);
  EXPECT_EQ(value->MesValExt()->MesComment(), "LAB:South");
  const auto* carried = dynamic_cast<TVClass_FieldDefs*>(table->GetTableClassData());
  ASSERT_NE(carried, nullptr);
  EXPECT_EQ(carried->Count(), 1);
}

TEST(TableText, LongFormatWithoutItsColumnsGivesAnEmptyTable) {
  auto source = LongFormat({{"P1", "d", "pH", "7"}});
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->GetFieldDefs()->AddField("OLD", "C", 10, 0);
  table->AppendRecord()->SetValue(0, "x");
  EXPECT_FALSE(table->TransformLDMTable(source.get(), LongFormatOptions({}).get()));
  EXPECT_FALSE(table->TransformLDMTable(source.get(), LongFormatOptions({"MISSING"}).get()));
  EXPECT_EQ(table->GetFieldDefs()->Count(), 0);
  EXPECT_EQ(table->GetRecordCount(), 0);
}
