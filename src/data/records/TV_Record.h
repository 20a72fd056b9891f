// The record interface: one row of an in-memory table as other modules reach
// it. Values are texts in a fixed, locale-independent form (numbers with ".").
#pragma once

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
