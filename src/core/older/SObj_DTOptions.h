// Older data-type options ("Vorlix20-DTOPTIONS"): field lists, filters,
// colour schemes, formulas and plausibility rules per measurement data type,
// and the keyboard shortcut record of data types. Read only; the measurement
// description's loader takes them over.
#pragma once

#include "core/older/TSObject.h"

#include <QStringList>

class TDTO_FieldList : public TSObject {
  SOBJECT_CLASS(TDTO_FieldList)
public:
  void Load(TSReader& S) override;

  QString FD_Name;
  QStringList FD_Fields;
  qint32 FD_Options = 0;
  bool FD_Standard = false;
};

class TDTO_Filter : public TSObject {
  SOBJECT_CLASS(TDTO_Filter)
public:
  void Load(TSReader& S) override;

  QString FL_Name;
  QStringList FL_Expressions;
  qint32 FL_Options = 0;
};

class TDTO_ColorSheme : public TSObject {
  SOBJECT_CLASS(TDTO_ColorSheme)
public:
  void Load(TSReader& S) override;

  QString CS_Name;
  QStringList CS_Colors;
  qint32 CS_Options = 0;
};

class TDTO_CalcFormula : public TSObject {
  SOBJECT_CLASS(TDTO_CalcFormula)
public:
  void Load(TSReader& S) override;

  QString CF_Name;
  QString CF_Formula;
  qint32 CF_Options = 0;
};

class TDTO_Plausibility : public TSObject {
  SOBJECT_CLASS(TDTO_Plausibility)
public:
  void Load(TSReader& S) override;
  bool Enabled() const { return PL_Options & 1; }
  bool IsErrorType() const { return PL_Options & 8; }
  bool IsMessageType() const { return !IsErrorType(); }

  QString PL_Name;
  QString PL_Expression;
  QString PL_Message;
  qint32 PL_Options = 0;
};

// The options of one measurement data type.
class TDTO_DatType : public TSObject {
  SOBJECT_CLASS(TDTO_DatType)
public:
  void Load(TSReader& S) override;

  QString IV_Desc;                 // data-type descriptor
  std::unique_ptr<TColl> Fields;   // of TDTO_FieldList
  std::unique_ptr<TColl> Filters;  // of TDTO_Filter
  std::unique_ptr<TColl> Colors;   // of TDTO_ColorSheme
  std::unique_ptr<TColl> Formeln;  // of TDTO_CalcFormula
  std::unique_ptr<TColl> Plausibs; // of TDTO_Plausibility
};

class TDTO_SetOfOptions : public TSObject {
  SOBJECT_CLASS(TDTO_SetOfOptions)
public:
  void Load(TSReader& S) override;

  QString SO_Name;
  std::unique_ptr<TColl> SO_DTOptions; // of TDTO_DatType
  qint32 SO_Options = 0;
};

// The root of a data-type options file.
class TDTO_DTOptions : public TSObject {
  SOBJECT_CLASS(TDTO_DTOptions)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> SetsOfOptions; // of TDTO_SetOfOptions
};

class TBAO_ShortCut : public TSObject {
  SOBJECT_CLASS(TBAO_ShortCut)
public:
  TBAO_ShortCut() = default;
  TBAO_ShortCut(bool AShift, bool ACtrl, bool AAlt, QString ALetter)
      : Shift(AShift), Ctrl(ACtrl), Alt(AAlt), Letter(std::move(ALetter)) {}
  void Load(TSReader& S) override;

  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  QString Letter;
};

// Registers the data-type option records (2120-2126, 2134).
void RegisterDTOptionsSClasses();
// Registers the shortcut record (2150).
void RegisterShortCutSClasses();
