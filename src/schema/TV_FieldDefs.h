// The field list: the ordered field definitions of one table, of a
// measurement data type, of a system table or of an in-memory result. The list
// order is the column order; a field's counter is normally its position + 1.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_SchemaTypes.h"

#include <QString>
#include <QStringList>

class TVClass_IDList;
class TVDO_DF_TabDef;

// The field list as the database layer reaches it without knowing the class.
class IVorlixFieldDefs {
public:
  virtual ~IVorlixFieldDefs() = default;
  virtual qint32 Count() const = 0;
  virtual bool HasField(const QString& AName) const = 0;
  // Raises the range error for an index out of range.
  virtual IVorlixFieldDef* GetFieldDef_Intf(qint32 AIndex) const = 0;
  virtual void AddField_Intf(const QString& AName, TVorlixFieldType AFieldType, quint8 ALength,
                             qint32 APhysicalDataType, qint32 APhysicalIndex) = 0;
};

class TVClass_FieldDefs : public TV_Vorlix, public IVorlixFieldDefs {
  VORLIX_CLASS(TVClass_FieldDefs, TV_Vorlix)
public:
  qint32 Count() const override { return TV_Vorlix::Count(); }
  // The field at AIndex; raises the range error outside the list.
  TVClass_FieldDef* Field(qint32 AIndex) const;

  // --- Finding fields
  qint32 FindFieldIndex(const QString& AName) const;
  bool FindFieldIndex(const QString& AName, qint32& AIndex) const;
  TVClass_FieldDef* FindFieldDef(const QString& AName) const;
  TVClass_FieldDef* FindFieldDef(const QString& AName, qint32& AIndex) const;
  bool HasField(const QString& AName) const override { return FindFieldIndex(AName) != -1; }
  bool HasField(const QStringList& ANames) const;
  bool HasField(TVorlixFieldType AFieldType) const;
  // Matches the part of each field name after its first ":".
  qint32 FindTableFieldIndex(const QString& AName) const;
  // The whole name first, then the part after the first ".".
  qint32 FindAnyFieldIndex(const QString& AName) const;
  TVClass_FieldDef* FindFieldDefByParamId(quint32 AID) const;
  TVClass_FieldDef* FindFieldDefLong(const QString& AText) const;
  // Also matches long names that differ only in the unit after the last "[".
  TVClass_FieldDef* FindFieldLongDynUnits(const QString& AText) const;
  QString GetFieldName(qint32 AIndex) const;
  QString GetFieldLongName(qint32 AIndex) const;
  QString GetFieldDictionaryDesc(qint32 AIndex) const;
  QString GetFieldDictionaryDesc(const QString& AName) const;
  bool HasDictionaryDesc(const QString& ADescriptor) const;
  qint32 GetFirstPrimarySignField() const;
  qint32 GetLastFixedCol() const;
  QString GetOffsetFieldName() const;
  TVClass_FieldDef* FindDepthField() const;
  qint32 FindDepthFieldIndex() const;
  qint32 SAMPLES_GetBestZEndField(bool AHasOffsets) const;
  qint32 GetNumericDisplayDecimals(qint32 AIndex, TFieldUnitType AUnitType,
                                   const QString& AUnitSystem) const;
  qint32 GetDatabaseUnitDisplayDecimals(qint32 AIndex) const;
  qint32 GetLayoutUnitSystemDisplayDecimals(qint32 AIndex) const {
    return GetDatabaseUnitDisplayDecimals(AIndex);
  }
  // The length of a text split over the fields NAME1 to NAME9.
  qint32 JoinedMemoLength(const QString& AName) const;
  bool HasSameFields(const TVClass_FieldDefs* AOther) const;
  qint32 CheckMaxField(qint32 AMax) const;

  // --- Adding fields
  TVClass_FieldDef* AddField(const QString& AName, const QString& AType, quint8 ALength,
                             quint8 ADecimals, quint16 ACounter, quint32 AOptions,
                             const QString& ALongName, const QString& ADictionary,
                             const QString& AGroup, const QString& AUnit, const QString& AFormat,
                             const QString& ADefault, qint32 APhysicalDataType);
  TVClass_FieldDef* AddField(const QString& AName, const QString& AType, quint8 ALength,
                             quint8 ADecimals, quint16 ACounter, quint32 AOptions,
                             const QString& ALongName);
  TVClass_FieldDef* AddField(const QString& AName, const QString& AType, quint8 ALength,
                             quint8 ADecimals, quint16 ACounter, quint32 AOptions,
                             quint16 ALongNameTextID);
  TVClass_FieldDef* AddField(const QString& AName, const QString& AType, quint8 ALength,
                             quint8 ADecimals);
  TVClass_FieldDef* AddField(const QString& AName, const QString& AType, quint8 ALength,
                             quint8 ADecimals, const QString& ALongName);
  TVClass_FieldDef* AddTextFieldDef(const QString& AName, quint8 ALength, const QString& ALongName);
  TVClass_FieldDef* AddMemoFieldDef(const QString& AName, const QString& ALongName);
  TVClass_FieldDef* AddIntFieldDef(const QString& AName, const QString& ALongName);
  TVClass_FieldDef* AddDoubleFieldDef(const QString& AName, const QString& ALongName);
  TVClass_FieldDef* AddDateFieldDef(const QString& AName, const QString& ALongName);
  TVClass_FieldDef* AddTimeStampFieldDef(const QString& AName, const QString& ALongName);
  IVorlixFieldDef* GetFieldDef_Intf(qint32 AIndex) const override { return Field(AIndex); }
  void AddField_Intf(const QString& AName, TVorlixFieldType AFieldType, quint8 ALength,
                     qint32 APhysicalDataType, qint32 APhysicalIndex) override;
  void AddStringFields();
  void AddFieldPrjID();
  void RemoveFieldPrjID();
  void ExtendPrMgr_ZarizO();
  bool HasExtendPrMgr_ZarizO() const { return HasField(QStringLiteral("PRJ_GEOPOS")); }
  void AppendFields(const TVClass_FieldDefs* ASource, qint32 AFrom, qint32 ATo,
                    TAppendFieldsOptions AOptions, const QString& APrefix);
  void AppendFields(const TVClass_FieldDefs* ASource);
  // This list becomes ASource preceded by the four history fields.
  void PrepareForHistory(const TVClass_FieldDefs* ASource);

  // --- Removing fields
  void RemoveField(const QString& AName);
  void DeleteByMissingProperty(const QString& AProperty);
  void DeleteByNotInFieldDefs(const TVClass_FieldDefs* AOther);
  void DeleteByNotInFieldList(const QStringList& ANames);
  void DeleteByNotInIDList(const TVClass_IDList* AIDs);
  void MES_RemoveUnselected();
  void Split(const TVClass_FieldDefs* ASelected, TVClass_FieldDefs* ANotSelected) const;

  // --- Counters
  void RenumberFieldCnt();
  void SetFieldCnt() { RenumberFieldCnt(); }
  bool FldCntOK() const;
  qint32 GetHighestFieldCnt() const;
  void RenumberFldCntStructureGroups();

  // --- Lists
  QString GetSQLFieldList(const QString& ATableName) const;
  void GetDescriptorList(QStringList& AList) const;
  void GetNameDescriptorList(QStringList& AList) const;
  void GetFieldNamesExt(TVorlixStringObjects& AList, TLTO_BuildFieldListOptions AOptions,
                        const QString& APrefix, qint32 AFirst, qint32 ALast) const;
  void GetFieldNamesExt(TVorlixStringObjects& AList, TLTO_BuildFieldListOptions AOptions,
                        qint32 AFirst) const {
    GetFieldNamesExt(AList, AOptions, QString(), AFirst, -1);
  }
  void GetFieldNamesExt(TVorlixStringObjects& AList, TLTO_BuildFieldListOptions AOptions) const {
    GetFieldNamesExt(AList, AOptions, QString(), -1, -1);
  }
  // Counts fields with a dictionary; appends each new descriptor to AList when given.
  qint32 GetDictionaryList(QStringList* AList) const;
  void GetFieldsWithReservedName(TVClass_FieldDefs* ADestination) const;
  void GetTableNames(QStringList& AList) const;
  void GetFieldNamesByProperty(QStringList& AList, const QString& AProperty) const;
  bool HasRecodeDictionaries() const;

  // --- Database table definitions
  void AssignToDFTabDef(TVDO_DF_TabDef& ADestination) const;
  void GetPhysDataTypesFromDFTabDef(const TVDO_DF_TabDef& ADefinition);
  void AppendFieldsFromDFTabDef(const TVDO_DF_TabDef& ADefinition);

  // --- Comparison: raises EVorlixError 1887, 1888, 1916 or 1917 at the first misfit.
  void CompareFieldDefs(const TVClass_FieldDefs* AExpected, qint32 ACountToCheck) const;

  // --- Bulk changes of all fields
  void RenameDotFieldNames();
  void SetFldLongFromFldName();
  void AddFieldNamePrefix(const QString& APrefix);
  void RenameField(const QString& AName, const QString& ANewName);
  void SetIsNegativeAllowedFlag(bool AValue);
  void RemoveFixedColFlags();
  void RemoveUniqueIndexes();
  void AssignDefaultValues(const TVClass_FieldDefs* ASource);
  void PrepareNIPROValidateImmediateChange();
  void SetDisplayLen(const QString& AName, qint32 ALength);
  void SetDateFieldDefToString();
  void MES_ResetValueCount();
  bool MES_WithoutValueCount(const QStringList* AOptionalParams = nullptr) const;
  qint32 MES_ParamCount() const { return Count(); }
  void MES_ChangeSMPDateField(bool AToTimeStamp);
  void PARAMID_ClearAll();
  quint32 PARAMID_GetHighest() const;
  void PARAMID_Actualize(quint32& ANextID);
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID);
  bool HasUnitSystem(const QString& AGUID) const;
  void RemoveUnitSystem(const QString& AGUID);
  bool HasFieldUnitConvert() const;
  void DetectImportUnits();
  void ConvertDynamicUnitToUCSSystem();
  void Internal_AddDisplayUnitsToMeter();
  qint32 DetectUnknownUnitSymbols(QStringList& AProtocol) const;
  void SYSTEM_Update(const TVClass_FieldDefs* ASource);
  void ChangeDictionaryItemDescriptor(const QString& AOld, const QString& ANew);
  void PrepareForDBCompare();

  // --- Overridden operations
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitClassProperties() override;

private:
  TVClass_FieldDef* NewField(const QString& AName, const QString& ALongName);
  TVClass_FieldDef* AddTypedField(const QString& AName, const QString& ALongName,
                                  TVorlixFieldType AType);
  template <class TKeep> void DeleteWhere(TKeep AKeep);
};
