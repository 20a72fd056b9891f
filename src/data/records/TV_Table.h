// The in-memory table: a table structure joined with the records of its table
// data. Database reads fill it through the table interface, writes take its
// records as data records of access-layer commands.
#pragma once

#include "core/TV_OBJ.h"
#include "data/records/TV_Record.h"

#include <functional>
#include <memory>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class IVorlixConditionFieldDefs;
class IVorlixFieldDefs;
class TVClass_Dictionary;
class TVClass_FieldDefs;
class TVClass_CompList;
class TVClass_VMesImportDataSourceLDM;
class TWO_System;
class TVClass_CopyGUIDsDiffs;
class TSummaryStatisticResults;
class TVClass_CompListField;
class TVClass_CompListGroup;
class TVClass_TableStructure;
class TVDO_DF_DataRecords;
class TTV_ValidInfo;
class TVorlixEditSpellChecker;

// The table as the access layer fills and reads it.
class IVorlixTable {
public:
  virtual ~IVorlixTable() = default;
  virtual IVorlixRecord* AppendRecord_Intf(qint32 ARecordID) = 0;
  virtual IVorlixRecord* GetRecord_Intf(qint32 AIndex) const = 0;
  virtual qint32 GetRecordCount() const = 0;
  virtual void DeleteRecord(qint32 AIndex) = 0;
  // The first record whose text in the field equals AValue; nil when none.
  virtual IVorlixRecord* FindRecordByFieldValue(qint32 AFieldIndex,
                                                const QString& AValue) const = 0;
  virtual void ClearRecords() = 0;
  virtual IVorlixFieldDefs* GetFieldDefs_Intf() const = 0;
};

enum TSVO_TableFieldContentListOption : quint8 { tfclo_distinct, tfclo_trim, tfclo_ignoreempty };
using TSVO_TableFieldContentListOptions = QSet<TSVO_TableFieldContentListOption>;
enum TSVO_CopyContentOption : quint8 { tcopyco_EmptyValuesOnly };
using TSVO_CopyContentOptions = QSet<TSVO_CopyContentOption>;
enum TValueTransformType : quint8 { vtt_RealToDateTime };
using TRecordEvent = std::function<void(TVClass_Record*)>;

// The records of one table, in table order, and the bookkeeping that tells
// saving which records were inserted, updated or deleted since loading.
class TVClass_TableData : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TableData, TV_Vorlix)
public:
  // --- Run-time members
  // Record ids at the last bookkeeping, as sorted decimal texts without duplicates.
  QStringList RecordIDs;
  bool DuplRecIDsLoaded = false;
  bool WasUpdateC = false;

  TVClass_Record* Record(qint32 AIndex) const;
  TVClass_Record* AppendRecord() { return AddClassToCollection<TVClass_Record>(); }
  TVClass_Record* AppendRecord(qint32 ARecordID, bool ARecordUpdated);
  TVClass_Record* InsertRecord(qint32 AInsertIndex);
  void DeleteRecord(qint32 AIndex);
  void ClearRecords() { FreeAll(); }
  // Deep copies (not the tag).
  void AppendRecords(const TVClass_TableData* ASource);
  void AppendRecords(const TVClass_TableData* ASource, void* AVorlixTag);
  void WorkAllRecords(const TRecordEvent& ATargetProc) const;

  // --- Search
  qint32 FindRecordIndexByFieldValue(qint32 AFieldIndex, const QString& AValue) const;
  qint32 FindRecordIndexByFieldValue(qint32 AFieldIndex, qint32 AValue) const;
  qint32 FindRecordIndexBySameFieldValue(qint32 AFieldIndex, const QString& AValue) const;
  TVClass_Record* FindRecordByFieldValue(qint32 AFieldIndex, const QString& AValue) const;
  TVClass_Record* FindRecordByFieldValue(qint32 AFieldIndex, double AValue) const;
  // Rows AStartRow to AEndRow; -1 stands for the first and the last row.
  TVClass_Record* FindRecordByFieldValue(qint32 AFieldIndex, const QString& AValue,
                                         qint32 AStartRow, qint32 AEndRow) const;
  TVClass_Record* FindSelectedRecordByFieldValue(qint32 AFieldIndex, const QString& AValue) const;
  TVClass_Record* FindRecordByOrBeforeDate(qint32 AFieldIndex, double ABasisDate) const;
  qint32 CountThisFieldValue(qint32 AFieldIndex, const QString& AValue) const;

  // --- Selection
  void SelectAll();
  void UnSelectAll();
  qint32 SelectedCount() const;
  // Keeps the records the selection chooses: a %FIRST/%LAST position or a condition.
  void MakeSelection(const IVorlixConditionFieldDefs* AFieldDefs, const QString& ASelection,
                     QChar AMultiJoker, QChar ASingleJoker);
  // The row a %FIRST+n or %LAST-n marker names; -1 for any other text.
  qint32 CalculateFirstLastRecordIndex(const QString& ASelection) const;
  void RemoveRecordsByContent(const TVClass_TableData* ASelectionTableData, qint32 AFieldIndex,
                              qint32 ASelectionFieldIndex);
  void UnselectRecordsByContent(const TVClass_TableData* ASelectionTableData, qint32 AFieldIndex,
                                qint32 ASelectionFieldIndex);
  void DeleteRecordsByFieldValue(qint32 AFieldIndex, const QString& AValue);

  // --- Columns
  void SetFieldContent(qint32 AColumn, const QString& ANewContent);
  void CopyFieldValues(qint32 ASourceFieldIndex, qint32 ADestinationFieldIndex);
  void CopyFieldContent(qint32 ASourceIndex, qint32 ADestinationIndex,
                        const TSVO_CopyContentOptions& ACopyContentOptions);
  void TransformFieldValues(qint32 AFieldIndex, TValueTransformType ATransformType);
  // Sampling date and time of measurement records lie in fields 4 and 5.
  void CheckTransformMeasurementTimeStamp(bool ASourceTimeStamp, bool ADestinationTimeStamp);
  // Reads only the first and the last record: the column is ordered (depths).
  void GetMinMaxValue(qint32 AColumn, double& AMinValue, double& AMaxValue) const;
  qint32 GetFieldContentList(qint32 AFldNr, QStringList& AList,
                             const TSVO_TableFieldContentListOptions& AListOptions,
                             qint32 AStartRow, qint32 AEndRow) const;
  QString GetFieldContentText(qint32 AFldNr, const TSVO_TableFieldContentListOptions& AListOptions,
                              qint32 AStartRow, qint32 AEndRow) const;
  qint32 GetSelectedFieldContentList(qint32 AFldNr, QStringList& AList, bool ADistinct) const;
  QString GetRealContentList(qint32 AFieldIndex, qint32 ADecimals) const;
  qint32 GetMaxFieldContentLen(qint32 AFieldIndex) const;

  // --- Data records of the access layer
  // Frees the entries of ADataRecords and adds one data record (id 0) per record.
  void AssignDataToVDO(TVDO_DF_DataRecords& ADataRecords) const;
  void AssignDataFromVDO(const TVDO_DF_DataRecords& ADataRecords, bool AAppendData);

  // --- Record-id bookkeeping
  void RecordIDs_Create();
  void RecordIDs_RecountIDs();
  // The smallest positive id no record uses.
  qint32 RecordIDs_GetFreeRecordID() const;
  bool RecordIDs_RecordExists(qint32 AID) const;
  bool RecordIDs_RecordIdInList(qint32 AID) const;
  bool RecordIDs_RecordWasInserted(const TVClass_Record* ARecord) const;
  bool RecordIDs_RecordWasUpdated(const TVClass_Record* ARecord) const;
  bool RecordIDs_HasDeletedRecords() const;
  bool RecordIDs_HasUpdatedRecords() const;
  bool RecordIDs_HasInsertedRecords() const;
  bool RecordIDs_HasDelUpdIns() const;
  void RecordIDs_SetAllRecordsAsUpdated();
  void RecordIDs_SetAllRecordsAsNewInserted();
  void RecordIDs_ToValues(qint32 AFieldIndex);
  void ResetUpdateFlags();

  // --- Layers and measurements
  qint32 LAYER_GetFreeLayerID(qint32 ALayerIDFld) const;
  qint32 LAYER_GetFreeLayerCntr(qint32 ALayerID, qint32 ALayerIDFld, qint32 ALayerCntFld) const;
  bool HasUsedMesINV() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 505; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  void AddRecordID(qint32 AID);
};

// Non-owning record lists for sorting.
class TSortTableData : public TVorlixObjectRefCollection<TVClass_Record> {
public:
  qint32 SortFieldNr = 0;
  QChar SortFieldType;
  void SortUp();
};

class TSortTableData2 : public TVorlixObjectRefCollection<TVClass_Record> {
public:
  qint32 SortFieldNr1 = 0;
  QChar SortFieldType1;
  qint32 SortFieldNr2 = -1;
  QChar SortFieldType2;
  bool SortField2SortUp = true;
  void SortUp();
};

class TVClass_Table;

// Walks the records of one version and details id of a table.
class TTable_RecordEnumerator {
public:
  TTable_RecordEnumerator(const TVClass_Table* ATable, qint32 AVersionID, qint32 ADetailsID);
  bool MoveNext();
  TVClass_Record* Current() const;

private:
  const TVClass_Table* FTable;
  qint32 FVersionID;
  qint32 FVersionIDFieldIndex = -1;
  qint32 FDetailsID;
  qint32 FDetailsIDFieldIndex = -1;
  qint32 FRecordIndex = -1;
};

class TTable_Records {
public:
  explicit TTable_Records(const TVClass_Table* ATable) : FTable(ATable) {}
  std::unique_ptr<TTable_RecordEnumerator> GetEnumerator() const {
    return std::make_unique<TTable_RecordEnumerator>(FTable, FVersionID, FDetailsID);
  }

private:
  friend class TVClass_Table;
  const TVClass_Table* FTable;
  qint32 FVersionID = -1;
  qint32 FDetailsID = -1;
};

// The record-condition view of a table's fields ("TABLE.FIELD" finds FIELD;
// tree codes from the field's loaded dictionary).
std::unique_ptr<IVorlixConditionFieldDefs>
CreateTableConditionFields(const TVClass_FieldDefs* AFieldDefs);

// The header line of a text export.
enum TExportHeaderType : quint8 {
  meh_None = 0,
  meh_Shortname = 1,
  meh_ShortWithUnit = 2,
  meh_Longname = 3,
  meh_LongWithUnit = 4,
  meh_UserDefined = 5,
};

// Periods of time statistics and where a period's key lies in it.
enum TTimeRange : quint8 {
  tiaxrt_minutes = 0,
  tiaxrt_hours = 1,
  tiaxrt_days = 2,
  tiaxrt_months = 3,
  tiaxrt_years = 4,
  tiaxrt_halfyears = 5,
  tiaxrt_singlemonth = 6,
  tiaxrt_singlehalfyear = 7,
  tiaxrt_allyears = 8,
  tiaxrt_weeks = 9,
};
enum TTimeRangePos : quint8 { tiaxp_begin = 0, tiaxp_middle = 1 };
// Bits of the statistic methods.
inline constexpr quint32 StatisticMean = 1;
inline constexpr quint32 StatisticSum = 2;
inline constexpr quint32 StatisticMinimum = 8;
inline constexpr quint32 StatisticMaximum = 16;
inline constexpr quint32 StatisticMedian = 64;

// What UNITSYSTEM_ConvertValues writes: display decimals, the locale's separator.
enum TConvertValuesOption : quint8 {
  usccvop_FormatValues = 0,
  usccvop_LocalizeDecimalSeparator = 1,
};
using TConvertValuesOptions = quint8;
constexpr TConvertValuesOptions ConvertValuesOption(TConvertValuesOption AOption) {
  return static_cast<TConvertValuesOptions>(1u << AOption);
}

// Lets the owner of a table add to a field check.
using TTable_GetExtendedValidationInfo =
    std::function<void(TVClass_Table* ATable, TVClass_Record* ARecord, TTV_ValidInfo& AValidInfo)>;

enum TFieldContentListOption : quint8 { fclop_Trim = 1, fclop_IgnoreEmpty = 2 };
using TFieldContentListOptions = quint8;

class TVClass_Table : public TV_Vorlix, public IVorlixTable, public IVorlixRecordTable {
  VORLIX_CLASS(TVClass_Table, TV_Vorlix)
public:
  // A root table whose structure is a copy of the built-in system structure
  // of that descriptor; the structure stays empty for an unknown descriptor.
  static std::unique_ptr<TVClass_Table> CreateFromSystemStructure(const QString& ADescriptor);

  // --- Structure and identity
  // The own structure; raises when it was released.
  TVClass_TableStructure* GetTableStructure() const;
  void ClearTableStructureInstance();
  TVClass_FieldDefs* GetFieldDefs() const;
  qint32 GetFieldDefsCount_Intf() const;
  TVClass_TableData* GetTableData() const { return GetChild<TVClass_TableData>(2); }
  QString DataDescriptor() const { return GetPVString(4); }
  void SetDataDescriptor(const QString& AValue) { SetPVString(4, AValue); }
  QString GetTableDescriptor() const;
  QString GetStructureDescriptor() const;
  TV_Vorlix* GetTableClassData() const { return AsVorlix(GetObject(3)); }
  void SetTableClassData(std::unique_ptr<TV_Vorlix> AValue) { SetObject(3, std::move(AValue)); }
  bool GetEmptyTableClassData() const;
  qint32 FindFieldIndex(const QString& AName) const;
  // 0 without a description.
  quint16 TableType() const;
  bool LayerHasComponents() const;

  // --- Records
  TVClass_Record* GetRecord(qint32 AIndex) const;
  TVClass_Record* FindRecord(qint32 AIndex) const;
  TVClass_Record* AppendRecord() { return GetTableData()->AppendRecord(); }
  TVClass_Record* AddRecord(const TVClass_Record* ASource);
  TVClass_Record* AppendObjectRecord(bool AUseDefaults);
  TVClass_Record* InsertObjectRecord(qint32 AInsertIndex, bool AUseDefaults);
  bool ObjectRecordNeeded(qint32 ARecordIndex, bool ADoInsert, bool AUseDefaults);
  // A main layer record takes its components with it.
  void DeleteObjectRecord(TVClass_Record* ARecord);
  void DeleteLastEmptyRecords();
  // True when a filled field belongs to the object register.
  bool SetDefaultValues(TVClass_Record* ARecord) const;

  // --- Counting and look-ups
  qint32 GetRecordCountByField(const QString& AFieldName) const;
  TVClass_Record* FindRecordByRecordID(qint32 AID) const;
  TVClass_Record* FindRecordByString(const QString& AValue, const QString& AFieldName) const;
  TVClass_Record* FindRecordByInteger(qint32 AValue, const QString& AFieldName) const;
  TVClass_Record* FindRecordByInteger(qint32 AValue, const QString& AFieldName,
                                      qint32& AIndex) const;
  QString GetRecordFieldData(qint32 ARow, qint32 AField) const;
  void ChangeRecordFieldData(qint32 ARow, qint32 AField, const QString& AValue);
  bool RecordEmpty(const TVClass_Record* ARecord) const;
  bool RecordEmpty(qint32 AIndex) const { return RecordEmpty(FindRecord(AIndex)); }
  bool IsEmptyColumn(qint32 AField) const;

  // --- Columns
  void ClearColumn(qint32 AField);
  void RemoveColumn(qint32 AField);
  void MapToStructure(const TVClass_FieldDefs* ADestinationFieldDefs);
  void RemoveFields(const QList<qint32>& AFieldIndexes);
  bool AppendTable(const TVClass_Table* ATable, bool ADoStructureCheck);
  void AppendTableByStructure(const TVClass_Table* ASourceTable);
  void FieldValuesToStrings(qint32 AField, QStringList& AList,
                            TFieldContentListOptions AOptions) const;
  QString FieldValuesToString(qint32 AField, QChar ADelimiter) const;
  QString FieldValuesToString(qint32 AField, qint32 ADecimals, QChar ADelimiter) const;
  qint32 GetFieldValueCount(qint32 AField) const;
  bool HasFieldValue(qint32 AField, const QString& AValue) const;
  void GetFieldsWithContent(QStringList& AList, qint32 AFirstField) const;
  void GetUsedFieldsValue(QStringList& AList, const QString& AValue, qint32 AFirstField) const;
  QString GetFieldContentByFieldContent(const QString& AResultFieldName,
                                        const QString& AKeyFieldName, qint32 ANumber) const;
  qint32 GetFieldContentList(const QString& AFieldName, QStringList& AList,
                             const TSVO_TableFieldContentListOptions& AOptions, qint32 AFirstRow,
                             qint32 ALastRow) const;
  QString GetFieldContentText(const QString& AFieldName,
                              const TSVO_TableFieldContentListOptions& AOptions, qint32 AFirstRow,
                              qint32 ALastRow) const;
  qint32 GetMaxFieldContentLen(const QString& AFieldName) const;

  // --- Sorting
  void SortBySingleField(qint32 AField, QChar AFieldType);
  void SortByField(qint32 AField1, qint32 AField2, bool ADownSort1, bool ADownSort2);

  // --- Enumeration
  TTable_Records& Records(qint32 AVersionID = -1, qint32 ADetailsID = -1) const;

  // --- Update state
  void STATE_ResetUpdateFlags(bool AHasASBVersions, bool ADataSeqHasBlobs);
  void STATE_SetFullUpdateFlags();
  bool STATE_CalculateUpdated();

  // --- Layer, identifier and detail records
  TVClass_Record* CreateLayerRecord(qint32 ALayerID, bool AUseDefaults, qint32 APosition);
  qint32 GetTypeDependedRecordCount(qint32 ALayerID) const;
  TVClass_Record* FindRecord(qint32 AIndex, qint32 ALayerID, qint32 ALayerIDFld,
                             qint32 ALayerCntFld) const;
  TVClass_Record* FindTypeDependedRecord(qint32 AIndex) const;
  TVClass_Record* FindMainRecord(qint32 ALayerID, qint32 ALayerIDFld, qint32 ALayerCntFld,
                                 qint32& AIndex) const;
  TVClass_Record* FindMainRecord(const TVClass_Record* ARecord, qint32& AMainIndex) const;
  bool FindLayerRecord(qint32 ARecordIndex, qint32 ALayerIDFld, qint32 ALayerCntFld,
                       qint32& ALayerID, qint32& AMainDS, qint32& ASubDS) const;
  TVClass_Record* FindPreviousMainRecord(qint32 ALayerID, qint32 ALayerIDFld,
                                         qint32 ALayerCntFld) const;
  void GetLayerTopBottom(const TVClass_Record* ALayerRecord, double& ADepthFrom, double& ADepthTo,
                         bool& ATopCalculated, bool& ABottomCalculated) const;
  void GetLayerTopBottom(const TVClass_Record* ALayerRecord, double& ADepthFrom,
                         double& ADepthTo) const;
  // The depth range of the layer record at I for the layer queries; see the source for the rules.
  bool CheckLayerRecordRange(const TVClass_Record* ALayerRecord, qint32 I, bool IsNullBased,
                             bool IsDepthNumb, qint32 DepthFromFld, qint32 DepthToFld,
                             double& ADepthFrom, double& ADepthTo) const;
  TVClass_Record* FindRecordByINVID(const QString& ASearchINVID) const;
  TVClass_Record* FindRecordByINVID(const QString& ASearchINVID, qint32& AIndex) const;
  void ChangeINVID(const QString& ANewProjectID, qint32 ANewObjectID);
  // Master data go when the location is not listed, measurement tables lose unlisted records.
  void RemoveRecordsNotInINVIDList(const QStringList* AINVIDList, const QString& ALocationINVID);
  // Among the records of AINVID: the last earlier, the last equal and the first later
  // sampling time.
  void FindBoundRecords(double ASearchDateTime, const QString& AINVID,
                        TVClass_Record*& ABeforeRecord, TVClass_Record*& AExactRecord,
                        TVClass_Record*& AAfterRecord) const;
  // Measurements of one sample at one time: AList gets "SMPID|SMPID|...", ANameList the
  // key text, a tab and the count in parentheses.
  void FindMultipleMesRecords(QStringList& AList, QStringList& ANameList, bool AUseSmpName) const;
  void GetMultipleMesRecords(const QString& AListEntry,
                             TVorlixObjectRefCollection<TVClass_Record>& ARecords) const;
  // The record operations of measured values over every record, with the table's fields.
  void MakeInterpretation(TSVO_InterpretationTypes AWhatToDo);
  void MakeMesLoadInterpretation();
  qint32 GetFreeID(const QString& AGroupField, const QString& AGroupValue, const QString& AIDField,
                   const TVClass_Record* AExcludeRecord, bool AUseGap) const;
  qint32 DetailRecordCount(qint32 ADetailKeyIndex, const QString& AMasterKey) const;
  TVClass_Record* FindDetailRecord(qint32 ARecordIndex, qint32 ADetailKeyIndex,
                                   const QString& AMasterKey) const;
  qint32 GetDetailRecordIndex(const TVClass_Record* ADetailRecord, qint32 ADetailKeyIndex,
                              const QString& AMasterKey) const;

  // --- Selection, interpretation and value conversion (TV_Table_Selection.cpp)
  // Keeps the records the selection chooses; raises the condition error.
  void MakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker);
  // The same without raising: a bad condition may leave part of the records.
  void TryMakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker);
  // The chosen records themselves, not copies, into a list that does not own them.
  void GetSelection(const QString& ASelection,
                    TVorlixObjectRefCollection<TVClass_Record>& ADestination, QChar AMultiJoker,
                    QChar ASingleJoker) const;
  // "$PARAM$" of the formula stands for each record's value of AParamField.
  void CalculateSimpleParamFormel(const QString& AFormel, qint32 AParamField);
  void AddValuesToAllRecords(const TVClass_Record* ASource, qint32 ASourceCount,
                             qint32 AStartIndex, bool ACopyExtMesData);
  // The source table's values, in place, in the units of this table's namesake fields.
  void UNITSYSTEM_ConvertSourceValues(TVClass_Table* ASourceTable) const;
  void UNITSYSTEM_ConvertValues(const QString& AUnitSystem, TConvertValuesOptions AOptions);
  // Codes typed into updated records (fields from 2 on) are replaced by the
  // recoding of their dictionary where the dictionary asks for it.
  void RecodeInputCodes();
  // SMPDATE and SMPTIME (with a table prefix where needed) become one time stamp SMPDATTIM.
  void BuildSMPDATTIM();
  // Date and time-stamp fields become text fields in the stored date forms.
  void ConvertXLSDates();
  // One record per line of "text<TAB>text" with the line number as record id.
  void AddDataSequenceBlobString(qint32 ASNDID, const QString& ABlobString);

  // --- Text import and export (TV_Table_Text.cpp)
  // One record per line (the first is the header with AHasHeader); every part
  // trimmed, a trailing delimiter giving an empty last column; one text column
  // per part of the longest line, named by the header or "Col <n>".
  void ReadFromASCII(const QStringList& AASCIIData, QChar ADelimiter, bool AHasHeader);
  // The file's byte-order mark names its encoding, else the system code page.
  void ReadFromASCII(const QString& AFileName, QChar ADelimiter, bool AHasHeader);
  void CreateASCII(QStringList& ADestination, QChar ADelimiter, TExportHeaderType AHeaderType,
                   const QString& AUnitSystem) const;
  // With the locale's list separator, in the system code page.
  void SaveToSimpleCSV(const QString& AFileName, TExportHeaderType AHeaderType,
                       const QString& AUnitSystem) const;
  // "M : matrix([..],[..]);" for a computer-algebra program.
  void SaveMaximaMatrix(const QString& AFileName) const;
  // A development aid: the descriptor and the lines into Table.txt of the temporary folder.
  void DebugTable() const;
  // Pivots a long-format table (one value per row) into one record per group
  // key with a column per parameter; the other columns reach each value's
  // comment. True when records were made.
  bool TransformLDMTable(const TVClass_Table* ASourceTable,
                         const TVClass_VMesImportDataSourceLDM* AOptions);
  // Reads a laboratory export of "OCT>", "EST>" and "PPA>" lines; true when samples were read.
  bool TransformOctowareTable(const QString& AFileName);

  // --- Object collections as rows (TV_Table_Collections.cpp)
  // One row per item, column j holding property AProperties[j]; each row's
  // tag is its item. Raises "TV_Table: PropertyType undefined" for a listed
  // property that has no row form; the rows made before it stay.
  void CollectionClassToTable(const TV_Vorlix* AVorlixCollectionClass,
                              const QList<qint32>& AProperties);
  // Replaces the collection's items by one item per row, each starting as a
  // copy of the item its row is tagged with; the rows are tagged anew.
  void CollectionTableToClass(TV_Vorlix* AVorlixCollectionClass,
                              const QList<qint32>& AProperties);
  // True when no object (LONGNAME) or project (PRJ_NAME) of this table has
  // its VORLIXGUID in the source table; ADiffs receives those that have.
  bool VorlixGUIDSOK(const TVClass_Table* ASourceTable, TVClass_CopyGUIDsDiffs& ADiffs) const;

  // --- Statistics (TV_Table_Statistics.cpp)
  // A copy of the source (structure, records, class data), narrowed to the
  // INVID list and then by each selection in turn, errors ignored.
  void PrepareDataForCalulation(const TVClass_Table* ASourceTable, const QStringList* AINVIDList,
                                const QString& ALocationINVID, const QStringList& ASelectors);
  void PrepareDataForCalulation(const TVClass_Table* ASourceTable, const QStringList& ASelectors);
  // Over all records of a table ordered by x; widens the global x range.
  void CalculateParameterStatistic(qint32 ATimeXFieldIndex, qint32 AStatisticFieldIndex,
                                   TSummaryStatisticResults& AStatisticResults,
                                   double& AGlobalTimeXMin, double& AGlobalTimeXMax) const;
  // With AUseNormValues only records with x in [0, 1]; the number of values used.
  qint32 CalculateRangeStatistic(qint32 ATimeXFieldIndex, qint32 AStatisticFieldIndex,
                                 TSummaryStatisticResults& AStatisticResults,
                                 bool AUseNormValues) const;
  // Adds to the given results (not reset): no-value markers left out where negative
  // values are not allowed, other negative values counted with their limit.
  void CalculateFieldStatistic(qint32 AFieldIndex, bool AAllowNegativeValue,
                               TSummaryStatisticResults& AStatisticResults,
                               const TVClass_Record* AExcludeRecord) const;
  // 0 for fewer than two numbers or a percentage outside 0 to 100.
  double CalculatePercentil(qint32 AFieldIndex, double APercent) const;
  // "FIRST", "LAST", "MIN", "MAX", "MEAN", "COUNT", ... of a column as text.
  QString CalculateStatisticMacro(const TVClass_FieldDef* AFieldDef, qint32 AFieldIndex,
                                  const QString& AStatisticName, const QString& AOptionalFormat,
                                  const TVClass_Record* AExcludeRecord) const;
  // One result record per period of the date field (ascending in the table):
  // a copy of the period's first record keyed by the period, with the chosen statistics.
  void CalculateTimeStatistic(quint32 AStatisticMethods, TTimeRange ATimeRange,
                              TTimeRangePos ATimeRangePos, qint32 AStartMonth,
                              TVClass_Table* AResultTable, qint32 ADateField, qint32 AValueField,
                              qint32 AResultFieldMean, qint32 AResultFieldSum,
                              qint32 AResultFieldMin, qint32 AResultFieldMinDate,
                              qint32 AResultFieldMax, qint32 AResultFieldMaxDate,
                              qint32 AResultFieldMedian) const;
  // Keeps the runs of records spaced within the range; each run's last record gets 1 in field 4.
  void SelectByMesFrequency(qint32 ADateField, bool AGreaterEqual, double AStartValue,
                            bool ALessEqual, double AStopValue);
  // Device points of a normalised curve (field 0 x, 1 y, 4 point kind) appended
  // to ACurvePoints as field 0 device y, 1 device x and 4 the kind: clipped to
  // the chart's borders, with steps when ADrawStair, run on to the chart's end
  // when ADrawToChartEnd.
  void CalculateCurvePoints(const TWO_System& AWorld, TVClass_Table* ACurvePoints,
                            bool ADrawStair, bool ADrawToChartEnd) const;
  // Scales the column to 0..1 (with at least two records and differing values).
  void Normiere(qint32 AColumnIndex, double& AUsedScale, double& AMinVal);
  void Normiere(qint32 AColumnIndex);

  // --- Comparison-list classification (TV_Table_CompList.cpp)
  // The label of the list that classes ARecord's values: ">" in front when every list is
  // exceeded, "Unit Error" when a value does not convert, empty when no value has a list field.
  QString LISTCOMPARE_ClassificateRecord(const TVClass_CompListGroup* ACompListGroup,
                                         const TVClass_Record* ARecord) const;
  // True when the value of AFieldIndex exceeds the list field; ACompareResult (when given)
  // gets the exceedance row.
  bool LISTCOMPARE_CalculateField(const TVClass_CompListGroup* ACompListGroup,
                                  const TVClass_Record* ARecord, const TVClass_FieldDef* AField,
                                  qint32 AFieldIndex, const TVClass_CompListField* ACompListField,
                                  TVClass_Record* ACompareResult) const;
  bool LISTCOMPARE_CalculateField(const TVClass_CompListGroup* ACompListGroup,
                                  const TVClass_Record* ARecord, const TVClass_FieldDef* AField,
                                  qint32 AFieldIndex,
                                  const TVClass_CompListField* ACompListField) const {
    return LISTCOMPARE_CalculateField(ACompListGroup, ARecord, AField, AFieldIndex,
                                      ACompListField, nullptr);
  }
  // Appends an exceedance row per field of ACalculateFields that ARecord exceeds in ACompList.
  void LISTCOMPARE_CalculateRecord(const TVClass_CompListGroup* ACompListGroup,
                                   const TVClass_CompList* ACompList, const TVClass_Record* ARecord,
                                   const TVClass_FieldDefs* ARecordFieldDefs,
                                   const QStringList& ACalculateFields);

  // --- Field validation
  // Set by the editors while they check a page the user leaves: no required-value check.
  static inline bool Edit_RequiredCheckSuspended = false;
  TTable_GetExtendedValidationInfo FOnGetExtendedValidationInfo;
  // The typing check; AEditContent returns what a dictionary check puts into the control.
  void Edit_ValidateFieldContent(TVClass_Record* AValidateRecord, TTV_ValidInfo& AValidInfo,
                                 QString& AEditContent);
  // The record check of the stored text.
  void Edit_ValidateStaticFieldContent(TVClass_Record* AValidateRecord, TTV_ValidInfo& AValidInfo);
  // Stops at the first invalid field.
  void EDIT_ValidateStaticRecordContent(TVClass_Record* AValidateRecord,
                                        const QList<qint32>& AFields, TTV_ValidInfo& AValidInfo);
  bool Edit_ValidDuplicateDepths(TVClass_Record* AValidateRecord, TTV_ValidInfo& AValidInfo,
                                 const QString& ACurrentDepth) const;
  // The record check of every field of the records to import; failures go into the
  // records' import information.
  void EDIT_ValidateImportData(const QList<qint32>* AIgnoreFields = nullptr);
  // Marks under the faulty parts of AEditSpellChecker.FContent for field InFieldIndex.
  void Edit_SpellFieldContent(TVorlixEditSpellChecker& AEditSpellChecker,
                              TTV_ValidInfo& AValidInfo) const;

  // --- Editing support
  // Stored texts in the user's form: the text for an edit control and for a display control.
  QString Edit_ContentToEditControl(const TVClass_Record* AEditRecord, qint32 AFieldIndex) const;
  QString Edit_ContentToDisplayControl(const TVClass_Record* AEditRecord, qint32 AFieldIndex) const;
  // Stores a control's text in the stored form; true when the record changed. AEditDateTime
  // above 0 is the value of a date or time control.
  bool Edit_ContentFromControl(TVClass_Record* AEditRecord, qint32 AFieldIndex,
                               const QString& AEditContent, double AEditDateTime,
                               QList<qint32>& AUpdateFields);
  // Fills the fields that follow from the changed one.
  void Edit_FieldContentChanged(TVClass_Record* AEditRecord, qint32 AFieldIndex,
                                QList<qint32>& ACalculatedFields, QString& ACalculationMessage);
  // The next test id of a sample record; empty when none can be made.
  QString Edit_GetNewV1TestID(const TVClass_Record* AEditRecord) const;
  // Before a whole object is copied: new identity, identifying fields emptied.
  void BeforeDuplicateObject();
  void Edit_AfterRecordDuplicate(TVClass_Record* AEditRecord);
  void Edit_AfterRecordsDuplicate();
  // False for a write-locked table, a missing field or a read-only field.
  bool EDIT_CanEditField(qint32 AFieldIndex) const;
  // AFixedCols: the 1-based list position of the last fixed column, 0 for none.
  void EDIT_PrepareGridFields(QList<qint32>& AGridFields, qint32& AFixedCols) const;
  // The next new record of "ZOVERUD" starts one depth unit below the current one.
  void Edit_BeforeInsertRecord(const TVClass_Record* ACurrentRecord);
  // Duplicate ids or versioned well construction: store by replacing the whole content.
  bool Edit_ReplaceTableContentInDB() const;

  // --- Dictionary tables (TV_Table_Dictionary.cpp)
  // Appends the columns of a dictionary grid and one row per code, parameter
  // and type parameter, each row tagged with its object.
  void Dictionary_BuildTable(TVClass_Dictionary* ADictionary, bool AForDictionaryEdit);
  // Makes the dictionary's codes equal to the rows. ANormTextIdx and
  // ACategoriesIdx may be -1, AErrors nil. Raises EVorlixError 1740 for a
  // repeated code and 1737 for an empty long text; the rows before stay taken.
  void Dictionary_RefreshCodes(TVClass_Dictionary* ADictionary, qint32 ACodeTextIdx,
                               qint32 ALongTextIdx, qint32 ANormTextIdx, qint32 ACategoriesIdx,
                               quint32 ADefaultCodeBaseOptions,
                               const QString& AInputCategoriesCodes, bool ASEP3Variant,
                               QStringList* AErrors);
  // Adds a code per row of code, long text and norm text (fields 0 to 2).
  // Raises EVorlixError 1740 for a repeated code and 1742 for a long text
  // that cannot be made unique.
  void DICTIONARY_FillFromTable(TVClass_Dictionary* ADictionary, bool AReadNorm) const;
  // The loaded dictionary of the descriptor, or one read from this table's
  // rows when the system registration names it as a database dictionary;
  // nil otherwise.
  TVClass_Dictionary* DICTIONARY_LoadDatabaseDictionary(const QString& ADictionaryDescriptor) const;

  // --- IVorlixTable
  IVorlixRecord* AppendRecord_Intf(qint32 ARecordID) override;
  IVorlixRecord* GetRecord_Intf(qint32 AIndex) const override { return GetRecord(AIndex); }
  qint32 GetRecordCount() const override;
  void DeleteRecord(qint32 AIndex) override { GetTableData()->DeleteRecord(AIndex); }
  IVorlixRecord* FindRecordByFieldValue(qint32 AFieldIndex, const QString& AValue) const override;
  void ClearRecords() override { GetTableData()->ClearRecords(); }
  IVorlixFieldDefs* GetFieldDefs_Intf() const override;

  // --- IVorlixRecordTable
  TVClass_TableStructure* RecordTableStructure() const override;
  qint32 RecordIndexOf(const TVClass_Record* ARecord) const override;
  qint32 MainLayerRecordIndexOf(const TVClass_Record* ARecord) const override;

  QString GetKeyText() const override { return GetTableDescriptor(); }
  QString GetUserClassName() const override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  // The structure when one is found; nil instead of the look-up error.
  TVClass_TableStructure* FindTableStructure() const;
  qint32 FieldCount() const;
  void ValidateContent(TVClass_Record* ARecord, TTV_ValidInfo& AValidInfo, QString AContent,
                       bool ARecordCheck, QString& AEditContent);
  void LayerFields(qint32& ALayerIDFld, qint32& ALayerCntFld) const;
  void ContentToControls(const TVClass_Record* AEditRecord, qint32 AFieldIndex, QString& AEditText,
                         QString& ADisplayText) const;
  // The picture-mask step of a field check; false when the content is only the empty mask.
  static bool ValidatePictureContent(const QString& AEditMask, const QString& AContent,
                                     TTV_ValidInfo& AValidInfo);
  std::unique_ptr<TTable_Records> FRecords;
};
