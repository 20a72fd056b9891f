#include "schema/dictionaries/TV_DictionaryQueryHelper.h"

#include <algorithm>

std::atomic<qint32> SearchCodeListKind{0};
std::atomic<bool> SearchCodeFullText{false};

void InsertSortedIgnoringCase(TVorlixStringObjects& AList, const TVorlixStringObject& AEntry) {
  const QString key = AEntry.Text.toLower();
  const auto position =
      std::upper_bound(AList.begin(), AList.end(), key,
                       [](const QString& AKey, const TVorlixStringObject& AItem) {
                         return QString::localeAwareCompare(AKey, AItem.Text.toLower()) < 0;
                       });
  AList.insert(position, AEntry);
}

TDictionaryQueryHelper::TDictionaryQueryHelper()
    : Restriction(std::make_unique<TDictionaryQueryRestriction>()),
      ListLanguage(UserDataInputLanguage.load()) {}

void TDictionaryQueryHelper::Clear() {
  LongCodes.clear();
  ShortCodes.clear();
  DINCodes.clear();
  DuplDinCodes = false;
}

void TDictionaryQueryHelper::GetVisibleList(const QString& ASearchText,
                                            TVorlixStringObjects& ADestination) const {
  ADestination.clear();
  const TVorlixStringObjects* source = nullptr;
  switch (SearchCodeListKind.load()) {
  case 0: source = &LongCodes; break;
  case 1: source = &ShortCodes; break;
  case 2: source = &DINCodes; break;
  default: return;
  }
  const bool fullText = SearchCodeFullText.load();
  const QString upperSearch = ASearchText.toUpper();
  for (const TVorlixStringObject& entry : *source) {
    const bool match = fullText ? entry.Text.toUpper().contains(upperSearch)
                                : entry.Text.startsWith(ASearchText, Qt::CaseInsensitive);
    if (match) ADestination.append(entry);
  }
}
