// Named colour lists, and the program-wide default palette of sixteen named
// colours that sign libraries without colour table fall back to.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_NamedColor : public TV_Vorlix {
  VORLIX_CLASS(TVClass_NamedColor, TV_Vorlix)
public:
  QString EntryName() const { return PV<TV_PropertyString>(1); }
  void SetEntryName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  // A Windows colour value ($00BBGGRR).
  qint32 Color() const { return PV<TV_PropertyInt32>(2); }
  void SetColor(qint32 AValue) { SetPV<TV_PropertyInt32>(2, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 86; }

protected:
  void InitHelp() override { SetHelpClassID(3231); }
};

class TVClass_ColorPalette : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ColorPalette, TV_Vorlix)
public:
  TVClass_NamedColor* NamedColor(qint32 AIndex) const {
    return static_cast<TVClass_NamedColor*>(At(AIndex));
  }
  TVClass_NamedColor* AddNamedColor(const QString& AName, qint32 AColor);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 68; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  // Never empty: one "untitled" entry of colour 0.
  void AfterInitClass() override;
};

// The default palette, created on first use.
TVClass_ColorPalette* DefaultColorPalette();
// Refills the default palette in the user's language (start-up, language change).
void InitColorPalettes();
// Frees the default palette (shut-down).
void FreeColorPalettes();
