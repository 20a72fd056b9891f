// Reading of layer-query files: the current class stream, and the older
// stream record of files up to version 7, converted item by item.
#include "query/TV_SVQ_LayerQuery.h"

#include "config/VorlixSClassRegistration.h"
#include "core/older/SObj_Query.h"
#include "core/older/TSObject.h"
#include "core/VorlixIDList.h"
#include "graphics/primitives/TV_GraphicSign.h"
#include "query/TV_SVQ_Clausel.h"
#include "query/TV_SVQ_Layer.h"
#include "query/TV_SVQ_Paket.h"
#include "util/VorlixError.h"

namespace {

template <class T> const T* OlderItem(const TSVQ_ObjColl* AHolder, qint32 AIndex) {
  return AHolder && AHolder->Objekte ? dynamic_cast<const T*>(AHolder->Objekte->At(AIndex))
                                     : nullptr;
}

qint32 OlderCount(const TSVQ_ObjColl* AHolder) {
  return AHolder && AHolder->Objekte ? AHolder->Objekte->Count() : 0;
}

void SetIDs(TVClass_IDList* AList, const QString& AText) {
  AList->SetSeparatedIDs(AText, u',', true);
}

void ConvertSearchDef(const TSVQ_SearchDef* AOlder, TVClass_SVQ_SearchDef* ADef) {
  if (!AOlder) return;
  ADef->SetSingleDef(AOlder->SingleDef);
  ADef->SetSingleQuant(AOlder->SingleQuant);
  ADef->SetSingleFZ(AOlder->SingleFZ);
}

void ConvertClause(const TSVQ_Clausel& AOlder, TVClass_SVQ_Clausel& AClause) {
  AClause.SetClauselID(AOlder.ObjID);
  AClause.SetClauselName(AOlder.ObjName);
  AClause.SetClauselField(AOlder.ClauselField);
  ConvertSearchDef(AOlder.ClauselDef.get(), AClause.ClauselDef());
  ConvertSearchDef(AOlder.ClauselMainMust.get(), AClause.ClauselMainMust());
  ConvertSearchDef(AOlder.ClauselMainOEDef.get(), AClause.ClauselMainOEDef());
  ConvertSearchDef(AOlder.ClauselAttrMust.get(), AClause.ClauselAttrMust());
  ConvertSearchDef(AOlder.ClauselAttrOEDef.get(), AClause.ClauselAttrOEDef());
  AClause.ClauselTreePos()->SetClauselTreePosition(AOlder.ClauselTree);
  TVClass_SVQ_ClauselTransition* transition = AClause.ClauselTransition();
  transition->SetClauselTransition(AOlder.ClauselMain);
  transition->SetAllowTransition(AOlder.ClauselMainUeb);
  transition->SetAllowSequence(AOlder.ClauselMainAuf);
  transition->SetClauselMainOE(AOlder.ClauselMainOE);
  AClause.ClauselAttributes()->SetClauselAttributes(AOlder.ClauselAttr);
  AClause.ClauselAttributes()->SetClauselAttrOE(AOlder.ClauselAttrOE);
}

void ConvertLayer(const TSVQ_Layer& AOlder, const QString& ASignDesc, TVClass_SVQ_Layer& ALayer) {
  ALayer.SetLayerID(AOlder.ObjID);
  ALayer.SetLayerName(AOlder.ObjName);
  ALayer.SetLayerDef(AOlder.LayerDef);
  TVClass_SVQ_LayerSearch* search = ALayer.LayerSearch();
  search->SetLayerSearch(AOlder.LayerSearch);
  search->SetLayerSub(AOlder.LayerSub);
  SetIDs(search->LayerSubMust(), AOlder.LayerSubMust);
  search->SetLayerSubOE(AOlder.LayerSubOE);
  SetIDs(search->LayerSubOEDef(), AOlder.LayerSubOEDef);
  ALayer.LayerGroundWater()->SetGroundWater(AOlder.LayerWasser);
  ALayer.LayerSign()->SetVectorSign(ASignDesc, static_cast<quint16>(AOlder.LayerSignIdx),
                                    static_cast<qint32>(AOlder.LayerSignCol),
                                    static_cast<qint32>(AOlder.LayerSignBCol), 0);
  ALayer.LayerResult()->SetResultGUID(AOlder.LayerGUID);
  ALayer.LayerResult()->SetResultExpression(AOlder.LayerExpr);
}

void ConvertPaket(const TSVQ_Paket& AOlder, const QString& ASignDesc, TVClass_SVQ_Paket& APaket) {
  APaket.SetPaketID(AOlder.ObjID);
  APaket.SetPaketName(AOlder.ObjName);
  SetIDs(APaket.LayerList(), AOlder.LayerList);
  TVClass_SVQ_PaketThickness* thickness = APaket.PaketThickness();
  thickness->SetLegeMaechtFest(AOlder.LegeMaechtFest);
  thickness->SetMaechtIncZw(AOlder.MaechtIncZw);
  thickness->SetMinMaecht(AOlder.MinMaecht);
  thickness->SetMaxMaecht(AOlder.MaxMaecht);
  TVClass_SVQ_PaketGeneral* general = APaket.PaketGeneral();
  general->SetUseMaechtEinzel(AOlder.UseMaechtEinzel);
  general->SetMaechtEinzel(AOlder.MaechtEinzel);
  general->SetUseMaechtSumme(AOlder.UseMaechtSumme);
  general->SetMaechtSumme(AOlder.MaechtSumme);
  general->SetUseAnzahlEinzel(AOlder.UseAnzahlEinzel);
  general->SetAnzahlEinzel(AOlder.AnzahlEinzel);
  SetIDs(APaket.PaketStockwerk()->StockwerkList(), AOlder.StockNrList);
  APaket.PaketSign()->SetVectorSign(ASignDesc, static_cast<quint16>(AOlder.PaketSignIdx),
                                    static_cast<qint32>(AOlder.PaketSignCol),
                                    static_cast<qint32>(AOlder.PaketSignBCol), 0);
  APaket.PaketResult()->SetResultGUID(AOlder.PaketGUID);
  APaket.PaketResult()->SetResultExpression(AOlder.PaketExpr);
}

void ConvertFolge(const TSVQ_Folge& AOlder, const QString& ASignDesc, TVClass_SVQ_Folge& AFolge) {
  AFolge.SetFolgeID(AOlder.ObjID);
  AFolge.SetFolgeName(AOlder.ObjName);
  SetIDs(AFolge.PaketList(), AOlder.FolgeDef);
  TVClass_SVQ_FolgeDepth* depth = AFolge.FolgeDepth();
  depth->SetTiefenCheck(AOlder.TiefenCheck);
  depth->SetTiefeMin(AOlder.TiefeMin);
  depth->SetTiefeMax(AOlder.TiefeMax);
  depth->SetTiefenBereich(AOlder.TiefenBereich);
  AFolge.FolgeGroundWater()->SetGroundWater(AOlder.FolgeWasser);
  SetIDs(AFolge.FolgeStockwerk()->StockwerkList(), AOlder.StockNrList);
  AFolge.GetFolgeSign()->SetVectorSign(ASignDesc, static_cast<quint16>(AOlder.FolgeSignIdx),
                                       static_cast<qint32>(AOlder.FolgeSignCol),
                                       static_cast<qint32>(AOlder.FolgeSignBCol), 0);
  AFolge.GetFolgeResult()->SetResultGUID(AOlder.FolgeGUID);
}

void ConvertOperations(const TSVQ_ObjColl* AHolder, TV_Vorlix* ACollection) {
  for (qint32 i = 0; i < OlderCount(AHolder); ++i) {
    const auto* older = OlderItem<TSVQ_IDSammlung>(AHolder, i);
    if (!older) continue;
    auto* operation = ACollection->AddClassToCollection<TVClass_SVQ_Operation>();
    operation->SetOperationID(older->ObjID);
    operation->SetOperationName(older->ObjName);
    SetIDs(operation->GetIDs(), older->IDList);
  }
}

} // namespace

void TVClass_SVQ_LayerQuery::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi >= 9) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  // Versions 8 and older hold 8-bit texts; the mode is set back also when reading fails.
  TStreamStringModeScope older(0);
  if (version.VHi == 8) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  RegisterAllSClasses();
  // The header is the beginning of the older record itself.
  S.SetPosition(0);
  const std::unique_ptr<TSObject> record = S.Get();
  const auto* query = dynamic_cast<const TSVQ_Classification*>(record.get());
  if (!query) throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);
  ConvertOlderQuery(*query);
}

void TVClass_SVQ_LayerQuery::ConvertOlderQuery(const TSVQ_Classification& AOlder) {
  SetObjectTypeDesc(AOlder.Descriptor);
  SetSignDesc(AOlder.SignDesc);
  SetModifyTimeStamp(AOlder.ModiTimeStamp);
  TVClass_SVQ_Definitions* definitions = Definitions();
  for (qint32 i = 0; i < OlderCount(AOlder.CLClausels.get()); ++i)
    if (const auto* clause = OlderItem<TSVQ_Clausel>(AOlder.CLClausels.get(), i))
      ConvertClause(*clause, *definitions->Clausels()->AddClassToCollection<TVClass_SVQ_Clausel>());
  for (qint32 i = 0; i < OlderCount(AOlder.CLLayers.get()); ++i)
    if (const auto* layer = OlderItem<TSVQ_Layer>(AOlder.CLLayers.get(), i))
      ConvertLayer(*layer, AOlder.SignDesc,
                   *definitions->GetLayers()->AddClassToCollection<TVClass_SVQ_Layer>());
  for (qint32 i = 0; i < OlderCount(AOlder.CLPakete.get()); ++i)
    if (const auto* paket = OlderItem<TSVQ_Paket>(AOlder.CLPakete.get(), i))
      ConvertPaket(*paket, AOlder.SignDesc,
                   *definitions->Pakete()->AddClassToCollection<TVClass_SVQ_Paket>());
  for (qint32 i = 0; i < OlderCount(AOlder.CLFolgen.get()); ++i)
    if (const auto* folge = OlderItem<TSVQ_Folge>(AOlder.CLFolgen.get(), i))
      ConvertFolge(*folge, AOlder.SignDesc,
                   *definitions->Folgen()->AddClassToCollection<TVClass_SVQ_Folge>());
  ConvertOperations(AOlder.CLKlassen.get(), Execute()->Classifications());
  ConvertOperations(AOlder.CLGenerals.get(), Execute()->Generalisations());
  ConvertOperations(AOlder.CLAbfolgen.get(), Execute()->ProfileTypes());
  for (qint32 i = 0; i < OlderCount(AOlder.CLCalculations.get()); ++i) {
    const auto* older = OlderItem<TSVQ_Calculation>(AOlder.CLCalculations.get(), i);
    if (!older) continue;
    auto* calculation = Execute()->Calculations()->AddClassToCollection<TVClass_SVQ_Calculation>();
    calculation->SetCalculationID(older->ObjID);
    calculation->SetCalculationName(older->ObjName);
    calculation->SetCalculationBasis(older->CalcBasis);
    calculation->SetBasisID(older->BasisID);
    calculation->SetGeneralID(older->GeneralID);
    calculation->SetExpression(older->Formel);
  }
}
