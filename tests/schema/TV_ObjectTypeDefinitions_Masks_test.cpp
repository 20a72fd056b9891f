#include "ObjectTypeDefinitionsFixture.h"

#include "config/VorlixConfig.h"
#include "data/records/TV_CalcFormula.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_Mask.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>

namespace {

class Masks : public DefinitionsFixture {
protected:
  void SetUp() override {
    DefinitionsFixture::SetUp();
    AddTable("HEAD", 1);
    AddTable("LAYERS", 2);
    AddType("BORE", {"HEAD", "LAYERS"});
    Source = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
    Destination = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
    From = Path("from/");
    To = Path("to/");
    QDir().mkpath(From);
    QDir().mkpath(To);
  }
  static void Register(TVClass_InputMaskRegistration& ARegistration, const QString& ALink,
                       const QStringList& AMasks) {
    auto* list = ARegistration.MaskLists()->AddClassToCollection<TVClass_InputMaskList>();
    list->SetDescriptor(ALink);
    for (const QString& mask : AMasks) list->MaskDescriptors()->AddString(mask);
  }
  static TVClass_InputMaskRegistrationItem* Item(TVClass_InputMaskRegistration& ARegistration,
                                                 const QString& ADesc, const QString& AName) {
    auto* item =
        ARegistration.RegistrationItems()->AddClassToCollection<TVClass_InputMaskRegistrationItem>();
    item->SetDescriptor(ADesc);
    item->SetPlainDisplayName(AName);
    return item;
  }
  static QByteArray Read(const QString& AFile) {
    QFile file(AFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  static QStringList Entries(const QString& AFolder) {
    return QDir(AFolder).entryList(QDir::Files, QDir::Name);
  }

  std::unique_ptr<TVClass_InputMaskRegistration> Source;
  std::unique_ptr<TVClass_InputMaskRegistration> Destination;
  QString From;
  QString To;
};

TEST_F(Masks, MasksOfTablesAndObjectTypeAreCopiedOnceWithTheirRegistration) {
  Register(*Source, "HEAD", {"M1", "M2"});
  Register(*Source, "LAYERS", {"m2"});
  Register(*Source, "BORE", {"M3"});
  Register(*Source, "OTHER", {"MX"});
  Item(*Source, "M1", "First");
  Item(*Source, "M3", "Third");
  Item(*Destination, "M3", "Old third");
  Register(*Destination, "HEAD", {"M2"});
  for (const char* name : {"M1.VBM", "M1.VBM2", "M2.VBM", "M3.VBM", "MX.VBM"})
    WriteFile(QString("from/") + name, QByteArray("source ") + name);
  // A newer target stays.
  WriteFile("to/M2.VBM", "newer");
  QFile newer(To + "M2.VBM");
  ASSERT_TRUE(newer.open(QIODevice::ReadWrite));
  newer.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
  newer.close();

  QStringList list;
  Defs->BuildObjectTypeMaskList("BORE", list, Source.get(), nullptr);
  EXPECT_EQ(list, QStringList({"M1", "M2", "m2", "M3"}));

  Defs->CopyObjectTypeMasks("BORE", Source.get(), Destination.get(), From, To);
  EXPECT_EQ(Entries(To),
            QStringList({"M1.VBM", "M1.VBM2", "M2.VBM", "M3.VBM", "MSKREG.SYS"}));
  EXPECT_EQ(Read(To + "M1.VBM2"), "source M1.VBM2");
  EXPECT_EQ(Read(To + "M2.VBM"), "newer");
  QStringList head;
  Destination->FindMaskList("HEAD")->MaskDescriptors()->GetItems(head, false);
  EXPECT_EQ(head, QStringList({"M2", "M1"}));
  ASSERT_NE(Destination->FindMaskList("BORE"), nullptr);
  EXPECT_EQ(Destination->FindMaskList("OTHER"), nullptr);
  EXPECT_EQ(Destination->GetRegistrationItemByDescriptor("M1")->PlainDisplayName(), "First");
  EXPECT_EQ(Destination->GetRegistrationItemByDescriptor("M3")->PlainDisplayName(), "Third");
  EXPECT_EQ(Destination->RegistrationItems()->Count(), 2);
}

TEST_F(Masks, DescriptorsThatLeaveTheFolderStopTheCopyBeforeAnythingChanges) {
  WriteFile("evil.VBM", "outside");
  WriteFile("from/M1.VBM", "m1");
  for (const char* hostile : {"../evil", "..\\evil", "sub/evil", "..", "a..b"}) {
    SCOPED_TRACE(hostile);
    auto source = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
    Register(*source, "HEAD", {"M1", hostile});
    QString message;
    try {
      Defs->CopyObjectTypeMasks("BORE", source.get(), Destination.get(), From, To + "sub/");
    } catch (const EVorlixError& error) {
      message = error.Errors().join('\n');
    }
    EXPECT_TRUE(message.contains(hostile)) << message.toStdString();
    EXPECT_EQ(Destination->MaskLists()->Count(), 0);
    EXPECT_FALSE(QDir(To + "sub").exists());
    EXPECT_TRUE(Entries(To).isEmpty());
  }
}

TEST_F(Masks, OnlyMasksOfKnownLinksAreNeeded) {
  auto registration = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
  Register(*registration, "NOTHERE", {"ONLYTHERE", "SHARED"});
  Register(*registration, "layers", {"SHARED"});
  Register(*registration, "BORE", {"GEN"});
  SetSystemInputMaskRegistration(std::move(registration));
  QStringList candidates{"ONLYTHERE", "gen", "Shared", "FREE"};
  Defs->RemoveNeededInputMasksFromList(candidates);
  SetSystemInputMaskRegistration(nullptr);
  EXPECT_EQ(candidates, QStringList({"ONLYTHERE", "FREE"}));
}

TEST_F(Masks, FormulaFilesAreCopiedOnlyWhenTheyStayInTheirFolder) {
  auto* formulas =
      dynamic_cast<TVClass_CalcFormulas*>(Defs->FindDefinitionsCoreStructure("HEAD")->GetCalcFormulas());
  ASSERT_NE(formulas, nullptr);
  auto* formula = formulas->AddClassToCollection<TVClass_CalcFormula>();
  formula->SetDestination("DEM");
  formula->SetFormula("$EGIS(Method=GetPointValue Band=1)$");
  WriteFile("from/DEM.geojson", "dem");
  Defs->CopyObjectTypeFormulas("BORE", From, To);
  EXPECT_EQ(Read(To + "DEM.geojson"), "dem");

  auto* hostile = formulas->AddClassToCollection<TVClass_CalcFormula>();
  hostile->SetDestination("../escape");
  hostile->SetFormula("$EGIS(Method=GetPointValue Band=1)$");
  WriteFile("escape.geojson", "outside");
  QFile::remove(To + "DEM.geojson");
  EXPECT_THROW(Defs->CopyObjectTypeFormulas("BORE", From, To + "sub/"), EVorlixError);
  EXPECT_FALSE(QDir(To + "sub").exists());
  EXPECT_TRUE(Entries(To).isEmpty());
}

TEST_F(Masks, EditItemsAreBoundToTheFieldsOfTheirTableOrGeneralData) {
  TVClass_FieldDefs* head = Defs->FindDefinitionsCoreStructure("HEAD")->GetFieldDefs();
  TVClass_FieldDefs* layers = Defs->FindDefinitionsCoreStructure("LAYERS")->GetFieldDefs();
  for (const char* name : {"LOCID", "NAME"}) head->AddIntFieldDef(name, name);
  for (const char* name : {"LOCID", "DEPTH"}) layers->AddIntFieldDef(name, name);
  auto registration = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
  Item(*registration, "GEN", "General")->SetMaskType(TVorlixMaskType::vmaskt_GeneralData);
  Item(*registration, "LAY", "Layers")->SetMaskType(TVorlixMaskType::vmaskt_LayerData);
  SetSystemInputMaskRegistration(std::move(registration));

  TVClass_FieldDef* earlier = layers->Field(1);
  const auto maskWith = [earlier](const QString& ADesc, const QStringList& AFields) {
    auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
    mask->SetDescriptor(ADesc);
    auto* page = mask->MaskPages()->AddClassToCollection<TVClass_MaskPage>();
    for (const QString& field : AFields) {
      auto* edit = page->MaskItems()->AddClassToCollection<TVClass_MaskItem_Edit>();
      edit->SetFieldName(field);
      edit->EditFieldDef = earlier;
    }
    return mask;
  };
  const auto bound = [](const TVClass_Mask& AMask, qint32 AIndex) {
    return static_cast<TVClass_MaskItem_Edit*>(
               AMask.MaskPages()->Page(0)->MaskItems()->CollectionItemClass(AIndex))
        ->EditFieldDef;
  };

  // A general-data mask sees the fields of the object type's general-data tables only.
  auto general = maskWith("gen", {"locid", "NAME", "MISSING"});
  Defs->PrepareMaskEditFieldDefInfo("BORE", general.get());
  EXPECT_EQ(bound(*general, 0), head->Field(0));
  EXPECT_EQ(bound(*general, 1), head->Field(1));
  EXPECT_EQ(bound(*general, 2), earlier);

  auto data = maskWith("LAY", {"LOCID", "NAME"});
  Defs->PrepareMaskEditFieldDefInfo("LAYERS", data.get());
  EXPECT_EQ(bound(*data, 0), layers->Field(0));
  EXPECT_EQ(bound(*data, 1), earlier);

  auto unregistered = maskWith("OTHER", {"LOCID"});
  Defs->PrepareMaskEditFieldDefInfo("LAYERS", unregistered.get());
  EXPECT_EQ(bound(*unregistered, 0), earlier);
  SetSystemInputMaskRegistration(nullptr);
}

TEST_F(Masks, FieldsTakeTheDictionaryInputTypeOfTheFirstMaskThatHasThem) {
  CreateVorlixConfig(QString());
  const QString syslib = VorlixConfig()->ConfigSystem()->SyslibFolder();
  ASSERT_TRUE(QDir().mkpath(syslib));
  TVClass_TableStructure* layers = Defs->FindDefinitionsCoreStructure("LAYERS");
  for (const char* name : {"LOCID", "CODE", "REMARK"}) layers->GetFieldDefs()->AddIntFieldDef(name, name);
  for (const char* name : {"CODE", "REMARK"}) {
    TVClass_FieldDef* field = layers->GetFieldDefs()->FindFieldDef(name);
    field->SetField_Dic("PETRO");
    field->SetDictionaryInputType(TVAL_InpFldType::TVQC_Single);
  }
  // M1: CODE by dictionary, REMARK plain; M2: both by dictionary.
  const auto saveMask = [&syslib](const QString& ADesc,
                                  const QList<std::tuple<QString, TVAL_VType, TVAL_InpFldType>>& AItems) {
    auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
    mask->SetDescriptor(ADesc);
    auto* page = mask->MaskPages()->AddClassToCollection<TVClass_MaskPage>();
    for (const auto& [field, validation, input] : AItems) {
      auto* edit = page->MaskItems()->AddClassToCollection<TVClass_MaskItem_Edit>();
      edit->SetFieldName(field);
      edit->SetValidationType(validation);
      edit->EditValidDictionary()->SetDictionaryInputType(input);
    }
    mask->SaveVorlixClassToFile(syslib + ADesc + ".VBM");
  };
  saveMask("M1", {{"code", TVAL_VType::VDictV, TVAL_InpFldType::TVQK_Multi},
                  {"REMARK", TVAL_VType::VNoV, TVAL_InpFldType::TVQK_Multi}});
  saveMask("M2", {{"CODE", TVAL_VType::VDictComboV, TVAL_InpFldType::TVQK_Single},
                  {"REMARK", TVAL_VType::VDictV, TVAL_InpFldType::TVQK_Single}});
  auto registration = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
  Register(*registration, "LAYERS", {"NOFILE", "M1", "M2"});
  SetSystemInputMaskRegistration(std::move(registration));

  Defs->PrepareMaskDictionaryDisplayType(layers);
  EXPECT_EQ(layers->GetFieldDefs()->FindFieldDef("CODE")->DictionaryInputType(),
            TVAL_InpFldType::TVQK_Multi);
  EXPECT_EQ(layers->GetFieldDefs()->FindFieldDef("REMARK")->DictionaryInputType(),
            TVAL_InpFldType::TVQC_Single)
      << "the first mask with the field decides, even without a dictionary check";
  SetSystemInputMaskRegistration(nullptr);
}

} // namespace
