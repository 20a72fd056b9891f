#include "data/records/TV_Record.h"

#include <gtest/gtest.h>

namespace {

TVClass_VMesImportRecordInfo* AttachInfo(TVClass_Record& ARecord,
                                         TVMesImportRecordState AState = vmirs_NewImport) {
  auto info = TV_Vorlix::CreateRoot<TVClass_VMesImportRecordInfo>();
  info->SetRecordState(AState);
  TVClass_VMesImportRecordInfo* result = info.get();
  ARecord.SetRecordClassData(std::move(info));
  return result;
}

} // namespace

TEST(ImportState, ValueInfosHoldOneEntryPerField) {
  auto info = TV_Vorlix::CreateRoot<TVClass_VMesImportRecordInfo>();
  TVClass_VMesImportRecordValueInfos* infos = info->ValueInfos();
  EXPECT_EQ(info->RecordState(), vmirs_WithoutMesPointLink);
  infos->AddValidInfo(3, vmivs_IsInValid, "bad");
  infos->AddUpdateInfo(3, vmius_Keep);
  infos->AddUpdateInfo(5, vmius_Calculate);
  ASSERT_EQ(infos->Count(), 2);
  const TVClass_VMesImportRecordValueInfo* three = infos->FindValueInfo(3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->ValidState(), vmivs_IsInValid);
  EXPECT_EQ(three->ValidMessage(), "bad");
  EXPECT_EQ(three->UpdateState(), vmius_Keep);
  EXPECT_EQ(infos->FindValueInfo(4), nullptr);
  EXPECT_TRUE(infos->HasValidState(vmivs_IsInValid));
  EXPECT_FALSE(infos->HasValidState(vmivs_IsInValidEmpty));
  EXPECT_TRUE(infos->HasUpdateState(vmius_Calculate));
  EXPECT_FALSE(infos->HasUpdateState(vmius_Update));

  TVMesImportValueValidState valid = vmivs_IsInValid;
  TVMesImportValueUpdateState update = vmius_Keep;
  infos->GetFieldStates(7, true, valid, update);
  EXPECT_EQ(valid, vmivs_IsValid);
  EXPECT_EQ(update, vmius_New);
  infos->GetFieldStates(7, false, valid, update);
  EXPECT_EQ(update, vmius_WithoutParameter);
  infos->GetFieldStates(5, false, valid, update);
  EXPECT_EQ(update, vmius_Calculate);
}

TEST(ImportState, CellColoursFollowTheFieldStates) {
  auto info = TV_Vorlix::CreateRoot<TVClass_VMesImportRecordInfo>();
  TVClass_VMesImportRecordValueInfos* infos = info->ValueInfos();
  infos->AddValidInfo(1, vmivs_IsInValid, "x");
  infos->AddValidInfo(2, vmivs_IsInValidEmpty, "x");
  infos->AddUpdateInfo(3, vmius_Keep);
  infos->AddUpdateInfo(4, vmius_Update);
  infos->AddUpdateInfo(5, vmius_NoUpdate);
  infos->AddUpdateInfo(6, vmius_Calculate);
  infos->AddUpdateInfo(8, vmius_WithoutParameter);
  infos->AddValidInfo(8, vmivs_IsInValidEmpty, "x");
  const TVorlixColorValue grey = TVClass_VMesImportRecordInfo::clGrayText;
  const struct {
    qint32 Field;
    bool Linked;
    TVorlixColorValue Background, Text;
  } cases[] = {
      {0, true, 0x006BC2A6, 0},          {0, false, 0x00FFFFFF, grey},
      {1, true, 0x004D50C0, 0x00FFFFFF}, {2, true, 0x009597D9, 0x00FFFFFF},
      {3, true, 0x00BCE4D7, 0},          {4, true, 0x00C7A1B2, 0},
      {5, true, 0x00C7A1B2, 0},          {6, true, 0x00D7B395, 0},
      {8, true, 0x009597D9, grey},
  };
  for (const auto& c : cases) {
    TVorlixColorValue background = 1, text = 1;
    info->GetCellDrawInfo(c.Field, c.Linked, background, text);
    EXPECT_EQ(background, c.Background) << c.Field;
    EXPECT_EQ(text, c.Text) << c.Field;
  }
}

TEST(ImportState, HintsAndRecordStateTexts) {
  auto info = TV_Vorlix::CreateRoot<TVClass_VMesImportRecordInfo>();
  TVClass_VMesImportRecordValueInfos* infos = info->ValueInfos();
  infos->AddUpdateInfo(0, vmius_Update)->SetOldValue("4.2");
  infos->AddUpdateInfo(1, vmius_NoUpdate)->SetOldValue("7");
  infos->AddUpdateInfo(2, vmius_Calculate);
  infos->AddValidInfo(3, vmivs_IsInValid, "Not a number")->SetUpdateState(vmius_Update);
  infos->AddUpdateInfo(4, vmius_Keep);
  EXPECT_EQ(infos->Item(0)->GetCellHint(),
            "The existing data field content '4.2' will be replaced.");
  EXPECT_EQ(infos->Item(1)->GetCellHint(),
            "The new content '7' will be ignored, because the option 'Replace data record "
            "contents' was not chosen.");
  EXPECT_EQ(infos->Item(2)->GetCellHint(), "Calculated");
  EXPECT_EQ(infos->Item(3)->GetCellHint(), "Not a number");
  EXPECT_EQ(infos->Item(4)->GetCellHint(), "");

  info->SetRecordState(vmirs_WithoutSampleData);
  info->SetNeedINVZBEG(true);
  info->SetNeedINVZNAME(true);
  EXPECT_EQ(info->GetRecordStateText(false, false),
            "When importing sample data the following data entry fields must be assigned and "
            "contain values:\r\n#INVZBEG\r\n#INVNAME");

  info->SetRecordState(vmirs_NewIgnore);
  const QString ignored = "The option 'Add data records' is not active, hence the data record "
                          "will not be imported.";
  EXPECT_EQ(info->GetRecordStateText(false, false), ignored);
  EXPECT_EQ(info->GetRecordStateText(true, false),
            "No data record was found in the database that relates to the data record to be "
            "imported.\r\n" +
                ignored);
  info->SetRecordState(vmirs_UpdateIgnore);
  EXPECT_TRUE(info->GetRecordStateText(false, false)
                  .endsWith("\r\nThe option 'Do not change founded data record' prevents a "
                            "refresh of the data record."));
  info->SetRecordState(vmirs_WithoutMesPointLink);
  EXPECT_EQ(info->GetRecordStateText(false, true),
            "This data record could not be linked to an object.");
  EXPECT_EQ(info->GetRecordStateText(false, false),
            "This data record could not be linked to a measurement point.");
  info->SetRecordState(vmirs_NotPlausible);
  info->SetPlausiMessage("Too deep");
  EXPECT_EQ(info->GetRecordStateText(false, false), "Too deep");
  for (TVMesImportRecordState state : {vmirs_NewImport, vmirs_UpdateImport}) {
    info->SetRecordState(state);
    EXPECT_EQ(info->GetRecordStateText(true, true), "");
  }
}

TEST(ImportState, RecordsImportOnlyInImportingStatesAndLoseInvalidValues) {
  auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
  EXPECT_FALSE(record->VMesImportStateImport());
  record->SetValue(1, "bad");
  record->SetValue(2, "");
  record->SetValue(3, "kept");
  record->ClearInvalidValues(); // nothing without an import record information
  EXPECT_EQ(record->GetValue(1), "bad");

  TVClass_VMesImportRecordInfo* info = AttachInfo(*record, vmirs_NotPlausible);
  EXPECT_FALSE(record->VMesImportStateImport());
  info->SetRecordState(vmirs_UpdateImport);
  EXPECT_TRUE(record->VMesImportStateImport());

  info->ValueInfos()->AddValidInfo(1, vmivs_IsInValid, "x");
  info->ValueInfos()->AddValidInfo(3, vmivs_IsInValidEmpty, "x");
  record->ClearInvalidValues();
  EXPECT_EQ(record->GetValue(1), "");
  EXPECT_EQ(record->GetValue(3), "kept");
}
