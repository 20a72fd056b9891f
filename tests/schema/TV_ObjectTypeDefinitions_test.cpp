#include "schema/TV_ObjectTypeDefinitions.h"

#include "core/older/SObj_LocType.h"
#include "core/older/TSObject.h"
#include "core/VorlixIDList.h"
#include "core/VorlixStreams.h"
#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeVars.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

#include "SchemaTestSupport.h"
#include "SObjTestBytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class ObjectTypeDefinitions : public ::testing::Test {
protected:
  TVClass_TableStructure* Core(const QString& ADesc, quint16 AType, bool AMain = false,
                               bool AHidden = false) {
    TVClass_TableStructure* structure = Defs->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(AType);
    structure->GetDescription()->SetOption(TVClass_TableDescription::to_IsMainTab, AMain);
    structure->GetDescription()->SetOption(TVClass_TableDescription::to_UnVisible, AHidden);
    return structure;
  }
  TVClass_ObjectType* Type(const QString& ADesc, const QStringList& ANames) {
    auto* objectType = Defs->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    objectType->SetDescriptor(ADesc);
    objectType->SetCoreTableDescriptors(ANames);
    return objectType;
  }
  static TVClass_TableStructure* Derived(TVClass_ObjectType* AType, const QString& ADesc,
                                         quint16 ATabType) {
    auto* structure =
        AType->DerivativeTablesStructures()->AddClassToCollection<TVClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(ADesc);
    structure->GetDescription()->SetTab_Type(ATabType);
    return structure;
  }
  static QStringList Names(TStructureRange ARange) {
    QStringList names;
    for (TVClass_TableStructure* structure : ARange)
      names << structure->GetStructureDescriptor();
    return names;
  }
  TVClass_ObjectTypeVar* Var(TVClass_ObjectType* AType, const QString& ADesc, qint32 AVarType,
                             const QString& AValue, const QString& AName = QString()) {
    auto* var = AType->ObjectTypeVars()->AddClassToCollection<TVClass_ObjectTypeVar>();
    var->SetDescriptor(ADesc);
    var->SetVarType(AVarType);
    var->SetObjectTypeVarValue(AValue);
    var->DisplayName_LocalizeStrings()->SetupNew(AName.isEmpty() ? ADesc : AName);
    return var;
  }
  static void AddFields(TVClass_TableStructure* AStructure, const QStringList& ANames) {
    for (const QString& name : ANames)
      AStructure->GetFieldDefs()->AddIntFieldDef(name, name);
  }

  std::unique_ptr<TVClass_ObjectTypeDefinitions> Defs =
      TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
};

// --- Structure enumerators

TEST_F(ObjectTypeDefinitions, ObjectTypeWalksSkipMissingNamesAndFilterByType) {
  Core("A", 1);
  Core("B", 19);
  Core("C", 19);
  TVClass_ObjectType* bor = Type("BOR", {"A", "X", "B", "A"});
  Derived(bor, "D1", 19);
  Derived(bor, "D2", 19);
  Derived(bor, "D3", 5);

  EXPECT_EQ(Names(Defs->ObjectTypeCoreStructures("bor", -1).Walk()), QStringList({"A", "B", "A"}));
  EXPECT_EQ(Names(Defs->ObjectTypeDataStructures("BOR", 19).Walk()),
            QStringList({"B", "D1", "D2"}));
  EXPECT_TRUE(Names(Defs->ObjectTypeCoreStructures("BOR", 2).Walk()).isEmpty());
  EXPECT_TRUE(Names(Defs->ObjectTypeDataStructures("NONE", -1).Walk()).isEmpty());

  // A spent data walk stays spent.
  auto walk = Defs->ObjectTypeDataStructures("BOR", 5).GetEnumerator();
  EXPECT_TRUE(walk->MoveNext());
  EXPECT_EQ(walk->Current()->GetStructureDescriptor(), "D3");
  EXPECT_FALSE(walk->MoveNext());
  EXPECT_FALSE(walk->MoveNext());
}

TEST_F(ObjectTypeDefinitions, DefinitionsWalks) {
  Core("A", 1);
  Core("B", 2);
  Type("BOR", {"A"});
  TVClass_ObjectType* well = Type("WELL", {"B"});
  Derived(well, "DW", 19);

  EXPECT_EQ(Names(Defs->DefinitionsDataStructures().Walk()), QStringList({"A", "B", "DW"}));

  // The core walk reaches a structure appended while it runs; the data walk
  // keeps the list it took at its start.
  auto dataWalk = Defs->DefinitionsDataStructures().GetEnumerator();
  QStringList core;
  for (TVClass_TableStructure* structure : Defs->DefinitionsCoreStructures().Walk()) {
    core << structure->GetStructureDescriptor();
    if (core.size() == 1) Core("NEW", 3);
  }
  EXPECT_EQ(core, QStringList({"A", "B", "NEW"}));
  qint32 count = 0;
  while (dataWalk->MoveNext())
    ++count;
  EXPECT_EQ(count, 3);
}

TEST_F(ObjectTypeDefinitions, NestedObjectTypeWalksStayIndependent) {
  Core("A", 1);
  Core("B", 1);
  Core("C", 1);
  Type("T1", {"A", "B"});
  Type("T2", {"C"});
  QStringList seen;
  for (TVClass_TableStructure* outer : Defs->ObjectTypeCoreStructures("T1", -1).Walk()) {
    for (TVClass_TableStructure* inner : Defs->ObjectTypeCoreStructures("T2", -1).Walk())
      seen << outer->GetStructureDescriptor() + inner->GetStructureDescriptor();
  }
  EXPECT_EQ(seen, QStringList({"AC", "BC"}));
}

// --- Structure lookups

TEST_F(ObjectTypeDefinitions, MainStructureOfAType) {
  struct TCase {
    bool FirstMain, SecondMain;
    const char* Expected;
  } cases[] = {{false, true, "G2"}, {false, false, "G1"}, {true, true, "G2"}, {true, false, "G1"}};
  for (const TCase& c : cases) {
    Defs = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
    Core("G1", 1, c.FirstMain);
    Core("G2", 1, c.SecondMain);
    Core("L", 2);
    Type("BOR", {"L", "X", "G1", "G2"});
    EXPECT_EQ(Defs->FindObjectTypeCoreStructureDescriptor("BOR", 1), c.Expected)
        << c.FirstMain << c.SecondMain;
    EXPECT_EQ(Defs->FindObjectTypeDataStructureDesc("BOR", 1, false, -1), c.Expected);
  }
  EXPECT_EQ(Defs->FindObjectTypeCoreStructure("BOR", "X"), nullptr);
  EXPECT_EQ(Defs->FindObjectTypeCoreStructure("BOR", "l"), Defs->FindDefinitionsCoreStructure("L"));
  EXPECT_EQ(Defs->FindObjectTypeCoreStructureDescriptor("NONE", 1), QString());
  EXPECT_EQ(Defs->FindObjectTypeCoreStructure("BOR", 7, false, -1), nullptr);

  // A hidden first candidate ends the search.
  Defs = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  Core("H", 1, false, true);
  Core("V", 1, true);
  Type("BOR", {"H", "V"});
  EXPECT_EQ(Defs->FindObjectTypeCoreStructure("BOR", 1, true, -1), nullptr);
  EXPECT_EQ(Defs->FindObjectTypeCoreStructureDescriptor("BOR", 1), "V");
}

TEST_F(ObjectTypeDefinitions, DataStructureByStructureDescriptor) {
  Core("MESDATA", 11);
  Core("->MESSND", 4);
  Core("SOND0001", 4);
  Core("SONDabcd", 4);
  TVClass_ObjectType* cpt = Type("CPT", {"->MESSND", "MESDATA", "SOND0001", "SONDabcd"});
  Type("NOSND", {"SOND0001", "SONDabcd"});
  Derived(cpt, "SV_V0003", 19);

  EXPECT_EQ(Defs->FindObjectTypeDataStructure("CPT", "->MESSND")->GetStructureDescriptor(),
            "MESDATA");
  EXPECT_EQ(Defs->FindObjectTypeDataStructure("CPT", "->SMPSND")->GetStructureDescriptor(),
            "MESDATA");
  EXPECT_EQ(Defs->FindObjectTypeDataStructure("NOSND", "->MESSND"), nullptr);
  // Numbered names stand for their table type, else fall back to the name.
  EXPECT_EQ(Defs->FindObjectTypeDataStructure("CPT", "SOND0042")->GetStructureDescriptor(),
            "MESDATA");
  EXPECT_EQ(Defs->FindObjectTypeDataStructure("NOSND", "SOND0001")->GetStructureDescriptor(),
            "SOND0001");
  EXPECT_EQ(Defs->FindObjectTypeDataStructure("CPT", "SONDabcd")->GetStructureDescriptor(),
            "SONDabcd");
  EXPECT_EQ(Defs->FindObjectTypeDataStructure("CPT", "sond0001")->GetStructureDescriptor(),
            "SOND0001");
  EXPECT_EQ(Defs->FindObjectTypeDataStructure("CPT", "SV_V0001")->GetStructureDescriptor(),
            "SV_V0003");
  EXPECT_EQ(Defs->FindDefinitionsDataStructure("sv_v0003")->GetStructureDescriptor(), "SV_V0003");
  EXPECT_EQ(Defs->FindObjectTypeDataStructure("NONE", "MESDATA"), nullptr);
}

TEST_F(ObjectTypeDefinitions, RemoveAndCopyCoreStructures) {
  Core("A", 1);
  Core("L1", 2);
  Core("L2", 2);
  TVClass_ObjectType* t1 = Type("T1", {"A", "L1"});
  TVClass_ObjectType* t2 = Type("T2", {"L1", "L2", "A"});
  EXPECT_EQ(Defs->FindObjectTypeCoreStructure("T1", "L1"),
            Defs->FindObjectTypeCoreStructure("T2", "L1"));

  auto target = TV_Vorlix::CreateRoot<TVClass_TableStructures>();
  target->AddClassToCollection<TVClass_TableStructure>()->GetDescription()->SetTab_Desc("a");
  Defs->FindObjectTypeCoreStructures("T2", target.get(), true);
  EXPECT_EQ(target->Count(), 3);
  EXPECT_NE(target->Structure(1), Defs->FindDefinitionsCoreStructure("L1"));

  // The collection editor takes a structure's name out of the object types first.
  bool removed = false;
  Defs->BeforeDeleteCollectionItem(Defs->FindDefinitionsCoreStructure("L2"), removed);
  EXPECT_FALSE(removed);
  EXPECT_FALSE(t2->CoreTableNames()->HasString("L2", true));
  EXPECT_EQ(Defs->JSONExportCoreStructures()->Count(), 3);

  Defs->RemoveObjectTypeCoreStructures(2);
  EXPECT_EQ(Defs->JSONExportCoreStructures()->Count(), 1);
  EXPECT_EQ(t1->CoreTableNames()->Count(), 1);
  EXPECT_EQ(t2->CoreTableNames()->Count(), 1);
  EXPECT_TRUE(t2->CoreTableNames()->HasString("A", false));
}

// --- Persistence

TEST_F(ObjectTypeDefinitions, StoredWithHeaderAndWithoutRuntimeVariables) {
  Core("BORGEN", 1, true)->GetDescription()->SetTab_Language(3);
  AddFields(Defs->FindDefinitionsCoreStructure("BORGEN"), {"INVZBEG"});
  TVClass_ObjectType* bor = Type("BOR", {"BORGEN"});
  Var(bor, "SORT", 27, "INVZBEG");
  Defs->AddRuntimeObjectTypeVars();
  const qint32 varsAtRuntime = bor->ObjectTypeVars()->Count();
  ASSERT_GT(varsAtRuntime, 1);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Defs->SaveUpdates(dir.path() + u'/');
  EXPECT_EQ(bor->ObjectTypeVars()->Count(), varsAtRuntime); // run-time form again

  QFile file(dir.filePath("LTPDEF.SYS"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.mid(4, 15), "Vorlix20-LTPDEF");
  EXPECT_EQ(bytes.mid(19, 2), QByteArray("\x02\x00", 2));
  // CLISTGRP is one of the run-time variables that the stored form drops.
  const QString runtimeName = QStringLiteral("CLISTGRP");
  ASSERT_NE(Defs->FindObjectTypeVarByDescriptor("BOR", runtimeName), nullptr);
  const QByteArray utf16(reinterpret_cast<const char*>(runtimeName.utf16()),
                         runtimeName.size() * 2);
  EXPECT_FALSE(bytes.contains(utf16)) << runtimeName.toStdString();
  const QByteArray sort(reinterpret_cast<const char*>(u"SORT"), 8);
  EXPECT_TRUE(bytes.contains(sort));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  loaded->LoadVorlixClassFromFile(dir.filePath("LTPDEF.SYS"), true);
  ASSERT_EQ(loaded->ObjectTypes()->Count(), 1);
  EXPECT_EQ(loaded->FindObjectTypeVars("BOR")->Count(), varsAtRuntime);
  EXPECT_EQ(loaded->FindObjectTypeTranslationID("BOR"), 3);
  EXPECT_TRUE(loaded->TableHasField("BORGEN", "invzbeg"));
  EXPECT_TRUE(Compare_IdenticalOneWay(Defs.get(), loaded.get()));

  // Run-time variables do not make two definitions differ.
  loaded->DeleteRuntimeObjectTypeVars();
  EXPECT_TRUE(Compare_IdenticalOneWay(Defs.get(), loaded.get()));
  EXPECT_EQ(Defs->FindObjectTypeVars("BOR")->Count(), varsAtRuntime);
}

void OlderLocType(TSObjBytes& B, const QByteArray& ADesc, qint32 AOptions) {
  B.Rec(2076).Desc(ADesc, 9).AnsiStr("Bohrung").I32(AOptions).StrColl({"TAB"});
  B.Rec(50).I32(1).Rec(2084).Desc("V1", 9).AnsiStr("Var").I32(27).AnsiStr("ORDER");
}

void OlderTable(TSObjBytes& B, qint32 AType) {
  B.Rec(2080).Desc("TAB", 9).AnsiStr("Tabelle").I32(1).I32(AType).U8(0).Desc("BOH", 4);
  B.Rec(2071).I32(1).Rec(2070).AnsiStr("DEPTH").U8('F').U8(8).U8(2).U8(0).I32(0);
  B.AnsiStr("Tiefe").AnsiStr("").AnsiStr("").AnsiStr("m").AnsiStr("").AnsiStr("");
}

TEST_F(ObjectTypeDefinitions, OlderFormatFirstOccurrenceWins) {
  const TSTMIdf saved = StmIdf("Vorlix20-LTPDEF");
  TSObjBytes b;
  b.Rec(2081).Header("Vorlix20-LTPDEF", 1, 0);
  b.Rec(50).I32(2);
  OlderLocType(b, "BOR", 4);
  OlderLocType(b, "bor", 0);
  b.Rec(50).I32(2);
  OlderTable(b, 1);
  OlderTable(b, 7);
  TVorlixStream stream{QByteArray(b)};
  StreamStringMode = 3;
  Defs->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(StreamStringMode, 3);
  StmIdf("Vorlix20-LTPDEF") = saved;

  ASSERT_EQ(Defs->ObjectTypes()->Count(), 1);
  TVClass_ObjectType* bor = Defs->FindObjectType("BOR", false);
  EXPECT_EQ(bor->Options(), 4u);
  EXPECT_EQ(Defs->GetObjectTypeVarsSQLOrder("BOR", "Var"), "ORDER");
  ASSERT_EQ(Defs->JSONExportCoreStructures()->Count(), 1);
  const TVClass_TableStructure* table = Defs->FindDefinitionsCoreStructure("TAB");
  EXPECT_EQ(table->GetDescription()->Tab_Type(), 1);
  EXPECT_EQ(table->GetDescription()->Tab_InvestigationType(), "BOH");
  ASSERT_EQ(table->GetFieldDefs()->Count(), 1);
  EXPECT_EQ(table->GetFieldDefs()->Field(0)->Field_Name(), "DEPTH");
  EXPECT_EQ(table->GetFieldDefs()->Field(0)->Field_Len(), 8);
  // The finishing step ran: run-time variables are there.
  EXPECT_GT(bor->ObjectTypeVars()->Count(), 1);
  EXPECT_EQ(Defs->FindInvTypeTranslationID("BOH"), 0);
}

// --- Variables and table fields

TEST_F(ObjectTypeDefinitions, VariableLookups) {
  TVClass_ObjectType* bor = Type("BOR", {"GEN", "LAY"});
  Core("GEN", 1);
  Core("LAY", 2);
  Var(bor, "S1", 27, "A", "gen");
  Var(bor, "S2", 27, "B", "GEN");
  Var(bor, "M1", 5, "x7");
  Var(bor, "M2", 5, "2");
  Var(bor, "N1", 19, "rule", "Other");
  Var(bor, "BOR", 19, "rule", "Other");
  Var(bor, "N3", 20, "rule", "Default");
  Var(bor, "T", 30, "$LAY.NAME$ $GEN.X$ $OTHER.Y$");

  EXPECT_EQ(Defs->GetObjectTypeVarsSQLOrder("BOR", "GEN"), "B");
  EXPECT_EQ(Defs->GetObjectTypeVarsSQLOrder("NONE", "GEN"), QString());
  QStringList macros;
  Defs->AddObjectTypeVarsToList("BOR", 5, 0, macros);
  EXPECT_EQ(macros, QStringList({"%M1"}));
  EXPECT_EQ(Defs->FindMesEditObjectNameVar("BOR", TMesPointRegType::mprt_Unknown)->Descriptor(),
            "BOR");
  EXPECT_EQ(Defs->FindMesEditObjectNameVar("BOR", TMesPointRegType::mprt_FilReg)->Descriptor(),
            "N3");
  EXPECT_EQ(Defs->FindMesEditObjectNameVar("BOR", TMesPointRegType::mprt_PrbReg), nullptr);
  QString desc, name, value;
  EXPECT_TRUE(Defs->GetObjectTypeVarInfoByTypeAndValue("BOR", 5, "2", desc, name));
  EXPECT_EQ(desc, "M2");
  qint32 varType = 0;
  EXPECT_TRUE(Defs->FindObjectTypeVarDefs("bor", "m1", varType, value));
  EXPECT_EQ(varType, 5);
  EXPECT_FALSE(Defs->GetObjectTypeVarValueByType("BOR", 99, value));

  const TLTO_TabSet tables = Defs->GetTabSetForObjectTypeVar("BOR", "$LAY.NAME$ $GEN.X$ $OTHER.Y$");
  EXPECT_EQ(tables.count(), 2u);
  EXPECT_TRUE(tables.test(1));
  EXPECT_TRUE(tables.test(2));
}

TEST_F(ObjectTypeDefinitions, GridFieldIndexes) {
  TVClass_ObjectType* bor = Type("BOR", {});
  TVClass_TableStructure* ten = Core("TEN", 2);
  AddFields(ten, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"});
  Var(bor, "G", 16, "1,2,3,4,x,99", "ten");
  auto indexes = TV_Vorlix::CreateRoot<TVClass_IDList>();
  Defs->PrepareGridFldIndexes("BOR", ten, indexes.get());
  ASSERT_EQ(indexes->Count(), 2);
  EXPECT_EQ(indexes->GetID(0), 2);
  EXPECT_EQ(indexes->GetID(1), 3);

  struct TCase {
    quint16 Type;
    QStringList Fields;
    QList<qint32> Expected;
  } cases[] = {
      {9, {"A", "B", "C", "D", "VORLIXGUID", "E"}, {3, 5}},
      {6, {"A", "B", "C", "D", "ELCODE", "E"}, {4, 5}},
      {6, {"A", "B", "C", "D"}, {2, 3}},
      {13, {"A", "B", "C", "D", "E"}, {4}},
  };
  for (const TCase& c : cases) {
    TVClass_TableStructure* table = Core("T", c.Type);
    AddFields(table, c.Fields);
    indexes->Clear();
    Defs->PrepareGridFldIndexes("BOR", table, indexes.get());
    QList<qint32> got;
    for (qint32 i = 0; i < indexes->Count(); ++i)
      got << indexes->GetID(i);
    EXPECT_EQ(got, c.Expected) << c.Type;
    Defs->JSONExportCoreStructures()->AtFree(Defs->JSONExportCoreStructures()->Count() - 1);
  }
}

TEST(ObjectTypeDefinitionsStatic, PoolAndTableVariable) {
  struct TCase {
    const char* Var;
    const char* Pool;
    const char* Result;
  } cases[] = {{"VLQLAYER.DEPTH", "VLQ_", "LAYER.DEPTH"},
               {"VLQLAYER", "VLQ_", "LAYER"},
               {"LAY.DEPTH", "LOC_", "LAY.DEPTH"},
               {"LAY", "LOC_", "LAY"}};
  for (const TCase& c : cases) {
    QString pool, result;
    TVClass_ObjectTypeDefinitions::GetPoolAndTabVar(c.Var, pool, result);
    EXPECT_EQ(pool, c.Pool) << c.Var;
    EXPECT_EQ(result, c.Result) << c.Var;
  }
}

TEST_F(ObjectTypeDefinitions, TableFieldsAndShortTableNames) {
  TVClass_TableStructure* gen = Core("GEN", 1);
  AddFields(gen, {"A", "INVZBEG"});
  Type("BOR", {"GEN"});

  qint32 index = 0;
  EXPECT_EQ(Defs->GetTableField("gen", "invzbeg", index)->Field_Name(), "INVZBEG");
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Defs->GetTableField("GEN", "NONE", index), nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(Defs->FindINVZInfoField("BOR", 1), gen->GetFieldDefs()->Field(1));

  auto field = MakeField("X", "I", 4, 0);
  EXPECT_FALSE(Defs->FindTableField("GENA", field.get()));
  EXPECT_FALSE(Defs->FindTableField("", field.get()));
  EXPECT_TRUE(Defs->FindTableField("GEN.A", field.get()));
  EXPECT_EQ(field->Field_Name(), "A");
  const TVClass_TableStructure* prbreg = SystemTableStructure("PRBREG");
  ASSERT_NE(prbreg, nullptr);
  ASSERT_GT(prbreg->GetFieldDefs()->Count(), 0);
  const QString registerField = prbreg->GetFieldDefs()->Field(0)->Field_Name();
  EXPECT_TRUE(Defs->FindTableField("PRBREG." + registerField, field.get()));
  EXPECT_EQ(field->Field_Name(), registerField);

  auto copy = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  EXPECT_TRUE(Defs->FindVorlixLOCTab("GEN", copy.get()));
  EXPECT_EQ(copy->GetStructureDescriptor(), "GEN");
  EXPECT_GT(copy->GetFieldDefs()->Count(), gen->GetFieldDefs()->Count()); // project id added
  // A register name in lower case is a core table name.
  EXPECT_FALSE(Defs->FindVorlixLOCTab("prbreg", copy.get()));
  EXPECT_TRUE(Defs->FindVorlixLOCTab("PRBREG", copy.get()));
  EXPECT_EQ(copy->GetStructureDescriptor(), "PRBREG");
  EXPECT_FALSE(Defs->FindVorlixHISTab("GEN", copy.get()));
  EXPECT_FALSE(Defs->HasCheckedHistoryTable("GEN"));
  EXPECT_TRUE(Defs->FindVorlixADCTab("GEN", copy.get()));
  EXPECT_EQ(copy->GetStructureDescriptor(), "GEN");
}

TEST_F(ObjectTypeDefinitions, MaskTranslationIds) {
  Core("GEN", 1)->GetDescription()->SetTab_Language(5);
  Core("LAY", 2)->GetDescription()->SetTab_Language(6);
  Type("BOR", {"GEN", "LAY"});
  Type("EMPTY", {"LAY"});
  EXPECT_EQ(Defs->FindMaskTranslationID("bor"), 5);
  EXPECT_EQ(Defs->FindMaskTranslationID("LAY"), 6);
  EXPECT_EQ(Defs->FindMaskTranslationID("EMPTY"), -1);
  EXPECT_EQ(Defs->FindMaskTranslationID("NONE"), -1);
  EXPECT_EQ(Defs->FindObjectType("BOR", false)->GetLanguageID(), 5);
}

TEST_F(ObjectTypeDefinitions, UnitSystemSettingsOfTheFields) {
  const QString us = QStringLiteral("{F412F2A9-8189-475C-A65E-4F7525829927}");
  const QString own = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
  AddFields(Core("GEN", 1), {"A"});
  TVClass_TableStructure* lay = Core("LAY", 2);
  lay->GetFieldDefs()
      ->AddDoubleFieldDef("DEPTH", "Depth")
      ->Field_ParameterViews()
      ->AddView("ft", "10.1", us);
  Type("BOR", {"GEN"});
  Type("WELL", {"LAY"});
  IVorlixObjectTypeUnitSystems& unitSystems = *Defs;

  EXPECT_TRUE(unitSystems.HasUnitSystem(us));
  EXPECT_FALSE(unitSystems.HasUnitSystem({"BOR"}, us));
  EXPECT_TRUE(unitSystems.HasUnitSystem({"NONE", "BOR", "WELL"}, us));
  unitSystems.CopyUnitSystem(us, own);
  EXPECT_TRUE(unitSystems.HasUnitSystem(own));
  unitSystems.RemoveUnitSystem(us);
  EXPECT_FALSE(unitSystems.HasUnitSystem(us));
  EXPECT_TRUE(unitSystems.HasUnitSystem({"WELL"}, own));
}

TEST_F(ObjectTypeDefinitions, ObjectTypesFoundRemovedAndTheirInvestigationTypes) {
  EXPECT_FALSE(Defs->HasObjectTypes());
  Core("GEN", 1)->GetDescription()->SetTab_InvestigationType("BOH");
  Core("SHARED", 2)->GetDescription()->SetTab_InvestigationType("SCHX");
  Core("OWN", 2)->GetDescription()->SetTab_InvestigationType("boh");
  TVClass_ObjectType* bor = Type("BOR", {"GEN", "SHARED", "OWN"});
  Type("WELL", {"shared"});
  Derived(bor, "DER", 19)->GetDescription()->SetTab_InvestigationType("PEG");

  EXPECT_TRUE(Defs->HasObjectType("bor", false));
  EXPECT_FALSE(Defs->HasObjectType("BOR", true)); // cannot create
  bor->SetCanCreate(true);
  EXPECT_TRUE(Defs->HasObjectType("BOR", true));
  EXPECT_EQ(Defs->FindObjectTypeDescByTable("shared"), "BOR");
  EXPECT_EQ(Defs->FindObjectTypeDescByTable("NONE"), QString());

  QStringList invTypes{"PEG"};
  Defs->GetObjectTypeInvTypes("BOR", invTypes);
  EXPECT_EQ(invTypes, QStringList({"PEG", "BOH", "boh"}));
  EXPECT_TRUE(Defs->ObjectTypeHasInvType("BOR", "peg"));
  EXPECT_FALSE(Defs->ObjectTypeHasInvType("WELL", "BOH"));

  Defs->RemoveObjectType("bor");
  EXPECT_FALSE(Defs->HasObjectType("BOR", false));
  EXPECT_EQ(Names(Defs->DefinitionsCoreStructures().Walk()), QStringList({"SHARED"}));
  EXPECT_EQ(Defs->FindObjectTypeDescByTable("SHARED"), "WELL");
}

TEST_F(ObjectTypeDefinitions, ALinkedObjectTypeCannotBeDeleted) {
  TVClass_ObjectType* bor = Type("BOR", {});
  TVClass_ObjectType* well = Type("WELL", {});
  TVClass_ObjectType* pipe = Type("PIPE", {});
  well->DisplayName_LocalizeStrings()->SetupNew("Well");
  pipe->DisplayName_LocalizeStrings()->SetupNew("Pipe");
  well->LinkedObjectTypes()->AddString("bor");
  pipe->LinkedObjectTypes()->AddString("BOR");
  bor->LinkedObjectTypes()->AddString("BOR");

  QString message;
  EXPECT_TRUE(Defs->CanDeleteCollectionItem(well, message));
  EXPECT_TRUE(message.isEmpty());
  EXPECT_FALSE(Defs->CanDeleteCollectionItem(bor, message));
  EXPECT_TRUE(message.startsWith("Unable to deinstall the object type. The object type is linked"))
      << message.toStdString();
  EXPECT_TRUE(message.endsWith("Well\nPipe")) << message.toStdString();
}

} // namespace
