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

// clang-format on

namespace {

std::unique_ptr<TVClass_PenStylePalette>& SharedPenStyles() {
  static std::unique_ptr<TVClass_PenStylePalette> shared;
  return shared;
}

} // namespace

QString StyleNameAt(const TV_Vorlix& AList, qint32 AIndex) {
  const TV_Vorlix* item = AList.CollectionItemClass(AIndex);
  return item ? item->GetPVString(1) : QString();
}

void StyleListOptions(TCollectionOptions& AOptions, TV_VorlixClass AItemClass) {
  AOptions.CollectionClass = AItemClass;
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 1;
}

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
  return StyleNameAt(*this, AIndex);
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

TVClass_PenStylePalette* GlobalPenStyles() {
  return SharedPenStyles().get();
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

void FreePenStylePalette() {
  std::unique_ptr<TVClass_PenStylePalette> styles = std::move(SharedPenStyles());
  styles.reset();
}
