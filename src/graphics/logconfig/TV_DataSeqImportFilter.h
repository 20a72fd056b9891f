// An import filter of data sequences (soundings, curve files): which column
// holds the depth, where the value series begin and how they are named.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_Table;

// What an import does with sequences whose names are already registered.
enum TImportDataSeqMode : quint8 {
  idsqm_UpdateCurrent,
  idsqm_ErrorWhenExisting,
  idsqm_KeepExisting,
  idsqm_OverwriteExisting
};

// One value series of a filter.
class TVClass_DataSeqImportSerie : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataSeqImportSerie, TV_Vorlix)
public:
  QString SeriesName() const { return PV<TV_PropertyString>(1); }
  void SetSeriesName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  quint8 Decimals() const { return PV<TV_PropertyByte>(2); }
  void SetDecimals(quint8 AValue) { SetPV<TV_PropertyByte>(2, AValue); }

  QString GetUserClassName() const override { return SeriesName(); }

  // --- Run-time members of one import
  double DepthOffset = 0;
  TVClass_Table* DataTable = nullptr; // not owned: a sequence table of the object
  qint32 RecordCount = 1;
  qint32 CurrentReduction = 0;
  QString DeriruvParamDescription;
  double MaxS = -1.7e38;
  double MinS = 1.7e38;
  double MinST = 0;
  double MaxST = 0;
  bool FirstWert = true;
  bool LastIstDa = false;
  double LastWert = 0;
  double LastTiefe = 0;
  double PrevWert = 0;
  double PrevTiefe = 0;
  bool SkipImport = false;
};

class TVClass_DataSeqImportSeries : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataSeqImportSeries, TV_Vorlix)
public:
  TVClass_DataSeqImportSerie* Serie(qint32 AIndex) const {
    return static_cast<TVClass_DataSeqImportSerie*>(At(AIndex));
  }
  // Replaces all series by ACount new ones without name (0 or less: none).
  void SetSeriesCount(qint32 ACount);

protected:
  void InitClassProperties() override;
};

class TVClass_DataSeqImportFilter : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataSeqImportFilter, TV_Vorlix)
public:
  QString Descriptor() const { return PV<TV_PropertyString>(1); }
  void SetDescriptor(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString DisplayName() const { return PV<TV_PropertyString>(2); }
  void SetDisplayName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  quint32 Options() const { return PV<TV_PropertyWord32>(3); }
  void SetOptions(quint32 AValue) { SetPV<TV_PropertyWord32>(3, AValue); }
  bool IsDerIruv() const { return PV<TV_PropertyByte>(4) != 0; }
  void SetIsDerIruv(bool AValue) { SetPV<TV_PropertyByte>(4, quint8(AValue ? 1 : 0)); }
  qint16 DepthColumn() const { return PV<TV_PropertyInt16>(5); }
  void SetDepthColumn(qint16 AValue) { SetPV<TV_PropertyInt16>(5, AValue); }
  qint16 DataStart() const { return PV<TV_PropertyInt16>(6); }
  void SetDataStart(qint16 AValue) { SetPV<TV_PropertyInt16>(6, AValue); }
  QString DecimalDelimiter() const { return PV<TV_PropertyString>(7); }
  void SetDecimalDelimiter(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }
  qint16 Reduction() const { return PV<TV_PropertyInt16>(8); }
  void SetReduction(qint16 AValue) { SetPV<TV_PropertyInt16>(8, AValue); }
  TVClass_DataSeqImportSeries* ImportSeries() const {
    return GetChild<TVClass_DataSeqImportSeries>(9);
  }
  // The first character of DecimalDelimiter; "." when it is empty.
  QChar DecimalDelimiterC() const;

  // The settings of DerIruv curve files.
  void PrepareBasicDeriruv();
  // SeriesNamePrefix + SeriesName; an unnamed series is named "Series n" first.
  QString BuildSeriesName(TVClass_DataSeqImportSerie* ASerie) const;
  // Starts a new reduction block for every series.
  void ResetReduction();
  // "name, description" names are split and repeated names numbered.
  void CheckDeriruvParamDescription();
  void ResetRuntimeParams();

  // --- Run-time members
  QString ImportFileName;
  QString SeriesNamePrefix;
  qint16 UsedReduction = 1;
  TImportDataSeqMode ImportDataSeqMode = idsqm_ErrorWhenExisting;
  QString ImportCurrentDesc;
  QChar AlternatDecChar = u' ';
  double RostBaseLine = 0;

  QString GetUserClassName() const override { return DisplayName(); }
};
