// The record interface: one row of an in-memory table as other modules reach
// it. Values are texts in a fixed, locale-independent form (numbers with ".").
#pragma once

#include "core/TV_OBJ.h"

#include <map>
#include <QString>
#include <QStringList>

class IVorlixRecord {
public:
  virtual ~IVorlixRecord() = default;
  // The value at a field index; empty for no value.
  virtual QString GetValue(qint32 AIndex) const = 0;
  // The value as a whole number; 0 for an empty or unreadable value.
  virtual qint32 GetValueInt(qint32 AIndex) const;
  // An empty text removes the value.
  virtual void SetValue(qint32 AIndex, const QString& AValue) = 0;
  bool GetValueEmpty(qint32 AIndex) const { return GetValue(AIndex).isEmpty(); }
  // Typed writes in the stored text forms: decimal, general real with ".",
  // dd.mm.yyyy, dd.mm.yyyy hh:nn:ss.zzz (0 removes the value).
  void SetValueInt(qint32 AIndex, qint64 AValue) { SetValue(AIndex, QString::number(AValue)); }
  void SetValueReal(qint32 AIndex, double AValue);
  void SetValueDate(qint32 AIndex, double AValue);
  void SetValueTimeStamp(qint32 AIndex, double AValue);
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

enum TRecordState : quint8 { trst_read, trst_update, trst_new, trst_delete };

// One row of an in-memory table: a sparse set of texts by field index, the
// record id and the state for saving.
class TVClass_Record : public TV_Vorlix, public IVorlixRecord {
  VORLIX_CLASS(TVClass_Record, TV_Vorlix)
public:
  QString GetValue(qint32 AIndex) const override;
  void SetValue(qint32 AIndex, const QString& AValue) override;
  // Sets the value and the state trst_update when the text changes.
  bool SetValueCheckUpdate(qint32 AIndex, const QString& AValue);
  qint32 ValueCount() const { return static_cast<qint32>(FValues.size()); }
  void Clear() { FValues.clear(); }
  void AssignValues(const TVClass_Record& ASource) { FValues = ASource.FValues; }
  const std::map<quint16, QString>& Values() const { return FValues; }

  TRecordState RecordState() const { return static_cast<TRecordState>(GetPVByte(2)); }
  void SetRecordState(TRecordState AValue) { SetPVByte(2, AValue); }

  qint32 RecordID = 0;
  bool RecordSelected = false;

  QString GetUserClassName() const override { return QStringLiteral("Record"); }

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  std::map<quint16, QString> FValues;
};
