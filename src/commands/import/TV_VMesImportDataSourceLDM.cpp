#include "commands/import/TV_VMesImportDataSourceLDM.h"

#include "core/VorlixStringList.h"

VORLIX_IMPLEMENT_CLASS(TVClass_VMesImportDataSourceLDM, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TVClass_StringList>,    {},      "GroupFields"},
  {2,       VType<TV_PropertyString>,     {},      "ParameterField"},
  {3,       VType<TV_PropertyString>,     {},      "ValueField"},
})

TVClass_StringList* TVClass_VMesImportDataSourceLDM::GroupFields() const {
  return GetChild<TVClass_StringList>(1);
}

QStringList TVClass_VMesImportDataSourceLDM::GetGroupFields() const {
  QStringList fields;
  if (const TVClass_StringList* list = GroupFields()) list->GetItems(fields, false);
  return fields;
}

void TVClass_VMesImportDataSourceLDM::SetGroupFields(const QStringList& AFields) {
  if (TVClass_StringList* list = GroupFields()) list->SetItems(AFields);
}
