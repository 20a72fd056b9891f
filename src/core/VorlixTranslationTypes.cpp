#include "core/VorlixTranslationTypes.h"

#include "core/VorlixResText.h"
#include "util/V3_TC.h"
#include "util/VorlixIOUtils.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_TranslationType, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyWord16>,   {},      "TranslationID"},
  {2,       VType<TV_PropertyString>,   {},      "TranslationName"},
  {3,       VType<TV_PropertyString>,   {},      "TranslationSignTable"},
  {4,       VType<TV_PropertyString>,   {},      "TranslationSymbTable"},
  {5,       VType<TV_PropertyByte>,     {},      "DrawBoreholeOption"},
  {6,       VType<TV_PropertyByte>,     {},      "Language"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_TranslationTypes, TV_Vorlix, {
  // ident  type                              default  JSON key
  {0,       VType<TVClass_TranslationType>,   {},      "TranslationType"},
})
// clang-format on

namespace {

constexpr auto Din = TDrawBoreholeOption::tdbopt_Din;
constexpr auto Nen = TDrawBoreholeOption::tdbopt_Nen;
constexpr auto German = TResourceLanguage::vstr_german;
constexpr auto English = TResourceLanguage::vstr_english;
constexpr auto Dutch = TResourceLanguage::vstr_dutch;
constexpr auto French = TResourceLanguage::vstr_france;
constexpr auto Russian = TResourceLanguage::vstr_russian;
constexpr auto Portuguese = TResourceLanguage::vstr_portugese;
constexpr auto Spanish = TResourceLanguage::vstr_spanish;
constexpr auto Polish = TResourceLanguage::vstr_polish;
constexpr auto Swedish = TResourceLanguage::vstr_swedish;

struct TBuiltInType {
  quint16 ID;
  const char16_t* Name;
  const char16_t* SignTable;
  const char16_t* SymbTable;
  TDrawBoreholeOption Option;
  TResourceLanguage Language;
};

// The standards the program knows, in id order. The "Standard n" rows are the
// tables of particular organisations, regions and projects.
// clang-format off
constexpr TBuiltInType BuiltInTypes[] = {
  {1,  u"DIN (deutsch)",                   u"DIN4023",  u"SLAYSYMB", Din, German},
  {2,  u"NEN (nederlands)",                u"NENNORM",  u"",         Nen, Dutch},
  {3,  u"Standard 3 (deutsch)",            u"STD03SGN", u"",         Din, German},
  {4,  u"ÖNORM (österreichisch)",          u"OENORM",   u"OENORM",   Din, German},
  {5,  u"INT (english)",                   u"INTENG",   u"",         Din, English},
  {6,  u"FRE (french)",                    u"INTFRE",   u"",         Din, French},
  {7,  u"PL (polish)",                     u"POLISH",   u"",         Din, Polish},
  {8,  u"P (português)",                   u"PORTSGN",  u"",         Din, Portuguese},
  {9,  u"Geotechnical (english)",          u"GEOT1ENG", u"",         Nen, English},
  {10, u"Standard 10 (english)",           u"STD10SGN", u"",         Din, English},
  {11, u"Standard 11 (english)",           u"STD11SGN", u"",         Din, English},
  {12, u"Standard 12 (deutsch)",           u"STD12SGN", u"",         Din, German},
  {13, u"KA Boden (deutsch)",              u"KAB",      u"",         Din, German},
  {14, u"Standard 14 (deutsch)",           u"STD14SGN", u"",         Din, German},
  {15, u"Standard 15 (english)",           u"STD15SGN", u"",         Din, English},
  {16, u"Standard 16 (english)",           u"STD16SGN", u"",         Din, English},
  {17, u"USER 1",                          u"USERSGN1", u"",         Din, German},
  {18, u"USER 2",                          u"USERSGN2", u"",         Din, German},
  {19, u"USER 3",                          u"USERSGN3", u"",         Din, German},
  {20, u"USER 4",                          u"USERSGN4", u"",         Din, German},
  {21, u"Standard 21 (deutsch)",           u"STD21SGN", u"",         Din, German},
  {22, u"RU (russisch)",                   u"RUSIGN",   u"RUSYMB",   Din, Russian},
  {23, u"Standard 23 (english)",           u"STD23SGN", u"",         Din, English},
  {24, u"Schweiz",                         u"SCHWEIZ",  u"SCHWEIZ",  Din, German},
  {25, u"DIN EN ISO (deutsch)",            u"DINENISO", u"DINENISO", Din, German},
  {26, u"Standard 26 (deutsch)",           u"STD26SGN", u"",         Din, German},
  {27, u"Indian standards",                u"ISSIGN",   u"",         Din, English},
  {28, u"Standard 28 (english)",           u"STD28SGN", u"",         Din, English},
  {29, u"Standard 29 (deutsch)",           u"STD29SGN", u"",         Din, German},
  {30, u"AGS (english)",                   u"AGS",      u"AGS",      Din, English},
  {31, u"Español",                         u"ESPSIGN",  u"",         Din, Spanish},
  {32, u"Standard 32 (english)",           u"STD32SGN", u"",         Din, English},
  {33, u"Standard 33 (english)",           u"STD33SGN", u"",         Din, English},
  {34, u"Standard 34 (english)",           u"STD34SGN", u"",         Din, English},
  {35, u"Standard 35 (english)",           u"STD35SGN", u"",         Din, English},
  {36, u"Swedish Standards (swedish)",     u"SESIGNTB", u"SESYMBTB", Din, Swedish},
  {37, u"Standard 37 (swedish)",           u"SESIGNTB", u"SESYMBTB", Din, Swedish},
  {38, u"Standard 38 (swedish)",           u"SESIGNTB", u"SESYMBTB", Din, Swedish},
  {39, u"Standard 39 (english)",           u"STD39SGN", u"",         Din, English},
  {40, u"Universal Geotechnical Borehole", u"GTSUSIGN", u"GTSUSYMB", Din, English},
  {41, u"Borehole ML",                     u"BMLSIGN",  u"BMLSYMB",  Din, German},
};
// clang-format on

bool IsBuiltInID(quint16 AID) {
  return std::any_of(std::begin(BuiltInTypes), std::end(BuiltInTypes),
                     [AID](const TBuiltInType& T) { return T.ID == AID; });
}

std::unique_ptr<TVClass_TranslationTypes> GTranslationTypes;

} // namespace

// ---------------------------------------------------------------------------
// The list

void TVClass_TranslationTypes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_TranslationType>();
}

void TVClass_TranslationTypes::AfterInitClass() {
  inherited::AfterInitClass();
  PrepareVorlixTranslationTypes();
}

void TVClass_TranslationTypes::PrepareVorlixTranslationTypes() {
  // Copies, loads and resets all end here: stored copies of the built-in
  // types give way to the program's own, so the list holds one set.
  for (qint32 i = Count() - 1; i >= 0; --i) {
    TV_Object* item = At(i);
    if (item->Is<TVClass_TranslationType>() &&
        IsBuiltInID(static_cast<TVClass_TranslationType*>(item)->TranslationID()))
      AtFree(i);
  }
  for (const TBuiltInType& builtIn : BuiltInTypes) {
    auto* type = AddClassToCollection<TVClass_TranslationType>();
    type->SetTranslationID(builtIn.ID);
    type->SetTranslationName(QString::fromUtf16(builtIn.Name));
    type->SetTranslationSignTable(QString::fromUtf16(builtIn.SignTable));
    type->SetTranslationSymbTable(QString::fromUtf16(builtIn.SymbTable));
    type->SetDrawBoreholeOption(builtIn.Option);
    type->SetLanguage(builtIn.Language);
  }
}

void TVClass_TranslationTypes::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_TranslationType::StaticClass();
}

TVClass_TranslationType* TVClass_TranslationTypes::GetTranslationType(quint16 ID) const {
  for (TV_Object* item : *this) {
    if (!item->Is<TVClass_TranslationType>()) continue;
    auto* type = static_cast<TVClass_TranslationType*>(item);
    if (type->TranslationID() == ID) return type;
  }
  return nullptr;
}

QString TVClass_TranslationTypes::GetTypeName(quint16 ID) const {
  const TVClass_TranslationType* type = GetTranslationType(ID);
  return type ? type->TranslationName() : QString();
}

QString TVClass_TranslationTypes::GetSignTable(quint16 ID) const {
  const TVClass_TranslationType* type = GetTranslationType(ID);
  return type ? type->TranslationSignTable() : QString();
}

QString TVClass_TranslationTypes::GetSymbTable(quint16 ID) const {
  const TVClass_TranslationType* type = GetTranslationType(ID);
  return type ? type->TranslationSymbTable() : DefaultSignSymbTable;
}

void TVClass_TranslationTypes::GetSignSymbTables(quint16 ID, QString& SignDesc,
                                                 QString& SymbDesc) const {
  SignDesc = GetSignTable(ID);
  if (SignDesc.isEmpty()) SignDesc = DefaultSignSymbTable;
  SymbDesc = GetSymbTable(ID);
  if (SymbDesc.isEmpty()) SymbDesc = DefaultSignSymbTable;
}

TResourceLanguage TVClass_TranslationTypes::GetTranslationTypeResourceLanguage(quint16 ID) const {
  const TVClass_TranslationType* type = GetTranslationType(ID);
  return type ? type->Language() : TResourceLanguage::vstr_german;
}

TDrawBoreholeOption TVClass_TranslationTypes::GetBoreholeOption(quint16 ID) const {
  const TVClass_TranslationType* type = GetTranslationType(ID);
  return type ? type->DrawBoreholeOption() : TDrawBoreholeOption::tdbopt_Din;
}

quint8 TVClass_TranslationTypes::GetSignMergeType(quint16 ID) const {
  return GetBoreholeOption(ID) == TDrawBoreholeOption::tdbopt_Nen ? 2 : 1;
}

qint32 TVClass_TranslationTypes::GetBoreholeLogWide(quint16 ID) const {
  return GetBoreholeOption(ID) == TDrawBoreholeOption::tdbopt_Nen ? 200 : 100;
}

quint8 TVClass_TranslationTypes::GetBoreholeTextAlign(quint16 ID) const {
  return GetBoreholeOption(ID) == TDrawBoreholeOption::tdbopt_Nen ? 1 : 3;
}

qint32
TVClass_TranslationTypes::GetResourceLanguageTranslationType(TResourceLanguage AResourceLanguage) {
  const TResourceLanguage language = AResourceLanguage == TResourceLanguage::vstr_automatic
                                         ? UserLanguage.load()
                                         : AResourceLanguage;
  switch (language) {
  case TResourceLanguage::vstr_german:
    return 1;
  case TResourceLanguage::vstr_english:
    return 5;
  case TResourceLanguage::vstr_dutch:
    return 2;
  case TResourceLanguage::vstr_france:
    return 6;
  case TResourceLanguage::vstr_russian:
    return 22;
  case TResourceLanguage::vstr_portugese:
    return 8;
  case TResourceLanguage::vstr_spanish:
    return 31;
  case TResourceLanguage::vstr_polish:
    return 7;
  case TResourceLanguage::vstr_swedish:
    return 36;
  default:
    return 0;
  }
}

QString TVClass_TranslationTypes::GetCurrentUILanguageSignTable() const {
  const qint32 id = GetResourceLanguageTranslationType(UserLanguage.load());
  return id == 0 ? DefaultSignSymbTable : GetSignTable(static_cast<quint16>(id));
}

void TVClass_TranslationTypes::GetInstalledTypeNames(TVorlixStringObjects& AList,
                                                     const QString& ASyslibFolder) const {
  const QString folder =
      ASyslibFolder.isEmpty() ? QString() : IncludeTrailingPathDelimiter(ASyslibFolder);
  for (TV_Object* item : *this) {
    if (!item->Is<TVClass_TranslationType>()) continue;
    auto* type = static_cast<TVClass_TranslationType*>(item);
    if (!FileExists(folder + type->TranslationSignTable() + QStringLiteral(".SGN"))) continue;
    AList.append({type->TranslationName() + QStringLiteral(" [") +
                      QString::number(type->TranslationID()) + QLatin1Char(']'),
                  type});
  }
}

void TVClass_TranslationTypes::GetTypeNamesAuto(TVorlixStringObjects& AList,
                                                const QString& ASyslibFolder) const {
  AList.append({QLatin1Char('(') + LoadResText(1038) + QLatin1Char(')'), nullptr});
  GetTypeNames(AList, ASyslibFolder);
}

void TVClass_TranslationTypes::PrepareSearchIDs(TResourceLanguage Language,
                                                TIntegerList& SearchIDs) const {
  for (TV_Object* item : *this) {
    if (!item->Is<TVClass_TranslationType>()) continue;
    auto* type = static_cast<TVClass_TranslationType*>(item);
    if (type->Language() == Language) SearchIDs.append(type->TranslationID());
  }
}

// ---------------------------------------------------------------------------
// Registration and the global list

TVClass_TranslationTypes* GlobalTranslationTypes() {
  return GTranslationTypes.get();
}

void CreateGlobalTranslationTypes() {
  // The new list is complete before it replaces the old one.
  std::unique_ptr<TVClass_TranslationTypes> list =
      TV_Vorlix::CreateRoot<TVClass_TranslationTypes>();
  GTranslationTypes.swap(list);
}

void FreeGlobalTranslationTypes() {
  // Taken away first, so that nothing finds a list that is being freed.
  std::unique_ptr<TVClass_TranslationTypes> list = std::move(GTranslationTypes);
}
