#include "ObjectTypeDefinitionsFixture.h"

#include "core/VorlixLocalizeStrings.h"
#include "data/records/TV_CalcFormula.h"
#include "schema/TV_ObjectTypeVars.h"

#include <gtest/gtest.h>

namespace {

class Formulas : public DefinitionsFixture {
protected:
  TVClass_ObjectTypeVar* AddVar(TVClass_ObjectType* AType, qint32 AVarType, const QString& AName,
                                const QString& AValue) {
    auto* var = AType->ObjectTypeVars()->AddClassToCollection<TVClass_ObjectTypeVar>();
    var->SetDescriptor(AName);
    var->SetVarType(AVarType);
    var->SetObjectTypeVarValue(AValue);
    var->DisplayName_LocalizeStrings()->SetupNew(AName);
    return var;
  }
  static std::vector<const TVClass_CalcFormula*> Of(const TVClass_TableStructure* AStructure) {
    std::vector<const TVClass_CalcFormula*> result;
    if (const TV_Vorlix* list = AStructure->LocVarFormulas())
      for (qint32 i = 0; i < list->Count(); ++i)
        result.push_back(static_cast<const TVClass_CalcFormula*>(list->CollectionItemClass(i)));
    return result;
  }
  static QStringList Destinations(const TVClass_TableStructure* AStructure) {
    QStringList result;
    for (const TVClass_CalcFormula* formula : Of(AStructure)) result << formula->Destination();
    return result;
  }
  TVClass_TableStructure* MainTable(const QString& ADesc, const QStringList& AFields = {}) {
    TVClass_TableStructure* table = AddTable(ADesc, 1, AFields);
    table->GetDescription()->SetOption(TVClass_TableDescription::to_IsMainTab, true);
    return table;
  }
};

TEST_F(Formulas, VariablesFindTheirTargetTablesInPassOrder) {
  TVClass_TableStructure* head = MainTable("HEAD", {"LOCID", "SHORTNAME", "CODE", "GONE"});
  TVClass_TableStructure* extra = AddTable("EXTRA", 16, {"LOCID", "NOTE"});
  TVClass_ObjectType* type = AddType("BORE", {"HEAD", "EXTRA"});
  AddVar(type, 18, "extra.note", "$SHORTNAME$");
  AddVar(type, 15, "shortname", "$%EGIS_GETPOINTVALUE_DEM:Layer=dem;Band=1$");
  AddVar(type, 24, "CODE", "$%AUTOCHARID$");
  AddVar(type, 30, "GONE", "$%CLEAR$");
  AddVar(type, 30, "MISSING", "$%CLEAR$");
  AddVar(type, 30, "EMPTY", "");
  AddVar(type, 17, "SHORTNAME", "$X$"); // not a calculated kind
  QStringList log;
  Defs->OnLogMsg = [&](const QString& AText) { log << AText; };
  AddVar(type, 18, "NOTABLE.FIELD", "1");

  for (int run = 0; run < 2; ++run) {
    log.clear();
    Defs->LocVar_PrepareFormulas();
    // Kinds 15 and 24 come before 18, and 30 last, whatever the variable order.
    EXPECT_EQ(Destinations(head), QStringList({"SHORTNAME", "CODE", "MISSING"}));
    EXPECT_EQ(Destinations(extra), QStringList({"NOTE"}));
    EXPECT_EQ(log, QStringList({"Die LOCVAR NOTABLE.FIELD der Objektart BORE konnte keiner "
                                "Tabelle zugeordnet werden. Bitte korrigieren."}));
  }
  const auto formulas = Of(head);
  EXPECT_EQ(formulas[0]->Formula(), "$EGIS(Method=GetPointValue Layer=dem Band=1)$");
  EXPECT_TRUE(formulas[0]->Overwrite());
  EXPECT_TRUE(formulas[0]->ProvideText());
  EXPECT_EQ(formulas[1]->Formula(), "$%AUTOCHARID$");
  EXPECT_FALSE(formulas[1]->Overwrite());
  EXPECT_TRUE(head->GetFieldDefs()->FindFieldDef("CODE")->IsLocVarAutoCharID());
  EXPECT_TRUE(head->GetFieldDefs()->FindFieldDef("GONE")->IsLocVarClearField());
  EXPECT_EQ(formulas[2]->Formula(), "$%CLEAR$");
  EXPECT_TRUE(formulas[2]->ObjectChangeOnly());
  const TVClass_CalcFormula* note = Of(extra)[0];
  EXPECT_FALSE(note->ProvideText());
  EXPECT_TRUE(note->ObjectTranslateMacro());
  EXPECT_TRUE(note->Active());
  EXPECT_TRUE(note->OnlyComplete());
}

TEST_F(Formulas, PointValueMacros) {
  const struct {
    const char* Input;
    const char* Expected;
  } cases[] = {
      {"$A$ + $%egis_GetPointValue_X:a;b;c$ + $B$",
       "$A$ + $EGIS(Method=GetPointValue a b c)$ + $B$"},
      {"$%EGIS_GETPOINTVALUE$$%EGIS_GETPOINTVALUE:x$",
       "$EGIS(Method=GetPointValue %EGIS_GETPOINTVALUE)$$EGIS(Method=GetPointValue x)$"},
      {"1 $ 2", "1 $ 2"},
      {"$;$", "$;$"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TVClass_ObjectTypeDefinitions::LocVar_TranslateEGISMacros(c.Input), c.Expected)
        << c.Input;
}

TEST_F(Formulas, BuiltInFormulasFollowTheNetworkFlag) {
  ConfigWithIni("");
  TVClass_TableStructure* head = MainTable("SEP3HEAD");
  AddType("abdbsep3", {"SEP3HEAD"});
  Defs->LocVar_PrepareFormulas();
  EXPECT_EQ(Destinations(head), QStringList({"ARNUM", "BID", "SHORTNAME", "LONGNAME", "ERFNAME",
                                             "ERFDATUM"}));
  const TVClass_CalcFormula* arnum = Of(head)[0];
  EXPECT_TRUE(arnum->ObjectCreateOnly());
  EXPECT_TRUE(arnum->Overwrite());
  EXPECT_FALSE(arnum->ProvideText());
  EXPECT_FALSE(arnum->ObjectTranslateMacro());

  VorlixConfig()->ConfigSpecialFunctions()->FNetworkZIBO = true;
  Defs->LocVar_PrepareFormulas();
  EXPECT_EQ(Destinations(head),
            QStringList({"BID", "ANAME", "VERTR", "XCOORD", "YCOORD", "BLAND", "HFIND", "HSYS",
                         "LOGMESS", "SHORTNAME", "LONGNAME", "ERFNAME", "ERFDATUM"}));
}

TEST_F(Formulas, NetworkOnlyRowsAndTheirSettings) {
  TVClass_TableStructure* head = MainTable("MTOHEAD");
  AddType("MTOWSTV2", {"MTOHEAD"});
  Defs->LocVar_PrepareFormulas();
  EXPECT_EQ(Destinations(head), QStringList({"ERFNAME", "ERFDAT"}));

  ConfigWithIni("");
  VorlixConfig()->ConfigSpecialFunctions()->FNetworkRWPKB = true;
  Defs->LocVar_PrepareFormulas();
  const auto formulas = Of(head);
  ASSERT_EQ(formulas.size(), 12u);
  EXPECT_FALSE(formulas[1]->OnlyComplete());
  EXPECT_EQ(formulas[6]->Condition(), "($ZCOORDE$ >= 50) and ($ZCOORDE$ < 100)");
  EXPECT_TRUE(formulas[9]->ObjectChangeOnly());
  EXPECT_EQ(formulas[9]->Condition(), "$MTO2SVDA.COUNT$ > 0");
}

TEST_F(Formulas, HemisphereFormulasNegateContradictingSigns) {
  TVClass_TableStructure* head = MainTable("LOGHEAD");
  TVClass_TableStructure* options = AddTable("V1GROOPT", 16);
  AddType("V1BORLOG", {"LOGHEAD"});
  AddType("V1GRGRM", {});
  AddType("V1GRANLY", {});
  Defs->LocVar_PrepareFormulas();

  const auto formulas = Of(head);
  ASSERT_EQ(formulas.size(), 9u);
  EXPECT_EQ(formulas[0]->Destination(), "SHORTNAME");
  EXPECT_EQ(formulas[1]->Destination(), "LATITUDE");
  EXPECT_EQ(formulas[1]->Formula(), "$LATITUDE$ * (-1)");
  EXPECT_EQ(formulas[1]->Condition(), "($LATITUDE$ > 0) and ($LATIT_NS$ ='s')");
  EXPECT_EQ(formulas[2]->Condition(), "($LATITUDE$ < 0) and ($LATIT_NS$ ='n')");
  EXPECT_EQ(formulas[4]->Condition(), "($LONGITUDE$ < 0) and ($LONG_EW$ ='e')");
  EXPECT_FALSE(formulas[1]->ProvideText());
  EXPECT_TRUE(formulas[1]->Overwrite());
  // The shared structure collects the formulas of both object types.
  EXPECT_EQ(Of(options).size(), 16u);
}

} // namespace
