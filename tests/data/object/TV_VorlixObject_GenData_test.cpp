#include "data/object/TV_VorlixObject.h"

#include "core/VorlixIDList.h"
#include "database/TV_Database.h"
#include "database/TV_DatabaseSettings.h"
#include "database/VDO_BASE.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include "../../schema/dictionaries/DictionaryTestSupport.h"
#include "VorlixObjectFixture.h"

#include <cmath>
#include <QFile>
#include <QTemporaryDir>

namespace {

class VorlixObjectGenData : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("GENA"), 1,
         {QStringLiteral("LONGNAME"), QStringLiteral("XCOORD"), QStringLiteral("YCOORD"),
          QStringLiteral("VORLIXGUID"), QStringLiteral("TK25"), QStringLiteral("ARNUM"),
          QStringLiteral("STAMP")});
    Core(QStringLiteral("GENB"), 1, {QStringLiteral("XCOORD"), QStringLiteral("VORLIXGUID")});
    Type(QStringLiteral("BOHR"), {QStringLiteral("GENA"), QStringLiteral("GENB")});
  }
  TVClass_Table* A() { return Obj->TABLES_FindTable(QStringLiteral("GENA")); }
  TVClass_Table* B() { return Obj->TABLES_FindTable(QStringLiteral("GENB")); }
};

TEST_F(VorlixObjectGenData, ReadsFirstFilledTableAndWritesEveryTable) {
  Obj->GENDATA_FindRecord(QStringLiteral("GENB"))
      ->SetValue(B()->FindFieldIndex(QStringLiteral("XCOORD")), QStringLiteral("12.5"));
  EXPECT_EQ(Obj->GENDATA_GetFieldContent(QStringLiteral("xcoord")), QStringLiteral("12.5"));
  ASSERT_NE(A(), nullptr); // reading created the first table on its way

  Obj->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("7"), true, false);
  EXPECT_EQ(Value(A(), 0, QStringLiteral("XCOORD")), QStringLiteral("7"));
  EXPECT_EQ(Value(B(), 0, QStringLiteral("XCOORD")), QStringLiteral("7"));
  EXPECT_EQ(B()->GetRecord(0)->RecordState(), trst_update);
  EXPECT_TRUE(B()->GetTableData()->WasUpdateC);
  EXPECT_TRUE(Obj->GENDATA_WasChanged());
}

TEST_F(VorlixObjectGenData, UnchangedOrProtectedValuesChangeNoState) {
  Obj->GENDATA_FindRecord(QStringLiteral("GENA"))
      ->SetValue(Obj->TABLES_FindTable(QStringLiteral("GENA"))->FindFieldIndex("LONGNAME"),
                 QStringLiteral("B 1"));
  Obj->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 1"), true, false);
  EXPECT_EQ(A()->GetRecord(0)->RecordState(), trst_read);
  EXPECT_FALSE(A()->GetTableData()->WasUpdateC);

  Obj->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 2"), false, false);
  EXPECT_EQ(Obj->GENDATA_GetLongName(), QStringLiteral("B 1"));
  EXPECT_FALSE(Obj->GENDATA_WasChanged());

  // Only records already changed take the value.
  Obj->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 3"), true, true);
  EXPECT_EQ(Obj->GENDATA_GetLongName(), QStringLiteral("B 1"));
}

TEST_F(VorlixObjectGenData, GuidIsReadFromTheMainTableOnly) {
  Obj->GENDATA_FindRecord(QStringLiteral("GENB"))
      ->SetValue(Obj->TABLES_FindTable(QStringLiteral("GENB"))->FindFieldIndex("VORLIXGUID"),
                 QStringLiteral("{B}"));
  EXPECT_TRUE(Obj->GENDATA_GetFieldContent(QStringLiteral("VORLIXGUID")).isEmpty());
  Obj->GENDATA_FindRecord(QStringLiteral("GENA"))
      ->SetValue(A()->FindFieldIndex("VORLIXGUID"), QStringLiteral("{A}"));
  EXPECT_EQ(Obj->GENDATA_GetFieldContent(QStringLiteral("VORLIXGUID")), QStringLiteral("{A}"));
}

TEST_F(VorlixObjectGenData, ConversionsAndCoordinates) {
  const struct {
    const char* X;
    const char* Y;
    bool HasCoordinates;
  } cases[] = {{"0", "0", false}, {"", "0", true}, {"0", "0,5", true}, {"abc", "0", true}};
  for (const auto& c : cases) {
    Obj->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QString::fromLatin1(c.X), true, false);
    Obj->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QString::fromLatin1(c.Y), true, false);
    EXPECT_EQ(Obj->GENDATA_HasCoordinates(), c.HasCoordinates) << c.X << " " << c.Y;
  }
  EXPECT_DOUBLE_EQ(Obj->GENDATA_GetY(), 0);
  EXPECT_TRUE(std::isnan(Obj->GENDATA_GetX()));

  Obj->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), 1.0 / 3.0, true);
  EXPECT_EQ(Obj->GENDATA_GetFieldContent(QStringLiteral("XCOORD")),
            QStringLiteral("0.333333333333"));
  Obj->GENDATA_SetFieldContentInteger(QStringLiteral("TK25"), 4711, true);
  EXPECT_EQ(Obj->GENDATA_GetFieldContentInteger(QStringLiteral("TK25")), 4711);
  EXPECT_EQ(Obj->GENDATA_GetFieldContentInteger(QStringLiteral("LONGNAME")), 0);
  EXPECT_EQ(Obj->GENDATA_GetFieldContentDateTime(QStringLiteral("STAMP")), 0);
  EXPECT_TRUE(Obj->GENDATA_HasSameFieldContent(QStringLiteral("STAMP"), QString()));
  EXPECT_FALSE(Obj->GENDATA_HasSameFieldContent(QStringLiteral("TK25"), QString()));
  EXPECT_TRUE(Obj->GENDATA_GetFieldContent(QStringLiteral("NOFIELD")).isEmpty());
}

TEST_F(VorlixObjectGenData, MapSheetOfProjectId) {
  const struct {
    const char* ProjectID;
    qint32 Sheet;
  } cases[] = {{"A4711X", 4711}, {"4711XY", 4711}, {"ABCDEF", 0}, {"AB0012", 12}};
  for (const auto& c : cases)
    EXPECT_EQ(TVClass_VorlixObject::GENDATA_CHECK_GETTK25PRJID(QString::fromLatin1(c.ProjectID)),
              c.Sheet)
        << c.ProjectID;
  EXPECT_TRUE(Obj->GENDATA_CHECK_TK25PRJID(QStringLiteral("ABCDEF")));
  EXPECT_FALSE(Obj->GENDATA_CHECK_TK25PRJID(QStringLiteral("A4711X")));
  Obj->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("4711"), true, false);
  EXPECT_TRUE(Obj->GENDATA_CHECK_TK25PRJID(QStringLiteral("A4711X")));
}

TEST_F(VorlixObjectGenData, GridUpdateTakesListedFieldsAndChecksItsArguments) {
  TVClass_Table* grid = A();
  if (!grid) grid = Obj->TABLES_TableNeeded(QStringLiteral("GENA"));
  auto row = TV_Vorlix::CreateRoot<TVClass_Record>();
  row->SetValue(grid->FindFieldIndex("LONGNAME"), QStringLiteral("Grid"));
  row->SetValue(grid->FindFieldIndex("TK25"), QStringLiteral("1234"));
  auto fields = TV_Vorlix::CreateRoot<TVClass_IDList>();
  fields->AddID(grid->FindFieldIndex("LONGNAME"));
  fields->AddID(999);
  Obj->GENDATA_UpdateRecordFromGrid(row.get(), grid, fields.get());
  EXPECT_EQ(Obj->GENDATA_GetLongName(), QStringLiteral("Grid"));
  EXPECT_TRUE(Obj->GENDATA_GetFieldContent(QStringLiteral("TK25")).isEmpty());
  EXPECT_THROW(Obj->GENDATA_UpdateRecordFromGrid(grid, grid, fields.get()), EVorlixError);
}

TEST_F(VorlixObjectGenData, ArchiveNumberIsCountedInTheProject) {
  // Without a database the check passes.
  EXPECT_TRUE(Obj->GENDATA_CHECK_KZAMARNUM(QStringLiteral("GENA"), true));

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RegSetStoreFolder(dir.filePath(QStringLiteral("settings")));
  QFile file(dir.filePath(QStringLiteral("test.db")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  auto db = TV_Vorlix::CreateRoot<TVClass_Database>();
  db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("TestDB"));
  db->VDODatabase()->DatabaseSettings()->SetConnectionString(
      QStringLiteral("DriverID=SQLite;Database=") + dir.filePath(QStringLiteral("test.db")));
  db->VDODatabase()->SetVorlixDBType(FDC_DataBase);
  db->VDODatabase()->VDO_InitProviderSettings();
  db->VDODatabase()->VDO_OpenConfigDataBase(true);
  db->VDODatabase()->VDO_ExecuteSQL(
      QStringLiteral("CREATE TABLE VORLIX_LOC_GENA (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                     "ARNUM VARCHAR(40))"));
  const QVariantList rows[] = {{"PRJ001", 1, "A-1"}, {"PRJ002", 2, "A-2"}};
  for (const QVariantList& row : rows)
    db->VDODatabase()->VDO_ExecuteSQL(
        QStringLiteral("INSERT INTO VORLIX_LOC_GENA VALUES (:P0, :P1, :P2)"), row);

  auto object = TVClass_VorlixObject::Database_Create(db.get());
  object->VorlixObjectDefinitions()->AssignClass(Defs());
  object->Params()->SetProjectID(QStringLiteral("PRJ001"));
  object->Params()->SetLocationID(1);
  object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A-1"), true, false);
  EXPECT_FALSE(object->GENDATA_CHECK_KZAMARNUM(QStringLiteral("gena"), false));
  EXPECT_TRUE(object->GENDATA_CHECK_KZAMARNUM(QStringLiteral("GENA"), true));
  // A quote in the value stays a value.
  object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A-2' OR '1'='1"), true,
                                  false);
  EXPECT_TRUE(object->GENDATA_CHECK_KZAMARNUM(QStringLiteral("GENA"), false));
  object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A-2"), true, false);
  EXPECT_TRUE(object->GENDATA_CHECK_KZAMARNUM(QStringLiteral("GENA"), false));

  // Only a table of the object type may name the statement's table.
  EXPECT_THROW(object->GENDATA_CHECK_KZAMARNUM(QStringLiteral("GENA WHERE 1=1 --"), false),
               EVorlixError);
  EXPECT_THROW(object->GENDATA_CHECK_KZAMARNUM(QStringLiteral("OTHER"), false), EVorlixError);
  object.reset();
  db.reset();
  RegSetStoreFolder(QString());
}

TEST_F(VorlixObjectGenData, SitePlanSymbolComesFromTheValueOrItsCode) {
  QString description;
  quint8 order = 9;
  EXPECT_EQ(Obj->GENDATA_GetSitePlanSymbol(QStringLiteral("TK25"), description, order), 0);
  EXPECT_EQ(order, 0);
  Obj->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("42"), true, false);
  EXPECT_EQ(Obj->GENDATA_GetSitePlanSymbol(QStringLiteral("TK25"), description, order), 42);
  EXPECT_EQ(Obj->GENDATA_GetSitePlanSymbol(QStringLiteral("NOFIELD"), description, order), 0);

  ASSERT_EQ(SystemDictionaryRegistration(), nullptr);
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  TVClass_Dictionary* dictionary = SystemDictionaryRegistration()->AddLoadedDictionary(
      MakeDictionary({{u"BK", u"Brunnen"}, {u"PG", u"Pegel"}}));
  TVClass_DictionaryCodeGraphic* graphic = dictionary->Codes()
                                               ->SEARCH_SearchCode(QStringLiteral("PG"), false)
                                               ->DefaultCodeDef()
                                               ->Graphic();
  graphic->SetSymbolNumber(17);
  graphic->SetDrawOrder(3);
  TVClass_FieldDef* field = Obj->GENDATA_FindField(QStringLiteral("ARNUM"));
  field->SetField_Dic(QStringLiteral("TEST"));
  Obj->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("PG"), true, false);
  EXPECT_EQ(Obj->GENDATA_GetSitePlanSymbol(QStringLiteral("ARNUM"), description, order), 17);
  EXPECT_EQ(description, QStringLiteral("Pegel"));
  EXPECT_EQ(order, 3);
  Obj->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("XX"), true, false);
  EXPECT_EQ(Obj->GENDATA_GetSitePlanSymbol(QStringLiteral("ARNUM"), description, order), 0);
  EXPECT_TRUE(description.isEmpty());
  SetSystemDictionaryRegistration(nullptr);
}

TEST_F(VorlixObjectGenData, OneStructureCarriesAllGeneralDataForEditing) {
  auto grid = TV_Vorlix::CreateRoot<TVClass_Table>();
  Obj->GENDATA_BuildTableStructure(grid->GetTableStructure());
  QStringList names;
  for (qint32 i = 0; i < grid->GetFieldDefs()->Count(); ++i)
    names << grid->GetFieldDefs()->Field(i)->Field_Name();
  EXPECT_EQ(names, (QStringList{"PRJ_ID", "LOCID", "LONGNAME", "XCOORD", "YCOORD", "VORLIXGUID",
                                "TK25", "ARNUM", "STAMP"}));

  Obj->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 1"), true, false);
  TVClass_Record* row = grid->AppendRecord();
  Obj->GENDATA_BuildRecord(grid.get(), row);
  EXPECT_EQ(Value(grid.get(), 0, QStringLiteral("LONGNAME")), QStringLiteral("B 1"));
  row->SetValue(grid->FindFieldIndex(QStringLiteral("XCOORD")), QStringLiteral("3.5"));
  row->SetValue(grid->FindFieldIndex(QStringLiteral("LONGNAME")), QString());
  Obj->GENDATA_UpdateRecord(grid.get(), row, true);
  EXPECT_EQ(Value(B(), 0, QStringLiteral("XCOORD")), QStringLiteral("3.5"));
  EXPECT_EQ(Obj->GENDATA_GetLongName(), QStringLiteral("B 1")) << "empty grid values write nothing";
}

TEST_F(VorlixObjectGenData, SEP3LongNameAlsoWritesTheNameField) {
  Defs()->ObjectTypes()->ObjectType(0)->SetDescriptor(QStringLiteral("ABDBSEP3"));
  Defs()
      ->FindDefinitionsCoreStructure(QStringLiteral("GENB"))
      ->GetFieldDefs()
      ->AddField(QStringLiteral("ANAME"), QStringLiteral("C"), 40, 0);
  Obj->GENDATA_SetLongName(QStringLiteral("Well 3"));
  EXPECT_EQ(Obj->GENDATA_GetLongName(), QStringLiteral("Well 3"));
  EXPECT_EQ(Obj->GENDATA_GetFieldContent(QStringLiteral("ANAME")), QStringLiteral("Well 3"));
}

} // namespace
