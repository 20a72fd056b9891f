#include "query/TV_SVQ_Layer.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "data/records/Vorlix_FormelTree.h"
#include "graphics/primitives/TV_GraphicSign.h"
#include "query/TV_SVQ_Clausel.h"
#include "util/Ext_Str_Text.h"

#include <QRegularExpression>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_LayerSearch, TV_Vorlix, {
  // ident  type                          default    JSON key
  {1,       VType<TV_PropertyByte>,       qls_egal,  "LayerSearch"},
  {2,       VType<TV_PropertyByte>,       qsu_egal,  "LayerSub"},
  {3,       VType<TVClass_IDList>,        {},        "LayerSubMust"},
  {4,       VType<TV_PropertyByte>,       qsu_only,  "LayerSubOE"},
  {5,       VType<TVClass_IDList>,        {},        "LayerSubOEDef"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_GroundWater, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,       qlw_egal,  "GroundWater"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_ResultParams, TV_Vorlix, {
  {1,       VType<TV_PropertyWord32>,     0,         "ResultGUID"},
  {2,       VType<TV_PropertyString>,     {},        "ResultExpression"},
  {3,       VType<TV_PropertyString>,     {},        "ResultParams"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Layer, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,          0,   "LayerID"},
  {2,       VType<TV_PropertyString>,          {},  "LayerName"},
  {3,       VType<TV_PropertyString>,          {},  "LayerDef"},
  {4,       VType<TVClass_SVQ_LayerSearch>,    {},  "LayerSearch"},
  {5,       VType<TVClass_SVQ_GroundWater>,    {},  "LayerGroundWater"},
  {6,       VType<TVClass_GraphicSign>,        {},  "LayerSign"},
  {7,       VType<TVClass_SVQ_ResultParams>,   {},  "LayerResult"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Layers, TV_Vorlix, {})
// clang-format on

// --- Layer types, groundwater, result -----------------------------------------

TVClass_IDList* TVClass_SVQ_LayerSearch::LayerSubMust() const {
  return GetChild<TVClass_IDList>(3);
}
TVClass_IDList* TVClass_SVQ_LayerSearch::LayerSubOEDef() const {
  return GetChild<TVClass_IDList>(5);
}
QString TVClass_SVQ_LayerSearch::GetUserClassName() const {
  return LoadResText(2101);
}
bool TVClass_SVQ_LayerSearch::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  return SVQ_LayerQueryValid(this, AClass, ValidInfo);
}

QString TVClass_SVQ_GroundWater::GetUserClassName() const {
  return LoadResText(1068);
}

QString TVClass_SVQ_ResultParams::GetUserClassName() const {
  return LoadResText(4523);
}

// --- Classification ------------------------------------------------------------

TVClass_GraphicSign* TVClass_SVQ_Layer::LayerSign() const {
  return GetChild<TVClass_GraphicSign>(6);
}

void TVClass_SVQ_Layer::CreateRuntimeFields() {
  ExprHasDepthF = false;
  ExprHasDepthT = false;
}

void TVClass_SVQ_Layer::AfterInitClass() {
  inherited::AfterInitClass();
  SVQ_HideSignChildren(LayerSign());
}

double TVClass_SVQ_Layer::CalculateFormel(const QString& Formel, bool& CalcError) const {
  QString formula = Formel;
  static const QRegularExpression LineBreak(QStringLiteral("\r\n|\r|\n"));
  for (const QString& line : LayerResult()->ResultParams().split(LineBreak)) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    QString value = line.mid(equals + 1);
    value.replace(u',', u'.');
    formula = ReplaceAllTextIgnoreCase(formula, u'$' + line.left(equals) + u'$', value);
  }
  double value = 0;
  CalcError = !TryCalcFormulaValue(formula, value);
  return CalcError ? 0 : value;
}

bool TVClass_SVQ_Layer::HasLinkToThisLayerID(quint16 AnID) const {
  return LayerSubMust()->HasID(AnID) || LayerSubOEDef()->HasID(AnID);
}

QString TVClass_SVQ_Layer::GetUserClassName() const {
  return TextOrResText(LayerName(), 3469);
}

qint32 TVClass_SVQ_Layer::GetHelpClassID(TV_Vorlix* AReferenzType) const {
  if (!AReferenzType || AReferenzType == this) return HelpClassID();
  if (AReferenzType == LayerSearch()) return 6395;
  if (AReferenzType == LayerGroundWater()) return 6399;
  if (AReferenzType == static_cast<TV_Vorlix*>(LayerSign())) return 6403;
  if (AReferenzType == LayerResult()) return 6407;
  return HelpClassID();
}

void TVClass_SVQ_Layer::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  SVQ_GiveFreeID(this, false);
}

void TVClass_SVQ_Layer::AfterUserAddCollectionItem() {
  inherited::AfterUserAddCollectionItem();
  SVQ_GiveFreeID(this, true);
}

void TVClass_SVQ_Layer::TreeViewUI_CreateChildNodes() {
  TV_Vorlix* query = SVQ_LayerQueryOf(this);
  if (query && query->TreeViewUI_CanAddChildClass(LayerSearch()))
    TreeViewUI_AddChildNode(LayerSearch());
  TreeViewUI_AddChildNode(LayerGroundWater());
  TreeViewUI_AddChildNode(LayerSign());
  TreeViewUI_AddChildNode(LayerResult());
}

bool TVClass_SVQ_Layer::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& ValidInfo) {
  if (LayerName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
  if (LayerDef().isEmpty()) return SVQ_Invalid(ValidInfo, 4109);
  return true;
}

// --- Collection --------------------------------------------------------------------

void TVClass_SVQ_Layers::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_SVQ_Layer>();
}

TVClass_SVQ_Layer* TVClass_SVQ_Layers::FindLayer(quint16 AnID) const {
  return static_cast<TVClass_SVQ_Layer*>(CollectionClassItemByValue(1, AnID));
}

bool TVClass_SVQ_Layers::HasLinkToThisLayerID(quint16 AnID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Layer(i) && Layer(i)->HasLinkToThisLayerID(AnID)) return true;
  return false;
}

QString TVClass_SVQ_Layers::GetUserClassName() const {
  return LoadResText(4089);
}

void TVClass_SVQ_Layers::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  SVQ_CollectionInfo(ACollectionOptions, &TVClass_SVQ_Layer::StaticClass());
}

bool TVClass_SVQ_Layers::CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) {
  return SVQ_LayerQueryCanDelete(this, AItem, AMessageText);
}

void SVQ_HideSignChildren(TVClass_GraphicSign* ASign) {
  if (!ASign) return;
  ASign->GetSignDefs()->SortID = 0;
  ASign->GetColors()->SortID = 0;
}
