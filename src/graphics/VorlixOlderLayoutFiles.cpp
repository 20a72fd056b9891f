#include "graphics/VorlixOlderLayoutFiles.h"

#include "core/older/SObj_LayoutRoot.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

bool SceneFileReading = false;

TLayoutVersionsResetScope::~TLayoutVersionsResetScope() {
  ResetLayoutVersions();
}

namespace {

// The header of a layout file, or of a sheet file, which has the layout's
// form under an identity of its own.
TSTMVersion CheckLayoutHeader(TVorlixStream& S) {
  try {
    return S.CheckStream(LayoutIdf());
  } catch (const EVorlixError& e) {
    if (e.VDError() != 1633) throw;
  }
  TSTMIdf& sheet = StmIdf(QStringLiteral("Vorlix20-CADSHB"));
  const TSTMVersion version = S.CheckStream(sheet);
  sheet.STM_LVHi = version.VHi;
  sheet.STM_LVLo = version.VLo;
  TSTMIdf& layout = LayoutIdf();
  layout.STM_LVHi = sheet.STM_LVHi;
  layout.STM_LVLo = sheet.STM_LVLo;
  return version;
}

template <class T>
std::unique_ptr<T> ReadOlderSceneFile(TVorlixStream& S, const QString& AIdentity) {
  const TSTMVersion version = S.CheckStream(StmIdf(AIdentity));
  if (version.VLo > LastOlderLayoutVersion) return nullptr;
  TSceneFileReadingScope sceneFile;
  TStreamStringModeScope textMode(0);
  TSReader reader(S);
  return reader.GetAs<T>();
}

} // namespace

std::unique_ptr<TVL_Coll> ReadOlderLayoutFile(TVorlixStream& S) {
  TLayoutVersionsResetScope resetVersions;
  try {
    if (CheckLayoutHeader(S).VLo > LastOlderLayoutVersion) return nullptr;
    TStreamStringModeScope textMode(0);
    TSReader reader(S);
    return reader.GetAs<TVL_Coll>();
  } catch (const Exception&) {
    ReRaiseWithMessageRes(std::current_exception(), 1, 1631, {}, TVorlixErrorCategorie::EC_IOError);
  }
}

std::unique_ptr<TVLO_SScenen> ReadOlderSectionScenesFile(TVorlixStream& S) {
  return ReadOlderSceneFile<TVLO_SScenen>(S, QStringLiteral("Vorlix20-SSCENE"));
}

std::unique_ptr<TVLO_PScenen> ReadOlderSitePlanScenesFile(TVorlixStream& S) {
  return ReadOlderSceneFile<TVLO_PScenen>(S, QStringLiteral("Vorlix20-PSCENE"));
}
