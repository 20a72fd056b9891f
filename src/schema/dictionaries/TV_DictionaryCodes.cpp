#include "schema/dictionaries/TV_DictionaryCodes.h"

#include "core/VorlixResText.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryCodes, TV_Vorlix, {
  // ident  type                           default  JSON key
  {0,       VType<TVClass_DictionaryCode>, {},      "Code"},
})
// clang-format on

qint32 CompareDictionaryCodes(const QString& A, const QString& B) {
  const int c = QStringView(A).compare(QStringView(B), Qt::CaseSensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {
qint32 CompareCodesIgnoringCase(const QString& A, const QString& B) {
  const int c = QStringView(A).compare(QStringView(B), Qt::CaseInsensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
} // namespace

int TDictionaryCodesLongComparer(const TDictionaryCodesLongItem* A,
                                 const TDictionaryCodesLongItem* B) {
  return CompareDictionaryCodes(A->DefaultLong, B->DefaultLong);
}

qint32 TDictionaryCodesLongReferences::SearchText(const QString& AText, bool& AFound) const {
  qint32 lo = 0;
  qint32 hi = Count();
  while (lo < hi) {
    const qint32 mid = lo + (hi - lo) / 2;
    if (CompareDictionaryCodes(At(mid)->DefaultLong, AText) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  AFound = lo < Count() && At(lo)->DefaultLong == AText;
  return lo;
}

void TVClass_DictionaryCodes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DictionaryCode>();
}

void TVClass_DictionaryCodes::AfterInitClass() {
  inherited::AfterInitClass();
  PrepareRuntimes();
}

void TVClass_DictionaryCodes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  DictionaryCollectionInfo(AOptions, &TVClass_DictionaryCode::StaticClass(), 1);
}

QString TVClass_DictionaryCodes::GetUserClassName() const { return LoadResText(4071); }

TVClass_DictionaryCode* TVClass_DictionaryCodes::CodeAt(qint32 AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) return nullptr;
  TV_Object* item = At(AIndex);
  return item->Is<TVClass_DictionaryCode>() ? static_cast<TVClass_DictionaryCode*>(item)
                                             : nullptr;
}

void TVClass_DictionaryCodes::PrepareRuntimes() {
  SortCodes();
  PrepareLongReferences();
  PrepareCaseIndex();
  PrepareLanguageList();
}

void TVClass_DictionaryCodes::SortCodes() {
  // The list is sorted here with the one code comparison rather than the
  // generic sort, so the order is exactly the one the searches bisect.
  std::vector<std::unique_ptr<TV_Object>> items = DeleteAll();
  std::stable_sort(items.begin(), items.end(), [](const auto& A, const auto& B) {
    const auto* a = AsVorlix(A.get());
    const auto* b = AsVorlix(B.get());
    if (!a || !b) return false;
    return CompareDictionaryCodes(a->GetSortValue().toString(), b->GetSortValue().toString()) < 0;
  });
  for (auto& item : items) Insert(std::move(item));
  SetSortIDsByOrder();
}

void TVClass_DictionaryCodes::PrepareLongReferences() {
  FLongReferences.FreeAll();
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_DictionaryCode* code = CodeAt(i)) {
      auto entry = std::make_unique<TDictionaryCodesLongItem>();
      entry->DefaultLong = code->DefaultLong();
      entry->CodeItemIndex = i;
      FLongReferences.Insert(std::move(entry));
    }
  }
}

void TVClass_DictionaryCodes::PrepareCaseIndex() {
  FCaseIndex.clear();
  std::vector<QString> keys(static_cast<size_t>(Count()));
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_DictionaryCode* code = CodeAt(i)) {
      keys[static_cast<size_t>(i)] = code->Code();
      FCaseIndex.push_back(i);
    }
  }
  std::stable_sort(FCaseIndex.begin(), FCaseIndex.end(), [&keys](qint32 A, qint32 B) {
    return CompareCodesIgnoringCase(keys[static_cast<size_t>(A)], keys[static_cast<size_t>(B)]) <
           0;
  });
}

void TVClass_DictionaryCodes::PrepareExtIntCodes() {
  FExtIntCodes.Clear();
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_DictionaryCode* code = CodeAt(i);
    if (!code) continue;
    const QString text = code->Code();
    if (!text.isEmpty() && text.back() >= u'0' && text.back() <= u'9') FExtIntCodes.Add(text);
  }
}

void TVClass_DictionaryCodes::PrepareLanguageList() {
  FLanguages.clear();
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_DictionaryCode* code = CodeAt(i);
    const TVClass_DictionaryCodeDefs* defs = code ? code->CodeDefs() : nullptr;
    if (!defs) continue;
    for (qint32 d = 0; d < defs->Count(); ++d) {
      const TVClass_DictionaryCodeDef* def = defs->CodeDef(d);
      if (def && !FLanguages.contains(def->CodeStandard())) FLanguages.append(def->CodeStandard());
    }
  }
}

qint32 TVClass_DictionaryCodes::SEARCH_CodePosition(const QString& ACode, bool& AFound) const {
  qint32 lo = 0;
  qint32 hi = Count();
  while (lo < hi) {
    const qint32 mid = lo + (hi - lo) / 2;
    const TVClass_DictionaryCode* code = CodeAt(mid);
    if (code && CompareDictionaryCodes(code->Code(), ACode) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  const TVClass_DictionaryCode* code = CodeAt(lo);
  AFound = code && code->Code() == ACode;
  return lo;
}

TVClass_DictionaryCode* TVClass_DictionaryCodes::SEARCH_SearchCode(const QString& ACode,
                                                                  bool AIgnoreCase) const {
  if (ACode.isEmpty()) return nullptr;
  bool found = false;
  const qint32 position = SEARCH_CodePosition(ACode, found);
  if (found) return CodeAt(position);
  if (!AIgnoreCase) return nullptr;
  // The index holds the positions of the last PrepareRuntimes; when the list
  // has changed in number since, the codes are scanned instead.
  bool stale = FCaseIndex.size() != static_cast<size_t>(Count());
  size_t lo = 0;
  size_t hi = stale ? 0 : FCaseIndex.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    const TVClass_DictionaryCode* code = CodeAt(FCaseIndex[mid]);
    if (!code) {
      stale = true;
      break;
    }
    if (CompareCodesIgnoringCase(code->Code(), ACode) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (!stale) {
    TVClass_DictionaryCode* code = lo < FCaseIndex.size() ? CodeAt(FCaseIndex[lo]) : nullptr;
    return code && CompareCodesIgnoringCase(code->Code(), ACode) == 0 ? code : nullptr;
  }
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_DictionaryCode* code = CodeAt(i);
    if (code && CompareCodesIgnoringCase(code->Code(), ACode) == 0) return code;
  }
  return nullptr;
}

qint32 TVClass_DictionaryCodes::SEARCH_CodeIndexByDefaultLong(const QString& AText) const {
  if (AText.isEmpty()) return -1;
  bool found = false;
  const qint32 position = FLongReferences.SearchText(AText, found);
  if (!found) return -1;
  const qint32 index = FLongReferences.At(position)->CodeItemIndex;
  return index < Count() ? index : -1;
}

TVClass_DictionaryCode* TVClass_DictionaryCodes::SEARCH_CodeByDefaultLong(const QString& AText) const {
  return CodeAt(SEARCH_CodeIndexByDefaultLong(AText));
}

TVClass_DictionaryCode* TVClass_DictionaryCodes::SEARCH_CodeByInputLong(const QString& AText) const {
  if (AText.isEmpty()) return nullptr;
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_DictionaryCode* code = CodeAt(i);
    if (code && code->TranslationInputLong() == AText) return code;
  }
  return nullptr;
}

TVClass_DictionaryCode*
TVClass_DictionaryCodes::SEARCH_SearchCodeByDefaultNormText(const QString& AText) const {
  if (AText.isEmpty()) return nullptr;
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_DictionaryCode* code = CodeAt(i);
    if (code && code->DefaultNormText() == AText) return code;
  }
  return nullptr;
}

TVClass_DictionaryCode* TVClass_DictionaryCodes::CODE_Add(const QString& ACode,
                                                         const QString& ALong,
                                                         const QString& ANorm) {
  TVClass_DictionaryCode* code = AddClassToCollection<TVClass_DictionaryCode>();
  code->SetCode(ACode);
  code->SetDefaultLong(ALong);
  code->SetDefaultNormText(ANorm);
  return code;
}

void TVClass_DictionaryCodes::CODE_DeleteCode(const QString& ACode) {
  TVClass_DictionaryCode* code = SEARCH_SearchCode(ACode, false);
  if (!code) return;
  FreeI(code);
  PrepareExtIntCodes();
  PrepareLongReferences();
  PrepareCaseIndex();
  PrepareLanguageList();
}

qint32 TVClass_DictionaryCodes::GetNearestIndex(const QString& AKey, bool ASearchLong) const {
  if (AKey.isEmpty()) return 0;
  qint32 result = 0;
  bool found = false;
  if (ASearchLong) {
    const qint32 position = FLongReferences.SearchText(AKey, found);
    // A text after every long text shows the last code.
    result = position < FLongReferences.Count() ? FLongReferences.At(position)->CodeItemIndex
                                                : Count() - 1;
  } else {
    result = SEARCH_CodePosition(AKey, found);
  }
  return std::clamp(result, 0, std::max(Count() - 1, 0));
}

void TVClass_DictionaryCodes::RemoveCodeCategories() {
  for (qint32 i = 0; i < Count(); ++i) {
    if (TVClass_DictionaryCode* code = CodeAt(i)) code->SetCodeCategories(QString());
  }
}

bool TVClass_DictionaryCodes::HasSyntaxOptionMeasurementPoint() const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_DictionaryCode* code = CodeAt(i);
    if (code && code->SyntaxOptionMeasurementPoint()) return true;
  }
  return false;
}
