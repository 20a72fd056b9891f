// Small SEP3 dictionaries for the code-string tests, found by descriptor.
#pragma once

#include "DictionaryTestSupport.h"

#include "core/VorlixIDList.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"

#include <map>

// The loaded dictionaries of one test, found ignoring case.
class TTestDictionaries : public IDictionaryFinder {
public:
  TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override {
    auto it = FItems.find(ADescriptor.toUpper());
    return it == FItems.end() ? nullptr : it->second.get();
  }
  TVClass_Dictionary& Add(std::unique_ptr<TVClass_Dictionary> ADictionary) {
    auto& slot = FItems[ADictionary->Description()->Descriptor().toUpper()];
    slot = std::move(ADictionary);
    return *slot;
  }

private:
  std::map<QString, std::unique_ptr<TVClass_Dictionary>> FItems;
};

struct TTypeRow {
  quint32 ID;
  const char16_t* Name;
  quint32 Option;
};

inline void AddTypeParams(TVClass_Dictionary& ADictionary, std::initializer_list<TTypeRow> ARows) {
  for (const TTypeRow& row : ARows) {
    auto* param = ADictionary.TypeParams()->AddClassToCollection<TVClass_DictionaryTypeParam>();
    param->SetTypeID(row.ID);
    param->SetTypeName(QString::fromUtf16(row.Name));
    param->SetTypeOption(row.Option);
  }
}

// Sets a code's type, transition and attribute ids.
inline TVClass_DictionaryCode* SetCodeTypes(TVClass_Dictionary& ADictionary, const QString& ACode,
                                            std::initializer_list<qint32> ATypes,
                                            std::initializer_list<qint32> ATransitions,
                                            std::initializer_list<qint32> AAttributes) {
  TVClass_DictionaryCode* code = ADictionary.Codes()->SEARCH_SearchCode(ACode, false);
  code->CodeTypes()->Types()->AddIDs(ATypes);
  code->CodeTypes()->Transitions()->AddIDs(ATransitions);
  code->CodeTypes()->Attributes()->AddIDs(AAttributes);
  return code;
}

inline void AddDictionaryParam(TVClass_Dictionary& ADictionary, const QString& AName,
                               const QString& AContent) {
  auto* param = ADictionary.Params()->AddClassToCollection<TVClass_DictionaryParam>();
  param->SetParamName(AName);
  param->SetDefaultContent(AContent);
}

inline constexpr quint32 SEP3Option = 1u << TVClass_DictionaryDescription::dicopt_SEP3;

// Type ids of the fixture: 1 main component (option 2), 2 attribute, 3 and 4
// transition kinds, 72 depth number (option 4), 5 percentage (option 5),
// 73 count number (option 4), 24 angle, 89 attribute-only code.
inline TVClass_Dictionary& AddPetro(TTestDictionaries& ADictionaries,
                                    const QString& ADelimiters = QStringLiteral(",()-"),
                                    quint32 AOptions = SEP3Option) {
  TVClass_Dictionary& petro = ADictionaries.Add(MakeDictionary(
      {{u"fS", u"Feinsand"},
       {u"mS", u"Mittelsand"},
       {u"gS", u"Grobsand"},
       {u"u", u"schluffig"},
       {u"G", u"Kies"},
       {u"T", u"Ton"},
       {u"Sch", u"Schale"},
       {u"x", u"ohne Typ"},
       {u"ein", u"einfallend"},
       {u"nf", u"Nachfall"},
       {u"L", u"lagig"}},
      AOptions, QStringLiteral("S3PETRO")));
  petro.Description()->SetDelimiters(ADelimiters);
  AddTypeParams(petro, {{1, u"Haupt", 2},
                        {2, u"Neben", 0},
                        {3, u"Sand", 0},
                        {4, u"Ton", 0},
                        {72, u"Tiefe", 4},
                        {73, u"Anzahl", 4},
                        {5, u"Prozent", 5},
                        {24, u"Winkel", 0},
                        {89, u"NurAttribut", 0}});
  SetCodeTypes(petro, QStringLiteral("fS"), {1}, {3}, {2, 72, 89});
  SetCodeTypes(petro, QStringLiteral("mS"), {1}, {3}, {2, 89});
  SetCodeTypes(petro, QStringLiteral("gS"), {1}, {3}, {2, 89});
  SetCodeTypes(petro, QStringLiteral("u"), {2}, {3}, {})
      ->SetTranslateNumberType(TDictCodeTranslateNumberType::dctnu_Anteil1);
  SetCodeTypes(petro, QStringLiteral("G"), {1}, {}, {2});
  SetCodeTypes(petro, QStringLiteral("T"), {1}, {4}, {2});
  SetCodeTypes(petro, QStringLiteral("Sch"), {89}, {}, {});
  SetCodeTypes(petro, QStringLiteral("ein"), {1}, {}, {24, 73});
  SetCodeTypes(petro, QStringLiteral("nf"), {2}, {}, {});
  SetCodeTypes(petro, QStringLiteral("L"), {2}, {}, {});
  return petro;
}
