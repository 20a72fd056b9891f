#include "graphics/logconfig/TV_ColorPalette.h"

#include "core/VorlixResText.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_NamedColor, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "EntryName"},
  {2,       VType<TV_PropertyInt32>,    {},      "Color"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ColorPalette, TV_Vorlix, {
  {0,       VType<TVClass_NamedColor>,  {},      ""},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_ColorPalette>& SharedDefaultPalette() {
  static std::unique_ptr<TVClass_ColorPalette> shared;
  return shared;
}

struct TDefaultColor {
  quint16 TextID;
  qint32 Color;
};

constexpr TDefaultColor DefaultColors[] = {
    {4246, 0x000000}, {4247, 0x000080}, {4248, 0x008000}, {4249, 0x008080},
    {4250, 0x800000}, {4251, 0x800080}, {4252, 0x808000}, {4253, 0x808080},
    {4254, 0xC0C0C0}, {4255, 0x0000FF}, {4256, 0x00FF00}, {4257, 0x00FFFF},
    {4258, 0xFF0000}, {4259, 0xFF00FF}, {4260, 0xFFFF00}, {4261, 0xFFFFFF},
};

// Colour segment definitions keep at least two source colours.
constexpr quint16 ColoredSegmentDefClassID = 1022;

} // namespace

QString TVClass_NamedColor::GetUserClassName() const {
  return TextOrResText(EntryName(), 1031);
}

TVClass_NamedColor* TVClass_ColorPalette::AddNamedColor(const QString& AName, qint32 AColor) {
  auto* entry = AddClassToCollection<TVClass_NamedColor>();
  entry->SetEntryName(AName);
  entry->SetColor(AColor);
  return entry;
}

QString TVClass_ColorPalette::GetUserClassName() const {
  return LoadResText(1233);
}

void TVClass_ColorPalette::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_NamedColor::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.PropsMsg = 0;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = HasAsParent(ColoredSegmentDefClassID) ? 2 : 1;
}

void TVClass_ColorPalette::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_NamedColor>();
}

void TVClass_ColorPalette::AfterInitClass() {
  inherited::AfterInitClass();
  if (Count() == 0) AddNamedColor(LoadResText(1042), 0);
  for (qint32 i = 0; i < Count(); ++i)
    static_cast<TV_Vorlix*>(At(i))->SortID = i + 1;
}

TVClass_ColorPalette* DefaultColorPalette() {
  if (!SharedDefaultPalette()) InitColorPalettes();
  return SharedDefaultPalette().get();
}

void InitColorPalettes() {
  if (!SharedDefaultPalette())
    SharedDefaultPalette() = TV_Vorlix::CreateGlobal<TVClass_ColorPalette>();
  TVClass_ColorPalette* palette = SharedDefaultPalette().get();
  palette->FreeAll();
  for (const TDefaultColor& color : DefaultColors)
    palette->AddNamedColor(LoadResText(color.TextID), color.Color);
}

void FreeColorPalettes() {
  std::unique_ptr<TVClass_ColorPalette> palette = std::move(SharedDefaultPalette());
  palette.reset();
}
