// What the schema model asks of the subsystems built on top of it: the code
// dictionaries (translation, break percentages, SEP registration), the
// calculated-field formulas, and the measured-value extension fields. The
// schema holds these as interfaces; the dictionary registration and the
// formula lists provide them.
#pragma once

#include "core/VorlixWhatText.h"
#include "schema/TV_SchemaTypes.h"

#include <memory>
#include <QString>
#include <vector>

enum class TResourceLanguage : quint8;
class TVClass_Dictionary;


// Options of text macros and of the translation of coded values.
enum TSVO_TransOpt : quint8 {
  to_UseChar13,
  to_DBBackSlashTag,
  to_DBFieldCharSpace,
  to_WithOutReformat,
  to_AsRTF,
  to_StringInApostroph,
  to_DateToFloat,
  to_WithOutCalc,
  to_IgnoreUnknownFields,
  to_WithOutOr,
  to_KeepEmptyFieldMacro,
  to_AppendBlanks,
  to_OnlyKlarTexte,
  to_UseInputLanguage,
  to_UseUILanguage,
  to_GKtoSymbol,
  to_SymboltoGK,
};
using TSVO_TransOpts = TVorlixSet<TSVO_TransOpt>;

// The process-wide dictionary registration as the schema sees it.
class IVorlixDictionaryAccess {
public:
  virtual ~IVorlixDictionaryAccess() = default;
  // The loaded dictionary (any case of the descriptor); nil, loading nothing.
  virtual TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const = 0;
  virtual bool DictionaryUseRecode(const TVClass_Dictionary& ADictionary) const = 0;
  virtual qint32 PARAMS_GetBreakProzent(const TVClass_Dictionary& ADictionary) const = 0;
  // The registration item of the descriptor is a SEP dictionary.
  virtual bool IsRegisteredSEPDictionary(const QString& ADescriptor) const = 0;
  virtual QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                                    qint32 ALanguage, TWB_WhatText AWhatText,
                                    TSVO_TransOpts AOptions, bool AUseSEP,
                                    qint32 ASEPDefWB) const = 0;
  // Input masks ask these. A registration answers from its items; without
  // one, a dictionary is usable when it is loaded.
  virtual bool CanUseDictionary(const QString& ADescriptor) const {
    return GetDictionaryByDescriptor(ADescriptor) != nullptr;
  }
  // Why the dictionary could not be loaded from the database; empty when it could.
  virtual QString DatabaseLoadError(const QString& /*ADescriptor*/) const { return QString(); }
  virtual bool IsSEP3Dictionary(const QString& /*ADescriptor*/) const { return false; }
};

// Set by the dictionary registration when it is loaded and cleared when it is
// freed; nil while there is none, and then no dictionary is loaded.
void SetVorlixDictionaryAccess(IVorlixDictionaryAccess* AAccess);
IVorlixDictionaryAccess* VorlixDictionaryAccess();

// A list of calculated-field formulas as the table structure asks it.
class IVorlixCalcFormulas {
public:
  virtual ~IVorlixCalcFormulas() = default;
  // A formula writes the field.
  virtual bool HasFieldDestination(const QString& AFieldName) const = 0;
  // Removes the formulas marked for the dynamic unit systems.
  virtual void RemoveFPSFormulas() = 0;
};

// Registry numbers of the plausibility and formula lists of a table structure.
inline constexpr quint16 PlausibilitiesClassNumber = 663;
inline constexpr quint16 CalcFormulasClassNumber = 823;

// --- Measured-value extension fields of measurement tables
enum TMesValueExtensionReadType : quint8 {
  mvert_float,
  mvert_integer,
  mvert_string,
  mvert_date,
  mvert_datetime,
};

struct TMesValueExtensionField {
  const char* FieldName;
  qint32 ExtensionIndex;
  TMesValueExtensionReadType ReadType;
};
// The 27 extension fields in their fixed order.
const std::vector<TMesValueExtensionField>& MesValueExtensionFields();

// One extension column of a measurement table: its extension number, read
// type and field index.
struct TMesValueExtensionItem {
  qint32 MVExt_Value = 0;
  TMesValueExtensionReadType MVExt_Read = mvert_float;
  qint32 MVExt_Index = 0;
};
// The extension columns of a table, plus the key and value columns that
// their user fills in (-1 while unknown).
struct TMesValueExtensionItems : std::vector<std::unique_ptr<TMesValueExtensionItem>> {
  qint32 INVIDIndex = -1;
  qint32 SMPIDIndex = -1;
  qint32 PARAMDESCIndex = -1;
  qint32 VALUEIndex = -1;
};
