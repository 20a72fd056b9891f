// The condition tree of a single query: groups of conditions, each a field
// and a condition text, joined by AND inside a group and OR between groups,
// and the WHERE text it gives for execution, preview and records in memory.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

// Build options of query texts (bit values).
enum TVQ_QueryBuildSQLOption : quint8 {
  qbusqlo_GIS = 1,
  qbusqlo_Preview = 2,
  qbusqlo_Execute = 4,
  qbusqlo_NoDistinct = 8,
};
using TVQ_QueryBuildSQLOptions = quint8;

class TVClass_VQAnd : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQAnd, TV_Vorlix)
public:
  QString FieldName() const { return PV<TV_PropertyString>(1); }
  void SetFieldName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString Condition() const { return PV<TV_PropertyString>(2); }
  void SetCondition(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString DefaultValue() const { return PV<TV_PropertyString>(3); }
  void SetDefaultValue(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  bool ParamRequired() const { return GetPVBoolean(4); }
  void SetParamRequired(bool AValue) { SetPVBoolean(4, AValue); }
  QString LastParamValue() const { return PV<TV_PropertyString>(5); }
  void SetLastParamValue(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  QString LastOperator() const { return PV<TV_PropertyString>(6); }
  void SetLastOperator(const QString& AValue) { SetPV<TV_PropertyString>(6, AValue); }
  bool AddDistanceValue() const { return GetPVBoolean(7); }
  void SetAddDistanceValue(bool AValue) { SetPVBoolean(7, AValue); }
  double DistanceValue() const { return PV<TV_PropertyReal>(8); }
  void SetDistanceValue(double AValue) { SetPV<TV_PropertyReal>(8, AValue); }

  // Run-time members of one execution.
  QString RuntimeParam;
  QString FinalCondition;
  QString FinalOperator;

  bool IsDefined() const { return !FieldName().isEmpty() && !Condition().isEmpty(); }
  // The condition holds the parameter marker ":?".
  bool IsParam() const;
  // "INTREE", which only the record evaluation understands.
  bool UseExtendedSyntax() const;
  bool UseInWhere() const;

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;
};

class TVClass_VQAnds : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQAnds, TV_Vorlix)
public:
  TVClass_VQAnd* AndAt(qint32 AIndex) const;

protected:
  void InitClassProperties() override;
};

class TVClass_VQOr : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQOr, TV_Vorlix)
public:
  TVClass_VQAnds* Ands() const { return GetChild<TVClass_VQAnds>(1); }
  TVClass_VQAnd* AddAnd();
  TVClass_VQAnd* AddAnd(const QString& AFieldName, const QString& ACondition, bool ARequired);
  bool UseExtendedSyntax() const;
};

class TVClass_VQWhere : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQWhere, TV_Vorlix)
public:
  TVClass_VQOr* OrAt(qint32 AIndex) const;
  TVClass_VQOr* AddOr();
  bool UseExtendedSyntax() const;
  bool HasParams() const;
  // Sets the final conditions; true when a parameter still lacks its value.
  bool CheckFinalConditions();
  void ClearParams();
  // AFieldNamesInDollars writes fields as "$FIELD$", the form in which
  // records in memory are tested.
  QString GetWhereClausel(TVQ_QueryBuildSQLOptions AOptions, bool AFieldNamesInDollars) const;

protected:
  void InitClassProperties() override;

private:
  // The swapped joiners of a single query above; no such query holds this
  // tree yet, so the normal form applies.
  bool AndTree() const { return false; }
  void ForEachAnd(const std::function<void(TVClass_VQAnd*)>& AProc) const;
};
