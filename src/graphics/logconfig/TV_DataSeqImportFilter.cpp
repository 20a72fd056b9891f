#include "graphics/logconfig/TV_DataSeqImportFilter.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DataSeqImportSerie, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "SeriesName"},
  {2,       VType<TV_PropertyByte>,     {},      "Decimals"},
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
