// Layer packets (runs of classified layers merged into one) and packet
// sequences (packets that must follow each other) of a layer query.
#pragma once

#include "core/older/SObj_Query.h" // the layer-query enumerations
#include "core/TV_OBJ.h"

#include <QStringList>

class TTV_ValidInfo;
class TVClass_GraphicSign;
class TVClass_IDList;
class TVClass_SVQ_GroundWater;
class TVClass_SVQ_ResultParams;

class TVClass_SVQ_PaketThickness : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_PaketThickness, TV_Vorlix)
public:
  bool LegeMaechtFest() const { return PV<TV_PropertyByte>(1) != 0; }
  void SetLegeMaechtFest(bool AValue) { SetPV<TV_PropertyByte>(1, quint8(AValue)); }
  bool MaechtIncZw() const { return PV<TV_PropertyByte>(2) != 0; }
  void SetMaechtIncZw(bool AValue) { SetPV<TV_PropertyByte>(2, quint8(AValue)); }
  double MinMaecht() const { return PV<TV_PropertyReal>(3); }
  void SetMinMaecht(double AValue) { SetPV<TV_PropertyReal>(3, AValue); }
  double MaxMaecht() const { return PV<TV_PropertyReal>(4); }
  void SetMaxMaecht(double AValue) { SetPV<TV_PropertyReal>(4, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 251; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void InitHelp() override { SetHelpClassID(6588); }
};

class TVClass_SVQ_PaketGeneral : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_PaketGeneral, TV_Vorlix)
public:
  bool UseMaechtEinzel() const { return PV<TV_PropertyByte>(1) != 0; }
  void SetUseMaechtEinzel(bool AValue) { SetPV<TV_PropertyByte>(1, quint8(AValue)); }
  double MaechtEinzel() const { return PV<TV_PropertyReal>(2); }
  void SetMaechtEinzel(double AValue) { SetPV<TV_PropertyReal>(2, AValue); }
  bool UseMaechtSumme() const { return PV<TV_PropertyByte>(3) != 0; }
  void SetUseMaechtSumme(bool AValue) { SetPV<TV_PropertyByte>(3, quint8(AValue)); }
  double MaechtSumme() const { return PV<TV_PropertyReal>(4); }
  void SetMaechtSumme(double AValue) { SetPV<TV_PropertyReal>(4, AValue); }
  bool UseAnzahlEinzel() const { return PV<TV_PropertyByte>(5) != 0; }
  void SetUseAnzahlEinzel(bool AValue) { SetPV<TV_PropertyByte>(5, quint8(AValue)); }
  qint16 AnzahlEinzel() const { return PV<TV_PropertyInt16>(6); }
  void SetAnzahlEinzel(qint16 AValue) { SetPV<TV_PropertyInt16>(6, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 328; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void InitHelp() override { SetHelpClassID(6592); }
};

// Storey numbers to keep (empty: all).
class TVClass_SVQ_Stockwerk : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Stockwerk, TV_Vorlix)
public:
  TVClass_IDList* StockwerkList() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 58; }
};

class TVClass_SVQ_Paket : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Paket, TV_Vorlix)
public:
  quint16 PaketID() const { return PV<TV_PropertyWord16>(1); }
  void SetPaketID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString PaketName() const { return PV<TV_PropertyString>(2); }
  void SetPaketName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  TVClass_IDList* LayerList() const;
  TVClass_SVQ_PaketThickness* PaketThickness() const {
    return GetChild<TVClass_SVQ_PaketThickness>(4);
  }
  TVClass_SVQ_PaketGeneral* PaketGeneral() const { return GetChild<TVClass_SVQ_PaketGeneral>(5); }
  TVClass_SVQ_Stockwerk* PaketStockwerk() const { return GetChild<TVClass_SVQ_Stockwerk>(6); }
  TVClass_GraphicSign* PaketSign() const;
  TVClass_SVQ_ResultParams* PaketResult() const;

  // With a fixed thickness, AMaecht lies within MaxMaecht / MinMaecht (inclusive).
  bool IsPaketMaxMaechtOK(double AMaecht) const;
  bool IsPaketMinMaechtOK(double AMaecht) const;
  // Enclosed layers are allowed at all.
  bool AllowEinSchalt() const;
  // Called before each execution.
  void Prepare();

  // Run-time: parameter references of the result expression and the last storey number given.
  QStringList ExprParams;
  qint32 ActStockNr = 0;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 327; }
  qint32 GetHelpClassID(TV_Vorlix* AReferenzType) const override;
  void AfterAddCollectionItem(qint32 AIndex) override;
  void AfterUserAddCollectionItem() override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void AfterInitClass() override;
  void InitHelp() override { SetHelpClassID(6584); }
};

class TVClass_SVQ_FolgeDepth : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_FolgeDepth, TV_Vorlix)
public:
  bool TiefenCheck() const { return PV<TV_PropertyByte>(1) != 0; }
  void SetTiefenCheck(bool AValue) { SetPV<TV_PropertyByte>(1, quint8(AValue)); }
  double TiefeMin() const { return PV<TV_PropertyReal>(2); }
  void SetTiefeMin(double AValue) { SetPV<TV_PropertyReal>(2, AValue); }
  double TiefeMax() const { return PV<TV_PropertyReal>(3); }
  void SetTiefeMax(double AValue) { SetPV<TV_PropertyReal>(3, AValue); }
  TSVQ_FolgenTiefe TiefenBereich() const {
    return static_cast<TSVQ_FolgenTiefe>(PV<TV_PropertyByte>(4));
  }
  void SetTiefenBereich(TSVQ_FolgenTiefe AValue) { SetPV<TV_PropertyByte>(4, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 251; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void InitHelp() override { SetHelpClassID(6623); }
};

class TVClass_SVQ_Folge : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Folge, TV_Vorlix)
public:
  quint16 FolgeID() const { return PV<TV_PropertyWord16>(1); }
  void SetFolgeID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString FolgeName() const { return PV<TV_PropertyString>(2); }
  void SetFolgeName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  // Packet ids from top to bottom; 0 stands for any packets in between.
  TVClass_IDList* PaketList() const;
  TVClass_SVQ_FolgeDepth* FolgeDepth() const { return GetChild<TVClass_SVQ_FolgeDepth>(4); }
  TVClass_SVQ_GroundWater* FolgeGroundWater() const;
  TVClass_SVQ_Stockwerk* FolgeStockwerk() const { return GetChild<TVClass_SVQ_Stockwerk>(6); }
  TVClass_GraphicSign* GetFolgeSign() const;
  TVClass_SVQ_ResultParams* GetFolgeResult() const;

  qint32 ActStockNr = 0;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 252; }
  qint32 GetHelpClassID(TV_Vorlix* AReferenzType) const override;
  void AfterAddCollectionItem(qint32 AIndex) override;
  void AfterUserAddCollectionItem() override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void AfterInitClass() override;
  void InitHelp() override { SetHelpClassID(6619); }
};

class TVClass_SVQ_Pakete : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Pakete, TV_Vorlix)
public:
  TVClass_SVQ_Paket* Paket(qint32 AIndex) const {
    return static_cast<TVClass_SVQ_Paket*>(CollectionItemClass(AIndex));
  }
  TVClass_SVQ_Paket* FindPaket(quint16 AnID) const;
  // Some packet lists the layer classification AnID.
  bool HasLinkToThisLayerID(quint16 AnID) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 327; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;

protected:
  void InitClassProperties() override;
};

class TVClass_SVQ_Folgen : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Folgen, TV_Vorlix)
public:
  TVClass_SVQ_Folge* Folge(qint32 AIndex) const {
    return static_cast<TVClass_SVQ_Folge*>(CollectionItemClass(AIndex));
  }
  TVClass_SVQ_Folge* FindFolge(quint16 AnID) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 252; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;

protected:
  void InitClassProperties() override;
};
