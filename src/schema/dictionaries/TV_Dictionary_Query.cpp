// Pick lists of a dictionary: the query helper's lists, the default long
// texts and the code table.
#include "core/VorlixTranslationTypes.h"
#include "database/VorlixMemTable.h"
#include "schema/dictionaries/TV_Dictionary.h"

#include <algorithm>

namespace {

// Lists of long texts compare without regard to case, so a text that differs
// from one already listed only in case gets its code in brackets.
void AddLongIgnoringCase(const TVClass_DictionaryCode* ACode, bool AUseDefault,
                         const TIntegerList& ASearchIDs, TVorlixStringObjects& AList,
                         bool ASorted) {
  QString text = ACode->FindLong(AUseDefault, ASearchIDs);
  const bool present = std::any_of(AList.cbegin(), AList.cend(), [&](const TVorlixStringObject& A) {
    return A.Text.compare(text, Qt::CaseInsensitive) == 0;
  });
  if (present) text += QStringLiteral(" [") + ACode->Code() + u']';
  const TVorlixStringObject entry{text, const_cast<TVClass_DictionaryCode*>(ACode)};
  if (ASorted) {
    InsertSortedIgnoringCase(AList, entry);
  } else {
    AList.append(entry);
  }
}

} // namespace

bool TVClass_Dictionary::UseDefaultLongs(TResourceLanguage AListLanguage, bool ADefineListLanguage,
                                         TIntegerList& ASearchIDs) const {
  ASearchIDs.clear();
  if (!ADefineListLanguage) return true;
  const TResourceLanguage language =
      AListLanguage == TResourceLanguage::vstr_automatic ? UserLanguage.load() : AListLanguage;
  if (Description() && language == DictionaryResourceLanguage(Description()->DefaultStandard()))
    return true;
  if (const TVClass_TranslationTypes* types = GlobalTranslationTypes())
    types->PrepareSearchIDs(language, ASearchIDs);
  return false;
}

void TVClass_Dictionary::SEARCH_FillQueryHelper(TDictionaryQueryHelper& AQueryHelper) const {
  TIntegerList searchIDs;
  const bool useDefault =
      UseDefaultLongs(AQueryHelper.ListLanguage, AQueryHelper.DefineListLanguage, searchIDs);
  AQueryHelper.Clear();
  const TDictionaryQueryRestriction& restriction = *AQueryHelper.Restriction;

  TDictionaryCodeRefs candidates;
  if (restriction.ClassNodes.isEmpty()) {
    ForEachCode([&](TVClass_DictionaryCode* ACode) {
      if (ACode->Code().startsWith(restriction.CodeStartsWith, Qt::CaseSensitive))
        candidates.Add(ACode);
    });
  } else {
    // A class selection names its codes; the code start does not narrow it here.
    TREE_GetCodesForClassData(restriction.ClassNodes, candidates);
  }

  for (TVClass_DictionaryCode* code : candidates) {
    if (!code->CodeHasInputCategory(restriction.InputCategory)) continue;
    AQueryHelper.ShortCodes.append({code->Code(), code});
    AddLongIgnoringCase(code, useDefault, searchIDs, AQueryHelper.LongCodes, true);
    const QString norm = code->DefaultNormText();
    if (norm.isEmpty()) continue;
    const bool known = std::any_of(AQueryHelper.DINCodes.cbegin(), AQueryHelper.DINCodes.cend(),
                                   [&](const TVorlixStringObject& A) { return A.Text == norm; });
    if (known) {
      AQueryHelper.DuplDinCodes = true;
    } else {
      AQueryHelper.DINCodes.append({norm, code});
    }
  }
}

bool TVClass_Dictionary::SEARCH_UniqueDinCodes(bool& AEmpty) const {
  TDictionaryQueryHelper helper;
  SEARCH_FillQueryHelper(helper);
  AEmpty = helper.DINCodes.isEmpty();
  return !helper.DuplDinCodes;
}

void TVClass_Dictionary::GetDefaultLongs(TVorlixStringObjects& AList,
                                         TDictionaryBuildListOptions AOptions,
                                         const TDictionaryQueryRestriction* ARestriction,
                                         TResourceLanguage AListLanguage) const {
  AList.clear();
  TIntegerList searchIDs;
  const bool useDefault =
      UseDefaultLongs(AListLanguage, (AOptions & dicblo_DefineListLanguage) != 0, searchIDs);
  if ((AOptions & dicblo_AddEmptyEntry) != 0) AList.append({QString(), nullptr});

  if ((AOptions & dicblo_OrderByTreeStructure) != 0 && TREE_HasTree()) {
    // The tree shows every code it holds; the restriction plays no part here.
    DictionaryTree()->RootNode()->VisitDepthFirst([&](TVClass_DictionaryTreeNode* ANode) {
      if (const TVClass_DictionaryCode* code = TREE_GetTreeNodeCode(ANode))
        AddLongIgnoringCase(code, useDefault, searchIDs, AList, false);
      return true;
    });
    return;
  }

  const QString startsWith = ARestriction ? ARestriction->CodeStartsWith : QString();
  const QString category = ARestriction ? ARestriction->InputCategory : QString();
  TDictionaryCodeRefs candidates;
  if (ARestriction && !ARestriction->ClassNodes.isEmpty()) {
    TREE_GetCodesForClassData(ARestriction->ClassNodes, candidates);
  } else {
    ForEachCode([&](TVClass_DictionaryCode* ACode) { candidates.Add(ACode); });
  }
  for (const TVClass_DictionaryCode* code : candidates) {
    if (code->Code().startsWith(startsWith, Qt::CaseSensitive) &&
        code->CodeHasInputCategory(category))
      AddLongIgnoringCase(code, useDefault, searchIDs, AList, true);
  }
}

void TVClass_Dictionary::GetDictionaryAsTable(TVorlixMemTable& ATable,
                                              const QString& ACodeFieldName,
                                              const QString& ADisplayFieldName) const {
  ATable.AddFieldDef(ACodeFieldName, TVorlixMemFieldType::mft_String, 255);
  ATable.AddFieldDef(ADisplayFieldName, TVorlixMemFieldType::mft_String, 255);
  ATable.Open();
  ForEachCode([&](TVClass_DictionaryCode* ACode) {
    ATable.AppendRecord({ACode->Code(), ACode->DefaultLong()});
  });
}
