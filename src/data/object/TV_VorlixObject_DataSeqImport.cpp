// Import of data sequences from text files of sounding and logging devices:
// plain number columns, CSV and DerIruv/GeoVisual files, driven by an import
// filter that names the columns, the series and the reduction of dense data.
#include "data/object/TV_VorlixObject.h"
#include "data/object/TV_VorlixObject_DataSeqUndo.h"

#include "core/VorlixResText.h"
#include "data/records/TV_Table.h"
#include "graphics/logconfig/TV_DataSeqImportFilter.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

constexpr qint32 AxisField = 3;
constexpr qint32 ValueField = 4;
constexpr qint32 MaxDeriruvSeries = 128;

bool SameText(const QString& A, const QString& B) {
  return A.compare(B, Qt::CaseInsensitive) == 0;
}

bool ContainsText(const QString& ALine, const QString& AKey) {
  return ALine.contains(AKey, Qt::CaseInsensitive);
}

// Runs one import of one filter into the object.
class TDataSeqImportRun {
public:
  TDataSeqImportRun(TVClass_VorlixObject* AObject, TVClass_DataSeqImportFilter* AFilter)
      : FObject(AObject), FFilter(AFilter) {
    const TVClass_TableStructure* structure = FObject->TABLES_FindDataStructure(11, false);
    FDepthDecimals = structure ? structure->GetFieldDefs()->GetNumericDisplayDecimals(
                                     AxisField, TFieldUnitType::FieldUnitSystemUnit, QString())
                               : 2;
  }

  void Start() {
    FBlockSize = 2 * FFilter->UsedReduction;
    FFilter->ResetReduction();
  }

  TVClass_DataSeqImportSeries* Series() const { return FFilter->ImportSeries(); }

  // Column ACol (from 1) read as a number; AText gets the text to store for
  // exponent notation, which is kept as read.
  bool ReadNumber(qint32 ACol, double& AValue, QString& AText) const {
    AText.clear();
    if (ACol < 1 || ACol > MaxLineFields) return false;
    QString text = FColumns[ACol - 1];
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ')
      ++first;
    text = text.mid(first);
    if (text.isEmpty()) return false;
    const QString asRead = text;
    text.replace(FFilter->DecimalDelimiterC(), u'.');
    if (FFilter->AlternatDecChar != u' ') text.replace(FFilter->AlternatDecChar, u'.');
    bool ok = false;
    AValue = text.toDouble(&ok);
    if (!ok || !std::isfinite(AValue)) return false;
    if (text.contains(u'E', Qt::CaseInsensitive)) AText = asRead;
    return true;
  }

  QString Column(qint32 ACol) const {
    return ACol >= 1 && ACol <= MaxLineFields ? FColumns[ACol - 1] : QString();
  }

  void WritePoint(TVClass_DataSeqImportSerie* ASerie, double ADepth, double AValue,
                  const QString& AValueText, bool AWithoutValue) {
    if (!ASerie->FirstWert && ADepth == ASerie->PrevTiefe && AValue == ASerie->PrevWert) return;
    TVClass_Record* record = AppendPoint(ASerie, ADepth);
    if (!AWithoutValue) {
      QString text = AValueText;
      if (text.isEmpty()) {
        text = QString::number(AValue, 'f', ASerie->Decimals());
        if (FFilter->DecimalDelimiterC() == u',') text.replace(u'.', u',');
      }
      record->SetValue(ValueField, text);
      ASerie->PrevWert = AValue;
    }
    ASerie->PrevTiefe = ADepth;
  }

  void WriteTextPoint(TVClass_DataSeqImportSerie* ASerie, double ADepth, const QString& AText) {
    if (!ASerie->FirstWert && ADepth == ASerie->PrevTiefe) return;
    AppendPoint(ASerie, ADepth)->SetValue(ValueField, AText);
    ASerie->PrevTiefe = ADepth;
  }

  // A point without value after the last value breaks the curve; returns the
  // absolute depth of the gap, or the lowest double when none was written.
  double WriteGap(TVClass_DataSeqImportSerie* ASerie, double AStep) {
    TVClass_Table* table = ASerie->DataTable;
    const qint32 count = table->GetRecordCount();
    if (count == 0 || table->GetRecord(count - 1)->GetValueEmpty(ValueField))
      return std::numeric_limits<double>::lowest();
    bool ok = false;
    const double last = table->GetRecord(count - 1)->GetValue(AxisField).toDouble(&ok);
    if (!ok) return std::numeric_limits<double>::lowest();
    const double depth = last + ASerie->DepthOffset + AStep;
    WritePoint(ASerie, depth, 0, QString(), true);
    return depth;
  }

  void Flush(TVClass_DataSeqImportSerie* ASerie) {
    if (ASerie->CurrentReduction == 1) {
      WritePoint(ASerie, ASerie->MinST, ASerie->MinS, QString(), false);
    } else if (ASerie->MinST < ASerie->MaxST) {
      WritePoint(ASerie, ASerie->MinST, ASerie->MinS, QString(), false);
      WritePoint(ASerie, ASerie->MaxST, ASerie->MaxS, QString(), false);
    } else {
      WritePoint(ASerie, ASerie->MaxST, ASerie->MaxS, QString(), false);
      WritePoint(ASerie, ASerie->MinST, ASerie->MinS, QString(), false);
    }
    ASerie->CurrentReduction = 0;
    ASerie->MinS = 1.7e38;
    ASerie->MaxS = -1.7e38;
  }

  void ProcessLine() {
    double depth = 0;
    QString depthText;
    if (!ReadNumber(FFilter->DepthColumn(), depth, depthText)) return;
    for (qint32 i = 0; i < Series()->Count(); ++i) {
      TVClass_DataSeqImportSerie* serie = Series()->Serie(i);
      if (serie->SkipImport) continue;
      const qint32 column = FFilter->DataStart() + i;
      double value = 0;
      QString valueText;
      if (!ReadNumber(column, value, valueText)) {
        if (serie->SeriesName() == QStringLiteral("TestName"))
          WriteTextPoint(serie, depth, Column(column).trimmed());
        else
          WriteGap(serie, 0.01);
        continue;
      }
      if (FFilter->UsedReduction <= 1) {
        WritePoint(serie, depth, value, valueText, false);
        serie->FirstWert = false;
        continue;
      }
      ++serie->CurrentReduction;
      if (value < serie->MinS) {
        serie->MinS = value;
        serie->MinST = depth;
      }
      if (value > serie->MaxS) {
        serie->MaxS = value;
        serie->MaxST = depth;
      }
      if (serie->FirstWert) {
        WritePoint(serie, depth, value, valueText, false);
        serie->FirstWert = false;
      }
      serie->LastWert = value;
      serie->LastTiefe = depth;
      serie->LastIstDa = true;
      if (serie->CurrentReduction >= FBlockSize) {
        Flush(serie);
        // The block kept its extremes; only a later, open block adds a last point.
        serie->LastIstDa = false;
      }
    }
  }

  // Writes what the open reduction blocks still hold, so the last value is never lost.
  void FinishReduction() {
    if (FFilter->UsedReduction <= 1) return;
    for (qint32 i = 0; i < Series()->Count(); ++i) {
      TVClass_DataSeqImportSerie* serie = Series()->Serie(i);
      if (serie->SkipImport) continue;
      if (serie->CurrentReduction > 0) Flush(serie);
      if (serie->LastIstDa) WritePoint(serie, serie->LastTiefe, serie->LastWert, QString(), false);
    }
  }

  void Finish() {
    FObject->TTABS_UpdateSummaryTable(CatT_DataSequence);
    FObject->TABLES_CalculateUpdated();
  }

  TLineFields& Columns() { return FColumns; }
  void ClearColumns() {
    for (QString& column : FColumns)
      column.clear();
  }

private:
  TVClass_Record* AppendPoint(TVClass_DataSeqImportSerie* ASerie, double ADepth) {
    TVClass_Record* record =
        ASerie->DataTable->GetTableData()->AppendRecord(ASerie->RecordCount++, true);
    record->SetValue(AxisField, QString::number(ADepth - ASerie->DepthOffset, 'f', FDepthDecimals));
    return record;
  }

  TVClass_VorlixObject* FObject;
  TVClass_DataSeqImportFilter* FFilter;
  TLineFields FColumns;
  qint32 FDepthDecimals = 2;
  qint32 FBlockSize = 2;
};

// Returns false when the file held no line.
bool ImportPlain(TVClass_VorlixObject* AObject, TVClass_DataSeqImportFilter* AFilter,
                 TDataSeqImportUndo& AUndo) {
  QFile file(AFilter->ImportFileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw EVorlixError::CreateResFmt(1686, {AFilter->ImportFileName});
  const bool csv = SameText(QFileInfo(AFilter->ImportFileName).suffix(), QStringLiteral("CSV"));
  AUndo.KeepTargets(AFilter);
  AObject->DATASEQ_PrepareImport(AFilter);
  TDataSeqImportRun run(AObject, AFilter);
  run.Start();
  QTextStream stream(&file);
  bool anyLine = false;
  QString line;
  while (stream.readLineInto(&line)) {
    anyLine = true;
    if (line.isEmpty()) continue;
    SplitLineFields(line, AFilter->DecimalDelimiterC(), run.Columns(), csv);
    if (csv)
      for (QString& column : run.Columns())
        column = column.trimmed();
    run.ProcessLine();
  }
  if (!anyLine) return false;
  run.FinishReduction();
  if (AFilter->ImportDataSeqMode == idsqm_ErrorWhenExisting) AObject->DATASEQ_DeleteEmptySndTables();
  run.Finish();
  return true;
}

// Cuts a DerIruv data line into its fixed columns: record number, depth, a
// spare column and 11 characters per series; a short line leaves the rest empty.
void SplitDeriruvLine(const QString& ALine, qint32 ASeriesCount, bool AHasTestName,
                      const QString& ATestName, TLineFields& AColumns) {
  for (QString& column : AColumns)
    column.clear();
  qsizetype end = ALine.size();
  while (end > 0 && ALine.at(end - 1).isSpace())
    --end;
  const QString line = ALine.left(end);
  AColumns[0] = line.mid(0, 5);
  AColumns[1] = line.mid(5, 9);
  if (AColumns[1].isEmpty()) return;
  AColumns[2] = line.mid(14, 10);
  const qint32 last = std::min(ASeriesCount + 3, MaxLineFields);
  for (qint32 k = 4; k <= last; ++k)
    AColumns[k - 1] = line.mid(11 * k - 20, 11);
  if (AHasTestName && last >= 4) AColumns[last - 1] = ATestName;
}

bool FirstFiveReadAsNumber(const QString& ALine) {
  bool ok = false;
  ALine.left(5).trimmed().toDouble(&ok);
  return ok;
}

void ImportDeriruv(TVClass_VorlixObject* AObject, TVClass_DataSeqImportFilter* ACaller,
                   TDataSeqImportUndo& AUndo) {
  const QString fileName = ACaller->ImportFileName;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw EVorlixError::CreateResFmt(1686, {fileName});
  QStringList lines;
  {
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line))
      lines << line;
  }

  std::unique_ptr<TVClass_DataSeqImportFilter> filterOwner =
      TV_Vorlix::CreateRoot<TVClass_DataSeqImportFilter>();
  TVClass_DataSeqImportFilter& filter = *filterOwner;
  filter.SetDescriptor(QStringLiteral("DDERIRUV"));
  filter.SetDisplayName(LoadResText(9140));
  filter.PrepareBasicDeriruv();
  filter.AlternatDecChar = u',';
  filter.ImportFileName = fileName;
  TVClass_DataSeqImportSeries* series = filter.ImportSeries();

  bool formatFound = false;
  bool descriptionOpen = false;
  bool dataTable = false;
  QString testName;
  qsizetype index = 0;
  for (; index < lines.size(); ++index) {
    const QString& line = lines.at(index);
    if (ContainsText(line, QStringLiteral("DATA TABLE"))) {
      dataTable = true;
      ++index;
      break;
    }
    if (ContainsText(line, QStringLiteral("DERIRUV")) ||
        ContainsText(line, QStringLiteral("GEOVISUAL")))
      formatFound = true;
    if (ContainsText(line, QStringLiteral("Test Name")))
      testName = line.mid(line.indexOf(u':') + 1).trimmed();
    if (ContainsText(line, QStringLiteral("TABLE DESCRIPTION"))) descriptionOpen = true;
    if (!formatFound || !descriptionOpen) continue;
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) continue;
    const QString key = line.left(colon).trimmed();
    static const QStringList Ignored = {QStringLiteral("COLUMN ID"), QStringLiteral("REC"),
                                        QStringLiteral("DEPTH"), QStringLiteral("TIME")};
    if (key.isEmpty() ||
        std::any_of(Ignored.begin(), Ignored.end(), [&](const QString& A) { return SameText(A, key); }))
      continue;
    const QString name = line.mid(colon + 1).trimmed();
    if (name.isEmpty()) continue;
    if (series->Count() >= MaxDeriruvSeries)
      throw EVorlixError::CreateResFmt(1787, {fileName, MaxDeriruvSeries});
    TVClass_DataSeqImportSerie* serie = series->AddClassToCollection<TVClass_DataSeqImportSerie>();
    serie->SetSeriesName(name);
    serie->SetDecimals(4);
  }
  if (dataTable && !testName.isEmpty()) {
    TVClass_DataSeqImportSerie* serie = series->AddClassToCollection<TVClass_DataSeqImportSerie>();
    serie->SetSeriesName(QStringLiteral("TestName"));
    serie->SetDecimals(4);
  }
  filter.CheckDeriruvParamDescription();

  if (dataTable) {
    filter.SeriesNamePrefix = ACaller->SeriesNamePrefix;
    filter.ImportDataSeqMode = ACaller->ImportDataSeqMode;
    filter.ImportCurrentDesc = ACaller->ImportCurrentDesc;
    AUndo.KeepTargets(&filter);
    AObject->DATASEQ_PrepareImport(&filter);
    TDataSeqImportRun run(AObject, &filter);
    run.Start();
    double lastDepth = -2147483647.0;
    bool afterBreak = false;
    for (; index < lines.size(); ++index) {
      const QString& line = lines.at(index);
      if (line.isEmpty()) {
        afterBreak = true;
        continue;
      }
      if (ContainsText(line, QStringLiteral("Test Name"))) {
        testName = line.mid(line.indexOf(u':') + 1).trimmed();
        continue;
      }
      if (!FirstFiveReadAsNumber(line)) {
        afterBreak = true;
        continue;
      }
      if (afterBreak) {
        for (qint32 i = 0; i < series->Count(); ++i) {
          TVClass_DataSeqImportSerie* serie = series->Serie(i);
          if (!serie->SkipImport) lastDepth = std::max(lastDepth, run.WriteGap(serie, 0.001));
        }
        afterBreak = false;
      }
      SplitDeriruvLine(line, series->Count(), !testName.isEmpty(), testName, run.Columns());
      double depth = 0;
      QString depthText;
      if (!run.ReadNumber(2, depth, depthText)) break;
      if (depth <= lastDepth) continue;
      lastDepth = depth;
      run.ProcessLine();
    }
    for (qint32 i = 0; i < series->Count(); ++i) {
      TVClass_DataSeqImportSerie* serie = series->Serie(i);
      if (serie->SkipImport) continue;
      TVClass_Table* table = serie->DataTable;
      const qint32 count = table->GetRecordCount();
      if (count > 0 && table->GetRecord(count - 1)->GetValueEmpty(ValueField))
        table->DeleteRecord(count - 1);
    }
    AObject->DATASEQ_DeleteEmptySndTables();
    run.Finish();
  }
  if (!formatFound)
    throw EVorlixError::CreateResFmt(1938, {QStringLiteral("DERIRUV/GEOVISUAL")});
}

} // namespace

void TVClass_VorlixObject::DATASEQ_Import(TVClass_DataSeqImportFilter* AFilter) {
  if (SameText(AFilter->Descriptor(), QStringLiteral("ROSTSOND")))
    DATASEQ_ImportROST(AFilter);
  else
    DATASEQ_ImportASCII(AFilter);
}

void TVClass_VorlixObject::DATASEQ_ImportASCII(TVClass_DataSeqImportFilter* AFilter) {
  // A failed import would leave half-filled sequences that a later save stores:
  // the object is given back as it was before.
  TDataSeqImportUndo undo(this);
  try {
    if (AFilter->IsDerIruv()) {
      try {
        ImportDeriruv(this, AFilter, undo);
      } catch (...) {
        ReRaiseWithMessageRes(std::current_exception(), 2, 1686, {AFilter->ImportFileName},
                              TVorlixErrorCategorie::EC_IOError);
      }
    } else if (!ImportPlain(this, AFilter, undo)) {
      undo.Restore(); // an empty file changes nothing
    }
  } catch (...) {
    undo.Restore();
    ReRaiseWithMessageRes(std::current_exception(), 2, 2082, {AFilter->ImportFileName},
                          TVorlixErrorCategorie::EC_IOError);
  }
}

void TVClass_VorlixObject::DATASEQ_PrepareImport(TVClass_DataSeqImportFilter* AFilter) {
  TVClass_DataSeqImportSeries* series = AFilter->ImportSeries();
  if (AFilter->ImportDataSeqMode == idsqm_UpdateCurrent) {
    if (series->Count() == 0) series->AddClassToCollection<TVClass_DataSeqImportSerie>();
    TVClass_DataSeqImportSerie* serie = series->Serie(0);
    serie->DataTable = DATASEQ_GetTable(AFilter->ImportCurrentDesc);
    if (!serie->DataTable) throw Exception(QStringLiteral("internal Error: 4A44/191109"));
    serie->DataTable->ClearRecords();
    serie->RecordCount = 1;
    serie->SkipImport = false;
    return;
  }
  QStringList existing;
  for (qint32 i = 0; i < series->Count(); ++i) {
    const QString name = AFilter->BuildSeriesName(series->Serie(i));
    if (DATASEQ_IsRegistered(name)) existing << name;
  }
  if (!existing.isEmpty() && AFilter->ImportDataSeqMode == idsqm_ErrorWhenExisting)
    throw EVorlixError::CreateResFmt(5601, {existing.join(u',')});
  for (qint32 i = 0; i < series->Count(); ++i) {
    TVClass_DataSeqImportSerie* serie = series->Serie(i);
    const QString name = AFilter->BuildSeriesName(serie);
    serie->SkipImport = false;
    QString descriptor;
    if (DATASEQ_IsRegistered(name, descriptor)) {
      serie->DataTable = DATASEQ_GetTable(descriptor);
      if (!serie->DataTable) serie->DataTable = DATASEQ_CreateDataTable(descriptor, name);
      if (AFilter->ImportDataSeqMode == idsqm_OverwriteExisting) {
        serie->DataTable->ClearRecords();
        if (TVClass_Record* record = DATASEQ_ReturnSndRegRecord(descriptor))
          record->SetRecordState(trst_update);
      } else {
        serie->SkipImport = true;
        continue;
      }
    } else {
      descriptor = CATTABS_GetNewVersionDescriptor(CatT_DataSequence);
      serie->DataTable = DATASEQ_CreateDataTable(descriptor, name);
    }
    if (!serie->DataTable) throw EVorlixError::CreateResFmt(2082, {AFilter->ImportFileName});
    serie->RecordCount = 1;
    TVClass_Record* record = AFilter->IsDerIruv() ? DATASEQ_ReturnSndRegRecord(descriptor) : nullptr;
    const qint32 pardescField = record ? record->FindFieldIndex(QStringLiteral("PARDESC")) : -1;
    if (pardescField >= 0) record->SetValue(pardescField, serie->DeriruvParamDescription);
  }
}
