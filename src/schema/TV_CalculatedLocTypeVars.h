// Computed object values: the depth values of one layer, sample or filter as
// texts under the fixed numbers that object-type variables of types 1, 4 and
// 12 name, and the constant tables of run-time calculated parameters that
// reports and charts offer (statistics and grain-size values).
#pragma once

#include "core/VorlixCollections.h"

#include <array>
#include <QString>

class TLTO_CalculatedLocTypeVar : public TObject {
public:
  TLTO_CalculatedLocTypeVar(qint32 aid, const QString& AValue) : ID(aid), Value(AValue) {}
  qint32 ID = 0;
  QString Value;
};

class TLTO_CalculatedLocTypeVars : public TVorlixObjectCollectionBase<TLTO_CalculatedLocTypeVar> {
public:
  TLTO_CalculatedLocTypeVars();

  // HG top and LG bottom depth of the interval, NN the elevation of the
  // object's reference point, Angle the factor from depth along the borehole
  // to vertical depth (1 for a vertical borehole).
  void SetLAYERInfo(double HG, double LG, double NN, double Angle, quint8 Decimals);
  void SetPRBInfo(double HG, double LG, double NN, double Angle, quint8 Decimals);
  void SetFILInfo(double HG, double LG, double NN, double Angle, quint8 Decimals);
  // The value of the first item with the id; empty when none has it.
  QString GetValue(qint32 ID) const;
  bool HasValue(qint32 ID) const { return !GetValue(ID).isEmpty(); }

  TLTO_CalculatedLocTypeVar* LTLayerMaecht;
  TLTO_CalculatedLocTypeVar* LTLayerVon;
  TLTO_CalculatedLocTypeVar* LTLayerBis;
  TLTO_CalculatedLocTypeVar* LTLayerVonNN;
  TLTO_CalculatedLocTypeVar* LTLayerBisNN;
  TLTO_CalculatedLocTypeVar* LTLayerVAngle;
  TLTO_CalculatedLocTypeVar* LTLayerBAngle;
  TLTO_CalculatedLocTypeVar* LTLayerVAngleNN;
  TLTO_CalculatedLocTypeVar* LTLayerBAngleNN;
  TLTO_CalculatedLocTypeVar* LTSysInvVNN;
  TLTO_CalculatedLocTypeVar* LTSysInvBNN;
  TLTO_CalculatedLocTypeVar* LTSysInvVAngle;
  TLTO_CalculatedLocTypeVar* LTSysInvBAngle;
  TLTO_CalculatedLocTypeVar* LTSysInvVAngleNN;
  TLTO_CalculatedLocTypeVar* LTSysInvBAngleNN;
  TLTO_CalculatedLocTypeVar* LTSysAsbVNN;
  TLTO_CalculatedLocTypeVar* LTSysAsbBNN;
  TLTO_CalculatedLocTypeVar* LTSysAsbLen;
  TLTO_CalculatedLocTypeVar* LTSysAsbVAngle;
  TLTO_CalculatedLocTypeVar* LTSysAsbBAngle;
  TLTO_CalculatedLocTypeVar* LTSysAsbVAngleNN;
  TLTO_CalculatedLocTypeVar* LTSysAsbBAngleNN;

private:
  TLTO_CalculatedLocTypeVar* AddVar(qint32 AID);
};

// One calculated parameter that reports and charts offer by macro name.
struct TLTO_RuntimeCalculatedParam {
  const char* MacroVarName;
  char VarType; // field type letter: 'C' text, 'N' number, 'D' date
  quint8 VarUnit1; // field length
  quint8 VarUnit2; // decimals
  quint16 LongnameRes;
};

extern const std::array<TLTO_RuntimeCalculatedParam, 24> RuntimeParams_MesStatistics;
extern const std::array<TLTO_RuntimeCalculatedParam, 7> RuntimeParams_GrainSieve;
extern const std::array<TLTO_RuntimeCalculatedParam, 7> RuntimeParams_GrainPresieve;
extern const std::array<TLTO_RuntimeCalculatedParam, 11> RuntimeParams_GrainHydrometer;
extern const std::array<TLTO_RuntimeCalculatedParam, 21> RuntimeParams_GrainResults;
extern const std::array<TLTO_RuntimeCalculatedParam, 5> RuntimeParams_GrainAdditional;
