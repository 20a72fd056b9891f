#include "schema/TV_ObjectTypeVars.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "data/records/TV_Record.h"
#include "schema/TV_ObjectType.h"

#include <gtest/gtest.h>
#include <map>

namespace {

TVClass_ObjectTypeVar* AddVar(TVClass_ObjectTypeVars& AVars, const QString& ADescriptor,
                              qint32 AVarType, const QString& AValue, qint16 ALanguage = 0) {
  auto* var = AVars.AddClassToCollection<TVClass_ObjectTypeVar>();
  var->SetDescriptor(ADescriptor);
  var->SetVarType(AVarType);
  var->SetObjectTypeVarValue(AValue);
  var->SetVarLanguage(ALanguage);
  return var;
}

std::map<QString, int> NameCounts(const TVClass_ObjectTypeVars& AVars) {
  std::map<QString, int> counts;
  for (qint32 i = 0; i < AVars.Count(); ++i) ++counts[AVars.Var(i)->Descriptor()];
  return counts;
}

// A stored variable whose type field holds AStoredType, read back.
std::unique_ptr<TVClass_ObjectTypeVar> LoadedWithStoredType(qint32 AStoredType) {
  auto stored = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVar>();
  stored->SetPVInt32(3, AStoredType);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVar>();
  loaded->LoadFromClassXMLString(stored->SaveToClassXMLString());
  return loaded;
}

// A row of a grid of records, as the collection grids hand it over.
class TGridRow : public TObject, public TVorlixValueRecord {
public:
  using TVorlixValueRecord::TVorlixValueRecord;
};

} // namespace

TEST(TV_ObjectTypeVars, LanguageRidesInTheSecondByteOfStoredTextTypes) {
  auto var = LoadedWithStoredType(0x0205);
  EXPECT_EQ(var->VarType(), 5);
  EXPECT_EQ(var->VarLanguage(), 2);
  var->BeforeTVStore();
  EXPECT_EQ(var->VarType(), 0x0205);
  var->AfterTVStore();
  EXPECT_EQ(var->VarType(), 5);
  // Stored and read again it is the same.
  auto again = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVar>();
  again->LoadFromClassXMLString(var->SaveToClassXMLString());
  EXPECT_EQ(again->VarType(), 5);
  EXPECT_EQ(again->VarLanguage(), 2);
  EXPECT_EQ(var->VarType(), 5);

  // Low byte 21 is no text type: nothing is split.
  auto other = LoadedWithStoredType(0x0215);
  EXPECT_EQ(other->VarType(), 0x0215);
  EXPECT_EQ(other->VarLanguage(), 0);
}

TEST(TV_ObjectTypeVars, RuntimeVariablesAreAddedOnce) {
  auto vars = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVars>();
  vars->AddRuntimeObjectTypeVars();
  const qint32 count = vars->Count();
  vars->AddRuntimeObjectTypeVars();
  EXPECT_EQ(vars->Count(), count);
  for (const auto& [name, n] : NameCounts(*vars)) EXPECT_EQ(n, 1) << name.toStdString();
  // Without a layer-query object type above, the layer-query variables are left out.
  EXPECT_EQ(NameCounts(*vars).count("VLQ_LID"), 0u);
  EXPECT_EQ(NameCounts(*vars).count("SYSTIME"), 1u);

  // Removing keeps the stored page, date and time variables.
  vars->DeleteRuntimeObjectTypeVars();
  QStringList kept;
  for (qint32 i = 0; i < vars->Count(); ++i) kept.append(vars->Var(i)->Descriptor());
  EXPECT_EQ(kept, QStringList({"AKTBLATT", "MAXBLATT", "PRNBLATT", "CURRENTPAGE", "MAXIMUMPAGE",
                               "PRNPAGE", "DATUM", "UHRZEIT", "SYSDATE", "SYSTIME"}));
}

TEST(TV_ObjectTypeVars, LayerQueryObjectTypesGetTheLayerQueryVariables) {
  auto objectType = TV_Vorlix::CreateRoot<TVClass_ObjectType>();
  objectType->SetDescriptor("V1BORLOG");
  objectType->ObjectTypeVars()->AddRuntimeObjectTypeVars();
  EXPECT_EQ(NameCounts(*objectType->ObjectTypeVars()).count("VLQ_CRES"), 1u);
}

TEST(TV_ObjectTypeVars, UserVariablesAgainstRuntimeNames) {
  auto vars = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVars>();
  AddVar(*vars, "INVID", 1, "2");
  AddVar(*vars, "MYLIST", 3, "40");
  vars->AddRuntimeObjectTypeVars();
  // The user's INVID keeps its place and kind; no second INVID is added.
  EXPECT_EQ(vars->Var(0)->Descriptor(), "INVID");
  EXPECT_EQ(vars->Var(0)->VarType(), 1);
  EXPECT_EQ(NameCounts(*vars)["INVID"], 1);
  vars->DeleteRuntimeObjectTypeVars();
  EXPECT_EQ(vars->Var(0)->Descriptor(), "INVID");
  // Type 3 with the value 40 is a run-time variable whatever its name.
  EXPECT_EQ(NameCounts(*vars).count("MYLIST"), 0u);
}

TEST(TV_ObjectTypeVars, ValueKinds) {
  const std::pair<const char*, TLocVarCalcMacroType> cases[] = {
      {"$%now$", TLocVarCalcMacroType::cmt_now},
      {"$%NOW$ ", TLocVarCalcMacroType::cmt_macro},
      {"$%AutoCharID$", TLocVarCalcMacroType::cmt_autocharid},
      {"$%CLEAR$", TLocVarCalcMacroType::cmt_clear},
      {"$%DBUSERNAME$", TLocVarCalcMacroType::cmt_dbusername},
      {"$%WSUSERNAME$", TLocVarCalcMacroType::cmt_WUserName},
      {"%LBEGA", TLocVarCalcMacroType::cmt_macro},
  };
  auto vars = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVars>();
  for (const auto& [value, kind] : cases)
    EXPECT_EQ(AddVar(*vars, "V", 15, QLatin1String(value))->GetCalcMacroType(), kind) << value;

  struct TTypeCase {
    qint32 Type;
    bool Overwrite, ObjectChange, Translate;
  } types[] = {{15, true, false, true},  {18, true, false, false}, {24, false, false, true},
               {25, false, false, false}, {28, true, true, true},  {29, true, true, false},
               {30, true, true, true},   {1, false, false, false}};
  for (const TTypeCase& c : types) {
    TVClass_ObjectTypeVar* var = AddVar(*vars, "T", c.Type, QString());
    EXPECT_EQ(var->OverwriteValue(), c.Overwrite) << c.Type;
    EXPECT_EQ(var->ObjectChangeCalculation(), c.ObjectChange) << c.Type;
    EXPECT_EQ(var->TranslateMacro(), c.Translate) << c.Type;
  }
}

TEST(TV_ObjectTypeVars, DefaultTextsForTables) {
  auto vars = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVars>();
  AddVar(*vars, "OTHER1", 5, "first", 2);
  AddVar(*vars, "OTHER2", 5, "second", 2);
  AddVar(*vars, "MAIN", 5, "wrong language", 3);
  QString value;
  EXPECT_TRUE(vars->FindDefaultMacro("MAIN", true, 5, 2, value));
  EXPECT_EQ(value, "second");
  EXPECT_FALSE(vars->FindDefaultMacro("MAIN", false, 5, 2, value));
  EXPECT_EQ(value, QString());

  AddVar(*vars, "main", 5, "own", 2);
  AddVar(*vars, "OTHER3", 5, "later", 2);
  EXPECT_TRUE(vars->FindDefaultMacro("MAIN", true, 5, 2, value));
  EXPECT_EQ(value, "own");
  EXPECT_TRUE(vars->FindDefaultMacro("MAIN", false, 5, 2, value));
  EXPECT_EQ(value, "own");
}

TEST(TV_ObjectTypeVars, NamesOfVariables) {
  auto vars = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVars>();
  vars->AddRuntimeObjectTypeVars();
  TVClass_ObjectTypeVar* lbega =
      static_cast<TVClass_ObjectTypeVar*>(vars->CollectionClassItemByValue(1, "LBEGA"));
  ASSERT_TRUE(lbega);
  EXPECT_EQ(lbega->ParameterListName(),
            LoadResText(5822) + " (" + LoadResText(5819) + ") [%LBEGA]");

  // Field macros are found by their destination field, ignoring case.
  TVClass_ObjectTypeVar* macro = AddVar(*vars, "M1", 24, "x");
  macro->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, "DEPTH");
  AddVar(*vars, "F1", 18, "y")
      ->DisplayName_LocalizeStrings()
      ->SetString(TResourceLanguage::vstr_automatic, "DEPTH2");
  EXPECT_EQ(vars->FindFLDMACROVar("depth"), macro);
  EXPECT_EQ(vars->FindFLDMACROVar("DEPTH2"), nullptr);

  // A grid row's second column becomes the display name.
  TGridRow record({"M1", "Renamed"});
  macro->CollectionItemFromRecord(&record);
  EXPECT_EQ(macro->DisplayNameCLDefault(), "Renamed");

  // An older plain display name moves into the language texts when loaded.
  auto stored = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVar>();
  stored->SetStoredDisplayName("Tiefe");
  auto loaded = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVar>();
  loaded->LoadFromClassXMLString(stored->SaveToClassXMLString());
  EXPECT_EQ(loaded->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::vstr_automatic),
            "Tiefe");
}

TEST(TV_ObjectTypeVars, DeletingByTypeAndValueRemovesAllMatches) {
  auto vars = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVars>();
  AddVar(*vars, "A", 3, "7");
  AddVar(*vars, "B", 3, "7");
  AddVar(*vars, "C", 3, "x");
  AddVar(*vars, "D", 4, "7");
  vars->DeleteObjectTypeVar(3, 7);
  EXPECT_EQ(vars->Count(), 2);
  vars->DeleteObjectTypeVar(3, 0); // a value that is no number reads as 0
  ASSERT_EQ(vars->Count(), 1);
  EXPECT_EQ(vars->Var(0)->Descriptor(), "D");
}
