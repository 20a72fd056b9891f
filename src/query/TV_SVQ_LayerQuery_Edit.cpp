// The rules that keep the definitions of a layer query consistent while they
// are edited: which items may be deleted and which sub-layer searches are valid.
#include "query/TV_SVQ_LayerQuery.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "query/TV_SVQ_Clausel.h"
#include "query/TV_SVQ_Layer.h"
#include "util/VorlixFormat.h"

namespace {

QString LayerLabel(const TVClass_SVQ_Layer& ALayer) {
  return QStringLiteral("ID: ") + QString::number(ALayer.LayerID()) + QStringLiteral(" - ") +
         ALayer.LayerName();
}

bool InvalidWith(TTV_ValidInfo& ValidInfo, quint16 ATextID, const QString& AArgument) {
  ValidInfo.IsValid = false;
  ValidInfo.ErrorNumber = ATextID;
  ValidInfo.ErrorMessage = Format(LoadResText(ATextID), {AArgument});
  return false;
}

} // namespace

bool TVClass_SVQ_LayerQuery::CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) {
  AMessageText.clear();
  if (const auto* clause = dynamic_cast<const TVClass_SVQ_Clausel*>(AItem)) {
    QStringList ids;
    CollectLayerParams(0, ids, true);
    for (const QString& token : ids)
      if (GetClauselID(token) == clause->ClauselID()) {
        AMessageText = LoadResText(4120);
        return false;
      }
    return true;
  }
  if (const auto* layer = dynamic_cast<const TVClass_SVQ_Layer*>(AItem)) {
    if (Definitions()->GetLayers()->HasLinkToThisLayerID(layer->LayerID())) {
      AMessageText = LoadResText(4399);
      return false;
    }
    const TVClass_SVQ_Classifications* classifications = Execute()->Classifications();
    for (qint32 i = 0; i < classifications->Count(); ++i) {
      const auto* operation =
          static_cast<const TVClass_SVQ_Operation*>(classifications->CollectionItemClass(i));
      if (operation && operation->GetIDs()->HasID(layer->LayerID())) {
        AMessageText = LoadResText(4464);
        return false;
      }
    }
  }
  return true;
}

bool TVClass_SVQ_LayerQuery::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  const auto* search = dynamic_cast<const TVClass_SVQ_LayerSearch*>(AClass);
  if (!search) return true;
  const TVClass_SVQ_Layers* layers = Definitions()->GetLayers();
  const TSVQ_LayerSearch mode = search->LayerSearch();
  if ((mode == qls_egal || mode == qls_mainonly) &&
      (search->LayerSub() == qsu_can || search->LayerSub() == qsu_must)) {
    for (const TVClass_IDList* list : {search->LayerSubMust(), search->LayerSubOEDef()})
      for (qint32 i = 0; i < list->Count(); ++i)
        if (!layers->FindLayer(static_cast<quint16>(list->GetID(i))))
          return SVQ_Invalid(ValidInfo, 4395);
    for (const TVClass_IDList* list : {search->LayerSubMust(), search->LayerSubOEDef()})
      for (qint32 i = 0; i < list->Count(); ++i) {
        const TVClass_SVQ_Layer* named = layers->FindLayer(static_cast<quint16>(list->GetID(i)));
        if (named->LayerSearch()->LayerSearch() == qls_mainonly)
          return InvalidWith(ValidInfo, 4410, LayerLabel(*named));
      }
  }
  if (mode != qls_mainonly) return true;
  // A layer classification that confines the sub-layers of another one must
  // be able to match sub-layers.
  const auto* owner = dynamic_cast<const TVClass_SVQ_Layer*>(search->ParentVorlix);
  if (!owner) return true;
  for (qint32 i = 0; i < layers->Count(); ++i) {
    const TVClass_SVQ_Layer* other = layers->Layer(i);
    if (other && other->HasLinkToThisLayerID(owner->LayerID()))
      return InvalidWith(ValidInfo, 4409, LayerLabel(*other));
  }
  return true;
}
