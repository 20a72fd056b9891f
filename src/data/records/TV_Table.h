// The in-memory table: a table structure joined with the records of its table
// data. Database reads fill it through the table interface, writes take its
// records as data records of access-layer commands.
#pragma once

#include "core/TV_OBJ.h"
#include "data/records/TV_Record.h"

#include <memory>
#include <QString>

class IVorlixFieldDefs;
class TVClass_FieldDefs;
class TVClass_TableStructure;
class TVDO_DF_DataRecords;

// The table as the access layer fills and reads it.
class IVorlixTable {
public:
  virtual ~IVorlixTable() = default;
  virtual IVorlixRecord* AppendRecord_Intf(qint32 ARecordID) = 0;
  virtual IVorlixRecord* GetRecord_Intf(qint32 AIndex) const = 0;
  virtual qint32 GetRecordCount() const = 0;
  virtual void DeleteRecord(qint32 AIndex) = 0;
  // The first record whose text in the field equals AValue; nil when none.
  virtual IVorlixRecord* FindRecordByFieldValue(qint32 AFieldIndex, const QString& AValue) const = 0;
  virtual void ClearRecords() = 0;
  virtual IVorlixFieldDefs* GetFieldDefs_Intf() const = 0;
};

// The records of one table, in table order.
class TVClass_TableData : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TableData, TV_Vorlix)
public:
  TVClass_Record* Record(qint32 AIndex) const;
  TVClass_Record* AppendRecord() { return AddClassToCollection<TVClass_Record>(); }
  TVClass_Record* AppendRecord(qint32 ARecordID, bool ARecordUpdated);
  void DeleteRecord(qint32 AIndex);
  void ClearRecords() { FreeAll(); }
  // Frees the entries of ADataRecords and adds one data record (id 0) per record.
  void AssignDataToVDO(TVDO_DF_DataRecords& ADataRecords) const;
  qint32 FindRecordIndexByFieldValue(qint32 AFieldIndex, const QString& AValue) const;
  // The smallest positive id no record uses.
  qint32 RecordIDs_GetFreeRecordID() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 505; }

protected:
  void InitClassProperties() override;
};

class TVClass_Table : public TV_Vorlix, public IVorlixTable {
  VORLIX_CLASS(TVClass_Table, TV_Vorlix)
public:
  // A root table whose structure is a copy of the built-in system structure
  // of that descriptor; the structure stays empty for an unknown descriptor.
  static std::unique_ptr<TVClass_Table> CreateFromSystemStructure(const QString& ADescriptor);

  TVClass_TableStructure* GetTableStructure() const;
  TVClass_FieldDefs* GetFieldDefs() const;
  TVClass_TableData* GetTableData() const { return GetChild<TVClass_TableData>(2); }
  QString DataDescriptor() const { return GetPVString(4); }
  void SetDataDescriptor(const QString& AValue) { SetPVString(4, AValue); }
  QString GetTableDescriptor() const;
  qint32 FindFieldIndex(const QString& AName) const;

  TVClass_Record* GetRecord(qint32 AIndex) const;
  TVClass_Record* FindRecord(qint32 AIndex) const;
  TVClass_Record* AppendRecord() { return GetTableData()->AppendRecord(); }

  // --- IVorlixTable
  IVorlixRecord* AppendRecord_Intf(qint32 ARecordID) override;
  IVorlixRecord* GetRecord_Intf(qint32 AIndex) const override { return GetRecord(AIndex); }
  qint32 GetRecordCount() const override;
  void DeleteRecord(qint32 AIndex) override { GetTableData()->DeleteRecord(AIndex); }
  IVorlixRecord* FindRecordByFieldValue(qint32 AFieldIndex, const QString& AValue) const override;
  void ClearRecords() override { GetTableData()->ClearRecords(); }
  IVorlixFieldDefs* GetFieldDefs_Intf() const override;

  QString GetKeyText() const override { return GetTableDescriptor(); }
  QString GetUserClassName() const override;

protected:
  void InitClassProperties() override;
};
