// User palettes: named sets of ready-made styles (fill signs, colours, line
// styles, fonts, symbols) kept as ".PAL" files in the palette folders. All
// are loaded at start-up; one is active.
#pragma once

#include "core/TV_OBJ.h"
#include "graphics/logconfig/TV_ColorPalette.h"

#include <memory>
#include <vector>

class TVClass_GraphicSignPalette : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GraphicSignPalette, TV_Vorlix)
};

class TVClass_LinePalette : public TV_Vorlix {
  VORLIX_CLASS(TVClass_LinePalette, TV_Vorlix)
};

class TVClass_FontPalette : public TV_Vorlix {
  VORLIX_CLASS(TVClass_FontPalette, TV_Vorlix)
};

class TVClass_SymbolPalette : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SymbolPalette, TV_Vorlix)
};

class TVClass_UserPalette : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_UserPalette, TV_Vorlix)
public:
  QString PaletteName() const { return PV<TV_PropertyString>(1); }
  void SetPaletteName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVClass_GraphicSignPalette* SignPalette() const {
    return GetChild<TVClass_GraphicSignPalette>(2);
  }
  TVClass_ColorPalette* ColorPalette() const { return GetChild<TVClass_ColorPalette>(3); }
  TVClass_LinePalette* LinePalette() const { return GetChild<TVClass_LinePalette>(4); }
  TVClass_FontPalette* FontPalette() const { return GetChild<TVClass_FontPalette>(5); }
  TVClass_SymbolPalette* SymbolPalette() const { return GetChild<TVClass_SymbolPalette>(6); }
  bool AssignBackColor() const { return PV<TV_PropertyByte>(7) != 0; }
  bool AssignSignColor() const { return PV<TV_PropertyByte>(8) != 0; }
  bool AssignSymbolOutLine() const { return PV<TV_PropertyByte>(9) != 0; }

  // Writes the palette to PaletteFileName.
  void SaveChanges();

  // "Vorlix-USRPAL" 3.0, older record number 1616.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Version 2 files hold single-byte texts. Files of versions 0 and 1 are
  // refused for now: their entries need the palette entry classes, and a
  // palette read without them would lose its entries when saved.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 85; }

  // The file the palette was read from and is saved to.
  QString PaletteFileName;

protected:
  void InitClassProperties() override;
  void InitHelp() override { SetHelpClassID(3231); }
};

class TGRF_UserPalettesREG {
public:
  // Loads every "*.PAL" of the ";"-separated folders, in file-name order;
  // unreadable files are left out. Without any palette one empty palette
  // "USER.PAL" of the first folder serves. The palette named AActivePal (ignoring
  // case, the last match wins) becomes active, else the first.
  void LoadPalettes(const QString& ASearchPath, const QString& AActivePal);
  qint32 Count() const { return static_cast<qint32>(FPalettes.size()); }
  TVClass_UserPalette* Palette(qint32 AIndex) const { return FPalettes.at(size_t(AIndex)).get(); }
  TVClass_UserPalette* ActiveUserPalette = nullptr;

private:
  std::vector<std::unique_ptr<TVClass_UserPalette>> FPalettes;
};

// The program's user palettes; nil before CreateUserPalettes and after FreeUserPalettes.
TGRF_UserPalettesREG* UserPalettes();
// Reads the palette folder and the active palette from the settings and loads the palettes.
void CreateUserPalettes();
void FreeUserPalettes();
