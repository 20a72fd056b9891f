// Databases whose objects are numbered across the whole database: the next
// free object number, and the virtual projects formed by the values of a
// field of an object type's main table.
#include "database/TV_Database.h"

#include "database/VDO_BASE.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_VirtualProjects.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "util/VorlixError.h"
#include "util/V3_TC.h"

qint32 TVClass_Database::OBJECT_GetFreeUniqueID(QString& PrjID, qint32& LocID) {
  qint32 result = 1;
  const QString table = TVDODatabase::VDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
  const QString value =
      FVDODatabase->VDO_SelectScalar("SELECT MAX(INVID) FROM " + FVDODatabase->VDO_GetSchemaTabName(table))
          .toString();
  if (!value.isEmpty()) {
    bool ok = false;
    const qint64 number = value.left(10).toLongLong(&ok);
    if (!ok || number < 0 || number >= 2147483647)
      throw EVorlixError::CreateResFmt(1608, {FVDODatabase->VDO_GetSchemaTabName(table),
                                              QStringLiteral("INVID")});
    result = static_cast<qint32>(number) + 1;
  }
  const QString text = QString::number(result).rightJustified(10, u'0');
  PrjID = text.left(6);
  LocID = text.mid(6, 4).toInt();
  return result;
}

namespace {

// The main general-data structure of a virtual-project setting and its
// project field; nil when the object type has none or the field is missing,
// so that no unknown name reaches a statement.
TVClass_TableStructure* SettingStructure(const TVClass_ObjectTypeDefinitions& ADefinitions,
                                         const TVClass_VirtualProjectSetting& ASetting) {
  TVClass_TableStructure* structure =
      ADefinitions.FindObjectTypeDataStructure(ASetting.OTDescriptor(), 1, false, -1);
  if (!structure || !structure->GetFieldDefs()->HasField(ASetting.ProjectField())) return nullptr;
  if (!TVDODatabase::VDO_IsValidName(ASetting.ProjectField())) return nullptr;
  return structure;
}

} // namespace

void TVClass_Database::UNIQUE_ReadProjectList(std::map<QString, QString>& AProjectList) {
  const TVClass_VirtualProjectManagement* management =
      FVDODatabase->DatabaseSettings()->VirtualProjectManagement();
  if (!management || !management->UseVirtualProjects()) return;
  BeginWaitCursor();
  struct TRestoreCursor {
    ~TRestoreCursor() { EndWaitCursor(); }
  } restoreCursor;
  AProjectList.clear();
  const TVClass_VirtualProjectSettings* settings = management->VirtualProjectSettings();
  for (qint32 i = 0; settings && i < settings->Count(); ++i) {
    const TV_Vorlix* item = settings->CollectionItemClass(i);
    if (!item || !item->Is<TVClass_VirtualProjectSetting>()) continue;
    const auto& setting = static_cast<const TVClass_VirtualProjectSetting&>(*item);
    const TVClass_TableStructure* structure = SettingStructure(*FObjectTypeDefinitions, setting);
    if (!structure) continue;
    const QString field = structure->GetFieldDefs()->FindFieldDef(setting.ProjectField())->Field_Name();
    const TVClass_Dictionary* dictionary = structure->GetFieldDictionary(field);
    const QString table =
        FVDODatabase->VDO_GetSchemaPrefixTabName("LOC_" + structure->GetStructureDescriptor());
    QStringList values;
    FVDODatabase->ReadFieldValues(QStringLiteral("Select Distinct(%1) from %2").arg(field, table),
                                  values);
    for (const QString& value : values) {
      if (value.isEmpty() || AProjectList.count(value)) continue;
      QString text = dictionary ? dictionary->SEARCH_CODEGetDefaultNormText(value) : QString();
      AProjectList[value] = text.isEmpty() ? value : text;
    }
  }
}
