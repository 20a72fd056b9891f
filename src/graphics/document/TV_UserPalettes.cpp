#include "graphics/document/TV_UserPalettes.h"

#include "core/older/TSObject.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_GraphicSignPalette, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_LinePalette, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_FontPalette, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_SymbolPalette, TV_Vorlix, {})
// The sub-palettes carry sort positions; InitClassProperties declares them.
VORLIX_IMPLEMENT_CLASS(TVClass_UserPalette, TV_Vorlix, {})
// clang-format on

namespace {

std::unique_ptr<TGRF_UserPalettesREG>& SharedUserPalettes() {
  static std::unique_ptr<TGRF_UserPalettesREG> shared;
  return shared;
}

} // namespace

void TVClass_UserPalette::InitClassProperties() {
  inherited::InitClassProperties();
  InitProperty<TV_PropertyString>(1);
  InitVorlixClass<TVClass_GraphicSignPalette>(2, 1);
  InitVorlixClass<TVClass_ColorPalette>(3, 2);
  InitVorlixClass<TVClass_LinePalette>(4, 3);
  InitVorlixClass<TVClass_FontPalette>(5, 4);
  InitVorlixClass<TVClass_SymbolPalette>(6, 5);
  for (quint8 ident : {7, 8, 9}) {
    if (InitProperty<TV_PropertyByte>(ident)) SetPV<TV_PropertyByte>(ident, quint8(1));
  }
}

void TVClass_UserPalette::SaveChanges() {
  SaveVorlixClassToFile(PaletteFileName);
}

TSTMIdf& TVClass_UserPalette::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 1616;
  return StmIdf(QStringLiteral("Vorlix-USRPAL"));
}

void TVClass_UserPalette::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi >= 3) {
    inherited::LoadVorlixClassFromStream(S);
  } else if (version.VHi == 2) {
    TStreamStringModeScope ansiTexts(0);
    inherited::LoadVorlixClassFromStream(S);
  } else {
    throw EVorlixError::CreateRes(1630);
  }
}

QString TVClass_UserPalette::GetUserClassName() const {
  return TextOrResText(PaletteName(), 1042);
}

void TGRF_UserPalettesREG::LoadPalettes(const QString& ASearchPath, const QString& AActivePal) {
  qint32 activeIndex = 0;
  if (!ASearchPath.isEmpty()) {
    QStringList files;
    FindFilesInFolders(ASearchPath, QStringLiteral("*.PAL"), files, false);
    for (const QString& file : files) {
      auto palette = TV_Vorlix::CreateRoot<TVClass_UserPalette>();
      palette->PaletteFileName = file;
      try {
        palette->LoadVorlixClassFromFile(file, true);
      } catch (const Exception&) {
        // An unreadable palette is left out without a message.
        continue;
      }
      if (palette->PaletteName().compare(AActivePal, Qt::CaseInsensitive) == 0)
        activeIndex = Count();
      FPalettes.push_back(std::move(palette));
    }
  }
  if (FPalettes.empty()) {
    auto palette = TV_Vorlix::CreateRoot<TVClass_UserPalette>();
    // The first folder of the path keeps it: a path of several folders
    // would otherwise give a file name that is no path at all.
    QString folder = ASearchPath.section(u';', 0, 0).trimmed();
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\')) folder += u'/';
    palette->PaletteFileName = folder + QStringLiteral("USER.PAL");
    FPalettes.push_back(std::move(palette));
  }
  ActiveUserPalette = FPalettes.at(size_t(activeIndex)).get();
}

TGRF_UserPalettesREG* UserPalettes() {
  return SharedUserPalettes().get();
}

void CreateUserPalettes() {
  const QString key = QStringLiteral("ChildWindows\\GRFMAIN");
  const QString section = QStringLiteral("UserPalOpt");
  auto palettes = std::make_unique<TGRF_UserPalettesREG>();
  palettes->LoadPalettes(RegReadString(key, section, QStringLiteral("Directory"), QString()),
                         RegReadString(key, section, QStringLiteral("Active"), QString()));
  SharedUserPalettes() = std::move(palettes);
}

void FreeUserPalettes() {
  std::unique_ptr<TGRF_UserPalettesREG> palettes = std::move(SharedUserPalettes());
  palettes.reset();
}
