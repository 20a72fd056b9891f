// The input-mask registration: "MSKREG.SYS" current and older, mask files
// current and older, the candidates and the choice of the mask to edit with,
// user rights on masks, and the descriptor safety of mask file names.
#include "schema/TV_InputMaskRegistration.h"

#include "config/TV_UserRights.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "core/older/SObj_Masks.h"
#include "editors/base/TV_MaskDisplaySize.h"
#include "graphics/primitives/TV_Font.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_Mask.h"
#include "util/VorlixError.h"

#include "../config/VorlixConfigTestSupport.h"
#include "SObjTestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using MT = TVorlixMaskType;

class InputMaskRegistration : public SyslibFixture {
protected:
  void SetUp() override {
    SyslibFixture::SetUp();
    Registration = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
  }
  void TearDown() override {
    Registration.reset();
    SetMaskEditDimension(0);
    SyslibFixture::TearDown();
  }

  TVClass_InputMaskRegistrationItem* Register(const QString& ADescriptor, MT AType,
                                              bool APrimary = false,
                                              const QString& AName = QString()) {
    auto* item =
        Registration->RegistrationItems()->AddClassToCollection<TVClass_InputMaskRegistrationItem>();
    item->SetDescriptor(ADescriptor);
    item->SetMaskType(AType);
    item->SetIsPrimaryMask(APrimary);
    item->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::vstr_automatic,
                                                   AName.isEmpty() ? ADescriptor : AName);
    return item;
  }
  // A mask file in the system library folder.
  void WriteMask(const QString& ADescriptor, const QString& ACategories = QString(),
                 quint8 AMaxDecimals = 0) {
    auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
    mask->SetDescriptor(ADescriptor);
    mask->SetName(QStringLiteral("Name of ") + ADescriptor);
    mask->SetMaskCategories(ACategories);
    auto* page = mask->MaskPages()->AddClassToCollection<TVClass_MaskPage>();
    auto* edit = page->MaskItems()->AddClassToCollection<TVClass_MaskItem_Edit>();
    edit->SetFieldName(QStringLiteral("DEPTH"));
    edit->SetValidationType(TVAL_VType::VRealV);
    edit->EditValidFloat()->SetMaxDecimals(AMaxDecimals);
    mask->SaveVorlixClassToFile(Syslib + ADescriptor + QStringLiteral(".VBM"));
  }
  void WriteFileBytes(const QByteArray& ABytes) {
    QFile file(Syslib + QStringLiteral("OLD.VBM"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
  }

  std::unique_ptr<TVClass_InputMaskRegistration> Registration;
};

QStringList Items(const TVClass_StringList* AList) {
  QStringList items;
  AList->GetItems(items, false);
  return items;
}

} // namespace

TEST_F(InputMaskRegistration, FileRoundTripsWithItsHeaderAndTakesTheSnapshot) {
  auto* item = Register(QStringLiteral("BORGEN"), MT::vmaskt_SubLayerData, true);
  item->SetIsMapsModuleMask(true);
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("BORGEN"));
  Registration->SaveInputMaskRegistration(Syslib);

  QFile file(Syslib + QStringLiteral("MSKREG.SYS"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.mid(4, 15), "Vorlix20-MSKREG");
  EXPECT_EQ(bytes.mid(19, 2), QByteArray("\x02\x00", 2));

  auto read = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
  read->LoadVorlixClassFromFile(file.fileName(), true);
  ASSERT_EQ(read->RegistrationItems()->Count(), 1);
  const TVClass_InputMaskRegistrationItem* loaded = read->RegistrationItems()->Item(0);
  EXPECT_EQ(loaded->Descriptor(), "BORGEN");
  EXPECT_EQ(loaded->MaskType(), MT::vmaskt_SubLayerData);
  EXPECT_TRUE(loaded->IsPrimaryMask());
  EXPECT_TRUE(loaded->IsMapsModuleMask());
  EXPECT_EQ(loaded->DisplayNameCLDefault(), "BORGEN");
  EXPECT_TRUE(read->InputMaskListHasItem(QStringLiteral("BOR"), QStringLiteral("borgen")));
  // Reading ends with the snapshot of what was read.
  ASSERT_EQ(read->SavedRegistrationItems()->Count(), 1);
  EXPECT_EQ(read->SavedMaskLists()->Count(), 1);
}

TEST_F(InputMaskRegistration, OlderRegistrationIsConverted) {
  const TSTMIdf saved = StmIdf(QStringLiteral("Vorlix20-MSKREG"));
  TSObjBytes b;
  b.Rec(2083).Header("Vorlix20-MSKREG", 1, 0);
  b.Rec(50).I32(4);
  b.Rec(2073).Desc("LAY", 9).AnsiStr("Layers").I32(2);
  b.Rec(2073).Desc("SUB", 9).AnsiStr("Sublayers").I32(258);
  b.Rec(2073).Desc("GEN", 9).AnsiStr("General").I32(256);
  b.Rec(2073).Desc("PMP", 9).AnsiStr("Pumping").I32(10);
  b.Rec(50).I32(1).Rec(2082).Desc("BOR", 9).StrColl({"GEN", "LAY"});
  QFile file(Syslib + QStringLiteral("MSKREG.SYS"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(b);
  file.close();

  Registration->LoadVorlixClassFromFile(file.fileName(), true);
  StmIdf(QStringLiteral("Vorlix20-MSKREG")) = saved;

  const struct {
    const char* Descriptor;
    MT Type;
    bool Primary;
    const char* Name;
  } expected[] = {
      {"LAY", MT::vmaskt_LayerData, false, "Layers"},
      {"SUB", MT::vmaskt_SubLayerData, false, "Sublayers"},
      {"GEN", MT::vmaskt_GeneralData, true, "General"},
      {"PMP", MT::vmaskt_GeneralDataPumpTest, false, "Pumping"},
  };
  ASSERT_EQ(Registration->RegistrationItems()->Count(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TVClass_InputMaskRegistrationItem* item = Registration->RegistrationItems()->Item(i);
    EXPECT_EQ(item->Descriptor(), expected[i].Descriptor);
    EXPECT_EQ(item->MaskType(), expected[i].Type);
    EXPECT_EQ(item->IsPrimaryMask(), expected[i].Primary);
    EXPECT_EQ(item->DisplayNameCLDefault(), expected[i].Name);
  }
  const TVClass_InputMaskList* list = Registration->FindMaskList(QStringLiteral("bor"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Items(list->MaskDescriptors()), QStringList({"GEN", "LAY"}));
  EXPECT_EQ(Registration->SavedRegistrationItems()->Count(), 4);
}

TEST_F(InputMaskRegistration, MaskIsLoadedOnceAndAFailedLoadLeavesTheCacheAsItWas) {
  WriteMask(QStringLiteral("M1"));
  Register(QStringLiteral("M1"), MT::vmaskt_LayerData);
  TVClass_Mask* mask = Registration->LoadVorlixMask(QStringLiteral("m1"));
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->Descriptor(), "m1");
  EXPECT_EQ(mask->Name(), "Name of M1");
  EXPECT_EQ(mask->MaskType, MT::vmaskt_LayerData);
  EXPECT_EQ(Registration->LoadVorlixMask(QStringLiteral("M1")), mask);
  EXPECT_EQ(Registration->LoadedInputMasks()->Count(), 1);

  EXPECT_THROW(Registration->LoadVorlixMask(QStringLiteral("MISSING")), EVorlixError);
  EXPECT_EQ(Registration->LoadedInputMasks()->Count(), 1);
  EXPECT_EQ(Registration->TryLoadGridMask(QStringLiteral("NOLIST")), nullptr);

  Registration->UnloadVorlixMask(QStringLiteral("M1"));
  EXPECT_EQ(Registration->FindLoadVorlixMask(QStringLiteral("M1")), nullptr);
}

TEST_F(InputMaskRegistration, DescriptorsThatLeaveTheFolderAreRefused) {
  // A mask file outside the system library folder that a crafted descriptor would reach.
  const QString outside = QFileInfo(Syslib + QStringLiteral("../OUT.VBM")).absoluteFilePath();
  WriteMask(QStringLiteral("OUT"));
  ASSERT_TRUE(QFile::rename(Syslib + QStringLiteral("OUT.VBM"), outside));
  for (const QString& descriptor :
       {QStringLiteral("../OUT"), QStringLiteral("..\\OUT"), QStringLiteral("/tmp/OUT")}) {
    SCOPED_TRACE(descriptor.toStdString());
    try {
      Registration->LoadVorlixMask(descriptor);
      ADD_FAILURE() << "loaded";
    } catch (const EVorlixError& e) {
      EXPECT_TRUE(e.Errors().join(u'\n').contains(descriptor));
    }
  }
  EXPECT_EQ(Registration->LoadedInputMasks()->Count(), 0);
}

TEST_F(InputMaskRegistration, CandidatesFollowKindAndInputCategory) {
  WriteMask(QStringLiteral("A"), QStringLiteral("K1, K2"));
  WriteMask(QStringLiteral("B"));
  Register(QStringLiteral("A"), MT::vmaskt_GeneralData, false, QStringLiteral("Alpha"));
  Register(QStringLiteral("B"), MT::vmaskt_GeneralData, false, QStringLiteral("Beta"));
  Register(QStringLiteral("L"), MT::vmaskt_LayerData);
  for (const char* mask : {"L", "B", "A", "GONE"})
    Registration->AddToMaskLists(QStringLiteral("BOR"), QLatin1String(mask));

  QStringList names;
  Registration->GetMaskNames(QStringLiteral("BOR"), MT::vmaskt_GeneralData, QString(), names);
  EXPECT_EQ(names, QStringList({"Beta [B]", "Alpha [A]"}));
  // A category keeps the masks that name it; a mask without categories is left out.
  Registration->GetMaskNames(QStringLiteral("BOR"), MT::vmaskt_GeneralData, QStringLiteral("k2"),
                             names);
  EXPECT_EQ(names, QStringList({"Alpha [A]"}));
  Registration->GetMaskNames(QStringLiteral("NONE"), MT::vmaskt_GeneralData, QString(), names);
  EXPECT_TRUE(names.isEmpty());
  EXPECT_EQ(MaskDescriptorOfEntry(QStringLiteral("Name [x] [DESC]")), "DESC");
}

TEST_F(InputMaskRegistration, PrimaryMaskGivesTheDecimalsOfAField) {
  WriteMask(QStringLiteral("PLAIN"), QString(), 1);
  WriteMask(QStringLiteral("PRIM"), QString(), 3);
  Register(QStringLiteral("PLAIN"), MT::vmaskt_GeneralData);
  Register(QStringLiteral("PRIM"), MT::vmaskt_GeneralData, true);
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("PLAIN"));
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("PRIM"));
  EXPECT_EQ(Registration->PrimaryMaskFieldDecimals(QStringLiteral("BOR"), QStringLiteral("DEPTH")),
            3);
  EXPECT_EQ(Registration->PrimaryMaskFieldDecimals(QStringLiteral("BOR"), QStringLiteral("X")), 0);
  EXPECT_EQ(Registration->LastUsedMasks[0], "PRIM");
  EXPECT_EQ(Registration->GetCurrentMaskDisplayName(MT::vmaskt_GeneralData), "Name of PRIM");
}

TEST_F(InputMaskRegistration, EditMaskIsRememberedAndChangedOnlyWhenItChanges) {
  WriteMask(QStringLiteral("Z1"));
  WriteMask(QStringLiteral("Z2"));
  Register(QStringLiteral("Z1"), MT::vmaskt_LayerData, false, QStringLiteral("Zeta"));
  Register(QStringLiteral("Z2"), MT::vmaskt_LayerData, false, QStringLiteral("Alpha"));
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("Z1"));
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("Z2"));

  bool changed = false;
  // Without a primary mask the first candidate by display name is taken.
  TVClass_Mask* first =
      Registration->LoadVorlixEditMask(QStringLiteral("BOR"), MT::vmaskt_LayerData, {}, changed);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Descriptor(), "Z2");
  EXPECT_TRUE(changed);
  EXPECT_EQ(Registration->GetIniMask(QStringLiteral("BOR"), MT::vmaskt_LayerData), "Z2");

  EXPECT_EQ(Registration->LoadVorlixEditMask(QStringLiteral("BOR"), MT::vmaskt_LayerData, {}, changed),
            first);
  EXPECT_FALSE(changed);
  SetMaskEditDimension(1);
  EXPECT_EQ(Registration->LoadVorlixEditMask(QStringLiteral("BOR"), MT::vmaskt_LayerData, {}, changed),
            first);
  EXPECT_FALSE(changed); // the dimension did not change during this call

  // The dialog decides and the mask counts as changed, even when it is the same.
  QStringList offered;
  Registration->OnSelectInputMask = [&](TV_Vorlix*, const QStringList& AList, MT,
                                        const QString&) -> TVClass_Mask* {
    offered = AList;
    return Registration->TryLoadVorlixMask(MT::vmaskt_LayerData, QStringLiteral("Z2"));
  };
  EXPECT_TRUE(Registration->SelectNewVorlixEditMask(QStringLiteral("BOR"), MT::vmaskt_LayerData,
                                                    changed, true));
  EXPECT_TRUE(changed);
  EXPECT_EQ(offered, QStringList({"Alpha [Z2]", "Zeta [Z1]"}));
}

TEST_F(InputMaskRegistration, LayerAndSublayerMasksAreRememberedApart) {
  Registration->PutIniMask(QStringLiteral("BOR"), QStringLiteral("LAYER"), MT::vmaskt_LayerData);
  Registration->PutIniMask(QStringLiteral("BOR"), QStringLiteral("SUB"), MT::vmaskt_SubLayerData);
  EXPECT_EQ(Registration->GetIniMask(QStringLiteral("bor"), MT::vmaskt_LayerData), "LAYER");
  EXPECT_EQ(Registration->GetIniMask(QStringLiteral("BOR"), MT::vmaskt_SubLayerData), "SUB");
  // A remembered mask is chosen again when it is a candidate.
  WriteMask(QStringLiteral("LAYER"));
  WriteMask(QStringLiteral("OTHER"));
  Register(QStringLiteral("OTHER"), MT::vmaskt_LayerData, false, QStringLiteral("A"));
  Register(QStringLiteral("LAYER"), MT::vmaskt_LayerData, false, QStringLiteral("B"));
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("OTHER"));
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("LAYER"));
  TVClass_Mask* mask = Registration->LoadVorlixEditMask(QStringLiteral("BOR"), MT::vmaskt_LayerData, {});
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->Descriptor(), "LAYER");
}

TEST_F(InputMaskRegistration, MaskListsAddAndDelete) {
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("A"));
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("a"));
  Registration->AddToMaskLists(QStringLiteral("bor"), QStringLiteral("B"));
  // Lists are told apart by their exact descriptor.
  ASSERT_EQ(Registration->MaskLists()->Count(), 2);
  EXPECT_EQ(Items(Registration->MaskLists()->List(0)->MaskDescriptors()), QStringList({"A"}));
  EXPECT_EQ(Registration->FindMaskLink(QStringLiteral("b")), "bor");
  Registration->DeleteFromMaskLists(QStringLiteral("BOR"), QStringLiteral("a"));
  ASSERT_EQ(Registration->MaskLists()->Count(), 1);
  EXPECT_EQ(Registration->MaskLists()->List(0)->Descriptor(), "bor");
}

TEST_F(InputMaskRegistration, LanguageOfItemsAndMasksComesFromTheLinkingObjectType) {
  Register(QStringLiteral("RUS"), MT::vmaskt_GeneralData);
  WriteMask(QStringLiteral("RUS"));
  EXPECT_EQ(Registration->RegistrationItems()->Item(0)->LanguageID(), -1);
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("RUS"));
  QString asked;
  Registration->OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID = [&](const QString& ALink) {
    asked = ALink;
    return 22;
  };
  EXPECT_EQ(Registration->RegistrationItems()->Item(0)->LanguageID(), 22);
  EXPECT_EQ(asked, "BOR");
  EXPECT_EQ(Registration->LoadVorlixMask(QStringLiteral("RUS"))->LanguageID(), 22);
}

TEST_F(InputMaskRegistration, UserRightsHideAndShowMasks) {
  Register(QStringLiteral("SECRET"), MT::vmaskt_GeneralData);
  Register(QStringLiteral("OPEN"), MT::vmaskt_GeneralData);
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("SECRET"));
  Registration->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("OPEN"));
  Registration->SaveRegistration();

  auto rights = TV_Vorlix::CreateRoot<TVClass_UserRights>();
  const auto addRight = [&](qint32 AType, const QString& AValue, const QString& ASelector) {
    auto* right = rights->AddClassToCollection<TVClass_UserRight>();
    right->SetRightTyp(AType);
    right->SetRightVal(AValue);
    right->SetSel(ASelector);
  };
  addRight(4, QStringLiteral("secret=0"), QString());
  addRight(4, QStringLiteral("OPEN=x"), QString());     // not a number: no right
  addRight(3, QStringLiteral("OPEN=0"), QString());     // another kind of right
  addRight(4, QStringLiteral("SECRET=1"), QStringLiteral("Group=Lab"));

  Registration->SetUserRights(rights.get(), QString());
  EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("SECRET")), nullptr);
  EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("OPEN")), nullptr);
  EXPECT_EQ(Items(Registration->FindMaskList(QStringLiteral("BOR"))->MaskDescriptors()),
            QStringList({"OPEN"}));

  // The group's right shows the mask again, and only once even when repeated.
  Registration->SetUserRights(rights.get(), QStringLiteral("group=lab"));
  Registration->SetUserRights(rights.get(), QStringLiteral("group=lab"));
  ASSERT_EQ(Registration->RegistrationItems()->Count(), 2);
  EXPECT_EQ(Items(Registration->FindMaskList(QStringLiteral("BOR"))->MaskDescriptors()),
            QStringList({"OPEN", "SECRET"}));

  // The empty selector starts again from the snapshot.
  Registration->SetUserRights(rights.get(), QString());
  EXPECT_EQ(Registration->RegistrationItems()->Count(), 1);
  Registration->RestoreRegistration();
  EXPECT_EQ(Registration->RegistrationItems()->Count(), 2);
}

TEST_F(InputMaskRegistration, OlderMaskFileIsConverted) {
  const TSTMIdf saved = StmIdf(QStringLiteral("Vorlix20-MASK"));
  TSObjBytes b;
  b.Rec(2022).AnsiStr("Vorlix20-MASK").U8(4).U8(0);
  b.Desc("OLD", 9).AnsiStr("Old mask").I32(0).I32(640).I32(480).Bool(true).AnsiStr("Caption");
  b.Rec(50).I32(1).Rec(2021).AnsiStr("Page 1").I16(0).Rec(50).I32(5);
  const auto entry = [&b](quint8 AType, const QByteArray& AText, quint8 AVType,
                          const QByteArray& AValidator, quint8 AAlign, quint8 ABorder) {
    b.Rec(2020).I16(10).I16(20).I16(30).I16(40).U8(AType).AnsiStr(AText).AnsiStr("FLD").U8(AVType);
    b.Bytes(AValidator);
    b.AnsiStr("short").AnsiStr("long").Bool(true).Bool(true).U8(2).Bool(true).Bool(false);
    b.U8(AAlign).U8(ABorder).U32(0x0000FF);
  };
  entry(MERadio, "Radio", VNoV, {}, 1, 3);
  entry(MEStatic, "Label", VNoV, {}, 2, 1);
  entry(MEEdit, "", VRealV, TSObjBytes().Rec(1555).U8(1).U8(4).U8(0).U8(2).Bool(true), 0, 0);
  entry(METext, "skipped", VNoV, {}, 0, 0);
  entry(MEButton, "Ok", VNoV, {}, 0, 7);
  WriteFileBytes(b);
  Register(QStringLiteral("OLD"), MT::vmaskt_GeneralData);

  TVClass_Mask* mask = Registration->LoadVorlixMask(QStringLiteral("OLD"));
  StmIdf(QStringLiteral("Vorlix20-MASK")) = saved;
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->Name(), "Old mask");
  EXPECT_EQ(mask->Width(), 640);
  EXPECT_EQ(mask->Height(), 480);
  ASSERT_EQ(mask->MaskPages()->Count(), 1);
  const TVClass_MaskItems* items = mask->MaskPages()->Page(0)->MaskItems();
  ASSERT_EQ(items->Count(), 4);

  const auto* radio = dynamic_cast<TVClass_MaskItem_Radio*>(items->CollectionItemClass(0));
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->RadioID(), 3);
  EXPECT_TRUE(radio->Checked());
  EXPECT_EQ(radio->Position()->Width(), 30);

  const auto* label = dynamic_cast<TVClass_MaskItem_Label*>(items->CollectionItemClass(1));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Font()->TextAlign(), 2);
  EXPECT_EQ(label->Font()->FontColor(), 0xFF);
  EXPECT_EQ(label->Border(), 1);
  EXPECT_FALSE(label->IsVarText());

  const auto* edit = dynamic_cast<TVClass_MaskItem_Edit*>(items->CollectionItemClass(2));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->FieldName(), "FLD");
  EXPECT_FALSE(edit->Enabled());
  EXPECT_TRUE(edit->Required());
  EXPECT_TRUE(edit->Multiline());
  EXPECT_EQ(edit->CharCase(), TMaskItem_Edit_CharCase::miechc_Uppercase);
  EXPECT_EQ(edit->ValidationType(), TVAL_VType::VRealV);
  EXPECT_EQ(edit->EditValidFloat()->MaxPreDecimals(), 4);
  EXPECT_EQ(edit->EditValidFloat()->MaxDecimals(), 2);
  EXPECT_TRUE(edit->EditValidFloat()->Signed());

  const auto* button = dynamic_cast<TVClass_MaskItem_Button*>(items->CollectionItemClass(3));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->ButtonID(), 7);
}
