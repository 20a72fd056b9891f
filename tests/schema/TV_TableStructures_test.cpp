#include "schema/TV_TableStructures.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "database/VDO_CORE_Commands.h"
#include "schema/TV_SystemTables.h"

#include "SchemaTestSupport.h"

#include <gtest/gtest.h>

namespace {

const TVClass_SystemStructures& System() {
  static const std::unique_ptr<TVClass_SystemStructures> structures =
      TV_Vorlix::CreateRoot<TVClass_SystemStructures>();
  return *structures;
}

QStringList FieldNames(const TVClass_TableStructure* AStructure) {
  QStringList names;
  AStructure->GetFieldDefs()->GetDescriptorList(names);
  return names;
}

} // namespace

// Every system table with its field count, in catalogue order: a row lost or
// moved while the catalogue is edited shows here.
TEST(TV_SystemStructures, CatalogueIsComplete) {
  struct TCount {
    const char* Descriptor;
    qint32 Fields;
  };
  const TCount expected[] = {
      {"ADCALIAS", 3}, {"ADCDATA", 10}, {"ADCDATASYSEXTSTR", 1}, {"ADCDESC", 1}, {"ADCLINK", 3}, 
      {"ADCSTRUC", 3}, {"ASBBOHRL", 5}, {"ASBFILTR", 6}, {"ASBRTOUR", 8}, {"ASBSEINB", 6}, 
      {"ASBSPUEL", 4}, {"ASBSTAMM", 2}, {"ASBVBL", 6}, {"ASBVERFL", 5}, {"ASBVFI", 7}, {"ASBVRT", 9}, 
      {"ASBVSE", 7}, {"ASBVSP", 5}, {"ASBVTI", 5}, {"ASBVVF", 6}, {"COMPLISTFIELD", 4}, {"DATRELAT", 
      7}, {"DATTABS", 6}, {"DATTYPES", 3}, {"DICSIGN", 1}, {"DICTABLE", 3}, {"EGISGEOM", 3}, 
      {"EXPV1GD", 8}, {"FILREG", 7}, {"VORLIXCL", 5}, {"VLQDESC", 5}, {"VLQEXEC", 9}, {"VLQLAYER", 
      10}, {"GRAINAREOMETER", 11}, {"GRAINCONFAREA", 3}, {"GRAINCONFAREOMETERDEFAULTTIME", 5}, 
      {"GRAINCONFFILTER", 2}, {"GRAINCONFIDENTRANGE", 4}, {"GRAINFILTER", 6}, {"GRAINFILTERKOEHN", 
      5}, {"INVTABS", 2}, {"INVTYPES", 3}, {"LDMDAT", 5}, {"LDMTXT", 5}, {"LDMVAL", 11}, {"LNKREG", 
      6}, {"LOCDEPNV", 7}, {"LOCDEPTH", 3}, {"LOCDEPTN", 6}, {"LOCDEPTV", 4}, {"LOCHEAD", 2}, 
      {"LOCHEADN", 2}, {"LOCHNM", 3}, {"LOCPRBS", 6}, {"LOCREG", 13}, {"LOCREGSYSEXTSTR", 1}, 
      {"LOCSTRS", 13}, {"LOCSVZN", 3}, {"LOCTABS", 2}, {"LOCTABTY", 6}, {"LOCTYPES", 3}, 
      {"LOCTYPESSYSEXTSTR", 1}, {"LOCVARS", 5}, {"MESREG", 7}, {"MESSTRS", 13}, {"PRBREG", 7}, 
      {"PRJDEFS", 7}, {"PRJMGR", 8}, {"PRJMGR_ZarizO", 15}, {"SNDDATA", 5}, {"SNDREG", 4}, {"STFGRP", 
      6}, {"RWPKGT", 10}, {"SURFERIN", 3}, {"REGRPAIR", 8}, {"MESIMPORTPARAMETERLINK", 6}, 
      {"GROUPIMPORTOBJECTLINK", 3}, {"SYSINFO", 4}, {"MESREGEXT", 2}, {"PARAMVIEW", 3}, {"LOCREV", 
      3}, {"USER", 3}, 
  };
  const TVClass_TableStructures* structures = System().GetTableStructures();
  ASSERT_EQ(std::size(expected), 82u);
  ASSERT_EQ(structures->Count(), 82);
  qint32 total = 0;
  for (qint32 i = 0; i < structures->Count(); ++i) {
    const TVClass_TableStructure* structure = structures->Structure(i);
    EXPECT_EQ(structure->GetStructureDescriptor(), QLatin1String(expected[i].Descriptor));
    EXPECT_EQ(structure->GetFieldDefs()->Count(), expected[i].Fields) << expected[i].Descriptor;
    EXPECT_EQ(structure->GetDescription()->Tab_Type(), 0);
    total += structure->GetFieldDefs()->Count();
  }
  EXPECT_EQ(total, 438);
  EXPECT_EQ(SystemFieldRows.size(), 438u);
}

TEST(TV_SystemStructures, FieldsCarryTheirDefinition) {
  const TVClass_TableStructure* mesreg = System().GetSystemStructure("mesreg");
  ASSERT_NE(mesreg, nullptr);
  EXPECT_EQ(FieldNames(mesreg), QStringList({"SMPID", "INVID", "SMPNAME", "SMPDATE", "SMPTIME",
                                             "INV_TYPE", "DAT_TYPE"}));
  EXPECT_EQ(mesreg->GetDescription()->GetDisplayNameCLDefault(), LoadResText(3672));
  EXPECT_EQ(System().GetSystemStructure("NOTBUILTIN"), nullptr);

  const TVClass_TableStructure* locreg = System().GetSystemStructure("LOCREG");
  ASSERT_EQ(locreg->GetFieldDefs()->Count(), 13);
  const TVClass_FieldDef* first = locreg->GetFieldDefs()->Field(0);
  EXPECT_EQ(first->Field_Name(), "PRJ_ID");
  EXPECT_EQ(first->Field_Type(), "C");
  EXPECT_EQ(first->Field_Len(), 6);
  EXPECT_EQ(first->Field_Opt(), 1u);
  EXPECT_EQ(first->Field_Long(), LoadResText(2126));
  const TVClass_FieldDef* last = locreg->GetFieldDefs()->Field(12);
  EXPECT_EQ(last->Field_Name(), "LOCKINFO");
  EXPECT_EQ(last->Field_Len(), 1);
  const TVClass_FieldDef* x = locreg->GetFieldDefs()->FindFieldDef("XCOORD");
  EXPECT_EQ(x->Field_Len(), 20);
  EXPECT_EQ(x->Field_Dec(), 4);

  const TVClass_TableStructure* extension = System().GetSystemStructure("LOCREGSYSEXTSTR");
  EXPECT_EQ(FieldNames(extension), QStringList{"EPSG"});
  EXPECT_EQ(extension->GetFieldDefs()->Field(0)->Field_Cnt(), 0);

  const TVClass_TableStructure* export1 = System().GetSystemStructure("EXPV1GD");
  EXPECT_EQ(FieldNames(export1).mid(3), QStringList({"DEPTHFROM", "DEPTHTO", "GROUNDUNIT",
                                                     "UNITSYMBOL", "GEOLDESC"}));
  EXPECT_EQ(export1->GetFieldDefs()->Field(3)->Field_Cnt(), 5);
  EXPECT_EQ(export1->GetFieldDefs()->Field(4)->Field_Cnt(), 5);

  const TVClass_FieldDef* fit = System().GetSystemStructure("REGRPAIR")->GetFieldDefs()->Field(3);
  EXPECT_EQ(fit->Field_Opt(), 1179712u);
  EXPECT_EQ(fit->Field_Dic(), "%IMDRGFT");
  EXPECT_EQ(System().GetSystemStructure("SURFERIN")->GetFieldDefs()->Field(2)->Field_Fmt(), ".2");

  const TVClass_TableStructure* grain = System().GetSystemStructure("GRAINCONFAREOMETERDEFAULTTIME");
  EXPECT_EQ(grain->GetFieldDefs()->FindFieldDef("GCADT_DateTimeValue")->Field_Long(), QString());
  for (const char* unnamed : {"COMPLISTFIELD", "VORLIXCL", "LOCSTRS", "MESSTRS", "GRAINFILTER"})
    EXPECT_EQ(System().GetSystemStructure(unnamed)->GetDescription()->GetDisplayNameCLDefault(),
              QString())
        << unnamed;
}

TEST(TV_SystemStructures, BuiltOnceAlsoWhenCopied) {
  auto copy = System().CreateRootClassCopy();
  EXPECT_EQ(static_cast<TVClass_SystemStructures*>(copy.get())->GetTableStructures()->Count(), 82);
}

TEST(TV_TableStructures, LookupsAndDatabaseStructures) {
  auto list = TV_Vorlix::CreateRoot<TVClass_TableStructures>();
  auto* registry = list->AddClassToCollection<TVClass_TableStructure>();
  registry->GetDescription()->SetTab_Desc("LOCREG");
  registry->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Objects");
  registry->GetFieldDefs()->AddField("PRJ_ID", "C", 6, 0);
  registry->GetFieldDefs()->AddField("NAME", "C", 40, 0);

  EXPECT_EQ(list->TableStructureByDescriptor("locreg"), registry);
  EXPECT_EQ(list->TableStructureByName("objects"), registry);
  EXPECT_EQ(list->TableStructureByName("LOCREG"), nullptr);
  EXPECT_FALSE(list->StructureChecked("LOCREG"));
  EXPECT_TRUE(list->SetStructureFlag("locreg"));
  EXPECT_TRUE(list->StructureChecked("LOCREG"));
  EXPECT_FALSE(list->SetStructureFlag("NONE"));

  // A descriptor already in the list leaves it unchanged.
  TVDO_DF_TabDef physical;
  physical.Add(std::make_unique<TVDO_DF_FldEntry>("PRJ_ID", vorlft_Text, 6, 0, 1, 0));
  physical.Add(std::make_unique<TVDO_DF_FldEntry>("NAME", vorlft_Text, 80, 0, 1, 1));
  physical.Add(std::make_unique<TVDO_DF_FldEntry>("EXTRA", vorlft_Int, 0, 0, 3, 2));
  list->AddDatabaseStructure(registry, physical, true);
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(registry->GetFieldDefs()->Count(), 2);

  auto other = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  other->GetDescription()->SetTab_Desc("LOCREG2");
  other->GetFieldDefs()->AddField("PRJ_ID", "C", 6, 0);
  other->GetFieldDefs()->AddField("NAME", "C", 40, 0);
  list->AddDatabaseStructure(other.get(), physical, true);
  ASSERT_EQ(list->Count(), 2);
  const TVClass_TableStructure* added = list->Structure(1);
  EXPECT_EQ(FieldNames(added), QStringList({"NAME", "EXTRA"}));
  EXPECT_EQ(added->GetFieldDefs()->Field(0)->Field_Len(), 80);
  EXPECT_EQ(FieldNames(other.get()), QStringList({"PRJ_ID", "NAME"}));

  // Fields of another list replace namesakes only.
  auto update = TV_Vorlix::CreateRoot<TVClass_TableStructures>();
  auto* newer = update->AddClassToCollection<TVClass_TableStructure>();
  newer->GetDescription()->SetTab_Desc("LOCREG");
  newer->GetFieldDefs()->AddField("NAME", "C", 99, 0);
  newer->GetFieldDefs()->AddField("NEW", "C", 5, 0);
  list->InsertStructures(update.get());
  EXPECT_EQ(FieldNames(registry), QStringList({"PRJ_ID", "NAME"}));
  EXPECT_EQ(registry->GetFieldDefs()->Field(1)->Field_Len(), 99);

  // Fields without units report nothing; an unknown symbol gets a header naming the table.
  QStringList protocol;
  list->DetectUnknownUnitSymbols(protocol);
  EXPECT_TRUE(protocol.isEmpty());
  registry->GetFieldDefs()->AddField("LEVEL", "N", 10, 2)->SetField_Unit("zz");
  list->DetectUnknownUnitSymbols(protocol);
  ASSERT_EQ(protocol.size(), 2);
  EXPECT_TRUE(protocol[0].endsWith("LOCREG\n"));
  EXPECT_EQ(protocol[1], "LEVEL: zz");

  list->DeleteTableStructure("locreg2");
  EXPECT_EQ(list->Count(), 1);
}
