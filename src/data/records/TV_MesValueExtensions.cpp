#include "data/records/TV_MesValueExtensions.h"

#include "config/VorlixConfig.h"
#include "core/VorlixStreams.h"
#include "core/older/SObj_InvType.h"
#include "core/older/SObj_LocType.h"
#include "core/older/TSObject.h"
#include "reports/TV_MesValueMethods.h"
#include "util/VorlixIOUtils.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueExtensions, TV_Vorlix, {
  // ident  type                                  default  JSON key
  {1,       VType<TVClass_MesValueMethods>,       {},      ""},
  {2,       VType<TVClass_MesValueMatrixes>,      {},      ""},
  {3,       VType<TVClass_MesValueLaboratories>,  {},      ""},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_MesValueExtensions>& Shared() {
  static std::unique_ptr<TVClass_MesValueExtensions> extensions;
  return extensions;
}

QString SyslibFile(const QString& AName) {
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (!config) return QString();
  return ExpandFileNameCase(config->ConfigSystem()->SyslibFolder() + AName);
}

} // namespace

TVClass_MesValueMethods* TVClass_MesValueExtensions::Methods() const {
  return GetChild<TVClass_MesValueMethods>(1);
}
TVClass_MesValueMatrixes* TVClass_MesValueExtensions::Matrixes() const {
  return GetChild<TVClass_MesValueMatrixes>(2);
}
TVClass_MesValueLaboratories* TVClass_MesValueExtensions::Laboratories() const {
  return GetChild<TVClass_MesValueLaboratories>(3);
}

void TVClass_MesValueExtensions::Initialize() {
  const QString fileName = SyslibFile(QStringLiteral("MESVALEXT.SYS"));
  if (!fileName.isEmpty() && FileExists(fileName)) LoadVorlixClassFromFile(fileName, true);
  const QString legacy = SyslibFile(QStringLiteral("METHODEN.SYS"));
  if (!legacy.isEmpty() && FileExists(legacy)) ConvertLegacyMethods(legacy);
}

void TVClass_MesValueExtensions::ConvertLegacyMethods(const QString& AFileName) {
  std::unique_ptr<TSObject> record;
  {
    TStreamStringModeScope ansiTexts(0);
    record = LoadSObjectFromFile(StmIdf(QStringLiteral("Vorlix20-Methoden")), AFileName, 1630);
  }
  const auto* older = dynamic_cast<const TIVO_Methoden*>(record.get());
  if (!older) throw EVorlixError::CreateResFmt(1686, {AFileName});
  TVClass_MesValueMethods* methods = Methods();
  for (qint32 i = 0; older->Methoden && i < older->Methoden->Count(); ++i) {
    const auto* dataType = older->Methoden->AtAs<TIVO_DatTypMethoden>(i);
    for (qint32 j = 0; dataType && dataType->DTMethoden && j < dataType->DTMethoden->Count(); ++j) {
      const auto* olderMethod = dataType->DTMethoden->AtAs<TIVO_Methode>(j);
      if (!olderMethod || methods->FindMethod(olderMethod->MethodId)) continue;
      auto* method = methods->AddClassToCollection<TVClass_MesValueMethod>();
      method->SetIdent(olderMethod->MethodId);
      method->SetName(olderMethod->Name);
      method->SetDIN(olderMethod->DIN);
      method->SetEU(olderMethod->EU_Norm);
      method->SetISO(olderMethod->ISO_Norm);
      method->SetComment(olderMethod->Comment);
    }
  }
  try {
    SaveStandard();
  } catch (...) {
    // The older file stays and is taken over again at the next start.
    return;
  }
  (void)TryDeleteFile(AFileName);
}

void TVClass_MesValueExtensions::SaveStandard() {
  const QString fileName = SyslibFile(QStringLiteral("MESVALEXT.SYS"));
  if (fileName.isEmpty()) throw EVorlixError::CreateResFmt(1686, {QStringLiteral("MESVALEXT.SYS")});
  SaveVorlixClassToFile(ExpandTargetFileName(fileName));
}

QString TVClass_MesValueExtensions::GetMethodNameByID(const QString& AMethodID) {
  bool ok = false;
  const qint32 id = AMethodID.toInt(&ok);
  const TVClass_MesValueExtensions* extensions = MesValueExtensions();
  if (!ok || id <= 0 || !extensions) return QString();
  return extensions->Methods()->GetMethodName(id);
}

TSTMIdf& TVClass_MesValueExtensions::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix-MESVALEXT"));
}

void TVClass_MesValueExtensions::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi > 1) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  TStreamStringModeScope ansiTexts(0);
  inherited::LoadVorlixClassFromStream(S);
}

TVClass_MesValueExtensions* MesValueExtensions() {
  return Shared().get();
}

void SetMesValueExtensions(std::unique_ptr<TVClass_MesValueExtensions> AExtensions) {
  Shared() = std::move(AExtensions);
}

TVClass_MesValueExtensions* EnsureMesValueExtensions(bool ASilent) {
  if (!Shared()) {
    Shared() = TV_Vorlix::CreateGlobal<TVClass_MesValueExtensions>();
    try {
      Shared()->Initialize();
    } catch (...) {
      if (!ASilent) throw;
    }
  }
  return Shared().get();
}
