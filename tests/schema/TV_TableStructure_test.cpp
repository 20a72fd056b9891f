#include "schema/TV_TableStructure.h"

#include "core/VorlixValidation.h"
#include "data/records/TV_CalcFormula.h"
#include "database/VDO_CORE_Commands.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_TableStructures.h"

#include "SchemaTestSupport.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Stand-ins for the plausibility and formula lists of the records subsystem,
// bound under their names until the program builds them.
class TVClass_PlausibilitiesStandIn : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PlausibilitiesStandIn, TV_Vorlix)
};
class TVClass_CalcFormulasStandIn : public TV_Vorlix, public IVorlixCalcFormulas {
  VORLIX_CLASS(TVClass_CalcFormulasStandIn, TV_Vorlix)
public:
  bool HasFieldDestination(const QString& AFieldName) const override {
    return GetPVString(1) == AFieldName;
  }
  void RemoveFPSFormulas() override { SetPVString(1, QString()); }
};

} // namespace

VORLIX_IMPLEMENT_STAND_IN(TVClass_PlausibilitiesStandIn, TV_Vorlix, "TVClass_Plausibilities", {
  {1, VType<TV_PropertyString>, {}, "Rule"},
})
VORLIX_IMPLEMENT_STAND_IN(TVClass_CalcFormulasStandIn, TV_Vorlix, "TVClass_CalcFormulas", {
  {1, VType<TV_PropertyString>, {}, "Destination"},
})

namespace {

void BindRecordListStandIns() {
  if (!VorlixClassRegistry().GetVorlixClass(PlausibilitiesClassNumber))
    VorlixClassRegistry().BindVorlixClass(&TVClass_PlausibilitiesStandIn::StaticClass());
  if (!VorlixClassRegistry().GetVorlixClass(CalcFormulasClassNumber))
    VorlixClassRegistry().BindVorlixClass(&TVClass_CalcFormulasStandIn::StaticClass());
}

std::unique_ptr<TVClass_TableStructure> Structure(const QString& ADescriptor, quint16 AType,
                                                  const QStringList& AFields,
                                                  quint32 AOptions = 0) {
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  structure->GetDescription()->SetTab_Desc(ADescriptor);
  structure->GetDescription()->SetTab_Type(AType);
  structure->GetDescription()->SetTab_Opt(AOptions);
  for (const QString& name : AFields) structure->GetFieldDefs()->AddField(name, "C", 10, 0);
  return structure;
}

constexpr quint32 Components = 1u << 8;

// A dictionary registration with fixed answers; dictionaries are told apart by address.
class TFakeDictionaries : public IVorlixDictionaryAccess {
public:
  TFakeDictionaries() { SetVorlixDictionaryAccess(this); }
  ~TFakeDictionaries() override { SetVorlixDictionaryAccess(nullptr); }
  std::map<QString, int> BreakProzent;
  mutable QString LastTranslation;

  TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override {
    const auto it = BreakProzent.find(ADescriptor.toUpper());
    return it == BreakProzent.end()
               ? nullptr
               : reinterpret_cast<TVClass_Dictionary*>(const_cast<int*>(&it->second));
  }
  bool DictionaryUseRecode(const TVClass_Dictionary&) const override { return false; }
  qint32 PARAMS_GetBreakProzent(const TVClass_Dictionary& ADictionary) const override {
    return *reinterpret_cast<const int*>(&ADictionary);
  }
  bool IsRegisteredSEPDictionary(const QString&) const override { return false; }
  QString TRANSLATE_Content(const QString& AContent, const QString& ADesc, qint32,
                            TWB_WhatText AWhat, TSVO_TransOpts AOptions, bool AUseSEP,
                            qint32 ASEPDefWB) const override {
    LastTranslation = QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(ADesc)
                          .arg(int(AWhat))
                          .arg(AOptions.Has(to_OnlyKlarTexte))
                          .arg(AUseSEP)
                          .arg(ASEPDefWB);
    return QStringLiteral("long(") + AContent + u')';
  }
};

} // namespace

TEST(TV_TableStructure, DepthFieldsByTableType) {
  const QStringList all{"LOCID", "DEPTHFROM", "DEPTHTO", "DEPTH", "BLBEG", "BLEND", "BLWIDE",
                        "INVZBEG", "INVZEND", "GWTIEFEA", "LAYERID", "LAYERCNTR"};
  struct TCase {
    quint16 Type;
    quint32 Options;
    qint32 From, To;
    const char* Width;
  };
  const TCase cases[] = {
      {2, 0, -1, 3, nullptr},         {2, Components, 1, 2, nullptr},
      {19, Components, 1, 2, nullptr}, {4, 0, 4, 5, "BLWIDE"},
      {27, 0, 4, 5, "BLWIDE"},         {9, 0, 7, 8, nullptr},
      {11, 0, -1, 3, nullptr},         {16, 0, -1, 9, nullptr},
      {6, 0, -1, -1, nullptr},         {1, 0, -1, -1, nullptr},
  };
  for (const TCase& c : cases) {
    auto structure = Structure("T", c.Type, all, c.Options);
    EXPECT_EQ(structure->GetDepthFromFldNr(), c.From) << c.Type;
    EXPECT_EQ(structure->GetDepthToFldNr(), c.To) << c.Type;
    const TVClass_FieldDef* width = structure->GetWidthFld();
    EXPECT_EQ(width ? width->Field_Name() : QString(), QString::fromUtf8(c.Width)) << c.Type;
  }
  auto components = Structure("T", 2, all, Components);
  EXPECT_EQ(components->GetDepthLayerIDFld(), 10);
  EXPECT_EQ(components->GetDepthLayerCntFld(), 11);
  EXPECT_EQ(Structure("T", 2, all)->GetDepthLayerIDFld(), -1);
  EXPECT_EQ(Structure("v1srclas", 1, {"A", "PLOTLAYER"})->GetPlotLayerFld(), 1);
  EXPECT_EQ(Structure("OTHER", 1, {"A", "PLOTLAYER"})->GetPlotLayerFld(), -1);
}

TEST(TV_TableStructure, ReadOrderByTableType) {
  struct TCase {
    quint16 Type;
    quint32 Options;
    qint32 FieldCount;
    const char* Sort;
  };
  const TCase cases[] = {
      {2, Components, 0, "DEPTHTO,LAYERID,LAYERCNTR"},
      {2, 0, 0, "DEPTH"},
      {19, Components, 0, "INTV,DEPTHTO,LAYERID,LAYERCNTR"},
      {19, 0, 0, "DEPTH"},
      {9, 0, 0, "INVZEND"},
      {31, 0, 0, "INVZBEG"},
      {26, 0, 0, "INTV"},
      {22, 0, 0, "SUBID"},
      {23, 0, 4, "SUBID"},
      {23, 0, 5, "F4"},
      {1, 0, 0, ""},
  };
  for (const TCase& c : cases) {
    QStringList fields;
    for (qint32 i = 0; i < c.FieldCount; ++i) fields.append(QStringLiteral("F%1").arg(i));
    EXPECT_EQ(Structure("T", c.Type, fields, c.Options)->GetDatabaseReadSortFieldName(),
              QString::fromUtf8(c.Sort))
        << c.Type;
  }
}

TEST(TV_TableStructure, SEPLayoutOfLayerTables) {
  auto withComponents = Structure("T", 19, {}, Components | (1u << 1));
  EXPECT_EQ(withComponents->GetSEPDefWB(8), 1);
  EXPECT_EQ(withComponents->GetSEPDefWB(13), 2);
  EXPECT_EQ(withComponents->GetSEPDefWB(17), 9);
  EXPECT_TRUE(withComponents->IsSEPCompatible(13));
  EXPECT_FALSE(withComponents->IsSEPCompatible(7));
  EXPECT_FALSE(Structure("T", 19, {}, Components)->IsSEPCompatible(13));

  auto report = Structure("T", 2,
                          {"VORLIX_LOC_SSGPROBE:PUNT", "VORLIX_LOC_SSGPROBE:PCOMM", "ROWNUMBERS",
                           "VORLIX_LOC_SSGSVGEO:PETRO", "VORLIX_LOC_SSGSVGEO:BEMERK", "DEPTHFROM"});
  EXPECT_TRUE(report->IsSEPDIN4022Report());
  EXPECT_EQ(report->GetSEPDefWB(19), 1);
  report->GetDescription()->SetTab_Type(0);
  report->SetSEPDIN4022Report();
  EXPECT_EQ(report->GetStructureDescriptor(), "SSGSVGEO");
  EXPECT_EQ(report->GetDescription()->Tab_Type(), 2);
  EXPECT_TRUE(report->GetDescription()->GetIsSEP1Compatible());
}

TEST(TV_TableStructure, MasksThatFit) {
  using M = TVorlixMaskType;
  struct TCase {
    M Mask;
    quint16 Type;
    quint32 Options;
    bool Fits;
  };
  const TCase cases[] = {
      {M::vmaskt_SubLayerData, 2, 0, false},  {M::vmaskt_SubLayerData, 19, Components, true},
      {M::vmaskt_LayerData, 19, 0, true},     {M::vmaskt_GeneralData, 1, 0, false},
      {M::vmaskt_GridData, 23, 0, true},      {M::vmaskt_GridData, 8, 0, false},
      {M::vmaskt_FilterData, 31, 0, true},    {M::vmaskt_Documents, 33, 0, true},
      {M::vmaskt_SearchAndReplace, 2, 0, false}, {M::vmaskt_GeneralDataWellDesign, 26, 0, true},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Structure("T", c.Type, {}, c.Options)->CanUseMask(c.Mask), c.Fits) << c.Type;
}

TEST(TV_TableStructure, WriteLockedTableIsRefusedForWriting) {
  EXPECT_TRUE(Structure("v1grwaer", 1, {})->HasTableOption(4));
  EXPECT_FALSE(Structure("OTHER", 1, {})->HasTableOption(4));

  auto locked = Structure("LOCKED", 1, {"NAME", "VALUE"}, 1u << 4);
  locked->PrepareValidationOptions();
  for (qint32 i = 0; i < 2; ++i)
    EXPECT_TRUE(locked->GetFieldDefs()->Field(i)->ValidateOptions()->ValidateFieldIsReadOnly());
  auto open = Structure("OPEN", 1, {"NAME"});
  open->PrepareValidationOptions();
  EXPECT_FALSE(open->GetFieldDefs()->Field(0)->ValidateOptions()->ValidateFieldIsReadOnly());

  auto links = Structure("LNK", 12, {"INVIDT", "OTHER"});
  links->PrepareValidationOptions();
  const TVClass_FieldDef* link = links->GetFieldDefs()->Field(0);
  EXPECT_TRUE(link->IsRequired());
  EXPECT_EQ(link->ValidateOptions()->GetValidateType(), TVAL_VType::VLinkV);
  EXPECT_FALSE(links->GetFieldDefs()->Field(1)->IsRequired());

  auto borlog = Structure("V1BORLOG", 1, {"WLMX", "wlmy", "WDMETHOD"});
  borlog->PrepareValidationOptions();
  EXPECT_TRUE(borlog->GetFieldDefs()->Field(0)->ValidateOptions()->ValidateImmediateChangeEvent());
  EXPECT_FALSE(borlog->GetFieldDefs()->Field(1)->ValidateOptions()->ValidateImmediateChangeEvent());
  EXPECT_TRUE(borlog->GetFieldDefs()->Field(2)->ValidateOptions()->ValidateImmediateChangeEvent());

  TTV_ValidInfo info;
  locked->PrepareValidationInfo(9, info);
  EXPECT_EQ(info.InFieldIndex, 9);
  EXPECT_EQ(info.InFieldMaxLen, 0);
  locked->PrepareValidationInfo(1, info);
  EXPECT_EQ(info.InFieldMaxLen, 10);
}

TEST(TV_TableStructure, NamesImagesAndDuplicates) {
  EXPECT_EQ(Structure("LocReg", 0, {})->GetImageIndex(), 34);
  EXPECT_EQ(Structure("ABC", 0, {})->GetImageIndex(), 132);
  EXPECT_EQ(Structure("ABC", 19, {})->GetImageIndex(), 23);

  auto list = TV_Vorlix::CreateRoot<TVClass_TableStructures>();
  auto* first = list->AddClassToCollection<TVClass_TableStructure>();
  first->GetDescription()->SetTab_Desc("LOCHEAD");
  auto* second = list->AddClassToCollection<TVClass_TableStructure>();
  second->GetDescription()->SetTab_Desc("lochead");
  EXPECT_FALSE(first->DescriptorDuplicate());
  second->GetDescription()->SetTab_Desc("LOCHEAD");
  EXPECT_TRUE(first->DescriptorDuplicate());
  EXPECT_TRUE(second->GetDescription()->DescriptorDuplicate());
  TTV_ValidInfo info;
  EXPECT_FALSE(second->GetDescription()->ClassIsValid(nullptr, info));
  EXPECT_TRUE(info.ErrorMessage.contains("LOCHEAD"));
  EXPECT_FALSE(Structure("LOCHEAD", 1, {})->DescriptorDuplicate());
}

TEST(TV_TableStructure, RecordCommandsBindEveryValue) {
  auto structure = Structure("T", 1, {"LOCID", "RECID", "DEPTH", "NAME"});
  auto update = structure->LOCATION_CreateUpdateCmd("T", "LOCID = :P0", -1);
  EXPECT_EQ(update->SQLCmd.split("\r\n"),
            QStringList({"UPDATE T SET ", "DEPTH = :P2,", "NAME = :P3",
                         " WHERE LOCID = :P0 AND (RECID = :P1)"}));
  EXPECT_EQ(update->TabDef.Count(), 4);

  auto insert = structure->LOCATION_CreateInsertCmd("T", "P1", false, 7, -1);
  EXPECT_EQ(insert->SQLCmd.split("\r\n"),
            QStringList({"INSERT INTO T (", "LOCID,", "RECID,", "DEPTH,", "NAME)", " VALUES (",
                         "7,", ":P1,", ":P2,", ":P3)"}));

  // One table set: the project id is bound as a parameter of its own, so that
  // a quote in it cannot change the statement.
  auto shared = structure->LOCATION_CreateInsertCmd("T", "O'P", true, 7, -1);
  EXPECT_EQ(shared->SQLCmd.split("\r\n"),
            QStringList({"INSERT INTO T (", "PRJ_ID,", "LOCID,", "RECID,", "DEPTH,", "NAME)",
                         " VALUES (", ":P4,", "7,", ":P1,", ":P2,", ":P3)"}));
  EXPECT_FALSE(shared->SQLCmd.contains(u'\''));
  ASSERT_EQ(shared->TabDef.Count(), 5);
  EXPECT_EQ(shared->TabDef.At(4)->FldName, "PRJ_ID");
  TVDO_DF_DataRecord* record = shared->AppendRecord();
  EXPECT_EQ(record->GetStringValue(4), "O'P");

  // The last field limits the columns.
  auto partial = structure->LOCATION_CreateUpdateCmd("T", "1=1", 2);
  EXPECT_EQ(partial->SQLCmd.split("\r\n").at(1), "DEPTH = :P2");
}

TEST(TV_TableStructure, FormatFieldData) {
  TFormatSettingsScope locale(PointLocale());
  auto structure = Structure("T", 1, {"CODE", "TEXT"});
  TVClass_FieldDefs* fields = structure->GetFieldDefs();
  fields->Field(0)->SetField_Dic("SOIL");
  fields->AddField("VALUE", "N", 10, 2);
  fields->AddField("DAY", "D", 10, 0);
  const TSVO_TransOpts none;
  const TSVO_TransOpts raw{to_WithOutReformat};

  EXPECT_EQ(structure->FormatFieldData("CODE", "", "", 0, 0, none), "");
  EXPECT_EQ(structure->FormatFieldData("MISSING", "x,y", "", 0, 0, none), "x,y");
  EXPECT_EQ(structure->FormatFieldData("CODE", "G,S", "c", 0, 0, none), "G, S");
  EXPECT_EQ(structure->FormatFieldData("VALUE", "<0.2", "B(0.5)", 0, 0, none), "0.10");
  EXPECT_EQ(structure->FormatFieldData("VALUE", "0.2", "B(0.5)", 0, 0, none), "0.20");
  EXPECT_EQ(structure->FormatFieldData("VALUE", "1.234", "", 0, 0, raw), "1.234");
  EXPECT_EQ(structure->FormatFieldData("DAY", "03.04.2020", "", 0, 0, raw), "03.04.2020");
  EXPECT_EQ(structure->FormatFieldData("TEXT", "a", "", 0, 0, {to_StringInApostroph}), "'a'");

  TFakeDictionaries dictionaries;
  dictionaries.BreakProzent["SOIL"] = 75;
  EXPECT_EQ(structure->FormatFieldData("CODE", "G", "K(", 0, 0, raw), "longG)");
  EXPECT_EQ(dictionaries.LastTranslation, "SOIL 2 1 0 2");
  EXPECT_EQ(structure->FormatFieldData("CODE", "G", "R", 0, 0, none), "long(G)");
  EXPECT_EQ(dictionaries.LastTranslation, "SOIL 0 0 0 2");
}

TEST(TV_TableStructure, BreakPercentageOfLayerSigns) {
  auto structure = Structure("T", 2, {"DEPTH", "SOIL", "COLOUR"});
  TVClass_FieldDefs* fields = structure->GetFieldDefs();
  fields->Field(1)->SetField_Dic("SOIL");
  fields->Field(1)->SetField_Opt(1u << 2); // used for sign 1
  EXPECT_EQ(structure->CalcBreakProz(0), 60);
  TFakeDictionaries dictionaries;
  dictionaries.BreakProzent["SOIL"] = 40;
  EXPECT_EQ(structure->CalcBreakProz(0), 60);
  dictionaries.BreakProzent["SOIL"] = 75;
  EXPECT_EQ(structure->CalcBreakProz(0), 75);
  EXPECT_EQ(structure->CalcBreakProz(1), 75);
  EXPECT_EQ(structure->CalcBreakProz(2), 60);
}

TEST(TV_TableStructure, MeasuredValueExtensionFields) {
  auto structure = Structure("MES_X", 0, {"SMPID", "mescomment", "QUALI_DATE"});
  TMesValueExtensionItems items;
  items.push_back(std::make_unique<TMesValueExtensionItem>());
  structure->PrepareMesValueExtensionItems(items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->MVExt_Value, 7);
  EXPECT_EQ(items[0]->MVExt_Index, 1);
  EXPECT_EQ(items[1]->MVExt_Read, mvert_datetime);
  EXPECT_EQ(MesValueExtensionFields().size(), 27u);
}

TEST(TV_TableStructure, StructureWithAllChildrenSurvivesTheClassStream) {
  BindRecordListStandIns();
  auto structure = Structure("LOCDEPTH", 2, {}, Components | (1u << 4));
  TVClass_TableDescription* description = structure->GetDescription();
  description->GetDisplayName_LocalizeStrings()->SetString(TResourceLanguage::vstr_english, "Layers");
  description->SetTab_InvestigationType("BOR");
  description->SetTab_Language(3);
  description->GetTab_ExtOptions()->GetTableExtOption_MainTab()->SetProjectNameField("PNAME");
  TVClass_FieldDef* depth = structure->GetFieldDefs()->AddField("DEPTH", "N", 10, 2, 1, 3,
                                                                QStringLiteral("Depth"));
  depth->SetField_Unit("m");
  structure->GetFieldDefs()->AddField("SOIL", "C", 8, 0, 2, 64, QStringLiteral("Soil"))
      ->SetField_Dic("SOILDIC");
  ASSERT_NE(structure->GetPlausibilities(), nullptr);
  ASSERT_NE(structure->GetCalcFormulas(), nullptr);
  structure->GetPlausibilities()->SetPVString(1, "DEPTH > 0");
  // The real formula list is bound once the records subsystem is built.
  if (auto* formulas = dynamic_cast<TVClass_CalcFormulas*>(structure->GetCalcFormulas()))
    formulas->AddFormula()->SetDestination("SOIL");
  else
    structure->GetCalcFormulas()->SetPVString(1, "SOIL");
  auto* dependency = structure->GetFieldDependencyDefs()->AddClassToCollection<TVClass_FieldDependencyDef>();
  dependency->SetName("Chain");
  dependency->GetFieldDependencies()->AddClassToCollection<TVClass_FieldDependency>()->SetFieldName("SOIL");
  structure->GetCodeScanConfig()->SetNewRecord(true);
  structure->GetCodeScanConfig()->SetNewRecordCodeField("SOIL");

  TVorlixStream stream;
  structure->SaveVorlixClassToStream(stream);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);

  EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(structure.get()));
  EXPECT_TRUE(structure->Compare_ClassIdenticalWith(loaded.get()));
  EXPECT_EQ(loaded->GetStructureDescriptor(), "LOCDEPTH");
  EXPECT_EQ(loaded->GetLanguageID(), 3);
  EXPECT_EQ(loaded->GetFieldDefs()->GetFieldDictionaryDesc("soil"), "SOILDIC");
  EXPECT_TRUE(loaded->HasCodeScanSupport());
  EXPECT_TRUE(loaded->FieldDef_HasFormula("SOIL"));
  EXPECT_FALSE(loaded->FieldDef_HasFormula("DEPTH"));
  EXPECT_EQ(loaded->GetFieldDependencyDefs()->Count(), 1);
  EXPECT_EQ(loaded->GetDescription()->GetTab_ExtOptions()->GetTableExtOption_MainTab()
                ->ProjectNameField(),
            "PNAME");

  // A copy carries the run-time members along.
  structure->StructurePhysicalChecked = true;
  structure->DefaultTableFieldDefs = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  structure->DefaultTableFieldDefs->AddField("X", "C", 1, 0);
  auto copy = structure->CreateRootClassCopy();
  auto* copied = static_cast<TVClass_TableStructure*>(copy.get());
  EXPECT_TRUE(copied->StructurePhysicalChecked);
  ASSERT_TRUE(copied->DefaultTableFieldDefs);
  EXPECT_EQ(copied->DefaultTableFieldDefs->GetFieldName(0), "X");
  EXPECT_NE(copied->DefaultTableFieldDefs.get(), structure->DefaultTableFieldDefs.get());
}
