// Measured values of measurement records: the negative-number conventions of
// parameters that allow no negative values (below a detection limit, or one of
// the no-value codes), value conditions, the edit frame colour, the change
// protocol in the value comments and the database layout of a record.
#include "data/records/TV_Record.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "data/records/TV_MesValueExtension.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "util/Ext_Str_Numbers.h"
#include "util/V3_TC.h"
#include "util/VorlixFormatSettings.h"

#include <cmath>

namespace {

constexpr TVorlixColorValue clBlue = 0x00FF0000;
constexpr TVorlixColorValue clFuchsia = 0x00FF00FF;

// Field indexes of the in-memory layout that the database layout lacks.
constexpr qint32 FieldPARSMPID = 6;
constexpr qint32 FieldVORLIXGUID = 7;

// The whole number of a stored value, halves to the even neighbour; kept as a
// double so that a huge stored number cannot overflow an integer.
double RoundedCode(double AValue) {
  return std::nearbyint(AValue);
}

// Parameters of joined measurement tables are named "ABC:NAME".
bool IsParameterFieldName(const QString& AName) {
  return AName.size() > 3 && AName.at(3) == u':';
}

const TVClass_FieldDef* FieldDefAt(const TVClass_FieldDefs* AFieldDefs, qint32 AIndex) {
  return AFieldDefs && AIndex >= 0 && AIndex < AFieldDefs->Count() ? AFieldDefs->Field(AIndex)
                                                                   : nullptr;
}

QString NoValueCodeText(double ACode) {
  if (ACode == -77.0) return LoadResText(5497);
  if (ACode == -88.0) return LoadResText(6771);
  if (ACode == -99.0) return LoadResText(6773);
  return QString();
}

bool IsNoValueCode(double ACode) {
  return ACode == -66.0 || ACode == -77.0 || ACode == -88.0 || ACode == -99.0;
}

} // namespace

void TVClass_Record::MakeInterpretation(const TVClass_FieldDefs* AFieldDefs,
                                        TSVO_InterpretationTypes AWhatToDo) {
  const auto has = [AWhatToDo](TSVO_InterpretationType AType) {
    return (AWhatToDo & InterpretationType(AType)) != 0;
  };
  if (!has(tsvo_DoInterpret)) return;
  const QChar decimalSeparator = FormatSettings()->DecimalSeparator;
  for (TMEMClass_RecordValue* value : *MEMValues()) {
    if (value->Value.isEmpty()) continue;
    const TVClass_FieldDef* field = FieldDefAt(AFieldDefs, value->FieldIndex);
    if (!field || field->Field_Type() != QLatin1String("N") ||
        !IsParameterFieldName(field->Field_Name()))
      continue;
    QString output = value->Value;
    if (has(tsvo_ReformatDecimals))
      output = FormatNumericText(output, field->GetLayoutUnitSystemDisplayDecimals());
    if (has(tsvo_ReplaceDecimalDelimiter)) output.replace(u'.', decimalSeparator);
    double number = 0.0;
    if (!field->MesParamNegativeAllowed() && TryTextToFloat(value->Value, number) && number < 0) {
      const double code = RoundedCode(number);
      if (IsNoValueCode(code)) {
        output = has(tsvo_Make8899ToNull) ? QStringLiteral("0") : NoValueCodeText(code);
      } else if (has(tsvo_NWGToNull)) {
        const qsizetype minus = output.indexOf(u'-');
        output = minus < 0 ? QString() : output.mid(minus + 1);
      } else if (!has(tsvo_KeepNWG)) {
        output.replace(u'-', u'<');
      }
    }
    value->Value = output;
    if (const TMEMClass_MesValueExtension* extension = value->MesValExt()) {
      const QString mesChar = extension->MesChar();
      if (mesChar.startsWith(u'>') || mesChar.startsWith(u'+')) value->Value.prepend(mesChar);
    }
  }
}

void TVClass_Record::MakeMesLoadInterpretation(const TVClass_FieldDefs* AFieldDefs) {
  for (TMEMClass_RecordValue* value : *MEMValues()) {
    if (value->Value.isEmpty()) continue;
    const TVClass_FieldDef* field = FieldDefAt(AFieldDefs, value->FieldIndex);
    if (!field || field->Field_Type() != QLatin1String("N")) continue;
    double number = 0.0;
    if (field->EditExponent() && TryTextToFloat(value->Value, number))
      value->Value = FloatToExponentPoint(number);
    const TMEMClass_MesValueExtension* extension = value->MesValExt();
    if (!field->MesParamNegativeAllowed() && extension && extension->MesChar() == u"<" &&
        !value->Value.startsWith(u'-'))
      value->Value.prepend(u'-');
  }
}

bool TVClass_Record::MES_IsFieldSymbol(const QString& AFieldContent) {
  double number = 0.0;
  return TryTextToFloat(AFieldContent, number) && (number == -88.0 || number == -99.0);
}

bool TVClass_Record::MES_IsFieldSymbol(qint32 AFieldIndex) const {
  return MES_IsFieldSymbol(GetValue(AFieldIndex));
}

QString TVClass_Record::MES_GetSymbolString(double AValue) {
  if (!std::isfinite(AValue)) return QString();
  const double code = RoundedCode(AValue);
  if (code == -99.0) return LoadResText(6773);
  if (code == -88.0) return LoadResText(6771);
  if (code == 0.0) return LoadResText(6774);
  return QString();
}

QString TVClass_Record::MES_GetSymbolString(qint32 AFieldIndex) const {
  return MES_GetSymbolString(GetValueReal(AFieldIndex));
}

qint32 TVClass_Record::MES_ValueCondition(qint32 AFieldIndex) const {
  const TMEMClass_MesValueExtension* extension = GetValueExtRead(AFieldIndex);
  return extension ? extension->GetExtensionValueInt(20) : 0;
}

qint32 TVClass_Record::MES_LowestValueCondition() const {
  qint32 lowest = 99;
  for (const TMEMClass_RecordValue* value : *MEMValues()) {
    const TMEMClass_MesValueExtension* extension = value->MesValExt();
    qint32 condition = 0;
    if (extension && TryTextToInt(extension->MesCond(), condition) && condition < lowest)
      lowest = condition;
  }
  return lowest == 99 ? 1 : lowest;
}

bool TVClass_Record::MES_SetValueCondition(const QList<qint32>& AFields, qint32 AParameterStart,
                                           qint32 ACondition) {
  // A value marked "X" keeps its own status through the working steps; only
  // invoicing (and going back to "created") takes it along.
  const bool keepsX = ACondition >= 2 && ACondition != MesCondInvoiced;
  const QString conditionText = QString::number(ACondition);
  bool changed = false;
  for (const qint32 field : AFields) {
    if (field < AParameterStart) continue;
    TMEMClass_RecordValue* value = MEMValues()->GetRecordValue(field);
    if (!value || value->Value.isEmpty()) continue;
    double number = 0.0;
    if (keepsX && TryTextToFloat(value->Value, number) && number == -77.0) continue;
    TMEMClass_MesValueExtension* extension = value->MesValueExtensionNeed();
    if (extension->MesCond().compare(conditionText, Qt::CaseInsensitive) == 0) continue;
    extension->SetMesCond(conditionText);
    changed = true;
  }
  return changed;
}

void TVClass_Record::MES_ValueSetEditInfo(qint32 AFieldIndex) {
  TMEMClass_MesValueExtension* extension = GetValueExtWrite(AFieldIndex);
  if (!extension) return;
  extension->SetEditDate(NowDateTime());
  extension->SetEditUser(GetWindowsUserName().trimmed());
  extension->SetMesCond(QStringLiteral("2"));
}

bool TVClass_Record::MES_IsLabCreated(qint32 AFieldIndex) const {
  const TMEMClass_MesValueExtension* extension = GetValueExtRead(AFieldIndex);
  return extension && !extension->CreateUser().isEmpty();
}

bool TVClass_Record::MES_EditFrameColor(const TVClass_FieldDef* AFieldDef, qint32 AFieldIndex,
                                        TVorlixColorValue& AColor) const {
  double number = 0.0;
  if (!TryTextToFloat(GetValue(AFieldIndex), number)) return false;
  const bool negativeAllowed = AFieldDef && AFieldDef->MesParamNegativeAllowed();
  if (number < 0 && !negativeAllowed && number != -77.0) {
    AColor = clBlue;
    return true;
  }
  const TMEMClass_MesValueExtension* extension = GetValueExtRead(AFieldIndex);
  if (!extension) return false;
  if (extension->HasBelowChar()) {
    AColor = clBlue;
    return true;
  }
  if (extension->MesChar() == u">") {
    AColor = clFuchsia;
    return true;
  }
  return false;
}

void TVClass_Record::MES_ChangeProtocol(const TVClass_Record* AOriginalRecord,
                                        const QString& AUserName) {
  // The run-time library's "c": short date and long time of the user's settings.
  const QString time = FormatDateTime(QStringLiteral("c"), NowDateTime());
  for (TMEMClass_RecordValue* value : *MEMValues()) {
    const TVClass_FieldDef* field = HasFieldDef(value->FieldIndex);
    if (!field || field->WithoutChangeProtocol()) continue;
    const QString earlier =
        AOriginalRecord ? AOriginalRecord->GetValue(value->FieldIndex) : QString();
    if (earlier.isEmpty()) {
      value->MesValueExtensionNeed()->SetMesComment(
          LoadResTextFmt(6179, {value->Value, AUserName, time}));
      continue;
    }
    if (earlier.compare(value->Value, Qt::CaseInsensitive) == 0) continue;
    const QString line = LoadResTextFmt(6178, {earlier, value->Value, AUserName, time});
    TMEMClass_MesValueExtension* extension = value->MesValueExtensionNeed();
    const QString comment = extension->MesComment();
    extension->SetMesComment(comment.isEmpty() ? line : comment + QStringLiteral("\r\n") + line);
  }
}

bool TVClass_Record::MES_HasData(qint32 AParameterStart) const {
  for (const TMEMClass_RecordValue* value : *MEMValues())
    if (value->FieldIndex >= AParameterStart) return true;
  return false;
}

QString TVClass_Record::MES_GetMasterRecordKey() const {
  const qint32 field = FindFieldIndex(QStringLiteral("PARSMPID"));
  return field < 0 ? QString() : GetValue(field);
}

void TVClass_Record::MES_SetINVTYPEFromID() {
  // Characters 11 to 13 of an investigation id name its investigation type.
  SetValue(1, GetValue(0).mid(10, 3));
}

void TVClass_Record::MES_MapMemoryToDatabaseRecord(const TVClass_Record* ASourceRecord) {
  if (!ASourceRecord) return;
  AssignClass(ASourceRecord);
  ClearColumn(FieldPARSMPID);
  ClearColumn(FieldVORLIXGUID);
  for (TMEMClass_RecordValue* value : *MEMValues())
    if (value->FieldIndex > FieldVORLIXGUID) value->FieldIndex -= 2;
}
