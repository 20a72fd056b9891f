#include "query/TSVQ_LayerQueries.h"

#include "config/VorlixConfig.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"

#include <algorithm>

namespace {

std::unique_ptr<TSVQ_LayerQueries>& SharedLayerQueries() {
  static std::unique_ptr<TSVQ_LayerQueries> shared;
  return shared;
}

const TVClass_VorlixConfigSystem* ConfigSystem() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  return config ? config->ConfigSystem() : nullptr;
}

} // namespace

TSVQ_LayerQueries::TSVQ_LayerQueries() {
  QStringList userFolders;
  RegReadStringList(QStringLiteral("ChildWindows\\VLQEDIT"), QStringLiteral("SearchPath"),
                    QStringLiteral("P"), userFolders, 100);
  SearchFolders = GetSystemFolder();
  const QString joined = JoinNonEmpty(userFolders, QStringLiteral(";"));
  if (!joined.isEmpty()) SearchFolders += u';' + joined;
}

QString TSVQ_LayerQueries::GetSystemFolder() {
  const TVClass_VorlixConfigSystem* system = ConfigSystem();
  return system ? system->QueryDefFolder() : QString();
}

void TSVQ_LayerQueries::GetFileNames() {
  if (!DoNewSearch) return;
  try {
    FileNames.clear();
    QStringList found;
    FindFilesInFolders(SearchFolders, QStringLiteral("*.VLQ"), found, false);
    FileNames.append(found);
  } catch (const Exception&) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 4401, {SearchFolders},
                          TVorlixErrorCategorie::EC_IOError, -1);
  }
  DoNewSearch = false;
}

TVClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetLayerQuery(const QString& AFileName) const {
  for (const auto& query : FQueries) {
    if (query->SourceFile.compare(AFileName, Qt::CaseInsensitive) == 0) return query.get();
  }
  return nullptr;
}

TVClass_SVQ_LayerQuery* TSVQ_LayerQueries::LoadLayerQuery(const QString& AFileName) {
  if (TVClass_SVQ_LayerQuery* loaded = GetLayerQuery(AFileName)) return loaded;
  if (!FileExists(AFileName)) return nullptr;
  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  query->LoadVorlixClassFromFile(ExpandFileNameCase(AFileName), true);
  query->SourceFile = AFileName;
  FQueries.push_back(std::move(query));
  return FQueries.back().get();
}

void TSVQ_LayerQueries::UnLoadLayerQuery(TVClass_SVQ_LayerQuery* ALayerQuery) {
  std::erase_if(FQueries, [&](const auto& AQuery) { return AQuery.get() == ALayerQuery; });
}

void TSVQ_LayerQueries::LoadSyntaxClasses(const TVClass_ObjectTypeDefinitions& AOTD) {
  if (const TVClass_VorlixConfigSystem* system = ConfigSystem())
    LoadSyntaxClasses(AOTD, system->SyslibFolder());
}

void TSVQ_LayerQueries::LoadSyntaxClasses(const TVClass_ObjectTypeDefinitions& AOTD,
                                          const QString& ASyslibFolder) {
  const TVClass_ObjectTypes* objectTypes = AOTD.ObjectTypes();
  if (!objectTypes) return;
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    if (!objectType || !objectType->AllowCreateObject()) continue;
    if (TVClass_SVQ_LayerQuery* query =
            LoadLayerQuery(ASyslibFolder + objectType->Descriptor() + QStringLiteral(".VLS")))
      query->IsSyntax = true;
  }
}

TVClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetSyntaxClass(const QString& AObjectTypeDesc) const {
  for (const auto& query : FQueries) {
    if (query->IsSyntax &&
        query->ObjectTypeDesc().compare(AObjectTypeDesc, Qt::CaseInsensitive) == 0)
      return query.get();
  }
  return nullptr;
}

TSVQ_LayerQueries* VorlixLayerQueries() {
  return SharedLayerQueries().get();
}

void CreateVorlixLayerQueries() {
  FreeVorlixLayerQueries();
  SharedLayerQueries() = std::make_unique<TSVQ_LayerQueries>();
}

void FreeVorlixLayerQueries() {
  std::unique_ptr<TSVQ_LayerQueries> shared = std::move(SharedLayerQueries());
  shared.reset();
}
