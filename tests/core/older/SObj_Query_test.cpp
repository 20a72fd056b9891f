// Older object queries, layer queries, SEP column layouts and sounding
// filters: fields in file order, the version branches and damaged files.
#include "core/older/SObj_InvType.h"
#include "core/older/SObj_LocType.h"
#include "core/older/SObj_Query.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <QFile>
#include <QTemporaryDir>

namespace {

void RegisterRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(2070)) RegisterLocTypeSClasses();
    if (!FindSClass(2100)) RegisterInvTypeSClasses();
    if (!FindSClass(3600)) RegisterQuerySClasses();
    return true;
  }();
  (void)done;
}

// A 6-byte real as the older files store it.
QByteArray Real48(double AValue) {
  QByteArray bytes(6, '\0');
  if (AValue == 0) return bytes;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(AValue), &exponent); // [0.5, 1)
  bytes[0] = static_cast<char>(exponent - 1 + 129);
  quint64 fraction = static_cast<quint64>(std::ldexp(mantissa * 2 - 1, 39));
  if (AValue < 0) fraction |= quint64(1) << 39;
  for (int i = 1; i <= 5; ++i, fraction >>= 8)
    bytes[i] = static_cast<char>(fraction & 0xFF);
  return bytes;
}

TSObjBytes& SearchDef(TSObjBytes& B, const QByteArray& ADef) {
  return B.Rec(3607).AnsiStr(ADef).AnsiStr(ADef + "-q").AnsiStr(ADef + "-fz");
}

template <class T> std::unique_ptr<T> ReadAll(const QByteArray& ABytes) {
  TVorlixStream stream(ABytes);
  std::unique_ptr<TSObject> record = stream.Get();
  EXPECT_EQ(stream.Position(), stream.Size()) << "bytes left unread";
  auto* typed = dynamic_cast<T*>(record.get());
  EXPECT_NE(typed, nullptr);
  (void)record.release();
  return std::unique_ptr<T>(typed);
}

template <class T> T* Item(const std::unique_ptr<TColl>& AColl, qint32 AIndex) {
  return AColl ? AColl->AtAs<T>(AIndex) : nullptr;
}

// Keeps the identities' loaded versions and the string mode of other tests.
class SObjQuery : public ::testing::Test {
protected:
  void SetUp() override { RegisterRecords(); }
  ~SObjQuery() override {
    for (const TSTMIdf& idf : FSaved)
      StmIdf(idf.STM_ID) = idf;
  }

  // The program builds its string tables before it reads any older file.
  QString FTexts = LoadResText(1631);
  TStreamStringModeScope FMode{0};
  TSTMIdf FSaved[5] = {StmIdf("Vorlix30-LOCMESQUERY"), StmIdf("Vorlix-VLQOBJECT"),
                       StmIdf("Vorlix20-IXFLTS"), StmIdf("Vorlix-SONFLT"),
                       StmIdf("Vorlix30-Selection")};
};

// An object query of the given major version and type, with one partial query.
QByteArray ObjQueryFile(quint8 AMajor, TVQ_ObjQueryType AType) {
  TSObjBytes b;
  b.Rec(3606).Header("Vorlix30-LOCMESQUERY", AMajor, 0);
  b.AnsiStr("Abfrage").U8(lqst_MES).U8(AType).U8(lqa_InvTypes).U8(1);
  b.Rec(50).I32(1).Rec(3605).AnsiStr("Teil").AnsiStr("LOC");
  b.Rec(50).I32(1).Rec(3603).Rec(50).I32(2);
  b.Rec(3602).AnsiStr("T.F").AnsiStr("=1");
  b.Rec(3602).AnsiStr("T.G").AnsiStr("<2");
  b.Rec(50).I32(2);
  b.Rec(3604).AnsiStr("T.F").AnsiStr("Feld").U8(1);
  b.Rec(3604).AnsiStr("T.G").AnsiStr("").U8(5);
  b.U8(1).AnsiStr("SELECT 1");
  if (AType == lqt_Group) {
    b.Rec(50).I32(0);
    b.Rec(50).I32(3);
    b.Rec(3600).I16(4).I16(2).ShortStr("PRJ001", 6).I16(7).AnsiStr("Ort");
    b.Rec(3601).I16(5).I16(3).ShortStr("ABCDEF0007BOH000", 16).AnsiStr("Mess");
    b.Rec(3614).U8(lqot_Mespoint).I16(6).ShortStr("ABCDEF0008BOH001", 16).AnsiStr("Sicht");
  }
  if (AMajor >= 2) {
    b.U8(3);
    b.Rec(2132).Header("Vorlix30-Selection", 1, 0).I32(1);
    b.Rec(2131).Desc("", 4).AnsiStr("Auswahl").I32(1).Rec(50).I32(0);
  }
  return b;
}

} // namespace

TEST_F(SObjQuery, ObjectQueriesReadTheirListsAndSelectionsByTypeAndVersion) {
  struct TCase {
    quint8 Major;
    TVQ_ObjQueryType Type;
  };
  for (const TCase& c : {TCase{1, lqt_SinglePrjSQL}, TCase{1, lqt_Group}, TCase{2, lqt_MultiPrjSQL},
                         TCase{2, lqt_Group}}) {
    SCOPED_TRACE(testing::Message() << "major " << int(c.Major) << ", type " << int(c.Type));
    const auto query = ReadAll<TVQ_ObjQuery>(ObjQueryFile(c.Major, c.Type));
    ASSERT_TRUE(query);
    EXPECT_EQ(StmIdf("Vorlix30-LOCMESQUERY").STM_LVHi, c.Major);
    EXPECT_EQ(query->LocQueryName, "Abfrage");
    EXPECT_EQ(query->ObjQuerySubType, lqst_MES);
    EXPECT_EQ(query->ObjQueryType, c.Type);
    EXPECT_EQ(query->ObjQueryArt, lqa_InvTypes);
    EXPECT_TRUE(query->ShowValues);

    const auto* part = Item<TVQ_Abfrage>(query->TeilAbfragen, 0);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->QName, "Teil");
    EXPECT_EQ(part->QType, "LOC");
    EXPECT_TRUE(part->UseAlternateSQL);
    EXPECT_EQ(part->AlternateSQL, "SELECT 1");
    const auto* orGroup = Item<TVQ_OrClausel>(part->Where, 0);
    ASSERT_TRUE(orGroup);
    ASSERT_EQ(orGroup->AndClausels->Count(), 2);
    EXPECT_EQ(Item<TVQ_AndClausel>(orGroup->AndClausels, 1)->TabField, "T.G");
    EXPECT_EQ(Item<TVQ_AndClausel>(orGroup->AndClausels, 1)->Clausel, "<2");
    const auto* vis = Item<TVQ_VisualField>(part->VisFields, 0);
    EXPECT_EQ(vis->VisField, "T.F");
    EXPECT_EQ(vis->ExtText, "Feld");
    EXPECT_EQ(vis->SortOrder, 1);
    EXPECT_EQ(Item<TVQ_VisualField>(part->VisFields, 1)->SortOrder, 2); // stored 5

    ASSERT_TRUE(query->QueryPrjList);
    ASSERT_TRUE(query->QueryObjList);
    EXPECT_EQ(query->QueryPrjList->Count(), 0);
    if (c.Type == lqt_Group) {
      ASSERT_EQ(query->QueryObjList->Count(), 3);
      const auto* loc = Item<TVQ_Location>(query->QueryObjList, 0);
      ASSERT_TRUE(loc);
      EXPECT_EQ(loc->QuIdx, 4);
      EXPECT_EQ(loc->FPrjIdx, 2);
      EXPECT_EQ(loc->FPrjID, "PRJ001");
      EXPECT_EQ(loc->FLocID, 7);
      EXPECT_EQ(loc->LocName, "Ort");
      const auto* inv = Item<TVQ_InvID>(query->QueryObjList, 1);
      ASSERT_TRUE(inv);
      EXPECT_EQ(inv->QuIdx, 5);
      EXPECT_EQ(inv->FPrjIdx, 3);
      EXPECT_EQ(inv->InvIDAsString(), "ABCDEF0007BOH000");
      EXPECT_EQ(inv->MesName, "Mess");
      const auto* obj = Item<TVQ_Object>(query->QueryObjList, 2);
      ASSERT_TRUE(obj);
      EXPECT_EQ(obj->ObjType, lqot_Mespoint);
      EXPECT_EQ(obj->FPrjIdx, 6);
      EXPECT_EQ(obj->InvIDObj->GetInvIDAsString(), "ABCDEF0008BOH001");
      EXPECT_EQ(obj->VisName, "Sicht");
    } else {
      EXPECT_EQ(query->QueryObjList->Count(), 0);
    }

    ASSERT_TRUE(query->Selections);
    if (c.Major >= 2) {
      EXPECT_EQ(query->TeilQuerySortO, 3);
      ASSERT_EQ(query->Selections->Count(), 1);
      EXPECT_TRUE(query->Selections->AtAs<TIVO_DatSelection>(0)->IsForAllDatTypes());
    } else {
      EXPECT_EQ(query->TeilQuerySortO, 0);
      EXPECT_EQ(query->Selections->Count(), 0);
    }
  }
}

namespace {

// A layer query of the given major version with one entry in every holder it stores.
QByteArray LayerQueryFile(quint8 AMajor) {
  TSObjBytes b;
  b.Rec(3613).Header("Vorlix-VLQOBJECT", AMajor, 0);
  b.Desc("SCHICHT", 9).Desc("SGN", 9);
  // Clauses
  b.Rec(3609).Rec(50).I32(1).Rec(3608).U16(11).AnsiStr("Klausel").I32(0x21).AnsiStr("PETRO");
  SearchDef(b, "def").U8(qcpt_attr).U8(qcpm_must).U8(1).U8(0);
  SearchDef(b, "must").U8(qcp_excl);
  SearchDef(b, "oe").U8(qcpa_ohne);
  SearchDef(b, "amust").U8(qcp_only).Rec(0);
  // Layers
  b.Rec(3611).Rec(50).I32(1).Rec(3610).U16(12).AnsiStr("Schicht").I32(3).AnsiStr("G");
  b.U8(qls_mainonly).U8(qsu_can).AnsiStr("s").U8(qsu_excl).AnsiStr("x").U8(qlw_unten);
  b.I16(-9).U32(0xFF0000).U32(0x00FF00);
  if (AMajor >= 2) b.U32(0xDEADBEEF).AnsiStr("expr");
  // Classes: a plain collection before version 4
  b.Rec(AMajor >= 4 ? 3620 : 50);
  if (AMajor >= 4) b.Rec(50);
  b.I32(1).Rec(3612).U16(13).AnsiStr("Klasse").AnsiStr("11,12");
  if (AMajor >= 2) b.Desc("GUDIC", 9).F64(45000.5);
  if (AMajor >= 3) {
    b.Rec(3616).Rec(50).I32(1).Rec(3615).U16(14).AnsiStr("Paket").AnsiStr("12");
    b.U8(1).U8(1).Bytes(Real48(1.5)).U8(0).Bytes(Real48(-2)).U8(1).I16(3).U8(0).U8(1);
    b.Bytes(Real48(0.25)).Bytes(Real48(10)).U8(1).U8(0).I16(8).U32(1).U32(2);
    b.AnsiStr("1;2").AnsiStr("pexpr").U32(99);
    // Generals: a plain collection in version 3
    b.Rec(AMajor >= 4 ? 3621 : 50);
    if (AMajor >= 4) b.Rec(50);
    b.I32(1).Rec(3617).U16(15).AnsiStr("General").AnsiStr("14");
  }
  if (AMajor >= 5) {
    b.Rec(3619).Rec(50).I32(1).Rec(3618).U16(16).AnsiStr("Folge").AnsiStr("12>13");
    b.I16(2).U32(3).U32(4).U32(5).U8(1).Bytes(Real48(0.5)).Bytes(Real48(4)).U8(qlf_end);
    b.U8(qlw_oben);
    if (AMajor >= 6) b.AnsiStr("7");
    b.Rec(3622).Rec(50).I32(1).Rec(3623).U16(17).AnsiStr("Abfolge").AnsiStr("16");
    b.Rec(3627).Rec(50).I32(1).Rec(3626).U16(18).AnsiStr("Calc").U8(qlc_geothermic).U16(14);
    b.AnsiStr("a+b");
    if (AMajor >= 7) b.U16(15);
  }
  return b;
}

} // namespace

TEST_F(SObjQuery, LayerQueriesFollowTheirMajorVersion) {
  for (quint8 major : {1, 2, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE(major);
    const auto query = ReadAll<TSVQ_Classification>(LayerQueryFile(major));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->Descriptor, "SCHICHT");
    EXPECT_EQ(query->SignDesc, "SGN");
    EXPECT_EQ(query->GUDicDesc, major >= 2 ? "GUDIC" : "");
    EXPECT_EQ(query->ModiTimeStamp, major >= 2 ? 45000.5 : 0.0);

    const auto* clause = Item<TSVQ_Clausel>(query->CLClausels->Objekte, 0);
    ASSERT_TRUE(clause);
    EXPECT_EQ(clause->ObjID, 11);
    EXPECT_EQ(clause->ObjName, "Klausel");
    EXPECT_EQ(clause->ClauselOpt, 0x21);
    EXPECT_EQ(clause->ClauselField, "PETRO");
    EXPECT_EQ(clause->ClauselDef->SingleDef, "def");
    EXPECT_EQ(clause->ClauselDef->SingleQuant, "def-q");
    EXPECT_EQ(clause->ClauselDef->SingleFZ, "def-fz");
    EXPECT_EQ(clause->ClauselTree, qcpt_attr);
    EXPECT_EQ(clause->ClauselMain, qcpm_must);
    EXPECT_TRUE(clause->ClauselMainUeb);
    EXPECT_FALSE(clause->ClauselMainAuf);
    EXPECT_EQ(clause->ClauselMainMust->SingleDef, "must");
    EXPECT_EQ(clause->ClauselMainOE, qcp_excl);
    EXPECT_EQ(clause->ClauselMainOEDef->SingleDef, "oe");
    EXPECT_EQ(clause->ClauselAttr, qcpa_ohne);
    EXPECT_EQ(clause->ClauselAttrMust->SingleDef, "amust");
    EXPECT_EQ(clause->ClauselAttrOE, qcp_only);
    EXPECT_EQ(clause->ClauselAttrOEDef, nullptr);

    const auto* layer = Item<TSVQ_Layer>(query->CLLayers->Objekte, 0);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->ObjID, 12);
    EXPECT_EQ(layer->LayerOpt, 3);
    EXPECT_EQ(layer->LayerDef, "G");
    EXPECT_EQ(layer->LayerSearch, qls_mainonly);
    EXPECT_EQ(layer->LayerSub, qsu_can);
    EXPECT_EQ(layer->LayerSubMust, "s");
    EXPECT_EQ(layer->LayerSubOE, qsu_excl);
    EXPECT_EQ(layer->LayerSubOEDef, "x");
    EXPECT_EQ(layer->LayerWasser, qlw_unten);
    EXPECT_EQ(layer->LayerSignIdx, -9);
    EXPECT_EQ(layer->LayerSignCol, 0xFF0000u);
    EXPECT_EQ(layer->LayerSignBCol, 0x00FF00u);
    EXPECT_EQ(layer->LayerGUID, major >= 2 ? 0xDEADBEEFu : 0u);
    EXPECT_EQ(layer->LayerExpr, major >= 2 ? "expr" : "");

    // Classes stored as a plain collection land in the holder all the same.
    const auto* klass = Item<TSVQ_Klass>(query->CLKlassen->Objekte, 0);
    ASSERT_TRUE(klass);
    EXPECT_EQ(klass->ObjID, 13);
    EXPECT_EQ(klass->ObjName, "Klasse");
    EXPECT_EQ(klass->IDList, "11,12");

    const std::initializer_list<const TSVQ_ObjColl*> holders = {
        query->CLPakete.get(), query->CLGenerals.get(), query->CLFolgen.get(),
        query->CLAbfolgen.get(), query->CLCalculations.get()};
    for (const TSVQ_ObjColl* holder : holders) {
      ASSERT_TRUE(holder);
      ASSERT_TRUE(holder->Objekte);
    }
    EXPECT_EQ(query->CLPakete->Objekte->Count(), major >= 3 ? 1 : 0);
    EXPECT_EQ(query->CLGenerals->Objekte->Count(), major >= 3 ? 1 : 0);
    EXPECT_EQ(query->CLFolgen->Objekte->Count(), major >= 5 ? 1 : 0);
    EXPECT_EQ(query->CLAbfolgen->Objekte->Count(), major >= 5 ? 1 : 0);
    EXPECT_EQ(query->CLCalculations->Objekte->Count(), major >= 5 ? 1 : 0);

    if (major >= 3) {
      const auto* paket = Item<TSVQ_Paket>(query->CLPakete->Objekte, 0);
      ASSERT_TRUE(paket);
      EXPECT_EQ(paket->ObjID, 14);
      EXPECT_EQ(paket->ObjName, "Paket");
      EXPECT_EQ(paket->LayerList, "12");
      EXPECT_TRUE(paket->Dummy1);
      EXPECT_TRUE(paket->UseMaechtEinzel);
      EXPECT_EQ(paket->MaechtEinzel, 1.5);
      EXPECT_FALSE(paket->UseMaechtSumme);
      EXPECT_EQ(paket->MaechtSumme, -2.0);
      EXPECT_TRUE(paket->UseAnzahlEinzel);
      EXPECT_EQ(paket->AnzahlEinzel, 3);
      EXPECT_FALSE(paket->LegeMaechtFest);
      EXPECT_TRUE(paket->MaechtIncZw);
      EXPECT_EQ(paket->MinMaecht, 0.25);
      EXPECT_EQ(paket->MaxMaecht, 10.0);
      EXPECT_TRUE(paket->MinGEDummy);
      EXPECT_FALSE(paket->MaxGEDummy);
      EXPECT_EQ(paket->PaketSignIdx, 8);
      EXPECT_EQ(paket->PaketSignCol, 1u);
      EXPECT_EQ(paket->PaketSignBCol, 2u);
      EXPECT_EQ(paket->StockNrList, "1;2");
      EXPECT_EQ(paket->PaketExpr, "pexpr");
      EXPECT_EQ(paket->PaketGUID, 99u);
      const auto* general = Item<TSVQ_General>(query->CLGenerals->Objekte, 0);
      ASSERT_TRUE(general);
      EXPECT_EQ(general->IDList, "14");
    }
    if (major >= 5) {
      const auto* folge = Item<TSVQ_Folge>(query->CLFolgen->Objekte, 0);
      ASSERT_TRUE(folge);
      EXPECT_EQ(folge->ObjID, 16);
      EXPECT_EQ(folge->FolgeDef, "12>13");
      EXPECT_EQ(folge->FolgeSignIdx, 2);
      EXPECT_EQ(folge->FolgeSignCol, 3u);
      EXPECT_EQ(folge->FolgeSignBCol, 4u);
      EXPECT_EQ(folge->FolgeGUID, 5u);
      EXPECT_TRUE(folge->TiefenCheck);
      EXPECT_EQ(folge->TiefeMin, 0.5);
      EXPECT_EQ(folge->TiefeMax, 4.0);
      EXPECT_EQ(folge->TiefenBereich, qlf_end);
      EXPECT_EQ(folge->FolgeWasser, qlw_oben);
      EXPECT_EQ(folge->StockNrList, major >= 6 ? "7" : "");
      EXPECT_EQ(Item<TSVQ_Abfolge>(query->CLAbfolgen->Objekte, 0)->IDList, "16");
      const auto* calc = Item<TSVQ_Calculation>(query->CLCalculations->Objekte, 0);
      ASSERT_TRUE(calc);
      EXPECT_EQ(calc->ObjName, "Calc");
      EXPECT_EQ(calc->CalcBasis, qlc_geothermic);
      EXPECT_EQ(calc->BasisID, 14);
      EXPECT_EQ(calc->Formel, "a+b");
      EXPECT_EQ(calc->GeneralID, major >= 7 ? 15 : 0);
    }
  }
}

TEST_F(SObjQuery, SepColumnLayoutsAreFoundIgnoringCase) {
  TSObjBytes b;
  b.Rec(2006).AnsiStr("Vorlix20-IXFLTS").U8(0).U8(1).I32(2);
  b.Rec(2005).Desc("K01", 9).Rec(50).I32(1).Rec(2004).U8(1).U8(10).U8(8).U8(2).U8(5);
  b.Rec(2005).Desc("k01", 9).Rec(50).I32(0);
  const auto filters = ReadAll<TSVO_SEPFltrs>(b);
  ASSERT_TRUE(filters);
  EXPECT_EQ(StmIdf("Vorlix20-IXFLTS").STM_LVLo, 1);
  TSVO_SEPFltr* found = filters->GetFltr("k01");
  ASSERT_EQ(found, filters->AtAs<TSVO_SEPFltr>(0)); // the first of the two
  const auto* column = Item<TSVO_SEPEntry>(found->Entrys, 0);
  ASSERT_TRUE(column);
  EXPECT_EQ(column->LineNr, 1);
  EXPECT_EQ(column->FBeg, 10);
  EXPECT_EQ(column->FLen, 8);
  EXPECT_EQ(column->FDec, 2);
  EXPECT_EQ(column->FPos, 5);
  EXPECT_EQ(filters->GetFltr("K02"), nullptr);
}

TEST_F(SObjQuery, SoundingFiltersReadSixteenSeries) {
  TSObjBytes b;
  b.Rec(2008).Header("Vorlix-SONFLT", 0, 1).I32(2);
  for (qint16 reduction : {0, 5}) {
    b.Rec(2007).Desc("SON", 9).AnsiStr("Sonde").I32(6).U8(1).I16(2).I16(3).I16(4).U8(',');
    b.I16(reduction);
    for (qint16 i = 1; i <= 16; ++i)
      b.I16(i * 10);
    for (int i = 1; i <= 16; ++i)
      b.AnsiStr("S" + QByteArray::number(i));
  }
  const auto filters = ReadAll<TSVO_SONFltrs>(b);
  ASSERT_TRUE(filters);
  ASSERT_EQ(filters->Count(), 2);
  const auto* filter = filters->AtAs<TSVO_SONFltr>(0);
  EXPECT_EQ(filter->Descriptor, "SON");
  EXPECT_EQ(filter->DisplayName, "Sonde");
  EXPECT_EQ(filter->Options, 6);
  EXPECT_TRUE(filter->IsDerIruv);
  EXPECT_EQ(filter->ColOffset, 2);
  EXPECT_EQ(filter->ColNumb, 3);
  EXPECT_EQ(filter->DepthNumb, 4);
  EXPECT_EQ(filter->DecChar, QChar(','));
  EXPECT_EQ(filter->DefRedukF, 1); // stored 0
  EXPECT_EQ(filter->DecV.front(), 10);
  EXPECT_EQ(filter->DecV.back(), 160);
  EXPECT_EQ(filter->SeriesName.front(), "S1");
  EXPECT_EQ(filter->SeriesName.back(), "S16");
  EXPECT_EQ(filters->AtAs<TSVO_SONFltr>(1)->DefRedukF, 5);
}

TEST_F(SObjQuery, ATruncatedQueryAddsOneLinePerLevel) {
  const QByteArray file = ObjQueryFile(2, lqt_Group);
  // Cut inside the selection's name: query, selections, selection.
  TVorlixStream stream(file.left(file.indexOf("Auswahl") + 1));
  try {
    (void)stream.Get();
    FAIL() << "a truncated query was read";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().count(LoadResText(1631)), 3) << e.Errors().join('\n').toStdString();
  }
}

TEST_F(SObjQuery, EveryTruncationFailsCleanly) {
  for (const QByteArray& file :
       {ObjQueryFile(2, lqt_Group), LayerQueryFile(7), LayerQueryFile(3)}) {
    for (qsizetype size = 0; size < file.size(); ++size) {
      TVorlixStream stream(file.left(size));
      EXPECT_THROW((void)stream.Get(), Exception) << size;
    }
  }
}

TEST_F(SObjQuery, ANumberRegisteredTwiceIsRefused) {
  try {
    RegisterQuerySClasses();
    FAIL() << "the numbers were registered twice";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3209);
  }
  EXPECT_EQ(GetSClass(3606).ClassName, "TVQ_ObjQuery");
}

TEST_F(SObjQuery, SepFilterFilesRoundTripAndMissingOnesRaise) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("IMEXFLTR.SYS"));
  const quint8 modeBefore = StreamStringMode;
  EXPECT_THROW((void)LoadSEPFiltersFile(fileName), EVorlixError);
  SaveEmptySEPFiltersFile(fileName);
  const std::unique_ptr<TSVO_SEPFltrs> filters = LoadSEPFiltersFile(fileName);
  ASSERT_TRUE(filters);
  EXPECT_EQ(filters->Count(), 0);
  EXPECT_EQ(StreamStringMode, modeBefore);

  // A file of the right identity whose record is cut short is damaged.
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.resize(file.size() - 2);
  file.close();
  try {
    (void)LoadSEPFiltersFile(fileName);
    FAIL() << "no error";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(e.Message().contains(LoadResText(1630)));
    EXPECT_EQ(StreamStringMode, modeBefore);
  }
}
