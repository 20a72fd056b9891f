// Editing support of a table: texts between the stored form and the edit
// controls, fields that follow from a changed one, test ids of samples, and
// the clean-up after records or objects were copied.
#include "data/records/TV_Table.h"

#include "core/VorlixResText.h"
#include "measure/TV_UnitSystems.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <cmath>

namespace {

const QString DateOfDayZero = QStringLiteral("30.12.1899");

bool SameName(const QString& A, const QString& B) {
  return A.compare(B, Qt::CaseInsensitive) == 0;
}

// The stored date of a display date; empty for day 0. A text that does not read
// stays as typed, so that the record check reports it and nothing is lost.
QString DisplayDateToStored(const QString& AText) {
  const QString result = LocaleDateToDMY(AText.trimmed());
  return result == DateOfDayZero ? QString() : result;
}

// A time text that reads, in the stored form; empty otherwise.
QString StoredTimeOrEmpty(const QString& AText) {
  const QString text = AText.trimmed();
  return text.isEmpty() || !IsTimeTextValid(text) ? QString() : FormatTimeHMSZ(TextToTimeHMS(text));
}

// A time stamp read as day.month.year hours:minutes:seconds, for telling changes apart.
QString TimestampToSeconds(const QString& AText) {
  try {
    return AText.isEmpty()
               ? QString()
               : FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), TextToTimestampDMY(AText));
  } catch (const Exception&) {
    return AText;
  }
}

// Two reals that both read, or both do not, compare alike; NaN equals NaN here.
bool ChangedReal(double AOld, double ANew) {
  return std::isnan(AOld) || std::isnan(ANew) || AOld != ANew;
}

void AddOnce(QList<qint32>& AList, qint32 AValue) {
  if (!AList.contains(AValue)) AList.append(AValue);
}

} // namespace

// --- Content to and from controls

void TVClass_Table::ContentToControls(const TVClass_Record* AEditRecord, qint32 AFieldIndex,
                                      QString& AEditText, QString& ADisplayText) const {
  ADisplayText.clear();
  AEditText = AEditRecord ? AEditRecord->GetValue(AFieldIndex) : QString();
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (AEditText.isEmpty() || !fields || AFieldIndex < 0 || AFieldIndex >= fields->Count()) return;
  const TVClass_FieldDef* field = fields->Field(AFieldIndex);
  const TVClass_FieldValidate* validate = field->ValidateOptions();
  if (!validate) return;
  if (validate->ValidateJoinedMemoInput()) {
    AEditText = AEditRecord->GetValueJoinedByFieldNameToControl(field->Field_Name());
    return;
  }
  if (field->GetDictionaryInputType() != TVAL_InpFldType::TV_NoDict)
    AEditText = field->DictionaryContentToControl(AEditText);
  QString rounded;
  const QChar separator = FormatSettings()->DecimalSeparator;
  try {
    if (field->IsDateField()) {
      AEditText = DMYToOrderedText(AEditText);
    } else if (field->IsTimeStampField()) {
      AEditText = TimestampDMYToOrderedText(AEditText, true);
    } else if (field->IsNumeric()) {
      AEditText = field->UnitConvertFromBasic(AEditText, TFieldUnitType::FieldAllowUserEditUnit,
                                              CurrentUnitSystem(), false);
      double value = 0.0;
      const bool isNumber = TryTextToFloat(AEditText, value);
      const TVAL_VType kind = validate->GetValidateType();
      const TVClass_TableStructure* structure = FindTableStructure();
      const bool keepDecimals =
          structure && structure->GetDescription()->AllwaysShowContentDecimals;
      if (kind == TVAL_VType::VRealV && isNumber) {
        if (field->EditExponent()) {
          AEditText = FloatToExponentPoint(value);
        } else if (!keepDecimals) {
          const qint32 decimals = validate->ValidateFloatMaxDec();
          rounded = FloatToFixedLocal(value, decimals);
          if (!(field->EditFullDecimals() && CountDecimals(AEditText) > decimals))
            AEditText = rounded;
        }
      } else if (kind == TVAL_VType::VRangeV && isNumber && !AEditText.contains(QLatin1Char('.'))) {
        AEditText = FloatToFixedPoint(value, 0);
      }
      AEditText.replace(QLatin1Char('.'), separator);
    }
  } catch (const Exception&) {
    // A stored date that does not read is shown as it is stored.
  }
  ADisplayText = rounded.isEmpty() ? AEditText : rounded;
}

QString TVClass_Table::Edit_ContentToEditControl(const TVClass_Record* AEditRecord,
                                                 qint32 AFieldIndex) const {
  QString editText, displayText;
  ContentToControls(AEditRecord, AFieldIndex, editText, displayText);
  return editText;
}

QString TVClass_Table::Edit_ContentToDisplayControl(const TVClass_Record* AEditRecord,
                                                    qint32 AFieldIndex) const {
  QString editText, displayText;
  ContentToControls(AEditRecord, AFieldIndex, editText, displayText);
  return displayText;
}

bool TVClass_Table::Edit_ContentFromControl(TVClass_Record* AEditRecord, qint32 AFieldIndex,
                                            const QString& AEditContent, double AEditDateTime,
                                            QList<qint32>& AUpdateFields) {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (!AEditRecord || !fields || AFieldIndex < 0 || AFieldIndex >= fields->Count()) return false;
  const TVClass_FieldDef* field = fields->Field(AFieldIndex);
  const TVClass_FieldValidate* validate = field->ValidateOptions();
  if ((validate && validate->ValidateFieldIsReadOnly()) ||
      field->GetDictionaryInputType() == TVAL_InpFldType::TVQK_Multi)
    return false;
  const TVAL_VType kind = validate ? validate->GetValidateType() : TVAL_VType::VNoV;
  const QString old = AEditRecord->GetValue(AFieldIndex);
  QString stored;
  bool changed = false;
  if (AEditDateTime > 0 && (kind == TVAL_VType::VPxDate || kind == TVAL_VType::VPxDateTime ||
                            kind == TVAL_VType::VPxTime)) {
    double current = std::nan("");
    if (!old.isEmpty()) {
      try {
        current = kind == TVAL_VType::VPxDate       ? AEditRecord->GetValueDate(AFieldIndex)
                  : kind == TVAL_VType::VPxDateTime ? AEditRecord->GetValueTimeStamp(AFieldIndex)
                                                    : TextToTimeHMS(old);
      } catch (const Exception&) {
        // An unreadable stored value is replaced by the control's value.
      }
    }
    const double value = kind == TVAL_VType::VPxDate   ? std::floor(AEditDateTime)
                         : kind == TVAL_VType::VPxTime ? AEditDateTime - std::floor(AEditDateTime)
                                                       : AEditDateTime;
    changed = ChangedReal(current, value);
    stored = kind == TVAL_VType::VPxDate       ? FormatDateDMY(value)
             : kind == TVAL_VType::VPxDateTime ? FormatTimestampDMY(value)
                                               : FormatTimeHM(value);
  } else {
    QString content = AEditContent;
    while (!content.isEmpty() && content.back().isSpace())
      content.chop(1);
    if (validate && validate->ValidateJoinedMemoInput())
      return AEditRecord->SetValueJoinedByFieldNameFromControl(field->Field_Name(), content,
                                                               AUpdateFields);
    if (field->GetDictionaryInputType() != TVAL_InpFldType::TV_NoDict)
      content = field->DictionaryContentFromControl(content);
    if (field->IsDateField()) {
      stored = content.isEmpty() ? QString() : DisplayDateToStored(content);
      changed = stored != old;
    } else if (field->IsNumeric()) {
      stored = field->UnitConvertToBasic(
          QString(content).replace(FormatSettings()->DecimalSeparator, QLatin1Char('.')),
          TFieldUnitType::FieldAllowUserEditUnit, CurrentUnitSystem());
      changed = !SameFloatTextStrict(stored, old) && !(stored.isEmpty() && old.isEmpty());
    } else if (field->IsTimeStampField()) {
      if (!content.isEmpty()) {
        stored = DisplayDateToStored(content.left(10));
        const QString time = StoredTimeOrEmpty(content.mid(11));
        if (!time.isEmpty()) stored += QLatin1Char(' ') + time;
      }
      changed = TimestampToSeconds(stored) != TimestampToSeconds(old);
    } else {
      stored = content;
      changed = stored != old;
    }
  }
  if (!changed) return false;
  AEditRecord->SetValue(AFieldIndex, stored);
  AEditRecord->SetRecordState(trst_update);
  AddOnce(AUpdateFields, AFieldIndex);
  return true;
}

// --- Dependent fields

void TVClass_Table::Edit_FieldContentChanged(TVClass_Record* AEditRecord, qint32 AFieldIndex,
                                             QList<qint32>& ACalculatedFields,
                                             QString& ACalculationMessage) {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (!AEditRecord || !fields || AFieldIndex < 0 || AFieldIndex >= fields->Count()) return;
  const TVClass_FieldDef* changedField = fields->Field(AFieldIndex);
  const QString f = changedField->Field_Name();
  const QString d = GetTableDescriptor();
  const auto isTable = [&](const char* AName) { return SameName(d, QLatin1String(AName)); };
  const auto isField = [&](const char* AName) { return SameName(f, QLatin1String(AName)); };
  const auto text = [&](const QString& AName) {
    const qint32 index = FindFieldIndex(AName);
    return index < 0 ? QString() : AEditRecord->GetValue(index);
  };
  const auto write = [&](const QString& AName, const QString& AValue) {
    const qint32 index = FindFieldIndex(AName);
    if (index < 0) return;
    AEditRecord->SetValue(index, AValue);
    AddOnce(ACalculatedFields, index);
  };
  // Copies a non-empty value into a field that is still empty.
  const auto copyIntoEmpty = [&](const QString& ATarget) {
    const QString value = AEditRecord->GetValue(AFieldIndex);
    if (!value.isEmpty() && FindFieldIndex(ATarget) >= 0 && text(ATarget).isEmpty())
      write(ATarget, value);
  };

  if (isTable("SHSTDAGD") && (isField("XCOORD") || isField("YCOORD")) &&
      FindFieldIndex(QStringLiteral("DGK5")) >= 0) {
    const double x = TextToFloatOrNaN(text(QStringLiteral("XCOORD")));
    const double y = TextToFloatOrNaN(text(QStringLiteral("YCOORD")));
    const TVClass_Dictionary* dgk5 = FindLoadedDictionary(QStringLiteral("SHDGK5R"));
    if (dgk5 && !std::isnan(x) && !std::isnan(y) && x != 0 && y != 0) {
      const QString sheet = dgk5->ZIBO_GetDGK5(x, y);
      if (sheet.isEmpty())
        ACalculationMessage = LoadResText(2272);
      else
        write(QStringLiteral("DGK5"), sheet);
    }
  }
  if (isTable("SHSTDAGD") && isField("HFINHOEH")) copyIntoEmpty(QStringLiteral("HFINGHOE"));
  if (isTable("ABDBSEP3")) {
    static const QList<std::pair<QString, QString>> longTexts = {
        {QStringLiteral("GEMEINDESL"), QStringLiteral("GEMEINDE")},
        {QStringLiteral("PROJEKTSL"), QStringLiteral("PROJEKT")},
        {QStringLiteral("AUFGEBSL"), QStringLiteral("AUFGEB")},
        {QStringLiteral("BFIRMASL"), QStringLiteral("BFIRMA")}};
    for (const auto& [codeField, textField] : longTexts)
      if (SameName(f, codeField))
        if (const TVClass_Dictionary* dictionary = changedField->DICT_GetDictionary())
          write(textField,
                dictionary->SEARCH_DefaultLong(AEditRecord->GetValue(AFieldIndex), false));
  }
  if ((isTable("SHSTDAGD") || isTable("ABDBKZAM") || isTable("AMOTRAS")) && isField("ZCOORDB"))
    copyIntoEmpty(QStringLiteral("GHOEHE"));
  if (isTable("WELKGEOA") && isField("UID")) copyIntoEmpty(QStringLiteral("SUID"));
  if (isTable("V1BORLOG") && FindFieldIndex(QStringLiteral("WATERDEPTH")) >= 0) {
    const QString method = text(QStringLiteral("WDMETHOD"));
    if (isField("WDMETHOD")) {
      write(QStringLiteral("WATERDEPTH"), method.isEmpty() ? QString() : text(method));
    } else if ((f.contains(QLatin1String("WLM"), Qt::CaseInsensitive) ||
                f.contains(QLatin1String("WLR"), Qt::CaseInsensitive)) &&
               SameName(f, method)) {
      write(QStringLiteral("WATERDEPTH"), AEditRecord->GetValue(AFieldIndex));
    }
  }
  if (TableType() == 9) {
    const bool sampleTable = isTable("V1SAMPLE") || isTable("V2SAMPLE") || isTable("LBAUTEIL");
    if (((isField("TESTTYPE") && sampleTable) || isField("INVZBEG") || isField("INVNAME")) &&
        text(QStringLiteral("INVNAME")).isEmpty()) {
      const QString testID = Edit_GetNewV1TestID(AEditRecord);
      if (!testID.isEmpty()) write(QStringLiteral("INVNAME"), testID);
    }
    if (isField("INVZBEG")) copyIntoEmpty(QStringLiteral("INVZEND"));
  }
  const quint16 type = TableType();
  if ((type == 5 || type == 6 || type == 7) && (isField("VFCODE") || isField("ELCODE"))) {
    const QString code = AEditRecord->GetValue(AFieldIndex);
    const QString target = isField("VFCODE") ? QStringLiteral("VFTYP") : QStringLiteral("ELTYP");
    const TVClass_FieldDef* targetField = fields->FindFieldDef(target);
    if (code.isEmpty() || !targetField) return;
    QString longText;
    const TVAL_InpFldType inputType = changedField->GetDictionaryInputType();
    if (inputType == TVAL_InpFldType::TVKK_NoEditK || inputType == TVAL_InpFldType::TVKK_EditK) {
      const qsizetype bracket = code.lastIndexOf(QLatin1Char('['));
      longText = bracket < 0 ? QString() : code.left(bracket);
      while (!longText.isEmpty() && longText.back().isSpace())
        longText.chop(1);
    } else if (const TVClass_Dictionary* dictionary = changedField->DICT_GetDictionary()) {
      dictionary->SEARCH_InputLong(code, longText);
    }
    if (longText.isEmpty()) return;
    const TVClass_FieldValidate* targetValidate = targetField->ValidateOptions();
    if (targetValidate && targetValidate->ValidateMaxLength() > 0)
      longText = longText.left(targetValidate->ValidateMaxLength());
    write(target, longText);
    AEditRecord->SetRecordState(trst_update);
  }
}

QString TVClass_Table::Edit_GetNewV1TestID(const TVClass_Record* AEditRecord) const {
  const qint32 typeField = FindFieldIndex(QStringLiteral("TESTTYPE"));
  const qint32 nameField = FindFieldIndex(QStringLiteral("INVNAME"));
  const qint32 depthField = FindFieldIndex(QStringLiteral("INVZBEG"));
  if (!AEditRecord || typeField < 0 || nameField < 0 || depthField < 0) return {};
  const TVClass_Dictionary* dictionary = GetFieldDefs()->Field(typeField)->DICT_GetDictionary();
  const QString code = AEditRecord->GetValue(typeField);
  if (!dictionary || code.isEmpty()) return {};
  bool subNumbering = false;
  const qint32 typeNumber = dictionary->TYPES_GetSampleTypeNumber(code, subNumbering);
  if (typeNumber == -1) return {};
  const double depth = AEditRecord->GetValueReal(depthField);
  TVorlixIntegerCollection ids(false);
  qint32 depthID = -1;
  QChar nextLetter;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    const TVClass_Record* record = GetRecord(i);
    const QString otherCode = record->GetValue(typeField);
    if (record == AEditRecord || otherCode.isEmpty()) continue;
    bool otherSub = false;
    if (dictionary->TYPES_GetSampleTypeNumber(otherCode, otherSub) != typeNumber) continue;
    const QString name = record->GetValue(nameField);
    qsizetype digits = 0;
    while (digits < name.size() && name[digits].isDigit())
      ++digits;
    bool ok = false;
    const qint32 number = name.left(digits).toInt(&ok);
    if (!ok) continue;
    ids.Add(number);
    if (!subNumbering || record->GetValueReal(depthField) != depth) continue;
    depthID = number;
    const QChar letter = digits < name.size() ? name[digits].toUpper() : QChar();
    if (letter >= QLatin1Char('A') && letter < QLatin1Char('Z') &&
        (nextLetter.isNull() || QChar(letter.unicode() + 1) > nextLetter))
      nextLetter = QChar(letter.unicode() + 1);
  }
  if (depthID < 0) return QString::number(ids.GetFirstFreeValue());
  return QString::number(depthID) + (nextLetter.isNull() ? QChar(QLatin1Char('A')) : nextLetter);
}

// --- Duplication

void TVClass_Table::BeforeDuplicateObject() {
  if (TV_Vorlix* classData = GetTableClassData()) classData->GUID_GenerateNew();
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (!fields) return;
  for (qint32 field = 0; field < fields->Count(); ++field) {
    const TVClass_FieldDef* definition = fields->Field(field);
    if (SameName(definition->Field_Name(), QStringLiteral("VORLIXGUID")) ||
        definition->IsLocVarAutoCharID() || definition->IsLocVarClearField())
      ClearColumn(field);
  }
}

void TVClass_Table::Edit_AfterRecordDuplicate(TVClass_Record* AEditRecord) {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (!AEditRecord || !fields) return;
  const quint16 type = TableType();
  const auto clear = [&](const QString& AName) {
    const qint32 index = FindFieldIndex(AName);
    if (index >= 0) AEditRecord->SetValue(index, {});
  };
  if (type == 6 || type == 9) clear(QStringLiteral("INVID"));
  if (type == 17) clear(QStringLiteral("SMPID"));
  clear(QStringLiteral("VORLIXGUID"));
  for (qint32 field = 0; field < fields->Count(); ++field)
    if (fields->Field(field)->IsLocVarAutoCharID()) AEditRecord->SetValue(field, {});
}

void TVClass_Table::Edit_AfterRecordsDuplicate() {
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    Edit_AfterRecordDuplicate(GetRecord(i));
}
