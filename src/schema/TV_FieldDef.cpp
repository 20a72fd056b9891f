#include "schema/TV_FieldDef.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "measure/TV_ParameterViews.h"
#include "schema/TV_FieldValidate.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <array>
#include <cmath>
#include <QRegularExpression>

// No property has a declared default: texts start empty and numbers at 0.
VORLIX_IMPLEMENT_CLASS(TVClass_FieldDef, TV_Vorlix, {
  // ident  type                                default  JSON key
  {1,       VType<TV_PropertyString>,           {},      "Field_Name"},
  {2,       VType<TV_PropertyString>,           {},      "Field_Type"},
  {3,       VType<TV_PropertyByte>,             {},      "Field_Len"},
  {4,       VType<TV_PropertyByte>,             {},      "Field_Dec"},
  {5,       VType<TV_PropertyWord16>,           {},      "Field_Cnt"},
  {6,       VType<TV_PropertyWord32>,           {},      "Field_Opt"},
  {7,       VType<TV_PropertyString>,           {},      "Field_Long"},
  {8,       VType<TV_PropertyString>,           {},      "Field_Dic"},
  {9,       VType<TV_PropertyString>,           {},      "Field_Grp"},
  {10,      VType<TV_PropertyString>,           {},      "Field_Unit"},
  {11,      VType<TV_PropertyString>,           {},      "Field_Fmt"},
  {12,      VType<TV_PropertyString>,           {},      "Field_Def"},
  {13,      VType<TV_PropertyWord32>,           {},      "Param_ID"},
  {14,      VType<TV_PropertyString>,           {},      "Field_Dtl"},
  {15,      VType<TV_PropertyString>,           {},      "Field_Met"},
  {16,      VType<TV_PropertyString>,           {},      "Field_Lab"},
  {17,      VType<TV_PropertyString>,           {},      "Field_Com"},
  {18,      VType<TV_PropertyString>,           {},      "Field_Prp"},
  {19,      VType<TVClass_LocalizeStrings>,     {},      "Field_LongLocalizeStrings"},
  {20,      VType<TVClass_ParameterViews>,      {},      "Field_ParameterViews"},
})

VORLIX_IMPLEMENT_CLASS(TVFrame_FieldDefUnits, TV_Vorlix, {})

namespace {

struct TFieldTypeRecord {
  TVorlixFieldTypeDef Def;
  quint16 NameID; // 0: "?"
};

const std::array<TFieldTypeRecord, 8> FieldTypeRecords{{
    {{u'C', 50, 254, 0}, 5182},
    {{u'N', 10, 10, 0}, 5183},
    {{u'N', 20, 20, 4}, 5184},
    {{u'D', 10, 10, 0}, 5185},
    {{u'S', 20, 20, 10}, 5186},
    {{u'B', 0, 0, 0}, 5188},
    {{u'M', 0, 0, 0}, 5187},
    {{u'U', 0, 0, 0}, 0},
}};

QString FieldTypeNameOf(TVorlixFieldType AType) {
  const quint16 id = FieldTypeRecords[AType].NameID;
  return id ? LoadResText(id) : QStringLiteral("?");
}

bool NameIn(const QString& AName, std::initializer_list<const char16_t*> ANames,
            Qt::CaseSensitivity ACase) {
  for (const char16_t* name : ANames) {
    if (QString::compare(AName, QStringView(name), ACase) == 0) return true;
  }
  return false;
}

// The whole number before / after the first "." of a format; false when it is none.
bool FormatPart(const QString& AFormat, bool AAfterPoint, qint32& AValue) {
  const qsizetype point = AFormat.indexOf(u'.');
  QString part;
  if (AAfterPoint) {
    if (point < 0) return false;
    part = AFormat.mid(point + 1);
  } else {
    part = point < 0 ? AFormat : AFormat.left(point);
  }
  bool ok = false;
  const qint32 value = part.toInt(&ok);
  if (!ok) return false;
  AValue = value;
  return true;
}

} // namespace

const TVorlixFieldTypeDef& VorlixFieldTypeDef(TVorlixFieldType AType) {
  return FieldTypeRecords[AType <= vorlft_Unknown ? AType : vorlft_Unknown].Def;
}

TVClass_FieldDef::~TVClass_FieldDef() = default;

TVClass_ParameterViews* TVClass_FieldDef::Field_ParameterViews() const {
  return GetChild<TVClass_ParameterViews>(20);
}

// --- Creation -------------------------------------------------------------

void TVClass_FieldDef::InitClassProperties() {
  inherited::InitClassProperties();
  FEditOnce = EditOnceSetting();
  const QString unit = Field_Unit();
  const QString trimmed = TrimBlanksRight(unit);
  if (trimmed != unit) SetField_Unit(trimmed);
}

void TVClass_FieldDef::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FValidateOptions.reset();
  FUserEditUnitSymbol.clear();
  FUserEditUnitDecimals = 0;
  FIsLocVarAutoCharID = false;
  FIsLocVarClearField = false;
  PhysicalDataType = 0;
  PhysicalIndex = -1;
  ValueCount = -1;
  ValueS.clear();
}

void TVClass_FieldDef::AfterInitClass() {
  inherited::AfterInitClass();
  SetField_Fmt();
  SetOption(fo_NoInputValidation, false);
  // The single long name of older data moves into the texts.
  TVClass_LocalizeStrings* texts = GetField_LongLocalizeStrings();
  if (!StoredLongName().isEmpty() && texts && texts->Count() == 0)
    texts->SetString(TResourceLanguage::vstr_automatic, StoredLongName());
}

void TVClass_FieldDef::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_FieldDef>()) return;
  const auto* source = static_cast<const TVClass_FieldDef*>(ASource);
  if (source->FValidateOptions) {
    auto copy = source->FValidateOptions->CreateRootClassCopy();
    FValidateOptions.reset(static_cast<TVClass_FieldValidate*>(copy.release()));
    FValidateOptions->ParentVorlix = this;
  } else {
    FValidateOptions.reset();
  }
  FEditOnce = source->FEditOnce;
  FUserEditUnitSymbol = source->FUserEditUnitSymbol;
  FUserEditUnitDecimals = source->FUserEditUnitDecimals;
  FIsLocVarAutoCharID = source->FIsLocVarAutoCharID;
  FIsLocVarClearField = source->FIsLocVarClearField;
  PhysicalDataType = source->PhysicalDataType;
  PhysicalIndex = source->PhysicalIndex;
  ValueCount = source->ValueCount;
  ValueS = source->ValueS;
  StateIndex = source->StateIndex;
}

// --- Options --------------------------------------------------------------

bool TVClass_FieldDef::WithoutChangeProtocol() const {
  if (NameIn(Field_Name(), {u"INVID", u"SMPNAME", u"SMPDATE", u"SMPTIME"}, Qt::CaseInsensitive))
    return true;
  return GetOption(fo_WithoutChangeProtocol);
}

QString TVClass_FieldDef::GetOptionName(qint32 AOption) {
  switch (AOption) {
  case fo_IsMesParamOffset: return LoadResText(7788);
  case fo_IsRequired: return LoadResText(7792);
  case fo_WithoutChangeProtocol: return LoadResText(8976);
  case fo_MesParamInorganic: return LoadResText(7056);
  case fo_IsReadOnly: return LoadResText(2612);
  case fo_EditOnceSetting: return LoadResText(3651);
  case fo_IsLastFixedCol: return LoadResText(7905);
  case fo_MesParamLastValueDefault: return LoadResText(7858);
  case fo_EditExponent: return LoadResText(6146);
  case fo_IsEventField_DatTypDesc: return LoadResText(3928);
  case fo_IsEventField_Param: return LoadResText(3930);
  case fo_IsEventField_RecordID: return LoadResText(8719);
  default: return QString();
  }
}

// --- Type and size --------------------------------------------------------

QChar TVClass_FieldDef::Field_TypeC() const {
  const QString type = Field_Type();
  return type.isEmpty() ? QChar(u'C') : type.at(0);
}

TVorlixFieldType TVClass_FieldDef::GetFieldTypeType() const {
  switch (Field_TypeC().unicode()) {
  case u'C': return vorlft_Text;
  case u'N':
    if (Field_Dec() != 0) return vorlft_Double;
    return Field_Len() > 10 ? vorlft_Double : vorlft_Int;
  case u'D': return vorlft_Date;
  case u'S': return vorlft_TimeStamp;
  case u'B': return vorlft_Blob;
  case u'M': return vorlft_Memo;
  default: return vorlft_Unknown;
  }
}

void TVClass_FieldDef::SetFieldTypeType(TVorlixFieldType AValue) {
  const TVorlixFieldTypeDef& def = VorlixFieldTypeDef(AValue);
  SetField_Type(QString(def.TypeChar));
  SetField_Len(def.DefaultLength);
  SetField_Dec(def.DefaultDecimals);
  SetField_Fmt();
}

void TVClass_FieldDef::InitializeFieldType(const TVorlixFieldTypeDef& ATypeDef) {
  SetField_Type(QString(ATypeDef.TypeChar));
  SetField_Len(ATypeDef.DefaultLength);
  SetField_Dec(ATypeDef.DefaultDecimals);
  if (ATypeDef.TypeChar != u'C') SetField_Dic(QString());
}

QString TVClass_FieldDef::FieldTypeName() const {
  return FieldTypeNameOf(GetFieldTypeType());
}

void TVClass_FieldDef::SetFieldTypeName(const QString& AValue) {
  // Each type record is tried on a scratch field, since "N" records differ
  // only in their sizes.
  for (const TFieldTypeRecord& record : FieldTypeRecords) {
    auto scratch = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
    scratch->InitializeFieldType(record.Def);
    if (QString::compare(scratch->FieldTypeName(), AValue, Qt::CaseInsensitive) == 0) {
      InitializeFieldType(record.Def);
      return;
    }
  }
}

void TVClass_FieldDef::BuildFieldTypesList(QStringList& AList) {
  for (TVorlixFieldType type :
       {vorlft_Text, vorlft_Int, vorlft_Double, vorlft_Date, vorlft_TimeStamp, vorlft_Memo})
    AList.append(FieldTypeNameOf(type));
}

bool TVClass_FieldDef::FieldTypeNumeric() const {
  const TVorlixFieldType type = GetFieldTypeType();
  return type == vorlft_Int || type == vorlft_Double;
}

QString TVClass_FieldDef::FieldTypeDescription() const {
  return Field_Type() + QStringLiteral(" (") + QString::number(Field_Len()) + u':' +
         QString::number(Field_Dec()) + u')';
}

bool TVClass_FieldDef::IsValidFieldLen(qint32 ALength, qint32 ADecimals) const {
  switch (GetFieldTypeType()) {
  case vorlft_Int: return ADecimals == 0 && ALength < 10;
  case vorlft_Double:
    if (ADecimals > 0) return ALength > ADecimals + 1 && ALength <= 20;
    return ALength > 10 && ALength <= 20;
  default: return true;
  }
}

void TVClass_FieldDef::SetValidFieldLen(qint32 ALength) {
  if (GetFieldTypeType() != vorlft_Text) return;
  SetField_Len(static_cast<quint8>(qBound(0, ALength, 254)));
}

bool TVClass_FieldDef::Field_Len_Used() const { return GetFieldTypeType() == vorlft_Text; }
qint32 TVClass_FieldDef::Field_Len_Min() const { return Field_Len_Used() ? 1 : 0; }
qint32 TVClass_FieldDef::Field_Len_Max() const {
  return VorlixFieldTypeDef(GetFieldTypeType()).MaxLength;
}
bool TVClass_FieldDef::Field_Dec_Used() const { return GetFieldTypeType() == vorlft_Double; }
bool TVClass_FieldDef::Field_NegativeAllowed_Used() const {
  return GetFieldTypeType() == vorlft_Double;
}
bool TVClass_FieldDef::Field_Unit_Used() const {
  const QChar c = Field_TypeC();
  return c == u'C' || c == u'N';
}
bool TVClass_FieldDef::Field_Fmt_Used() const {
  const QChar c = Field_TypeC();
  return c == u'N' || c == u'C' || c == u'M';
}
bool TVClass_FieldDef::Field_Dic_Used() const { return Field_TypeC() == u'C'; }
bool TVClass_FieldDef::Field_UnitConversion_Used() const { return Field_TypeC() == u'N'; }
bool TVClass_FieldDef::Field_ColWidth_Used() const {
  const QChar c = Field_TypeC();
  return c == u'C' || c == u'M' || c == u'@';
}

bool TVClass_FieldDef::IsTextMemo() const {
  const TVorlixFieldType type = GetFieldTypeType();
  return type == vorlft_Text || type == vorlft_Memo;
}

// --- Display names --------------------------------------------------------

QString TVClass_FieldDef::GetField_Long() const {
  const TVClass_LocalizeStrings* texts = GetField_LongLocalizeStrings();
  if (texts && texts->Count() > 0) return texts->GetUIString(TResourceLanguage::vstr_automatic);
  return StoredLongName();
}

QString TVClass_FieldDef::Field_LocalizedLong() const {
  const TVClass_LocalizeStrings* texts = GetField_LongLocalizeStrings();
  if (!texts || texts->Count() == 0) return QString();
  return texts->GetLocalizeString(TBuildLocalizeStringType::BuildLocalizeDataInputString,
                                  TResourceLanguage::vstr_automatic);
}

void TVClass_FieldDef::PrepareLocalizeStrings(const TVClass_FieldDef* ASource,
                                              TResourceLanguage ALanguage) {
  TVClass_LocalizeStrings* texts = GetField_LongLocalizeStrings();
  if (!texts) return;
  if (ASource && ASource->GetField_LongLocalizeStrings())
    texts->AssignClass(ASource->GetField_LongLocalizeStrings());
  texts->SetString(ALanguage, Field_Long());
}

QString TVClass_FieldDef::GetUserClassName() const {
  // Class numbers: input property 864, parameter group 576, table structure 330.
  if (HasAsParent(864)) return LoadResText(8369);
  if (HasAsParent(576) || HasAsParent(330))
    return Field_Long() + QStringLiteral(" [") + Field_Name() + QStringLiteral("] ");
  return Field_Long();
}

qint32 TVClass_FieldDef::GetImageIndex() const { return HasAsParent(864) ? 385 : 110; }

void TVClass_FieldDef::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("Field_Name"),
           QStringLiteral("Field_Type"),
           QStringLiteral("Field_Len"),
           QStringLiteral("Field_Dec"),
           QStringLiteral("Field_Cnt"),
           QStringLiteral("Field_Opt"),
           QStringLiteral("Field_Long"),
           QStringLiteral("Field_Dic"),
           QStringLiteral("Field_Grp"),
           QStringLiteral("Field_Unit"),
           QStringLiteral("Field_Fmt"),
           QStringLiteral("Field_Def"),
           QStringLiteral("Field_LongLocalizeStrings"),
           QStringLiteral("Field_ParameterViews")};
}

void TVClass_FieldDef::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("Field_Name"), Field_Name(), nullptr});
  AList.append({QStringLiteral("Field_Type"), Field_Type(), nullptr});
  AList.append({QStringLiteral("Field_Len"), Field_Len(), nullptr});
  AList.append({QStringLiteral("Field_Dec"), Field_Dec(), nullptr});
  AList.append({QStringLiteral("Field_Cnt"), Field_Cnt(), nullptr});
  AList.append({QStringLiteral("Field_Opt"), Field_Opt(), nullptr});
  AList.append({QStringLiteral("Field_Long"), Field_Long(), nullptr});
  AList.append({QStringLiteral("Field_Dic"), Field_Dic(), nullptr});
  AList.append({QStringLiteral("Field_Grp"), Field_Grp(), nullptr});
  AList.append({QStringLiteral("Field_Unit"), Field_Unit(), nullptr});
  AList.append({QStringLiteral("Field_Fmt"), Field_Fmt(), nullptr});
  AList.append({QStringLiteral("Field_Def"), Field_Def(), nullptr});
  AList.append({QStringLiteral("Field_LongLocalizeStrings"), {}, GetField_LongLocalizeStrings()});
  AList.append({QStringLiteral("Field_ParameterViews"), {}, Field_ParameterViews()});
  inherited::GetPublicProperties(AList);
}

bool TVClass_FieldDef::CollectionCompareItemID(QString& AID) const {
  AID = Field_Name().toUpper();
  return true;
}

void TVClass_FieldDef::TreeViewUI_CreateChildNodes() {
  // Only comparison results show the long-name texts as a node.
  if (Compare_HasCompareInfo() && GetField_LongLocalizeStrings())
    TreeViewUI_AddChildNode(GetField_LongLocalizeStrings());
}

// --- Names ----------------------------------------------------------------

bool TVClass_FieldDef::IsField(const QString& AName) const {
  return QString::compare(Field_Name(), AName, Qt::CaseInsensitive) == 0;
}

bool TVClass_FieldDef::IsValidFieldName(const QString& AName) {
  if (AName.isEmpty() || AName.size() > 10) return false;
  static const QRegularExpression rule(QStringLiteral("^[A-Z][A-Z0-9_]{0,9}$"));
  return rule.match(AName).hasMatch();
}

bool TVClass_FieldDef::IsValidFieldName() const { return IsValidFieldName(Field_Name()); }

bool TVClass_FieldDef::HasReservedNameObject() const { return IsReservedFieldWord(Field_Name()); }

bool TVClass_FieldDef::HasReservedName() const {
  return HasReservedNameObject() ||
         NameIn(Field_Name(),
                {u"LOCID", u"RECID", u"INVID", u"SMPID", u"SMPNAME", u"SMPDATE", u"SMPTIME",
                 u"INV_TYPE", u"DAT_TYPE", u"PARSMPID", u"VORLIXGUID", u"INVTYPE"},
                Qt::CaseInsensitive);
}

QString TVClass_FieldDef::GetFieldNameAfterDoppelpunkt() const {
  return StrAfterChar(Field_Name(), u':', true);
}

bool TVClass_FieldDef::IsIDField() const {
  return NameIn(Field_Name(),
                {u"LOCID", u"SMPID", u"RECID", u"INVID", u"PARSMPID", u"VORLIXGUID", u"PRJ_ID"},
                Qt::CaseSensitive);
}

bool TVClass_FieldDef::CheckFieldInHeader() const {
  return NameIn(Field_Name(), {u"INVID", u"SMPID", u"SMPNAME", u"SMPDATE", u"SMPTIME", u"INVTYPE"},
                Qt::CaseSensitive);
}

bool TVClass_FieldDef::IsDEPTHField() const {
  return NameIn(Field_Name(), {u"DEPTH", u"GDEPTH"}, Qt::CaseInsensitive);
}

bool TVClass_FieldDef::IsDataSequenceValueField() const {
  return NameIn(Field_Name(), {u"SNDVALUE", u"BE", u"LE", u"HE"}, Qt::CaseInsensitive);
}

bool TVClass_FieldDef::IsUGLStyleSheetField() const {
  return QString::compare(Field_Grp(), QStringLiteral("%UGLStyleSheet"), Qt::CaseInsensitive) == 0;
}

// --- Formats --------------------------------------------------------------

void TVClass_FieldDef::SetField_Fmt() {
  if (GetFieldTypeType() == vorlft_Double && Field_Fmt().isEmpty())
    SetField_FmtText(QString::number(Field_Len()) + u'.' + QString::number(Field_Dec()));
}

qint32 TVClass_FieldDef::Field_FmtDecimals() const {
  qint32 decimals = 0;
  return FormatPart(Field_Fmt(), true, decimals) ? decimals : Field_Dec();
}

void TVClass_FieldDef::SetField_FmtDecimals(qint32 AValue) {
  const qint32 maxDigits = Field_FmtMaxDigits();
  SetField_FmtText(QString::number(AValue + maxDigits + 1) + u'.' + QString::number(AValue));
}

qint32 TVClass_FieldDef::Field_FmtMaxDigits() const {
  qint32 width = 0;
  if (FormatPart(Field_Fmt(), false, width)) return width - Field_FmtDecimals() - 1;
  return Field_Len() - Field_Dec() - 1;
}

void TVClass_FieldDef::SetField_FmtMaxDigits(qint32 AValue) {
  const QString format = Field_Fmt();
  const qsizetype point = format.indexOf(u'.');
  const QString after = point < 0 ? QString() : format.mid(point + 1);
  SetField_FmtText(QString::number(AValue + Field_FmtDecimals() + 1) + u'.' + after);
}

qint32 TVClass_FieldDef::GetFieldDecFromFmt() const { return Field_FmtDecimals(); }

qint32 TVClass_FieldDef::DefaultTextColWidth() const {
  bool ok = false;
  const qint32 width = Field_Fmt().toInt(&ok);
  return ok ? width : 0;
}

void TVClass_FieldDef::SetDefaultTextColWidth(qint32 AValue) {
  SetField_FmtText(QString::number(AValue));
}

// --- Values and checks ----------------------------------------------------

void TVClass_FieldDef::CheckBasicProperties() const {
  try {
    if (Field_Name().isEmpty() || Field_Long().isEmpty()) throw EVorlixError::CreateRes(1896);
    const QChar letter = Field_TypeC();
    if (!QStringLiteral("CNDSBM").contains(letter))
      throw EVorlixError::CreateResFmt(1897, {Field_Name()});
    if (letter == u'C' && (Field_Len() == 0 || Field_Len() == 255))
      throw EVorlixError::CreateResFmt(1899, {Field_Name(), Field_Len()});
    if (letter == u'N' && !(Field_Len() >= 1 && Field_Len() <= 20 && Field_Dec() < 11))
      throw EVorlixError::CreateResFmt(1898, {Field_Name(), Field_Len(), Field_Dec()});
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 1, 1900);
  }
}

bool TVClass_FieldDef::CheckBasicPropertiesSilent() const {
  try {
    CheckBasicProperties();
    return true;
  } catch (...) {
    return false;
  }
}

bool TVClass_FieldDef::CheckValue(const QString& AValue, QString& AErrorText) const {
  const QChar letter = Field_TypeC();
  const qint32 len = Field_Len();
  const qint32 dec = Field_Dec();
  auto fail = [&](quint16 AID, const QVariantList& AArgs) {
    AErrorText = LoadResTextFmt(AID, AArgs);
    return false;
  };
  if (letter == u'C') {
    if (AValue.size() > len) return fail(7771, {len});
    return true;
  }
  if (letter == u'N') {
    if (!IsFloatTextLocal(AValue)) return fail(7773, {len, dec});
    const QChar separator = FormatSettings()->DecimalSeparator;
    if (dec == 0) {
      if (AValue.contains(separator)) return fail(7774, {});
      if (AValue.size() > len) return fail(7772, {len});
      return true;
    }
    const qsizetype point = AValue.indexOf(separator);
    const qint32 integerPart = static_cast<qint32>(point < 0 ? AValue.size() : point);
    const qint32 fractionPart = static_cast<qint32>(point < 0 ? 0 : AValue.size() - point - 1);
    if (AValue.size() > len || integerPart > len - dec - 1 || fractionPart > dec)
      return fail(7773, {len, dec});
    return true;
  }
  if (letter == u'D') {
    if (TextToDateLocalOrder(AValue) == 0) return fail(6045, {});
  }
  return true;
}

bool TVClass_FieldDef::CanAssignData(const TVClass_FieldDef* ASource) const {
  if (!ASource || Field_Type() != ASource->Field_Type()) return false;
  if (Field_Type() == QLatin1String("C")) return Field_Len() >= ASource->Field_Len();
  if (Field_Type() == QLatin1String("N")) {
    if (Field_Dec() == 0 && ASource->Field_Dec() != 0) return false;
    if (Field_Len() < 5 && ASource->Field_Len() > 5) return false;
  }
  return true;
}

QString TVClass_FieldDef::GetProperty(const QString& AName) const {
  QString name = AName;
  if (name.startsWith(u'%')) name.remove(0, 1);
  for (const QString& line : TextToLines(Field_Prp())) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    if (QString::compare(line.left(equals), name, Qt::CaseInsensitive) == 0)
      return line.mid(equals + 1);
  }
  return QString();
}

void TVClass_FieldDef::GetPropertyNames(QStringList& AList) const {
  for (const QString& line : TextToLines(Field_Prp())) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    const QString name = line.left(equals);
    if (!AList.contains(name)) AList.append(name);
  }
}

bool TVClass_FieldDef::IsAssigned2Lab(const QString& ALaboratory) const {
  const QString labs = Field_Lab();
  if (!labs.contains(u',')) return QString::compare(labs, ALaboratory, Qt::CaseInsensitive) == 0;
  for (const QString& part : labs.split(u',')) {
    if (QString::compare(part, ALaboratory, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool TVClass_FieldDef::HasLabDefaults() const {
  return !Field_Dtl().isEmpty() || !Field_Met().isEmpty() || !Field_Lab().isEmpty() ||
         !Field_Com().isEmpty();
}

void TVClass_FieldDef::ResetOptions() {
  const TVorlixFieldType type = GetFieldTypeType();
  if (!IsTextMemo()) {
    SetOption(fo_IsEventField_DatTypDesc, false);
    SetOption(fo_IsEventField_Param, false);
  }
  if (type != vorlft_Int) SetOption(fo_IsEventField_RecordID, false);
  if (type != vorlft_Double) {
    SetOption(fo_IsMesParamOffset, false);
    SetOption(fo_EditExponent, false);
  }
}

QString TVClass_FieldDef::GetParamDesc(const QString& ADataTypeDesc) const {
  return ADataTypeDesc + QStringLiteral("%1").arg(Param_ID(), 5, 10, QLatin1Char('0'));
}

// --- IVorlixFieldDef ------------------------------------------------------

QString TVClass_FieldDef::FieldValueToText(const QVariant& AValue) const {
  switch (GetFieldTypeType()) {
  case vorlft_Int:
  case vorlft_Double: {
    if (!AValue.isValid() || AValue.isNull()) return QString();
    bool ok = false;
    const double value = AValue.toDouble(&ok);
    return ok ? RemoveExponent(FloatToTextPoint(value)) : AValue.toString();
  }
  case vorlft_Date: return FormatDateDMY(AValue.toDouble());
  case vorlft_TimeStamp: return FormatTimestampDMY(AValue.toDouble());
  case vorlft_Blob: return QString();
  default: return AValue.toString();
  }
}

bool TVClass_FieldDef::IsUnboundedMemo() const {
  return GetFieldTypeType() == vorlft_Memo && Field_Len() == 0;
}
