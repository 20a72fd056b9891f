// Reading the older forms of layout and scene files: the root record is read
// under the text mode and flags of older files, and every process-wide state
// the read changes is put back afterwards, also when reading fails. The
// conversion into current graphics and scene options follows the read.
#pragma once

#include <memory>
#include <QtGlobal>

class TVorlixStream;
class TVL_Coll;
class TVLO_SScenen;
class TVLO_PScenen;

// True only while an older scene file is read as a file of its own; its
// scene list then reads its scenes under the scene file's version.
extern bool SceneFileReading;

// Sets SceneFileReading for a scope and restores the previous value on every way out.
class TSceneFileReadingScope {
public:
  TSceneFileReadingScope() : FPrevious(SceneFileReading) { SceneFileReading = true; }
  ~TSceneFileReadingScope() { SceneFileReading = FPrevious; }
  TSceneFileReadingScope(const TSceneFileReadingScope&) = delete;
  TSceneFileReadingScope& operator=(const TSceneFileReadingScope&) = delete;

private:
  bool FPrevious;
};

// Puts the loaded layout, layout-list and scene versions back to the
// supported ones when the scope ends, however it ends.
class TLayoutVersionsResetScope {
public:
  TLayoutVersionsResetScope() = default;
  ~TLayoutVersionsResetScope();
  TLayoutVersionsResetScope(const TLayoutVersionsResetScope&) = delete;
  TLayoutVersionsResetScope& operator=(const TLayoutVersionsResetScope&) = delete;
};

// The last minor version of layout and scene files that held older records.
constexpr quint8 LastOlderLayoutVersion = 15;

// An older layout file ("Vorlix20-CADGRF", or "Vorlix20-CADSHB" of sheet
// files): its root record, read with text mode 0. Nil when the file is a
// class stream (minor version above 15). Failures gain line 1631; the loaded
// versions are reset afterwards.
std::unique_ptr<TVL_Coll> ReadOlderLayoutFile(TVorlixStream& S);

// An older section-scene ("Vorlix20-SSCENE") or site-plan-scene file
// ("Vorlix20-PSCENE"): its scene list, read with text mode 0 and
// SceneFileReading set. Nil when the file is a class stream.
std::unique_ptr<TVLO_SScenen> ReadOlderSectionScenesFile(TVorlixStream& S);
std::unique_ptr<TVLO_PScenen> ReadOlderSitePlanScenesFile(TVorlixStream& S);
