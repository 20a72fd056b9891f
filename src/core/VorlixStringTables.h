// The string tables: persistent tables of texts by id with one column per
// language, the program's table built from the embedded string-table
// resources, the user's languages, and the decorated forms of the text
// loader (LoadResText itself lives in VorlixResText.h).
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixResText.h"
#include "util/VorlixError.h"

#include <array>
#include <atomic>
#include <QList>
#include <QString>
#include <QVariantList>
#include <span>

// Language of a text column and of the user interface.
enum class TResourceLanguage : quint8 {
  vstr_automatic = 0,
  vstr_german = 1,
  vstr_english = 2,
  vstr_dutch = 3,
  vstr_france = 4,
  vstr_russian = 5,
  vstr_italian = 6,
  vstr_portugese = 7,
  vstr_turkish = 8,
  vstr_spanish = 9,
  vstr_polish = 10,
  vstr_swedish = 11,
};
constexpr int ResourceLanguageCount = 12;

// A set of languages, one bit per TResourceLanguage value.
using TResourceLanguages = quint16;
constexpr TResourceLanguages LanguageBit(TResourceLanguage ALanguage) {
  return static_cast<TResourceLanguages>(1u << static_cast<quint8>(ALanguage));
}
// Languages in which the user interface may be shown.
constexpr TResourceLanguages UILanguages = 0x03F6;
constexpr bool IsUILanguage(TResourceLanguage ALanguage) {
  return static_cast<quint8>(ALanguage) < ResourceLanguageCount &&
         (UILanguages & LanguageBit(ALanguage)) != 0;
}
// Windows primary language id of each language (0 for automatic).
inline constexpr std::array<qint32, ResourceLanguageCount> ResourceLanguageWinIDs{
    0, 7, 9, 19, 12, 25, 16, 22, 31, 10, 21, 29};

// Written on the main thread, read by any thread that fetches texts.
extern std::atomic<TResourceLanguage> UserLanguage;
extern std::atomic<TResourceLanguage> UserDataInputLanguage;
extern std::atomic<qint32> UserDataPreviewLanguage;
// Virtual-key code of the key that opens a data field's long help; the
// configuration sets it, 112 (F1) by default.
extern std::atomic<quint16> LongHelpShortCut;

// Raised when a string-table resource is missing from the program.
class EResNotFound : public Exception {
  using Exception::Exception;
};

// One text id with its text per language.
class TVClass_StringResourceEntry : public TV_Vorlix {
  VORLIX_CLASS(TVClass_StringResourceEntry, TV_Vorlix)
public:
  quint32 ResourceID() const { return PV<TV_PropertyWord32>(1); }
  void SetResourceID(quint32 AValue) { SetPV<TV_PropertyWord32>(1, AValue); }
  // The property identifier of a language's text; 0 for a language without a column.
  static quint8 LanguageColumn(TResourceLanguage ALanguage);
  // The text of exactly that column; empty for a language without a column.
  QString GetResourceString(TResourceLanguage Language) const;
  // The text in UserLanguage, else the English, else the German text.
  QString GetResourceString() const;
  void SetResourceString(TResourceLanguage Language, const QString& AText);
  QVariant GetSortValue() const override;
};

// A table of entries, kept sorted by id.
class TVClass_StringResources : public TV_Vorlix {
  VORLIX_CLASS(TVClass_StringResources, TV_Vorlix)
public:
  // Halving search of the sorted entries; nil when no entry has the id.
  TVClass_StringResourceEntry* FindResourceEntry(qint32 ResourceID) const;
  // The entry's text in the user's language with its fallbacks; empty when there is none.
  QString GetResource(qint32 ResourceID) const;
  // A new entry at its place in id order (after entries with the same id).
  TVClass_StringResourceEntry* AddResourceEntry(quint32 AResourceID);

  static qint32 GetLanguageNameResourceID(TResourceLanguage UILanguage);
  static qint32 GetLanguageImageIndex(TResourceLanguage UILanguage);
  static TResourceLanguage GetVorlixResourceLanguage(qint32 AWinLanguageID);
  // Sets UserLanguage from a Windows primary language id; a language the user
  // interface does not offer gives English.
  static void SetUILanguage(qint32 AWinLanguageID);
  // Reads "UserLId", "UserDataInputLId" and "UserDataPreviewLId" of section
  // "System\" below the program's registry root.
  static void SetUserLanguageFromRegistry();

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
  // Every table read from a stream comes out sorted by id.
  void AfterInitClass() override;
};

// The Windows primary language id of the user's locale (0 when it has none
// the tables know).
qint32 SystemPrimaryLanguageID();

// Builds the program's table from the five resources, then sets the user
// language from the locale. A missing resource raises EResNotFound.
void InitStringTable();
// Reads one resource and appends copies of its entries to the program's table.
void LoadStringTableResource(const QString& AResourceName);
void FreeStringTable();
// The program's table, built from the resources at the first call when
// InitStringTable has not run; nil when they cannot be read or after FreeStringTable.
TVClass_StringResources* ProgramStringTable();
// Name of the language folder in help archives and template folders.
QString GetLanguageFolderName();

// The two lookup steps of the loader, without the test for id 0: the active
// solution's table first, then the program's.
QString LookupResText(quint16 Ident);

// --- Decorated forms of the text loader

// Exactly that column of the program's table, without fallback.
QString LoadResTextInLanguage(quint16 Ident, TResourceLanguage ALanguage);
// The text passed through Format; an empty text stays empty. A text whose
// placeholders do not match Args raises EConvertError.
QString LoadResTextFmt(quint16 Ident, const QVariantList& Args);
QString LoadResLabelFmt(quint16 Ident, const QVariantList& Args);
// The text with a colon unless it ends with one; an empty text gives ":".
QString LoadResLabel(quint16 Ident);
QString LoadResLabelSpace(quint16 Ident);
QString LoadResTextCap(quint16 Ident);
QString LoadResLabelCap(quint16 Ident);
QString LoadResTextEllipsis(quint16 Ident);
QString LoadResTextEquals(quint16 Ident);
QString LoadResTextParens(quint16 Ident);
QString LoadResTextAngled(quint16 Ident);
QString LoadResTextPair(quint16 AFirstIdent, const QString& ASeparator, quint16 ASecondIdent);
// "(Automatic)" in the user's language.
QString LoadAutomaticText();
// The text for an entry missing from a pre-defined list, with or without the
// hint naming the long-help key.
QString InvalidListEntryText(bool AWithHelpHint);

// One choice of a drop-down list: an enumeration value and its text id.
struct TTextIdRecord {
  qint32 Ordinal = 0;
  quint8 Value = 0;
  quint16 TextId = 0;
};
struct TTextIdListItem {
  QString Text;
  qint32 Value = 0;
};
using TTextIdListItems = QList<TTextIdListItem>;
// Fills AList with the texts of ARecords in order; the position of the last
// record whose value is ASelected, or -1.
qint32 FillTextIdList(TTextIdListItems& AList, std::span<const TTextIdRecord> ARecords,
                      qint32 ASelected);
