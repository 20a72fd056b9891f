#include "data/object/TV_VorlixObject.h"

#include "core/VorlixResText.h"
#include "graphics/logconfig/TV_DataSeqImportFilter.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include "VorlixObjectFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString Fixtures = QStringLiteral(VORLIX_IMPORT_FIXTURES);

class VorlixObjectDataSeqImport : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("SNDREG"), 10,
         {QStringLiteral("SNDID"), QStringLiteral("SNDNAME"), QStringLiteral("PARDESC")});
    TVClass_TableStructure* data =
        Core(QStringLiteral("SNDDATA"), 11, {QStringLiteral("SNDID")});
    data->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    data->GetFieldDefs()->AddField(QStringLiteral("SNDVALUE"), QStringLiteral("C"), 40, 0);
    Type(QStringLiteral("CPT"), {QStringLiteral("SNDREG"), QStringLiteral("SNDDATA")});
    Filter = TV_Vorlix::CreateRoot<TVClass_DataSeqImportFilter>();
    ASSERT_TRUE(Dir.isValid());
  }

  void Series(const QStringList& ANames, quint8 ADecimals = 2) {
    Filter->ImportSeries()->SetSeriesCount(static_cast<qint32>(ANames.size()));
    for (qint32 i = 0; i < ANames.size(); ++i) {
      Filter->ImportSeries()->Serie(i)->SetSeriesName(ANames.at(i));
      Filter->ImportSeries()->Serie(i)->SetDecimals(ADecimals);
    }
  }

  QString WriteFile(const QString& AName, const QByteArray& AContent) {
    const QString path = Dir.filePath(AName);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AContent);
    return path;
  }

  // The import's error text, empty when it succeeded.
  QString Import(const QString& AFileName) {
    Filter->ImportFileName = AFileName;
    try {
      Obj->DATASEQ_Import(Filter.get());
    } catch (...) {
      return GetErrorText(std::current_exception(), false);
    }
    return QString();
  }

  // The (depth, value) points of a sequence; "-" when it is not registered.
  QStringList Points(const QString& AName) const {
    const TVClass_Table* table = Obj->DATASEQ_FindTableByName(AName);
    if (!table) return {QStringLiteral("-")};
    QStringList points;
    for (qint32 i = 0; i < table->GetRecordCount(); ++i)
      points << table->GetRecord(i)->GetValue(3) + u'/' + table->GetRecord(i)->GetValue(4);
    return points;
  }

  QStringList Names() const {
    QStringList names;
    Obj->DATASEQ_AddNames(names, false, true, false, TSVO_SndListType::sndlt_all);
    return names;
  }

  QTemporaryDir Dir;
  std::unique_ptr<TVClass_DataSeqImportFilter> Filter;
};

TEST_F(VorlixObjectDataSeqImport, PlainFileFillsOneSequencePerSeriesAndBreaksAtMissingValues) {
  Series({QStringLiteral("Qc"), QStringLiteral("Fs")});
  EXPECT_EQ(Import(Fixtures + QStringLiteral("/sounding.txt")), QString());
  EXPECT_EQ(Points(QStringLiteral("Qc")),
            QStringList({"1.00/10.50", "2.00/11.00", "3.00/12.00"}));
  // The missing Fs at 2.00 is a point without value 0.01 below the last one.
  EXPECT_EQ(Points(QStringLiteral("Fs")), QStringList({"1.00/0.20", "1.01/", "3.00/0.30"}));
  const TVClass_Table* table = Obj->DATASEQ_FindTableByName(QStringLiteral("Qc"));
  EXPECT_EQ(table->GetRecord(1)->RecordID, 2);
  EXPECT_EQ(table->GetRecord(1)->RecordState(), trst_update);
}

TEST_F(VorlixObjectDataSeqImport, CsvColumnsAreSplitAtTheListSeparatorAndTrimmed) {
  const QChar separator = FormatSettings()->ListSeparator;
  QByteArray content = "Depth;Qc\n1.00; 10.5 \n\n2.00;;\n3.00;12\n";
  content.replace(';', QString(separator).toLatin1());
  Series({QStringLiteral("Qc")});
  Filter->SeriesNamePrefix = QStringLiteral("A_");
  EXPECT_EQ(Import(WriteFile(QStringLiteral("cpt.CsV"), content)), QString());
  EXPECT_EQ(Points(QStringLiteral("A_Qc")), QStringList({"1.00/10.50", "1.01/", "3.00/12.00"}));
}

TEST_F(VorlixObjectDataSeqImport, ReductionKeepsTheExtremesOfEachBlockAndTheLastValue) {
  Series({QStringLiteral("Qc")});
  Filter->UsedReduction = 2;
  EXPECT_EQ(Import(WriteFile(QStringLiteral("r.txt"), "1 5\n2 9\n3 1\n4 7\n")), QString());
  EXPECT_EQ(Points(QStringLiteral("Qc")), QStringList({"1.00/5.00", "2.00/9.00", "3.00/1.00"}));

  // A fifth line opens a block that is flushed at the end.
  Filter->ImportDataSeqMode = idsqm_OverwriteExisting;
  EXPECT_EQ(Import(WriteFile(QStringLiteral("r5.txt"), "1 5\n2 9\n3 1\n4 1\n5 3\n")), QString());
  EXPECT_EQ(Points(QStringLiteral("Qc")),
            QStringList({"1.00/5.00", "2.00/9.00", "3.00/1.00", "5.00/3.00"}));
}

TEST_F(VorlixObjectDataSeqImport, ColumnsOutsideTheLineReadAsMissing) {
  Series({QStringLiteral("Qc")});
  const QString file = WriteFile(QStringLiteral("o.txt"), "1 5\n2 6\n");
  for (const auto& [depthColumn, dataStart] : {std::pair{200, 2}, {1, 170}, {0, -3}}) {
    SCOPED_TRACE(depthColumn);
    Filter->SetDepthColumn(static_cast<qint16>(depthColumn));
    Filter->SetDataStart(static_cast<qint16>(dataStart));
    EXPECT_EQ(Import(file), QString());
    // Every value is missing, so the sequence stays empty and is removed.
    EXPECT_EQ(Names(), QStringList());
  }
}

TEST_F(VorlixObjectDataSeqImport, DecimalCommaIsWrittenBackAndExponentsStayAsRead) {
  Series({QStringLiteral("Qc"), QStringLiteral("Fs")});
  Filter->SetDecimalDelimiter(QStringLiteral(","));
  EXPECT_EQ(Import(WriteFile(QStringLiteral("c.txt"), "1,5 1,5 2,5E-3\n")), QString());
  EXPECT_EQ(Points(QStringLiteral("Qc")), QStringList({"1.50/1,50"}));
  EXPECT_EQ(Points(QStringLiteral("Fs")), QStringList({"1.50/2,5E-3"}));
}

TEST_F(VorlixObjectDataSeqImport, ExistingSequencesFollowTheImportMode) {
  TVClass_Table* existing = Obj->DATASEQ_CreateNew(QStringLiteral("Qc"));
  TVClass_Record* old = existing->AppendRecord();
  old->SetValue(3, QStringLiteral("0.50"));
  old->SetValue(4, QStringLiteral("1.00"));
  Series({QStringLiteral("Qc"), QStringLiteral("Fs")});
  const QString file = WriteFile(QStringLiteral("m.txt"), "1 2 3\n");

  const QString error = Import(file);
  EXPECT_TRUE(error.contains(LoadResTextFmt(5601, {QStringLiteral("Qc")}))) << error.toStdString();
  EXPECT_EQ(Names(), QStringList({"Qc"}));

  Filter->ImportDataSeqMode = idsqm_KeepExisting;
  EXPECT_EQ(Import(file), QString());
  EXPECT_EQ(Points(QStringLiteral("Qc")), QStringList({"0.50/1.00"}));
  EXPECT_EQ(Points(QStringLiteral("Fs")), QStringList({"1.00/3.00"}));

  Filter->ImportDataSeqMode = idsqm_OverwriteExisting;
  EXPECT_EQ(Import(file), QString());
  EXPECT_EQ(Points(QStringLiteral("Qc")), QStringList({"1.00/2.00"}));
  EXPECT_EQ(Names(), QStringList({"Qc", "Fs"}));
}

TEST_F(VorlixObjectDataSeqImport, UpdateCurrentRefillsTheNamedSequence) {
  TVClass_Table* current = Obj->DATASEQ_CreateNew(QStringLiteral("Qc"));
  current->AppendRecord()->SetValue(3, QStringLiteral("9.00"));
  Filter->ImportDataSeqMode = idsqm_UpdateCurrent;
  Filter->ImportCurrentDesc = current->GetTableDescriptor();
  EXPECT_EQ(Import(WriteFile(QStringLiteral("u.txt"), "1 4\n")), QString());
  EXPECT_EQ(Points(QStringLiteral("Qc")), QStringList({"1.00/4.00"}));

  Filter->ImportCurrentDesc = QStringLiteral("SOND0042");
  EXPECT_TRUE(Import(WriteFile(QStringLiteral("u.txt"), "1 4\n")).contains("4A44/191109"));
}

TEST_F(VorlixObjectDataSeqImport, EmptyOrMissingFileChangesNothing) {
  Series({QStringLiteral("Qc")});
  EXPECT_EQ(Import(WriteFile(QStringLiteral("empty.txt"), "")), QString());
  EXPECT_EQ(Names(), QStringList());

  const QString missing = Dir.filePath(QStringLiteral("missing.txt"));
  const QString error = Import(missing);
  EXPECT_TRUE(error.contains(LoadResTextFmt(1686, {missing}))) << error.toStdString();
  EXPECT_TRUE(error.contains(LoadResTextFmt(2082, {missing}))) << error.toStdString();
}

TEST_F(VorlixObjectDataSeqImport, FailedImportTakesBackWhatItCreatedAndRefilled) {
  // The test name adds a series and its points are written before the missing
  // key word fails the import.
  TVClass_Table* existing = Obj->DATASEQ_CreateNew(QStringLiteral("TestName"));
  TVClass_Record* old = existing->GetTableData()->AppendRecord(7, false);
  old->SetValue(3, QStringLiteral("0.50"));
  old->SetValue(4, QStringLiteral("1.00"));
  Filter->SetIsDerIruv(true);
  Filter->ImportDataSeqMode = idsqm_OverwriteExisting;
  const QString file = WriteFile(QStringLiteral("f.dat"), "Test Name: c\nDATA TABLE\n"
                                                          "    1    1.000\n"
                                                          "    2    2.000\n");
  EXPECT_TRUE(Import(file).contains(LoadResTextFmt(1938, {QStringLiteral("DERIRUV/GEOVISUAL")})));
  EXPECT_EQ(Names(), QStringList({"TestName"}));
  EXPECT_EQ(Points(QStringLiteral("TestName")), QStringList({"0.50/1.00"}));
  EXPECT_EQ(Obj->DATASEQ_FindTableByName(QStringLiteral("TestName"))->GetRecord(0)->RecordID, 7);
  EXPECT_EQ(Obj->TTABS_TempTables(CatT_DataSequence)->Count(), 1);
}

TEST_F(VorlixObjectDataSeqImport, DeriruvFileNamesItsSeriesAndSkipsDepthsThatFallBack) {
  Filter->SetIsDerIruv(true);
  EXPECT_EQ(Import(Fixtures + QStringLiteral("/deriruv.dat")), QString());
  EXPECT_EQ(Names(), QStringList({"Qc", "Fs"}));
  // The break writes a gap 0.001 below the block; 1.500 falls back and is skipped.
  EXPECT_EQ(Points(QStringLiteral("Qc")),
            QStringList({"1.00/1.5000", "2.00/1.6000", "2.00/", "3.00/1.7000"}));
  EXPECT_EQ(Value(Obj->TABLES_FindTable(QStringLiteral("SNDREG")), 0, "PARDESC"),
            QStringLiteral("cone resistance"));
}

TEST_F(VorlixObjectDataSeqImport, DeriruvHeaderErrors) {
  Filter->SetIsDerIruv(true);
  QByteArray many = "GEOVISUAL\nTABLE DESCRIPTION\n";
  for (qint32 i = 1; i <= 129; ++i)
    many += "P" + QByteArray::number(i) + ": Param " + QByteArray::number(i) + "\n";
  many += "DATA TABLE\n    1    1.000\n";
  const QString manyFile = WriteFile(QStringLiteral("many.dat"), many);
  QString error = Import(manyFile);
  EXPECT_TRUE(error.contains(LoadResTextFmt(1787, {manyFile, 128}))) << error.toStdString();

  const QString plain = WriteFile(QStringLiteral("plain.dat"), "TABLE DESCRIPTION\nA: B\nDATA TABLE\n");
  error = Import(plain);
  EXPECT_TRUE(error.contains(LoadResTextFmt(1938, {QStringLiteral("DERIRUV/GEOVISUAL")})))
      << error.toStdString();
  EXPECT_EQ(Names(), QStringList());
}

TEST_F(VorlixObjectDataSeqImport, ShortAndHostileDeriruvLinesDoNotCrash) {
  Filter->SetIsDerIruv(true);
  const QString file = WriteFile(QStringLiteral("short.dat"),
                                 "DERIRUV\nTABLE DESCRIPTION\nA: A\nB: B\nDATA TABLE\n"
                                 "    1    1.000\n"
                                 "    2    2.000     0.000     7.0000\n"
                                 "    3\n"
                                 "12345678901234567890123456789012345678901234567890\n");
  EXPECT_EQ(Import(file), QString());
  EXPECT_EQ(Points(QStringLiteral("A")), QStringList({"2.00/7.0000"}));
  EXPECT_EQ(Points(QStringLiteral("B")), QStringList({"-"}));
}

// A copy of the ROST sounding in the test folder; the file of AExtension gets AContent.
class VorlixObjectRostImport : public VorlixObjectDataSeqImport {
protected:
  QString CopySounding(const QString& AExtension = QString(), const QByteArray& AContent = {}) {
    for (const char* extension : {".HDR", ".PST", ".AVD", ".FVD"}) {
      QFile source(Fixtures + QStringLiteral("/rost") + QLatin1String(extension));
      EXPECT_TRUE(source.open(QIODevice::ReadOnly));
      QByteArray content = source.readAll();
      if (AExtension == QLatin1String(extension)) content = AContent;
      WriteFile(QStringLiteral("rost") + QLatin1String(extension), content);
    }
    Filter->SetDescriptor(QStringLiteral("RostSond"));
    Filter->RostBaseLine = 1;
    return Dir.filePath(QStringLiteral("rost.HDR"));
  }

  static QByteArray Read(const QString& AFile) {
    QFile file(AFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(VorlixObjectRostImport, SoundingGivesChannelsTotalAndWaveformIndex) {
  EXPECT_EQ(Import(CopySounding()), QString());
  EXPECT_EQ(Names(), QStringList({"Total", "340 nm", "390 nm", "440 nm", "490 nm", "WV+ (1.0)",
                                  "WV- (1.0)"}));
  EXPECT_EQ(Points(QStringLiteral("Total")), QStringList({"1.00/25.00000", "2.00/0.50000"}));
  // Windows 2-52, 53-102, 103-127 and 128-152 of the pulse total 0.001.
  EXPECT_EQ(Points(QStringLiteral("340 nm")), QStringList({"1.00/51.00000", "2.00/51.00000"}));
  EXPECT_EQ(Points(QStringLiteral("390 nm")), QStringList({"1.00/100.00000", "2.00/100.00000"}));
  EXPECT_EQ(Points(QStringLiteral("490 nm")), QStringList({"1.00/100.00000", "2.00/100.00000"}));
  // (100 + 100 - 100 - 51) / 25; the total 0.5 lies below the base line.
  EXPECT_EQ(Points(QStringLiteral("WV+ (1.0)")), QStringList({"1.00/1.96000", "2.00/0.00000"}));
  EXPECT_EQ(Points(QStringLiteral("WV- (1.0)")), QStringList({"1.00/-1.96000", "2.00/0.00000"}));

  // Importing again fails on the first name, and changes nothing.
  const QString error = Import(CopySounding());
  EXPECT_TRUE(error.contains(LoadResTextFmt(2081, {QStringLiteral("Total")}))) << error.toStdString();
  EXPECT_EQ(Names().size(), 7);

  EXPECT_TRUE(Obj->DATASEQ_CanChangeRostBasis());
  Obj->DATASEQ_ChangeRostBasis(0.4);
  EXPECT_EQ(Points(QStringLiteral("WV+ (0.4)")), QStringList({"1.00/1.96000", "2.00/98.00000"}));
  EXPECT_EQ(Points(QStringLiteral("WV- (0.4)")).value(1), QStringLiteral("2.00/-98.00000"));
  EXPECT_THROW(Obj->DATASEQ_ChangeRostBasis(0.4), EVorlixError);
}

TEST_F(VorlixObjectRostImport, FaultyFilesFailNamingTheFileAndTakeBackTheSequences) {
  const struct {
    const char* Extension;
    QByteArray Content;
    quint16 Text;
    const char* Failing;
  } cases[] = {
      {".HDR", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n2.2,area\r\n11\r\n12\r\n13\r\n14\r\n"
               "100,200,250\r\n",
       2644, ".PST"},
      {".HDR", "short\r\n", 0, ".HDR"},
      {".PST", "x1 0.0001\r\n", 0, ".PST"},
      {".FVD", Read(Fixtures + "/rost.FVD") + "3.00 1 2 3\r\n", 2649, ".FVD"},
      {".AVD", "Depth\r\n1.00\r\n", 0, ".AVD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Extension);
    const QString file = CopySounding(QLatin1String(c.Extension), c.Content);
    const QString error = Import(file);
    const QString failing = Dir.filePath(QStringLiteral("rost") + QLatin1String(c.Failing));
    EXPECT_TRUE(error.contains(LoadResTextFmt(1629, {failing}))) << error.toStdString();
    if (c.Text == 2644) {
      EXPECT_TRUE(error.contains(LoadResTextFmt(2644, {QStringLiteral("2"), QStringLiteral("2.2")})))
          << error.toStdString();
    }
    if (c.Text == 2649) {
      EXPECT_TRUE(error.contains(LoadResText(2649))) << error.toStdString();
    }
    EXPECT_EQ(Names(), QStringList());
    EXPECT_EQ(Obj->TTABS_TempTablesAt(CatT_DataSequence, 0), nullptr);
  }
  EXPECT_FALSE(Obj->DATASEQ_CanChangeRostBasis());
  EXPECT_THROW(Obj->DATASEQ_ChangeRostBasis(1), EVorlixError);
}

} // namespace
