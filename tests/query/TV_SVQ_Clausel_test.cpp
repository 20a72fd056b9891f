#include "../schema/dictionaries/Sep3TestSupport.h"

#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "query/TV_SVQ_Clausel.h"
#include "schema/dictionaries/TV_DictionaryTree.h"
#include "schema/dictionaries/VorlixTreeSep3.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"

#include <gtest/gtest.h>

namespace {

// A petrography dictionary whose code tree puts fS and mS below S:
//   Root - Sande: S (fS, mS) - Rest: G, U, T
class Clauses : public ::testing::Test {
protected:
  void SetUp() override {
    TVClass_Dictionary& petro = Dictionaries.Add(
        MakeDictionary({{u"S", u"Sand"},
                        {u"fS", u"Feinsand"},
                        {u"mS", u"Mittelsand"},
                        {u"G", u"Kies"},
                        {u"U", u"Schluff"},
                        {u"T", u"Ton"},
                        {u"X", u"Steine"}},
                       SEP3Option | (1u << TVClass_DictionaryDescription::dicopt_UseExtIntCodes),
                       QStringLiteral("S3PETRO")));
    petro.Description()->SetDelimiters(QStringLiteral(",()-"));
    // G takes a quantity grade.
    petro.Codes()
        ->SEARCH_SearchCode(QStringLiteral("G"), false)
        ->SetTranslateNumberType(TDictCodeTranslateNumberType::dctnu_Anteil1);
    petro.TREE_Reset();
    TVClass_DictionaryTreeNode* root = petro.DictionaryTree()->RootNode();
    TVClass_DictionaryTreeNode* sand =
        root->AddChildNode(TDictTreeNodeType::dicttn_class, "Sande", "S")
            ->AddChildNode(TDictTreeNodeType::dicttn_code, "S");
    sand->AddChildNode(TDictTreeNodeType::dicttn_code, "fS");
    sand->AddChildNode(TDictTreeNodeType::dicttn_code, "mS");
    TVClass_DictionaryTreeNode* rest =
        root->AddChildNode(TDictTreeNodeType::dicttn_class, "Rest", "R");
    for (const char* code : {"G", "U", "T"})
      rest->AddChildNode(TDictTreeNodeType::dicttn_code, code);
    // The same codes without a code tree.
    TVClass_Dictionary& flat =
        Dictionaries.Add(MakeDictionary({{u"S", u"Sand"}, {u"fS", u"Feinsand"}, {u"G", u"Kies"}},
                                        SEP3Option, QStringLiteral("FLAT")));
    flat.Description()->SetDelimiters(QStringLiteral(",()-"));

    Tree = TV_Vorlix::CreateRoot<TVorlixTreeSEP3>();
    Tree->SetDictionaryFinder(&Dictionaries);
    Clause = TV_Vorlix::CreateRoot<TVClass_SVQ_Clausel>();
  }

  bool Eval(const QString& AContent, const QString& ADictionary = QStringLiteral("S3PETRO")) {
    Clause->Prepare();
    return Clause->ClauselTrue(*Tree, ADictionary, AContent, true);
  }
  void SetDef(const QString& ADef, const QString& AQuant = QString()) {
    Clause->ClauselDef()->SetSingleDef(ADef);
    Clause->ClauselDef()->SetSingleQuant(AQuant);
  }

  TTestDictionaries Dictionaries;
  std::unique_ptr<TVorlixTreeSEP3> Tree;
  std::unique_ptr<TVClass_SVQ_Clausel> Clause;
};

} // namespace

TEST_F(Clauses, PrepareExpandsClosedTreeGroupsFirst) {
  struct TCase {
    const char* Def;
    QStringList List;
  } cases[] = {
      {"G%, INTREE(S, U), T", {"INTREES", "INTREEU", "G%", "T"}},
      {"INTREE(A,B", {"INTREE(A", "B"}},
      {"", {}},
  };
  auto def = TV_Vorlix::CreateRoot<TVClass_SVQ_SearchDef>();
  for (const TCase& c : cases) {
    def->SetSingleDef(QString::fromLatin1(c.Def));
    def->SetSingleQuant(QStringLiteral(" 1, ,2"));
    def->Prepare();
    EXPECT_EQ(def->ListDef, c.List) << c.Def;
    EXPECT_EQ(def->ListQuant, QStringList({"1", "2"}));
  }
}

TEST_F(Clauses, EmptyFieldsPatternsTreesAndQuantities) {
  struct TCase {
    const char* Def;
    const char* Quant;
    const char* Content;
    const char* Dictionary;
    bool Expected;
  } cases[] = {
      {"", "", "", "S3PETRO", true},
      {"G", "", "", "S3PETRO", false},
      {"", "", "G", "S3PETRO", false},
      {"G%", "", "T,G", "S3PETRO", true},
      {"g%", "", "G", "S3PETRO", false}, // patterns compare case-sensitively
      {"INTREE(S)", "", "S", "S3PETRO", true},
      {"INTREE(S)", "", "T,mS", "S3PETRO", true},
      {"INTREE(S)", "", "G,U", "S3PETRO", false},
      {"INTREE(S)", "", "S", "FLAT", false},
      {"S", "", "S", "FLAT", true},
      {"INTREE(A,B", "", "B", "S3PETRO", false}, // B is no code of the dictionary
      {"G", "1,2", "G", "S3PETRO", false},       // no grade counts as 3
      {"G", "1,2", "G2", "S3PETRO", true},
      {"G", "3", "G", "S3PETRO", true},
  };
  for (const TCase& c : cases) {
    SetDef(QString::fromLatin1(c.Def), QString::fromLatin1(c.Quant));
    EXPECT_EQ(Eval(QString::fromLatin1(c.Content), QString::fromLatin1(c.Dictionary)), c.Expected)
        << c.Def << " / " << c.Content << " / " << c.Dictionary;
  }
}

TEST_F(Clauses, ARebuiltTreeNeverKeepsTheLastFieldsCodes) {
  SetDef(QStringLiteral("G"));
  EXPECT_TRUE(Eval(QStringLiteral("G")));
  EXPECT_FALSE(Eval(QStringLiteral("G"), QStringLiteral("UNKNOWN")));
  EXPECT_FALSE(Clause->ClauselTrue(*Tree, QStringLiteral("S3PETRO"), QStringLiteral("G"), false));
}

TEST_F(Clauses, ComparerOrdersByFieldNumber) {
  auto clauses = TV_Vorlix::CreateRoot<TVClass_SVQ_Clausels>();
  TVorlixObjectRefCollection<TVClass_SVQ_Clausel> sorted(
      [](const TVClass_SVQ_Clausel* A, const TVClass_SVQ_Clausel* B) {
        return TSVQ_ClauselComparer().Compare(A, B);
      });
  for (qint32 field : {3, 1, 2, 1}) {
    auto* clause = clauses->AddClassToCollection<TVClass_SVQ_Clausel>();
    clause->FieldNr = field;
    sorted.Add(clause);
  }
  sorted.Sort();
  QList<qint32> order;
  for (const TVClass_SVQ_Clausel* clause : sorted)
    order.append(clause->ClauselID());
  EXPECT_EQ(order, QList<qint32>({2, 4, 3, 1}));
}

TEST_F(Clauses, TreePositionTransitionsAndAttributes) {
  struct TCase {
    TSVQ_CodePosTree TreePos;
    TSVQ_CodePosMain Main;
    bool AllowT, AllowS;
    const char* OnlyDef;
    TSVQ_CodePosAttr Attr;
    const char* AttrMust;
    const char* Content;
    bool Expected;
  } cases[] = {
      {qcpt_main, qcpm_egal, false, false, "", qcpa_egal, "", "S(G)", false},
      {qcpt_attr, qcpm_egal, false, false, "", qcpa_egal, "", "S(G)", true},
      {qcpt_main, qcpm_egal, false, false, "", qcpa_egal, "", "G(S)", true},
      {qcpt_egal, qcpm_allein, false, false, "", qcpa_egal, "", "G", true},
      {qcpt_egal, qcpm_allein, false, false, "", qcpa_egal, "", "G-S", false},
      // Must with enumerations only: a transition fails, an enumeration passes.
      {qcpt_egal, qcpm_must, false, true, "", qcpa_egal, "", "G-S", false},
      {qcpt_egal, qcpm_must, false, true, "", qcpa_egal, "", "G,S", true},
      {qcpt_egal, qcpm_must, false, true, "", qcpa_egal, "", "G", false},
      // Can with both kinds, partners restricted to S.
      {qcpt_egal, qcpm_can, true, true, "S", qcpa_egal, "", "G-S", true},
      {qcpt_egal, qcpm_can, true, true, "S", qcpa_egal, "", "G-U", false},
      {qcpt_egal, qcpm_can, true, true, "S", qcpa_egal, "", "G", true},
      {qcpt_egal, qcpm_can, false, false, "", qcpa_egal, "", "G-S", false},
      // The attribute of a transition counts for its members.
      {qcpt_egal, qcpm_egal, false, false, "", qcpa_ohne, "", "(G-S)(U)", false},
      {qcpt_egal, qcpm_egal, false, false, "", qcpa_ohne, "", "G-S", true},
      {qcpt_egal, qcpm_egal, false, false, "", qcpa_must, "", "G", false},
      {qcpt_egal, qcpm_egal, false, false, "", qcpa_can, "", "G", true},
      {qcpt_egal, qcpm_egal, false, false, "", qcpa_must, "U", "G(U,T)", true},
      {qcpt_egal, qcpm_egal, false, false, "", qcpa_must, "X", "G(U,T)", false},
  };
  SetDef(QStringLiteral("G"));
  for (const TCase& c : cases) {
    Clause->ClauselTreePos()->SetClauselTreePosition(c.TreePos);
    TVClass_SVQ_ClauselTransition* transition = Clause->ClauselTransition();
    transition->SetClauselTransition(c.Main);
    transition->SetAllowTransition(c.AllowT);
    transition->SetAllowSequence(c.AllowS);
    transition->SetClauselMainOE(qcp_only);
    Clause->ClauselMainOEDef()->SetSingleDef(QString::fromLatin1(c.OnlyDef));
    Clause->ClauselAttributes()->SetClauselAttributes(c.Attr);
    Clause->ClauselAttrMust()->SetSingleDef(QString::fromLatin1(c.AttrMust));
    EXPECT_EQ(Eval(QString::fromLatin1(c.Content)), c.Expected)
        << c.Content << " main " << int(c.Main) << " attr " << int(c.Attr);
  }
  // Exclusive partners: G-S fails when S is excluded, G-U passes.
  Clause->ClauselAttributes()->SetClauselAttributes(qcpa_egal);
  Clause->ClauselTransition()->SetClauselTransition(qcpm_must);
  Clause->ClauselTransition()->SetAllowTransition(true);
  Clause->ClauselTransition()->SetAllowSequence(false);
  Clause->ClauselTransition()->SetClauselMainOE(qcp_excl);
  Clause->ClauselMainOEDef()->SetSingleDef(QStringLiteral("S"));
  EXPECT_FALSE(Eval(QStringLiteral("G-S")));
  EXPECT_TRUE(Eval(QStringLiteral("G-U")));
}

TEST_F(Clauses, ExecuteSingleClauselReturnsTheFirstMatchingDefinition) {
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  structure->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
  structure->GetFieldDefs()->AddTextFieldDef(QStringLiteral("ROCKNAME"), 80, QString());
  auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
  record->SetValue(1, QStringLiteral("G,S"));
  const QStringList defs = {QStringLiteral("X%"), QStringLiteral("G%")};
  EXPECT_EQ(Clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("ROCKNAME"),
                                         defs, &Dictionaries),
            1);
  EXPECT_EQ(Clause->ClauselField(), "ROCKNAME");
  EXPECT_EQ(Clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("ROCKNAME"),
                                         {QStringLiteral("T")}, &Dictionaries),
            -1);
  // A field the table lacks reads as empty: only an empty definition matches it.
  EXPECT_EQ(Clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("NONE"),
                                         {QStringLiteral("G"), QString()}, &Dictionaries),
            1);
}

TEST_F(Clauses, NewAndPastedClausesTakeTheFirstFreeID) {
  auto clauses = TV_Vorlix::CreateRoot<TVClass_SVQ_Clausels>();
  for (int i = 0; i < 4; ++i)
    clauses->AddClassToCollection<TVClass_SVQ_Clausel>();
  EXPECT_EQ(clauses->Clausel(3)->ClauselID(), 4);
  clauses->Clausel(2)->FreeMySelf(); // ids 1, 2, 4 remain
  auto* added = clauses->AddClassToCollection<TVClass_SVQ_Clausel>();
  EXPECT_EQ(added->ClauselID(), 3);

  added->SetClauselID(2); // a pasted copy of clause 2
  added->AfterUserAddCollectionItem();
  EXPECT_EQ(added->ClauselID(), 3);
  added->AfterUserAddCollectionItem(); // an unused id stays
  EXPECT_EQ(added->ClauselID(), 3);
}

TEST_F(Clauses, ValidationReportsTheFirstFailedRule) {
  struct TCase {
    const char* Name;
    const char* Field;
    const char* Def;
    TSVQ_CodePosMain Main;
    bool AllowT, AllowS;
    TSVQ_CodePosAttr Attr;
    qint32 Error; // 0: valid
  } cases[] = {
      {"", "ROCKNAME", "G", qcpm_egal, false, false, qcpa_egal, 1643},
      {"Gravel", "", "G", qcpm_egal, false, false, qcpa_egal, 4090},
      {"Gravel", "ROCKNAME", "P:G", qcpm_egal, false, false, qcpa_egal, 4449},
      {"Gravel", "ROCKNAME", "G", qcpm_must, false, false, qcpa_egal, 4118},
      {"Gravel", "ROCKNAME", "G", qcpm_can, true, true, qcpa_egal, 4447},
      {"Gravel", "ROCKNAME", "G", qcpm_can, true, false, qcpa_can, 4448},
      {"Gravel", "ROCKNAME", "G", qcpm_can, true, false, qcpa_egal, 0},
  };
  for (const TCase& c : cases) {
    Clause->SetClauselName(QString::fromLatin1(c.Name));
    Clause->SetClauselField(QString::fromLatin1(c.Field));
    Clause->ClauselDef()->SetSingleDef(QString::fromLatin1(c.Def));
    Clause->ClauselTransition()->SetClauselTransition(c.Main);
    Clause->ClauselTransition()->SetAllowTransition(c.AllowT);
    Clause->ClauselTransition()->SetAllowSequence(c.AllowS);
    Clause->ClauselAttributes()->SetClauselAttributes(c.Attr);
    TTV_ValidInfo info;
    EXPECT_EQ(Clause->CheckClassValid(info, true), c.Error == 0) << c.Error;
    EXPECT_EQ(info.ErrorNumber, c.Error);
  }
}
