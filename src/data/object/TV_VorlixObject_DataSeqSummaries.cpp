// Data-sequence summaries of a data object: sequences side by side in one
// table, and the edit table of design profiles (best, low and high estimate).
#include "data/object/TV_VorlixObject.h"

#include "core/VorlixLocalizeStrings.h"
#include "data/records/TV_Table.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"

#include <algorithm>

namespace {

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
