// The syntax check of a layer table before saving or export: depths in
// order and every coded field valid in its dictionary, either stopping at the
// first faulty layer or logging one tab-separated line per error.
#include "data/object/TV_VorlixObject.h"

#include "core/VorlixIDList.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/TV_DictionaryValidation.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"

qint32 TVClass_VorlixObject::LAYERS_CheckSyntax(const TVClass_Table* ALayerTable,
                                                QStringList* AErrorLog) {
  qint32 result = -1;
  if (!ALayerTable || ALayerTable->GetRecordCount() == 0) return result;
  const TVClass_TableStructure* structure = ALayerTable->GetTableStructure();
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  const qint32 depthTo = structure->GetDepthToFldNr();
  auto depthFields = TV_Vorlix::CreateRoot<TVClass_IDList>();
  depthFields->AddID(depthTo);
  if (structure->GetDescription()->GetLayerHasComponents()) depthFields->AddID(depthTo);
  const IDictionaryFinder& finder = LoadedDictionaryFinder();
  TTV_ValidInfo info;
  const QString objectID = QStringLiteral("%1").arg(ObjectID(), 4, 10, QLatin1Char('0'));

  for (qint32 i = 0; i < ALayerTable->GetRecordCount(); ++i) {
    const TVClass_Record* record = ALayerTable->GetRecord(i);
    for (qint32 j = 2; j < fields->Count(); ++j) {
      const QString value = record->GetValue(j);
      if (value.isEmpty()) continue;
      info.Clear();
      structure->PrepareValidationInfo(j, info);
      bool faulty = false;
      if (j == depthTo) {
        Edit_ValidateLayerDepths(structure, record, depthFields.get(), info);
        if (!info.IsValid) {
          info.ErrorNumber = 0;
          faulty = true;
        }
      } else if (const TVClass_Dictionary* dictionary =
                     finder.GetDictionaryByDescriptor(fields->Field(j)->Field_Dic())) {
        if (dictionary->Description()->IsSEP3()) {
          ALayerTable->GetLayerTopBottom(record, info.InLayerTop, info.InLayerBottom);
          const qint32 idField = structure->GetDepthLayerIDFld();
          info.InLayerSubLayer = idField >= 0 && !record->GetValueEmpty(idField) &&
                                 record->GetValueInt(idField) != -1;
        }
        faulty = !DictionaryRegistration::ValidateDictionary(finder, TVAL_InpFldType::TVQC_Multi,
                                                             value, info);
      }
      if (!faulty) continue;
      result = i;
      if (!AErrorLog) return result;
      if (info.ErrorNumber == -1) continue;
      // The depth rule reports through its message; the dictionary through its number.
      const QString message =
          info.ErrorNumber == 0 ? info.ErrorMessage : info.ValidMessageByErrorNumber();
      *AErrorLog << QStringList{ProjectID(),
                                objectID,
                                ALayerTable->GetTableDescriptor(),
                                FloatToFixedLocal(record->GetValueReal(depthTo), 2),
                                fields->Field(j)->GetField_Long(),
                                QStringLiteral("%1").arg(info.ErrorNumber, 4, 10, QLatin1Char('0')),
                                value,
                                value.mid(info.ErrorStart, info.ErrorLength),
                                message}
                        .join(u'\t');
    }
  }
  return result;
}
