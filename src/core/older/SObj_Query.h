// Older object queries ("Vorlix30-LOCMESQUERY"), layer-description queries
// ("Vorlix-VLQOBJECT"), SEP column layouts ("Vorlix20-IXFLTS") and sounding
// import filters ("Vorlix-SONFLT"). Read only; the query conversion and the
// SEP and sounding readers take them over.
#pragma once

#include "core/older/TSObject.h"

#include <array>

class TSVO_InvID;
class TIVO_Selections;

// --- Object queries

enum TVQ_ObjQueryType : quint8 { lqt_SinglePrjSQL, lqt_MultiPrjSQL, lqt_Group };
enum TVQ_ObjQuerySubType : quint8 { lqst_LOC, lqst_MES };
enum TVQ_ObjQueryArt : quint8 {
  lqa_AllLocs,
  lqa_LocTypes,
  lqa_User,
  lqa_InvTypes,
  lqa_SysConfig,
  lqa_ExtObj,
};
enum TVQ_ObjectType : quint8 {
  lqot_Unknown,
  lqot_Location,
  lqot_Mespoint,
  lqot_Project,
  lqot_DataBase,
};

class TVQ_AndClausel : public TSObject {
  SOBJECT_CLASS(TVQ_AndClausel)
public:
  void Load(TSReader& S) override;

  QString TabField; // table and field
  QString Clausel;  // the condition
};

// One OR group of a where-clause.
class TVQ_OrClausel : public TSObject {
  SOBJECT_CLASS(TVQ_OrClausel)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> AndClausels; // of TVQ_AndClausel
};

class TVQ_VisualField : public TSObject {
  SOBJECT_CLASS(TVQ_VisualField)
public:
  void Load(TSReader& S) override;

  QString VisField;
  QString ExtText;
  quint8 SortOrder = 0; // 0 to 2
};

// One partial query.
class TVQ_Abfrage : public TSObject {
  SOBJECT_CLASS(TVQ_Abfrage)
public:
  void Load(TSReader& S) override;

  QString QName;
  QString QType;
  std::unique_ptr<TColl> Where;     // of TVQ_OrClausel
  std::unique_ptr<TColl> VisFields; // of TVQ_VisualField
  bool UseAlternateSQL = false;
  QString AlternateSQL; // used instead of the built statement when set
};

// The objects a group query collects.
class TVQ_BasicObj : public TSObject {};

class TVQ_Location : public TVQ_BasicObj {
  SOBJECT_CLASS(TVQ_Location)
public:
  void Load(TSReader& S) override;

  qint16 FPrjIdx = 0;
  qint16 QuIdx = 0;
  QString FPrjID;
  qint16 FLocID = 0;
  QString LocName;
};

class TVQ_InvID : public TVQ_BasicObj {
  SOBJECT_CLASS(TVQ_InvID)
public:
  TVQ_InvID();
  ~TVQ_InvID() override;
  void Load(TSReader& S) override;
  QString InvIDAsString() const;

  qint16 FPrjIdx = 0;
  qint16 QuIdx = 0;
  std::unique_ptr<TSVO_InvID> InvIDObj;
  QString MesName;
};

class TVQ_Object : public TVQ_BasicObj {
  SOBJECT_CLASS(TVQ_Object)
public:
  TVQ_Object();
  ~TVQ_Object() override;
  void Load(TSReader& S) override;

  TVQ_ObjectType ObjType = lqot_Unknown;
  qint16 FPrjIdx = 0;
  std::unique_ptr<TSVO_InvID> InvIDObj;
  QString VisName;
};

// The root of an object-query file.
class TVQ_ObjQuery : public TSObject {
  SOBJECT_CLASS(TVQ_ObjQuery)
public:
  TVQ_ObjQuery();
  ~TVQ_ObjQuery() override;
  void Load(TSReader& S) override;

  QString LocQueryName;
  TVQ_ObjQuerySubType ObjQuerySubType = lqst_LOC;
  TVQ_ObjQueryType ObjQueryType = lqt_SinglePrjSQL;
  TVQ_ObjQueryArt ObjQueryArt = lqa_AllLocs;
  bool ShowValues = false;
  std::unique_ptr<TColl> TeilAbfragen; // of TVQ_Abfrage
  std::unique_ptr<TColl> QueryPrjList;
  std::unique_ptr<TColl> QueryObjList; // of TVQ_BasicObj
  quint8 TeilQuerySortO = 0;
  std::unique_ptr<TIVO_Selections> Selections;
};

// --- Layer queries

enum TSVQ_CodePosTree : quint8 { qcpt_egal, qcpt_main, qcpt_attr };
enum TSVQ_CodePosMain : quint8 { qcpm_egal, qcpm_allein, qcpm_can, qcpm_must };
enum TSVQ_CodePosAttr : quint8 { qcpa_egal, qcpa_ohne, qcpa_can, qcpa_must };
enum TSVQ_CodePosOnlyExcl : quint8 { qcp_only, qcp_excl };
enum TSVQ_LayerSearch : quint8 { qls_egal, qls_subonly, qls_mainonly };
enum TSVQ_LayerSub : quint8 { qsu_egal, qsu_ohne, qsu_can, qsu_must };
enum TSVQ_LayerSubOnlyExcl : quint8 { qsu_only, qsu_excl };
enum TSVQ_GrundWasser : quint8 { qlw_egal, qlw_oben, qlw_unten, qlw_zwischen };
enum TSVQ_FolgenTiefe : quint8 { qlf_begin, qlf_full, qlf_end };
enum TSVQ_CalcBasis : quint8 { qlc_layer, qlc_paket, qlc_geothermic, qlc_MultiClassification };

// The base of the entries of a layer query.
class TSVO_IDNameObj : public TSObject {
public:
  void Load(TSReader& S) override;

  quint16 ObjID = 0;
  QString ObjName;
};

// An entry that lists other entries by id.
class TSVQ_IDSammlung : public TSVO_IDNameObj {
public:
  void Load(TSReader& S) override;

  QString IDList;
};

// The base of the holders of a layer query's entries.
class TSVQ_ObjColl : public TSObject {
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> Objekte;
};

// A holder as code builds it, with an empty collection.
template <class T> std::unique_ptr<T> NewSVQHolder() {
  auto holder = std::make_unique<T>();
  holder->Objekte = std::make_unique<TColl>();
  return holder;
}

// One code condition.
class TSVQ_SearchDef : public TSObject {
  SOBJECT_CLASS(TSVQ_SearchDef)
public:
  void Load(TSReader& S) override;

  QString SingleDef;
  QString SingleQuant;
  QString SingleFZ;
};

// A code clause.
class TSVQ_Clausel : public TSVO_IDNameObj {
  SOBJECT_CLASS(TSVQ_Clausel)
public:
  void Load(TSReader& S) override;

  qint32 ClauselOpt = 0;
  QString ClauselField;
  std::unique_ptr<TSVQ_SearchDef> ClauselDef;
  TSVQ_CodePosTree ClauselTree = qcpt_egal;
  TSVQ_CodePosMain ClauselMain = qcpm_egal;
  bool ClauselMainUeb = false;
  bool ClauselMainAuf = false;
  std::unique_ptr<TSVQ_SearchDef> ClauselMainMust;
  TSVQ_CodePosOnlyExcl ClauselMainOE = qcp_only;
  std::unique_ptr<TSVQ_SearchDef> ClauselMainOEDef;
  TSVQ_CodePosAttr ClauselAttr = qcpa_egal;
  std::unique_ptr<TSVQ_SearchDef> ClauselAttrMust;
  TSVQ_CodePosOnlyExcl ClauselAttrOE = qcp_only;
  std::unique_ptr<TSVQ_SearchDef> ClauselAttrOEDef;
};

// A layer class.
class TSVQ_Layer : public TSVO_IDNameObj {
  SOBJECT_CLASS(TSVQ_Layer)
public:
  void Load(TSReader& S) override;

  qint32 LayerOpt = 0;
  QString LayerDef;
  TSVQ_LayerSearch LayerSearch = qls_egal;
  TSVQ_LayerSub LayerSub = qsu_egal;
  QString LayerSubMust;
  TSVQ_LayerSubOnlyExcl LayerSubOE = qsu_only;
  QString LayerSubOEDef;
  TSVQ_GrundWasser LayerWasser = qlw_egal; // groundwater position
  qint16 LayerSignIdx = 0;                 // sign number
  quint32 LayerSignCol = 0;
  quint32 LayerSignBCol = 0; // background colour
  quint32 LayerGUID = 0;
  QString LayerExpr;
};

// A layer package; the Maecht fields hold thicknesses, the Anzahl fields counts.
class TSVQ_Paket : public TSVO_IDNameObj {
  SOBJECT_CLASS(TSVQ_Paket)
public:
  void Load(TSReader& S) override;

  QString LayerList;
  bool Dummy1 = false;
  bool UseMaechtEinzel = false;
  double MaechtEinzel = 0;
  bool UseMaechtSumme = false;
  double MaechtSumme = 0;
  bool UseAnzahlEinzel = false;
  qint16 AnzahlEinzel = 0;
  bool LegeMaechtFest = false;
  bool MaechtIncZw = false;
  double MinMaecht = 0;
  double MaxMaecht = 0;
  bool MinGEDummy = false;
  bool MaxGEDummy = false;
  qint16 PaketSignIdx = 0;
  quint32 PaketSignCol = 0;
  quint32 PaketSignBCol = 0;
  QString StockNrList;
  QString PaketExpr;
  quint32 PaketGUID = 0;
};

// A layer sequence.
class TSVQ_Folge : public TSVO_IDNameObj {
  SOBJECT_CLASS(TSVQ_Folge)
public:
  void Load(TSReader& S) override;

  QString FolgeDef;
  qint16 FolgeSignIdx = 0;
  quint32 FolgeSignCol = 0;
  quint32 FolgeSignBCol = 0;
  quint32 FolgeGUID = 0;
  bool TiefenCheck = false; // the depth range applies
  double TiefeMin = 0;
  double TiefeMax = 0;
  TSVQ_FolgenTiefe TiefenBereich = qlf_begin;
  TSVQ_GrundWasser FolgeWasser = qlw_egal;
  QString StockNrList;
};

class TSVQ_Calculation : public TSVO_IDNameObj {
  SOBJECT_CLASS(TSVQ_Calculation)
public:
  void Load(TSReader& S) override;

  TSVQ_CalcBasis CalcBasis = qlc_layer;
  quint16 BasisID = 0;
  QString Formel; // the formula
  quint16 GeneralID = 0;
};

class TSVQ_Klass : public TSVQ_IDSammlung {
  SOBJECT_CLASS(TSVQ_Klass)
};

class TSVQ_General : public TSVQ_IDSammlung {
  SOBJECT_CLASS(TSVQ_General)
};

class TSVQ_Abfolge : public TSVQ_IDSammlung {
  SOBJECT_CLASS(TSVQ_Abfolge)
};

class TSVQ_Clausels : public TSVQ_ObjColl {
  SOBJECT_CLASS(TSVQ_Clausels)
};

class TSVQ_Layers : public TSVQ_ObjColl {
  SOBJECT_CLASS(TSVQ_Layers)
};

class TSVQ_Pakete : public TSVQ_ObjColl {
  SOBJECT_CLASS(TSVQ_Pakete)
};

class TSVQ_Folgen : public TSVQ_ObjColl {
  SOBJECT_CLASS(TSVQ_Folgen)
};

class TSVQ_Klassen : public TSVQ_ObjColl {
  SOBJECT_CLASS(TSVQ_Klassen)
};

class TSVQ_Generals : public TSVQ_ObjColl {
  SOBJECT_CLASS(TSVQ_Generals)
};

class TSVQ_Abfolgen : public TSVQ_ObjColl {
  SOBJECT_CLASS(TSVQ_Abfolgen)
};

class TSVQ_Calculations : public TSVQ_ObjColl {
  SOBJECT_CLASS(TSVQ_Calculations)
};

// The root of a layer-query file.
class TSVQ_Classification : public TSObject {
  SOBJECT_CLASS(TSVQ_Classification)
public:
  void Load(TSReader& S) override;

  QString Descriptor;
  QString SignDesc;         // descriptor of a sign library
  QString GUDicDesc;        // descriptor of a dictionary
  double ModiTimeStamp = 0; // date and time of the last change
  std::unique_ptr<TSVQ_Clausels> CLClausels;
  std::unique_ptr<TSVQ_Layers> CLLayers;
  std::unique_ptr<TSVQ_Klassen> CLKlassen;
  std::unique_ptr<TSVQ_Pakete> CLPakete;
  std::unique_ptr<TSVQ_Generals> CLGenerals;
  std::unique_ptr<TSVQ_Folgen> CLFolgen;
  std::unique_ptr<TSVQ_Abfolgen> CLAbfolgen;
  std::unique_ptr<TSVQ_Calculations> CLCalculations;
};

// --- SEP column layouts

// One column of a record.
class TSVO_SEPEntry : public TSObject {
  SOBJECT_CLASS(TSVO_SEPEntry)
public:
  void Load(TSReader& S) override;

  quint8 LineNr = 0; // line of the record
  quint8 FBeg = 0;   // first column
  quint8 FLen = 0;   // width
  quint8 FDec = 0;   // decimals
  quint8 FPos = 0;   // position number
};

// The column layout of one record header.
class TSVO_SEPFltr : public TSObject {
  SOBJECT_CLASS(TSVO_SEPFltr)
public:
  void Load(TSReader& S) override;

  QString HeadDesc;
  std::unique_ptr<TColl> Entrys; // of TSVO_SEPEntry
};

// The root of a column-layout file.
class TSVO_SEPFltrs : public TColl {
  SOBJECT_CLASS(TSVO_SEPFltrs)
public:
  void Load(TSReader& S) override;
  // The first filter whose header equals ADesc ignoring case; nil when none.
  TSVO_SEPFltr* GetFltr(const QString& ADesc) const;
};

// The column layouts of "IMEXFLTR.SYS": read with single-byte texts, the text
// mode set back afterwards, also on failure. Raises 1626, 1629 or 1630,
// each with 1686 and the file name.
std::unique_ptr<TSVO_SEPFltrs> LoadSEPFiltersFile(const QString& AFileName);
// Writes a column-layout file without layouts, replacing it atomically.
void SaveEmptySEPFiltersFile(const QString& AFileName);

// --- Sounding import filters

class TSVO_SONFltr : public TSObject {
  SOBJECT_CLASS(TSVO_SONFltr)
public:
  void Load(TSReader& S) override;

  QString Descriptor;
  QString DisplayName;
  qint32 Options = 0;
  bool IsDerIruv = false;
  qint16 ColOffset = 0;
  qint16 ColNumb = 0;
  qint16 DepthNumb = 0;
  QChar DecChar;        // decimal separator
  qint16 DefRedukF = 0; // reduction factor, never 0
  // One per series; series 1 is index 0.
  std::array<qint16, 16> DecV{};
  std::array<QString, 16> SeriesName;
};

// The root of a sounding-filter file.
class TSVO_SONFltrs : public TColl {
  SOBJECT_CLASS(TSVO_SONFltrs)
public:
  void Load(TSReader& S) override;
};

// Registers the records of this file (2004-2008, 3600-3623, 3626, 3627).
void RegisterQuerySClasses();
