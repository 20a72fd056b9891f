// Field validation of a table beyond the field check itself: picture masks,
// the spell marks under a field's text and the check of records to import.
#include "data/records/TV_Table.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "data/records/VorlixEditMask.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/TV_DictionaryValidation.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_TableStructure.h"

bool TVClass_Table::ValidatePictureContent(const QString& AEditMask, const QString& AContent,
                                           TTV_ValidInfo& AValidInfo) {
  const TVorlixEditMask mask(AEditMask);
  if (mask.IsEmptyInput(AContent)) return false;
  AValidInfo.IsValid = mask.IsComplete(AContent);
  if (!AValidInfo.IsValid) AValidInfo.ErrorMessage += LoadResTextFmt(1638, {mask.MaskText()});
  return true;
}

void TVClass_Table::EDIT_ValidateImportData(const QList<qint32>* AIgnoreFields) {
  TVClass_TableStructure* structure = GetTableStructure();
  structure->PrepareValidationOptions();
  const qint32 fieldCount = FieldCount();
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    TVClass_Record* record = GetRecord(i);
    TVClass_VMesImportRecordInfo* info = record->VMesImportRecordInfo();
    if (!info || !info->IsImportState()) continue;
    for (qint32 field = 0; field < fieldCount; ++field) {
      if (AIgnoreFields && AIgnoreFields->contains(field)) continue;
      TTV_ValidInfo validInfo;
      validInfo.Clear();
      structure->PrepareValidationInfo(field, validInfo);
      // Imported values reach read-only fields too.
      validInfo.CheckReadOnlyFields = true;
      Edit_ValidateStaticFieldContent(record, validInfo);
      if (validInfo.IsValid) continue;
      info->ValueInfos()->AddValidInfo(
          field, validInfo.InvalidEmpty ? vmivs_IsInValidEmpty : vmivs_IsInValid,
          validInfo.ErrorMessage);
    }
  }
}

void TVClass_Table::Edit_SpellFieldContent(TVorlixEditSpellChecker& AEditSpellChecker,
                                           TTV_ValidInfo& AValidInfo) const {
  const QString content = AEditSpellChecker.FContent;
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (content.isEmpty() || !fields || AValidInfo.InFieldIndex < 0 ||
      AValidInfo.InFieldIndex >= fields->Count())
    return;
  const TVClass_FieldDef* field = fields->Field(AValidInfo.InFieldIndex);
  const TVClass_FieldValidate* validate = field->ValidateOptions();
  if (!validate) return;
  const TVAL_InpFldType inputType = field->GetDictionaryInputType();
  const auto mark = [&](TSpellErrorType AType) {
    AEditSpellChecker.AddSpellElement(0, AType, content);
  };
  switch (validate->GetValidateType()) {
  case TVAL_VType::VRangeV: {
    TTV_ValidInfo check;
    if (!field->ValidateRange(content, check)) mark(TSpellErrorType::mispct_Error);
    return;
  }
  case TVAL_VType::VRealV: {
    TTV_ValidInfo check;
    if (!field->ValidateFloat(content, check)) mark(TSpellErrorType::mispct_Error);
    return;
  }
  case TVAL_VType::VDictV:
    if (inputType == TVAL_InpFldType::TVQC_Single || inputType == TVAL_InpFldType::TVQC_Multi)
      // A code still being typed at the caret is not marked yet.
      DictionaryRegistration::ValidateCodeSpell(LoadedDictionaryFinder(), AEditSpellChecker,
                                                AValidInfo, true);
    return;
  case TVAL_VType::VDictComboV: {
    if (inputType != TVAL_InpFldType::TVKK_NoEditC && inputType != TVAL_InpFldType::TVKK_NoEditK)
      return;
    if (!validate->DictionaryLongItems().contains(content)) {
      mark(TSpellErrorType::mispct_Error);
      return;
    }
    const QString category = AValidInfo.InFieldDictionaryRestriction->InputCategory;
    const TVClass_Dictionary* dictionary = field->DICT_GetDictionary();
    const TVClass_DictionaryCode* code =
        dictionary && !category.isEmpty() ? dictionary->Codes()->SEARCH_SearchCode(content, false)
                                          : nullptr;
    if (code && !code->CodeHasInputCategory(category))
      mark(TSpellErrorType::mispct_InputCategoryWarning);
    return;
  }
  default:
    return;
  }
}
