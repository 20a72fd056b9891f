#include "config/TV_SystemRecords.h"
#include "core/VorlixStreams.h"
#include "core/VorlixStringList.h"
#include "schema/TV_FieldDefs.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

std::unique_ptr<TVClass_Invid> InvidOf(const QString& AInvid) {
  auto invid = TV_Vorlix::CreateLocal<TVClass_Invid>();
  invid->SetInvid(AInvid);
  return invid;
}

} // namespace

TEST(Invid, IsComposedOfItsFourParts) {
  EXPECT_EQ(TVClass_Invid::ComposeInvid("PRJ001", 12, "KB1", 0), "PRJ0010012KB1000");
  EXPECT_EQ(TVClass_Invid::ComposeInvid("PRJ001", 12, "KB1XYZ", 7), "PRJ0010012KB1007");
}

TEST(Invid, SplitsIntoItsParts) {
  struct {
    const char* Invid;
    const char* PrjId;
    qint32 Locid;
    const char* InvType;
  } const cases[] = {
      {"PRJ0010012KB1000", "PRJ001", 12, "KB1"},
      {"PRJ001AB12KB1000", "PRJ001", -1, "KB1"}, // object id is no number
      {"PRJ0010012KB100", "PRJ001", 12, ""},     // 15 characters: no investigation type
      {"PRJ001001", "PRJ001", -1, ""},           // too short for an object id
      {"PRJ", "PRJ", -1, ""},
      {"", "", -1, ""},
  };
  for (const auto& c : cases) {
    const auto invid = InvidOf(c.Invid);
    EXPECT_EQ(invid->GetPrjId(), c.PrjId) << c.Invid;
    EXPECT_EQ(invid->GetLocid(), c.Locid) << c.Invid;
    EXPECT_EQ(invid->GetInvestigationType(), c.InvType) << c.Invid;
  }
  EXPECT_EQ(InvidOf("PRJ0010012KB1042")->GetSerialNumber(), 42);
  EXPECT_THROW(InvidOf("PRJ0010012KB1X42")->GetSerialNumber(), EConvertError);
  EXPECT_TRUE(InvidOf("PRJ0010012KB1000")->HasSameInvTyp("KB1"));
  EXPECT_FALSE(InvidOf("PRJ0010012KB1000")->HasSameInvid("prj0010012KB1000"));
}

TEST(Invid, SerialNumberReplacesTheLastPart) {
  const auto invid = InvidOf("PRJ0010012KB1000");
  invid->SetSerialNumber(7);
  EXPECT_EQ(invid->Invid(), "PRJ0010012KB1007");
  invid->SetSerialNumber(-1);
  EXPECT_EQ(invid->Invid(), "PRJ0010012KB1007");
  invid->SetSerialNumber(1234);
  EXPECT_EQ(invid->Invid(), "PRJ0010012KB11234");
}

// The condition finds the object's rows through bound values, so that a
// project id with a quote is a value and never statement text.
TEST(Invid, ConditionOnProjectAndObjectBindsItsValues) {
  const QString connection = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec("CREATE TABLE LOCREG (PRJ_ID TEXT, LOCID INTEGER, NAME TEXT)"));
    ASSERT_TRUE(query.exec("INSERT INTO LOCREG VALUES ('PRJ001', 12, 'B1'), ('PRJ001', 13, 'B2'),"
                           " ('O''B 01', 12, 'B3')"));

    struct {
      const char* Invid;
      QStringList Names;
    } const cases[] = {
        {"PRJ0010012KB1000", {"B1"}},
        {"O'B 010012KB1000", {"B3"}},
        {"' OR 10012KB1000", {}},
    };
    for (const auto& c : cases) {
      const TVorlixBoundSQL condition = InvidOf(c.Invid)->GetClauselPrjIDLocId();
      EXPECT_EQ(condition.SQL, "PRJ_ID = :P0 AND LOCID = :P1");
      ASSERT_TRUE(query.prepare("SELECT NAME FROM LOCREG WHERE " + condition.SQL));
      for (qsizetype i = 0; i < condition.Params.size(); ++i)
        query.bindValue(QStringLiteral(":P%1").arg(i), condition.Params[i]);
      ASSERT_TRUE(query.exec());
      QStringList names;
      while (query.next())
        names.append(query.value(0).toString());
      EXPECT_EQ(names, c.Names) << c.Invid;
    }
  }
  QSqlDatabase::removeDatabase(connection);
}

TEST(StructureDefinition, HoldsExactlyTheThirteenFieldsAlsoAfterACopyOrLoad) {
  auto definition = TV_Vorlix::CreateGlobal<TVClass_StructureDefinition>();
  const TVClass_FieldDefs* fields = definition->FieldDefs();
  ASSERT_EQ(fields->Count(), 13);
  struct {
    const char* Name;
    const char* LongName;
  } const expected[] = {
      {"TAB_DESC", "Descriptor"},         {"FIELD_NAME", "Database field name"},
      {"FIELD_TYPE", "Field format"},     {"FIELD_LEN", "Field length"},
      {"FIELD_DEC", "Decimal places"},    {"FIELD_CNT", "Counter"},
      {"FIELD_OPT", "Field options"},     {"FIELD_LONG", "Name"},
      {"FIELD_DIC", "Dictionary"},        {"FIELD_GRP", "Group"},
      {"FIELD_UNIT", "Measurement unit"}, {"FIELD_FMT", "Output format"},
      {"FIELD_DEF", "Default value"},
  };
  for (qint32 i = 0; i < 13; ++i) {
    EXPECT_EQ(fields->GetFieldName(i), expected[i].Name);
    EXPECT_EQ(fields->GetFieldLongName(i), expected[i].LongName);
  }
  EXPECT_EQ(fields->Field(7)->GetFieldLen(), 140);
  EXPECT_EQ(fields->Field(3)->Field_TypeC(), u'N');
  EXPECT_EQ(fields->Field(0)->Field_TypeC(), u'C');

  EXPECT_EQ(definition->CreateRootClassCopy()->GetChild<TVClass_FieldDefs>(1)->Count(), 13);
  TVorlixStream stream;
  definition->SaveVorlixClassToStream(stream);
  stream.SetPosition(0);
  auto loaded = TV_Vorlix::CreateGlobal<TVClass_StructureDefinition>();
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->FieldDefs()->Count(), 13);
}

TEST(MessageStack, TransmittingDropsTheMessages) {
  auto stack = TV_Vorlix::CreateLocal<TVClass_MessageStack>();
  stack->AddString("first");
  stack->AddItems({"second", "third"});
  EXPECT_EQ(stack->Messages()->Count(), 3);
  stack->SetTransmitted(false);
  EXPECT_EQ(stack->Messages()->Count(), 3);
  stack->SetTransmitted(true);
  EXPECT_TRUE(stack->Transmitted());
  EXPECT_EQ(stack->Messages()->Count(), 0);
  stack->AddString("again");
  EXPECT_FALSE(stack->Transmitted());
  EXPECT_EQ(stack->Messages()->Count(), 1);
}

TEST(SystemDataActionResult, ExportsSuccessAndMessage) {
  auto result = TV_Vorlix::CreateLocal<TVClass_SystemDataActionResult>();
  result->SetSuccess(true);
  result->SetResultMessage(QStringList{"line 1", "line 2"});
  const QString json = result->SaveToJSONExportString();
  const QJsonObject exported = QJsonDocument::fromJson(json.toUtf8())
                                   .object()
                                   .value("TVClass_SystemDataActionResult")
                                   .toObject();
  EXPECT_EQ(exported.value("Success"), QJsonValue(true)) << json.toStdString();
  EXPECT_EQ(exported.value("ResultMessage"), QJsonValue("line 1\r\nline 2")) << json.toStdString();
}

TEST(VQQueryDef, SettingTheQueryReplacesThePreviousOne) {
  auto definition = TV_Vorlix::CreateLocal<TVClass_VQQueryDef>();
  const qint32 declared = definition->Count();
  definition->SetQuery(TV_Vorlix::CreateLocal<TVClass_Invid>());
  auto second = TV_Vorlix::CreateLocal<TVClass_Invid>();
  TVClass_Invid* query = second.get();
  definition->SetQuery(std::move(second));
  EXPECT_EQ(definition->Query(), query);
  EXPECT_EQ(definition->Count(), declared + 1);
}
