#include "graphics/logconfig/TV_DataSeqImportFilter.h"

#include "core/VorlixResText.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DataSeqImportSerie, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "SeriesName"},
  {2,       VType<TV_PropertyByte>,     2,       "Decimals"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DataSeqImportSeries, TV_Vorlix, {
  {0,       VType<TVClass_DataSeqImportSerie>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DataSeqImportFilter, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "Descriptor"},
  {2,       VType<TV_PropertyString>,   {},      "DisplayName"},
  {3,       VType<TV_PropertyWord32>,   {},      "Options"},
  {4,       VType<TV_PropertyByte>,     false,   "IsDerIruv"},
  {5,       VType<TV_PropertyInt16>,    1,       "DepthColumn"},
  {6,       VType<TV_PropertyInt16>,    2,       "DataStart"},
  {7,       VType<TV_PropertyString>,   ".",     "DecimalDelimiter"},
  {8,       VType<TV_PropertyInt16>,    1,       "Reduction"},
  {9,       VType<TVClass_DataSeqImportSeries>, {}, "ImportSeries"},
})
// clang-format on

void TVClass_DataSeqImportSeries::SetSeriesCount(qint32 ACount) {
  FreeAll();
  for (qint32 i = 0; i < ACount; ++i)
    AddClassToCollection<TVClass_DataSeqImportSerie>();
}

QChar TVClass_DataSeqImportFilter::DecimalDelimiterC() const {
  const QString delimiter = DecimalDelimiter();
  return delimiter.isEmpty() ? QChar(u'.') : delimiter.at(0);
}

void TVClass_DataSeqImportFilter::PrepareBasicDeriruv() {
  SetIsDerIruv(true);
  SetDataStart(4);
  SetDepthColumn(2);
  SetDecimalDelimiter(QStringLiteral("."));
  SetReduction(1);
}

void TVClass_DataSeqImportSeries::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DataSeqImportSerie>();
}

QString TVClass_DataSeqImportFilter::BuildSeriesName(TVClass_DataSeqImportSerie* ASerie) const {
  if (ASerie->SeriesName().isEmpty()) {
    const qint32 position = ImportSeries()->IndexOf(ASerie);
    ASerie->SetSeriesName(LoadResText(1746) + u' ' + QString::number(position + 1));
  }
  return SeriesNamePrefix + ASerie->SeriesName();
}

void TVClass_DataSeqImportFilter::ResetReduction() {
  TVClass_DataSeqImportSeries* series = ImportSeries();
  for (qint32 i = 0; i < series->Count(); ++i) {
    TVClass_DataSeqImportSerie* serie = series->Serie(i);
    serie->MinS = 1.7e38;
    serie->MaxS = -1.7e38;
    serie->CurrentReduction = 0;
    serie->FirstWert = true;
    serie->LastIstDa = false;
  }
}

void TVClass_DataSeqImportFilter::CheckDeriruvParamDescription() {
  TVClass_DataSeqImportSeries* series = ImportSeries();
  for (qint32 i = 0; i < series->Count(); ++i) {
    TVClass_DataSeqImportSerie* serie = series->Serie(i);
    const QString name = serie->SeriesName();
    const qsizetype comma = name.indexOf(u',');
    if (comma < 0) continue;
    serie->DeriruvParamDescription = name.mid(comma + 1).trimmed();
    serie->SetSeriesName(name.left(comma).trimmed());
  }
  for (qint32 i = 0; i < series->Count(); ++i) {
    TVClass_DataSeqImportSerie* first = series->Serie(i);
    const QString name = first->SeriesName();
    qint32 number = 1;
    for (qint32 j = i + 1; j < series->Count(); ++j) {
      TVClass_DataSeqImportSerie* later = series->Serie(j);
      if (later->SeriesName().compare(name, Qt::CaseInsensitive) != 0) continue;
      later->SetSeriesName(later->SeriesName() + QStringLiteral(" (%1)").arg(++number));
    }
    if (number > 1) first->SetSeriesName(name + QStringLiteral(" (1)"));
  }
}

void TVClass_DataSeqImportFilter::ResetRuntimeParams() {
  ImportFileName.clear();
  SeriesNamePrefix.clear();
  UsedReduction = 1;
  ImportDataSeqMode = idsqm_ErrorWhenExisting;
  ImportCurrentDesc.clear();
  AlternatDecChar = u' ';
  RostBaseLine = 0;
}
