// Records: one row of an in-memory table, a sparse list of field values kept
// as texts by field index. Every typed read and write goes through one fixed,
// locale-independent text form (numbers with ".", dates "dd.mm.yyyy", times
// "hh:nn", time stamps "dd.mm.yyyy hh:nn:ss.zzz"), so a record's content never
// depends on the user's locale. An empty text is no value.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixCollections.h"
#include "util/Ext_Str_Numbers.h"

#include <memory>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class TMEMClass_MesValueExtension;
class TVClass_MesValueExtension;
class TVClass_FieldDef;
class TVClass_FieldDefs;
class TVClass_TableStructure;
class TVClass_Record;
class TVDO_DF_DataRecord;
class TVDO_DF_ExecuteCommand;
class TVClass_VMesImportRecordInfo;

// The record interface through which tables hand out their rows. The typed
// operations have their base behaviour here, over GetValue and SetValue, so
// that every kind of row reads and writes the same text forms.
class IVorlixRecord {
public:
  virtual ~IVorlixRecord() = default;
  // Filling a fresh record field by field: no look for an existing entry.
  virtual void AddRecordValue(qint32 AFieldIndex, const QString& AValue) {
    SetValue(AFieldIndex, AValue);
  }
  virtual void AddRecordValueInt(qint32 AFieldIndex, qint32 AValue);
  virtual void AddRecordValueDateTime(qint32 AFieldIndex, double AValue);
  virtual void AddRecordValueDate(qint32 AFieldIndex, double AValue);
  virtual void AddRecordValueReal(qint32 AFieldIndex, double AValue);
  // An empty text removes the value.
  virtual void SetValue(qint32 AIndex, const QString& AValue) = 0;
  virtual void SetValueInt(qint32 AFieldIndex, qint32 AValue);
  // Fixed point with ADecimals decimals.
  virtual void SetValueReal(qint32 AFieldIndex, double AValue, qint32 ADecimals);
  // At most 12 significant digits, never an exponent.
  virtual void SetValueReal(qint32 AFieldIndex, double AValue);
  // 0 or NaN removes the value.
  virtual void SetValueTimeStamp(qint32 AFieldIndex, double AValue);
  // The date into one field, "hh:nn" into the other unless the time of day is 0.
  virtual void SetValueTimeStamp(qint32 ADateFieldIndex, qint32 ATimeFieldIndex, double AValue);
  virtual void SetValueDate(qint32 AFieldIndex, double AValue);
  // The value at a field index; empty for no value.
  virtual QString GetValue(qint32 AIndex) const = 0;
  // The value as a whole number; 0 for an empty or unreadable value.
  virtual qint32 GetValueInt(qint32 AIndex) const;
  // AValueOK only for a non-empty valid number.
  virtual double GetValueReal(qint32 AFieldIndex, bool& AValueOK) const;
  // "," and "." both read as the point; NaN for an empty or unreadable value.
  virtual double GetValueReal(qint32 AFieldIndex) const;
  virtual double GetValueReal(const QString& AFieldName) const;
  // Raises EConvertError for a non-empty text that gives no valid date and time.
  virtual double GetValueTimeStamp(qint32 AFieldIndex) const;
  virtual double GetValueTimeStamp(qint32 ADateFieldIndex, qint32 ATimeFieldIndex) const;
  virtual double GetValueDate(qint32 AFieldIndex) const;
  virtual bool GetValueEmpty(qint32 AFieldIndex) const { return GetValue(AFieldIndex).isEmpty(); }
  virtual bool GetValueEmpty(const QString& AFieldName) const {
    return GetValueEmpty(FindFieldIndex(AFieldName));
  }
  // -1 for a row that belongs to no table.
  virtual qint32 GetRecordIndex_Intf() const { return -1; }
  // -1 for a row without structure.
  virtual qint32 FindFieldIndex(const QString& /*AFieldName*/) const { return -1; }
  // Texts of the fields AStartIndex to AEndIndex equal (case-sensitive); true for an empty range.
  virtual bool CompareRecordValues_Intf(const IVorlixRecord* ARecord, qint32 AStartIndex,
                                        qint32 AEndIndex) const;
};

// A plain row of values by position, as the structure tables hand them over.
class TVorlixValueRecord : public IVorlixRecord {
public:
  TVorlixValueRecord() = default;
  explicit TVorlixValueRecord(const QStringList& AValues) : FValues(AValues) {}
  QString GetValue(qint32 AIndex) const override { return FValues.value(AIndex); }
  void SetValue(qint32 AIndex, const QString& AValue) override;
  const QStringList& Values() const { return FValues; }

private:
  QStringList FValues;
};

// What a record asks of the table that holds it: its structure and the
// record's positions. The in-memory table offers it; a record finds the
// nearest ancestor that does.
class IVorlixRecordTable {
public:
  virtual ~IVorlixRecordTable() = default;
  virtual TVClass_TableStructure* RecordTableStructure() const = 0;
  // -1 when the table does not hold the record.
  virtual qint32 RecordIndexOf(const TVClass_Record* ARecord) const = 0;
  virtual qint32 MainLayerRecordIndexOf(const TVClass_Record* ARecord) const = 0;
};

// One field pair of a record match: import record field, tested record field.
class TRecordMatchItem : public TObject {
public:
  qint32 SourceValueIndex = 0;
  qint32 DestValueIndex = 0;
  TVorlixFieldType DestFieldType = vorlft_Text;
  bool MatchCaseSensitive = false;
};

class TRecordMatchItems : public TVorlixObjectCollectionBase<TRecordMatchItem> {};

enum TCombineMethod : quint8 { trec_comb_ID = 0, trec_comb_Display = 1 };

enum TRecordState : quint8 { trst_read = 0, trst_update = 1, trst_new = 2, trst_delete = 3 };
enum TRecordLockType : quint8 { rlockt_None, rlockt_HasMeasurements, rlockt_HasDocuments };
enum TRecordReadOnlyType : quint8 {
  rroyt_NotCalculated,
  rroyt_ReadOnlyConditionTrue,
  rroyt_ReadOnlyConditionFalse,
};

// One value in memory.
class TMEMClass_RecordValue : public TObject {
public:
  TMEMClass_RecordValue();
  ~TMEMClass_RecordValue() override;
  quint16 FieldIndex = 0;
  QString Value;
  TMEMClass_MesValueExtension* MesValExt() const { return FMesValExt.get(); }
  // Creates an empty extension when there is none.
  TMEMClass_MesValueExtension* MesValueExtensionNeed();
  void MesValueExtensionClear();
  // Field index, text and a deep copy of the extension.
  void AssignClass(const TMEMClass_RecordValue* ASource);

private:
  std::unique_ptr<TMEMClass_MesValueExtension> FMesValExt;
};

// The values of one record in insertion order (not sorted by field index).
class TMEMClass_RecordValues : public TVorlixObjectCollectionBase<TMEMClass_RecordValue> {
public:
  TMEMClass_RecordValue* AppendRecordValue();
  // The first entry of the field (linear search); nil when there is none.
  TMEMClass_RecordValue* GetRecordValue(qint32 AIndex) const;
  TMEMClass_RecordValue* RecordValueNeeded(qint32 AIndex);
  void RemoveRecordValue(qint32 AIndex);
  void AssignClass(const TMEMClass_RecordValues* ASource);
};

// The persistent form of one value, made only while a record is stored or compared.
class TVClass_RecordValue : public TV_Vorlix {
  VORLIX_CLASS(TVClass_RecordValue, TV_Vorlix)
public:
  quint16 FieldIndex() const { return PV<TV_PropertyWord16>(1); }
  void SetFieldIndex(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString Value() const { return PV<TV_PropertyString>(2); }
  void SetValue(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  TVClass_MesValueExtension* MesValueExtension() const;
  TVClass_MesValueExtension* MesValueExtensionNeed();
  void MesValueExtensionClear() { FreeObject(3); }

protected:
  void InitClassProperties() override;
};

class TVClass_RecordValues : public TV_Vorlix {
  VORLIX_CLASS(TVClass_RecordValues, TV_Vorlix)
public:
  TVClass_RecordValue* Item(qint32 AIndex) const {
    return static_cast<TVClass_RecordValue*>(CollectionItemClass(AIndex));
  }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// The current item of a record enumeration.
struct TReadVRecValue {
  qint32 FieldIndex = 0;
  QString Value;
  // Not owned; nil when the value has no extension.
  TMEMClass_MesValueExtension* ValueExt = nullptr;
};

class TRecordValueEnumerator {
public:
  explicit TRecordValueEnumerator(const TVClass_Record* ARecord) : FRecord(ARecord) {}
  bool MoveNext();
  TReadVRecValue Current() const;

private:
  const TVClass_Record* FRecord;
  qint32 FValueIndex = -1;
};

class TVClass_Record : public TV_Vorlix, public IVorlixRecord {
  VORLIX_CLASS(TVClass_Record, TV_Vorlix)
public:
  using IVorlixRecord::GetValue;
  using IVorlixRecord::GetValueEmpty;
  using IVorlixRecord::GetValueReal;
  using IVorlixRecord::GetValueTimeStamp;
  using IVorlixRecord::SetValueReal;
  using IVorlixRecord::SetValueTimeStamp;

  // --- Run-time members
  qint32 RecordID = 0;
  bool RecordSelected = false;
  TRecordLockType RecordLockType = rlockt_None;
  TRecordReadOnlyType RecordReadOnlyType = rroyt_NotCalculated;
  // The caller's own pointer; never owned.
  void* VorlixTag = nullptr;

  TRecordState RecordState() const { return static_cast<TRecordState>(PV<TV_PropertyByte>(2)); }
  void SetRecordState(TRecordState AValue) { SetPV<TV_PropertyByte>(2, AValue); }
  TV_Vorlix* RecordClassData() const { return AsVorlix(GetObject(3)); }
  // Takes the object over; the previous one is freed.
  void SetRecordClassData(std::unique_ptr<TV_Vorlix> AValue);
  TMEMClass_RecordValues* MEMValues() const { return FMEMValues.get(); }
  qint32 ValueCount() const { return FMEMValues->Count(); }
  // Of the nearest ancestor table; nil without one.
  TVClass_TableStructure* TableStructure() const;
  qint32 RecordIndex() const;
  qint32 MainLayerRecordIndex() const;
  std::unique_ptr<TRecordValueEnumerator> GetEnumerator() const {
    return std::make_unique<TRecordValueEnumerator>(this);
  }

  // --- Value list
  // Raises the range error for a position outside the list.
  TMEMClass_RecordValue* GetRecordValueAt(qint32 AIndex) const { return FMEMValues->At(AIndex); }
  TMEMClass_RecordValue* ValueNeeded(qint32 AFieldIndex);
  // Appends unless the text is empty; with AValueExt a copy of it is attached.
  void AddValue(qint32 AFieldIndex, const QString& AValue,
                const TMEMClass_MesValueExtension* AValueExt = nullptr);
  void AddRecordValue(qint32 AFieldIndex, const QString& AValue) override;
  void SetValue(qint32 AFieldIndex, const QString& AValue) override;
  // Sets a differing text (case-sensitive) and marks the record updated.
  bool SetValueCheckUpdate(qint32 AFieldIndex, const QString& AValue);
  // Without AOverwrite a field that has a value keeps it.
  bool ChangeValue(qint32 AFieldIndex, const QString& ANewValue, bool AOverwrite);
  void SetValueReal(qint32 AFieldIndex, double AValue, qint32 ADecimals, QChar ADecSeparator);
  // NaN removes the value.
  void SetValueRealOrNAN(qint32 AFieldIndex, double AValue, qint32 ADecimals);
  void SetValueTime(qint32 AFieldIndex, double AValue);

  void Clear();
  void ClearColumn(qint32 AFieldIndex) { FMEMValues->RemoveRecordValue(AFieldIndex); }
  // Frees the value and moves every higher field one down.
  void RemoveColumn(qint32 AFieldIndex);
  void RemoveColumns(qint32 AStartField);
  void ValuesOffsetFieldIndex(qint32 AOffset);
  // A value moves to ADestinationFields[its field]; every other value is freed.
  void MapValues(const QList<qint32>& ADestinationFields);
  bool IsEmpty() const { return FMEMValues->Count() == 0; }
  void AssignValues(const TVClass_Record* ASourceRecord);

  // --- Reading
  QString GetValue(qint32 AFieldIndex) const override;
  QString GetValue(qint32 AFieldIndex, bool& ABelowDetectionLimit) const;
  qint32 GetValueLen(qint32 AFieldIndex) const {
    return static_cast<qint32>(GetValue(AFieldIndex).size());
  }
  // Rounded to ASignifikant significant digits; NaN and false when not a number.
  double GetValueReal(qint32 AFieldIndex, qint32 ASignifikant, bool& AValueOK) const;
  // Rounded to ARoundToDecimals decimals, halves away from zero.
  double GetValueReal(qint32 AFieldIndex, qint32 ARoundToDecimals) const;
  double GetValueRealZero(qint32 AFieldIndex) const;
  // With the user's decimal separator, for showing only.
  QString GetValueRealDisplay(qint32 AFieldIndex) const;
  // In the user's date order and separator, for showing only.
  QString GetValueDateDisplay(qint32 AFieldIndex) const;
  double GetValueTime(qint32 AFieldIndex) const;
  bool GetValueHasCodeType(const QString& AFieldName, qint32 ACodeTypeNumber) const;
  QString GetValueJoinedByFieldNameToControl(const QString& AFieldName) const;
  // True when a field changed; changed fields are added to AUpdateFields.
  bool SetValueJoinedByFieldNameFromControl(const QString& AFieldName, const QString& AValue,
                                            QList<qint32>& AUpdateFields);

  // --- Extensions
  TMEMClass_MesValueExtension* GetValueExtRead(qint32 AFieldIndex) const;
  // Creates the extension of an existing value; nil when the field has no value.
  TMEMClass_MesValueExtension* GetValueExtWrite(qint32 AFieldIndex);
  void ValueExtClear(qint32 AFieldIndex);

  // --- Structure
  qint32 FindFieldIndex(const QString& AFieldName) const override;
  TVClass_FieldDef* FindFieldDef(const QString& AFieldName) const;
  TVClass_FieldDef* HasFieldDef(qint32 AFieldIndex) const;
  bool IsMainLayer(qint32 ALayerCntFldIndex) const { return GetValueInt(ALayerCntFldIndex) == 0; }
  qint32 GetRecordIndex_Intf() const override { return RecordIndex(); }

  // --- Data records of the access layer
  void AssignToDFRecord(TVDO_DF_DataRecord& ADestination) const;
  void AssignFromDFRecord(const TVDO_DF_DataRecord& ASource);
  TVDO_DF_DataRecord* AddDFRecord(TVDO_DF_ExecuteCommand& AExecuteCommand) const;

  // --- Copying values
  void AddValues(const TVClass_Record* ARecord, qint32 ASourceCount, qint32 AStartIndex,
                 bool ACopyExtMesData);
  void AddValuesByName(const TVClass_Record* ASource, const TVClass_FieldDefs* ASourceFields);
  void CopyValue(const TVClass_Record* ASourceRecord, qint32 ASourceIndex,
                 qint32 ADestinationIndex);

  // --- Field-list tests
  bool HasValueForFieldList(const QStringList& AFieldList) const;
  bool FieldsContains(const QString& ASearchString, const QList<qint32>& AFieldList) const;

  // Fills a field definition from a row of the field-definition registry table.
  void BuildFieldDef(TVClass_FieldDef* AFieldDef) const;

  // --- Comparison, matching and display names
  // Every value at or above AStartField is absent here or equal (case-sensitive).
  bool CanCombineRecord(const TVClass_Record* ACombineRecord, qint32 AStartField) const;
  // Adds the values at or above AStartField that are absent here.
  void CombineRecord(const TVClass_Record* ACombineRecord, qint32 AStartField);
  // Fields of this record that the other lacks or holds differently (ignoring case).
  void Compare_GetDifferentFields(const TVClass_Record* ARecord,
                                  TVorlixIntegerCollection& ADiffList) const;
  bool RecordMatch(const IVorlixRecord* AImportRecord,
                   const TRecordMatchItems& ARecordMatchItems) const;
  void GetValuesByCompareDefaults(const TVClass_TableStructure* AStruc, TCombineMethod AMeth,
                                  QStringList& AList) const;
  static QString GenerateDisplayName(quint16 ATabType, const QStringList& AFieldValues);
  bool CollectionCompareItemID(QString& AID) const override;
  QString GetUserClassName() const override;
  // 129 with a table as class data, else 506.
  qint32 GetImageIndex() const override;
  // An attached table, or the tables of an attached table collection, become child nodes.
  void TreeViewUI_CreateChildNodes() override;
  TV_VorlixClass GetFrameClass(TV_Vorlix* AReferenzType) const override;
  TVorlixFrameClass GetDisplayCompareFrame() const override;

  // --- Import state (the class data of an import record)
  // Nil when the class data is no import record information.
  TVClass_VMesImportRecordInfo* VMesImportRecordInfo() const;
  bool VMesImportStateImport() const;
  // Clears the values marked invalid; values missing where required stay.
  void ClearInvalidValues();

  void BeforeTVStore() override;
  void AfterTVStore() override;
  void BeforeCompare() const override;
  void AfterCompare() const override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void AfterInitClass() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;
  void AfterTVLoad() override;

private:
  IVorlixRecordTable* RecordTable() const;
  // The persistent value list of property 1, made from the run-time list.
  void BuildStoredValues();
  void StoreJoinedPiece(const QString& AFieldName, const QString& AValue,
                        QList<qint32>& AUpdateFields, bool& AChanged);

  std::unique_ptr<TMEMClass_RecordValues> FMEMValues;
};

// The marker class whose frame shows one record.
class TVFrame_SingleRecordView : public TV_Vorlix {
  VORLIX_CLASS(TVFrame_SingleRecordView, TV_Vorlix)
};

// --- Import state of measurement records -------------------------------------------

enum TVMesImportValueValidState : quint8 {
  vmivs_IsValid = 0,
  vmivs_IsInValid = 1,
  vmivs_IsInValidEmpty = 2,
};
enum TVMesImportValueUpdateState : quint8 {
  vmius_WithoutParameter = 0,
  vmius_New = 1,
  vmius_Keep = 2,
  vmius_Update = 3,
  vmius_NoUpdate = 4,
  vmius_Calculate = 5,
};
enum TVMesImportRecordState : quint8 {
  vmirs_WithoutMesParamLink = 0,
  vmirs_WithoutMesPointLink = 1,
  vmirs_WithoutData = 2,
  vmirs_UpdateIgnore = 3,
  vmirs_NewIgnore = 4,
  vmirs_NotPlausible = 5,
  vmirs_NewImport = 6,
  vmirs_UpdateImport = 7,
  vmirs_WithoutSampleData = 8,
  vmirs_ErrorInSampleData = 9,
  vmirs_ExistingSampleData = 10,
};

// Colour values of the import grid: red in the low byte.
using TVorlixColorValue = quint32;

// The state of one field of one import record.
class TVClass_VMesImportRecordValueInfo : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VMesImportRecordValueInfo, TV_Vorlix)
public:
  qint16 FieldIndex() const { return GetPVInt16(1); }
  void SetFieldIndex(qint16 AValue) { SetPVInt16(1, AValue); }
  TVMesImportValueValidState ValidState() const {
    return static_cast<TVMesImportValueValidState>(GetPVByte(2));
  }
  void SetValidState(TVMesImportValueValidState AValue) { SetPVByte(2, AValue); }
  QString ValidMessage() const { return GetPVString(3); }
  void SetValidMessage(const QString& AValue) { SetPVString(3, AValue); }
  TVMesImportValueUpdateState UpdateState() const {
    return static_cast<TVMesImportValueUpdateState>(GetPVByte(4));
  }
  void SetUpdateState(TVMesImportValueUpdateState AValue) { SetPVByte(4, AValue); }
  QString OldValue() const { return GetPVString(5); }
  void SetOldValue(const QString& AValue) { SetPVString(5, AValue); }

  QString GetCellHint() const;
};

class TVClass_VMesImportRecordValueInfos : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VMesImportRecordValueInfos, TV_Vorlix)
public:
  TVClass_VMesImportRecordValueInfo* Item(qint32 AIndex) const {
    return static_cast<TVClass_VMesImportRecordValueInfo*>(CollectionItemClass(AIndex));
  }
  TVClass_VMesImportRecordValueInfo* FindValueInfo(qint32 AFieldIndex) const;
  TVClass_VMesImportRecordValueInfo* AddValidInfo(qint32 AFieldIndex,
                                                  TVMesImportValueValidState AValidState,
                                                  const QString& AValidMessage);
  TVClass_VMesImportRecordValueInfo* AddUpdateInfo(qint32 AFieldIndex,
                                                   TVMesImportValueUpdateState AUpdateState);
  bool HasValidState(TVMesImportValueValidState AValidState) const;
  bool HasUpdateState(TVMesImportValueUpdateState AUpdateState) const;
  // A field linked to an import column starts valid and new, an unlinked one without
  // parameter; an info of the field overrides both.
  void GetFieldStates(qint32 AFieldIndex, bool AFieldHasLink,
                      TVMesImportValueValidState& AValidState,
                      TVMesImportValueUpdateState& AUpdateState) const;
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;

private:
  TVClass_VMesImportRecordValueInfo* ValueInfoNeeded(qint32 AFieldIndex);
};

// The checks of one import record, attached to it as its class data.
class TVClass_VMesImportRecordInfo : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VMesImportRecordInfo, TV_Vorlix)
public:
  // The grey of disabled text in the default system colours.
  static constexpr TVorlixColorValue clGrayText = 0x00808080;

  TVMesImportRecordState RecordState() const {
    return static_cast<TVMesImportRecordState>(GetPVByte(1));
  }
  void SetRecordState(TVMesImportRecordState AValue) { SetPVByte(1, AValue); }
  TVClass_VMesImportRecordValueInfos* ValueInfos() const {
    return GetChild<TVClass_VMesImportRecordValueInfos>(2);
  }
  QString PlausiMessage() const { return GetPVString(3); }
  void SetPlausiMessage(const QString& AValue) { SetPVString(3, AValue); }
  bool NeedINVZBEG() const { return GetPVBoolean(4); }
  void SetNeedINVZBEG(bool AValue) { SetPVBoolean(4, AValue); }
  bool NeedINVZEND() const { return GetPVBoolean(5); }
  void SetNeedINVZEND(bool AValue) { SetPVBoolean(5, AValue); }
  bool NeedINVZNAME() const { return GetPVBoolean(6); }
  void SetNeedINVZNAME(bool AValue) { SetPVBoolean(6, AValue); }

  // New or updating import: the record will be written.
  bool IsImportState() const;
  QString GetRecordStateText(bool AUpdateRecordsOption, bool AImportGenData) const;
  void GetCellDrawInfo(qint32 AFieldIndex, bool AFieldHasLink, TVorlixColorValue& ABackGroundColor,
                       TVorlixColorValue& ATextColor) const;
};
