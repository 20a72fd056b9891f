// Measured-value extensions: up to 27 qualifying values beside a measured
// number (detection-limit sign, method, laboratory and sample data, status,
// who created, edited and flagged it, and when). In memory a value keeps them as
// "number=value" lines; the persistent class holds the same values as numbered
// properties for class streams and editors. The column names, numbers and read
// types are the table of MesValueExtensionFields (schema).
#pragma once

#include "core/TV_OBJ.h"
#include "schema/TV_SchemaServices.h"

#include <QString>
#include <QStringList>

// Numbers of the status codes that MesCond holds.
inline constexpr qint32 MesCondCreated = 1;
inline constexpr qint32 MesCondInvoiced = 5;

// The extension of one value in memory: one line "number=value" per value set.
class TMEMClass_MesValueExtension : public QStringList {
public:
  // A missing line is appended (also for an empty value); an empty value removes a present one.
  void SetExtensionValue(qint32 AIndex, const QString& AValue);
  // Empty when there is no line of that number.
  QString GetExtensionValue(qint32 AIndex) const;
  // 0 when empty or not an integer.
  qint32 GetExtensionValueInt(qint32 AIndex) const;
  // "dd.mm.yyyy"; 0 when empty or invalid.
  double GetExtensionValueDate(qint32 AIndex) const;
  // "dd.mm.yyyy hh:nn:ss.zzz"; 0 when empty or invalid, so that one damaged
  // line never stops a whole record from being read or stored.
  double GetExtensionValueDateTime(qint32 AIndex) const;
  void SetExtensionValueInt(qint32 AIndex, qint32 AValue);
  void SetExtensionValueDate(qint32 AIndex, double AValue);
  void SetExtensionValueDateTime(qint32 AIndex, double AValue);

  QString MesChar() const { return GetExtensionValue(2); }
  void SetMesChar(const QString& AValue) { SetExtensionValue(2, AValue); }
  QString MesSensib() const { return GetExtensionValue(4); }
  void SetMesSensib(const QString& AValue) { SetExtensionValue(4, AValue); }
  qint32 MesMethod() const { return GetExtensionValueInt(5); }
  void SetMesMethod(qint32 AValue) { SetExtensionValueInt(5, AValue); }
  QString MesComment() const { return GetExtensionValue(7); }
  void SetMesComment(const QString& AValue) { SetExtensionValue(7, AValue); }
  QString MesLaboratory() const { return GetExtensionValue(8); }
  void SetMesLaboratory(const QString& AValue) { SetExtensionValue(8, AValue); }
  QString MesLabNr() const { return GetExtensionValue(9); }
  void SetMesLabNr(const QString& AValue) { SetExtensionValue(9, AValue); }
  QString MesEvidence() const { return GetExtensionValue(10); }
  void SetMesEvidence(const QString& AValue) { SetExtensionValue(10, AValue); }
  QString MesConfidence() const { return GetExtensionValue(11); }
  void SetMesConfidence(const QString& AValue) { SetExtensionValue(11, AValue); }
  QString MesMatrix() const { return GetExtensionValue(12); }
  void SetMesMatrix(const QString& AValue) { SetExtensionValue(12, AValue); }
  QString MesExtraction() const { return GetExtensionValue(13); }
  void SetMesExtraction(const QString& AValue) { SetExtensionValue(13, AValue); }
  double MesDate() const { return GetExtensionValueDate(14); }
  void SetMesDate(double AValue) { SetExtensionValueDate(14, AValue); }
  QString MesTime() const { return GetExtensionValue(15); }
  void SetMesTime(const QString& AValue) { SetExtensionValue(15, AValue); }
  QString MesPlausibility() const { return GetExtensionValue(16); }
  void SetMesPlausibility(const QString& AValue) { SetExtensionValue(16, AValue); }
  QString MesPreparation() const { return GetExtensionValue(17); }
  void SetMesPreparation(const QString& AValue) { SetExtensionValue(17, AValue); }
  QString MesResultRelation() const { return GetExtensionValue(18); }
  void SetMesResultRelation(const QString& AValue) { SetExtensionValue(18, AValue); }
  QString MesInterpretation() const { return GetExtensionValue(19); }
  void SetMesInterpretation(const QString& AValue) { SetExtensionValue(19, AValue); }
  QString MesCond() const { return GetExtensionValue(20); }
  void SetMesCond(const QString& AValue) { SetExtensionValue(20, AValue); }
  QString FieldLab() const { return GetExtensionValue(21); }
  void SetFieldLab(const QString& AValue) { SetExtensionValue(21, AValue); }
  double MesMature() const { return GetExtensionValueDate(22); }
  void SetMesMature(double AValue) { SetExtensionValueDate(22, AValue); }
  double CreateDate() const { return GetExtensionValueDateTime(23); }
  void SetCreateDate(double AValue) { SetExtensionValueDateTime(23, AValue); }
  QString CreateUser() const { return GetExtensionValue(24); }
  void SetCreateUser(const QString& AValue) { SetExtensionValue(24, AValue); }
  double EditDate() const { return GetExtensionValueDateTime(25); }
  void SetEditDate(double AValue) { SetExtensionValueDateTime(25, AValue); }
  QString EditUser() const { return GetExtensionValue(26); }
  void SetEditUser(const QString& AValue) { SetExtensionValue(26, AValue); }
  qint32 QualiFlag() const { return GetExtensionValueInt(27); }
  void SetQualiFlag(qint32 AValue) { SetExtensionValueInt(27, AValue); }
  QString QualiText() const { return GetExtensionValue(28); }
  void SetQualiText(const QString& AValue) { SetExtensionValue(28, AValue); }
  double QualiDate() const { return GetExtensionValueDateTime(29); }
  void SetQualiDate(double AValue) { SetExtensionValueDateTime(29, AValue); }
  QString QualiUser() const { return GetExtensionValue(30); }
  void SetQualiUser(const QString& AValue) { SetExtensionValue(30, AValue); }

  bool HasData() const;
  // The detection-limit sign is exactly "<".
  bool HasBelowChar() const { return MesChar() == QStringLiteral("<"); }
  // The text of the status code; empty for an unknown code.
  QString MesCondText() const;
  // "COLUMN: value" per non-empty value in column order, joined by CR LF.
  QString GetExtMesValText() const;
  quint32 HashCode() const;
};

// The persistent form: the 27 values as properties of the column numbers.
class TVClass_MesValueExtension : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueExtension, TV_Vorlix)
public:
  QString MesChar() const { return PV<TV_PropertyString>(2); }
  void SetMesChar(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString MesSensib() const { return PV<TV_PropertyString>(4); }
  void SetMesSensib(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  qint32 MesMethod() const { return PV<TV_PropertyInt32>(5); }
  void SetMesMethod(qint32 AValue) { SetPV<TV_PropertyInt32>(5, AValue); }
  QString MesComment() const { return PV<TV_PropertyString>(7); }
  void SetMesComment(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }
  QString MesLaboratory() const { return PV<TV_PropertyString>(8); }
  void SetMesLaboratory(const QString& AValue) { SetPV<TV_PropertyString>(8, AValue); }
  QString MesLabNr() const { return PV<TV_PropertyString>(9); }
  void SetMesLabNr(const QString& AValue) { SetPV<TV_PropertyString>(9, AValue); }
  QString MesEvidence() const { return PV<TV_PropertyString>(10); }
  void SetMesEvidence(const QString& AValue) { SetPV<TV_PropertyString>(10, AValue); }
  QString MesConfidence() const { return PV<TV_PropertyString>(11); }
  void SetMesConfidence(const QString& AValue) { SetPV<TV_PropertyString>(11, AValue); }
  QString MesMatrix() const { return PV<TV_PropertyString>(12); }
  void SetMesMatrix(const QString& AValue) { SetPV<TV_PropertyString>(12, AValue); }
  QString MesExtraction() const { return PV<TV_PropertyString>(13); }
  void SetMesExtraction(const QString& AValue) { SetPV<TV_PropertyString>(13, AValue); }
  double MesDate() const { return PV<TV_PropertyDateTime>(14); }
  void SetMesDate(double AValue) { SetPV<TV_PropertyDateTime>(14, AValue); }
  QString MesTime() const { return PV<TV_PropertyString>(15); }
  void SetMesTime(const QString& AValue) { SetPV<TV_PropertyString>(15, AValue); }
  QString MesPlausibility() const { return PV<TV_PropertyString>(16); }
  void SetMesPlausibility(const QString& AValue) { SetPV<TV_PropertyString>(16, AValue); }
  QString MesPreparation() const { return PV<TV_PropertyString>(17); }
  void SetMesPreparation(const QString& AValue) { SetPV<TV_PropertyString>(17, AValue); }
  QString MesResultRelation() const { return PV<TV_PropertyString>(18); }
  void SetMesResultRelation(const QString& AValue) { SetPV<TV_PropertyString>(18, AValue); }
  QString MesInterpretation() const { return PV<TV_PropertyString>(19); }
  void SetMesInterpretation(const QString& AValue) { SetPV<TV_PropertyString>(19, AValue); }
  QString MesCond() const { return PV<TV_PropertyString>(20); }
  void SetMesCond(const QString& AValue) { SetPV<TV_PropertyString>(20, AValue); }
  QString FieldLab() const { return PV<TV_PropertyString>(21); }
  void SetFieldLab(const QString& AValue) { SetPV<TV_PropertyString>(21, AValue); }
  double MesMature() const { return PV<TV_PropertyDateTime>(22); }
  void SetMesMature(double AValue) { SetPV<TV_PropertyDateTime>(22, AValue); }
  double CreateDate() const { return PV<TV_PropertyDateTime>(23); }
  void SetCreateDate(double AValue) { SetPV<TV_PropertyDateTime>(23, AValue); }
  QString CreateUser() const { return PV<TV_PropertyString>(24); }
  void SetCreateUser(const QString& AValue) { SetPV<TV_PropertyString>(24, AValue); }
  double EditDate() const { return PV<TV_PropertyDateTime>(25); }
  void SetEditDate(double AValue) { SetPV<TV_PropertyDateTime>(25, AValue); }
  QString EditUser() const { return PV<TV_PropertyString>(26); }
  void SetEditUser(const QString& AValue) { SetPV<TV_PropertyString>(26, AValue); }
  qint32 QualiFlag() const { return PV<TV_PropertyInt32>(27); }
  void SetQualiFlag(qint32 AValue) { SetPV<TV_PropertyInt32>(27, AValue); }
  QString QualiText() const { return PV<TV_PropertyString>(28); }
  void SetQualiText(const QString& AValue) { SetPV<TV_PropertyString>(28, AValue); }
  double QualiDate() const { return PV<TV_PropertyDateTime>(29); }
  void SetQualiDate(double AValue) { SetPV<TV_PropertyDateTime>(29, AValue); }
  QString QualiUser() const { return PV<TV_PropertyString>(30); }
  void SetQualiUser(const QString& AValue) { SetPV<TV_PropertyString>(30, AValue); }

  // Every property from the list form (a missing integer or date becomes 0).
  void AssignMEM2ClassItems(const TMEMClass_MesValueExtension& AList);
  void AssignClass2MEMItems(TMEMClass_MesValueExtension& AList) const;
};
