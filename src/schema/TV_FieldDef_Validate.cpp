// Field definition: the edit rules built from a field and the checks of
// entered numbers.
#include "schema/TV_FieldDef.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "measure/TV_UnitSystems.h"
#include "schema/TV_FieldValidate.h"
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
    } else {
      // No dictionary registration is loaded in this program yet, so no
      // dictionary can be used: the field is read-only and its dictionary
      // checks are off, as for any dictionary the registration cannot use.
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
