// Plausibility rules: a named condition over a record's fields that reports
// its message when the record is implausible, and the collection that table
// structures, data types and reports own, with its plain-text exchange file.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

enum TPlausiType : quint8 { pt_Error = 0, pt_Message = 1, pt_RecordReadOnly = 2 };
enum TPlausiMode : quint8 { pm_Plausible = 0, pm_UnPlausible = 1 };
enum TPlausiState : quint8 { pstate_notCalculated = 0, pstate_Calculated = 1, pstate_CalcException = 2 };
enum TPlausiPresentation : quint8 { pp_ShowAll = 0, pp_ShowPlausible = 1, pp_ShowImplausible = 2 };

class TVClass_Plausibility : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Plausibility, TV_Vorlix)
public:
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString Formula() const { return PV<TV_PropertyString>(2); }
  void SetFormula(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString MessageMacro() const { return PV<TV_PropertyString>(3); }
  void SetMessageMacro(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  TPlausiType PlausiType() const { return static_cast<TPlausiType>(GetPVByte(5)); }
  void SetPlausiType(TPlausiType AValue) { SetPVByte(5, AValue); }
  TPlausiMode PlausiMode() const { return static_cast<TPlausiMode>(GetPVByte(6)); }
  void SetPlausiMode(TPlausiMode AValue) { SetPVByte(6, AValue); }
  bool PlausiEnabled() const { return GetPVBoolean(9); }
  void SetPlausiEnabled(bool AValue) { SetPVBoolean(9, AValue); }

  // Recomputed on every read: the "$...$" references of formula and message.
  const QStringList& MacroVariables() const;
  qint32 DestFieldIndex() const { return FDestFieldIndex; }
  void SetDestFieldIndex(qint32 AValue) { FDestFieldIndex = AValue; }
  bool IsPlausible() const { return FIsPlausible; }
  void SetIsPlausible(bool AValue) { FIsPlausible = AValue; }
  TPlausiState PlausiState() const { return FPlausiState; }
  void SetPlausiState(TPlausiState AValue) { FPlausiState = AValue; }
  bool IsReportPlausibility() const;
  bool IsDataType() const;
  bool RecordConditionTrue() const {
    return FPlausiState == pstate_Calculated && !FIsPlausible;
  }

  bool IsPlausibleCondition(bool AConditionTrue) const;
  // Appends the data-type codes of the data macros ("$MES:FIELD$") not yet listed.
  void GetUsedDatTypes(QStringList& AList) const;

  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 284; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8075; }

protected:
  void InitClassProperties() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  mutable QStringList FMacroVars;
  qint32 FDestFieldIndex = -1;
  bool FIsPlausible = true;
  TPlausiState FPlausiState = pstate_notCalculated;
};

class TVClass_Plausibilities : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Plausibilities, TV_Vorlix)
public:
  TVClass_Plausibility* Plausibility(qint32 AIndex) const {
    return static_cast<TVClass_Plausibility*>(CollectionItemClass(AIndex));
  }
  TVClass_Plausibility* AddPlausibility() { return AddClassToCollection<TVClass_Plausibility>(); }

  void CalcAllMacroVariables(QStringList& AList) const;
  // The codes of every rule's formula; the list is not emptied.
  void GetUsedDataTypes(QStringList& AList) const;
  // The list emptied, then the codes of every rule's formula and message.
  void GetUsedDatTypes(QStringList& AList) const;
  // Rules whose name starts with AName (case-sensitive).
  qint32 CountPlausibility(const QString& AName) const;
  // ATypes: bit n for type n; 0 copies every rule.
  void GetPlausibilities(TVClass_Plausibilities& ADestination, quint8 ATypes) const;
  bool HasPlausibilitiesTypes(TPlausiType AType) const;
  bool HasActivePlausi() const;
  bool HasReadOnlyConditions() const;
  bool HasValidationConditions() const;
  // The exchange file "[PLAUSIBILITIES]"; import errors raise EVorlixError 1044.
  void ImportPlausis(const QString& AFileName);
  void ExportPlausis(const QString& AFileName) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 285; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8075; }
  quint16 GetClassChangeMsg() const override { return 203; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
