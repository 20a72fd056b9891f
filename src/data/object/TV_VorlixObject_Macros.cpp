// Text macros of an object: expands the field macros ($NAME$ and its
// prefixes, suffixes, options, conditions and table references),
// calculations and alternatives of a text against one object and record.
#include "data/object/TV_VorlixObject.h"
#include "data/object/TV_VorlixObject_Translate.h"

#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "data/records/Vorlix_Condition.h"
#include "data/records/Vorlix_FormelTree.h"
#include "measure/TV_MeasurementDescription.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/TV_CalculatedLocTypeVars.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"

#include <cmath>
#include <QRegularExpression>

namespace {

// The parts of one field macro.
struct TFieldMacro {
  QString Name;
  QString Option;
  QString Prefix;
  QString Suffix;
  QString Condition;
  bool HasCondition = false;
  bool IsVariable = false;
};

bool ParseFieldMacro(const QString& AMacro, TFieldMacro& AParts) {
  if (AMacro.size() < 3) return false;
  QString inner = AMacro.mid(1, AMacro.size() - 2);
  if (inner.startsWith(QLatin1String("%COND"), Qt::CaseInsensitive)) {
    const qint32 open = inner.indexOf(u'[');
    qint32 depth = 0;
    for (qint32 i = open; open >= 0 && i < inner.size(); ++i) {
      if (inner.at(i) == u'[') ++depth;
      if (inner.at(i) == u']' && --depth == 0) {
        AParts.Condition = inner.mid(open + 1, i - open - 1).replace(u'#', u'$');
        AParts.HasCondition = true;
        inner = inner.mid(i + 1);
        break;
      }
    }
  }
  if (inner.isEmpty()) return false;
  if (inner.startsWith(u'[') && inner.contains(u']')) {
    const qint32 close = inner.indexOf(u']');
    AParts.Prefix = inner.mid(1, close - 1);
    inner = inner.mid(close + 1);
  }
  if (inner.endsWith(u']') && !inner.contains(QLatin1String(">DS:"))) {
    const qint32 open = inner.lastIndexOf(u'[');
    if (open >= 0) {
      AParts.Suffix = inner.mid(open + 1, inner.size() - open - 2);
      inner = inner.left(open);
    }
  }
  QString name = inner;
  const qint32 tilde = inner.lastIndexOf(u'~');
  if (inner.contains(u'@')) {
    const qint32 at = inner.indexOf(u'@');
    AParts.Option = inner.mid(at + 1);
    name = inner.left(at);
    while (name.endsWith(u' '))
      name.chop(1);
  } else if (inner.contains(QLatin1String("<#"))) {
    const qint32 tag = inner.indexOf(QLatin1String("<#"));
    const qint32 close = inner.indexOf(u'>', tag);
    AParts.Option = close < 0 ? inner.mid(tag) : inner.mid(tag, close - tag + 1);
    name = inner.left(tag);
  } else if (tilde > 0 && inner.at(tilde - 1) != u'(') {
    AParts.Option = inner.mid(tilde);
    name = inner.left(tilde);
  }
  name = name.trimmed();
  if (name.startsWith(u'%')) {
    AParts.IsVariable = true;
    name.remove(0, 1);
  }
  AParts.Name = name;
  return !name.isEmpty();
}

bool IsQuoted(const QString& AName) {
  return AName.size() >= 2 && AName.startsWith(u'\'') && AName.endsWith(u'\'');
}

// Copy, DepthDec and PadLeft change the value and keep it from formatting.
bool ApplyFunction(const QString& AOption, QString& AValue, bool& ARecognized) {
  const qint32 open = AOption.indexOf(u'(');
  const QString function = (open < 0 ? AOption : AOption.left(open)).trimmed();
  const qint32 close = AOption.lastIndexOf(u')');
  const QString arguments =
      open < 0 ? QString()
               : AOption.mid(open + 1, (close > open ? close : AOption.size()) - open - 1);
  const qint32 comma = arguments.indexOf(u',');
  const QString first = comma < 0 ? arguments : arguments.left(comma);
  const QString second = comma < 0 ? QString() : arguments.mid(comma + 1);
  ARecognized = true;
  qint32 a = 0, b = 0;
  if (function.compare(QLatin1String("Copy"), Qt::CaseInsensitive) == 0) {
    if (!TryTextToInt(first.trimmed(), a) || !TryTextToInt(second.trimmed(), b) || b - a <= 0)
      return false;
    AValue = AValue.mid(qMax(a, 1) - 1, b - a);
    return true;
  }
  if (function.compare(QLatin1String("DepthDec"), Qt::CaseInsensitive) == 0) {
    if (!TryTextToInt(arguments.trimmed(), a) || a < 0) return false;
    static const QRegularExpression depth(QStringLiteral("([0-9]+\\.[0-9]+)(\\s)(m|ft)"));
    bool changed = false;
    QString result;
    qint32 last = 0;
    for (auto match = depth.globalMatch(AValue); match.hasNext();) {
      const QRegularExpressionMatch m = match.next();
      result += AValue.mid(last, m.capturedStart() - last);
      result += QString::number(std::nearbyint(m.captured(1).toDouble() * std::pow(10.0, a)) /
                                    std::pow(10.0, a),
                                'f', a) +
                m.captured(2) + m.captured(3);
      last = static_cast<qint32>(m.capturedEnd());
      changed = true;
    }
    if (changed) AValue = result + AValue.mid(last);
    return changed;
  }
  if (function.compare(QLatin1String("PadLeft"), Qt::CaseInsensitive) == 0) {
    if (!TryTextToInt(first.trimmed(), a)) return false;
    const QChar fill = second.isEmpty() ? QChar(u' ') : second.at(0);
    if (AValue.size() < a) AValue = QString(a - AValue.size(), fill) + AValue;
    return true;
  }
  ARecognized = function.compare(QLatin1String("RegEx"), Qt::CaseInsensitive) == 0;
  return false;
}

// Replaces every "<#Name Param=Value ...>" tag of AText by the producer's answer.
QString ProduceTags(TVClass_VorlixObject& AObject, TVorlixTranslateCOREProducer& AProducer,
                    const QString& AText) {
  QString result;
  qint32 position = 0;
  for (;;) {
    const qint32 open = AText.indexOf(QLatin1String("<#"), position);
    const qint32 close = open < 0 ? -1 : AText.indexOf(u'>', open);
    if (close < 0) break;
    result += AText.mid(position, open - position);
    QStringList words = AText.mid(open + 2, close - open - 2).split(u' ', Qt::SkipEmptyParts);
    const QString tag = words.isEmpty() ? QString() : words.takeFirst();
    for (QString& word : words)
      word.remove(u'"');
    QString reply;
    AObject.TRANSLATE_OnMacroText(&AProducer, tgCustom, tag, words, reply);
    result += reply;
    position = close + 1;
  }
  return result + AText.mid(position);
}

QString TagParam(const QStringList& AParams, const QString& AName) {
  for (const QString& param : AParams) {
    const qint32 equal = param.indexOf(u'=');
    if (equal > 0 && param.left(equal).compare(AName, Qt::CaseInsensitive) == 0)
      return param.mid(equal + 1);
  }
  return QString();
}

// The unit of a field: "~US" its short name, "~UL" its long name, else the symbol.
QString UnitText(const TVClass_FieldDef& AField, const QString& AOption, qint32 ALanguage,
                 const QString& AUnitSystem) {
  const QString symbol = AField.GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem);
  const TVClass_VUnitSystem* units = VorlixUnitSystem();
  const bool shortName = AOption.compare(QLatin1String("~US"), Qt::CaseInsensitive) == 0;
  const bool longName = AOption.compare(QLatin1String("~UL"), Qt::CaseInsensitive) == 0;
  if (!units || (!shortName && !longName)) return symbol;
  const TResourceLanguage language = DictionaryResourceLanguage(static_cast<quint16>(ALanguage));
  return shortName ? units->GetUnitSymbolShortname(
                         symbol, TBuildLocalizeStringType::BuildLocalizeLanguageString, language)
                   : units->GetUnitSymbolLongname(
                         symbol, TBuildLocalizeStringType::BuildLocalizeLanguageString, language);
}

} // namespace

void TVClass_VorlixObject::TRANSLATE_OnMacroText(TVorlixTranslateCOREProducer* Sender, TTag Tag,
                                                 const QString& TagString,
                                                 const QStringList& TagParams,
                                                 QString& ReplaceText) {
  Q_UNUSED(Tag);
  if (!Sender) return;
  if (Sender->ProducerType() == transpt_ParamExt &&
      TagString.compare(QLatin1String("ParamExt"), Qt::CaseInsensitive) == 0) {
    const qint32 colon = Sender->FieldName().indexOf(u':');
    const TVClass_MeasurementDescription* description = SystemMeasurementDescription();
    if (colon >= 0 && description)
      ReplaceText = description->COMPLEX_GetFieldProperty(
          Sender->FieldName().left(colon), Sender->FieldName().mid(colon + 1),
          TagParam(TagParams, QStringLiteral("ExtType")));
  } else if (Sender->ProducerType() == transpt_MesUnit &&
             TagString.compare(QLatin1String("MesUnit"), Qt::CaseInsensitive) == 0) {
    const TVClass_TableStructure* structure = Sender->TableStructure();
    const TVClass_FieldDef* field = structure ? structure->GetFieldDefs()->FindFieldDef(TagParam(
                                                    TagParams, QStringLiteral("FieldName")))
                                              : nullptr;
    if (field)
      ReplaceText = UnitText(*field, QString(), Sender->TranslateLanguage(), Sender->UnitSystem());
  }
}

const TVClass_FieldDef*
TVClass_VorlixObject::TRANSLATE_LookupField(const QString& AName, const TFieldMacroLookup& ALookup,
                                            TTranslateContext& AContext, QString& AValue,
                                            const TVClass_TableStructure*& AStructure) {
  const TVClass_Record* record = AContext.Record;
  AStructure = AContext.Structure;
  QString fieldName = AName;
  bool allRecords = false;
  QString delimiter;
  QString tableName;
  QStringList parts;
  for (const QString& part : AName.split(u'.')) {
    const QString trimmed = part.trimmed();
    if (!trimmed.isEmpty()) parts.append(trimmed);
  }
  // Resolves a table reference T or T(arg); ARecordNo -2 when none was chosen.
  const auto resolve = [&](QString ATable, QString& AName, qint32& ARecordNo) {
    if (AContext.Values && ATable.contains(QLatin1String("(%Find:"), Qt::CaseInsensitive)) {
      ATable.replace(QLatin1String("%BoreholeVersion"), AContext.Values->GetValue(76),
                     Qt::CaseInsensitive);
      ATable.replace(QLatin1String("%WellVersion"), AContext.Values->GetValue(77),
                     Qt::CaseInsensitive);
    }
    return TABLES_FindMacroTable(ATable, AContext.Invid, AName, ARecordNo, delimiter);
  };
  const auto tableType = [](const TVClass_TableStructure* AStruct) -> qint32 {
    return AStruct ? AStruct->GetDescription()->Tab_Type() : -1;
  };
  if (parts.size() == 2) {
    qint32 recordNo = -2;
    if (const TVClass_TableStructure* found = resolve(parts[0], tableName, recordNo)) {
      const qint32 contextType = tableType(AContext.Structure);
      fieldName = parts[1];
      AStructure = found;
      if (recordNo == -3) {
        allRecords = true;
        record = nullptr;
      } else if (recordNo != -2) {
        record = TABLES_GetRecord(tableName, recordNo, -1);
      } else if (tableType(found) == 18 && (contextType == 2 || contextType == 19) &&
                 AContext.Record) {
        record = CATTABS_GetMasterRecordByVersion(CatT_LayerDescription,
                                                  AContext.Record->GetValueInt(2));
      } else if (tableType(found) == 22 && contextType == 23 && AContext.Record) {
        record =
            CATTABS_GetMasterRecordByVersion(CatT_Pumpingtest, AContext.Record->GetValueInt(2));
      } else if (tableName.compare(QLatin1String("PRJMGR"), Qt::CaseInsensitive) == 0 ||
                 tableName.compare(QLatin1String("PRJMGR_ZarizO"), Qt::CaseInsensitive) == 0) {
        record = TABLES_GetRecord(tableName, 0, -1);
      }
    } else if (parts[0].compare(QLatin1String("LOCREGHD"), Qt::CaseInsensitive) == 0) {
      AStructure = TABLES_FindGenDataStructure();
      fieldName = parts[1];
      record = nullptr;
    }
  } else if (parts.size() == 3) {
    qint32 masterNo = -2, detailNo = -2;
    QString masterName;
    const TVClass_TableStructure* master = resolve(parts[0], masterName, masterNo);
    if (const TVClass_TableStructure* detail = resolve(parts[1], tableName, detailNo)) {
      fieldName = parts[2];
      AStructure = detail;
      const qint32 masterType = tableType(master), detailType = tableType(detail);
      record = detailNo >= 0 ? TABLES_GetRecord(tableName, detailNo, -1) : AContext.Record;
      const bool pumping = masterType == 22 && detailType == 23;
      const bool layers = masterType == 18 && (detailType == 2 || detailType == 19);
      if (pumping || layers) {
        record = nullptr;
        const TVClass_Record* masterRecord = TABLES_GetRecord(masterName, masterNo, -1);
        const TVClass_Table* versionTable =
            masterRecord ? TTABS_FindTempTable(pumping ? CatT_Pumpingtest : CatT_LayerDescription,
                                               masterRecord->GetValueInt(2))
                         : nullptr;
        if (versionTable) record = versionTable->FindRecord(detailNo);
      }
    }
  }

  AValue.clear();
  const TVClass_FieldDef* field = nullptr;
  const TVClass_Record* conditionRecord = record;
  if (!AStructure) return nullptr;
  const TVClass_FieldDefs* fields = AStructure->GetFieldDefs();
  if (fieldName.compare(QLatin1String("COUNT"), Qt::CaseInsensitive) == 0 &&
      fields->FindFieldDef(QStringLiteral("LOCID"))) {
    AValue = QString::number(TABLES_GetRecordCount(AStructure->GetStructureDescriptor()));
    return fields->FindFieldDef(QStringLiteral("LOCID"));
  }
  const bool generalData = AStructure->GetDescription()->Tab_Type() == 1;
  if (IsQuoted(fieldName) && ALookup.HasCondition) {
    AValue = fieldName.mid(1, fieldName.size() - 2);
    if (!record && generalData)
      conditionRecord = GENDATA_FindRecord(AStructure->GetStructureDescriptor());
  } else {
    if (generalData) {
      TVClass_TableStructure* genStructure = nullptr;
      field = GENDATA_FindField(fieldName, genStructure);
      if (field) {
        AValue = GENDATA_GetFieldContent(fieldName);
        AStructure = genStructure;
        if (!record) conditionRecord = GENDATA_FindRecord(genStructure->GetStructureDescriptor());
      }
    }
    if (!field) {
      const qint32 index = AStructure->GetFieldDefs()->FindFieldIndex(fieldName);
      field = index >= 0 ? AStructure->GetFieldDefs()->Field(index) : nullptr;
      if (field && record) {
        AValue = record->GetValue(index);
      } else if (field && allRecords) {
        const TVClass_Table* table = TABLES_FindTable(tableName);
        QStringList values;
        QString macro = fieldName;
        if (!ALookup.Option.isEmpty()) macro += u'@' + ALookup.Option;
        for (qint32 r = 0; table && r < table->GetRecordCount(); ++r) {
          const QString value = TRANSLATE_RecordData(u'$' + macro + u'$', AContext.Language,
                                                     AContext.UnitSystem, table->GetRecord(r),
                                                     table->GetTableStructure(), AContext.Options);
          if (!value.isEmpty()) values.append(value);
        }
        AValue = values.join(delimiter);
      }
    }
    if (field && AContext.Calculation && field->EditExponent()) AValue = RemoveExponent(AValue);
    if (field && ALookup.Option.startsWith(u'~'))
      AValue = UnitText(*field, ALookup.Option, AContext.Language, AContext.UnitSystem);
  }
  if (ALookup.HasCondition && conditionRecord &&
      !EvaluateRecordCondition(ALookup.Condition, conditionRecord,
                               CreateTableConditionFields(AStructure->GetFieldDefs()).get()))
    AValue.clear();
  return field;
}

bool TVClass_VorlixObject::TRANSLATE_FieldMacro(const QString& AMacro, TTranslateContext& AContext,
                                                QString& AResult) {
  TFieldMacro macro;
  if (!ParseFieldMacro(AMacro, macro)) return false;
  const auto withPrefix = [&](const QString& AValue, const QString& APrefix,
                              const QString& ASuffix) {
    QString prefix = APrefix;
    if (AContext.AfterDepth) {
      while (prefix.startsWith(u','))
        prefix.remove(0, 1);
      AContext.AfterDepth = false;
    }
    return prefix + AValue + ASuffix;
  };
  QString name = macro.Name;
  if (macro.IsVariable) {
    if (TRANSLATE_Variable(name, macro.Option, AContext, AResult)) {
      if (!AResult.isEmpty()) AResult = withPrefix(AResult, macro.Prefix, macro.Suffix);
      return true;
    }
    name = u'%' + name;
  }
  const TFieldMacroLookup lookup{macro.Option, macro.Condition, macro.HasCondition};
  QString value;
  const TVClass_TableStructure* structure = nullptr;
  const TVClass_FieldDef* field = TRANSLATE_LookupField(name, lookup, AContext, value, structure);
  if (!field) {
    if (IsQuoted(name.section(u'.', -1)) && macro.HasCondition) {
      AResult = value;
      return true;
    }
    AResult.clear();
    return AContext.Options.Has(to_IgnoreUnknownFields);
  }
  const QString fieldName = field->Field_Name();
  if (macro.Option.startsWith(u'~')) {
    AResult = value;
  } else {
    AContext.CalcType = field->GetFieldTypeType();
    bool known = false;
    const bool changed = ApplyFunction(macro.Option, value, known);
    if (macro.Option.contains(QLatin1String("<#"))) {
      auto producer =
          TVorlixTranslateCOREProducer::CreateCustomVTCProducer(fieldName, transpt_ParamExt);
      AResult = ProduceTags(*this, *producer, macro.Option);
    } else if (value.isEmpty()) {
      AResult.clear();
    } else {
      if (!changed && !known)
        value = structure->FormatFieldData(fieldName, value, macro.Option, AContext.Language,
                                           GENDATA_GetElevation(), AContext.Options);
      else if (!changed)
        value = structure->FormatFieldData(fieldName, value, QString(), AContext.Language,
                                           GENDATA_GetElevation(), AContext.Options);
      if (AContext.Options.Has(to_DBFieldCharSpace))
        value.replace(u'\\', u' ');
      else if (AContext.Options.Has(to_DBBackSlashTag))
        value.replace(u'\\', QChar(16));
      auto producer = TVorlixTranslateCOREProducer::CreateCustomVTCProducer(
          const_cast<TVClass_TableStructure*>(structure), AContext.Language, AContext.UnitSystem,
          transpt_MesUnit);
      AResult = withPrefix(value, ProduceTags(*this, *producer, macro.Prefix),
                           ProduceTags(*this, *producer, macro.Suffix));
    }
  }
  if (fieldName.compare(QLatin1String("DEPTH"), Qt::CaseInsensitive) == 0 ||
      fieldName.compare(QLatin1String("GDEPTH"), Qt::CaseInsensitive) == 0)
    AContext.AfterDepth = true;
  return true;
}

QString TVClass_VorlixObject::TRANSLATE_Expand(const QString& AText, TTranslateContext& AContext) {
  AContext.CalcType = vorlft_Text;
  AContext.Calculation = AText.toUpper().contains(QLatin1String("%CALC"));
  const TSVO_TransOpts& options = AContext.Options;
  QString text = AText;

  qint32 position = text.indexOf(u'$');
  while (position >= 0) {
    const qint32 close = text.indexOf(u'$', position + 1);
    if (close < 0) break;
    QString result;
    const bool recognized =
        TRANSLATE_FieldMacro(text.mid(position, close - position + 1), AContext, result);
    qint32 next = close + 1;
    if (recognized && (!result.isEmpty() || !options.Has(to_KeepEmptyFieldMacro))) {
      if (options.Has(to_GKtoSymbol))
        result.replace(u'{', QLatin1String("BelmoGKL")).replace(u'}', QLatin1String("BelmoGKR"));
      text.replace(position, close - position + 1, result);
      next = position + static_cast<qint32>(result.size());
    }
    position = text.indexOf(u'$', next);
  }

  if (!options.Has(to_WithOutCalc)) {
    qint32 from = 0;
    for (;;) {
      const qint32 start = text.indexOf(QLatin1String("%CALC"), from, Qt::CaseInsensitive);
      if (start < 0) break;
      const qint32 close = text.indexOf(u']', start);
      if (close < 0) {
        text.replace(start, 5, QStringLiteral("%CERR"));
        break;
      }
      const QString value =
          ExpandCalcMacro(text.mid(start, close - start + 1), GENDATA_GetElevation(), true);
      text.replace(start, close - start + 1, value);
      // A result that still reads "%CALC" must not be calculated again.
      from = start + static_cast<qint32>(value.size());
    }
  }

  if (!options.Has(to_WithOutOr)) {
    qint32 open = text.indexOf(u'{');
    while (open >= 0) {
      const qint32 close = text.indexOf(u'}', open);
      if (close < 0) break;
      QString chosen;
      for (const QString& alternative : text.mid(open + 1, close - open - 1).split(u'|'))
        if (!alternative.isEmpty()) {
          chosen = alternative;
          break;
        }
      text.replace(open, close - open + 1, chosen);
      open = text.indexOf(u'{', open + static_cast<qint32>(chosen.size()));
    }
  }

  const bool rtf = options.Has(to_AsRTF);
  if (options.Has(to_UseChar13)) {
    text.replace(u'\\', rtf ? QStringLiteral("\r\n") : QStringLiteral("\r"));
    if (options.Has(to_DBBackSlashTag)) text.replace(QChar(16), u'\\');
  }
  if (options.Has(to_SymboltoGK))
    text.replace(QLatin1String("BelmoGKL"), QStringLiteral("{"))
        .replace(QLatin1String("BelmoGKR"), QStringLiteral("}"));
  if (!rtf) text.remove(u'\n');
  return text;
}
