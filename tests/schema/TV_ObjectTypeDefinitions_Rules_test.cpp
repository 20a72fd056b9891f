#include "ObjectTypeDefinitionsFixture.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixTree.h"
#include "config/VorlixSystemData.h"
#include "data/records/TV_CalcFormula.h"
#include "schema/TV_FieldValidate.h"

#include <gtest/gtest.h>

namespace {

class Rules : public DefinitionsFixture {
protected:
  static void AddFormula(TVClass_TableStructure* AStructure, const QString& ADest,
                         TVClass_CalcFormula::TCalcFormulaOption AFlag) {
    auto* formulas = dynamic_cast<TVClass_CalcFormulas*>(AStructure->GetCalcFormulas());
    ASSERT_NE(formulas, nullptr);
    auto* formula = formulas->AddClassToCollection<TVClass_CalcFormula>();
    formula->SetDestination(ADest);
    if (AFlag != TVClass_CalcFormula::cfo_Active) formula->SetOption(AFlag, true);
  }
  static QStringList Destinations(const TVClass_CalcFormulas& AFormulas) {
    QStringList result;
    for (qint32 i = 0; i < AFormulas.Count(); ++i) result << AFormulas.Formula(i)->Destination();
    return result;
  }
};

TEST_F(Rules, FormulasOfATableOrOfTheGeneralDataFollowTheOccasion) {
  TVClass_TableStructure* head = AddTable("HEAD", 1);
  AddFormula(head, "PLAIN", TVClass_CalcFormula::cfo_Active);
  AddFormula(head, "EDIT", TVClass_CalcFormula::cfo_ObjectEditOnly);
  AddFormula(head, "CREATE", TVClass_CalcFormula::cfo_ObjectCreateOnly);
  AddFormula(head, "CHANGE", TVClass_CalcFormula::cfo_ObjectChangeOnly);
  AddFormula(AddTable("LAYERS", 2), "LAYER", TVClass_CalcFormula::cfo_Active);
  AddType("BORE", {"HEAD", "LAYERS"});

  const struct {
    const char* Descriptor;
    TFormulaCalculationOptions Options;
    QStringList Expected;
  } cases[] = {
      {"BORE", {}, {"PLAIN", "CHANGE"}},
      {"BORE", {trecfcopt_ObjectEdit, trecfcopt_ObjectCreate}, {"PLAIN", "EDIT", "CREATE", "CHANGE"}},
      {"BORE", {trecfcopt_ObjectChange, trecfcopt_ObjectEdit}, {"CHANGE"}},
      {"layers", {}, {"LAYER"}},
      {"MISSING", {}, {}},
  };
  for (const auto& c : cases) {
    auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
    EXPECT_EQ(Defs->GetObjectFormulas(c.Descriptor, c.Options, formulas.get()), !c.Expected.isEmpty());
    EXPECT_EQ(Destinations(*formulas), c.Expected) << c.Descriptor;
  }
  // Formulas already in the destination are filtered too.
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  formulas->AddClassToCollection<TVClass_CalcFormula>()->SetObjectEditOnly(true);
  Defs->GetObjectFormulas("LAYERS", {}, formulas.get());
  EXPECT_EQ(Destinations(*formulas), QStringList({"LAYER"}));
  EXPECT_TRUE(Defs->ObjectType_HasFormulas("BORE"));
}

TEST_F(Rules, HintPutsMainTablesFirst) {
  EXPECT_EQ(Defs->GetHExtHint(), "Additional comments");
  AddTable("A", 16)->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Table A");
  TVClass_TableStructure* b = AddTable("B", 16);
  b->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Table B");
  b->GetDescription()->SetOption(TVClass_TableDescription::to_IsMainTab, true);
  AddType("BORE", {"A", "B"});
  EXPECT_EQ(Defs->GetHExtHint(), "Table B\r\nTable A");
}

TEST_F(Rules, DependencyTreeHasItsThreeGroups) {
  AddType("BORE", {})->DisplayName_LocalizeStrings()->SetupNew("Borehole");
  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  Defs->DisplayDependencies("MISSING", tree.get());
  EXPECT_EQ(tree->Items()->Count(), 0);
  Defs->DisplayDependencies("BORE", tree.get());
  ASSERT_EQ(tree->Items()->Count(), 1);
  const TVClass_VorlixTreeNode* root = tree->Items()->Node(0);
  EXPECT_EQ(root->Text(), "Borehole");
  ASSERT_EQ(root->Items()->Count(), 3);
  EXPECT_EQ(root->Items()->Node(0)->Text(), "Dictionaries");
  EXPECT_EQ(root->Items()->Node(1)->Text(), "Input forms");
  EXPECT_EQ(root->Items()->Node(2)->Text(), "Fill patterns/Symbols");
}

TEST_F(Rules, CodeScanSettingsComeFromTheSystemTableWhenTheDatabaseHasTheScanField) {
  auto system = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  TVClass_TableStructure* systemHead = system->AddCoreTableStructure("HEAD");
  systemHead->GetDescription()->SetTab_Type(1);
  systemHead->GetFieldDefs()->AddIntFieldDef("BARCODE", "Bar code");
  TVClass_CodeScanConfig* config = systemHead->GetCodeScanConfig();
  config->SetNewRecord(true);
  config->SetNewRecordCodeField("BARCODE");
  TVClass_TableStructure* systemPlain = system->AddCoreTableStructure("PLAIN");
  systemPlain->GetFieldDefs()->AddIntFieldDef("BARCODE", "Bar code");
  systemPlain->GetCodeScanConfig()->SetNewRecordCodeField("BARCODE");
  auto* systemBore = system->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  systemBore->SetDescriptor("BORE");
  systemBore->SetCoreTableDescriptors({"HEAD"});
  AdoptSystemObjectTypeDefinitions(std::move(system));

  AddTable("HEAD", 1, {"LOCID", "BARCODE"});
  AddTable("PLAIN", 2, {"BARCODE"});
  AddTable("OLDHEAD", 1, {"LOCID"});
  AddType("BORE", {"HEAD"});
  const auto other = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  other->AddCoreTableStructure("HEAD")->GetFieldDefs()->AddIntFieldDef("LOCID", "Id");

  // By table, by object type (its general data), and the cases that answer none:
  // no descriptor, no scanning in the system table, a system table unknown to
  // the database, and a database table without the scan field.
  EXPECT_EQ(Defs->GetCodeScanSupport("HEAD"), config);
  EXPECT_EQ(Defs->GetCodeScanSupport("bore"), config);
  EXPECT_EQ(Defs->GetCodeScanSupport(QString()), nullptr);
  EXPECT_EQ(Defs->GetCodeScanSupport("PLAIN"), nullptr);
  EXPECT_EQ(Defs->GetCodeScanSupport("OLDHEAD"), nullptr);
  EXPECT_EQ(Defs->GetCodeScanSupport("MISSING"), nullptr);
  EXPECT_EQ(other->GetCodeScanSupport("HEAD"), nullptr);
  AdoptSystemObjectTypeDefinitions(nullptr);
  EXPECT_EQ(Defs->GetCodeScanSupport("HEAD"), nullptr);
}

} // namespace
