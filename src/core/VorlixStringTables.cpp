#include "core/VorlixStringTables.h"

#include "core/older/TSObject.h"

#include "core/VorlixSolutionDesign.h"
#include "util/VorlixFormat.h"
#include "util/VorlixFormatSettings.h"
#include "util/VorlixRegistry.h"

#include <mutex>
#include <QFile>
#include <QLocale>

std::atomic<TResourceLanguage> UserLanguage{TResourceLanguage::vstr_german};
std::atomic<TResourceLanguage> UserDataInputLanguage{TResourceLanguage::vstr_automatic};
std::atomic<qint32> UserDataPreviewLanguage{0};
std::atomic<quint16> LongHelpShortCut{112};

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_StringResourceEntry, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyWord32>,   {},      "ResourceID"},
  {2,       VType<TV_PropertyString>,   {},      "ResourceStringDEU"},
  {3,       VType<TV_PropertyString>,   {},      "ResourceStringENG"},
  {5,       VType<TV_PropertyString>,   {},      "ResourceStringFRA"},
  {6,       VType<TV_PropertyString>,   {},      "ResourceStringRUS"},
  {7,       VType<TV_PropertyString>,   {},      "ResourceStringITA"},
  {8,       VType<TV_PropertyString>,   {},      "ResourceStringTUR"},
  {9,       VType<TV_PropertyString>,   {},      "ResourceStringSPA"},
  {10,      VType<TV_PropertyString>,   {},      "ResourceStringPRT"},
})
// clang-format on

// The entries are a collection, not declared items.
VORLIX_IMPLEMENT_CLASS(TVClass_StringResources, TV_Vorlix, {})

namespace {

// The order in which the program's table is built.
constexpr const char* StringTableResources[] = {"V3MSG_SRES", "V3MSG2_SRES", "V3MSG3_SRES",
                                                "V3MSG4_SRES", "V3ORI_SRES"};

struct TLanguageRow {
  quint8 Column;
  qint32 NameTextId;
  qint32 ImageIndex;
};
// Indexed by TResourceLanguage. Portuguese has column 10 and Turkish 8.
// clang-format off
constexpr std::array<TLanguageRow, ResourceLanguageCount> LanguageRows{{
    {0, 1038, 369},  // automatic
    {2, 4315, 370},  // German
    {3, 4316, 371},  // English
    {0, 1702, 473},  // Dutch
    {5, 4317, 372},  // French
    {6, 4318, 373},  // Russian
    {7, 4575, 383},  // Italian
    {10, 1703, 475}, // Portuguese
    {8, 5589, 465},  // Turkish
    {9, 5590, 466},  // Spanish
    {0, 1738, 474},  // Polish
    {0, 2497, 501},  // Swedish
}};
// clang-format on

const TLanguageRow* LanguageRow(TResourceLanguage ALanguage) {
  const auto index = static_cast<size_t>(ALanguage);
  return index < LanguageRows.size() ? &LanguageRows[index] : nullptr;
}

// The program's table. Readers on other threads see it through the atomic
// pointer; building and freeing happen under the mutex.
enum class TTableState { NotLoaded, Loaded, Failed, Freed };
std::mutex GTableMutex;
std::unique_ptr<TVClass_StringResources> GTableOwner;
std::atomic<TVClass_StringResources*> GTable{nullptr};
TTableState GTableState = TTableState::NotLoaded;
// Set while this thread builds the table: a text fetched meanwhile (by an
// error raised during the build) must not start another build.
thread_local bool GBuildingTable = false;

QByteArray ReadResource(const QString& AResourceName) {
  QFile file(QStringLiteral(":/strings/") + AResourceName);
  if (!file.open(QIODevice::ReadOnly))
    throw EResNotFound(QStringLiteral("Resource %1 not found").arg(AResourceName));
  return file.readAll();
}

void AppendResource(TVClass_StringResources& ATable, const QString& AResourceName) {
  TVorlixStream stream(ReadResource(AResourceName));
  auto part = TV_Vorlix::CreateRoot<TVClass_StringResources>();
  part->LoadVorlixClassFromStream(stream);
  ATable.AddCollectionClassItems(part.get());
}

std::unique_ptr<TVClass_StringResources> BuildProgramTable() {
  // The resources are current class streams, whatever an older-file reader
  // has set the text mode to while the first text is fetched.
  TStreamStringModeScope unicodeTexts(3);
  auto table = TV_Vorlix::CreateRoot<TVClass_StringResources>();
  for (const char* name : StringTableResources)
    AppendResource(*table, QString::fromLatin1(name));
  table->SortUp(false);
  return table;
}

// Runs ABuild with the mutex held and this thread marked as building.
template <class TBuild> void UnderTableLock(TBuild ABuild) {
  std::lock_guard<std::mutex> lock(GTableMutex);
  GBuildingTable = true;
  struct TReset {
    ~TReset() { GBuildingTable = false; }
  } reset;
  ABuild();
}

void PublishTable(std::unique_ptr<TVClass_StringResources> ATable, TTableState AState) {
  GTable.store(ATable.get());
  // The table replaced, if any, dies here; InitStringTable runs once per run.
  GTableOwner = std::move(ATable);
  GTableState = AState;
}

QString AppendColon(const QString& AText) {
  return AText.endsWith(QLatin1Char(':')) ? AText : AText + QLatin1Char(':');
}

QString Capitalized(const QString& AText) {
  if (AText.isEmpty()) return AText;
  return AText.left(1).toUpper() + AText.mid(1);
}

} // namespace

// ---------------------------------------------------------------------------
// Entries

quint8 TVClass_StringResourceEntry::LanguageColumn(TResourceLanguage ALanguage) {
  const TLanguageRow* row = LanguageRow(ALanguage);
  return row ? row->Column : 0;
}

QString TVClass_StringResourceEntry::GetResourceString(TResourceLanguage Language) const {
  const quint8 column = LanguageColumn(Language);
  return column == 0 ? QString() : PV<TV_PropertyString>(column);
}

QString TVClass_StringResourceEntry::GetResourceString() const {
  QString text = GetResourceString(UserLanguage.load());
  if (text.isEmpty()) text = GetResourceString(TResourceLanguage::vstr_english);
  if (text.isEmpty()) text = GetResourceString(TResourceLanguage::vstr_german);
  return text;
}

void TVClass_StringResourceEntry::SetResourceString(TResourceLanguage Language,
                                                    const QString& AText) {
  if (const quint8 column = LanguageColumn(Language)) SetPV<TV_PropertyString>(column, AText);
}

QVariant TVClass_StringResourceEntry::GetSortValue() const {
  return QVariant::fromValue<qint32>(static_cast<qint32>(ResourceID()));
}

// ---------------------------------------------------------------------------
// Tables

void TVClass_StringResources::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection(&TVClass_StringResourceEntry::StaticClass());
}

void TVClass_StringResources::AfterInitClass() {
  inherited::AfterInitClass();
  SortUp(false);
}

void TVClass_StringResources::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_StringResourceEntry::StaticClass();
}

namespace {
// An item of a table as an entry; nil for an item of another class, which an
// abstract load of a damaged file can leave in the list.
TVClass_StringResourceEntry* EntryAt(const TV_Vorlix& ATable, qint32 AIndex) {
  TV_Object* item = ATable.At(AIndex);
  return item->Is<TVClass_StringResourceEntry>() ? static_cast<TVClass_StringResourceEntry*>(item)
                                                 : nullptr;
}
} // namespace

TVClass_StringResourceEntry* TVClass_StringResources::FindResourceEntry(qint32 ResourceID) const {
  qint32 index = 0;
  if (!Search(QVariant::fromValue<qint32>(ResourceID), index, false)) return nullptr;
  return EntryAt(*this, index);
}

QString TVClass_StringResources::GetResource(qint32 ResourceID) const {
  const TVClass_StringResourceEntry* entry = FindResourceEntry(ResourceID);
  return entry ? entry->GetResourceString() : QString();
}

TVClass_StringResourceEntry* TVClass_StringResources::AddResourceEntry(quint32 AResourceID) {
  // Inserted at its sorted place, so that the table can be searched at once.
  qint32 index = 0;
  Search(QVariant::fromValue<qint32>(static_cast<qint32>(AResourceID)), index, false);
  while (index < Count()) {
    const TVClass_StringResourceEntry* entry = EntryAt(*this, index);
    if (!entry || entry->ResourceID() != AResourceID) break;
    ++index;
  }
  const TV_ClassInfo& entryClass = TVClass_StringResourceEntry::StaticClass();
  TV_Vorlix* added = index == Count() ? AddClassToCollection(&entryClass)
                                      : InsertClassToCollection(index, &entryClass);
  auto* entry = static_cast<TVClass_StringResourceEntry*>(added);
  entry->SetResourceID(AResourceID);
  return entry;
}

qint32 TVClass_StringResources::GetLanguageNameResourceID(TResourceLanguage UILanguage) {
  const TLanguageRow* row = LanguageRow(UILanguage);
  return row ? row->NameTextId : 0;
}

qint32 TVClass_StringResources::GetLanguageImageIndex(TResourceLanguage UILanguage) {
  const TLanguageRow* row = LanguageRow(UILanguage);
  return row ? row->ImageIndex : 369;
}

TResourceLanguage TVClass_StringResources::GetVorlixResourceLanguage(qint32 AWinLanguageID) {
  // Automatic has no Windows id, so the search starts at German.
  for (size_t i = 1; i < ResourceLanguageWinIDs.size(); ++i) {
    if (ResourceLanguageWinIDs[i] == AWinLanguageID) return static_cast<TResourceLanguage>(i);
  }
  return TResourceLanguage::vstr_automatic;
}

void TVClass_StringResources::SetUILanguage(qint32 AWinLanguageID) {
  TResourceLanguage language = GetVorlixResourceLanguage(AWinLanguageID);
  if (!IsUILanguage(language)) language = TResourceLanguage::vstr_english;
  UserLanguage = language;
  LocalizeFormatSettings();
}

void TVClass_StringResources::SetUserLanguageFromRegistry() {
  const QString section = QStringLiteral("System\\");
  SetUILanguage(
      RegReadInteger(QString(), section, QStringLiteral("UserLId"), SystemPrimaryLanguageID()));
  qint32 input = RegReadInteger(QString(), section, QStringLiteral("UserDataInputLId"), 0);
  if (input < 0 || input >= ResourceLanguageCount) input = 0;
  UserDataInputLanguage = static_cast<TResourceLanguage>(input);
  UserDataPreviewLanguage =
      RegReadInteger(QString(), section, QStringLiteral("UserDataPreviewLId"), 0);
}

qint32 SystemPrimaryLanguageID() {
  // The locale's language for each TResourceLanguage after automatic.
  static constexpr QLocale::Language LocaleLanguages[] = {
      QLocale::German,  QLocale::English, QLocale::Dutch,      QLocale::French,
      QLocale::Russian, QLocale::Italian, QLocale::Portuguese, QLocale::Turkish,
      QLocale::Spanish, QLocale::Polish,  QLocale::Swedish};
  const QLocale::Language language = QLocale::system().language();
  for (size_t i = 0; i < std::size(LocaleLanguages); ++i) {
    if (LocaleLanguages[i] == language) return ResourceLanguageWinIDs[i + 1];
  }
  return 0;
}

// ---------------------------------------------------------------------------
// The program's table

void InitStringTable() {
  UnderTableLock([] { PublishTable(BuildProgramTable(), TTableState::Loaded); });
  TVClass_StringResources::SetUILanguage(SystemPrimaryLanguageID());
}

void LoadStringTableResource(const QString& AResourceName) {
  UnderTableLock([&] {
    if (!GTableOwner) {
      PublishTable(TV_Vorlix::CreateRoot<TVClass_StringResources>(), TTableState::Loaded);
    }
    AppendResource(*GTableOwner, AResourceName);
    GTableOwner->SortUp(false);
  });
}

void FreeStringTable() {
  std::lock_guard<std::mutex> lock(GTableMutex);
  PublishTable(nullptr, TTableState::Freed);
}

TVClass_StringResources* ProgramStringTable() {
  if (TVClass_StringResources* table = GTable.load()) return table;
  if (GBuildingTable) return nullptr;
  UnderTableLock([] {
    if (GTableState != TTableState::NotLoaded) return;
    try {
      PublishTable(BuildProgramTable(), TTableState::Loaded);
    } catch (...) {
      // Texts stay empty; InitStringTable reports the failure where it matters.
      GTableState = TTableState::Failed;
    }
  });
  return GTable.load();
}

QString GetLanguageFolderName() {
  switch (UserLanguage.load()) {
  case TResourceLanguage::vstr_german:
    return QStringLiteral("GERMAN");
  case TResourceLanguage::vstr_france:
    return QStringLiteral("FRENCH");
  case TResourceLanguage::vstr_russian:
    return QStringLiteral("RUSSIAN");
  default:
    return QStringLiteral("ENGLISH");
  }
}

// ---------------------------------------------------------------------------
// Text loader

QString LookupResText(quint16 Ident) {
  if (TVClass_StringResources* solutionTable = ActiveSolutionStringResources()) {
    const QString text = solutionTable->GetResource(Ident);
    if (!text.isEmpty()) return text;
  }
  const TVClass_StringResources* table = ProgramStringTable();
  return table ? table->GetResource(Ident) : QString();
}

QString LoadResTextInLanguage(quint16 Ident, TResourceLanguage ALanguage) {
  if (Ident == 0) return QString();
  const TVClass_StringResources* table = ProgramStringTable();
  const TVClass_StringResourceEntry* entry = table ? table->FindResourceEntry(Ident) : nullptr;
  return entry ? entry->GetResourceString(ALanguage) : QString();
}

QString LoadResTextFmt(quint16 Ident, const QVariantList& Args) {
  const QString text = LookupResText(Ident);
  return text.isEmpty() ? text : Format(text, Args);
}

QString LoadResLabelFmt(quint16 Ident, const QVariantList& Args) {
  return AppendColon(LoadResTextFmt(Ident, Args));
}

QString LoadResLabel(quint16 Ident) {
  return AppendColon(LoadResText(Ident));
}

QString LoadResLabelSpace(quint16 Ident) {
  return LoadResLabel(Ident) + QLatin1Char(' ');
}

QString LoadResTextCap(quint16 Ident) {
  return Capitalized(LoadResText(Ident));
}

QString LoadResLabelCap(quint16 Ident) {
  return AppendColon(LoadResTextCap(Ident));
}

QString LoadResTextEllipsis(quint16 Ident) {
  return LoadResText(Ident) + QStringLiteral("...");
}

QString LoadResTextEquals(quint16 Ident) {
  return LoadResText(Ident) + QLatin1Char('=');
}

QString LoadResTextParens(quint16 Ident) {
  return QLatin1Char('(') + LoadResText(Ident) + QLatin1Char(')');
}

QString LoadResTextAngled(quint16 Ident) {
  return QLatin1Char('<') + LoadResText(Ident) + QLatin1Char('>');
}

QString LoadResTextPair(quint16 AFirstIdent, const QString& ASeparator, quint16 ASecondIdent) {
  return LoadResText(AFirstIdent) + ASeparator + LoadResText(ASecondIdent);
}

QString LoadAutomaticText() {
  return LoadResTextParens(1038);
}

QString InvalidListEntryText(bool AWithHelpHint) {
  const QString text = LoadResText(1636);
  if (!AWithHelpHint) return text + QLatin1Char('.');
  QString hint = LoadResText(2788);
  const int keyNumber = static_cast<int>(LongHelpShortCut.load()) - 111;
  hint.replace(QStringLiteral("F1"), QStringLiteral("F%1").arg(keyNumber), Qt::CaseSensitive);
  return text + QLatin1Char(' ') + hint;
}

qint32 FillTextIdList(TTextIdListItems& AList, std::span<const TTextIdRecord> ARecords,
                      qint32 ASelected) {
  AList.clear();
  qint32 selected = -1;
  for (size_t i = 0; i < ARecords.size(); ++i) {
    AList.append({LoadResText(ARecords[i].TextId), ARecords[i].Value});
    if (ARecords[i].Value == ASelected) selected = static_cast<qint32>(i);
  }
  return selected;
}
