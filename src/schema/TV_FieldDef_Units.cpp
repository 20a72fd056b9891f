// Field definition: units, unit conversion and the dictionary input type.
#include "schema/TV_FieldDef.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixValidation.h"
#include "measure/TV_ParameterViews.h"
#include "measure/TV_UnitSystems.h"
#include "measure/TV_VUnitSystem.h"
#include "util/Ext_Str_Text.h"

#include <cmath>
#include <QSet>

namespace {

constexpr auto UIText = TBuildLocalizeStringType::BuildLocalizeUIString;
constexpr auto Automatic = TResourceLanguage::vstr_automatic;

// In older unit notations "2" and "3" meant squared and cubed.
QString NormalizeOlderUnit(QString AUnit) {
  AUnit.replace(u'2', u'²');
  AUnit.replace(u'3', u'³');
  AUnit.remove(u'.');
  return AUnit;
}

} // namespace

// --- Unit symbol and names -------------------------------------------------

QString TVClass_FieldDef::GetUnitSymbol(TFieldUnitType AUnitType, const QString& AUnitSystem) const {
  if (AUnitType == TFieldUnitType::FieldAllowUserEditUnit && !FUserEditUnitSymbol.isEmpty())
    return FUserEditUnitSymbol;
  if (!AUnitSystem.isEmpty() && Field_ParameterViews()) {
    if (const TVClass_ParameterView* view = Field_ParameterViews()->GetByUnitSystemGUID(AUnitSystem))
      return view->UnitSymbol();
  }
  return Field_Unit();
}

QString TVClass_FieldDef::GetFieldUnitSymbol(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                             TBuildLocalizeStringType AStringType,
                                             TResourceLanguage ALanguage) const {
  const QString symbol = GetUnitSymbol(AUnitType, AUnitSystem);
  if (symbol.isEmpty() || !VorlixUnitSystem()) return symbol;
  const TVClass_VUnitSystem_Unit* unit = VorlixUnitSystem()->FindUnit(symbol);
  return unit ? unit->UnitShortName(AStringType, ALanguage) : symbol;
}

QString TVClass_FieldDef::GetFieldUnitLong(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                           TBuildLocalizeStringType AStringType,
                                           TResourceLanguage ALanguage) const {
  const QString symbol = GetUnitSymbol(AUnitType, AUnitSystem);
  if (symbol.isEmpty() || !VorlixUnitSystem()) return QString();
  const TVClass_VUnitSystem_Unit* unit = VorlixUnitSystem()->FindUnit(symbol);
  return unit ? unit->UnitLongName(AStringType, ALanguage) : QString();
}

QString TVClass_FieldDef::CheckAddFieldUnit(const QString& ACaption, TFieldUnitType AUnitType,
                                            const QString& AUnitSystem,
                                            TBuildLocalizeStringType AStringType,
                                            TResourceLanguage ALanguage) const {
  const QString symbol = GetFieldUnitSymbol(AUnitType, AUnitSystem, AStringType, ALanguage);
  if (symbol.isEmpty()) return ACaption;
  QString caption = ACaption;
  const qsizetype bracket = caption.lastIndexOf(u'[');
  if (bracket >= 0) caption = TrimBlanksRight(caption.left(bracket));
  return caption + QStringLiteral(" [") + symbol + u']';
}

void TVClass_FieldDef::GetUnitSymbols(QStringList& AList) const {
  AList.append(Field_Unit());
  const TVClass_ParameterViews* views = Field_ParameterViews();
  for (qint32 i = 0; views && i < views->Count(); ++i) {
    if (!views->Item(i)->UnitSymbol().isEmpty()) AList.append(views->Item(i)->UnitSymbol());
  }
}

QString TVClass_FieldDef::GetFirstFreeUnitSymbol() const {
  if (!VorlixUnitSystem()) return QString();
  QStringList used;
  GetUnitSymbols(used);
  TVorlixStringObjects candidates;
  VorlixUnitSystem()->GetConvertibleUnits(candidates, Field_Unit(), UIText, Automatic);
  for (const TVorlixStringObject& candidate : candidates) {
    if (!used.contains(candidate.Text, Qt::CaseInsensitive)) return candidate.Text;
  }
  return QString();
}

QString TVClass_FieldDef::GetUnitFmt(const QString& AUnitSystem) const {
  if (Field_ParameterViews()) {
    if (const TVClass_ParameterView* view = Field_ParameterViews()->GetByUnitSystemGUID(AUnitSystem))
      return view->Format();
  }
  return Field_Fmt();
}

bool TVClass_FieldDef::HasValidUnit() const {
  return IsDouble() && !Field_Unit().isEmpty() && VorlixUnitSystem() &&
         VorlixUnitSystem()->UnitExist(Field_Unit());
}

void TVClass_FieldDef::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID) {
  if (!Field_ParameterViews()) return;
  if (TVClass_ParameterView* view = Field_ParameterViews()->GetByUnitSystemGUID(ASourceGUID))
    view->AddUnitSystem(ADestinationGUID);
}

// --- Numeric settings -------------------------------------------------------

void TVClass_FieldDef::GetNumericSettings(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                          qint32& ALength, qint32& ADecimals,
                                          quint8& AFormatFlags) const {
  ALength = Field_Len();
  ADecimals = Field_Dec();
  AFormatFlags = 0;
  const TVorlixFieldType type = GetFieldTypeType();
  if (type != vorlft_Int && type != vorlft_Double) return;
  if (!Field_Fmt().isEmpty()) {
    int width = 0;
    int decimals = 0;
    double factor = 1.0;
    ParseNumberFormatSpecBasic(Field_Fmt(), width, decimals, AFormatFlags, factor);
    ALength = width;
    ADecimals = Field_Fmt().contains(u'.') ? decimals : 0;
  }
  if (type == vorlft_Int) {
    ADecimals = 0;
    return;
  }
  if (AUnitType == TFieldUnitType::FieldAllowUserEditUnit && !FUserEditUnitSymbol.isEmpty()) {
    ALength = 20;
    ADecimals = FUserEditUnitDecimals;
  } else if (Field_ParameterViews()) {
    if (const TVClass_ParameterView* view = Field_ParameterViews()->GetByUnitSystemGUID(AUnitSystem)) {
      ALength = 20;
      ADecimals = view->ViewDecimals();
    }
  }
}

void TVClass_FieldDef::GetNumericSettings(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                          qint32& ALength, qint32& ADecimals) const {
  quint8 flags = 0;
  GetNumericSettings(AUnitType, AUnitSystem, ALength, ADecimals, flags);
}

qint32 TVClass_FieldDef::GetNumericDisplayDecimals(TFieldUnitType AUnitType,
                                                   const QString& AUnitSystem) const {
  qint32 length = 0;
  qint32 decimals = 0;
  GetNumericSettings(AUnitType, AUnitSystem, length, decimals);
  return decimals;
}

qint32 TVClass_FieldDef::GetDatabaseUnitDisplayDecimals() const {
  if (!IsDouble()) return 0;
  if (Field_Fmt().isEmpty()) return Field_Dec();
  const QString format = Field_Fmt();
  const qsizetype point = format.indexOf(u'.');
  if (point < 0) return 0;
  qint32 digits = 0;
  while (point + 1 + digits < format.size() && format.at(point + 1 + digits).isDigit())
    ++digits;
  return digits ? format.mid(point + 1, digits).toInt() : 0;
}

qint32 TVClass_FieldDef::GetDatabaseUnitDisplayDecimals(quint8& AFormatFlags) const {
  AFormatFlags = 0;
  if (Field_Fmt().isEmpty()) return 0;
  int width = 0;
  int decimals = 0;
  double factor = 1.0;
  ParseNumberFormatSpecBasic(Field_Fmt(), width, decimals, AFormatFlags, factor);
  return decimals;
}

QString TVClass_FieldDef::FormatFloatDatabaseUnitDisplay(double AValue) const {
  return FloatToFixedLocal(AValue, GetDatabaseUnitDisplayDecimals());
}

// --- Conversion -------------------------------------------------------------

bool TVClass_FieldDef::UnitConversionTest(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                          QString& ADisplaySymbol) const {
  if (!IsDouble() || Field_Unit().isEmpty() || !VorlixUnitSystem()) return false;
  ADisplaySymbol = GetFieldUnitSymbol(AUnitType, AUnitSystem, UIText, Automatic);
  if (ADisplaySymbol.isEmpty()) return false;
  return !VorlixUnitSystem()->SameUnit(Field_Unit(), ADisplaySymbol);
}

bool TVClass_FieldDef::NeedUnitConvertPossible(TFieldUnitType AUnitType,
                                               const QString& AUnitSystem) const {
  QString display;
  return UnitConversionTest(AUnitType, AUnitSystem, display) &&
         VorlixUnitSystem()->IsConvertable(Field_Unit(), display);
}

bool TVClass_FieldDef::NeedFromBasicUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                                std::unique_ptr<TAffineConstant>& ATransform) const {
  ATransform.reset();
  QString display;
  return UnitConversionTest(AUnitType, AUnitSystem, display) &&
         VorlixUnitSystem()->NeedTransformation(Field_Unit(), display, ATransform);
}

bool TVClass_FieldDef::NeedToBasicUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                              std::unique_ptr<TAffineConstant>& ATransform) const {
  ATransform.reset();
  QString display;
  return UnitConversionTest(AUnitType, AUnitSystem, display) &&
         VorlixUnitSystem()->NeedTransformation(display, Field_Unit(), ATransform);
}

double TVClass_FieldDef::UnitConvertFromBasic(double AValue, TFieldUnitType AUnitType,
                                              const QString& AUnitSystem) const {
  if (!MesParamNegativeAllowed() && IsNoValueMarker(AValue)) return AValue;
  std::unique_ptr<TAffineConstant> transform;
  if (!NeedFromBasicUnitConvert(AUnitType, AUnitSystem, transform)) return AValue;
  return transform->Transform(AValue);
}

double TVClass_FieldDef::UnitConvertToBasic(double AValue, TFieldUnitType AUnitType,
                                            const QString& AUnitSystem) const {
  if (!MesParamNegativeAllowed() && IsNoValueMarker(AValue)) return AValue;
  std::unique_ptr<TAffineConstant> transform;
  if (!NeedToBasicUnitConvert(AUnitType, AUnitSystem, transform)) return AValue;
  return transform->Transform(AValue);
}

QString TVClass_FieldDef::ConvertTextValue(const QString& AValue,
                                           const TAffineConstant* ATransform) const {
  return FloatToGeneralPoint(ATransform->Transform(TextToFloatOrNaN(AValue)));
}

QString TVClass_FieldDef::UnitConvertFromBasic(const QString& AValue, TFieldUnitType AUnitType,
                                               const QString& AUnitSystem,
                                               bool AUseDisplayDecimals) const {
  if (AValue.isEmpty() || (!MesParamNegativeAllowed() && IsSpecialValueCode(AValue)))
    return AValue;
  std::unique_ptr<TAffineConstant> transform;
  QString result = AValue;
  if (NeedFromBasicUnitConvert(AUnitType, AUnitSystem, transform))
    result = ConvertTextValue(AValue, transform.get());
  if (AUseDisplayDecimals)
    result = FormatNumericText(result, GetNumericDisplayDecimals(AUnitType, AUnitSystem));
  return result;
}

QString TVClass_FieldDef::UnitConvertFromBasicValue(double AValue, TFieldUnitType AUnitType,
                                                    const QString& AUnitSystem,
                                                    bool AUseDisplayDecimals) const {
  return UnitConvertFromBasic(FloatToTextPoint(AValue), AUnitType, AUnitSystem,
                              AUseDisplayDecimals);
}

QString TVClass_FieldDef::UnitConvertToBasic(const QString& AValue, TFieldUnitType AUnitType,
                                             const QString& AUnitSystem) const {
  if (AValue.isEmpty() || (!MesParamNegativeAllowed() && IsSpecialValueCode(AValue)))
    return AValue;
  std::unique_ptr<TAffineConstant> transform;
  if (!NeedToBasicUnitConvert(AUnitType, AUnitSystem, transform)) return AValue;
  return ConvertTextValue(AValue, transform.get());
}

void TVClass_FieldDef::UnitConvertPrepareGraphic(const QString& AUnitSystem) {
  if (NeedUnitConvertPossible(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem)) {
    const QString symbol =
        GetFieldUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem, UIText, Automatic);
    const QString format = GetUnitFmt(AUnitSystem);
    SetField_Unit(symbol);
    SetField_FmtText(format);
  } else if (!AUnitSystem.isEmpty() && VorlixUnitSystem() &&
             VorlixUnitSystem()->SameUnit(
                 Field_Unit(), GetFieldUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem,
                                                  UIText, Automatic))) {
    SetField_FmtText(GetUnitFmt(AUnitSystem));
  }
  if (Field_ParameterViews()) Field_ParameterViews()->FreeAll();
}

// --- Older notations and imports -------------------------------------------

void TVClass_FieldDef::ConvertDynamicUnitToUCSSystem() {
  if (Field_Type() != QLatin1String("N") || Field_Unit().isEmpty()) return;
  if (GetField_LongLocalizeStrings()) GetField_LongLocalizeStrings()->RemoveDynamicUnits(false);
  const QString unitText = Field_Unit();
  const qsizetype underscore = unitText.indexOf(u'_');
  const QString metricPart = underscore < 0 ? unitText : unitText.left(underscore);
  const QString usPart = underscore < 0 ? QString() : unitText.mid(underscore + 1);
  QString metricUnit = metricPart;
  const qsizetype at = metricPart.indexOf(u'@');
  if (at >= 0) {
    SetField_FmtText(metricPart.mid(at + 1));
    metricUnit = unitText.left(unitText.indexOf(u'@'));
  }
  SetField_Unit(NormalizeOlderUnit(metricUnit));
  if (!IsDouble()) return;
  SetField_Dec(4);
  SetField_Len(20);
  if (!usPart.isEmpty() && Field_ParameterViews()) {
    const qsizetype usAt = usPart.indexOf(u'@');
    const QString usUnit = usAt < 0 ? usPart : usPart.left(usAt);
    const QString usFormat = usAt < 0 ? QString() : usPart.mid(usAt + 1);
    Field_ParameterViews()->AddView(NormalizeOlderUnit(usUnit), usFormat,
                                    USCustomaryUnitSystemGUID.toString());
  }
}

void TVClass_FieldDef::Internal_AddDisplayUnitsToMeter() {
  TVClass_ParameterViews* views = Field_ParameterViews();
  if (!views || views->Count() > 0) return;
  const QString unit = Field_Unit();
  QString display;
  if (unit == QLatin1String("m"))
    display = QStringLiteral("ft");
  else if (unit == QLatin1String("cm") || unit == QLatin1String("mm"))
    display = QStringLiteral("in");
  if (!display.isEmpty())
    views->AddView(display, Field_Fmt(), USCustomaryUnitSystemGUID.toString());
}

void TVClass_FieldDef::DetectImportUnit() {
  const QString name = Field_Name();
  if (name.count(u'[') != 1 || name.count(u']') != 1) return;
  const qsizetype open = name.lastIndexOf(u'[');
  const qsizetype close = name.lastIndexOf(u']');
  if (close < open) return;
  const QString unit = name.mid(open + 1, close - open - 1);
  if (unit.isEmpty()) return;
  SetField_Unit(unit);
  SetField_Name(name.left(name.indexOf(u'[')).trimmed());
  if (GetField_LongLocalizeStrings())
    GetField_LongLocalizeStrings()->SetString(Automatic, Field_Name());
}

// --- Editing support --------------------------------------------------------

TV_VorlixClass TVClass_FieldDef::GetFrameClass(TV_Vorlix* AReferenzType) const {
  // Below a measurement description (582) the field's own frame edits it.
  if (HasAsParent(582) || Compare_HasCompareInfo()) return inherited::GetFrameClass(AReferenzType);
  return &TVFrame_FieldDefUnits::StaticClass();
}

bool TVClass_FieldDef::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) {
  if (!AClass || !AClass->Is<TVClass_ParameterView>() || !Field_ParameterViews()) return true;
  QSet<QString> symbols;
  for (qint32 i = 0; i < Field_ParameterViews()->Count(); ++i) {
    const QString symbol = Field_ParameterViews()->Item(i)->UnitSymbol();
    if (symbols.contains(symbol)) {
      AValidInfo.IsValid = false;
      AValidInfo.ErrorMessage = LoadResTextFmt(8380, {symbol});
      return false;
    }
    symbols.insert(symbol);
  }
  return true;
}

// --- Dictionary input type --------------------------------------------------

TVAL_InpFldType TVClass_FieldDef::GetDictionaryInputType() const {
  if (Field_Dic().isEmpty()) return TVAL_InpFldType::TV_NoDict;
  const bool bit7 = GetOption(fo_DictionaryOneCodeOnly);
  const bool bit17 = GetOption(fo_DictionaryCodeToDB);
  if (GetOption(fo_DictionaryDropDown)) {
    if (bit17) return TVAL_InpFldType::TVKK_NoEditC;
    return bit7 ? TVAL_InpFldType::TVKK_EditK : TVAL_InpFldType::TVKK_NoEditK;
  }
  if (bit17) {
    if (!bit7) return TVAL_InpFldType::TVQK_Multi;
    return GetOption(fo_DictionaryRecodeDefaultText) ? TVAL_InpFldType::TVQK_SingleNorm
                                                     : TVAL_InpFldType::TVQK_Single;
  }
  return bit7 ? TVAL_InpFldType::TVQC_Single : TVAL_InpFldType::TVQC_Multi;
}

void TVClass_FieldDef::SetDictionaryInputType(TVAL_InpFldType AValue) {
  const auto value = static_cast<quint8>(AValue);
  if (value == 0 || value > 8) return;
  SetOption(fo_DictionaryRecodeDefaultText, false);
  if (value >= 6) {
    SetOption(fo_DictionaryDropDown, true);
    SetOption(fo_DictionaryCodeToDB, value == 6);
    SetOption(fo_DictionaryOneCodeOnly, value == 8);
  } else if (value <= 2) {
    SetOption(fo_DictionaryDropDown, false);
    SetOption(fo_DictionaryCodeToDB, false);
    SetOption(fo_DictionaryOneCodeOnly, value == 1);
  } else {
    SetOption(fo_DictionaryDropDown, false);
    SetOption(fo_DictionaryCodeToDB, true);
    SetOption(fo_DictionaryOneCodeOnly, value != 5);
    SetOption(fo_DictionaryRecodeDefaultText, value == 4);
  }
}

QString TVClass_FieldDef::DictionaryInputTypeDescription() const {
  const QString comma = QStringLiteral(", ");
  switch (GetDictionaryInputType()) {
  case TVAL_InpFldType::TV_NoDict: return QStringLiteral("-");
  case TVAL_InpFldType::TVQC_Single: return LoadResText(5237) + comma + LoadResText(5238);
  case TVAL_InpFldType::TVQC_Multi: return LoadResText(5239) + comma + LoadResText(5240);
  case TVAL_InpFldType::TVQK_Single: return LoadResText(5237) + comma + LoadResText(5241);
  case TVAL_InpFldType::TVQK_SingleNorm:
    return LoadResText(5237) + u'/' + LoadResText(1833) + comma + LoadResText(5241);
  case TVAL_InpFldType::TVQK_Multi: return LoadResText(5239) + comma + LoadResText(5242);
  case TVAL_InpFldType::TVKK_NoEditC: return LoadResText(5244) + comma + LoadResText(7837);
  case TVAL_InpFldType::TVKK_NoEditK: return LoadResText(5244) + comma + LoadResText(5245);
  case TVAL_InpFldType::TVKK_EditK: return LoadResText(5246) + comma + LoadResText(5245);
  }
  return QString();
}

void TVClass_FieldDef::BuildDictionaryInputTypeList(QStringList& AList) {
  auto scratch = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  scratch->SetField_Dic(QStringLiteral("DUMMY"));
  for (quint8 value = 1; value <= 8; ++value) {
    scratch->SetDictionaryInputType(static_cast<TVAL_InpFldType>(value));
    AList.append(scratch->DictionaryInputTypeDescription());
  }
}

void TVClass_FieldDef::SetDictionaryInputTypeFromDescription(const QString& ADescription) {
  QStringList descriptions;
  BuildDictionaryInputTypeList(descriptions);
  for (qsizetype i = 0; i < descriptions.size(); ++i) {
    if (QString::compare(descriptions.at(i), ADescription, Qt::CaseInsensitive) == 0) {
      SetDictionaryInputType(static_cast<TVAL_InpFldType>(i + 1));
      return;
    }
  }
}

bool TVClass_FieldDef::DICT_GetDictDesc(QString& ADescriptor) const {
  ADescriptor = Field_Dic();
  return !ADescriptor.isEmpty();
}
