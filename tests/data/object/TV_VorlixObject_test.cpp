#include "data/object/TV_VorlixObject.h"

#include "core/older/SObj_LocType.h"
#include "core/older/TSObject.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"
#include "VorlixObjectFixture.h"

namespace {

// A parent that shares definitions by key, as the data-access object does.
class TTestDefinitionsCache : public TV_Vorlix, public IVorlixObjectTypeDefinitionsCache {
public:
  std::unique_ptr<TVClass_ObjectTypeDefinitions> Held =
      TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  void RemoveUselessObjectTypeDefinitions() override {}
  TVClass_ObjectTypeDefinitions*
  AddDifferentObjectTypeDefinitions(const TVClass_ObjectTypeDefinitions*, quint8,
                                    QString& AKey) override {
    AKey = QStringLiteral("KEY");
    return Held.get();
  }
  TVClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& AKey) override {
    return AKey == QLatin1String("KEY") ? Held.get() : nullptr;
  }
};

using VorlixObjectCore = VorlixObjectFixture;

TEST_F(VorlixObjectCore, EveryConstructorGivesAnEmptyObject) {
  std::unique_ptr<TVClass_VorlixObject> objects[] = {
      TVClass_VorlixObject::Database_Create(nullptr),
      TVClass_VorlixObject::Graphic_Create(Obj.get()),
      TVClass_VorlixObject::Empty_Create(),
  };
  for (const auto& object : objects) {
    EXPECT_EQ(object->DataTables()->Count(), 0);
    EXPECT_TRUE(object->ObjectDescriptor().isEmpty());
    EXPECT_TRUE(object->ObjectTypeNameIPLocalized().isEmpty());
    EXPECT_TRUE(object->ObjectTypeNameUILocalized().isEmpty());
    EXPECT_EQ(object->ObjectLinkType(), ltNotLinked);
    EXPECT_FALSE(object->IsSEP3());
    EXPECT_EQ(object->GetLanguageID(), 0);
    EXPECT_EQ(object->Params()->ObjectTypeUnits(), tvotu_metric);
    EXPECT_FALSE(object->HasDatabase());
    EXPECT_TRUE(object->GetObjectOwner().isEmpty());
  }
  EXPECT_EQ(objects[1]->ParentVorlix, Obj.get());
}

TEST_F(VorlixObjectCore, SystemVariableObjectHasItsOwnObjectType) {
  auto object = TVClass_VorlixObject::TranslateSysVars_Create();
  EXPECT_EQ(object->ObjectDescriptor(), QStringLiteral("%SYSLTPG"));
  EXPECT_EQ(object->ProjectID(), QStringLiteral("030164"));
  EXPECT_EQ(object->ObjectID(), 9999u);
  EXPECT_EQ(object->Params()->INVID(), QStringLiteral("0301649999???000"));
}

TEST_F(VorlixObjectCore, SEP3IgnoresCaseAndLinkTypeFollowsTableTypes) {
  Core(QStringLiteral("LNK12"), 12, {});
  Core(QStringLiteral("LNK14"), 14, {});
  Core(QStringLiteral("GEN"), 1, {QStringLiteral("LONGNAME")})
      ->GetDescription()
      ->SetTab_Language(7);
  Type(QStringLiteral("abdbsep3"), {QStringLiteral("GEN"), QStringLiteral("LNK14")});
  EXPECT_TRUE(Obj->IsSEP3());
  EXPECT_EQ(Obj->ObjectLinkType(), ltPrbLinked);
  EXPECT_EQ(Obj->GetLanguageID(), 7);
  Obj->ObjectType()->AddCoreTableDescriptor(QStringLiteral("LNK12"));
  EXPECT_EQ(Obj->ObjectLinkType(), ltLocLinked);
}

TEST_F(VorlixObjectCore, DefinitionsComeFromTheCacheOnceReleased) {
  TTestDefinitionsCache cache;
  auto object = TVClass_VorlixObject::Graphic_Create(&cache);
  auto* objectType = cache.Held->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  objectType->SetDescriptor(QStringLiteral("BOHR"));
  object->Params()->SetObjectTypeDefinitionsCacheGUID(QStringLiteral("KEY"));
  object->ClearObjectTypeDefinitionsInstance();
  EXPECT_EQ(object->VorlixObjectDefinitions(), cache.Held.get());
  EXPECT_EQ(object->ObjectDescriptor(), QStringLiteral("BOHR"));

  object->Params()->SetObjectTypeDefinitionsCacheGUID(QStringLiteral("OTHER"));
  EXPECT_THROW(object->VorlixObjectDefinitions(), EVorlixError);

  Obj->ClearObjectTypeDefinitionsInstance();
  try {
    Obj->VorlixObjectDefinitions();
    FAIL() << "no cache is reachable";
  } catch (const EVorlixError& error) {
    EXPECT_TRUE(error.Message().contains(QStringLiteral("NoDefinitionsCache")));
  }
  Obj->SetObjectTypeDefinitionsCacheHolder(&cache);
  Obj->Params()->SetObjectTypeDefinitionsCacheGUID(QStringLiteral("KEY"));
  EXPECT_EQ(Obj->VorlixObjectDefinitions(), cache.Held.get());
}

TEST_F(VorlixObjectCore, TablesOfASharedObjectFindTheirStructureByDescriptor) {
  TTestDefinitionsCache cache;
  auto object = TVClass_VorlixObject::Graphic_Create(&cache);
  TVClass_TableStructure* general = cache.Held->AddCoreTableStructure(QStringLiteral("GEN"));
  general->GetDescription()->SetTab_Type(1);
  general->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
  auto* objectType = cache.Held->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  objectType->SetDescriptor(QStringLiteral("BOHR"));
  objectType->SetCoreTableDescriptors({QStringLiteral("GEN")});
  object->Params()->SetObjectTypeDefinitionsCacheGUID(QStringLiteral("KEY"));
  object->ClearObjectTypeDefinitionsInstance();

  TVClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GEN"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->DataDescriptor(), QStringLiteral("GEN"));
  EXPECT_EQ(table->GetTableStructure(), general);
  EXPECT_EQ(table->TableType(), 1);
}

TEST_F(VorlixObjectCore, CachedTablesDropTheirStructureCopies) {
  TTestDefinitionsCache cache;
  TVClass_TableStructure* layers = cache.Held->AddCoreTableStructure(QStringLiteral("SCHICHT"));
  layers->GetDescription()->SetTab_Type(2);
  layers->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
  auto* objectType = cache.Held->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  objectType->SetDescriptor(QStringLiteral("BOHR"));
  objectType->SetCoreTableDescriptors({QStringLiteral("SCHICHT")});
  auto object = TVClass_VorlixObject::Graphic_Create(&cache);
  object->VorlixObjectDefinitions()->AssignClass(cache.Held.get());
  TVClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("SCHICHT"));
  ASSERT_NE(table, nullptr);
  const TVClass_TableStructure* ownCopy = table->GetTableStructure();
  ASSERT_NE(ownCopy, layers);

  // An object outside the cache keeps its tables as they are.
  object->CacheDataTableStructures();
  EXPECT_EQ(table->GetTableStructure(), ownCopy);
  EXPECT_EQ(table->GetTableDescriptor(), QStringLiteral("SCHICHT"));

  object->Params()->SetObjectTypeDefinitionsCacheGUID(QStringLiteral("KEY"));
  object->SetObjectTypeDefinitionsCacheHolder(&cache);
  object->ClearObjectTypeDefinitionsInstance();
  object->CacheDataTableStructures();
  EXPECT_EQ(table->DataDescriptor(), QStringLiteral("SCHICHT"));
  EXPECT_EQ(table->GetTableStructure(), layers);
}

TEST_F(VorlixObjectCore, StreamIdentityNamesTheOlderRecord) {
  qint16 older = 0;
  const TSTMIdf& idf = Obj->GetStmIdf(older);
  EXPECT_EQ(older, 2000);
  EXPECT_FALSE(idf.IsEmpty());
}

TEST_F(VorlixObjectCore, ClassStreamRoundTrips) {
  Core(QStringLiteral("GEN"), 1, {QStringLiteral("LONGNAME")});
  Type(QStringLiteral("BOHR"), {QStringLiteral("GEN")});
  Obj->Params()->SetProjectID(QStringLiteral("PRJ001"));
  Obj->Params()->SetLocationID(12);
  Obj->Params()->SetObjectTypeUnits(tvotu_imperial);
  Obj->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 1"), true, false);

  TVorlixStream stream;
  Obj->SaveVorlixClassToStream(stream);
  auto copy = TVClass_VorlixObject::Empty_Create();
  stream.SetPosition(0);
  copy->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(copy->ProjectID(), QStringLiteral("PRJ001"));
  EXPECT_EQ(copy->ObjectID(), 12u);
  EXPECT_EQ(copy->Params()->ObjectTypeUnits(), tvotu_imperial);
  EXPECT_EQ(copy->ObjectDescriptor(), QStringLiteral("BOHR"));
  EXPECT_EQ(copy->GENDATA_GetLongName(), QStringLiteral("B 1"));
}

TEST_F(VorlixObjectCore, ForeignOrTruncatedStreamLeavesTheObjectAsItWas) {
  Core(QStringLiteral("GEN"), 1, {QStringLiteral("LONGNAME")});
  Type(QStringLiteral("BOHR"), {QStringLiteral("GEN")});
  Obj->Params()->SetProjectID(QStringLiteral("PRJ001"));
  Obj->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 1"), true, false);
  TVorlixStream good;
  Obj->SaveVorlixClassToStream(good);

  auto target = TVClass_VorlixObject::Empty_Create();
  target->Params()->SetProjectID(QStringLiteral("KEEP01"));
  QByteArray foreign = good.Data();
  foreign.replace("Vorlix-VorlixObject", "Vorlix-XorlixObject");
  const QByteArray inputs[] = {foreign, good.Data().left(good.Data().size() / 2),
                               QByteArray("\x01\x02", 2)};
  for (const QByteArray& bytes : inputs) {
    TVorlixStream stream(bytes);
    EXPECT_THROW(target->LoadVorlixClassFromStream(stream), Exception);
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_EQ(target->ProjectID(), QStringLiteral("KEEP01"));
    EXPECT_EQ(target->DataTables()->Count(), 0);
  }
}

// An older object whose table list names a table its definition lacks.
std::unique_ptr<TSVO_LOCOBJ> OlderObject() {
  auto older = std::make_unique<TSVO_LOCOBJ>();
  older->PrjIDCreate = QStringLiteral("OLD001");
  older->LOCID = 7;
  older->LoadedINVID = QStringLiteral("OLD0010007BOH000");
  older->ImperialUnits = true;
  older->SVLTP = std::make_unique<TLTO_LTP>();
  older->SVLTP->LTP_LocTypes = std::make_unique<TColl>();
  auto type = std::make_unique<TLTO_LocType>();
  type->Descriptor = QStringLiteral("BOHR");
  type->LocTables = {QStringLiteral("GEN"), QStringLiteral("LAY")};
  older->SVLTP->LTP_LocTypes->Insert(std::move(type));
  older->SVLTP->LTP_LocTabTy = std::make_unique<TColl>();
  for (const char* desc : {"GEN", "LAY"}) {
    auto structure = std::make_unique<TLTO_LocStrs>();
    structure->Descriptor = QString::fromLatin1(desc);
    structure->LocStrTyp = QByteArray(desc) == "GEN" ? 1 : 2;
    older->SVLTP->LTP_LocTabTy->Insert(std::move(structure));
  }
  older->AllTables = std::make_unique<TColl>();
  for (const char* desc : {"GEN", "GONE", "LAY"}) {
    auto table = std::make_unique<TSVO_ListData>();
    table->Descriptor = QString::fromLatin1(desc);
    table->TabData = std::make_unique<TColl>();
    auto row = std::make_unique<TSVO_Liste>();
    row->Data = std::make_unique<TColl>();
    auto entry = std::make_unique<TSVO_ListEntry>();
    entry->Idx = 2;
    entry->HDat = QString::fromLatin1(desc) + QStringLiteral("-value");
    row->Data->Insert(std::move(entry));
    table->TabData->Insert(std::move(row));
    older->AllTables->Insert(std::move(table));
  }
  return older;
}

TEST_F(VorlixObjectCore, OlderObjectDropsTablesWithoutCoreStructure) {
  Obj->ConvertFromLocObj(*OlderObject());
  EXPECT_EQ(Obj->ProjectID(), QStringLiteral("OLD001"));
  EXPECT_EQ(Obj->ObjectID(), 7u);
  EXPECT_EQ(Obj->Params()->INVID(), QStringLiteral("OLD0010007BOH000"));
  EXPECT_EQ(Obj->Params()->ObjectTypeUnits(), tvotu_imperial);
  EXPECT_EQ(Obj->ObjectDescriptor(), QStringLiteral("BOHR"));
  ASSERT_EQ(Obj->DataTables()->Count(), 2);
  EXPECT_EQ(Obj->DataTables()->Table(0)->GetTableDescriptor(), QStringLiteral("GEN"));
  EXPECT_EQ(Obj->DataTables()->Table(1)->GetTableDescriptor(), QStringLiteral("LAY"));
  EXPECT_EQ(Obj->DataTables()->Table(1)->GetRecord(0)->GetValue(2), QStringLiteral("LAY-value"));
}

TEST_F(VorlixObjectCore, OlderObjectStreamIsReadInSingleByteMode) {
  const TSTMIdf saved = StmIdf(QStringLiteral("Vorlix20-LOCOBJ"));
  TSObjBytes b;
  b.Rec(2000).Header("Vorlix20-LOCOBJ", 0, 1).U16(1).ShortStr("ABCDEF", 6).I16(7).Rec(0).Rec(0);
  b.Rec(50).I32(1);
  b.Rec(2003).Desc("TAB", 9).AnsiStr("\xC4").I32(1).I32(1).U8(22).Desc("BOH", 4);
  b.Rec(50).I32(1).Rec(2002).Rec(50).I32(1).Rec(2001).I16(3).AnsiStr("\xC0");
  TVorlixStream stream(b.Data());
  Obj->LoadVorlixClassFromStream(stream);
  StmIdf(QStringLiteral("Vorlix20-LOCOBJ")) = saved;
  EXPECT_EQ(StreamStringMode, 3);
  EXPECT_EQ(Obj->ProjectID(), QStringLiteral("ABCDEF"));
  EXPECT_EQ(Obj->ObjectID(), 7u);
  EXPECT_EQ(Obj->Params()->ObjectTypeUnits(), tvotu_imperial);
  EXPECT_EQ(Obj->Params()->INVID(), QStringLiteral("ABCDEF0007???000"));
  EXPECT_EQ(Obj->DataTables()->Count(), 0) << "a table without core structure is dropped";
}

} // namespace
