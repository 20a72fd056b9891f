// Data-sequence summaries of a data object: sequences side by side in one
// table, and the edit table of design profiles (best, low and high estimate).
#include "data/object/TV_VorlixObject.h"

#include "core/VorlixLocalizeStrings.h"
#include "data/records/TV_Table.h"
#include "data/records/TV_Record.h"
#include "schema/TV_DataSequenceTypes.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"

#include <algorithm>

namespace {

const QString SequenceKeyPrefix = QStringLiteral(">DS:");
constexpr qint32 AxisField = 3;
constexpr qint32 ValueField = 4;

void SetFieldLongName(TVClass_FieldDef* AField, const QString& ALongName) {
  if (TVClass_LocalizeStrings* texts = AField->GetField_LongLocalizeStrings();
      texts && texts->Count() > 0)
    texts->SetupNew(ALongName);
  else
    AField->SetStoredLongName(ALongName);
}

} // namespace

void TVClass_VorlixObject::PrepareEditDesignProfileTable() {
  if (FEditDesignProfileTable) return;
  FEditDesignProfileTable = CreateRuntimeClass<TVClass_Table>();
  TVClass_TableStructure* structure = FEditDesignProfileTable->GetTableStructure();
  structure->GetDescription()->SetTab_Desc(QStringLiteral("$DPSTRUC"));
  structure->GetDescription()->SetTab_Type(11);
  const TVClass_TableStructure* sequences = TABLES_FindDataStructure(11, false);
  if (!sequences) return;
  const TVClass_FieldDefs* source = sequences->GetFieldDefs();
  // A sequence structure with fewer fields gives the columns it has.
  for (qint32 i = 0; i < std::min<qint32>(4, source->Count()); ++i)
    structure->GetFieldDefs()->AddClassCopyToCollection(source->Field(i));
  if (source->Count() < 5) return;
  const std::pair<const char*, const char*> estimates[] = {
      {"BE", "Best E."}, {"LE", "Low E."}, {"HE", "High E."}};
  for (const auto& [name, longName] : estimates) {
    auto* field = static_cast<TVClass_FieldDef*>(
        structure->GetFieldDefs()->AddClassCopyToCollection(source->Field(4)));
    field->SetField_Name(QString::fromLatin1(name));
    SetFieldLongName(field, QString::fromLatin1(longName));
    field->SetField_FmtText(QStringLiteral("10"));
  }
}

std::unique_ptr<TVClass_Table>
TVClass_VorlixObject::DATASEQ_CreateSummaryTable(const QStringList& ANames,
                                                 const QString& AUnitSystem) const {
  auto summary = TV_Vorlix::CreateRoot<TVClass_Table>();
  const TVClass_TableStructure* sequences = TABLES_FindDataStructure(11, false);
  if (!sequences || ANames.isEmpty()) return summary;
  const TVClass_FieldDefs* source = sequences->GetFieldDefs();
  if (source->Count() <= ValueField) return summary;
  TVClass_FieldDefs* fields = summary->GetTableStructure()->GetFieldDefs();
  for (qint32 i = 0; i < ValueField; ++i) {
    auto* field = static_cast<TVClass_FieldDef*>(fields->AddClassCopyToCollection(source->Field(i)));
    field->SetField_Name(SequenceKeyPrefix + source->Field(i)->Field_Name());
  }
  const TVClass_DataSequenceTypesHolder* types =
      VorlixObjectDefinitions()->GetDataSequenceTypesHolder(ObjectDescriptor());
  for (const QString& name : ANames) {
    auto* field =
        static_cast<TVClass_FieldDef*>(fields->AddClassCopyToCollection(source->Field(ValueField)));
    field->SetField_Name(SequenceKeyPrefix + name.toUpper());
    field->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, true);
    SetFieldLongName(field, name);
    if (types && types->CountTypes() > 0) {
      field->SetField_Unit(types->GetUnitSymbol(name, AUnitSystem));
      field->SetField_FmtText(types->GetUnitFmt(name, AUnitSystem));
      field->SetField_Type(QStringLiteral("N"));
    }
  }
  return summary;
}

void TVClass_VorlixObject::DATASEQ_FillSummaryTable(const QStringList& ANames,
                                                   TVClass_Table* ASummary) const {
  ASummary->ClearRecords();
  for (qint32 i = 0; i < ANames.size(); ++i)
    if (const TVClass_Table* sequence = DATASEQ_FindTableByName(ANames[i]))
      DATASEQ_AddSNDToSummaryTable(sequence, ASummary, ValueField + i);
  ASummary->SortBySingleField(AxisField, u'N');
}

void TVClass_VorlixObject::DATASEQ_AddSNDToSummaryTable(const TVClass_Table* ASequence,
                                                       TVClass_Table* ASummary,
                                                       qint32 AColumn) const {
  // The copy keeps the sequence as it is while the summary grows.
  auto copy = TV_Vorlix::CreateRoot<TVClass_Table>();
  copy->GetTableData()->AppendRecords(ASequence->GetTableData());
  for (qint32 i = 0; i < copy->GetRecordCount(); ++i) {
    const TVClass_Record* record = copy->GetRecord(i);
    const QString value = record->GetValue(ValueField);
    double axis = 0;
    TVClass_Record* row = nullptr;
    if (TryTextToFloat(record->GetValue(AxisField), axis))
      row = ASummary->GetTableData()->FindRecordByFieldValue(AxisField, axis);
    if (row) {
      row->SetValue(AColumn, value);
      continue;
    }
    TVClass_Record* added = ASummary->AppendRecord();
    for (qint32 f = 0; f <= ValueField; ++f)
      added->SetValue(f, record->GetValue(f));
    if (AColumn != ValueField) {
      added->SetValue(AColumn, value);
      added->SetValue(ValueField, QString());
    }
  }
}

void TVClass_VorlixObject::DATASEQ_PrepareDesignProfileTable(const QString& AName) {
  PrepareEditDesignProfileTable();
  TVClass_Table* edit = FEditDesignProfileTable.get();
  edit->ClearRecords();
  edit->GetTableStructure()->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(AName);
  const std::pair<const char*, qint32> estimates[] = {
      {"_DPBE:", ValueField}, {"_DPLE:", ValueField + 1}, {"_DPHE:", ValueField + 2}};
  for (const auto& [prefix, column] : estimates) {
    const TVClass_Table* sequence = DATASEQ_FindTableByName(QLatin1String(prefix) + AName);
    for (qint32 i = 0; sequence && i < sequence->GetRecordCount(); ++i) {
      const TVClass_Record* record = sequence->GetRecord(i);
      const QString value = record->GetValue(ValueField);
      if (TVClass_Record* row = edit->GetTableData()->FindRecordByFieldValue(
              AxisField, record->GetValue(AxisField))) {
        row->SetValue(column, value);
        continue;
      }
      auto* added =
          static_cast<TVClass_Record*>(edit->GetTableData()->AddClassCopyToCollection(record));
      for (qint32 c = ValueField; c <= ValueField + 2; ++c)
        added->SetValue(c, c == column ? value : QString());
    }
  }
  edit->SortBySingleField(AxisField, u'N');
  edit->GetTableData()->RecordIDs_Create();
}
