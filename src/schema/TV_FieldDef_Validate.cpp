// Field definition: the edit rules built from a field and the checks of
// entered numbers.
#include "schema/TV_FieldDef.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "measure/TV_UnitSystems.h"
#include "schema/TV_FieldValidate.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixFormatSettings.h"

namespace {

void SetRealDigits(const TVClass_FieldDef& AField, TVClass_FieldValidate& AValidate) {
  qint32 length = 0;
  qint32 decimals = 0;
  AField.GetNumericSettings(TFieldUnitType::FieldAllowUserEditUnit, CurrentUnitSystem(), length,
                            decimals);
  AValidate.SetValidateFloatMaxPre(static_cast<quint8>(qMax(0, length - decimals - 1)));
  AValidate.SetValidateFloatMaxDec(static_cast<quint8>(qMax(0, decimals)));
}

} // namespace

void TVClass_FieldDef::PrepareValidationOptions() {
  if (FValidateOptions) {
    FValidateOptions->ResetSettings();
  } else {
    auto created = CreateRuntimeClass<TVClass_FieldValidate>();
    created->ParentVorlix = this;
    FValidateOptions = std::move(created);
  }
  TVClass_FieldValidate& validate = *FValidateOptions;
  const QChar letter = Field_TypeC();
  if (letter == u'C') {
    const QString dictionary = Field_Dic();
    if (dictionary.isEmpty()) {
      if (QString::compare(Field_Name(), QStringLiteral("SMPTIME"), Qt::CaseInsensitive) == 0)
        validate.SetValidateType(TVAL_VType::VPxTime);
      validate.SetValidateMaxLength(Field_Len());
    } else if (dictionary.startsWith(u'@')) {
      validate.SetValidateType(TVAL_VType::VUserBtn);
      validate.SetValidateMaxLength(Field_Len());
    } else if (const TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
               registration && registration->CanUseDictionary(dictionary)) {
      const TVAL_InpFldType inputType = GetDictionaryInputType();
      if (inputType == TVAL_InpFldType::TVKK_NoEditC || inputType == TVAL_InpFldType::TVKK_NoEditK ||
          inputType == TVAL_InpFldType::TVKK_EditK) {
        validate.SetValidateType(TVAL_VType::VDictComboV);
        if (QString::compare(Field_Name(), QStringLiteral("INVID"), Qt::CaseInsensitive) == 0)
          validate.SetDisableMouseWheel(true);
        if (inputType == TVAL_InpFldType::TVKK_EditK) {
          validate.SetValidateAllowLookupEdit(true);
          validate.SetValidateMaxLength(Field_Len());
        }
        if (const TVClass_Dictionary* loaded = DICT_GetDictionary()) {
          QStringList items{QString()};
          for (qint32 i = 0; i < loaded->Codes()->Count(); ++i)
            if (const TVClass_DictionaryCode* code = loaded->Codes()->CodeAt(i))
              items.append(code->TranslationInputLong());
          validate.SetDictionaryLongItems(items);
        }
      } else {
        validate.SetValidateType(TVAL_VType::VDictV);
        if (inputType == TVAL_InpFldType::TVQK_Multi) validate.SetValidateFieldIsReadOnly(true);
        if (inputType == TVAL_InpFldType::TVQC_Single || inputType == TVAL_InpFldType::TVQC_Multi)
          validate.SetValidateMaxLength(Field_Len());
      }
    } else {
      // A dictionary the registration cannot use does not stop editing: the
      // field becomes read-only and its dictionary checks are off.
      validate.SetValidateFieldIsReadOnly(true);
      validate.SetValidateDictionaryMissing(true);
    }
  } else if (letter == u'D') {
    validate.SetValidateType(TVAL_VType::VPxDate);
  } else if (letter == u'S') {
    validate.SetValidateType(TVAL_VType::VPxDateTime);
  } else if (letter == u'M') {
    validate.SetValidateType(TVAL_VType::VMemoV);
    validate.SetValidateMaxLength(Field_Len());
  } else if (letter == u'N' && Field_Dec() > 0) {
    validate.SetValidateType(TVAL_VType::VRealV);
    validate.SetValidateFloatMinPre(0);
    validate.SetValidateFloatMinDec(0);
    SetRealDigits(*this, validate);
    validate.SetValidateFloatSigned(true);
    validate.SetValidateFloatExponent(EditExponent());
  } else if (letter == u'N') {
    validate.SetValidateType(TVAL_VType::VRangeV);
    validate.SetValidateRangeMin(0);
    validate.SetValidateRangeMax(0);
    validate.SetValidateFloatMaxDec(0);
    validate.SetValidateMaxLength(Field_Len());
  }
  if (IsReadOnly()) validate.SetValidateFieldIsReadOnly(true);
}

void TVClass_FieldDef::UnitSystemChanged() {
  if (FValidateOptions && FValidateOptions->GetValidateType() == TVAL_VType::VRealV)
    SetRealDigits(*this, *FValidateOptions);
}

bool TVClass_FieldDef::ValidateFloat(const QString& AContent, TTV_ValidInfo& AValidInfo) const {
  AValidInfo.IsValid = true;
  const TVClass_FieldValidate* validate = FValidateOptions.get();
  if (!validate) return true;
  QString text = AContent;
  text.replace(FormatSettings()->DecimalSeparator, u'.');
  bool valid = IsPointFloatText(text.trimmed());
  if (valid && !validate->ValidateFloatExponent()) {
    const QString plain = RemoveExponent(text.trimmed());
    const qsizetype point = plain.indexOf(u'.');
    const qint32 before = static_cast<qint32>(point < 0 ? plain.size() : point);
    const qint32 after = static_cast<qint32>(point < 0 ? 0 : plain.size() - point - 1);
    valid = before >= validate->ValidateFloatMinPre() && before <= validate->ValidateFloatMaxPre() &&
            after >= validate->ValidateFloatMinDec() && after <= validate->ValidateFloatMaxDec();
  }
  if (valid) return true;
  AValidInfo.IsValid = false;
  if (validate->ValidateFloatMinPre() != 0 || validate->ValidateFloatMinDec() != 0)
    AValidInfo.ErrorMessage += LoadResTextFmt(
        1640, {validate->ValidateFloatMinPre(), validate->ValidateFloatMaxPre(),
               validate->ValidateFloatMinDec(), validate->ValidateFloatMaxDec()});
  else
    AValidInfo.ErrorMessage += LoadResTextFmt(
        8895, {validate->ValidateFloatMaxPre(), validate->ValidateFloatMaxDec()});
  return false;
}

bool TVClass_FieldDef::ValidateRange(const QString& AContent, TTV_ValidInfo& AValidInfo) const {
  AValidInfo.IsValid = true;
  qint32 value = 0;
  bool ok = false;
  value = AContent.trimmed().toInt(&ok);
  if (!ok) {
    AValidInfo.IsValid = false;
    AValidInfo.ErrorMessage += LoadResText(8897);
    return false;
  }
  const qint32 low = FValidateOptions ? FValidateOptions->ValidateRangeMin() : 0;
  const qint32 high = FValidateOptions ? FValidateOptions->ValidateRangeMax() : 0;
  if (low != high && (value < low || value > high)) {
    AValidInfo.IsValid = false;
    AValidInfo.ErrorMessage += LoadResTextFmt(1639, {low, high});
    return false;
  }
  return true;
}

bool TVClass_FieldDef::SupportSpellChecker() const {
  if (IsDouble()) return false;
  switch (GetDictionaryInputType()) {
  case TVAL_InpFldType::TVQC_Single:
  case TVAL_InpFldType::TVQC_Multi:
  case TVAL_InpFldType::TVKK_NoEditC:
  case TVAL_InpFldType::TVKK_NoEditK: return true;
  default: break;
  }
  if (!FValidateOptions) return false;
  const TVAL_VType type = FValidateOptions->GetValidateType();
  return type == TVAL_VType::VRangeV || type == TVAL_VType::VRealV;
}

// --- Dictionary content -------------------------------------------------------

TVClass_Dictionary* TVClass_FieldDef::DICT_GetDictionary() const {
  QString descriptor;
  return DICT_GetDictDesc(descriptor) ? FindLoadedDictionary(descriptor) : nullptr;
}

bool TVClass_FieldDef::DICT_HasLoadedDictionary(QString& ADescriptor) const {
  return DICT_GetDictDesc(ADescriptor) && FindLoadedDictionary(ADescriptor) != nullptr;
}

QString TVClass_FieldDef::DictionaryContentToControl(const QString& AContent) const {
  const TVClass_Dictionary* dictionary = DICT_GetDictionary();
  if (!dictionary) return AContent;
  switch (GetDictionaryInputType()) {
  case TVAL_InpFldType::TVQK_Multi: return dictionary->TRANSLATE_MultiCodeInputContent(AContent);
  case TVAL_InpFldType::TVQK_Single:
  case TVAL_InpFldType::TVQK_SingleNorm: {
    QString text;
    return dictionary->SEARCH_InputLong(AContent, text) && !text.isEmpty() ? text : AContent;
  }
  case TVAL_InpFldType::TVKK_NoEditC: {
    // The long text of the drop-down item that stands for the code.
    const TVClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(AContent, false);
    if (!code || !FValidateOptions) return AContent;
    const QString text = code->TranslationInputLong();
    return FValidateOptions->DictionaryLongItems().contains(text) ? text : AContent;
  }
  default: return AContent;
  }
}

QString TVClass_FieldDef::DictionaryContentFromControl(const QString& AContent) const {
  const TVClass_Dictionary* dictionary = DICT_GetDictionary();
  if (!dictionary) return AContent;
  switch (GetDictionaryInputType()) {
  case TVAL_InpFldType::TVQK_Single:
  case TVAL_InpFldType::TVQK_SingleNorm: {
    const QString code = dictionary->SEARCH_CodeStringByInputLong(AContent);
    return code.isEmpty() ? AContent : code;
  }
  case TVAL_InpFldType::TVKK_NoEditC: {
    if (!FValidateOptions || !FValidateOptions->DictionaryLongItems().contains(AContent))
      return AContent;
    for (qint32 i = 0; i < dictionary->Codes()->Count(); ++i)
      if (const TVClass_DictionaryCode* code = dictionary->Codes()->CodeAt(i);
          code && code->TranslationInputLong() == AContent)
        return code->Code();
    return AContent;
  }
  default: return AContent;
  }
}

namespace {
bool CheckListEntry(const TVClass_FieldValidate& AValidate, const QString& AContent,
                    TTV_ValidInfo& AValidInfo) {
  AValidInfo.IsValid = AValidate.DictionaryLongItems().contains(AContent);
  if (!AValidInfo.IsValid) AValidInfo.ErrorMessage += InvalidListEntryText(AValidInfo.ShowF1Text);
  return AValidInfo.IsValid;
}
} // namespace

bool TVClass_FieldDef::DictionaryContentValidate(const QString& AContent, bool ACheckRecordContent,
                                                 TTV_ValidInfo& AValidInfo,
                                                 QString& AEditContent) const {
  AEditContent.clear();
  const TVClass_FieldValidate* validate = FValidateOptions.get();
  if (!validate || validate->ValidateDictionaryMissing()) return AValidInfo.IsValid;
  const TVAL_InpFldType inputType = GetDictionaryInputType();
  switch (inputType) {
  case TVAL_InpFldType::TVKK_NoEditC: {
    if (!ACheckRecordContent) return CheckListEntry(*validate, AContent, AValidInfo);
    const TVClass_Dictionary* dictionary = DICT_GetDictionary();
    if (!dictionary) return AValidInfo.IsValid;
    QChar follow;
    AValidInfo.IsValid = dictionary->SEARCH_CODEExistExt(
        AContent, follow, AValidInfo.InFieldDictionaryRestriction.get());
    if (!AValidInfo.IsValid) {
      const QString longText = dictionary->SEARCH_DefaultLong(AContent, false);
      if (!longText.isEmpty()) AValidInfo.ErrorMessage += longText + QStringLiteral("\r\n\r\n");
      AValidInfo.ErrorMessage += LoadResTextFmt(1641, {Field_Dic()});
    }
    return AValidInfo.IsValid;
  }
  case TVAL_InpFldType::TVKK_NoEditK: return CheckListEntry(*validate, AContent, AValidInfo);
  case TVAL_InpFldType::TVQC_Single:
  case TVAL_InpFldType::TVQK_Single:
  case TVAL_InpFldType::TVQK_SingleNorm: {
    // One code: stored content is checked as a code, edit content as a long
    // text the dictionary knows.
    const TVClass_Dictionary* dictionary = DICT_GetDictionary();
    if (!dictionary || AContent.isEmpty()) return AValidInfo.IsValid;
    const bool asCode = ACheckRecordContent || inputType == TVAL_InpFldType::TVQC_Single;
    QChar follow;
    AValidInfo.IsValid =
        asCode ? dictionary->SEARCH_CODEExistExt(AContent, follow,
                                                 AValidInfo.InFieldDictionaryRestriction.get())
               : !dictionary->SEARCH_CodeStringByInputLong(AContent).isEmpty();
    if (AValidInfo.IsValid) return true;
    if (!asCode) {
      // A typed code or norm text stands for the code's input long text.
      const TVClass_DictionaryCode* code =
          inputType == TVAL_InpFldType::TVQK_SingleNorm
              ? dictionary->Codes()->SEARCH_SearchCodeByDefaultNormText(AContent)
              : dictionary->Codes()->SEARCH_SearchCode(AContent, false);
      if (code) {
        AEditContent = code->TranslationInputLong();
        AValidInfo.IsValid = true;
        return true;
      }
    }
    AValidInfo.ErrorMessage += LoadResTextFmt(1641, {Field_Dic()});
    return false;
  }
  default: return AValidInfo.IsValid;
  }
}
