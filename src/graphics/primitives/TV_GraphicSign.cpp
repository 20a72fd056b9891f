#include "graphics/primitives/TV_GraphicSign.h"

#include "core/VorlixResText.h"
#include "graphics/primitives/TV_SignLib.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SingleSign, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyWord16>,     0,       "Index"},
  {2,       VType<TV_PropertyByte>,       1,       "Quantity"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MergedSign, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,       0,       "SignType"},
  {2,       VType<TV_PropertyString>,     {},      "SignTab"},
  {3,       VType<TVClass_SingleSign>,    {},      "MainSign1"},
  {4,       VType<TVClass_SingleSign>,    {},      "MainSign2"},
  {5,       VType<TVClass_SingleSign>,    {},      "MainSign3"},
  {6,       VType<TVClass_SingleSign>,    {},      "MainSign4"},
  {7,       VType<TVClass_SingleSign>,    {},      "SubSign"},
  {8,       VType<TV_PropertyWord16>,     0,       "AddSign1"},
  {9,       VType<TV_PropertyWord16>,     0,       "AddSign2"},
  {10,      VType<TV_PropertyWord16>,     0,       "AddSign3"},
  {11,      VType<TV_PropertyWord16>,     0,       "AddSign4"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SignColors, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,       false,    "UserColors"},
  {2,       VType<TV_PropertyInt32>,      0xFFFFFF, "BackColor"},
  {3,       VType<TV_PropertyInt32>,      0,        "SignColor"},
  {4,       VType<TV_PropertyByte>,       false,    "Transparent"},
  {5,       VType<TV_PropertyByte>,       0,        "PatternLineWidth"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_GraphicSign, TV_Vorlix, {
  {1,       VType<TVClass_MergedSign>,    {},      "SignDefs"},
  {2,       VType<TVClass_SignColors>,    {},      "Colors"},
})
// clang-format on

namespace {

quint8 AddSignIdent(qint32 AIdx) {
  return static_cast<quint8>(AIdx >= 1 && AIdx <= 4 ? 7 + AIdx : 8);
}

} // namespace

void TVClass_SingleSign::AfterInitClass() {
  inherited::AfterInitClass();
  if (Quantity() == 0 || Quantity() > 5) SetQuantity(1);
}

void TVClass_MergedSign::InitClassProperties() {
  inherited::InitClassProperties();
  // A new fill names the user's default library; a stored one keeps its own.
  if (!LoaderHasClass(2)) SetSignTab(DefaultSignTable());
}

TVClass_SingleSign* TVClass_MergedSign::MainSign(qint32 AIdx) const {
  return GetChild<TVClass_SingleSign>(static_cast<quint8>(AIdx >= 1 && AIdx <= 4 ? 2 + AIdx : 3));
}

quint16 TVClass_MergedSign::GetAddSign(qint32 AIdx) const {
  return PV<TV_PropertyWord16>(AddSignIdent(AIdx));
}

void TVClass_MergedSign::SetAddSign(qint32 AIdx, quint16 ASign) {
  SetPV<TV_PropertyWord16>(AddSignIdent(AIdx), ASign);
}

qint32 TVClass_MergedSign::MainSignC() const {
  qint32 count = 0;
  for (qint32 i = 1; i <= 4; ++i)
    if (MainSign(i)->Index() != 0) ++count;
  return count;
}

qint32 TVClass_MergedSign::AddSignC() const {
  qint32 count = 0;
  for (qint32 i = 1; i <= 4; ++i)
    if (GetAddSign(i) != 0) ++count;
  return count;
}

void TVClass_MergedSign::Clear() {
  for (TVClass_SingleSign* sign :
       {MainSign(1), MainSign(2), MainSign(3), MainSign(4), GetHelpSign()}) {
    sign->SetIndex(0);
    sign->SetQuantity(1);
  }
  for (qint32 i = 1; i <= 4; ++i)
    SetAddSign(i, 0);
}

QString TVClass_MergedSign::GetUserClassName() const {
  return LoadResText(1172);
}

QString TVClass_SignColors::GetUserClassName() const {
  return LoadResText(3086);
}

void TVClass_GraphicSign::InitClassProperties() {
  inherited::InitClassProperties();
  GetSignDefs()->SortID = 1;
  GetColors()->SortID = 2;
}

void TVClass_GraphicSign::SetVectorSign(const QString& ASignTab, quint16 ASignIdx, qint32 ASignCol,
                                        qint32 ASignBCol, quint16 ASignIdx2) {
  TVClass_MergedSign* defs = GetSignDefs();
  defs->Clear();
  defs->SetSignTab(ASignTab);
  defs->SetSignType(TVLBT_FillType::FTVL_Vector);
  defs->MainSign(1)->SetIndex(ASignIdx);
  defs->MainSign(1)->SetQuantity(1);
  defs->MainSign(2)->SetIndex(ASignIdx2);
  if (ASignIdx2 != 0) {
    defs->MainSign(1)->SetQuantity(3);
    defs->MainSign(2)->SetQuantity(3);
  }
  TVClass_SignColors* colors = GetColors();
  colors->SetBackColor(ASignBCol);
  colors->SetSignColor(ASignCol);
  colors->SetUserColors(true);
}

QString TVClass_GraphicSign::GetUserClassName() const {
  // Named by the first ancestor that gives the fill a meaning of its own.
  for (const TV_Vorlix* owner = ParentVorlix; owner; owner = owner->ParentVorlix) {
    const QString name = owner->ClassType().ClassName();
    if (name == QLatin1String("TVClass_VReportHeader") ||
        name == QLatin1String("TVClass_ReportLayout"))
      return LoadResText(1009);
    if (name == QLatin1String("TVClass_LogLayerSingleQuery") ||
        name == QLatin1String("TVClass_SVQ_Folge") || name == QLatin1String("TVClass_SVQ_Layer") ||
        name == QLatin1String("TVClass_SVQ_Paket"))
      return LoadResText(1561);
    if (name == QLatin1String("TVClass_ReportGrainConfigA") ||
        name == QLatin1String("TVClass_ReportGrainConfigF"))
      return LoadResText(3593);
  }
  return LoadResText(3085);
}
