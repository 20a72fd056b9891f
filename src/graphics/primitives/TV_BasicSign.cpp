#include "graphics/primitives/TV_BasicSign.h"

#include <utility>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_IntPoint2D, TV_Vorlix, {
  // ident  type                        default   JSON key
  {1,       VType<TV_PropertyInt32>,    {},       "X"},
  {2,       VType<TV_PropertyInt32>,    {},       "Y"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_IntPoints2D, TV_Vorlix, {
  {0,       VType<TVClass_IntPoint2D>,  {},       ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_IntRectangle, TV_Vorlix, {
  {1,       VType<TV_PropertyInt32>,    {},       "Left"},
  {2,       VType<TV_PropertyInt32>,    {},       "Top"},
  {3,       VType<TV_PropertyInt32>,    {},       "Right"},
  {4,       VType<TV_PropertyInt32>,    {},       "Bottom"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_BasicDrawCommand, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,     quint8(SymNull), "CommandType"},
  {2,       VType<TVClass_IntPoints2D>, {},       "Points"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_BasicDrawCommands, TV_Vorlix, {
  {0,       VType<TVClass_BasicDrawCommand>, {},  ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_BasicDrawCommandsSet, TV_Vorlix, {
  {0,       VType<TVClass_BasicDrawCommands>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_BasicSign, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,   {},       "SignNumber"},
  {2,       VType<TV_PropertyString>,   {},       "SignName"},
  {3,       VType<TV_PropertyByte>,     quint8(SgnInvalid), "SignType"},
  {4,       VType<TV_PropertyWord16>,   100,      "SignHWide"},
  {5,       VType<TV_PropertyWord16>,   100,      "SignVWide"},
  {6,       VType<TV_PropertyInt32>,    0xFFFFFF, "BKColor"},
  {7,       VType<TV_PropertyInt32>,    {},       "SYColor"},
  {8,       VType<TVClass_IntRectangle>, {},      "DrawExt"},
  {9,       VType<TVClass_BasicDrawCommandsSet>, {}, "FillDrawCommandsSet"},
  {10,      VType<TVClass_BasicDrawCommandsSet>, {}, "EmptyDrawCommandsSet"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_BasicSigns, TV_Vorlix, {
  {0,       VType<TVClass_BasicSign>,   {},       ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_BasicSymbol, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,   {},       "SymbolNumber"},
  {2,       VType<TV_PropertyString>,   {},       "SymbolName"},
  {3,       VType<TVClass_BasicDrawCommands>, {}, "FillDrawCommands"},
  {4,       VType<TVClass_BasicDrawCommands>, {}, "EmptyDrawCommands"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_BasicSymbols, TV_Vorlix, {
  {0,       VType<TVClass_BasicSymbol>, {},       ""},
})
// clang-format on

// --- Points and rectangles ---------------------------------------------------

TVClass_IntPoint2D* TVClass_IntPoints2D::AddPoint(qint32 AX, qint32 AY) {
  auto* point = AddClassToCollection<TVClass_IntPoint2D>();
  point->SetX(AX);
  point->SetY(AY);
  return point;
}

TVClass_IntPoint2D* TVClass_IntPoints2D::Point(qint32 AIndex) const {
  return static_cast<TVClass_IntPoint2D*>(CollectionItemClass(AIndex));
}

qint32 TVClass_IntPoints2D::GetX(qint32 AIndex) const {
  const TVClass_IntPoint2D* point = Point(AIndex);
  return point ? point->X() : 0;
}

qint32 TVClass_IntPoints2D::GetY(qint32 AIndex) const {
  const TVClass_IntPoint2D* point = Point(AIndex);
  return point ? point->Y() : 0;
}

void TVClass_IntPoints2D::SetX(qint32 AIndex, qint32 AValue) {
  if (TVClass_IntPoint2D* point = Point(AIndex)) point->SetX(AValue);
}

void TVClass_IntPoints2D::SetY(qint32 AIndex, qint32 AValue) {
  if (TVClass_IntPoint2D* point = Point(AIndex)) point->SetY(AValue);
}

void TVClass_IntPoints2D::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_IntPoint2D::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
}

void TVClass_IntPoints2D::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_IntPoint2D>();
}

void TVClass_IntRectangle::SetRect(qint32 ALeft, qint32 ATop, qint32 ARight, qint32 ABottom) {
  SetPV<TV_PropertyInt32>(1, ALeft);
  SetPV<TV_PropertyInt32>(2, ATop);
  SetPV<TV_PropertyInt32>(3, ARight);
  SetPV<TV_PropertyInt32>(4, ABottom);
}

// --- Commands ----------------------------------------------------------------

void TVClass_BasicDrawCommand::RotateLine() {
  TVClass_IntPoints2D* points = Points();
  qint32 x1 = points->GetX(0), y1 = points->GetY(0);
  qint32 x2 = points->GetX(1), y2 = points->GetY(1);
  if (y1 == y2) {
    if (x1 > x2) std::swap(x1, x2);
  } else if (x1 == x2) {
    if (y1 > y2) std::swap(y1, y2);
  } else if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  points->SetX(0, x1);
  points->SetY(0, y1);
  points->SetX(1, x2);
  points->SetY(1, y2);
}

void TVClass_BasicDrawCommands::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_BasicDrawCommand>();
}

void TVClass_BasicDrawCommandsSet::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_BasicDrawCommands>();
}

// --- Signs -------------------------------------------------------------------

void TVClass_BasicSign::PrepareCommandSets() {
  for (TVClass_BasicDrawCommandsSet* set : {FillDrawCommandsSet(), EmptyDrawCommandsSet()}) {
    while (set->Count() < 3)
      set->AddClassToCollection<TVClass_BasicDrawCommands>();
  }
}

TVClass_BasicDrawCommands* TVClass_BasicSign::GetCommands(qint32 AIndex, bool AFill) const {
  return (AFill ? FillDrawCommandsSet() : EmptyDrawCommandsSet())->Commands(AIndex);
}

bool TVClass_BasicSign::HasCommands() const {
  for (const bool fill : {true, false}) {
    for (qint32 i = 0; i < 3; ++i) {
      const TVClass_BasicDrawCommands* commands = GetCommands(i, fill);
      if (commands && commands->Count() > 0) return true;
    }
  }
  return false;
}

void TVClass_BasicSign::AfterInitClass() {
  inherited::AfterInitClass();
  PrepareCommandSets();
}

void TVClass_BasicSigns::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_BasicSign>();
}

// --- Symbols -------------------------------------------------------------------

TVClass_BasicSymbol* TVClass_BasicSymbols::AddSymbol(quint16 ANumber, const QString& AName) {
  auto* symbol = AddClassToCollection<TVClass_BasicSymbol>();
  symbol->SetSymbolNumber(ANumber);
  symbol->SetSymbolName(AName);
  return symbol;
}

void TVClass_BasicSymbols::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_BasicSymbol::StaticClass();
}

void TVClass_BasicSymbols::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_BasicSymbol>();
}
