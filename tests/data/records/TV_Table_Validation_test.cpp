#include "data/records/TV_Table.h"

#include "core/VorlixValidation.h"
#include "data/records/VorlixEditMask.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"

#include <gtest/gtest.h>

namespace {

// Fields ID and KEY, then the given ones; validation options prepared.
std::unique_ptr<TVClass_Table>
MakeTable(const QList<std::tuple<QString, QString, int, int>>& AFields) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  TVClass_FieldDefs* fields = table->GetTableStructure()->GetFieldDefs();
  fields->AddField("ID", "C", 10, 0);
  fields->AddField("KEY", "C", 10, 0);
  for (const auto& [name, type, length, decimals] : AFields)
    fields->AddField(name, type, length, decimals);
  for (qint32 i = 0; i < fields->Count(); ++i)
    fields->Field(i)->PrepareValidationOptions();
  return table;
}

// The typing check of AContent in field AField.
bool TypingValid(TVClass_Table& ATable, qint32 AField, const QString& AContent,
                 QString* AMessage = nullptr, bool* AEmpty = nullptr) {
  TVClass_Record* record = ATable.AppendRecord();
  TTV_ValidInfo info;
  ATable.GetTableStructure()->PrepareValidationInfo(AField, info);
  QString edit = AContent;
  ATable.Edit_ValidateFieldContent(record, info, edit);
  ATable.DeleteObjectRecord(record);
  if (AMessage) *AMessage = info.ErrorMessage;
  if (AEmpty) *AEmpty = info.InvalidEmpty;
  return info.IsValid;
}

} // namespace

TEST(EditMask, TextsFitTheMask) {
  const struct {
    const char* Mask;
    const char* Text;
    bool Complete;
    bool Empty;
  } cases[] = {
      {"00.00.0000;1;_", "24.12.2020", true, false},
      {"00.00.0000;1;_", "24.1_.2020", false, false},
      {"00.00.0000;1;_", "24-12-2020", false, false},
      {"00.00.0000;1;_", "__.__.____", false, true},
      {"00.00.0000;1;_", "  .  .    ", false, true},
      {"00.00.0000;0;_", "24122020", true, false},
      {"00.00.0000;0;_", "24.12.2020", false, false},
      {"LL-999;1;_", "AB-7__", true, false},
      {"LL-999;1;_", "A1-7__", false, false},
      {"LL-999;1;_", "AB-7", true, false},
      {"LL-999;1;_", "AB-12345", false, false},
      {">L\\L0;1;*", "xL5", true, false},
      {"#00;1", "-12", true, false},
      {"#00;1", "x12", false, false},
      {"aaa", "", true, true},
  };
  for (const auto& c : cases) {
    const TVorlixEditMask mask(c.Mask);
    EXPECT_EQ(mask.IsComplete(c.Text), c.Complete) << c.Mask << " " << c.Text;
    EXPECT_EQ(mask.IsEmptyInput(c.Text), c.Empty) << c.Mask << " " << c.Text;
  }
  EXPECT_EQ(TVorlixEditMask("00.00.0000;1;_").MaskText(), "00.00.0000");
}

TEST(TableValidation, PictureMaskedFields) {
  auto table = MakeTable({{"CODE", "C", 10, 0}});
  TVClass_FieldDef* code = table->GetFieldDefs()->Field(2);
  code->ValidateOptions()->SetValidateType(TVAL_VType::VPxPV);
  code->ValidateOptions()->SetValidatePicture("LL-000;1;_");

  QString message;
  EXPECT_TRUE(TypingValid(*table, 2, "AB-123"));
  EXPECT_FALSE(TypingValid(*table, 2, "AB-12_", &message));
  EXPECT_TRUE(message.endsWith("The entry does not comply with the required format: LL-000"))
      << message.toStdString();
  // Only the empty mask counts as no entry: fine unless the field is required.
  EXPECT_TRUE(TypingValid(*table, 2, "__-___"));
  code->SetOption(TVClass_FieldDef::fo_IsRequired, true);
  bool empty = false;
  EXPECT_FALSE(TypingValid(*table, 2, "__-___", &message, &empty));
  EXPECT_TRUE(empty);
  EXPECT_TRUE(message.endsWith("An entry is required here.")) << message.toStdString();
}

TEST(TableValidation, SpellMarksForNumbersAndLists) {
  auto table = MakeTable({{"COUNT", "N", 3, 0}, {"VALUE", "N", 6, 2}, {"KIND", "C", 10, 0}});
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  fields->Field(2)->ValidateOptions()->SetValidateRangeMin(1);
  fields->Field(2)->ValidateOptions()->SetValidateRangeMax(9);
  TVClass_FieldDef* kind = fields->Field(4);
  kind->SetField_Dic("SOILS");
  kind->SetDictionaryInputType(TVAL_InpFldType::TVKK_NoEditK);
  kind->ValidateOptions()->SetValidateType(TVAL_VType::VDictComboV);
  kind->ValidateOptions()->SetDictionaryLongItems({"clay", "sand"});
  const struct {
    qint32 Field;
    const char* Content;
    bool Marked;
  } cases[] = {
      {2, "5", false},  {2, "12", true},    {2, "x", true},    {3, "1.25", false},
      {3, "abc", true}, {4, "sand", false}, {4, "silt", true}, {4, "", false},
  };
  for (const auto& c : cases) {
    TVorlixEditSpellChecker checker;
    checker.PrepareCheck(c.Content);
    TTV_ValidInfo info;
    table->GetTableStructure()->PrepareValidationInfo(c.Field, info);
    table->Edit_SpellFieldContent(checker, info);
    ASSERT_EQ(checker.FSpellElements.size(), c.Marked ? 1u : 0u) << c.Content;
    if (!c.Marked) continue;
    EXPECT_EQ(checker.FSpellElements[0]->ErrorPosition, 0);
    EXPECT_EQ(checker.FSpellElements[0]->ErrorType, TSpellErrorType::mispct_Error);
    EXPECT_EQ(checker.FSpellElements[0]->ErrorString, c.Content);
  }
}

TEST(TableValidation, ImportDataMarksFailuresOfImportingRecords) {
  auto table = MakeTable({{"NAME", "C", 5, 0}, {"NOTE", "C", 5, 0}});
  table->GetFieldDefs()->Field(2)->SetOption(TVClass_FieldDef::fo_IsRequired, true);
  const auto addRecord = [&](TVMesImportRecordState AState, const QString& AName) {
    TVClass_Record* record = table->AppendRecord();
    record->SetValue(2, AName);
    record->SetValue(3, "too long");
    auto info = TV_Vorlix::CreateRoot<TVClass_VMesImportRecordInfo>();
    info->SetRecordState(AState);
    record->SetRecordClassData(std::move(info));
    return record->VMesImportRecordInfo()->ValueInfos();
  };
  TVClass_VMesImportRecordValueInfos* fresh = addRecord(vmirs_NewImport, "");
  TVClass_VMesImportRecordValueInfos* update = addRecord(vmirs_UpdateImport, "ok");
  TVClass_VMesImportRecordValueInfos* skipped = addRecord(vmirs_NotPlausible, "");
  table->AppendRecord()->SetValue(2, "toolongname"); // no import information at all

  const QList<qint32> ignore{3};
  table->EDIT_ValidateImportData(&ignore);
  ASSERT_EQ(fresh->Count(), 1);
  EXPECT_EQ(fresh->Item(0)->FieldIndex(), 2);
  EXPECT_EQ(fresh->Item(0)->ValidState(), vmivs_IsInValidEmpty);
  EXPECT_TRUE(fresh->Item(0)->ValidMessage().endsWith("An entry is required here."));
  EXPECT_EQ(update->Count(), 0);
  EXPECT_EQ(skipped->Count(), 0);

  table->EDIT_ValidateImportData();
  ASSERT_NE(update->FindValueInfo(3), nullptr);
  EXPECT_EQ(update->FindValueInfo(3)->ValidState(), vmivs_IsInValid);
  EXPECT_TRUE(update->FindValueInfo(3)->ValidMessage().contains("maximum length of 5"));
}
