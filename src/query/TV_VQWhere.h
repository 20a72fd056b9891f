// The condition tree of a single query: groups of conditions, each a field
// and a condition text, joined by AND inside a group and OR between groups,
// and the WHERE text it gives for execution, preview and records in memory.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// Build options of query texts (bit values).
enum TVQ_QueryBuildSQLOption : quint8 {
  qbusqlo_GIS = 1,
  qbusqlo_Preview = 2,
  qbusqlo_Execute = 4,
  qbusqlo_NoDistinct = 8,
};
using TVQ_QueryBuildSQLOptions = quint8;

// Operators a user may choose for a parameter: the only operator texts that
// reach a statement from outside the stored query.
bool IsAllowedQueryOperator(const QString& AOperator);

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

  // Run-time members of one execution. FinalCondition is the text shown in
  // previews; the values it holds are bound separately (SetFinalConditionParam).
  QString RuntimeParam;
  QString FinalCondition;
  QString FinalOperator;

  bool IsDefined() const { return !FieldName().isEmpty() && !Condition().isEmpty(); }
  // The condition holds the parameter marker ":?".
  bool IsParam() const;
  // "INTREE", which only the record evaluation understands.
  bool UseExtendedSyntax() const;
  bool UseInWhere() const;

  // Raises 11247 for an operator outside the allowed list (empty clears it).
  void SetFinalOperatorParam(const QString& S);
  // S is the parameter value written as SQL: a text in single quotes, a
  // number, or a list of them (optionally in parentheses). It is kept as
  // values to bind; anything else raises 11249 and changes nothing. An
  // empty S leaves the final condition empty (the parameter is missing).
  void SetFinalConditionParam(const QString& S);
  // The codes named in the condition text.
  void GetCodeList(QStringList& AList) const;
  // The final condition as statement text with ":P<n>" in place of each
  // value, appending the values to AParams.
  QString BoundFinalCondition(QVariantList& AParams) const;
  void ClearRuntimeParams();

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  quint16 GetClassChangeMsg() const override { return 306; }
  bool CollectionCompareItemID(QString& AID) const override {
    AID = GetUserClassName();
    return true;
  }

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;
  void InitHelp() override { SetHelpClassID(6926); }

private:
  // What SetFinalConditionParam bound: the text before the value, the values
  // and whether they stand in parentheses.
  bool FFinalBound = false;
  QString FFinalPrefix;
  QVariantList FFinalValues;
  bool FFinalParens = false;
};

class TVClass_VQAnds : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQAnds, TV_Vorlix)
public:
  TVClass_VQAnd* AndAt(qint32 AIndex) const;

  QString GetUserClassName() const override;
  quint16 GetClassChangeMsg() const override { return 306; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override { SetHelpClassID(6926); }
};

class TVClass_VQOr : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQOr, TV_Vorlix)
public:
  TVClass_VQAnds* Ands() const { return GetChild<TVClass_VQAnds>(1); }
  TVClass_VQAnd* AddAnd();
  TVClass_VQAnd* AddAnd(const QString& AFieldName, const QString& ACondition, bool ARequired);
  bool UseExtendedSyntax() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  quint16 GetClassChangeMsg() const override { return 306; }
  bool CollectionCompareItemID(QString& AID) const override {
    AID = GetUserClassName();
    return true;
  }
  // A group shows its conditions directly below itself.
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitHelp() override { SetHelpClassID(6922); }
};

class TVClass_VQWhere : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQWhere, TV_Vorlix)
public:
  TVClass_VQOr* OrAt(qint32 AIndex) const;
  TVClass_VQOr* AddOr();
  bool UseExtendedSyntax() const;
  bool HasParams() const;
  // A required parameter without its final condition.
  bool HasEmptyParams() const;
  // A defined condition reads a field of that table (case ignored).
  bool HasTable(const QString& ATableName) const;
  // The fields of the defined conditions, sorted, without repeats, joined by ", ".
  QString GetFieldList() const;
  void AddToSelectList(QStringList& AList) const;
  // Sets the final conditions; true when a parameter still lacks its value.
  bool CheckFinalConditions();
  void ClearParams();
  // AFieldNamesInDollars writes fields as "$FIELD$", the form in which
  // records in memory are tested. For execution with AParams the entered
  // values become ":P<n>" placeholders (numbered on from AParams' size) and
  // their values are appended; without AParams they are written as the
  // checked literals, for texts that leave the program as text.
  QString GetWhereClausel(TVQ_QueryBuildSQLOptions AOptions, bool AFieldNamesInDollars,
                          QVariantList* AParams = nullptr) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 92; }
  quint16 GetClassChangeMsg() const override { return 306; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;

private:
  void ForEachAnd(const std::function<void(TVClass_VQAnd*)>& AProc) const;
};

// The swapped joiners (AND between groups, OR inside) of the nearest single
// query above AClass; false without one.
bool VQAndTree(const TV_Vorlix* AClass);
