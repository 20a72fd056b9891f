#include "query/TV_SVQ_Paket.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "graphics/primitives/TV_GraphicSign.h"
#include "query/TV_SVQ_Clausel.h"
#include "query/TV_SVQ_Layer.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_PaketThickness, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyByte>,       false,   "LegeMaechtFest"},
  {2,       VType<TV_PropertyByte>,       true,    "MaechtIncZw"},
  {3,       VType<TV_PropertyReal>,       0.0,     "MinMaecht"},
  {4,       VType<TV_PropertyReal>,       0.0,     "MaxMaecht"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_PaketGeneral, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,       false,   "UseMaechtEinzel"},
  {2,       VType<TV_PropertyReal>,       0.0,     "MaechtEinzel"},
  {3,       VType<TV_PropertyByte>,       false,   "UseMaechtSumme"},
  {4,       VType<TV_PropertyReal>,       0.0,     "MaechtSumme"},
  {5,       VType<TV_PropertyByte>,       false,   "UseAnzahlEinzel"},
  {6,       VType<TV_PropertyInt16>,      0,       "AnzahlEinzel"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Stockwerk, TV_Vorlix, {
  {1,       VType<TVClass_IDList>,        {},      "StockwerkList"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Paket, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,           0,   "PaketID"},
  {2,       VType<TV_PropertyString>,           {},  "PaketName"},
  {3,       VType<TVClass_IDList>,              {},  "LayerList"},
  {4,       VType<TVClass_SVQ_PaketThickness>,  {},  "PaketThickness"},
  {5,       VType<TVClass_SVQ_PaketGeneral>,    {},  "PaketGeneral"},
  {6,       VType<TVClass_SVQ_Stockwerk>,       {},  "PaketStockwerk"},
  {7,       VType<TVClass_GraphicSign>,         {},  "PaketSign"},
  {8,       VType<TVClass_SVQ_ResultParams>,    {},  "PaketResult"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_FolgeDepth, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,       false,    "TiefenCheck"},
  {2,       VType<TV_PropertyReal>,       0.0,      "TiefeMin"},
  {3,       VType<TV_PropertyReal>,       0.0,      "TiefeMax"},
  {4,       VType<TV_PropertyByte>,       qlf_full, "TiefenBereich"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Folge, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,           0,   "FolgeID"},
  {2,       VType<TV_PropertyString>,           {},  "FolgeName"},
  {3,       VType<TVClass_IDList>,              {},  "PaketList"},
  {4,       VType<TVClass_SVQ_FolgeDepth>,      {},  "FolgeDepth"},
  {5,       VType<TVClass_SVQ_GroundWater>,     {},  "FolgeGroundWater"},
  {6,       VType<TVClass_SVQ_Stockwerk>,       {},  "FolgeStockwerk"},
  {7,       VType<TVClass_GraphicSign>,         {},  "FolgeSign"},
  {8,       VType<TVClass_SVQ_ResultParams>,    {},  "FolgeResult"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Pakete, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Folgen, TV_Vorlix, {})
// clang-format on

// --- Thickness, generalisation, storeys --------------------------------------------

QString TVClass_SVQ_PaketThickness::GetUserClassName() const {
  return LoadResText(2792);
}

bool TVClass_SVQ_PaketThickness::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& ValidInfo) {
  if (LegeMaechtFest() && MinMaecht() > MaxMaecht()) return SVQ_Invalid(ValidInfo, 4492);
  return true;
}

QString TVClass_SVQ_PaketGeneral::GetUserClassName() const {
  return LoadResText(4524);
}

bool TVClass_SVQ_PaketGeneral::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& ValidInfo) {
  if ((UseMaechtEinzel() && MaechtEinzel() == 0) || (UseMaechtSumme() && MaechtSumme() == 0) ||
      (UseAnzahlEinzel() && AnzahlEinzel() == 0))
    return SVQ_Invalid(ValidInfo, 4498);
  return true;
}

TVClass_IDList* TVClass_SVQ_Stockwerk::StockwerkList() const {
  return GetChild<TVClass_IDList>(1);
}

QString TVClass_SVQ_Stockwerk::GetUserClassName() const {
  return LoadResText(2103);
}

// --- Packet ----------------------------------------------------------------------

void TVClass_SVQ_Paket::InitClassProperties() {
  inherited::InitClassProperties();
  SVQ_SetSortIDs(this, {4, 5, 6, 7, 8});
}

void TVClass_SVQ_Paket::CreateRuntimeFields() {
  ExprParams.clear();
  ActStockNr = 0;
}

void TVClass_SVQ_Paket::AfterInitClass() {
  inherited::AfterInitClass();
  SVQ_HideSignChildren(PaketSign());
}

TVClass_IDList* TVClass_SVQ_Paket::LayerList() const {
  return GetChild<TVClass_IDList>(3);
}
TVClass_GraphicSign* TVClass_SVQ_Paket::PaketSign() const {
  return GetChild<TVClass_GraphicSign>(7);
}
TVClass_SVQ_ResultParams* TVClass_SVQ_Paket::PaketResult() const {
  return GetChild<TVClass_SVQ_ResultParams>(8);
}

bool TVClass_SVQ_Paket::IsPaketMaxMaechtOK(double AMaecht) const {
  return !PaketThickness()->LegeMaechtFest() || AMaecht <= PaketThickness()->MaxMaecht();
}

bool TVClass_SVQ_Paket::IsPaketMinMaechtOK(double AMaecht) const {
  return !PaketThickness()->LegeMaechtFest() || AMaecht >= PaketThickness()->MinMaecht();
}

bool TVClass_SVQ_Paket::AllowEinSchalt() const {
  const TVClass_SVQ_PaketGeneral* general = PaketGeneral();
  return general->UseMaechtEinzel() || general->UseMaechtSumme() || general->UseAnzahlEinzel();
}

void TVClass_SVQ_Paket::Prepare() {
  ExprParams.clear();
  ActStockNr = 0;
}

QString TVClass_SVQ_Paket::GetUserClassName() const {
  return TextOrResText(PaketName(), 3469);
}

qint32 TVClass_SVQ_Paket::GetHelpClassID(TV_Vorlix* AReferenzType) const {
  const std::pair<quint8, qint32> helps[] = {{4, 6588}, {5, 6592}, {6, 6596}, {7, 6600}, {8, 6604}};
  for (const auto& [ident, help] : helps)
    if (AReferenzType && AReferenzType == GetObject(ident)) return help;
  return HelpClassID();
}

void TVClass_SVQ_Paket::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  SVQ_GiveFreeID(this, false);
}

void TVClass_SVQ_Paket::AfterUserAddCollectionItem() {
  inherited::AfterUserAddCollectionItem();
  SVQ_GiveFreeID(this, true);
}

bool TVClass_SVQ_Paket::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  if (PaketName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
  if (LayerList()->Count() == 0) return SVQ_Invalid(ValidInfo, 4463);
  return SVQ_LayerQueryValid(this, AClass, ValidInfo);
}

// --- Sequence --------------------------------------------------------------------

QString TVClass_SVQ_FolgeDepth::GetUserClassName() const {
  return LoadResText(2104);
}

bool TVClass_SVQ_FolgeDepth::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& ValidInfo) {
  if (TiefenCheck() && TiefeMin() > TiefeMax()) return SVQ_Invalid(ValidInfo, 4511);
  return true;
}

void TVClass_SVQ_Folge::InitClassProperties() {
  inherited::InitClassProperties();
  // The result parameters have no sort position of their own.
  SVQ_SetSortIDs(this, {4, 5, 6, 7});
}

void TVClass_SVQ_Folge::CreateRuntimeFields() {
  ActStockNr = 0;
}

void TVClass_SVQ_Folge::AfterInitClass() {
  inherited::AfterInitClass();
  SVQ_HideSignChildren(GetFolgeSign());
}

TVClass_IDList* TVClass_SVQ_Folge::PaketList() const {
  return GetChild<TVClass_IDList>(3);
}
TVClass_SVQ_GroundWater* TVClass_SVQ_Folge::FolgeGroundWater() const {
  return GetChild<TVClass_SVQ_GroundWater>(5);
}
TVClass_GraphicSign* TVClass_SVQ_Folge::GetFolgeSign() const {
  return GetChild<TVClass_GraphicSign>(7);
}
TVClass_SVQ_ResultParams* TVClass_SVQ_Folge::GetFolgeResult() const {
  return GetChild<TVClass_SVQ_ResultParams>(8);
}

QString TVClass_SVQ_Folge::GetUserClassName() const {
  return TextOrResText(FolgeName(), 3469);
}

qint32 TVClass_SVQ_Folge::GetHelpClassID(TV_Vorlix* AReferenzType) const {
  const std::pair<quint8, qint32> helps[] = {{4, 6623}, {5, 6642}, {6, 6627}, {7, 6631}, {8, 6635}};
  for (const auto& [ident, help] : helps)
    if (AReferenzType && AReferenzType == GetObject(ident)) return help;
  return HelpClassID();
}

void TVClass_SVQ_Folge::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  SVQ_GiveFreeID(this, false);
}

void TVClass_SVQ_Folge::AfterUserAddCollectionItem() {
  inherited::AfterUserAddCollectionItem();
  SVQ_GiveFreeID(this, true);
}

bool TVClass_SVQ_Folge::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  if (FolgeName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
  const TVClass_IDList* list = PaketList();
  if (list->Count() < 2) return SVQ_Invalid(ValidInfo, 4513);
  if (list->GetID(0) == 0 || list->GetID(list->Count() - 1) == 0)
    return SVQ_Invalid(ValidInfo, 4514);
  return SVQ_LayerQueryValid(this, AClass, ValidInfo);
}

// --- Collections -------------------------------------------------------------------

void TVClass_SVQ_Pakete::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_SVQ_Paket>();
}

TVClass_SVQ_Paket* TVClass_SVQ_Pakete::FindPaket(quint16 AnID) const {
  return static_cast<TVClass_SVQ_Paket*>(CollectionClassItemByValue(1, AnID));
}

bool TVClass_SVQ_Pakete::HasLinkToThisLayerID(quint16 AnID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Paket(i) && Paket(i)->LayerList()->HasID(AnID)) return true;
  return false;
}

QString TVClass_SVQ_Pakete::GetUserClassName() const {
  return LoadResText(4458);
}

void TVClass_SVQ_Pakete::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  SVQ_CollectionInfo(ACollectionOptions, &TVClass_SVQ_Paket::StaticClass());
}

bool TVClass_SVQ_Pakete::CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) {
  return SVQ_LayerQueryCanDelete(this, AItem, AMessageText);
}

void TVClass_SVQ_Folgen::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_SVQ_Folge>();
}

TVClass_SVQ_Folge* TVClass_SVQ_Folgen::FindFolge(quint16 AnID) const {
  return static_cast<TVClass_SVQ_Folge*>(CollectionClassItemByValue(1, AnID));
}

QString TVClass_SVQ_Folgen::GetUserClassName() const {
  return LoadResText(4466);
}

void TVClass_SVQ_Folgen::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  SVQ_CollectionInfo(ACollectionOptions, &TVClass_SVQ_Folge::StaticClass());
}

bool TVClass_SVQ_Folgen::CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) {
  return SVQ_LayerQueryCanDelete(this, AItem, AMessageText);
}
