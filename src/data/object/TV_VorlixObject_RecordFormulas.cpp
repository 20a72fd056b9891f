// Record formulas of an object: the field values that follow from others
// when a record is edited, imported or created: object GUIDs, layer tops
// from the layer above, split codes of some object types and the object
// type's own formulas.
#include "data/object/TV_VorlixObject.h"

#include "config/VorlixConfig.h"
#include "core/VorlixIDList.h"
#include "data/records/TV_CalcFormula.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "graphics/logelements/TWBO_GAnteile.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

namespace {

bool SameName(const QString& A, const char* B) {
  return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

// Sets a value with tracking: the record is marked updated and the field
// listed as calculated when the value changes.
class TTrackedRecord {
public:
  TTrackedRecord(TVClass_Record& ARecord, const TVClass_FieldDefs& AFields,
                 TVClass_IDList* ACalculatedFields)
      : FRecord(ARecord), FFields(AFields), FCalculatedFields(ACalculatedFields) {}

  qint32 Field(const QString& AName) const { return FFields.FindFieldIndex(AName); }
  QString Value(const QString& AName) const {
    const qint32 index = Field(AName);
    return index < 0 ? QString() : FRecord.GetValue(index);
  }
  void Set(qint32 AIndex, const QString& AValue) {
    if (AIndex < 0 || !FRecord.SetValueCheckUpdate(AIndex, AValue)) return;
    if (FCalculatedFields) FCalculatedFields->AddNotExistingID(AIndex);
  }
  void Set(const QString& AName, const QString& AValue) { Set(Field(AName), AValue); }

private:
  TVClass_Record& FRecord;
  const TVClass_FieldDefs& FFields;
  TVClass_IDList* FCalculatedFields;
};

QStringList SplitTrimmed(const QString& AText, const QString& ASeparators) {
  QStringList parts;
  QString part;
  const auto flush = [&]() {
    if (!part.trimmed().isEmpty()) parts.append(part.trimmed());
    part.clear();
  };
  for (const QChar c : AText) {
    if (ASeparators.contains(c))
      flush();
    else
      part += c;
  }
  flush();
  return parts;
}

} // namespace

void TVClass_VorlixObject::TABLES_CalculateRecordFormulas(TVClass_Table* ATable,
                                                          TVClass_Record* ARecord,
                                                          qint32 AFieldIndex,
                                                          TVClass_IDList* ACalculatedFields,
                                                          TFormulaCalculationOptions AOptions) {
  Q_UNUSED(AFieldIndex);
  AnyDataChangeDetected = true;
  if (!ATable) return;
  QList<TVClass_Record*> records;
  if (ARecord)
    records.append(ARecord);
  else
    for (qint32 i = 0; i < ATable->GetRecordCount(); ++i)
      records.append(ATable->GetRecord(i));
  const qint32 guidField = ATable->FindFieldIndex(QStringLiteral("VORLIXGUID"));
  const bool register10 = ATable->TableType() == 10;
  for (TVClass_Record* record : records) {
    // A read data-sequence register row keeps its identity until it is edited.
    if (guidField >= 0 && record->GetValue(guidField).isEmpty() &&
        (!register10 || record->RecordState() == trst_update)) {
      record->SetValue(guidField, NewGuidText());
      record->SetRecordState(trst_update);
    }
    TABLES_CalculateHardCodedRecordFormulas(ATable, record, ACalculatedFields, AOptions);
  }
}

void TVClass_VorlixObject::TABLES_CalculateObjectFormulas(TFormulaCalculationOptions AOptions) {
  auto general = TV_Vorlix::CreateRoot<TVClass_Table>();
  GENDATA_BuildTableStructure(general->GetTableStructure());
  TVClass_Record* record = general->AppendRecord();
  GENDATA_BuildRecord(general.get(), record);
  if (GENDATA_WasChanged()) record->SetRecordState(trst_update);
  TABLES_CalculateRecordFormulas(general.get(), nullptr, -1, nullptr, AOptions);
  GENDATA_UpdateRecord(general.get(), record, true);
  for (TVClass_Table* table : ObjectDataTables()) {
    const TVClass_TableStructure* structure = table->GetTableStructure();
    if (table->TableType() == 1 || !structure || structure->GetDescription()->GetIsClassData())
      continue;
    TABLES_CalculateRecordFormulas(table, nullptr, -1, nullptr, AOptions);
  }
}

void TVClass_VorlixObject::TABLES_CalculateHardCodedRecordFormulas(
    TVClass_Table* ATable, TVClass_Record* ARecord, TVClass_IDList* ACalculatedFields,
    TFormulaCalculationOptions AOptions) {
  const TVClass_TableStructure* structure = ATable ? ATable->GetTableStructure() : nullptr;
  if (!structure || !ARecord) return;
  const TVClass_FieldDefs& fields = *structure->GetFieldDefs();
  const QString descriptor = ATable->GetTableDescriptor();
  TTrackedRecord tracked(*ARecord, fields, ACalculatedFields);

  // The top of an edited main layer is the bottom of the layer above in its group.
  const qint32 countField = structure->GetDepthLayerCntFld();
  if (structure->GetDescription()->CalculateLayerFromDepth() && countField >= 0 &&
      ARecord->IsMainLayer(countField) && ARecord->RecordState() == trst_update) {
    const qint32 fromField = structure->GetDepthFromFldNr();
    const qint32 toField = structure->GetDepthToFldNr();
    const qint32 groupField = fields.FindFieldIndex(QStringLiteral("INTV"));
    const QString group = groupField >= 0 ? ARecord->GetValue(groupField) : QString();
    const double depth = ARecord->GetValueReal(toField);
    TVClass_Record* above = nullptr;
    TVClass_Record* below = nullptr;
    for (qint32 i = 0; i < ATable->GetRecordCount(); ++i) {
      TVClass_Record* other = ATable->GetRecord(i);
      if (other == ARecord || !other->IsMainLayer(countField) || other->GetValueEmpty(toField) ||
          (groupField >= 0 && other->GetValue(groupField) != group))
        continue;
      const double otherDepth = other->GetValueReal(toField);
      if (CompareFloat(otherDepth, depth) < 0 &&
          (!above || CompareFloat(otherDepth, above->GetValueReal(toField)) > 0))
        above = other;
      if (CompareFloat(otherDepth, depth) > 0 &&
          (!below || CompareFloat(otherDepth, below->GetValueReal(toField)) < 0))
        below = other;
    }
    if (below && (below->GetValueEmpty(fromField) ||
                  CompareFloat(below->GetValueReal(fromField), depth) != 0)) {
      below->SetValue(fromField, ARecord->GetValue(toField));
      below->SetRecordState(trst_update);
    }
    ARecord->SetValue(fromField, above ? above->GetValue(toField) : QStringLiteral("0"));
  }

  if (SameName(descriptor, "MTO2SVDA")) {
    const qint32 petro = tracked.Field(QStringLiteral("PETRO"));
    if (petro >= 0) {
      TWBO_GAnteile parts;
      TConsistencyRefs consistency;
      LAYERS_CalulateFieldSignParts(ARecord, structure, petro, parts, consistency,
                                    fields.Field(petro)->Field_Dic(), 0, 0);
      qint32 written = 0;
      for (qint32 i = 0; i < parts.Count() && written < 3; ++i)
        if (parts.Anteil(i).Intensity >= 10 && parts.Anteil(i).Intensity <= 14)
          tracked.Set(QStringLiteral("PETH%1").arg(++written), parts.Anteil(i).Code);
      while (written < 3)
        tracked.Set(QStringLiteral("PETH%1").arg(++written), QString());
    }
    const QStringList strat =
        SplitTrimmed(tracked.Value(QStringLiteral("STRAT")), QStringLiteral(",-"));
    tracked.Set(QStringLiteral("STRATV"), strat.value(0));
    tracked.Set(QStringLiteral("STRATB"), strat.value(1));
  }

  if (SameName(descriptor, "WELKSCHV") || SameName(descriptor, "WELKHYDI") ||
      SameName(descriptor, "WELKINGI")) {
    for (qint32 n = 1; n <= 5; ++n) {
      const qint32 intensity = tracked.Field(QStringLiteral("A%1").arg(n));
      if (!tracked.Value(QStringLiteral("NBS%1").arg(n)).isEmpty() && intensity >= 0 &&
          ARecord->GetValueEmpty(intensity))
        tracked.Set(intensity, QStringLiteral("3"));
    }
    bool codeType1 = false, codeType2 = false, sequence = false, regional = false;
    LAYERS_GetWELKSchichtInfo(ARecord, structure, codeType1, codeType2, sequence, regional);
    const qint32 main = tracked.Field(QStringLiteral("HBS1"));
    const auto clearFrom = [&](qint32 AFirst, std::initializer_list<const char*> AKeep) {
      for (qint32 f = AFirst; f < fields.Count(); ++f) {
        const QString name = fields.GetFieldName(f);
        bool keep = false;
        for (const char* kept : AKeep)
          keep = keep || SameName(name, kept);
        if (!keep) tracked.Set(f, QString());
      }
    };
    if (main >= 0) {
      if (codeType1) clearFrom(main + 1, {"BEMERKUNG"});
      if (codeType2) clearFrom(main + 1, {"BEMERKUNG", "CHRSTRAT", "REG", "KOPP"});
      if (sequence) {
        tracked.Set(QStringLiteral("BES"), QString());
        clearFrom(main, {"BEMERKUNG", "ABFOLGE"});
      }
    }
    if (tracked.Field(QStringLiteral("REG")) >= 0 && tracked.Value(QStringLiteral("REG")).isEmpty())
      tracked.Set(QStringLiteral("KOPP"), QString());
  }

  if (SameName(descriptor, "QSLVEN") && (LoadedTableTypes.test(2) || LoadedTableTypes.test(19))) {
    for (const char* layerTable : {"QSLSCHGE", "QSLSCHS3"}) {
      TVClass_Table* layers = TABLES_FindTable(QString::fromLatin1(layerTable));
      if (!layers || !layers->STATE_CalculateUpdated()) continue;
      if (AOptions.Has(trecfcopt_ObjectEdit)) {
        // Networks that sign with their directory user name have no reader for it
        // here yet; their ERFSD is left as it is rather than given another name.
        const TVClass_VorlixConfig* config = VorlixConfig();
        const bool directoryUser = config && config->ConfigSpecialFunctions() &&
                                   config->ConfigSpecialFunctions()->FNetworkYREN;
        if (!directoryUser) tracked.Set(QStringLiteral("ERFSD"), GetObjectOwner());
        tracked.Set(QStringLiteral("DATUMSD"), FormatDateDMY(NowDateTime()));
      }
      const qint32 stratField = layers->FindFieldIndex(QStringLiteral("STRAT"));
      if (layers->GetRecordCount() > 0 && stratField >= 0) {
        const QString strat = layers->GetRecord(layers->GetRecordCount() - 1)->GetValue(stratField);
        tracked.Set(QStringLiteral("ESTRAT"),
                    StrBeforeChar(StrBeforeChar(strat, u',', true), u'-', true));
      }
    }
  }
}
