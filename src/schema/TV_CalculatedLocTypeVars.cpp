#include "schema/TV_CalculatedLocTypeVars.h"

#include "util/Ext_Str_Numbers.h"

TLTO_CalculatedLocTypeVars::TLTO_CalculatedLocTypeVars()
    : LTLayerMaecht(AddVar(2)), LTLayerVon(AddVar(15)), LTLayerBis(AddVar(16)),
      LTLayerVonNN(AddVar(17)), LTLayerBisNN(AddVar(18)), LTLayerVAngle(AddVar(46)),
      LTLayerBAngle(AddVar(47)), LTLayerVAngleNN(AddVar(48)), LTLayerBAngleNN(AddVar(49)),
      LTSysInvVNN(AddVar(19)), LTSysInvBNN(AddVar(20)), LTSysInvVAngle(AddVar(42)),
      LTSysInvBAngle(AddVar(43)), LTSysInvVAngleNN(AddVar(44)), LTSysInvBAngleNN(AddVar(45)),
      LTSysAsbVNN(AddVar(21)), LTSysAsbBNN(AddVar(22)), LTSysAsbLen(AddVar(23)),
      LTSysAsbVAngle(AddVar(50)), LTSysAsbBAngle(AddVar(51)), LTSysAsbVAngleNN(AddVar(52)),
      LTSysAsbBAngleNN(AddVar(53)) {}

TLTO_CalculatedLocTypeVar* TLTO_CalculatedLocTypeVars::AddVar(qint32 AID) {
  return Insert(std::make_unique<TLTO_CalculatedLocTypeVar>(AID, QString()));
}

namespace {

void SetNumber(TLTO_CalculatedLocTypeVar* AVar, double AValue, quint8 ADecimals) {
  AVar->Value = FloatToFixedPoint(AValue, ADecimals);
}

} // namespace

void TLTO_CalculatedLocTypeVars::SetLAYERInfo(double HG, double LG, double NN, double Angle,
                                              quint8 Decimals) {
  SetNumber(LTLayerMaecht, LG - HG, Decimals);
  SetNumber(LTLayerVon, HG, Decimals);
  SetNumber(LTLayerBis, LG, Decimals);
  SetNumber(LTLayerVonNN, NN - HG, Decimals);
  SetNumber(LTLayerBisNN, NN - LG, Decimals);
  SetNumber(LTLayerVAngle, HG * Angle, Decimals);
  SetNumber(LTLayerBAngle, LG * Angle, Decimals);
  SetNumber(LTLayerVAngleNN, NN - HG * Angle, Decimals);
  SetNumber(LTLayerBAngleNN, NN - LG * Angle, Decimals);
}

void TLTO_CalculatedLocTypeVars::SetPRBInfo(double HG, double LG, double NN, double Angle,
                                            quint8 Decimals) {
  SetNumber(LTSysInvVNN, NN - HG, Decimals);
  SetNumber(LTSysInvBNN, NN - LG, Decimals);
  SetNumber(LTSysInvVAngle, HG * Angle, Decimals);
  SetNumber(LTSysInvBAngle, LG * Angle, Decimals);
  SetNumber(LTSysInvVAngleNN, NN - HG * Angle, Decimals);
  SetNumber(LTSysInvBAngleNN, NN - LG * Angle, Decimals);
}

void TLTO_CalculatedLocTypeVars::SetFILInfo(double HG, double LG, double NN, double Angle,
                                            quint8 Decimals) {
  SetNumber(LTSysAsbVNN, NN - HG, Decimals);
  SetNumber(LTSysAsbBNN, NN - LG, Decimals);
  SetNumber(LTSysAsbLen, LG - HG, Decimals);
  SetNumber(LTSysAsbVAngle, HG * Angle, Decimals);
  SetNumber(LTSysAsbBAngle, LG * Angle, Decimals);
  SetNumber(LTSysAsbVAngleNN, NN - HG * Angle, Decimals);
  SetNumber(LTSysAsbBAngleNN, NN - LG * Angle, Decimals);
}

QString TLTO_CalculatedLocTypeVars::GetValue(qint32 ID) const {
  for (const TLTO_CalculatedLocTypeVar* var : *this) {
    if (var->ID == ID) return var->Value;
  }
  return QString();
}

// clang-format off
const std::array<TLTO_RuntimeCalculatedParam, 24> RuntimeParams_MesStatistics{{
  {"%MESPARAMLONG",            'C', 80, 0, 3712},
  {"%MESPARAMSHORT",           'C', 80, 0, 3713},
  {"%MESPARAMUNIT",            'C', 80, 0, 7090},
  {"%MESPARAMCOUNT",           'N', 20, 0, 4843},
  {"%MESPARAMMID",             'N', 20, 4, 6149},
  {"%MESPARAMMAX",             'N', 20, 4, 6148},
  {"%MESPARAMMIN",             'N', 20, 4, 6152},
  {"%MESPARAMYEAR",            'C', 20, 0, 3724},
  {"%MESPARAMMONTH",           'C', 20, 0, 6585},
  {"%MESPARAMCOUNTNN",         'N', 20, 0, 3725},
  {"%MESPARAMCOUNTNB",         'N', 20, 0, 3726},
  {"%MESPARAMCOUNTUN",         'N', 20, 0, 3727},
  {"%MESPARAMMEDIAN",          'N', 20, 4, 6150},
  {"%MESPARAMSTDDEV",          'N', 20, 4, 3728},
  {"%MESPARAMVARIANCE",        'N', 20, 4, 6164},
  {"%MESPARAMSUM",             'N', 20, 4, 6695},
  {"%MESPARAMFIRST",           'N', 20, 4, 7415},
  {"%MESPARAMFIRSTDATE",       'D', 10, 0, 3529},
  {"%MESPARAMLAST",            'N', 20, 4, 7416},
  {"%MESPARAMLASTDATE",        'D', 10, 0, 3530},
  {"%MESPARAMMINIMUMDATE",     'D', 10, 0, 3531},
  {"%MESPARAMMAXIMUMDATE",     'D', 10, 0, 3532},
  {"%MESPARAMCOUNTALL",        'N', 20, 0, 4844},
  {"%MESPARAMWEIGHTEDAVERAGE", 'N', 20, 4, 4849},
}};

// Sieve and presieve report the same seven values.
const std::array<TLTO_RuntimeCalculatedParam, 7> RuntimeParams_GrainSieve{{
  {"%GRAINWetMassF",         'C', 50, 0, 5313},
  {"%GRAINWaterPercent",     'C', 50, 0, 5314},
  {"%GRAINSampleMassF",      'C', 50, 0, 4801},
  {"%GRAINDryMassF",         'C', 50, 0, 5798},
  {"%GRAINRemainderF",       'C', 50, 0, 4803},
  {"%GRAINLossF",            'C', 50, 0, 4804},
  {"%GRAINLargestGrainFPre", 'C', 50, 0, 4805},
}};
const std::array<TLTO_RuntimeCalculatedParam, 7> RuntimeParams_GrainPresieve = RuntimeParams_GrainSieve;

const std::array<TLTO_RuntimeCalculatedParam, 11> RuntimeParams_GrainHydrometer{{
  {"%GRAINAreometerName",          'C', 50, 0, 5780},
  {"%GRAINAreometerVolume",        'C', 50, 0, 5787},
  {"%GRAINAreometerSquare",        'C', 50, 0, 5789},
  {"%GRAINAreometerLengthBody",    'C', 50, 0, 5790},
  {"%GRAINAreometerLengthScale",   'C', 50, 0, 5786},
  {"%GRAINAreometerDiffBodyScale", 'C', 50, 0, 5307},
  {"%GRAINAreometerConst",         'C', 50, 0, 5783},
  {"%GRAINDispersion",             'C', 50, 0, 5797},
  {"%GRAINDryMassA",               'C', 50, 0, 4813},
  {"%GRAINMuA",                    'C', 50, 0, 5470},
  {"%GRAINDensity",                'C', 50, 0, 4817},
}};

const std::array<TLTO_RuntimeCalculatedParam, 21> RuntimeParams_GrainResults{{
  {"%GRAININDICATORS",        'C', 50, 0, 5404},
  {"%GRAINKeyName",           'C', 50, 0, 5412},
  {"%GRAIN_U",                'C', 50, 0, 5405},
  {"%GRAIN_C",                'C', 50, 0, 5411},
  {"%GRAINKf_Beyer",          'C', 50, 0, 5406},
  {"%GRAINKf_BeyerLagerung",  'C', 50, 0, 8378},
  {"%GRAINKf_Hazen",          'C', 50, 0, 5407},
  {"%GRAINKf_Seelheim",       'C', 50, 0, 5409},
  {"%GRAINKf_USBR",           'C', 50, 0, 5408},
  {"%GRAINExNr",              'C', 50, 0, 5319},
  {"%GRAINExType",            'C', 50, 0, 5321},
  {"%GRAINExPerson",          'C', 50, 0, 5322},
  {"%GRAINAccDate",           'C', 50, 0, 5323},
  {"%GRAINExDate",            'C', 50, 0, 5324},
  {"%GRAINComment",           'C', 50, 0, 1825},
  {"%GRAINSoilType",          'C', 50, 0, 1822},
  {"%GRAINd10",               'C', 50, 0, 5391},
  {"%GRAINd30",               'C', 50, 0, 5392},
  {"%GRAINd50",               'C', 50, 0, 5602},
  {"%GRAINd60",               'C', 50, 0, 5393},
  {"%GRAINd90",               'C', 50, 0, 5603},
}};

const std::array<TLTO_RuntimeCalculatedParam, 5> RuntimeParams_GrainAdditional{{
  {"%GRAINDg",       'C', 50, 0, 5678},
  {"%GRAINFg",       'C', 50, 0, 5679},
  {"%GRAINDs",       'C', 50, 0, 5680},
  {"%GRAINKorngrp",  'C', 50, 0, 5681},
  {"%GRAINDIN18196", 'C', 50, 0, 9245},
}};
// clang-format on
