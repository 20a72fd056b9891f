#include "graphics/primitives/TV_BrushStylePalette.h"

#include "core/VorlixResText.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_NamedBrushStyle, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "Name"},
  {2,       VType<TV_PropertyWord32>,   {},      "WinBrushStyle"},
  {3,       VType<TV_PropertyWord32>,   {},      "WinBrushHatch"},
  {4,       VType<TV_PropertyString>,   {},      "HatchResourceName"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_BrushStylePalette, TV_Vorlix, {
  {0,       VType<TVClass_NamedBrushStyle>, {},  ""},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_BrushStylePalette>& SharedBrushStyles() {
  static std::unique_ptr<TVClass_BrushStylePalette> shared;
  return shared;
}

struct TBrushRow {
  quint16 TextID;
  quint32 Style;
  quint32 Hatch;
  const char* Pattern;
};

constexpr TBrushRow BrushRows[] = {
    {4268, 1, 0, ""},      {4269, 0, 0, ""},       {4270, 2, 3, ""},      {4271, 2, 4, ""},
    {4272, 2, 5, ""},      {4273, 2, 2, ""},       {4274, 2, 0, ""},      {4275, 2, 1, ""},
    {4276, 3, 0, "Left2"}, {4277, 3, 0, "Right2"}, {4278, 3, 0, "Down2"}, {4279, 3, 0, "Up2"},
    {4280, 3, 0, "Dot1"},  {4281, 3, 0, "Dot2"},   {4282, 3, 0, "Dot3"},  {4283, 3, 0, "Dot4"},
    {4284, 3, 0, "Dot5"},  {4285, 3, 0, "Dot6"},   {4286, 3, 0, "Block"}, {4287, 3, 0, "Wand"},
};

} // namespace

TVClass_NamedBrushStyle*
TVClass_BrushStylePalette::AddBrushStyle(const QString& AName, quint32 AWinBrushStyle,
                                         quint32 AWinBrushHatch,
                                         const QString& AHatchResourceName) {
  auto* style = AddClassToCollection<TVClass_NamedBrushStyle>();
  style->SetName(AName);
  style->SetWinBrushStyle(AWinBrushStyle);
  style->SetWinBrushHatch(AWinBrushHatch);
  style->SetHatchResourceName(AHatchResourceName);
  return style;
}

QString TVClass_BrushStylePalette::GetBrushStyleName(qint32 AIndex) const {
  return StyleNameAt(*this, AIndex);
}

qint32 TVClass_BrushStylePalette::GetBrushStyleIndexByName(const QString& AName) const {
  return CollectionClassItemIndexByStringValue(1, AName, TStringSearchType::stst_IgnoreCase);
}

void TVClass_BrushStylePalette::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  StyleListOptions(AOptions, &TVClass_NamedBrushStyle::StaticClass());
}

void TVClass_BrushStylePalette::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_NamedBrushStyle>();
}

TVClass_BrushStylePalette* GlobalBrushStyles() {
  return SharedBrushStyles().get();
}

void InitBrushStylePalette() {
  if (!SharedBrushStyles())
    SharedBrushStyles() = TV_Vorlix::CreateGlobal<TVClass_BrushStylePalette>();
  TVClass_BrushStylePalette* styles = SharedBrushStyles().get();
  styles->FreeAll();
  for (const TBrushRow& row : BrushRows)
    styles->AddBrushStyle(LoadResText(row.TextID), row.Style, row.Hatch,
                          QString::fromLatin1(row.Pattern));
}

void FreeBrushStylePalette() {
  std::unique_ptr<TVClass_BrushStylePalette> styles = std::move(SharedBrushStyles());
  styles.reset();
}
