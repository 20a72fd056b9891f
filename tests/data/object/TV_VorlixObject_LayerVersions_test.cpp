#include "data/object/TV_VorlixObject.h"

#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectLayerVersions : public VorlixObjectFixture {
protected:
  void SetUp() override { Build(Obj.get()); }

  // Master fields: 2 INTV, 3 NAME, 4 INTGRUPPE, 5 INTNEU, 6 RANK, 7 INTBASIS.
  static void Build(TVClass_VorlixObject* AObject) {
    TVClass_ObjectTypeDefinitions* defs = AObject->VorlixObjectDefinitions();
    const auto core = [&](const QString& ADesc, quint16 AType, const QStringList& AFields) {
      TVClass_TableStructure* structure = defs->AddCoreTableStructure(ADesc);
      structure->GetDescription()->SetTab_Type(AType);
      for (const QString& name : QStringList{"PRJ_ID", "LOCID"} + AFields)
        structure->GetFieldDefs()->AddField(name, QStringLiteral("C"), 40, 0);
    };
    core(QStringLiteral("S3SCHTIT"), 18,
         {"INTV", "NAME", "INTGRUPPE", "INTNEU", "RANK", "INTBASIS"});
    core(QStringLiteral("S3SCHDAT"), 19, {"INTV", "DEPTH", "TEXT"});
    auto* objectType = defs->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("BOHR"));
    objectType->SetCoreTableDescriptors({QStringLiteral("S3SCHTIT"), QStringLiteral("S3SCHDAT")});
  }

  // A version with its master values from field 3 on and layers (depth, text).
  static void AddVersion(TVClass_VorlixObject* AObject, qint32 AVersion, const QStringList& AMaster,
                         const QList<QStringList>& ALayers) {
    qint32 index = -1;
    TVClass_Table* layers = AObject->CATTABS_VersionNeeded(CatT_LayerDescription, AVersion, index);
    TVClass_Record* master =
        AObject->CATTABS_FindMasterTable(CatT_LayerDescription)->GetRecord(index);
    for (qint32 i = 0; i < AMaster.size(); ++i)
      master->SetValue(3 + i, AMaster[i]);
    for (const QStringList& layer : ALayers) {
      TVClass_Record* record = layers->AppendObjectRecord(false);
      record->SetValue(3, layer[0]);
      record->SetValue(4, layer[1]);
    }
    AObject->TTABS_UpdateSummaryTable(CatT_LayerDescription);
  }
};

TEST_F(VorlixObjectLayerVersions, WithoutMasterTableThereIsOneVersion) {
  EXPECT_EQ(Obj->LAYERS_GetSVVersionCount(), 1);
  AddVersion(Obj.get(), 0, {}, {});
  AddVersion(Obj.get(), 1, {}, {});
  EXPECT_EQ(Obj->LAYERS_GetSVVersionCount(), 2);
  EXPECT_TRUE(Obj->LAYERS_SEP3SchichtVersionIsERST(0));
  EXPECT_FALSE(Obj->LAYERS_SEP3SchichtVersionIsERST(1));
  EXPECT_EQ(Obj->LAYERS_GetVersionNameBySVDesc(QStringLiteral("SV_V0001")), QStringLiteral("1"));
  EXPECT_EQ(Obj->LAYERS_GetVersionNameBySVDesc(QStringLiteral("SV_V0007")), QString());
}

TEST_F(VorlixObjectLayerVersions, CopyingASEP3VersionStartsANewInterpretation) {
  AddVersion(Obj.get(), 0, {"first"}, {{"2", "Sand"}, {"5", "Clay"}});
  qint32 index = -1;
  EXPECT_EQ(Obj->LAYERS_CopyVersion(7, index), -1);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(Obj->LAYERS_CopyVersion(0, index), 1);
  EXPECT_EQ(index, 1);
  const TVClass_Table* master = Obj->CATTABS_FindMasterTable(CatT_LayerDescription);
  EXPECT_EQ(Value(master, 1, "INTV"), QStringLiteral("1"));
  EXPECT_EQ(Value(master, 1, "NAME"), QStringLiteral("first"));
  EXPECT_EQ(Value(master, 1, "INTGRUPPE"), QString());
  EXPECT_EQ(Value(master, 1, "INTNEU"), QStringLiteral("2"));
  EXPECT_EQ(Value(master, 1, "INTBASIS"), QStringLiteral("0"));
  const TVClass_Table* copy = Obj->TTABS_FindTempTable(CatT_LayerDescription, 1);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->GetRecordCount(), 2);
  EXPECT_EQ(Value(copy, 1, "TEXT"), QStringLiteral("Clay"));
  EXPECT_EQ(Value(copy, 1, "INTV"), QStringLiteral("1"));
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("S3SCHDAT"))->GetRecordCount(), 4);

  // An empty version gives a master record only.
  AddVersion(Obj.get(), 4, {}, {});
  EXPECT_EQ(Obj->LAYERS_CopyVersion(4, index), 5);
  EXPECT_EQ(Obj->TTABS_FindTempTable(CatT_LayerDescription, 5), nullptr);
}

TEST_F(VorlixObjectLayerVersions, AssigningAnExistingVersionReplacesItUnderItsNumber) {
  auto source = TVClass_VorlixObject::Empty_Create();
  Build(source.get());
  AddVersion(source.get(), 2, {"source two"}, {{"3", "Gravel"}});
  AddVersion(source.get(), 4, {"source four"}, {});
  AddVersion(Obj.get(), 2, {"own two"}, {{"1", "Silt"}, {"8", "Rock"}});
  AddVersion(Obj.get(), 5, {"own five"}, {});

  EXPECT_EQ(Obj->LAYERS_PSUK_AssignVersion(source.get(), QStringLiteral("0002"), true),
            TAssignLayerVersionResult::DestinationReplace);
  const TVClass_Table* master = Obj->CATTABS_FindMasterTable(CatT_LayerDescription);
  ASSERT_EQ(master->GetRecordCount(), 2);
  EXPECT_EQ(Value(master, 1, "NAME"), QStringLiteral("source two"));
  EXPECT_EQ(Value(master, 1, "INTV"), QStringLiteral("2"));
  const TVClass_Table* layers = Obj->TTABS_FindTempTable(CatT_LayerDescription, 2);
  ASSERT_EQ(layers->GetRecordCount(), 1);
  EXPECT_EQ(Value(layers, 0, "TEXT"), QStringLiteral("Gravel"));
  EXPECT_EQ(Value(layers, 0, "INTV"), QStringLiteral("2"));

  EXPECT_EQ(Obj->LAYERS_PSUK_AssignVersion(source.get(), QStringLiteral("0004"), false),
            TAssignLayerVersionResult::DestinationAdd);
  EXPECT_EQ(Value(master, 2, "INTV"), QStringLiteral("6"));
  EXPECT_EQ(Obj->LAYERS_PSUK_AssignVersion(source.get(), QStringLiteral("0009"), false),
            TAssignLayerVersionResult::SourceNotFound);

  EXPECT_EQ(Obj->LAYERS_AddSourceVersion(source.get(), QStringLiteral("SV_V0004")),
            QStringLiteral("SV_V0007"));
  EXPECT_EQ(Obj->LAYERS_AddSourceVersion(source.get(), QStringLiteral("SV_V0003")), QString());
  Obj->LAYERS_RemoveVersions({QStringLiteral("0005"), QStringLiteral("0003")});
  EXPECT_EQ(Obj->CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, 5), nullptr);
  EXPECT_EQ(master->GetRecordCount(), 3);
}

TEST_F(VorlixObjectLayerVersions, TheBestVersionHasTheHighestRank) {
  const struct {
    QStringList Ranks;
    const char* Best;
  } cases[] = {
      {{"0", "3", "3"}, "SV_V0002"},
      {{"0", "0", "0"}, "SV_V0001"},
      {{"", "1", "4"}, "SV_V0003"},
  };
  for (const auto& c : cases) {
    auto object = TVClass_VorlixObject::Empty_Create();
    Build(object.get());
    EXPECT_EQ(object->LAYERS_GetBestMTOW2(), QString());
    for (qint32 i = 0; i < c.Ranks.size(); ++i)
      AddVersion(object.get(), i + 1, {"", "", "", c.Ranks[i]}, {});
    EXPECT_EQ(object->LAYERS_GetBestMTOW2(), QString::fromLatin1(c.Best))
        << c.Ranks.join(u',').toStdString();
  }
}

} // namespace
