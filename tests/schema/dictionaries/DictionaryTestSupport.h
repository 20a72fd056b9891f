// Small dictionaries for the dictionary tests.
#pragma once

#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"
#include "schema/dictionaries/TV_Dictionary.h"

#include <initializer_list>
#include <memory>

struct TCodeRow {
  const char16_t* Code;
  const char16_t* Long;
  const char16_t* CodeDB = u"";
};

// A dictionary of German texts (translation type 1) holding the rows, sorted
// and indexed as after a load.
inline std::unique_ptr<TVClass_Dictionary> MakeDictionary(std::initializer_list<TCodeRow> ARows,
                                                           quint32 AOptions = 0,
                                                           const QString& ADescriptor = QStringLiteral("TEST")) {
  if (!GlobalTranslationTypes()) CreateGlobalTranslationTypes();
  auto dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
  dictionary->Description()->SetDescriptor(ADescriptor);
  dictionary->Description()->SetDisplayName(QStringLiteral("Test"));
  dictionary->Description()->SetDefaultStandard(1);
  dictionary->Description()->SetOptions(AOptions);
  for (const TCodeRow& row : ARows) {
    TVClass_DictionaryCode* code = dictionary->Codes()->CODE_Add(
        QString::fromUtf16(row.Code), QString::fromUtf16(row.Long), QString());
    code->SetCodeDB(QString::fromUtf16(row.CodeDB));
  }
  dictionary->REFRESH_CodesRuntimes();
  return dictionary;
}

// Sets the user's interface and data-input languages for one test.
class TUserLanguageScope {
public:
  TUserLanguageScope(TResourceLanguage AInterface, TResourceLanguage AInput)
      : FInterface(UserLanguage), FInput(UserDataInputLanguage) {
    UserLanguage = AInterface;
    UserDataInputLanguage = AInput;
  }
  ~TUserLanguageScope() {
    UserLanguage = FInterface;
    UserDataInputLanguage = FInput;
  }
  TUserLanguageScope(const TUserLanguageScope&) = delete;
  TUserLanguageScope& operator=(const TUserLanguageScope&) = delete;

private:
  TResourceLanguage FInterface;
  TResourceLanguage FInput;
};
