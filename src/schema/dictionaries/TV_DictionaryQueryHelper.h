// The lists of one coded-field editing dialog: a dictionary's codes, their
// long texts in the list language and their distinct norm texts, restricted
// by class selection, code start and input category, with the dialog state
// that travels with them. The dictionary fills the lists
// (TVClass_Dictionary::SEARCH_FillQueryHelper); the entries point at codes
// the dictionary owns, so a helper must not outlive that dictionary.
#pragma once

#include "core/TV_OBJ_CollectionOptions.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "schema/TV_FieldDef.h"

#include <atomic>
#include <memory>
#include <QString>

enum TSIDOption : quint8 { sido_GetLong = 0, sido_EditMultiLong = 1, sido_DisableTreeSearch = 2 };
using TSIDOptions = quint8;
constexpr TSIDOptions SIDOption(TSIDOption AOption) { return static_cast<TSIDOptions>(1u << AOption); }

// Build options of TVClass_Dictionary::GetDefaultLongs (bit values).
enum TDictionaryBuildListOption : quint8 {
  dicblo_AddEmptyEntry = 1,
  dicblo_OrderByTreeStructure = 2,
  dicblo_DefineListLanguage = 4,
};
using TDictionaryBuildListOptions = quint8;

// The settings of the code-search dialog that choose its visible list: the
// list kind (0 long texts, 1 codes, 2 norm texts) and whether the search text
// may stand anywhere in an entry. They live as long as the program.
extern std::atomic<qint32> SearchCodeListKind;
extern std::atomic<bool> SearchCodeFullText;

// Inserts into a list kept in case-insensitive locale order; equal texts
// stay in insertion order.
void InsertSortedIgnoringCase(TVorlixStringObjects& AList, const TVorlixStringObject& AEntry);

class TDictionaryQueryHelper {
public:
  TDictionaryQueryHelper();
  TDictionaryQueryHelper(const TDictionaryQueryHelper&) = delete;
  TDictionaryQueryHelper& operator=(const TDictionaryQueryHelper&) = delete;

  QString FieldData;
  QString EditText;
  qint32 EditSelStart = 0;
  qint32 EditSelLength = 0;
  TVAL_InpFldType InpFldType = TVAL_InpFldType::TVQC_Multi;
  bool IsSEPCompatible = false;
  qint32 SEPDefWB = 0;
  TSIDOptions SIDOptions = 0;
  // Owned; never nil.
  const std::unique_ptr<TDictionaryQueryRestriction> Restriction;
  // Sorted ignoring case (InsertSortedIgnoringCase); duplicates accepted.
  TVorlixStringObjects LongCodes;
  TVorlixStringObjects ShortCodes;
  // Each norm text once, with the first code that has it.
  TVorlixStringObjects DINCodes;
  bool DuplDinCodes = false;
  // 0 (automatic): the user-interface language.
  TResourceLanguage ListLanguage;
  bool DefineListLanguage = true;
  QString SingleResult;
  bool QK_MultiChanged = false;

  void Clear();
  // Replaces ADestination with the entries of the list the list-kind setting
  // chooses that begin with ASearchText (ignoring case) or, with the
  // full-text setting, contain it.
  void GetVisibleList(const QString& ASearchText, TVorlixStringObjects& ADestination) const;
};
