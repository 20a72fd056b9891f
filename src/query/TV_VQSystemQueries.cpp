#include "query/TV_VQSystemQueries.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include <QDir>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VQSystemQuery, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TVClass_VQQuery>,     {},      "VQQuery"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VQSystemQueries, TV_Vorlix, {
  {0,       VType<TVClass_VQSystemQuery>, {},    ""},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_VQSystemQueries>& SharedSystemQueries() {
  static std::unique_ptr<TVClass_VQSystemQueries> shared;
  return shared;
}

} // namespace

QString TVClass_VQSystemQuery::CompareName() const {
  return ExtractFileBaseName(FileName);
}

void TVClass_VQSystemQuery::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (const auto* source = dynamic_cast<const TVClass_VQSystemQuery*>(ASource))
    FileName = source->FileName;
}

void TVClass_VQSystemQueries::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQSystemQuery>();
}

void TVClass_VQSystemQueries::AfterInitClass() {
  inherited::AfterInitClass();
  FFolder.clear();
}

void TVClass_VQSystemQueries::LoadSysQueries(const QString& AFolder) {
  FreeAll();
  QString folder = AFolder;
  if (folder.isEmpty()) {
    const TVClass_VorlixConfig* config = VorlixConfig();
    const TVClass_VorlixConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    if (system) folder = system->QueryDefFolder();
  }
  if (folder.isEmpty()) return;
  if (!folder.endsWith(u'/')) folder += u'/';
  FFolder = folder;
  QStringList files;
  try {
    FindFilesInFolders(folder, QStringLiteral("*.VSQ"), files, true);
  } catch (const Exception&) {
    // Loading never fails as a whole: an unreadable folder lists nothing.
    return;
  }
  for (const QString& file : files) {
    auto* systemQuery = AddClassToCollection<TVClass_VQSystemQuery>();
    systemQuery->FileName = file;
    try {
      systemQuery->VQQuery()->LoadVorlixClassFromFile(file, true);
    } catch (const Exception&) {
      // An unreadable file keeps its entry with what was read; the next file follows.
    }
  }
}

void TVClass_VQSystemQueries::SaveSysQueries(const QStringList& AFileList) {
  for (const QString& file : AFileList) {
    TVClass_VQSystemQuery* systemQuery = FindSystemQueryByFileName(file);
    ForceFileFolder(file);
    if (systemQuery) systemQuery->VQQuery()->SaveVorlixClassToFile(file);
  }
}

TVClass_VQSystemQuery*
TVClass_VQSystemQueries::FindSystemQueryByFileName(const QString& AFileName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (SystemQuery(i)->FileName.compare(AFileName, Qt::CaseInsensitive) == 0)
      return SystemQuery(i);
  }
  return nullptr;
}

void TVClass_VQSystemQueries::SysQueryChanged(const TVClass_VQQuery* ASysQuery,
                                              const QString& ASysQueryFileName) {
  if (TVClass_VQSystemQuery* systemQuery = FindSystemQueryByFileName(ASysQueryFileName))
    systemQuery->VQQuery()->AssignClass(ASysQuery);
}

void TVClass_VQSystemQueries::GetChangedQueryFiles(
    QStringList& AFileNames, const TVClass_VQSystemQueries& AOldVQSystemQueries) const {
  AFileNames.clear();
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQSystemQuery* systemQuery = SystemQuery(i);
    const TVClass_VQSystemQuery* old =
        AOldVQSystemQueries.FindSystemQueryByFileName(systemQuery->FileName);
    if (!old || !systemQuery->VQQuery()->Compare_ClassIdenticalWith(old->VQQuery()))
      AFileNames.append(systemQuery->FileName);
  }
}

QString TVClass_VQSystemQueries::GetUserClassName() const {
  return LoadResText(4601);
}

void TVClass_VQSystemQueries::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_VQSystemQuery::StaticClass();
  AOptions.HintRes = 4601;
  AOptions.MinItemCount = 0;
  AOptions.OrderImportant = false;
}

TVClass_VQSystemQueries* VorlixSystemQueries() {
  return SharedSystemQueries().get();
}

void CreateVorlixSystemQueries() {
  FreeVorlixSystemQueries();
  SharedSystemQueries() = TV_Vorlix::CreateGlobal<TVClass_VQSystemQueries>();
}

void FreeVorlixSystemQueries() {
  std::unique_ptr<TVClass_VQSystemQueries> shared = std::move(SharedSystemQueries());
  shared.reset();
}
