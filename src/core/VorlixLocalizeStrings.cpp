#include "core/VorlixLocalizeStrings.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"

#include <algorithm>
#include <initializer_list>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_LocalizeString, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyByte>,     {},      "Language"},
  {2,       VType<TV_PropertyString>,   {},      "Content"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_LocalizeStrings, TV_Vorlix, {
  // ident  type                             default  JSON key
  {0,       VType<TVClass_LocalizeString>,   {},      "LocalizeString"},
})
// clang-format on

namespace {

// Registry numbers of the owners whose texts get their own captions.
constexpr qint32 ClassID_MaskItem_Edit = 637;
constexpr qint32 ClassID_ObjectType = 818;
constexpr qint32 ClassID_Publication = 1184;
constexpr qint32 ClassID_PluginConfiguration = 1542;

constexpr auto Automatic = TResourceLanguage::vstr_automatic;
constexpr auto German = TResourceLanguage::vstr_german;
constexpr auto English = TResourceLanguage::vstr_english;
constexpr auto Dutch = TResourceLanguage::vstr_dutch;

// The languages with texts of their own (automatic excluded).
constexpr quint8 FirstRealLanguage = 1;
constexpr quint8 LastRealLanguage = 11;

TResourceLanguage LanguageOf(quint8 ANumber) {
  return static_cast<TResourceLanguage>(ANumber);
}

// The unit placeholder that captions carry until a unit system fills it in.
const QString DynamicUnitTag = QStringLiteral("$%du");

} // namespace

// ---------------------------------------------------------------------------
// One text

QString TVClass_LocalizeString::GetUserClassName() const {
  const qint32 id = TVClass_StringResources::GetLanguageNameResourceID(Language());
  return id > 0 && id <= 0xFFFF ? LoadResText(static_cast<quint16>(id)) : QString();
}

void TVClass_LocalizeString::GetJSONExportPropertyNames(QStringList& AList) const {
  inherited::GetJSONExportPropertyNames(AList);
  AList << QStringLiteral("Language") << QStringLiteral("Content");
}

bool TVClass_LocalizeString::CollectionCompareItemID(QString& ID) const {
  ID = QString::number(PV<TV_PropertyByte>(1));
  return true;
}

// ---------------------------------------------------------------------------
// The multilingual text

void TVClass_LocalizeStrings::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_LocalizeString>();
}

void TVClass_LocalizeStrings::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_LocalizeString::StaticClass();
  // The order of the languages carries no meaning.
  ACollectionOptions.OrderImportant = false;
}

TVClass_LocalizeString*
TVClass_LocalizeStrings::FindLanguageItem(TResourceLanguage Language) const {
  for (TV_Object* item : *this) {
    if (!item->Is<TVClass_LocalizeString>()) continue;
    auto* text = static_cast<TVClass_LocalizeString*>(item);
    if (text->Language() == Language) return text;
  }
  return nullptr;
}

QString TVClass_LocalizeStrings::FirstItemString() const {
  if (Count() == 0 || !At(0)->Is<TVClass_LocalizeString>()) return QString();
  return static_cast<const TVClass_LocalizeString*>(At(0))->Content();
}

QString TVClass_LocalizeStrings::GetString(TResourceLanguage Language) const {
  const TVClass_LocalizeString* item = FindLanguageItem(Language);
  return item ? item->Content() : QString();
}

void TVClass_LocalizeStrings::AddString(TResourceLanguage Language, const QString& S) {
  auto* item = AddClassToCollection<TVClass_LocalizeString>();
  item->SetLanguage(Language);
  item->SetContent(S);
}

void TVClass_LocalizeStrings::SetString(TResourceLanguage Language, const QString& S) {
  TVClass_LocalizeString* item = FindLanguageItem(Language);
  if (S.isEmpty()) {
    if (item) FreeI(item);
  } else if (item) {
    item->SetContent(S);
  } else {
    AddString(Language, S);
  }
  if (OnSetString_Event) OnSetString_Event(this);
}

QString TVClass_LocalizeStrings::GetUIString(TResourceLanguage Language) const {
  if (Language == Automatic) Language = UserLanguage;
  QString result = GetString(Language);
  for (TResourceLanguage fallback : {English, German, Dutch}) {
    if (!result.isEmpty()) break;
    result = GetString(fallback);
  }
  if (result.isEmpty()) result = FirstItemString();
  return result;
}

QString
TVClass_LocalizeStrings::GetLocalizeString(TBuildLocalizeStringType ABuildLocalizeStringType,
                                           TResourceLanguage ALanguage) const {
  const TResourceLanguage user = UserLanguage;
  TResourceLanguage language = user;
  switch (ABuildLocalizeStringType) {
  case TBuildLocalizeStringType::BuildLocalizeUIString:
    language = user == Automatic ? German : user;
    break;
  case TBuildLocalizeStringType::BuildLocalizeDataInputString: {
    const TResourceLanguage input = UserDataInputLanguage;
    language = input != Automatic ? input : user;
    break;
  }
  case TBuildLocalizeStringType::BuildLocalizeLanguageString:
    language = ALanguage != Automatic ? ALanguage : user;
    break;
  }
  QString result = GetString(language);
  // No Dutch step here, unlike GetUIString.
  for (TResourceLanguage fallback : {English, German}) {
    if (!result.isEmpty()) break;
    result = GetString(fallback);
  }
  if (result.isEmpty()) result = FirstItemString();
  return result;
}

QString TVClass_LocalizeStrings::BuildUIString(TResourceLanguage /*DefaultLanguage*/,
                                               const QString& DefaultString) const {
  const QString result = GetUIString(UserLanguage);
  return result.isEmpty() ? DefaultString : result;
}

QString TVClass_LocalizeStrings::BuildIPString(TResourceLanguage /*DefaultLanguage*/,
                                               const QString& DefaultString) const {
  const TResourceLanguage input = UserDataInputLanguage;
  const QString result = GetUIString(input != Automatic ? input : TResourceLanguage(UserLanguage));
  return result.isEmpty() ? DefaultString : result;
}

void TVClass_LocalizeStrings::SetupFromResource(qint32 ResourceID) {
  // Text ids are 16-bit; a larger number names no text rather than another one.
  if (ResourceID <= 0 || ResourceID > 0xFFFF) return;
  for (quint8 n = FirstRealLanguage; n <= LastRealLanguage; ++n) {
    const QString text = LoadResTextInLanguage(static_cast<quint16>(ResourceID), LanguageOf(n));
    if (!text.isEmpty()) SetString(LanguageOf(n), text);
  }
}

void TVClass_LocalizeStrings::SetupNew(const QString& AText) {
  FreeAll();
  SetString(Automatic, AText);
}

bool TVClass_LocalizeStrings::MemoContent() const {
  return (Ident() == 15 && HasAsParent(ClassID_MaskItem_Edit)) ||
         (Ident() == 3 && HasAsParent(ClassID_Publication));
}

void TVClass_LocalizeStrings::RemoveDynamicUnits(bool AKeepBrackets) {
  for (quint8 n = FirstRealLanguage; n <= LastRealLanguage; ++n) {
    const QString text = GetString(LanguageOf(n));
    const qsizetype open = text.indexOf(DynamicUnitTag);
    if (open < 0) continue;
    const qsizetype close = text.indexOf(QLatin1Char('$'), open + 1);
    if (close < 0) continue;
    QString result;
    if (AKeepBrackets)
      result = text.left(open) + text.mid(close + 1);
    else // one more character on each side: the brackets around the placeholder
      result = text.left(std::max<qsizetype>(0, open - 1)) + text.mid(close + 2);
    SetString(LanguageOf(n), TrimBlanks(result));
  }
}

void TVClass_LocalizeStrings::RemoveBrackets() {
  for (quint8 n = FirstRealLanguage; n <= LastRealLanguage; ++n) {
    const QString text = GetString(LanguageOf(n));
    const qsizetype bracket = text.indexOf(QLatin1Char('['));
    SetString(LanguageOf(n), TrimBlanks(bracket < 0 ? text : text.left(bracket)));
  }
}

QString TVClass_LocalizeStrings::GetUserClassName() const {
  QString result = LoadResText(1880);
  if (HasAsParent(ClassID_PluginConfiguration)) {
    if (Ident() == 7) return LoadResText(5519);
    if (Ident() == 11) return LoadResText(8590);
  }
  if (HasAsParent(ClassID_MaskItem_Edit))
    result = Ident() == 14 ? LoadResText(2237) : LoadResText(3005);
  if (HasAsDirectParent(ClassID_ObjectType)) result = LoadResText(5519);
  return result;
}

void TVClass_LocalizeStrings::GetEditResourceLanguages(const TV_Vorlix* AFrameClass,
                                                       TResourceLanguages& EditLanguages) const {
  if (ParentVorlix)
    ParentVorlix->GetEditResourceLanguages(AFrameClass, EditLanguages);
  else
    EditLanguages = 0;
}

void TVClass_LocalizeStrings::TreeViewUI_CreateChildNodes() {
  if (!Compare_HasCompareInfo()) return;
  for (TV_Object* item : *this) {
    if (item->Is<TV_Vorlix>()) TreeViewUI_AddChildClass(static_cast<TV_Vorlix*>(item));
  }
}
