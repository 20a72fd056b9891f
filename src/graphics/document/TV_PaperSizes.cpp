#include "graphics/document/TV_PaperSizes.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_PaperSize, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "Name"},
  {2,       VType<TV_PropertyReal>,     0.0,     "Width"},
  {3,       VType<TV_PropertyReal>,     0.0,     "Height"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_PaperSizes, TV_Vorlix, {
  {0,       VType<TVClass_PaperSize>,   {},      ""},
})
// clang-format on

namespace {

struct TStandardPaperSize {
  const char* Name;
  double Width;
  double Height;
};

// Centimetres, portrait.
constexpr TStandardPaperSize StandardPaperSizes[] = {
    {"A0", 84.1, 118.9},
    {"A1", 59.4, 84.1},
    {"A2", 42, 59.4},
    {"A3", 29.7, 42},
    {"A4", 21, 29.7},
    {"A5", 14.8, 21},
    {"A6", 10.5, 14.8},
    {"A7", 7.4, 10.5},
    {"A8", 5.2, 7.4},
    {"A9", 3.7, 5.2},
    {"A10", 2.6, 3.7},
    {"Extra", 30.48, 47.52},
    {"Tabloid", 27.94, 43.18},
    {"Legal", 21.59, 35.56},
    {"Legal 13", 21.59, 33.02},
    {"Letter", 21.59, 27.94},
    {"Executive", 18.41, 26.67},
    {"Statement", 13.97, 21.59},
    {"Commercial #10", 10.48, 24.13},
    {"Monarch", 9.84, 19.05},
    {"5 x 7 Card", 12.7, 17.78},
    {"4 x 6 Card", 10.16, 15.24},
};

} // namespace

void TVClass_PaperSize::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_PaperSize>())
    IsGraphicOnly = static_cast<const TVClass_PaperSize*>(ASource)->IsGraphicOnly;
}

void TVClass_PaperSizes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_PaperSize>();
}

TVClass_PaperSize* TVClass_PaperSizes::PaperSize(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_PaperSize>() ? static_cast<TVClass_PaperSize*>(item) : nullptr;
}

TVClass_PaperSize* TVClass_PaperSizes::AddPaperSize(const QString& AName, double AWidth,
                                                    double AHeight) {
  auto* size = AddClassToCollection<TVClass_PaperSize>();
  size->SetName(AName);
  size->SetWidth(AWidth);
  size->SetHeight(AHeight);
  return size;
}

void TVClass_PaperSizes::AddSystemPaperSizes() {
  for (const TStandardPaperSize& size : StandardPaperSizes)
    AddPaperSize(QString::fromLatin1(size.Name), size.Width, size.Height);
}

void TVClass_PaperSizes::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_PaperSize::StaticClass();
  ACollectionOptions.MinItemCount = 0;
}
