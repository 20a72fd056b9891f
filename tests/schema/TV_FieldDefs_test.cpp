#include "schema/TV_FieldDefs.h"

#include "core/VorlixResText.h"
#include "database/VDO_CORE_Commands.h"

#include "SchemaTestSupport.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_FieldDefs> Fields(std::initializer_list<std::pair<const char*, int>> ATexts) {
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  for (const auto& [name, length] : ATexts)
    fields->AddField(QString::fromUtf8(name), "C", static_cast<quint8>(length), 0);
  return fields;
}

QStringList Names(const TVClass_FieldDefs& AFields) {
  QStringList names;
  AFields.GetDescriptorList(names);
  return names;
}

} // namespace

TEST(TV_FieldDefs, FindsByNameAndByQualifiedName) {
  auto fields = Fields({{"LOCID", 4}, {"TIEFE ", 8}});
  EXPECT_EQ(fields->FindFieldIndex("locid"), 0);
  EXPECT_EQ(fields->FindFieldIndex("Tiefe"), -1);
  EXPECT_EQ(fields->FindFieldDef("nothing"), nullptr);
  EXPECT_EQ(fields->GetFieldName(7), QString());

  auto qualified = Fields({{"LOC:DEPTH", 8}, {"DEPTH", 8}, {"T.WIDTH", 4}});
  EXPECT_EQ(qualified->FindTableFieldIndex("DEPTH"), 0);
  EXPECT_EQ(qualified->FindAnyFieldIndex("DEPTH"), 1);
  EXPECT_EQ(qualified->FindAnyFieldIndex("width"), 2);
  QStringList tables;
  qualified->GetTableNames(tables);
  EXPECT_EQ(tables, QStringList{"LOC"});

  auto longNames = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  longNames->AddField("DEPTH", "N", 10, 2, "Depth [ft]");
  EXPECT_EQ(longNames->FindFieldLongDynUnits("depth [m]"), longNames->Field(0));
  EXPECT_EQ(longNames->FindFieldLongDynUnits("Width [m]"), nullptr);
}

TEST(TV_FieldDefs, JoinedMemoLengthSumsTheParts) {
  auto fields = Fields({{"REMARK1", 254}, {"REMARK2", 254}, {"REMARK4", 100}, {"NAME", 40}});
  EXPECT_EQ(fields->JoinedMemoLength("REMARK1"), 608);
  EXPECT_EQ(fields->JoinedMemoLength("NAME"), 40);
  EXPECT_EQ(fields->JoinedMemoLength("MISSING"), 0);
  EXPECT_EQ(fields->JoinedMemoLength(""), 0);
}

TEST(TV_FieldDefs, HistoryFieldsGoFirst) {
  auto source = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  source->AddField("LOCID", "N", 4, 0, 1, 3, QStringLiteral("Object"));
  source->AddField("RECID", "N", 4, 0);
  auto history = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  history->PrepareForHistory(source.get());

  EXPECT_EQ(Names(*history),
            QStringList({"HISID", "HISDATE", "HISTIME", "DB_USER", "LOCID", "RECID"}));
  for (qint32 i = 0; i < history->Count(); ++i) EXPECT_EQ(history->Field(i)->Field_Cnt(), i + 1);
  EXPECT_EQ(history->Field(0)->Field_Opt(), 3u);
  EXPECT_EQ(history->Field(0)->Field_Long(), LoadResText(5841) + ": ID");
  EXPECT_EQ(history->Field(3)->Field_Long(), LoadResText(5841) + ": " + LoadResText(3001));
  EXPECT_EQ(history->Field(1)->Field_Type(), "D");
  // The copied key keeps its index but not its uniqueness; the source is untouched.
  EXPECT_EQ(history->Field(4)->Field_Opt(), 1u);
  EXPECT_EQ(source->Field(0)->Field_Opt(), 3u);
}

TEST(TV_FieldDefs, AddingFieldsOfAKind) {
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  TVClass_FieldDef* name = fields->AddTextFieldDef("NAME", 40, QString());
  EXPECT_EQ(name->Field_Type(), "C");
  EXPECT_EQ(name->Field_Len(), 40);
  EXPECT_EQ(name->Field_Long(), "NAME");
  EXPECT_EQ(name->Field_Cnt(), 0);
  TVClass_FieldDef* value = fields->AddDoubleFieldDef("VALUE", "Value");
  EXPECT_EQ(value->GetFieldTypeType(), vorlft_Double);
  EXPECT_TRUE(value->MesParamNegativeAllowed());

  fields->AddFieldPrjID();
  fields->AddFieldPrjID();
  EXPECT_EQ(Names(*fields), QStringList({"PRJ_ID", "NAME", "VALUE"}));
  EXPECT_EQ(fields->Field(0)->Field_Len(), 6);
  EXPECT_EQ(fields->Field(0)->Field_Long(), LoadResText(2126));
  EXPECT_TRUE(fields->FldCntOK());
  fields->RemoveFieldPrjID();
  EXPECT_EQ(Names(*fields), QStringList({"NAME", "VALUE"}));
  EXPECT_EQ(fields->Field(0)->Field_Cnt(), 1);

  auto more = Fields({{"NAME", 10}, {"EXTRA", 10}});
  fields->AppendFields(more.get(), 0, 1, {appfo_WithoutDuplicates}, QString());
  EXPECT_EQ(Names(*fields), QStringList({"NAME", "VALUE", "EXTRA"}));
  fields->AppendFields(more.get(), 1, 1, {}, "X_");
  EXPECT_EQ(fields->GetFieldName(3), "X_EXTRA");
}

TEST(TV_FieldDefs, FieldNameListsWithPrefix) {
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  fields->AddField("DEPTH", "N", 10, 2, "Depth");
  fields->AddField("SOIL", "C", 8, 0, "Soil");
  struct TCase {
    TLTO_BuildFieldListOptions Options;
    const char* Prefix;
    QStringList Expected;
  };
  const TCase cases[] = {
      {{lbtvo_FieldNames}, "LOC", {"LOC.DEPTH", "LOC.SOIL"}},
      {{lbtvo_FieldNames, lbtvo_PrefixDelCharDD}, "LOC", {"LOC:DEPTH", "LOC:SOIL"}},
      {{lbtvo_FieldNames, lbtvo_FieldNamesDollar}, "", {"$DEPTH$", "$SOIL$"}},
      {{lbtvo_NumberFieldsOnly}, "", {"Depth[DEPTH]"}},
      {{lbtvo_TextFieldsOnly, lbtvo_FieldLongOnly}, "T", {"Soil"}},
  };
  for (const TCase& c : cases) {
    TVorlixStringObjects list;
    fields->GetFieldNamesExt(list, c.Options, QString::fromUtf8(c.Prefix), -1, -1);
    QStringList texts;
    for (const TVorlixStringObject& entry : list) texts.append(entry.Text);
    EXPECT_EQ(texts, c.Expected);
  }
  EXPECT_EQ(fields->GetSQLFieldList("T"), "T.DEPTH,T.SOIL");
}

TEST(TV_FieldDefs, ComparisonRaisesAtTheFirstMisfit) {
  auto expected = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  expected->AddField("LOCID", "N", 10, 0);
  expected->AddField("NAME", "C", 50, 0);
  struct TCase {
    std::vector<std::tuple<const char*, const char*, int, int>> Found;
    quint16 TextID;
    QVariantList Args;
  };
  const TCase cases[] = {
      {{{"LOCID", "N", 10, 0}, {"NAME", "C", 40, 0}}, 1917, {"NAME", 50, 0}},
      {{{"LOCID", "N", 10, 0}}, 1887, {1, 2}},
      {{{"LOCID", "N", 10, 0}, {"TITLE", "C", 50, 0}}, 1888, {2, "NAME", "TITLE"}},
      {{{"LOCID", "C", 10, 0}, {"NAME", "C", 50, 0}}, 1916, {"LOCID", "N"}},
  };
  for (const TCase& c : cases) {
    auto found = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
    for (const auto& [name, type, length, decimals] : c.Found)
      found->AddField(name, type, static_cast<quint8>(length), static_cast<quint8>(decimals));
    try {
      found->CompareFieldDefs(expected.get(), 0);
      ADD_FAILURE() << "no error for text " << c.TextID;
    } catch (const EVorlixError& E) {
      EXPECT_EQ(E.VDError(), c.TextID);
      EXPECT_EQ(E.Message(), EVorlixError::CreateResFmt(c.TextID, c.Args).Message());
    }
  }
  // Longer fields pass, and only the fields to check count.
  auto longer = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  longer->AddField("locid", "N", 12, 2);
  EXPECT_NO_THROW(longer->CompareFieldDefs(expected.get(), 1));
}

TEST(TV_FieldDefs, CountersAndParameterIds) {
  auto fields = Fields({{"A1", 1}, {"A2", 1}, {"B1", 1}, {"A3", 1}});
  const char* groups[] = {"A", "A", "B", "A"};
  for (qint32 i = 0; i < 4; ++i) fields->Field(i)->SetField_Grp(groups[i]);
  fields->RenumberFldCntStructureGroups();
  QList<int> counters;
  for (qint32 i = 0; i < 4; ++i) counters.append(fields->Field(i)->Field_Cnt());
  EXPECT_EQ(counters, QList<int>({1, 2, 1, 1}));
  EXPECT_FALSE(fields->FldCntOK());
  EXPECT_EQ(fields->GetHighestFieldCnt(), 2);
  EXPECT_EQ(TV_Vorlix::CreateRoot<TVClass_FieldDefs>()->GetHighestFieldCnt(), -1);

  auto ids = Fields({{"P1", 1}, {"P2", 1}, {"P3", 1}});
  ids->Field(1)->SetParam_ID(5);
  quint32 next = 7;
  ids->PARAMID_Actualize(next);
  EXPECT_EQ(ids->Field(0)->Param_ID(), 8u);
  EXPECT_EQ(ids->Field(1)->Param_ID(), 5u);
  EXPECT_EQ(ids->Field(2)->Param_ID(), 9u);
  EXPECT_EQ(next, 9u);
  EXPECT_EQ(ids->PARAMID_GetHighest(), 9u);
}

TEST(TV_FieldDefs, DatabaseTableDefinitions) {
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  fields->AddField("LOCID", "N", 4, 0, 1, 3, QStringLiteral("Object"));
  fields->AddField("NAME", "C", 40, 0);
  TVDO_DF_TabDef definition;
  definition.Add(std::make_unique<TVDO_DF_FldEntry>("STALE", vorlft_Text, 1, 0, 0, 0));
  fields->AssignToDFTabDef(definition);
  ASSERT_EQ(definition.Count(), 2);
  EXPECT_EQ(definition.At(0)->FldName, "LOCID");
  EXPECT_EQ(definition.At(0)->FldType, vorlft_Int);
  EXPECT_EQ(definition.At(0)->FldOpt, 3);
  EXPECT_EQ(definition.At(1)->FldLen, 40);
  EXPECT_EQ(definition.FindField("name"), definition.At(1));

  // The database's view: text length 255 stands for 254, an extra column is appended.
  TVDO_DF_TabDef physical;
  physical.Add(std::make_unique<TVDO_DF_FldEntry>("LOCID", vorlft_Int, 0, 0, 3, 0));
  physical.Add(std::make_unique<TVDO_DF_FldEntry>("NAME", vorlft_Text, 255, 0, 1, 1));
  physical.Add(std::make_unique<TVDO_DF_FldEntry>("EXTRA", vorlft_Double, 0, 0, 6, 2));
  fields->GetPhysDataTypesFromDFTabDef(physical);
  fields->AppendFieldsFromDFTabDef(physical);
  EXPECT_EQ(fields->Field(1)->Field_Len(), 254);
  EXPECT_EQ(fields->Field(1)->PhysicalDataType, 1);
  ASSERT_EQ(fields->Count(), 3);
  EXPECT_EQ(fields->Field(2)->Field_Name(), "EXTRA");
  EXPECT_EQ(fields->Field(2)->Field_Cnt(), 3);
  EXPECT_EQ(fields->Field(2)->PhysicalIndex, 2);
  EXPECT_TRUE(fields->Field(2)->MesParamNegativeAllowed());

  // A definition shorter than the list is refused before any field changes.
  TVDO_DF_TabDef shorter;
  shorter.Add(std::make_unique<TVDO_DF_FldEntry>("LOCID", vorlft_Int, 0, 0, 9, 9));
  EXPECT_THROW(fields->GetPhysDataTypesFromDFTabDef(shorter), EVorlixError);
  EXPECT_EQ(fields->Field(0)->PhysicalIndex, 0);
}
