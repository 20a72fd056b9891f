// Value formatting, record commands and validation preparation of a table structure.
#include "schema/TV_TableStructure.h"

#include "core/VorlixValidation.h"
#include "database/VDO_CORE_Commands.h"
#include "schema/TV_FieldValidate.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixFormatSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// The number in the last pair of brackets of a "B(...)" format.
bool LastBracketNumber(const QString& AFormat, double& AValue) {
  const qsizetype close = AFormat.lastIndexOf(u')');
  const qsizetype open = close < 0 ? -1 : AFormat.lastIndexOf(u'(', close);
  return open >= 0 && TryTextToFloat(AFormat.mid(open + 1, close - open - 1), AValue);
}

} // namespace

QString TVClass_TableStructure::FormatFieldData(const QString& AFieldName, const QString& AValue,
                                                const QString& AFormat, qint32 ALanguage,
                                                double AReferenceValue,
                                                TSVO_TransOpts AOptions) const {
  if (AValue.isEmpty()) return AValue;
  const TVClass_FieldDefs* fields = GetFieldDefs();
  const qint32 position = fields->FindFieldIndex(AFieldName);
  if (position == -1) return AValue;
  const TVClass_FieldDef* field = fields->Field(position);
  const bool reformat = !AOptions.Has(to_WithOutReformat);
  QString result = AValue;

  switch (field->Field_TypeC().unicode()) {
  case u'C':
  case u'M':
    if (!field->Field_Dic().isEmpty()) {
      const QChar kind = AFormat.isEmpty() ? QChar() : AFormat.at(0).toUpper();
      if (kind == u'C') {
        result = SpaceAfterPunctuation(AValue);
      } else if (const IVorlixDictionaryAccess* access = VorlixDictionaryAccess()) {
        TWB_WhatText what = TWB_WhatText::Klartext;
        TSVO_TransOpts options = AOptions + to_AppendBlanks;
        if (kind == u'K') options << to_OnlyKlarTexte;
        if (kind == u'R') what = TWB_WhatText::DIN;
        result = access->TRANSLATE_Content(AValue, field->Field_Dic(), ALanguage, what, options,
                                           IsSEPCompatible(position), GetSEPDefWB(position));
      }
      // Without a dictionary registration nothing can be translated: the code stays.
      if (!AFormat.isEmpty()) {
        for (const QChar c : QStringView(u",;-+():")) {
          if (AFormat.contains(c)) result.remove(c);
        }
      }
    } else if (reformat) {
      result = FormatNumericTextBySpec(AValue, AFormat, AReferenceValue);
    }
    if (AOptions.Has(to_StringInApostroph)) result = u'\'' + result + u'\'';
    return result;
  case u'D':
    if (!reformat) return AValue;
    if (AOptions.Has(to_DateToFloat)) return FloatToTextPoint(TextToDateDMY(AValue));
    return FormatDateTextBySpec(AValue, AFormat);
  case u'S':
    if (!reformat) return AValue;
    if (AOptions.Has(to_DateToFloat)) return FloatToTextPoint(TextToTimestampDMY(AValue));
    return FormatTimestampDMYText(AValue, AFormat);
  case u'N': {
    if (!reformat) return AValue;
    quint8 flags = 0;
    int decimals = field->GetDatabaseUnitDisplayDecimals();
    int digits = 0;
    int width = 0;
    double factor = 1.0;
    QChar decimalChar;
    // A "B(...)" format gives the factor for values below a limit, not a number format.
    const bool belowLimitFormat = AFormat.startsWith(QLatin1String("B("), Qt::CaseInsensitive);
    if (!AFormat.isEmpty() && !belowLimitFormat) {
      ParseNumberFormatSpec(AFormat, width, decimals, flags, factor, decimalChar, digits);
      if (field->EditExponent()) result = RemoveExponent(result);
    }
    if (belowLimitFormat && (result.startsWith(u'-') || result.startsWith(u'<')) &&
        !field->MesParamNegativeAllowed()) {
      // A value below a limit: shown as the limit times the format's factor.
      double limit = 0;
      double bracket = 0;
      if (TryTextToFloat(result.mid(1), limit) && LastBracketNumber(AFormat, bracket))
        return FloatToFixedLocal(limit * bracket, decimals);
      return result;
    }
    return FormatNumberText(result, decimals, flags, AReferenceValue, factor, decimalChar, digits);
  }
  default: return AValue;
  }
}

std::unique_ptr<TVDO_DF_ExecuteCommand>
TVClass_TableStructure::LOCATION_CreateUpdateCmd(const QString& ATableName, const QString& AWhere,
                                                 qint32 ALastField) const {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  const qint32 last = fields->CheckMaxField(ALastField);
  QStringList lines{QStringLiteral("UPDATE ") + ATableName + QStringLiteral(" SET ")};
  for (qint32 i = 2; i <= last; ++i) {
    lines.append(fields->GetFieldName(i) + QStringLiteral(" = :P") + QString::number(i) +
                 (i < last ? QStringLiteral(",") : QString()));
  }
  lines.append(QStringLiteral(" WHERE ") + AWhere + QStringLiteral(" AND (RECID = :P1)"));
  auto command = std::make_unique<TVDO_DF_ExecuteCommand>();
  command->SQLCmd = lines.join(QStringLiteral("\r\n"));
  fields->AssignToDFTabDef(command->TabDef);
  return command;
}

std::unique_ptr<TVDO_DF_ExecuteCommand>
TVClass_TableStructure::LOCATION_CreateInsertCmd(const QString& ATableName,
                                                 const QString& AProjectID, bool AOneTableSet,
                                                 qint32 AObjectID, qint32 ALastField) const {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  const qint32 last = fields->CheckMaxField(ALastField);
  auto command = std::make_unique<TVDO_DF_ExecuteCommand>();
  fields->AssignToDFTabDef(command->TabDef);

  QStringList lines{QStringLiteral("INSERT INTO ") + ATableName + QStringLiteral(" (")};
  if (AOneTableSet) lines.append(QStringLiteral("PRJ_ID,"));
  for (qint32 i = 0; i <= last; ++i)
    lines.append(fields->GetFieldName(i) + (i < last ? QStringLiteral(",") : QStringLiteral(")")));
  lines.append(QStringLiteral(" VALUES ("));
  if (AOneTableSet) {
    // The project id is a value like any other: bound, never spliced into the text.
    const qint32 projectParam = command->TabDef.Count();
    command->TabDef.Add(std::make_unique<TVDO_DF_FldEntry>(QStringLiteral("PRJ_ID"), vorlft_Text,
                                                           6, 0, 0, projectParam));
    command->SetFixedValue(projectParam, AProjectID);
    lines.append(QStringLiteral(":P") + QString::number(projectParam) + QStringLiteral(","));
  }
  lines.append(QString::number(AObjectID) + (last > 0 ? QStringLiteral(",") : QStringLiteral(")")));
  for (qint32 i = 1; i <= last; ++i)
    lines.append(QStringLiteral(":P") + QString::number(i) +
                 (i < last ? QStringLiteral(",") : QStringLiteral(")")));
  command->SQLCmd = lines.join(QStringLiteral("\r\n"));
  return command;
}

void TVClass_TableStructure::PrepareValidationOptions() {
  TVClass_FieldDefs* fields = GetFieldDefs();
  for (qint32 i = 0; i < fields->Count(); ++i) PrepareFieldValidationOptions(fields->Field(i));
}

void TVClass_TableStructure::PrepareFieldValidationOptions(TVClass_FieldDef* AField) {
  if (!AField) return;
  AField->PrepareValidationOptions();
  TVClass_FieldValidate* validate = AField->ValidateOptions();
  if (!validate) return;
  auto immediateFor = [&](std::initializer_list<const char*> ANames) {
    for (const char* name : ANames) {
      if (AField->IsField(QLatin1String(name))) validate->SetValidateImmediateChangeEvent(true);
    }
  };
  if (!GetDescription()->GetAllowEdit()) validate->SetValidateFieldIsReadOnly(true);
  switch (TabType()) {
  case 5: immediateFor({"VFCODE"}); break;
  case 6: case 7: immediateFor({"ELCODE"}); break;
  case 12: case 14:
    if (AField->IsField(QStringLiteral("INVIDT")) || AField->IsField(QStringLiteral("LNKINVIDT"))) {
      AField->SetOption(TVClass_FieldDef::fo_IsRequired, true);
      validate->SetValidateType(TVAL_VType::VLinkV);
      validate->SetValidateFieldIsReadOnly(true);
    }
    break;
  default: break;
  }
  const QString descriptor = GetStructureDescriptor();
  if (IsWelkObjectType(descriptor)) immediateFor({"HBS1", "ABFOLGE"});
  if (SameTextAscii(descriptor, QStringLiteral("ABDBSEP3")))
    immediateFor({"GEMEINDESL", "PROJEKTSL", "AUFGEBSL", "BFIRMASL"});
  if (SameTextAscii(descriptor, QStringLiteral("V1BORLOG"))) {
    immediateFor({"WDMETHOD"});
    const QString name = AField->Field_Name();
    if (name.startsWith(QLatin1String("WLM")) || name.startsWith(QLatin1String("WLR")))
      validate->SetValidateImmediateChangeEvent(true);
  }
}

void TVClass_TableStructure::PrepareValidationInfo(qint32 AFieldIndex,
                                                   TTV_ValidInfo& AValidInfo) const {
  AValidInfo.InFieldIndex = AFieldIndex;
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (AFieldIndex < 0 || AFieldIndex >= fields->Count()) return;
  const TVClass_FieldDef* field = fields->Field(AFieldIndex);
  AValidInfo.InFieldLongName = field->Field_LocalizedLong();
  AValidInfo.InFieldMaxLen = field->Field_Len();
  AValidInfo.InFieldDictionary = field->Field_Dic();
  AValidInfo.InFieldLayerSEP1 = IsSEPCompatible(AFieldIndex);
  AValidInfo.InFieldLayerSEP1Dict = GetSEPDefWB(AFieldIndex);
}

void TVClass_TableStructure::PrepareMesValueExtensionItems(TMesValueExtensionItems& AItems) const {
  AItems.clear();
  const TVClass_FieldDefs* fields = GetFieldDefs();
  for (qint32 i = 0; i < fields->Count(); ++i) {
    const QString name = fields->Field(i)->Field_Name();
    for (const TMesValueExtensionField& extension : MesValueExtensionFields()) {
      if (!SameTextAscii(name, QLatin1String(extension.FieldName))) continue;
      AItems.push_back(std::make_unique<TMesValueExtensionItem>(
          TMesValueExtensionItem{extension.ExtensionIndex, extension.ReadType, i}));
      break;
    }
  }
}

qint32 TVClass_TableStructure::CalcBreakProz(qint32 ASignUse) const {
  qint32 result = 60;
  const IVorlixDictionaryAccess* access = VorlixDictionaryAccess();
  if (!access) return result;
  const TVClass_FieldDefs* fields = GetFieldDefs();
  const qint32 first = GetDepthToFldNr() + 1; // all fields without a depth-to field
  for (qint32 i = first; i < fields->Count(); ++i) {
    const TVClass_FieldDef* field = fields->Field(i);
    if (field->Field_Dic().isEmpty()) continue;
    const bool used = ASignUse == 0
                          ? field->UseForSign(1) || field->UseForSign(2) || field->UseForSign(3)
                          : field->UseForSign(ASignUse);
    if (!used) continue;
    if (const TVClass_Dictionary* dictionary = GetFieldDictionary(i))
      result = std::max(result, access->PARAMS_GetBreakProzent(*dictionary));
  }
  return result;
}
