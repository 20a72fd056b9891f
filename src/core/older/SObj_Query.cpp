#include "core/older/SObj_Query.h"

#include "core/older/SObj_InvType.h"
#include "core/older/SObj_LocType.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include <QSaveFile>

#include <algorithm>

namespace {

TSTMIdf& QueryIdf() {
  return StmIdf(QStringLiteral("Vorlix30-LOCMESQUERY"));
}
TSTMIdf& LayerQueryIdf() {
  return StmIdf(QStringLiteral("Vorlix-VLQOBJECT"));
}

quint8 LayerQueryMajor() {
  return LayerQueryIdf().STM_LVHi;
}

// Older versions stored some holders' entries as a plain collection.
template <class T> std::unique_ptr<T> ReadPlainIntoHolder(TSReader& S) {
  const std::unique_ptr<TColl> plain = S.GetAs<TColl>();
  std::unique_ptr<T> holder = NewSVQHolder<T>();
  if (plain) holder->Objekte->AssignColl(*plain);
  return holder;
}

} // namespace

// --- Object queries

void TVQ_AndClausel::Load(TSReader& S) {
  TabField = S.ReadString();
  Clausel = S.ReadString();
}

void TVQ_OrClausel::Load(TSReader& S) {
  AndClausels = S.GetAs<TColl>();
}

void TVQ_VisualField::Load(TSReader& S) {
  VisField = S.ReadString();
  ExtText = S.ReadString();
  SortOrder = std::min<quint8>(S.ReadByte(), 2);
}

void TVQ_Abfrage::Load(TSReader& S) {
  QName = S.ReadString();
  QType = S.ReadString();
  Where = S.GetAs<TColl>();
  VisFields = S.GetAs<TColl>();
  UseAlternateSQL = S.ReadBoolean();
  AlternateSQL = S.ReadString();
}

void TVQ_Location::Load(TSReader& S) {
  QuIdx = S.ReadInt16();
  FPrjIdx = S.ReadInt16();
  FPrjID = S.ReadString6();
  FLocID = S.ReadInt16();
  LocName = S.ReadString();
}

TVQ_InvID::TVQ_InvID() = default;
TVQ_InvID::~TVQ_InvID() = default;

void TVQ_InvID::Load(TSReader& S) {
  QuIdx = S.ReadInt16();
  FPrjIdx = S.ReadInt16();
  InvIDObj = std::make_unique<TSVO_InvID>(S.ReadString16());
  MesName = S.ReadString();
}

QString TVQ_InvID::InvIDAsString() const {
  return InvIDObj ? InvIDObj->GetInvIDAsString() : QString();
}

TVQ_Object::TVQ_Object() = default;
TVQ_Object::~TVQ_Object() = default;

void TVQ_Object::Load(TSReader& S) {
  ObjType = static_cast<TVQ_ObjectType>(S.ReadByte());
  FPrjIdx = S.ReadInt16();
  InvIDObj = std::make_unique<TSVO_InvID>(S.ReadString16());
  VisName = S.ReadString();
}

TVQ_ObjQuery::TVQ_ObjQuery() = default;
TVQ_ObjQuery::~TVQ_ObjQuery() = default;

void TVQ_ObjQuery::Load(TSReader& S) {
  S.ReadIdentityHeader(QueryIdf());
  LocQueryName = S.ReadString();
  ObjQuerySubType = static_cast<TVQ_ObjQuerySubType>(S.ReadByte());
  ObjQueryType = static_cast<TVQ_ObjQueryType>(S.ReadByte());
  ObjQueryArt = static_cast<TVQ_ObjQueryArt>(S.ReadByte());
  ShowValues = S.ReadBoolean();
  TeilAbfragen = S.GetAs<TColl>();
  // Only group queries carry object lists in the file.
  if (ObjQueryType == lqt_Group) {
    QueryPrjList = S.GetAs<TColl>();
    QueryObjList = S.GetAs<TColl>();
  } else {
    QueryPrjList = std::make_unique<TColl>();
    QueryObjList = std::make_unique<TColl>();
  }
  if (QueryIdf().STM_LVHi >= 2) {
    TeilQuerySortO = S.ReadByte();
    Selections = S.GetAs<TIVO_Selections>();
  } else {
    Selections = std::make_unique<TIVO_Selections>();
  }
}

// --- Layer queries

void TSVO_IDNameObj::Load(TSReader& S) {
  ObjID = S.ReadWord16();
  ObjName = S.ReadString();
}

void TSVQ_IDSammlung::Load(TSReader& S) {
  TSVO_IDNameObj::Load(S);
  IDList = S.ReadString();
}

void TSVQ_ObjColl::Load(TSReader& S) {
  Objekte = S.GetAs<TColl>();
}

void TSVQ_SearchDef::Load(TSReader& S) {
  SingleDef = S.ReadString();
  SingleQuant = S.ReadString();
  SingleFZ = S.ReadString();
}

void TSVQ_Clausel::Load(TSReader& S) {
  TSVO_IDNameObj::Load(S);
  ClauselOpt = S.ReadInt32();
  ClauselField = S.ReadString();
  ClauselDef = S.GetAs<TSVQ_SearchDef>();
  ClauselTree = static_cast<TSVQ_CodePosTree>(S.ReadByte());
  ClauselMain = static_cast<TSVQ_CodePosMain>(S.ReadByte());
  ClauselMainUeb = S.ReadBoolean();
  ClauselMainAuf = S.ReadBoolean();
  ClauselMainMust = S.GetAs<TSVQ_SearchDef>();
  ClauselMainOE = static_cast<TSVQ_CodePosOnlyExcl>(S.ReadByte());
  ClauselMainOEDef = S.GetAs<TSVQ_SearchDef>();
  ClauselAttr = static_cast<TSVQ_CodePosAttr>(S.ReadByte());
  ClauselAttrMust = S.GetAs<TSVQ_SearchDef>();
  ClauselAttrOE = static_cast<TSVQ_CodePosOnlyExcl>(S.ReadByte());
  ClauselAttrOEDef = S.GetAs<TSVQ_SearchDef>();
}

void TSVQ_Layer::Load(TSReader& S) {
  TSVO_IDNameObj::Load(S);
  LayerOpt = S.ReadInt32();
  LayerDef = S.ReadString();
  LayerSearch = static_cast<TSVQ_LayerSearch>(S.ReadByte());
  LayerSub = static_cast<TSVQ_LayerSub>(S.ReadByte());
  LayerSubMust = S.ReadString();
  LayerSubOE = static_cast<TSVQ_LayerSubOnlyExcl>(S.ReadByte());
  LayerSubOEDef = S.ReadString();
  LayerWasser = static_cast<TSVQ_GrundWasser>(S.ReadByte());
  LayerSignIdx = S.ReadInt16();
  LayerSignCol = S.ReadWord32();
  LayerSignBCol = S.ReadWord32();
  if (LayerQueryMajor() >= 2) {
    LayerGUID = S.ReadWord32();
    LayerExpr = S.ReadString();
  }
}

void TSVQ_Paket::Load(TSReader& S) {
  TSVO_IDNameObj::Load(S);
  LayerList = S.ReadString();
  Dummy1 = S.ReadBoolean();
  UseMaechtEinzel = S.ReadBoolean();
  MaechtEinzel = S.ReadReal();
  UseMaechtSumme = S.ReadBoolean();
  MaechtSumme = S.ReadReal();
  UseAnzahlEinzel = S.ReadBoolean();
  AnzahlEinzel = S.ReadInt16();
  LegeMaechtFest = S.ReadBoolean();
  MaechtIncZw = S.ReadBoolean();
  MinMaecht = S.ReadReal();
  MaxMaecht = S.ReadReal();
  MinGEDummy = S.ReadBoolean();
  MaxGEDummy = S.ReadBoolean();
  PaketSignIdx = S.ReadInt16();
  PaketSignCol = S.ReadWord32();
  PaketSignBCol = S.ReadWord32();
  StockNrList = S.ReadString();
  PaketExpr = S.ReadString();
  PaketGUID = S.ReadWord32();
}

void TSVQ_Folge::Load(TSReader& S) {
  TSVO_IDNameObj::Load(S);
  FolgeDef = S.ReadString();
  FolgeSignIdx = S.ReadInt16();
  FolgeSignCol = S.ReadWord32();
  FolgeSignBCol = S.ReadWord32();
  FolgeGUID = S.ReadWord32();
  TiefenCheck = S.ReadBoolean();
  TiefeMin = S.ReadReal();
  TiefeMax = S.ReadReal();
  TiefenBereich = static_cast<TSVQ_FolgenTiefe>(S.ReadByte());
  FolgeWasser = static_cast<TSVQ_GrundWasser>(S.ReadByte());
  if (LayerQueryMajor() >= 6) StockNrList = S.ReadString();
}

void TSVQ_Calculation::Load(TSReader& S) {
  TSVO_IDNameObj::Load(S);
  CalcBasis = static_cast<TSVQ_CalcBasis>(S.ReadByte());
  BasisID = S.ReadWord16();
  Formel = S.ReadString();
  if (LayerQueryMajor() >= 7) GeneralID = S.ReadWord16();
}

void TSVQ_Classification::Load(TSReader& S) {
  S.ReadIdentityHeader(LayerQueryIdf());
  const quint8 major = LayerQueryMajor();
  Descriptor = S.ReadDescriptor();
  SignDesc = S.ReadDescriptor();
  CLClausels = S.GetAs<TSVQ_Clausels>();
  CLLayers = S.GetAs<TSVQ_Layers>();
  CLKlassen = major >= 4 ? S.GetAs<TSVQ_Klassen>() : ReadPlainIntoHolder<TSVQ_Klassen>(S);
  if (major >= 2) {
    GUDicDesc = S.ReadDescriptor();
    ModiTimeStamp = S.ReadDouble();
  }
  CLPakete = major >= 3 ? S.GetAs<TSVQ_Pakete>() : NewSVQHolder<TSVQ_Pakete>();
  if (major >= 4)
    CLGenerals = S.GetAs<TSVQ_Generals>();
  else if (major == 3)
    CLGenerals = ReadPlainIntoHolder<TSVQ_Generals>(S);
  else
    CLGenerals = NewSVQHolder<TSVQ_Generals>();
  if (major >= 5) {
    CLFolgen = S.GetAs<TSVQ_Folgen>();
    CLAbfolgen = S.GetAs<TSVQ_Abfolgen>();
    CLCalculations = S.GetAs<TSVQ_Calculations>();
  } else {
    CLFolgen = NewSVQHolder<TSVQ_Folgen>();
    CLAbfolgen = NewSVQHolder<TSVQ_Abfolgen>();
    CLCalculations = NewSVQHolder<TSVQ_Calculations>();
  }
}

// --- SEP column layouts

void TSVO_SEPEntry::Load(TSReader& S) {
  LineNr = S.ReadByte();
  FBeg = S.ReadByte();
  FLen = S.ReadByte();
  FDec = S.ReadByte();
  FPos = S.ReadByte();
}

void TSVO_SEPFltr::Load(TSReader& S) {
  HeadDesc = S.ReadDescriptor();
  Entrys = S.GetAs<TColl>();
}

void TSVO_SEPFltrs::Load(TSReader& S) {
  // This file's identity is read as a string: in string mode 0, in which its
  // loader reads it, that is the same bytes as an 8-bit identity.
  (void)S.ReadString();
  S.ReadLoadedVersion(StmIdf(QStringLiteral("Vorlix20-IXFLTS")));
  TColl::Load(S);
}

TSVO_SEPFltr* TSVO_SEPFltrs::GetFltr(const QString& ADesc) const {
  return FirstThat<TSVO_SEPFltr>([&](const TSVO_SEPFltr& AFilter) {
    return AFilter.HeadDesc.compare(ADesc, Qt::CaseInsensitive) == 0;
  });
}

std::unique_ptr<TSVO_SEPFltrs> LoadSEPFiltersFile(const QString& AFileName) {
  const TSTMIdf& idf = StmIdf(QStringLiteral("Vorlix20-IXFLTS"));
  std::unique_ptr<TSObject> record;
  {
    TStreamStringModeScope ansiTexts(0);
    record = LoadSObjectFromFile(idf, AFileName, 1630);
  }
  if (auto* filters = dynamic_cast<TSVO_SEPFltrs*>(record.get())) {
    (void)record.release();
    return std::unique_ptr<TSVO_SEPFltrs>(filters);
  }
  // Another record behind the right identity: the file is damaged.
  throw EVorlixError::CreateResFmt(1686, {AFileName});
}

void SaveEmptySEPFiltersFile(const QString& AFileName) {
  const TSTMIdf& idf = StmIdf(QStringLiteral("Vorlix20-IXFLTS"));
  // The root record doubles as the file header: its number, the identity as
  // a single-byte text and the version, then the empty item list.
  QByteArray bytes;
  auto put16 = [&](quint16 AValue) { bytes.append(char(AValue & 0xFF)).append(char(AValue >> 8)); };
  put16(2006);
  put16(static_cast<quint16>(idf.STM_ID.size()));
  bytes.append(idf.STM_ID.toLatin1());
  bytes.append(char(idf.STM_SVHi)).append(char(idf.STM_SVLo));
  bytes.append(QByteArray(4, '\0'));
  QSaveFile file(AFileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw EVorlixError::CreateResFmt(1686, {AFileName});
}

// --- Sounding import filters

void TSVO_SONFltr::Load(TSReader& S) {
  Descriptor = S.ReadDescriptor();
  DisplayName = S.ReadString();
  Options = S.ReadInt32();
  IsDerIruv = S.ReadBoolean();
  ColOffset = S.ReadInt16();
  ColNumb = S.ReadInt16();
  DepthNumb = S.ReadInt16();
  DecChar = S.ReadAnsiChar();
  DefRedukF = S.ReadInt16();
  if (DefRedukF == 0) DefRedukF = 1; // 0 stands for no reduction
  for (qint16& dec : DecV)
    dec = S.ReadInt16();
  for (QString& name : SeriesName)
    name = S.ReadString();
}

void TSVO_SONFltrs::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix-SONFLT")));
  TColl::Load(S);
}

void RegisterQuerySClasses() {
  RegisterSClass<TSVO_SEPEntry>(2004);
  RegisterSClass<TSVO_SEPFltr>(2005);
  RegisterSClass<TSVO_SEPFltrs>(2006);
  RegisterSClass<TSVO_SONFltr>(2007);
  RegisterSClass<TSVO_SONFltrs>(2008);
  RegisterSClass<TVQ_Location>(3600);
  RegisterSClass<TVQ_InvID>(3601);
  RegisterSClass<TVQ_AndClausel>(3602);
  RegisterSClass<TVQ_OrClausel>(3603);
  RegisterSClass<TVQ_VisualField>(3604);
  RegisterSClass<TVQ_Abfrage>(3605);
  RegisterSClass<TVQ_ObjQuery>(3606);
  RegisterSClass<TSVQ_SearchDef>(3607);
  RegisterSClass<TSVQ_Clausel>(3608);
  RegisterSClass<TSVQ_Clausels>(3609);
  RegisterSClass<TSVQ_Layer>(3610);
  RegisterSClass<TSVQ_Layers>(3611);
  RegisterSClass<TSVQ_Klass>(3612);
  RegisterSClass<TSVQ_Classification>(3613);
  RegisterSClass<TVQ_Object>(3614);
  RegisterSClass<TSVQ_Paket>(3615);
  RegisterSClass<TSVQ_Pakete>(3616);
  RegisterSClass<TSVQ_General>(3617);
  RegisterSClass<TSVQ_Folge>(3618);
  RegisterSClass<TSVQ_Folgen>(3619);
  RegisterSClass<TSVQ_Klassen>(3620);
  RegisterSClass<TSVQ_Generals>(3621);
  RegisterSClass<TSVQ_Abfolgen>(3622);
  RegisterSClass<TSVQ_Abfolge>(3623);
  RegisterSClass<TSVQ_Calculation>(3626);
  RegisterSClass<TSVQ_Calculations>(3627);
}
