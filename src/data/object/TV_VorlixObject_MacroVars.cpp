// Object-type variables in text macros and default macros: the public entry
// points of text-macro expansion, the rules that answer $%NAME$ from the
// object type's variables, generated layer descriptions and the macros the
// program proposes for a table.
#include "data/object/TV_VorlixObject.h"
#include "data/object/TV_VorlixObject_Translate.h"

#include "config/VorlixConfig.h"
#include "core/VorlixWhatText.h"
#include "data/records/TV_Record.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/TV_CalculatedLocTypeVars.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_ObjectTypeVars.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Text.h"

namespace {

enum class TVarRule : quint8 { None, Number, NumberFormat, Date, Time, Text };

bool KIn(qint32 AK, std::initializer_list<qint32> AValues) {
  return std::find(AValues.begin(), AValues.end(), AK) != AValues.end();
}

TVarRule RuleOfValue(qint32 AK) {
  if (KIn(AK, {2, 6, 9, 10}) || (AK >= 15 && AK <= 32) || (AK >= 42 && AK <= 53))
    return TVarRule::Number;
  if (KIn(AK, {3, 4, 5, 7, 8, 69, 78, 80}) || (AK >= 71 && AK <= 74)) return TVarRule::NumberFormat;
  if (KIn(AK, {11, 65, 66}) || (AK >= 55 && AK <= 60)) return TVarRule::Date;
  if (AK == 12) return TVarRule::Time;
  if (KIn(AK, {13, 14, 39, 40, 41, 76, 77})) return TVarRule::Text;
  return TVarRule::None;
}

QString ApplyRule(TVarRule ARule, const QString& AValue, const QString& AOption, double AElevation,
                  TTranslateContext& AContext) {
  const TSVO_TransOpts& options = AContext.Options;
  const bool reformat = !options.Has(to_WithOutReformat);
  switch (ARule) {
  case TVarRule::Number:
    AContext.CalcType = vorlft_Double;
    if (!reformat) return AValue;
    return AOption.isEmpty() ? FormatNumericText(AValue, 2)
                             : FormatNumberTextSpec(AValue, AOption, AElevation);
  case TVarRule::NumberFormat:
    return reformat && !AOption.isEmpty() ? FormatNumericTextBySpec(AValue, AOption, AElevation)
                                          : AValue;
  case TVarRule::Date: {
    if (options.Has(to_DateToFloat)) return AValue;
    double date = 0;
    const QString text =
        TryTextToFloat(AValue, date) && date != 0 ? FormatDateDMY(date) : QString();
    AContext.CalcType = vorlft_Date;
    return reformat ? FormatDateTextBySpec(text, AOption) : text;
  }
  case TVarRule::Time: {
    if (options.Has(to_DateToFloat)) return AValue;
    double time = 0;
    const QString text = TryTextToFloat(AValue, time) ? FormatTimeOfDay(time) : QString();
    return reformat && !AOption.isEmpty() ? FormatTimeTextBySpec(text, AOption) : text;
  }
  case TVarRule::Text:
    return options.Has(to_StringInApostroph) ? u'\'' + AValue + u'\'' : AValue;
  case TVarRule::None:
    break;
  }
  return AValue;
}

// The value of a configuration text macro "name=value".
QString ConfigTextMacro(const QString& AName) {
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (!config) return QString();
  for (const QString& line : config->TextMacros) {
    const qint32 equal = line.indexOf(u'=');
    if (equal > 0 && line.left(equal).compare(AName, Qt::CaseInsensitive) == 0)
      return line.mid(equal + 1);
  }
  return QString();
}

const QString QSLSCHS3Template = QStringLiteral(
    "$DEPTHTO$  $STRAT[, ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$"
    "$[, ]BESCHBV$$[, ]GRUPPE$\u00a7\\ -$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$ $SART$  "
    "$STRAT[, ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$"
    "$[, ]GRUPPE$\u00a7");
const QString IBBSGRNDTemplate = QStringLiteral(
    "$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]CEMENT$"
    "$[, ]STRENGTH$$[, ]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$");

bool SameName(const QString& A, const char* B) {
  return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

} // namespace

// --- Entry points

QString TVClass_VorlixObject::TRANSLATE_RecordData(
    const QString& ATextMacro, qint32 ATranslateLanguage, const QString& AUnitSystem,
    const TVClass_Record* ATranslateRecord, const TVClass_TableStructure* ATableStructure,
    const TLTO_CalculatedLocTypeVars* ATheValueList, TVorlixFieldType& ACalcVarType,
    const QString& AnInvid, TSVO_TransOpts ATransOpts) {
  if (ATextMacro.isEmpty()) return QString();
  TTranslateContext context;
  context.Language = ATranslateLanguage == 0 ? GetLanguageID() : ATranslateLanguage;
  context.UnitSystem = AUnitSystem;
  context.Record = ATranslateRecord;
  context.Structure = ATableStructure;
  context.Values = ATheValueList;
  context.Options = ATransOpts;
  context.Invid = AnInvid;
  const QString result = TRANSLATE_Expand(ATextMacro, context);
  ACalcVarType = context.CalcType;
  return result;
}

QString TVClass_VorlixObject::TRANSLATE_RecordData(
    const QString& TextMacro, qint32 TranslateLanguage, const QString& AUnitSystem,
    const TVClass_Record* TranslateRecord, const TVClass_TableStructure* TableStructure,
    const TLTO_CalculatedLocTypeVars* TheValueList, TSVO_TransOpts TransOpts) {
  TVorlixFieldType calcType = vorlft_Text;
  return TRANSLATE_RecordData(TextMacro, TranslateLanguage, AUnitSystem, TranslateRecord,
                              TableStructure, TheValueList, calcType, QString(), TransOpts);
}

QString TVClass_VorlixObject::TRANSLATE_RecordData(const QString& TextMacro,
                                                   qint32 TranslateLanguage,
                                                   const QString& AUnitSystem,
                                                   const TVClass_Record* TranslateRecord,
                                                   const TVClass_TableStructure* TableStructure,
                                                   TSVO_TransOpts TransOpts) {
  return TRANSLATE_RecordData(TextMacro, TranslateLanguage, AUnitSystem, TranslateRecord,
                              TableStructure, nullptr, TransOpts);
}

QString TVClass_VorlixObject::TRANSLATE_GeneralData(
    const QString& TextMacro, qint32 TranslateLanguage, const QString& AUnitSystem,
    const TLTO_CalculatedLocTypeVars* TheValueList, TVorlixFieldType& CalcVarType,
    const QString& AnInvid, TSVO_TransOpts TransOpts) {
  return TRANSLATE_RecordData(TextMacro, TranslateLanguage, AUnitSystem, nullptr,
                              TABLES_FindDataStructure(1, false), TheValueList, CalcVarType,
                              AnInvid, TransOpts);
}

QString TVClass_VorlixObject::TRANSLATE_GeneralData(const QString& TextMacro,
                                                    qint32 TranslateLanguage,
                                                    const QString& AUnitSystem,
                                                    TSVO_TransOpts TransOpts) {
  return TRANSLATE_GeneralData(TextMacro, TranslateLanguage, AUnitSystem, nullptr, TransOpts);
}

QString TVClass_VorlixObject::TRANSLATE_GeneralData(const QString& TextMacro,
                                                    qint32 TranslateLanguage,
                                                    const QString& AUnitSystem,
                                                    const TLTO_CalculatedLocTypeVars* TheValueList,
                                                    TSVO_TransOpts TransOpts) {
  TVorlixFieldType calcType = vorlft_Text;
  return TRANSLATE_GeneralData(TextMacro, TranslateLanguage, AUnitSystem, TheValueList, calcType,
                               QString(), TransOpts);
}

QString TVClass_VorlixObject::Translate_GeneralData(const QString& TextMacro,
                                                    qint32 TranslateLanguage,
                                                    const QString& AUnitSystem,
                                                    const QString& AnInvid,
                                                    const TLTO_CalculatedLocTypeVars* TheValueList,
                                                    TSVO_TransOpts TransOpts) {
  TVorlixFieldType calcType = vorlft_Text;
  return TRANSLATE_GeneralData(TextMacro, TranslateLanguage, AUnitSystem, TheValueList, calcType,
                               AnInvid, TransOpts);
}

// --- Variables

bool TVClass_VorlixObject::TRANSLATE_Variable(const QString& AName, const QString& AOption,
                                              TTranslateContext& AContext, QString& AResult) {
  qint32 varType = 0;
  QString varValue;
  const QString objectType = ObjectDescriptor();
  bool found =
      VorlixObjectDefinitions()->FindObjectTypeVarDefs(objectType, AName, varType, varValue);
  if (!found && SystemObjectTypeDefinitions())
    found =
        SystemObjectTypeDefinitions()->FindObjectTypeVarDefs(objectType, AName, varType, varValue);
  if (!found) return false;
  AResult.clear();
  const TVClass_Record* record = AContext.Record;
  const TVClass_TableStructure* structure = AContext.Structure;
  const qint32 language = AContext.Language;
  qint32 k = 0;
  if (varType == 2) {
    if (!TryTextToInt(varValue.trimmed(), k) || k > 32 || k < 0 || !record || !structure)
      return true;
    const QChar kind = AOption.isEmpty() ? QChar(u'T') : AOption.at(0).toUpper();
    const TWB_WhatText what = kind == u'C'   ? TWB_WhatText::SEP
                              : kind == u'R' ? TWB_WhatText::DIN
                                             : TWB_WhatText::Klartext;
    AResult = ApplyRule(
        TVarRule::Text,
        SpaceAfterPunctuation(LAYERS_CalculateRecordSpecialText(
            record, structure, static_cast<quint8>(language), static_cast<quint8>(k), what)),
        AOption, 0, AContext);
    return true;
  }
  if (!KIn(varType, {1, 3, 4, 12, 22})) return false;
  if (!TryTextToInt(varValue.trimmed(), k)) return true;
  const double elevation = GENDATA_GetElevation();
  const TLTO_CalculatedLocTypeVars* values = AContext.Values;
  const qint32 fieldCount = structure ? structure->GetFieldDefs()->Count() : 0;
  const auto location = [&]() {
    return AContext.Invid.isEmpty() ? INVID_GetLocationINVID() : AContext.Invid;
  };
  if (const TVarRule rule = RuleOfValue(k); rule != TVarRule::None) {
    if (values) AResult = ApplyRule(rule, values->GetValue(k), AOption, elevation, AContext);
  } else if (k == 1 || k == 79) {
    if (record && structure)
      AResult =
          ApplyRule(TVarRule::Text,
                    LAYERS_CalculateRecordNormText(record, structure, language, 0, k == 79,
                                                   AOption.startsWith(u'T', Qt::CaseInsensitive)),
                    AOption, elevation, AContext);
  } else if (k == 33) {
    qint32 offset = 0;
    if (values)
      AResult = values->GetValue(TryTextToInt(AOption.trimmed(), offset) ? k + offset - 1 : k);
  } else if (k == 34 || k == 35) {
    if (record && structure)
      AResult = ApplyRule(TVarRule::Text,
                          LAYERS_CalcWELKTextDS(record, structure->GetStructureDescriptor(), k,
                                                static_cast<quint8>(language)),
                          AOption, elevation, AContext);
  } else if (k >= 36 && k <= 38) {
    if (record && structure) {
      const QString value = record->GetValue(fieldCount + k - 36);
      AResult = k == 36   ? value
                : k == 37 ? ApplyRule(TVarRule::Text, value, AOption, elevation, AContext)
                          : ApplyRule(TVarRule::Number, value, AOption, elevation, AContext);
    }
  } else if (k == 54) {
    AResult = ApplyRule(TVarRule::Text, location(), AOption, elevation, AContext);
  } else if (k == 62) {
    AResult = ApplyRule(TVarRule::Text, location().left(6), AOption, elevation, AContext);
  } else if (k == 63) {
    qint32 number = 0;
    if (TryTextToInt(location().mid(6, 4), number)) AResult = QString::number(number);
  } else if (k == 64) {
    AResult = QStringLiteral("SelectedVOMObject");
  } else if (k == 70) {
    AResult = NewGuidText();
  } else if (k == 75) {
    AResult = ApplyRule(TVarRule::Text, objectType, AOption, elevation, AContext);
  }
  return true;
}

// --- Generated layer descriptions

QString
TVClass_VorlixObject::TRANSLATE_GenerateDescription(TVClass_Record* TranslateRecord,
                                                    const TVClass_TableStructure* TableStructure,
                                                    qint32 GDescNr, qint32 ActLayerID) {
  if (GDescNr == -1 || !TranslateRecord || !TableStructure) return QString();
  const QString descriptor = TableStructure->GetStructureDescriptor();
  QString macro;
  if (SameName(descriptor, "IBBSGRND")) {
    macro = IBBSGRNDTemplate;
  } else {
    const QString kind = ActLayerID == -1 ? QStringLiteral("MainLayerDescription")
                                          : QStringLiteral("SubLayerDescription");
    macro = ConfigTextMacro(descriptor + u'_' + kind);
    if (macro.isEmpty()) macro = ConfigTextMacro(kind);
    if (macro.isEmpty())
      VorlixObjectDefinitions()->GetObjectTypeVarValueByType(ObjectDescriptor(), 13, macro);
  }
  QString text = TRANSLATE_RecordData(macro, TableStructure->GetDescription()->Tab_Language(),
                                      QString(), TranslateRecord, TableStructure, TSVO_TransOpts());
  qint32 start = 0;
  while (start < text.size() && (text.at(start) == u' ' || text.at(start) == u','))
    ++start;
  text = text.mid(start);
  const TVClass_FieldDef* field = TableStructure->GetFieldDefs()->Field(GDescNr);
  const qint32 length = field && field->Field_Len() > 0 ? field->Field_Len() : 4096;
  text = text.left(length);
  if (SameName(descriptor, "Z1SRCLAS") && !text.isEmpty()) text[0] = text.at(0).toUpper();
  TranslateRecord->SetValue(GDescNr, text);
  TranslateRecord->SetRecordState(trst_update);
  return text;
}

// --- Default macros

QString TVClass_VorlixObject::LAYERS_GetDefaultMacro(const QString& TableDesc,
                                                     const QString& DataSourceDesc,
                                                     qint32 TranslateLanguage,
                                                     TWB_WhatText WhatText) const {
  if (const TV_Vorlix* layerData = TABLES_FindLayerDataClass(DataSourceDesc);
      layerData && layerData->Is<TVClass_UGL_Borehole>())
    return static_cast<const TVClass_UGL_Borehole*>(layerData)->GetDefaultMacro(
        TranslateLanguage, static_cast<qint32>(WhatText));
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(TableDesc);
  const QString objectType = ObjectDescriptor();
  const TVClass_ObjectTypeVars* vars = VorlixObjectDefinitions()->FindObjectTypeVars(objectType);
  if (!structure || !vars) return QString();
  const QString letter = WhatText == TWB_WhatText::DIN   ? QStringLiteral("R")
                         : WhatText == TWB_WhatText::SEP ? QStringLiteral("C")
                                                         : QStringLiteral("T");
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  const auto fieldMacro = [&](qint32 AField, const QString& APrefix, const QString& ASuffix) {
    const TVClass_FieldDef* field = fields->Field(AField);
    QString macro = u'$' + APrefix + field->Field_Name();
    if (field->IsDicField()) macro += u'@' + letter;
    return macro + ASuffix + u'$';
  };
  const auto isGuid = [&](qint32 AField) {
    return SameName(fields->GetFieldName(AField), "VORLIXGUID");
  };
  const quint16 tableType = structure->GetDescription()->Tab_Type();
  const bool isMain = structure->GetDescription()->GetIsMainTab();
  QString macro;
  if (tableType == 2 || tableType == 19 || tableType == 40) {
    const qint32 depth = structure->GetDepthToFldNr();
    if (WhatText == TWB_WhatText::DIN) {
      if (vars->FindDefaultMacro(TableDesc, isMain, 6, TranslateLanguage, macro)) return macro;
      QString varDesc, varName;
      if (depth >= 0 && VorlixObjectDefinitions()->GetObjectTypeVarInfoByTypeAndValue(
                            objectType, 1, QStringLiteral("1"), varDesc, varName))
        return u'$' + fields->GetFieldName(depth) + QStringLiteral("[ ]$$[ ]%") + varDesc + u'$';
    } else if (WhatText == TWB_WhatText::SEP) {
      if (vars->FindDefaultMacro(TableDesc, isMain, 14, TranslateLanguage, macro)) return macro;
    } else {
      if (SameName(TableDesc, "QSLSCHS3")) return QSLSCHS3Template;
      if (SameName(TableDesc, "IBBSGRND")) return IBBSGRNDTemplate;
      if (vars->FindDefaultMacro(TableDesc, isMain, 5, TranslateLanguage, macro)) return macro;
    }
    macro.clear();
    for (qint32 f = qMax(depth, 0); depth >= 0 && f < fields->Count(); ++f) {
      if (isGuid(f)) continue;
      const QString prefix = f == depth       ? QString()
                             : f == depth + 1 ? QStringLiteral("[ ]")
                                              : QStringLiteral("[, ]");
      macro += fieldMacro(f, prefix, f == depth ? QStringLiteral("[ ]") : QString());
    }
    return macro;
  }
  if (WhatText == TWB_WhatText::DIN) return QString();
  for (qint32 f = 2; f < fields->Count(); ++f)
    if (!isGuid(f)) macro += fieldMacro(f, f > 2 ? QStringLiteral("[, ]") : QString(), QString());
  return macro;
}

QString TVClass_VorlixObject::SAMPLES_CreateDefaultTranslation() const {
  const TVClass_TableStructure* samples = TABLES_FindDataStructure(9, false);
  if (!samples || samples->GetFieldDefs()->Count() <= 4) return QString();
  return u'$' + samples->GetFieldDefs()->GetFieldName(4) + u'$';
}

void TVClass_VorlixObject::TRANSLATE_BuildParameters(const QString& TabDesc,
                                                     TVClass_VorlixTree* Tree,
                                                     TVClass_VorlixTreeNode* ParentNode,
                                                     bool AddLocVars) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(TabDesc);
  if (!structure) return;
  const TVClass_ObjectTypeDefinitions* definitions = VorlixObjectDefinitions();
  const QString objectType = ObjectDescriptor();
  definitions->BuildObjectTypeParameters(Tree, ParentNode, objectType, TabDesc, 0, 0,
                                         {lbtvo_addsingletable}, QString());
  if (!AddLocVars) return;
  const qint32 type = structure->GetDescription()->Tab_Type();
  qint32 first = 0, second = 0;
  if (type == 2 || type == 19 || type == 40) {
    first = 1;
    second = 2;
  } else if ((type >= 4 && type <= 8) || type == 15 || (type >= 27 && type <= 32)) {
    first = 12;
  } else if (type == 9) {
    first = 4;
  }
  if (first != 0)
    definitions->BuildObjectTypeParameters(Tree, ParentNode, objectType, TabDesc, first, second,
                                           {lbtvo_locvars}, QString());
}
