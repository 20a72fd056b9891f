// Layer classifications of a layer query: a condition over clause results
// that classifies one layer record, with sub-layer and groundwater
// conditions, a fill sign and a result expression.
#pragma once

#include "core/older/SObj_Query.h" // the layer-query enumerations
#include "core/TV_OBJ.h"

class TTV_ValidInfo;
class TVClass_GraphicSign;
class TVClass_IDList;

class TVClass_SVQ_LayerSearch : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_LayerSearch, TV_Vorlix)
public:
  TSVQ_LayerSearch LayerSearch() const {
    return static_cast<TSVQ_LayerSearch>(PV<TV_PropertyByte>(1));
  }
  void SetLayerSearch(TSVQ_LayerSearch AValue) { SetPV<TV_PropertyByte>(1, AValue); }
  TSVQ_LayerSub LayerSub() const { return static_cast<TSVQ_LayerSub>(PV<TV_PropertyByte>(2)); }
  void SetLayerSub(TSVQ_LayerSub AValue) { SetPV<TV_PropertyByte>(2, AValue); }
  TVClass_IDList* LayerSubMust() const;
  TSVQ_LayerSubOnlyExcl LayerSubOE() const {
    return static_cast<TSVQ_LayerSubOnlyExcl>(PV<TV_PropertyByte>(4));
  }
  void SetLayerSubOE(TSVQ_LayerSubOnlyExcl AValue) { SetPV<TV_PropertyByte>(4, AValue); }
  TVClass_IDList* LayerSubOEDef() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 43; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void InitHelp() override { SetHelpClassID(6395); }
};

class TVClass_SVQ_GroundWater : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_GroundWater, TV_Vorlix)
public:
  TSVQ_GrundWasser GroundWater() const {
    return static_cast<TSVQ_GrundWasser>(PV<TV_PropertyByte>(1));
  }
  void SetGroundWater(TSVQ_GrundWasser AValue) { SetPV<TV_PropertyByte>(1, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 79; }

protected:
  void InitHelp() override { SetHelpClassID(6399); }
};

class TVClass_SVQ_ResultParams : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_ResultParams, TV_Vorlix)
public:
  quint32 ResultGUID() const { return PV<TV_PropertyWord32>(1); }
  void SetResultGUID(quint32 AValue) { SetPV<TV_PropertyWord32>(1, AValue); }
  QString ResultExpression() const { return PV<TV_PropertyString>(2); }
  void SetResultExpression(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  // Lines "name=value"; "$name$" in a formula stands for the value.
  QString ResultParams() const { return PV<TV_PropertyString>(3); }
  void SetResultParams(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 46; }

protected:
  void InitHelp() override { SetHelpClassID(6407); }
};

class TVClass_SVQ_Layer : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Layer, TV_Vorlix)
public:
  quint16 LayerID() const { return PV<TV_PropertyWord16>(1); }
  void SetLayerID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString LayerName() const { return PV<TV_PropertyString>(2); }
  void SetLayerName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString LayerDef() const { return PV<TV_PropertyString>(3); }
  void SetLayerDef(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  TVClass_SVQ_LayerSearch* LayerSearch() const { return GetChild<TVClass_SVQ_LayerSearch>(4); }
  TVClass_SVQ_GroundWater* LayerGroundWater() const { return GetChild<TVClass_SVQ_GroundWater>(5); }
  TVClass_GraphicSign* LayerSign() const;
  TVClass_SVQ_ResultParams* LayerResult() const { return GetChild<TVClass_SVQ_ResultParams>(7); }
  TVClass_IDList* LayerSubMust() const { return LayerSearch()->LayerSubMust(); }
  TVClass_IDList* LayerSubOEDef() const { return LayerSearch()->LayerSubOEDef(); }

  // AFormula with the "$name$" result parameters replaced, computed; 0 with
  // CalcError set when it cannot be computed.
  double CalculateFormel(const QString& Formel, bool& CalcError) const;
  // AnID is in LayerSubMust or LayerSubOEDef.
  bool HasLinkToThisLayerID(quint16 AnID) const;

  // Set by the executor: the result expression uses the top or bottom depth.
  bool ExprHasDepthF = false;
  bool ExprHasDepthT = false;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 329; }
  qint32 GetHelpClassID(TV_Vorlix* AReferenzType) const override;
  void AfterAddCollectionItem(qint32 AIndex) override;
  void AfterUserAddCollectionItem() override;
  void TreeViewUI_CreateChildNodes() override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void CreateRuntimeFields() override;
  void AfterInitClass() override;
  void InitHelp() override { SetHelpClassID(6391); }
};

class TVClass_SVQ_Layers : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Layers, TV_Vorlix)
public:
  TVClass_SVQ_Layer* Layer(qint32 AIndex) const {
    return static_cast<TVClass_SVQ_Layer*>(CollectionItemClass(AIndex));
  }
  // The classification of that id; nil when none.
  TVClass_SVQ_Layer* FindLayer(quint16 AnID) const;
  // Some classification refers to AnID by its sub-layer lists.
  bool HasLinkToThisLayerID(quint16 AnID) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 329; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;

protected:
  void InitClassProperties() override;
};

// Clears the sort positions of a fill sign's two children, which the
// classification's own frame edits.
void SVQ_HideSignChildren(TVClass_GraphicSign* ASign);
