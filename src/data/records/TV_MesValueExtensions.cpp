#include "data/records/TV_MesValueExtensions.h"

#include "config/VorlixConfig.h"
#include "config/VorlixSClassRegistration.h"
#include "core/older/SObj_InvType.h"
#include "core/older/TSObject.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "reports/TV_MesValueMethods.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include <QFile>
#include <QFileInfo>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueExtensions, TV_Vorlix, {
  // ident  type                                  default  JSON key
  {1,       VType<TVClass_MesValueMethods>,       {},      ""},
  {2,       VType<TVClass_MesValueMatrixes>,      {},      ""},
  {3,       VType<TVClass_MesValueLaboratories>,  {},      ""},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_MesValueExtensions> GMesValueExtensions;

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

QString TVClass_MesValueExtensions::SystemFolder() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (!config || !config->ConfigSystem()) return QString();
  return IncludeTrailingPathDelimiter(config->ConfigSystem()->SyslibFolder());
}

void TVClass_MesValueExtensions::Initialize() {
  const QString folder = SystemFolder();
  if (folder.isEmpty()) return;
  const QString fileName = ExpandFileNameCase(folder + FileName);
  if (QFileInfo::exists(fileName)) LoadVorlixClassFromFile(fileName, true);
  const QString legacy = ExpandFileNameCase(folder + LegacyFileName);
  if (QFileInfo::exists(legacy)) ConvertLegacyMethods(legacy);
}

void TVClass_MesValueExtensions::SaveStandard() {
  const QString folder = SystemFolder();
  if (folder.isEmpty()) throw EVorlixError::CreateStr(QStringLiteral("No system library folder"));
  SaveVorlixClassToFile(ExpandFileNameCase(folder + FileName));
}

void TVClass_MesValueExtensions::ConvertLegacyMethods(const QString& AFileName) {
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EVorlixError::CreateStr(
        QStringLiteral("Cannot read %1: %2").arg(AFileName, file.errorString()),
        TVorlixErrorCategorie::EC_IOError);
  TVorlixStream stream(file.readAll());
  file.close();
  std::unique_ptr<TSObject> record;
  {
    RegisterAllSClasses();
    TStreamStringModeScope older(0);
    record = stream.Get();
  }
  const auto* older = dynamic_cast<const TIVO_Methoden*>(record.get());
  if (!older) throw EVorlixError::CreateRes(1630);
  TVClass_MesValueMethods* methods = Methods();
  if (older->Methoden)
    older->Methoden->ForEach<TIVO_DatTypMethoden>([&](const TIVO_DatTypMethoden& ADataType) {
      if (!ADataType.DTMethoden) return;
      ADataType.DTMethoden->ForEach<TIVO_Methode>([&](const TIVO_Methode& AOlder) {
        if (methods->FindMethod(AOlder.MethodId)) return;
        TVClass_MesValueMethod* method = methods->AddMethod();
        method->SetIdent(AOlder.MethodId);
        method->SetName(AOlder.Name);
        method->SetDIN(AOlder.DIN);
        method->SetEU(AOlder.EU_Norm);
        method->SetISO(AOlder.ISO_Norm);
        method->SetComment(AOlder.Comment);
      });
    });
  try {
    SaveStandard();
  } catch (const std::exception&) {
    // The older file stays and is taken over again at the next start.
    return;
  }
  QFile::remove(AFileName);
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
  TStreamStringModeScope older(0);
  inherited::LoadVorlixClassFromStream(S);
}

QString TVClass_MesValueExtensions::GetUserClassName() const {
  return LoadResText(7887);
}

TVClass_MesValueExtensions* MesValueExtensions() {
  return GMesValueExtensions.get();
}

TVClass_MesValueExtensions* EnsureMesValueExtensions(bool ASilent) {
  if (GMesValueExtensions) return GMesValueExtensions.get();
  GMesValueExtensions = TV_Vorlix::CreateRoot<TVClass_MesValueExtensions>();
  try {
    GMesValueExtensions->Initialize();
  } catch (const std::exception&) {
    if (!ASilent) throw;
  }
  return GMesValueExtensions.get();
}

void CreateMesValueExtensions() {
  FreeMesValueExtensions();
  auto instance = TV_Vorlix::CreateRoot<TVClass_MesValueExtensions>();
  try {
    instance->Initialize();
  } catch (const std::exception&) {
    return;
  }
  GMesValueExtensions = std::move(instance);
}

void FreeMesValueExtensions() {
  GMesValueExtensions.reset();
}

QString GetMethodNameByID(const QString& AMethodId) {
  qint32 ident = 0;
  if (!GMesValueExtensions || !TryTextToInt(AMethodId, ident) || ident <= 0) return QString();
  const TVClass_MesValueMethod* method = GMesValueExtensions->Methods()->FindMethod(ident);
  return method ? method->Name() : QString();
}
