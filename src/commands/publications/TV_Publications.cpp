#include "commands/publications/TV_Publications.h"

#include "config/VorlixConfig.h"
#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_PublicationElement, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_PublicationElements, TV_Vorlix, {
  {0,       VType<TVClass_PublicationElement>, {}, ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_SQLParam, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_SQLParams, TV_Vorlix, {
  {0,       VType<TVClass_SQLParam>,    {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_SQLParamsDef, TV_Vorlix, {
  {1,       VType<TVClass_SQLParams>,   {},      "SQLParams"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_PublicationConfig, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "DatabaseConditions"},
  {2,       VType<TVClass_IDList>,      {},      "VOMClassIDs"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Publication, TV_Vorlix, {
  {1,       VType<TVClass_LocalizeStrings>, {},  "VOMNameLocalizeStrings"},
  {2,       VType<TV_PropertyStream>,   {},      "MethodIconData"},
  {3,       VType<TVClass_LocalizeStrings>, {},  "MethodHintLocalizeStrings"},
  {4,       VType<TVClass_PublicationConfig>, {}, "Config"},
  {5,       VType<TVClass_PublicationElements>, {}, "Elements"},
  {6,       VType<TVClass_SQLParamsDef>, {},     "SQLParamsDef"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Publications, TV_Vorlix, {
  {0,       VType<TVClass_Publication>, {},      ""},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_Publications>& SharedPublications() {
  static std::unique_ptr<TVClass_Publications> shared;
  return shared;
}

} // namespace

void TVClass_PublicationElements::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_PublicationElement>();
}

void TVClass_SQLParams::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_SQLParam>();
}

TVClass_IDList* TVClass_PublicationConfig::VOMClassIDs() const {
  return GetChild<TVClass_IDList>(2);
}

QString TVClass_PublicationConfig::GetUserClassName() const {
  return LoadResText(3477);
}

TVClass_LocalizeStrings* TVClass_Publication::VOMNameLocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(1);
}

TVClass_LocalizeStrings* TVClass_Publication::MethodHintLocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(3);
}

TSTMIdf& TVClass_Publication::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix-Publication"));
}

QString TVClass_Publication::GetUserClassName() const {
  const QString name = VOMNameLocalizeStrings()->GetUIString(TResourceLanguage::vstr_automatic);
  return name.isEmpty() ? LoadResText(1042) : name;
}

void TVClass_Publication::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FileName.clear();
  LoadException.clear();
}

void TVClass_Publication::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (const auto* source = dynamic_cast<const TVClass_Publication*>(ASource)) {
    FileName = source->FileName;
    LoadException = source->LoadException;
  }
}

void TVClass_Publications::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Publication>();
}

void TVClass_Publications::ReadFromConfig() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_VorlixConfigSystem* system = config ? config->ConfigSystem() : nullptr;
  if (system) ReadFromFolder(system->ConfigFolder());
}

void TVClass_Publications::ReadFromFolder(const QString& AFolder) {
  QStringList files;
  try {
    FindFilesInFolders(AFolder, QStringLiteral("*.VPC"), files, false);
  } catch (const Exception&) {
    // An unreadable folder lists no publications.
    files.clear();
  }
  // Alphabetical without regard to case, as the system tree shows them.
  std::sort(files.begin(), files.end(), [](const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
  for (const QString& file : files) {
    auto* publication = AddClassToCollection<TVClass_Publication>();
    publication->FileName = file;
    try {
      publication->LoadVorlixClassFromFile(file, true);
    } catch (const Exception& e) {
      publication->LoadException = e.Message();
    }
  }
}

TVClass_Publications* VorlixPublications() {
  return SharedPublications().get();
}

void CreateVorlixPublications() {
  FreeVorlixPublications();
  SharedPublications() = TV_Vorlix::CreateGlobal<TVClass_Publications>();
}

void FreeVorlixPublications() {
  std::unique_ptr<TVClass_Publications> shared = std::move(SharedPublications());
  shared.reset();
}
