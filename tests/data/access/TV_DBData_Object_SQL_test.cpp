// The statement texts of the object writer.
#include "data/access/TV_DBData_Object.h"

#include "schema/TV_FieldDefs.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_FieldDefs> KeyFields(qint32 ADataFields) {
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  fields->AddField("LOCID", "N", 4, 0);
  fields->AddField("RECID", "N", 4, 0);
  for (qint32 i = 0; i < ADataFields; ++i)
    fields->AddField(QString("F%1").arg(i + 2), "C", 20, 0);
  return fields;
}

TObjectStatementOptions Options(bool ASplit = false) {
  TObjectStatementOptions options;
  options.TableName = "VORLIX_LOC_LAYERS";
  options.ProjectID = "P00001";
  options.ObjectID = 7;
  options.SplitUpdate = ASplit;
  return options;
}

} // namespace

TEST(ObjectStatements, DeleteHasTwoBlanksAfterWhere) {
  EXPECT_EQ(
      TVClass_DBData_Object::SQL_DeleteText(Options(), 3),
      "DELETE FROM VORLIX_LOC_LAYERS WHERE  (PRJ_ID = 'P00001') AND (LOCID = 7) AND RECID = 3");
}

TEST(ObjectStatements, InsertBindsEveryValueAndLeavesBlobsOut) {
  auto fields = KeyFields(2);
  fields->AddField("SNDDATA", "B", 0, 0);
  fields->AddField("F5", "C", 20, 0);
  // LOCID is the object's own id; the project id is bound after the last field.
  EXPECT_EQ(TVClass_DBData_Object::SQL_InsertText(Options(), *fields),
            "INSERT INTO VORLIX_LOC_LAYERS (PRJ_ID,LOCID,RECID,F2,F3,F5)\r\n"
            " VALUES (:P6,7,:P1,:P2,:P3,:P5)\r\n");
  EXPECT_EQ(TVClass_DBData_Object::SQL_UpdateTexts(Options(), *fields),
            QStringList{"UPDATE VORLIX_LOC_LAYERS SET F2 = :P2,F3 = :P3,F5 = :P5\r\n"
                        " WHERE (PRJ_ID = 'P00001') AND (LOCID = 7) AND (RECID = :P1)\r\n"});
}

TEST(ObjectStatements, AccessUpdatesOfWideTablesComeInRunsOf127Fields) {
  auto fields = KeyFields(300);
  const QStringList texts = TVClass_DBData_Object::SQL_UpdateTexts(Options(true), *fields);
  ASSERT_EQ(texts.size(), 3);
  const std::pair<int, int> runs[] = {{2, 128}, {129, 255}, {256, 301}};
  for (int i = 0; i < 3; ++i) {
    const QString& text = texts[i];
    EXPECT_TRUE(
        text.startsWith(QString("UPDATE VORLIX_LOC_LAYERS SET F%1 = :P%1,").arg(runs[i].first)))
        << text.left(60).toStdString();
    EXPECT_TRUE(text.contains(QString("F%1 = :P%1\r\n WHERE").arg(runs[i].second)));
    EXPECT_EQ(text.count(" = :P"), runs[i].second - runs[i].first + 1 + 1) << "fields and RECID";
  }
  // Other products take the whole field list at once.
  EXPECT_EQ(TVClass_DBData_Object::SQL_UpdateTexts(Options(false), *fields).size(), 1);
  // 127 assigned fields still fit into one Access statement.
  EXPECT_EQ(TVClass_DBData_Object::SQL_UpdateTexts(Options(true), *KeyFields(128)).size(), 1);
  EXPECT_EQ(TVClass_DBData_Object::SQL_UpdateTexts(Options(true), *KeyFields(129)).size(), 2);
}

TEST(ObjectStatements, NamesThatAreNoIdentifiersAreRefused) {
  auto fields = KeyFields(1);
  fields->AddField("F3; DROP TABLE X", "C", 20, 0);
  EXPECT_THROW(TVClass_DBData_Object::SQL_InsertText(Options(), *fields), EVorlixError);
  TObjectStatementOptions options = Options();
  options.TableName = "VORLIX_LOC_X WHERE 1=1 --";
  EXPECT_THROW(TVClass_DBData_Object::SQL_DeleteText(options, 1), EVorlixError);
}
