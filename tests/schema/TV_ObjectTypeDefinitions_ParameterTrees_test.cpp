#include "ObjectTypeDefinitionsFixture.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixTree.h"
#include "schema/TV_ObjectTypeVars.h"

#include <gtest/gtest.h>

namespace {

void Outline(const TVClass_VorlixTreeNodes* ANodes, const QString& AIndent, QStringList& ALines) {
  for (qint32 i = 0; i < ANodes->Count(); ++i) {
    const TVClass_VorlixTreeNode* node = ANodes->Node(i);
    ALines << AIndent + node->Text();
    Outline(node->Items(), AIndent + "  ", ALines);
  }
}

class ParameterTrees : public DefinitionsFixture {
protected:
  void SetUp() override {
    DefinitionsFixture::SetUp();
    TVClass_TableStructure* head = AddTable("HEAD", 1, {"LOCID", "PRJ", "NAME", "DEPTH"});
    head->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Head");
    TVClass_TableStructure* samples = AddTable("V1SAMPLE", 9, {"LOCID", "PRBID", "KIND"});
    samples->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Samples");
    samples->GetDescription()->SetTab_InvestigationType("PRB");
    Bore = AddType("BORE", {"HEAD", "V1SAMPLE"});
  }
  void AddVar(const QString& ADesc, qint32 AType, const QString& AName) {
    auto* var = Bore->ObjectTypeVars()->AddClassToCollection<TVClass_ObjectTypeVar>();
    var->SetDescriptor(ADesc);
    var->SetVarType(AType);
    var->DisplayName_LocalizeStrings()->SetupNew(AName);
  }
  QStringList Build(const QString& ATable, qint32 AType1, TLTO_BuildFieldListOptions AOptions) {
    auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
    Defs->BuildObjectTypeParameters(tree.get(), nullptr, "BORE", ATable, AType1, -1, AOptions,
                                    QString());
    QStringList lines;
    Outline(tree->Items(), QString(), lines);
    return lines;
  }
  TVClass_ObjectType* Bore = nullptr;
};

TEST_F(ParameterTrees, HeadTablesAndSummaryCarryTheirPrefixes) {
  QStringList lines = Build(QString(), -1, {lbtvo_addallheadtables});
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines.mid(0, 3), QStringList({"Head   [HEAD]", "  DEPTH   [DEPTH]", "  NAME   [NAME]"}));
  // The project table always names itself in its entries.
  EXPECT_TRUE(lines[3].endsWith("[PRJMGR]"));
  ASSERT_GE(lines.size(), 5);
  EXPECT_TRUE(lines[4].contains("[PRJMGR.")) << lines[4].toStdString();

  EXPECT_EQ(Build(QString(), -1, {lbtvo_addsummaryheadtable}),
            QStringList({"Pan-object general data   [LOCREGHD]", "  DEPTH   [DEPTH]",
                         "  NAME   [NAME]"}));
  EXPECT_EQ(Build(QString(), -1, {lbtvo_addsummaryheadtable, lbtvo_AppendTabDesc})[1],
            "  DEPTH   [LOCREGHD.DEPTH]");
}

TEST_F(ParameterTrees, CalculatedParametersDropHiddenAndRepeatedNames) {
  AddVar("DATUM", 5, "Date");
  AddVar("B2", 5, "Beta");
  AddVar("A1", 5, "Alpha");
  AddVar("A1", 5, "Alpha"); // the same parameter-list name again
  AddVar("OTHER", 6, "Other");
  const QStringList lines = Build(QString(), 5, {lbtvo_locvars});
  EXPECT_EQ(lines, QStringList({"Calculated parameters   [CALCPARS]", "  Alpha   [%A1]",
                                "  Beta   [%B2]"}));
}

TEST_F(ParameterTrees, SampleTablesGetDepthAndGroundDescriptionEntries) {
  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  EXPECT_EQ(Defs->BuildInvTypeParameters(tree.get(), "BORE", 9, {lbtvo_AddInvTables}), "PRB");
  QStringList lines;
  Outline(tree->Items(), QString(), lines);
  EXPECT_EQ(lines, QStringList({"Samples   [V1SAMPLE]", "  -}   Ground description   [%GEOLDESC]",
                                "  -}   Ground description Ground unit   [%GEOLDESC_GROUNDUNIT]",
                                "  -}   Ground description from   [%GEOLDESC_FROM]",
                                "  -}   Ground description to   [%GEOLDESC_TO]",
                                "  -}   Summary depth   [___:%BEG+OFF]", "  KIND   [KIND]"}));
  auto none = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  EXPECT_EQ(Defs->BuildInvTypeParameters(none.get(), "BORE", 9, {}), "PRB");
  EXPECT_EQ(none->Items()->Count(), 0);
  EXPECT_EQ(Defs->BuildInvTypeParameters(none.get(), "BORE", 8, {lbtvo_AddInvTables}), QString());
}

} // namespace

namespace {

// Every node's data pointer in the tree, depth first.
void CollectData(const TVClass_VorlixTreeNodes* ANodes, QList<void*>& AData) {
  for (qint32 i = 0; i < ANodes->Count(); ++i) {
    AData.append(ANodes->Node(i)->Data());
    CollectData(ANodes->Node(i)->Items(), AData);
  }
}

} // namespace

TEST_F(ParameterTrees, DataSequenceParametersNameTheirFieldsAndPointIntoNoCopy) {
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  structure->GetDescription()->SetTab_Desc("SNDDATA");
  structure->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Sequence");
  for (const char* name : {"LOCID", "SNDID", "ZVALUE", "SNDVALUE", "DEPTH"})
    structure->GetFieldDefs()->AddIntFieldDef(name, name);
  structure->GetFieldDefs()->FindFieldDef("SNDVALUE")->SetField_Unit("kPa");

  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  Defs->BuildDataSequenceParameters(tree.get(), "UNKNOWN", "BORE", QString(), structure.get());
  QStringList lines;
  Outline(tree->Items(), QString(), lines);
  EXPECT_EQ(lines, QStringList({"Sequence   [SNDDATA]", "  DEPTH   [DEPTH]",
                                "  SNDVALUE   [SNDVALUE]", "  ZVALUE   [ZVALUE]"}));
  QList<void*> data;
  CollectData(tree->Items(), data);
  EXPECT_EQ(data.count(nullptr), data.size()) << "no node points into the freed copy";
  EXPECT_EQ(structure->GetFieldDefs()->FindFieldDef("SNDVALUE")->Field_Unit(), "kPa")
      << "only the private copy takes the sequence's unit";
}
