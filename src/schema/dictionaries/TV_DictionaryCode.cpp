#include "schema/dictionaries/TV_DictionaryCode.h"

#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixTranslationTypes.h"
#include "util/Ext_Str_Text.h"
#include "util/V3_TC.h"

namespace {
// The input property of the schema, whose code texts show no sign nodes.
constexpr qint32 ClassID_InputProperty = 864;

} // namespace

void DictionaryCollectionInfo(TCollectionOptions& AOptions, TV_VorlixClass AItemClass,
                              quint16 AMinItemCount) {
  AOptions.CollectionClass = AItemClass;
  AOptions.CollectionFrameOption =
      TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = AMinItemCount;
}

QString RemoveLongComment(const QString& ALong) {
  const qsizetype bracket = ALong.lastIndexOf(u'[');
  if (bracket <= 0) return ALong;
  return TrimBlanksRight(ALong.left(bracket - 1));
}

bool IsInsideInputProperty(const TV_Vorlix* AObject) {
  return AObject && AObject->HasAsParent(ClassID_InputProperty);
}

TResourceLanguage DictionaryResourceLanguage(quint16 ALanguage) {
  const TVClass_TranslationTypes* types = GlobalTranslationTypes();
  return types ? types->GetTranslationTypeResourceLanguage(ALanguage)
               : TResourceLanguage::vstr_german;
}

QString DictionaryLocalizedText(const TVClass_LocalizeStrings* ATexts, const QString& AStored) {
  if (ATexts && ATexts->Count() > 0) {
    const QString text = ATexts->GetUIString(TResourceLanguage::vstr_automatic);
    if (!text.isEmpty()) return text;
  }
  return AStored;
}

void DictionarySetLocalizedText(TVClass_LocalizeStrings* ATexts, quint16 ALanguage,
                                const QString& AValue) {
  if (ATexts) ATexts->SetString(DictionaryResourceLanguage(ALanguage), AValue);
}

void DictionaryAdoptStoredText(TVClass_LocalizeStrings* ATexts, quint16 ALanguage,
                               const QString& AStored) {
  if (ATexts && ATexts->Count() == 0 && !AStored.isEmpty())
    DictionarySetLocalizedText(ATexts, ALanguage, AStored);
}

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryCodeSign, TV_Vorlix, {
  // ident  type                        default    JSON key
  {1,       VType<TV_PropertyByte>,     0,         "Intensity"},
  {2,       VType<TV_PropertyWord16>,   0,         "Sign1"},
  {3,       VType<TV_PropertyWord16>,   0,         "Sign2"},
  {4,       VType<TV_PropertyWord32>,   0,         "SignColor"},
  {5,       VType<TV_PropertyWord32>,   16777215u, "BackColor"},
  {6,       VType<TV_PropertyByte>,     100,       "BarWide"},
  {7,       VType<TV_PropertyString>,   {},        "PercentFormula"},
  {8,       VType<TV_PropertyByte>,     false,     "Transparent"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryCodeGraphic, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyWord16>,   {},      "GraphicType"},
  {2,       VType<TV_PropertyWord16>,   {},      "SymbolNumber"},
  {3,       VType<TV_PropertyByte>,     {},      "LineStyle"},
  {4,       VType<TV_PropertyByte>,     {},      "DrawOrder"},
  {5,       VType<TV_PropertyByte>,     {},      "TextAlign"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryCodeGrammar, TV_Vorlix, {
  // ident  type                     default  JSON key
  {1,       VType<TV_PropertyByte>,  false,   "UseGrammar"},
  {2,       VType<TV_PropertyByte>,  0,       "GrammarType"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryCodeTypes, TV_Vorlix, {
  // ident  type                    default  JSON key
  {1,       VType<TVClass_IDList>,  {},      "Types"},
  {2,       VType<TVClass_IDList>,  {},      "Transitions"},
  {3,       VType<TVClass_IDList>,  {},      "Attributes"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryCodeDef, TV_Vorlix, {
  // ident  type                              default  JSON key
  {1,       VType<TV_PropertyWord16>,         {},      "CodeStandard"},
  {2,       VType<TV_PropertyString>,         {},      "Long"},
  {3,       VType<TV_PropertyString>,         {},      "Norm"},
  {4,       VType<TVClass_DictionaryCodeSign>,    {},  ""},
  {5,       VType<TVClass_DictionaryCodeGraphic>, {},  ""},
  {6,       VType<TVClass_DictionaryCodeGrammar>, {},  ""},
  {7,       VType<TVClass_LocalizeStrings>,   {},      "Long_LocalizeStrings"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryCodeDefs, TV_Vorlix, {
  // ident  type                              default  JSON key
  {0,       VType<TVClass_DictionaryCodeDef>, {},      "CodeDef"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryCode, TV_Vorlix, {
  // ident  type                                 default  JSON key
  {1,       VType<TV_PropertyString>,            {},      "Code"},
  {2,       VType<TV_PropertyString>,            {},      ""},
  {3,       VType<TV_PropertyWord32>,            {},      "CodeBaseOptions"},
  {4,       VType<TVClass_DictionaryCodeDefs>,   {},      "CodeDefs"},
  {5,       VType<TV_PropertyByte>,              0,       "TranslateNumberType"},
  {6,       VType<TV_PropertyWord32>,            {},      ""},
  {7,       VType<TV_PropertyByte>,              {},      ""},
  {8,       VType<TVClass_DictionaryCodeTypes>,  {},      "CodeTypes"},
  {9,       VType<TV_PropertyString>,            {},      ""},
})
// clang-format on

// --- Sign ---------------------------------------------------------------------

TDrawSign TVClass_DictionaryCodeSign::DrawSign() const {
  TDrawSign sign;
  if (Sign2() != 0) {
    sign.MainSign[0] = {Sign1(), 3};
    sign.MainSign[1] = {Sign2(), 3};
    sign.MainSignC = 2;
  } else {
    sign.MainSign[0] = {Sign1(), 1};
    sign.MainSignC = 1;
  }
  sign.BackColor = BackColor();
  sign.SignColor = SignColor();
  sign.Transparent = Transparent();
  return sign;
}

QString TVClass_DictionaryCodeSign::GetUserClassName() const { return LoadResText(1561); }

// --- Code types -------------------------------------------------------------

TVClass_IDList* TVClass_DictionaryCodeTypes::Types() const { return GetChild<TVClass_IDList>(1); }
TVClass_IDList* TVClass_DictionaryCodeTypes::Transitions() const {
  return GetChild<TVClass_IDList>(2);
}
TVClass_IDList* TVClass_DictionaryCodeTypes::Attributes() const {
  return GetChild<TVClass_IDList>(3);
}

TVClass_IDList* TVClass_DictionaryCodeTypes::TypeList(qint32 AListNumber) const {
  switch (AListNumber) {
  case 0: return Types();
  case 1: return Transitions();
  default: return Attributes();
  }
}

bool TVClass_DictionaryCodeTypes::HasTypeInfo() const {
  for (qint32 n = 0; n < 3; ++n) {
    if (const TVClass_IDList* list = TypeList(n); list && list->Count() > 0) return true;
  }
  return false;
}

QString TVClass_DictionaryCodeTypes::GetUserClassName() const { return LoadResText(3469); }

// --- Code text ----------------------------------------------------------------

TVClass_LocalizeStrings* TVClass_DictionaryCodeDef::Long_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(7);
}

QString TVClass_DictionaryCodeDef::Long() const {
  return DictionaryLocalizedText(Long_LocalizeStrings(), LongStream());
}

void TVClass_DictionaryCodeDef::SetLong(const QString& AValue) {
  SetLongStream(AValue);
  DictionarySetLocalizedText(Long_LocalizeStrings(), CodeStandard(), AValue);
}

QString TVClass_DictionaryCodeDef::GetUserClassName() const {
  if (CodeStandard() == 0) return LoadResText(3469);
  const TVClass_TranslationTypes* types = GlobalTranslationTypes();
  return types ? types->GetTypeName(CodeStandard()) : QString();
}

void TVClass_DictionaryCodeDef::TreeViewUI_CreateChildNodes() {
  if (!IsInsideInputProperty(this)) TreeViewUI_AddChildClass(Sign());
}

void TVClass_DictionaryCodeDef::AfterInitClass() {
  inherited::AfterInitClass();
  DictionaryAdoptStoredText(Long_LocalizeStrings(), CodeStandard(), LongStream());
}

// --- Code texts ----------------------------------------------------------------

void TVClass_DictionaryCodeDefs::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DictionaryCodeDef>();
}

void TVClass_DictionaryCodeDefs::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  DictionaryCollectionInfo(AOptions, &TVClass_DictionaryCodeDef::StaticClass(), 1);
}

QString TVClass_DictionaryCodeDefs::GetUserClassName() const { return LoadResText(1795); }

TVClass_DictionaryCodeDef* TVClass_DictionaryCodeDefs::CodeDef(qint32 AIndex) const {
  TV_Object* item = At(AIndex);
  return item->Is<TVClass_DictionaryCodeDef>() ? static_cast<TVClass_DictionaryCodeDef*>(item)
                                                : nullptr;
}

TVClass_DictionaryCodeDef* TVClass_DictionaryCodeDefs::FindCodeDef(quint16 ALanguage) const {
  return DictionaryLanguageItems::Find<TVClass_DictionaryCodeDef>(*this, ALanguage);
}

TVClass_DictionaryCodeDef* TVClass_DictionaryCodeDefs::DefaultCodeDef() const {
  return DictionaryLanguageItems::Default<TVClass_DictionaryCodeDef>(*this);
}

void TVClass_DictionaryCodeDefs::CheckDefaultItem() {
  DictionaryLanguageItems::CheckDefault<TVClass_DictionaryCodeDef>(*this);
}

TVClass_DictionaryCodeDef* TVClass_DictionaryCodeDefs::LanguageCodeDefNeeded(quint16 ALanguage) {
  return DictionaryLanguageItems::Needed<TVClass_DictionaryCodeDef>(*this, ALanguage);
}

void TVClass_DictionaryCodeDefs::RemoveCodeDef(quint16 ALanguage) {
  DictionaryLanguageItems::Remove<TVClass_DictionaryCodeDef>(*this, ALanguage);
}

void TVClass_DictionaryCodeDefs::ChangeCodeDefLanguage(quint16 AOldLanguage,
                                                       quint16 ANewLanguage) {
  TVClass_DictionaryCodeDef* def = FindCodeDef(AOldLanguage);
  if (!def) return;
  def->SetCodeStandard(ANewLanguage);
  const TResourceLanguage oldResource = DictionaryResourceLanguage(AOldLanguage);
  const TResourceLanguage newResource = DictionaryResourceLanguage(ANewLanguage);
  TVClass_LocalizeStrings* texts = def->Long_LocalizeStrings();
  if (oldResource == newResource || !texts) return;
  const QString moved = texts->GetString(oldResource);
  if (moved.isEmpty()) return;
  texts->SetString(newResource, moved);
  texts->SetString(oldResource, QString());
}

void TVClass_DictionaryCodeDefs::CopyCodeDef(quint16 AFromLanguage, quint16 AToLanguage) {
  (void)DictionaryLanguageItems::Copy<TVClass_DictionaryCodeDef>(*this, AFromLanguage, AToLanguage);
}

// --- Code -----------------------------------------------------------------------

void TVClass_DictionaryCode::SetCodeBaseOption(quint8 ABit, bool AValue) {
  const quint32 mask = 1u << ABit;
  SetCodeBaseOptions(AValue ? CodeBaseOptions() | mask : CodeBaseOptions() & ~mask);
}

TVClass_DictionaryCodeDef* TVClass_DictionaryCode::DefaultCodeDef() const {
  const TVClass_DictionaryCodeDefs* defs = CodeDefs();
  return defs ? defs->DefaultCodeDef() : nullptr;
}

QString TVClass_DictionaryCode::DefaultLong() const {
  const TVClass_DictionaryCodeDef* def = DefaultCodeDef();
  return def ? def->Long() : QString();
}

void TVClass_DictionaryCode::SetDefaultLong(const QString& AValue) {
  if (TVClass_DictionaryCodeDefs* defs = CodeDefs()) defs->CheckDefaultItem();
  if (TVClass_DictionaryCodeDef* def = DefaultCodeDef()) def->SetLong(AValue);
}

QString TVClass_DictionaryCode::DefaultNormText() const {
  const TVClass_DictionaryCodeDef* def = DefaultCodeDef();
  return def ? def->Norm() : QString();
}

void TVClass_DictionaryCode::SetDefaultNormText(const QString& AValue) {
  if (TVClass_DictionaryCodeDefs* defs = CodeDefs()) defs->CheckDefaultItem();
  if (TVClass_DictionaryCodeDef* def = DefaultCodeDef()) def->SetNorm(AValue);
}

namespace {
const TVClass_DictionaryCodeDef* CodeDefOfLanguage(const TVClass_DictionaryCode& ACode,
                                                   quint16 ALanguage) {
  if (ALanguage == 0) return ACode.DefaultCodeDef();
  const TVClass_DictionaryCodeDefs* defs = ACode.CodeDefs();
  return defs ? defs->FindCodeDef(ALanguage) : nullptr;
}
} // namespace

QString TVClass_DictionaryCode::TranslationLong(quint16 ALanguage, bool ARemoveComment) const {
  const TVClass_DictionaryCodeDef* def = CodeDefOfLanguage(*this, ALanguage);
  if (!def) return QString();
  return ARemoveComment ? def->LongWithoutComment() : def->Long();
}

QString TVClass_DictionaryCode::TranslationLong(quint16 ALanguage, bool AUseInputLanguage,
                                                bool AUseInterfaceLanguage) const {
  if (AUseInputLanguage) return TranslationInputLong();
  if (AUseInterfaceLanguage) return TranslationResourceLong(UserLanguage);
  return TranslationLong(ALanguage, true);
}

QString TVClass_DictionaryCode::TranslationInputLong() const {
  const TResourceLanguage input = UserDataInputLanguage;
  return TranslationResourceLong(input == TResourceLanguage::vstr_automatic
                                     ? TResourceLanguage(UserLanguage)
                                     : input);
}

QString TVClass_DictionaryCode::TranslationResourceLong(TResourceLanguage ALanguage) const {
  TIntegerList ids;
  if (const TVClass_TranslationTypes* types = GlobalTranslationTypes())
    types->PrepareSearchIDs(ALanguage, ids);
  for (qint32 id : ids) {
    if (id < 0 || id > 0xFFFF) continue;
    const QString text = TranslationLong(static_cast<quint16>(id), true);
    if (!text.isEmpty()) return text;
  }
  return RemoveLongComment(DefaultLong());
}

QString TVClass_DictionaryCode::TranslationNorm(quint16 ALanguage) const {
  const TVClass_DictionaryCodeDef* def = CodeDefOfLanguage(*this, ALanguage);
  if (!def) return QString();
  const QString norm = def->Norm();
  return norm == QStringLiteral("' '") ? QStringLiteral(" ") : norm;
}

QString TVClass_DictionaryCode::FindLong(bool AUseDefault, const TIntegerList& ALanguages) const {
  if (!AUseDefault) {
    for (qint32 id : ALanguages) {
      if (id <= 0 || id > 0xFFFF) continue;
      const QString text = TranslationLong(static_cast<quint16>(id), false);
      if (!text.isEmpty()) return text;
    }
  }
  return DefaultLong();
}

void TVClass_DictionaryCode::AddLongToList(bool AUseDefault, const TIntegerList& ALanguages,
                                           TVorlixStringObjects& AList) const {
  QString text = FindLong(AUseDefault, ALanguages);
  for (const TVorlixStringObject& line : std::as_const(AList)) {
    if (line.Text == text) {
      text += QStringLiteral(" [") + Code() + u']';
      break;
    }
  }
  AList.append({text, const_cast<TVClass_DictionaryCode*>(this)});
}

qint32 TVClass_DictionaryCode::CodeGroupOptionType() const {
  const quint32 options = CodeGroupOptions();
  for (qint32 bit = 0; bit <= 5; ++bit) {
    if ((options >> bit) & 1u) return bit + 1;
  }
  return 0;
}

void TVClass_DictionaryCode::SetCodeGroupOptionType(qint32 AValue) {
  SetCodeGroupOptions(AValue >= 1 && AValue <= 6 ? 1u << (AValue - 1) : 0u);
}

bool TVClass_DictionaryCode::CodeHasInputCategory(const QString& ACategory) const {
  const QString categories = CodeCategories();
  if (ACategory.isEmpty() || categories.isEmpty()) return true;
  QStringList parts;
  SplitByChar(categories, u',', parts, true, true);
  for (const QString& part : std::as_const(parts)) {
    if (part.compare(ACategory, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool TVClass_DictionaryCode::HasTypeID(qint32 AID) const {
  const TVClass_DictionaryCodeTypes* types = CodeTypes();
  return types && types->Types() && types->Types()->HasID(AID);
}

bool TVClass_DictionaryCode::HasAttributeID(qint32 AID) const {
  const TVClass_DictionaryCodeTypes* types = CodeTypes();
  return types && types->Attributes() && types->Attributes()->HasID(AID);
}

bool TVClass_DictionaryCode::AllowedAttributeOf(const TVClass_DictionaryCode* AOtherCode) const {
  const TVClass_DictionaryCodeTypes* types = CodeTypes();
  if (!AOtherCode || !types || !types->Types()) return false;
  const TVClass_IDList* own = types->Types();
  for (qint32 i = 0; i < own->Count(); ++i) {
    if (AOtherCode->HasAttributeID(own->GetID(i))) return true;
  }
  return false;
}

namespace {
// Bits of the compact option word of the older format.
constexpr quint8 ocoRemoveSeparator = 1;
constexpr quint8 ocoColon = 5;
constexpr quint8 ocoParenthesis = 6;
constexpr quint8 ocoRemoveSign = 7;

struct TNumberTypeBit {
  quint8 Bit;
  TDictCodeTranslateNumberType NumberType;
};
// In the order in which a written word is read.
constexpr TNumberTypeBit NumberTypeBits[] = {
    {3, TDictCodeTranslateNumberType::dctnu_Anteil1},
    {4, TDictCodeTranslateNumberType::dctnu_Anteil2},
    {2, TDictCodeTranslateNumberType::dctnu_Menge1},
    {8, TDictCodeTranslateNumberType::dctnu_Menge2},
    {9, TDictCodeTranslateNumberType::dctnu_Qualitaet},
    {10, TDictCodeTranslateNumberType::dctnu_Menge3},
};
} // namespace

quint32 TVClass_DictionaryCode::GetObjectCodeOpt() const {
  quint32 word = 0;
  if (TranslateOptionRemoveSeparator()) word |= 1u << ocoRemoveSeparator;
  if (SyntaxOptionColon()) word |= 1u << ocoColon;
  if (SyntaxOptionParenthesis()) word |= 1u << ocoParenthesis;
  if (GraphicOptionRemoveSign()) word |= 1u << ocoRemoveSign;
  for (const TNumberTypeBit& entry : NumberTypeBits) {
    if (entry.NumberType == TranslateNumberType()) word |= 1u << entry.Bit;
  }
  return word;
}

void TVClass_DictionaryCode::SetObjectCodeOpt(quint32 AValue) {
  auto bit = [AValue](quint8 ABit) { return ((AValue >> ABit) & 1u) != 0; };
  SetCodeBaseOption(cbo_TranslateOptionRemoveSeparator, bit(ocoRemoveSeparator));
  SetCodeBaseOption(cbo_SyntaxOptionColon, bit(ocoColon));
  SetCodeBaseOption(cbo_SyntaxOptionParenthesis, bit(ocoParenthesis));
  SetCodeBaseOption(cbo_GraphicOptionRemoveSign, bit(ocoRemoveSign));
  TDictCodeTranslateNumberType numberType = TDictCodeTranslateNumberType::dctnu_Empty;
  for (const TNumberTypeBit& entry : NumberTypeBits) {
    if (bit(entry.Bit)) {
      numberType = entry.NumberType;
      break;
    }
  }
  SetTranslateNumberType(numberType);
}

void TVClass_DictionaryCode::TreeViewUI_CreateChildNodes() {
  if (TVClass_DictionaryCodeDefs* defs = CodeDefs()) defs->CheckDefaultItem();
  if (IsInsideInputProperty(this)) return;
  if (TVClass_DictionaryCodeDef* def = DefaultCodeDef()) TreeViewUI_AddChildClass(def->Sign());
}

void TVClass_DictionaryCode::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  if (TVClass_DictionaryCodeDefs* defs = CodeDefs()) defs->CheckDefaultItem();
}
