#include "graphics/primitives/TV_PenStylePalette.h"

#include "core/VorlixResText.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_UserPenStyleItem, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyWord32>,   {},      "DashLen"},
  {2,       VType<TV_PropertyWord32>,   {},      "SpaceLen"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UserPenStyleItems, TV_Vorlix, {
  {0,       VType<TVClass_UserPenStyleItem>, {},  ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_NamedPenStyle, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "Name"},
  {2,       VType<TV_PropertyWord32>,   {},      "WinStyle"},
  {3,       VType<TVClass_UserPenStyleItems>, {}, "Items"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_PenStylePalette, TV_Vorlix, {
  {0,       VType<TVClass_NamedPenStyle>, {},    ""},
})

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

std::unique_ptr<TVClass_PenStylePalette>& SharedPenStyles() {
  static std::unique_ptr<TVClass_PenStylePalette> shared;
  return shared;
}

std::unique_ptr<TVClass_BrushStylePalette>& SharedBrushStyles() {
  static std::unique_ptr<TVClass_BrushStylePalette> shared;
  return shared;
}

// The name at AIndex of a list whose entries keep their name in property 1.
QString NameAt(const TV_Vorlix& AList, qint32 AIndex) {
  const TV_Vorlix* item = AList.CollectionItemClass(AIndex);
  return item ? item->GetPVString(1) : QString();
}

void StyleListOptions(TCollectionOptions& AOptions, TV_VorlixClass AItemClass) {
  AOptions.CollectionClass = AItemClass;
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 1;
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

void TVClass_UserPenStyleItems::AddItem(quint32 ADashLen, quint32 ASpaceLen) {
  auto* item = AddClassToCollection<TVClass_UserPenStyleItem>();
  item->SetDashLen(ADashLen);
  item->SetSpaceLen(ASpaceLen);
}

void TVClass_UserPenStyleItems::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UserPenStyleItem>();
}

TVClass_NamedPenStyle* TVClass_PenStylePalette::AddPenStyle(const QString& AName,
                                                            quint32 AWinStyle) {
  auto* style = AddClassToCollection<TVClass_NamedPenStyle>();
  style->SetName(AName);
  style->SetWinStyle(AWinStyle);
  return style;
}

QString TVClass_PenStylePalette::GetPenStyleName(qint32 AIndex) const {
  return NameAt(*this, AIndex);
}

qint32 TVClass_PenStylePalette::GetPenStyleIndexByName(const QString& AName) const {
  return CollectionClassItemIndexByStringValue(1, AName, TStringSearchType::stst_IgnoreCase);
}

void TVClass_PenStylePalette::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  StyleListOptions(AOptions, &TVClass_NamedPenStyle::StaticClass());
}

void TVClass_PenStylePalette::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_NamedPenStyle>();
}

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
  return NameAt(*this, AIndex);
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

TVClass_PenStylePalette* GlobalPenStyles() {
  return SharedPenStyles().get();
}

TVClass_BrushStylePalette* GlobalBrushStyles() {
  return SharedBrushStyles().get();
}

void InitPenStylePalette() {
  if (!SharedPenStyles()) SharedPenStyles() = TV_Vorlix::CreateGlobal<TVClass_PenStylePalette>();
  TVClass_PenStylePalette* styles = SharedPenStyles().get();
  styles->FreeAll();
  styles->AddPenStyle(LoadResText(4262), 5);
  styles->AddPenStyle(LoadResText(4263), 0);
  styles->AddPenStyle(LoadResText(4264), 1)->Items()->AddItem(600, 200);
  styles->AddPenStyle(LoadResText(4265), 2)->Items()->AddItem(100, 100);
  TVClass_UserPenStyleItems* dashDot = styles->AddPenStyle(LoadResText(4266), 3)->Items();
  dashDot->AddItem(300, 200);
  dashDot->AddItem(100, 200);
  TVClass_UserPenStyleItems* dashDotDot = styles->AddPenStyle(LoadResText(4267), 4)->Items();
  dashDotDot->AddItem(300, 100);
  dashDotDot->AddItem(100, 100);
  dashDotDot->AddItem(100, 100);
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

void FreePenStylePalette() {
  std::unique_ptr<TVClass_PenStylePalette> styles = std::move(SharedPenStyles());
  styles.reset();
}

void FreeBrushStylePalette() {
  std::unique_ptr<TVClass_BrushStylePalette> styles = std::move(SharedBrushStyles());
  styles.reset();
}
