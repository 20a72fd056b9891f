#include "schema/TV_Mask.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "editors/base/TV_MaskDisplaySize.h"
#include "graphics/primitives/TV_Font.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_SchemaServices.h"
#include "schema/TV_TableStructure.h"
#include "util/V3_TC.h"

#include <gtest/gtest.h>

namespace {

// Answers only what masks ask of the dictionary registration.
class TMaskDictionaries : public IVorlixDictionaryAccess {
public:
  TMaskDictionaries() { SetVorlixDictionaryAccess(this); }
  ~TMaskDictionaries() override { SetVorlixDictionaryAccess(nullptr); }
  TVClass_Dictionary* GetDictionaryByDescriptor(const QString&) const override { return nullptr; }
  bool DictionaryUseRecode(const TVClass_Dictionary&) const override { return false; }
  qint32 PARAMS_GetBreakProzent(const TVClass_Dictionary&) const override { return 60; }
  bool IsRegisteredSEPDictionary(const QString&) const override { return false; }
  QString TRANSLATE_Content(const QString& AContent, const QString&, qint32, TWB_WhatText,
                            TSVO_TransOpts, bool, qint32) const override {
    return AContent;
  }
  bool CanUseDictionary(const QString& ADescriptor) const override { return ADescriptor == "OK"; }
  QString DatabaseLoadError(const QString& ADescriptor) const override {
    return ADescriptor + QStringLiteral(" not loaded");
  }
  bool IsSEP3Dictionary(const QString& ADescriptor) const override { return ADescriptor == "OK"; }
};

class TEditDimensionScope {
public:
  explicit TEditDimensionScope(qint32 AValue) { SetMaskEditDimension(AValue); }
  ~TEditDimensionScope() { SetMaskEditDimension(FSaved); }

private:
  qint32 FSaved = MaskEditDimension();
};

std::unique_ptr<TVClass_TableStructure> Structure() {
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  structure->GetDescription()->SetTab_Desc("GENDATA");
  structure->GetDescription()->SetTab_Type(1);
  TVClass_FieldDefs* fields = structure->GetFieldDefs();
  fields->AddField("LOCID", "C", 10, 0);
  fields->AddField("NAME", "C", 20, 0);
  fields->AddField("CREATED", "C", 20, 0)->SetField_Def("$%ReadOnlyAfterCreate");
  fields->AddField("SOIL", "C", 20, 0)->SetField_Dic("MISSING");
  fields->AddField("ROCK", "C", 20, 0)->SetField_Dic("OK");
  fields->AddField("DATE", "D", 10, 0);
  fields->AddField("COUNT", "N", 5, 0);
  return structure;
}

TVClass_MaskPage* AddPage(TVClass_Mask& AMask) {
  return AMask.MaskPages()->AddClassToCollection<TVClass_MaskPage>();
}

TVClass_MaskItem_Edit* AddEdit(TVClass_MaskPage& APage, const QString& AFieldName,
                               TVAL_VType AKind = TVAL_VType::VNoV) {
  auto* edit = APage.MaskItems()->AddClassToCollection<TVClass_MaskItem_Edit>();
  edit->SetFieldName(AFieldName);
  edit->SetValidationType(AKind);
  return edit;
}

} // namespace

TEST(TV_Mask, ValidationSettingLimits) {
  auto range = TV_Vorlix::CreateRoot<TVClass_MaskItem_EditValidRange>();
  auto real = TV_Vorlix::CreateRoot<TVClass_MaskItem_EditValidFloat>();
  struct TCase {
    qint32 Min, Max;
    quint8 MinPre, MaxPre, MinDec, MaxDec;
    bool RangeValid, FloatValid;
  } cases[] = {{5, 5, 1, 1, 2, 2, true, true},
               {5, 4, 1, 2, 3, 2, false, false},
               {-3, 0, 2, 1, 0, 0, true, false}};
  for (const TCase& c : cases) {
    range->SetMin(c.Min);
    range->SetMax(c.Max);
    real->SetMinPreDecimals(c.MinPre);
    real->SetMaxPreDecimals(c.MaxPre);
    real->SetMinDecimals(c.MinDec);
    real->SetMaxDecimals(c.MaxDec);
    const std::pair<TV_Vorlix*, bool> settings[] = {{range.get(), c.RangeValid},
                                                   {real.get(), c.FloatValid}};
    for (const auto& [setting, valid] : settings) {
      TTV_ValidInfo info;
      EXPECT_EQ(setting->CheckClassValid(info, false), valid) << c.Min << " " << c.Max;
      if (!valid) {
        EXPECT_EQ(info.ErrorMessage, LoadResText(7326));
      }
    }
  }
}

TEST(TV_Mask, ScalingOfPositionsAndMasks) {
  TRect bounds{0, 0, 100, 40};
  TVClass_MaskItem_Position::CheckScaleBounds(bounds, true, 96);
  EXPECT_EQ(bounds, (TRect{0, 0, 125, 50}));
  TVClass_MaskItem_Position::CheckScaleBounds(bounds, false, 120);
  EXPECT_EQ(bounds.Right, 156); // 156.25
  bounds = {10, 2, 100, 6};
  TVClass_MaskItem_Position::CheckScaleBounds(bounds, true, 120);
  // 12.5 -> 12 -> 15; 2.5 -> 2 -> 2.5 -> 2; 7.5 -> 8 -> 10
  EXPECT_EQ(bounds, (TRect{15, 2, 156, 10}));

  auto position = TV_Vorlix::CreateRoot<TVClass_MaskItem_Position>();
  position->SetBounds(5, 6, 7, 8);
  EXPECT_EQ(position->UnscaledBounds(), (TRect{5, 6, 7, 8}));
  EXPECT_EQ(position->BoundsRect(), (TRect{5, 6, 12, 14}));

  auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
  mask->SetWidth(400);
  mask->SetHeight(301);
  {
    TEditDimensionScope enlarged(1);
    EXPECT_EQ(mask->DisplayWidth(), 500);
    EXPECT_EQ(mask->DisplayHeight(), 376);
    EXPECT_EQ(mask->MaskFontSize(), 10);
    mask->MaskType = TVorlixMaskType::vmaskt_GridData;
    EXPECT_EQ(mask->DisplayWidth(), 400);
    EXPECT_EQ(mask->MaskFontSize(), 8);
    mask->MaskType = TVorlixMaskType::vmaskt_FilterData;
    EXPECT_TRUE(mask->ShouldScale());
  }
  TEditDimensionScope normal(0);
  EXPECT_EQ(mask->DisplayWidth(), 400);
  EXPECT_FALSE(mask->ShouldScale());
}

TEST(TV_Mask, InputCategories) {
  auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
  EXPECT_FALSE(mask->HasInputCategory("A"));
  mask->SetMaskCategories(" A , KURZ,,");
  EXPECT_TRUE(mask->HasInputCategory("A"));
  EXPECT_TRUE(mask->HasInputCategory("kurz"));
  EXPECT_FALSE(mask->HasInputCategory("LANG"));
  EXPECT_FALSE(mask->HasInputCategory(""));
}

TEST(TV_Mask, BindingAPageToTheFields) {
  TMaskDictionaries dictionaries;
  auto structure = Structure();
  auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();

  TVClass_MaskPage* keysOnly = AddPage(*mask);
  AddEdit(*keysOnly, "LOCID");
  AddEdit(*keysOnly, "recid");
  keysOnly->CreateEditInfo(structure.get());
  EXPECT_FALSE(keysOnly->MaskPageAvail);
  EXPECT_EQ(keysOnly->EditFieldCount(), 2);
  EXPECT_FALSE(keysOnly->GetEnumerator().MoveNext());

  TVClass_MaskPage* page = AddPage(*mask);
  page->MaskItems()->AddClassToCollection<TVClass_MaskItem_Label>();
  TVClass_MaskItem_Edit* created = AddEdit(*page, "CREATED");
  TVClass_MaskItem_Edit* soilDict = AddEdit(*page, "SOIL", TVAL_VType::VDictV);
  TVClass_MaskItem_Edit* soilText = AddEdit(*page, "soil");
  TVClass_MaskItem_Edit* rock = AddEdit(*page, "ROCK", TVAL_VType::VDictV);
  TVClass_MaskItem_Edit* unknown = AddEdit(*page, "NOFIELD");
  page->CreateEditInfo(structure.get());
  EXPECT_FALSE(created->Enabled());
  EXPECT_TRUE(soilDict->Enabled());
  EXPECT_EQ(soilDict->DictionaryError, "MISSING not loaded");
  EXPECT_FALSE(soilText->Enabled());
  EXPECT_TRUE(rock->Enabled());
  EXPECT_TRUE(rock->SEPDictionary);
  EXPECT_EQ(unknown->EditFieldDef, nullptr);
  EXPECT_TRUE(page->MaskPageAvail);
  EXPECT_TRUE(page->HasEditField("Rock"));
  EXPECT_FALSE(page->HasEditField("NOFIELD"));

  QStringList walked;
  TMaskItem_Edit_Enumerator edits = page->GetEnumerator();
  while (edits.MoveNext()) walked.append(edits.Current()->FieldName());
  EXPECT_EQ(walked, QStringList({"CREATED", "SOIL", "soil", "ROCK"}));

  EXPECT_EQ(mask->FindItem_Edit("rock"), rock);
  EXPECT_EQ(mask->FindFirstItem_Edit()->FieldName(), "LOCID");

  // The missing dictionary is marked in the field's rules.
  page->PrepareValidationOptions(structure.get(), soilDict);
  EXPECT_TRUE(soilDict->EditFieldDef->ValidateOptions()->ValidateDictionaryMissing());
}

TEST(TV_Mask, GeneralDataGridTakesTheFirstItemOfAField) {
  auto structure = Structure();
  auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
  TVClass_MaskPage* page = AddPage(*mask);
  AddEdit(*page, "CREATED");
  TVClass_MaskItem_Edit* first = AddEdit(*page, "COUNT", TVAL_VType::VRangeV);
  first->EditValidRange()->SetMin(1);
  first->EditValidRange()->SetMax(9);
  first->SetRequired(true);
  TVClass_MaskItem_Edit* second = AddEdit(*AddPage(*mask), "COUNT", TVAL_VType::VRangeV);
  second->EditValidRange()->SetMax(99);

  TIntegerList indexes;
  mask->PrepareGeneralDataGrid(structure.get(), indexes);
  TVClass_FieldDefs* fields = structure->GetFieldDefs();
  EXPECT_EQ(indexes, (TIntegerList{fields->FindFieldIndex("CREATED"), fields->FindFieldIndex("COUNT")}));
  EXPECT_TRUE(fields->FindFieldDef("CREATED")->IsReadOnly());
  TVClass_FieldDef* count = fields->FindFieldDef("COUNT");
  EXPECT_FALSE(count->IsReadOnly());
  EXPECT_TRUE(count->IsRequired());
  EXPECT_EQ(count->ValidateOptions()->ValidateRangeMax(), 9);
}

TEST(TV_Mask, ValidationOptionsByKind) {
  auto structure = Structure();
  auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
  TVClass_MaskPage* page = AddPage(*mask);
  TVClass_MaskItem_Edit* date = AddEdit(*page, "DATE", TVAL_VType::VPxPV);
  date->EditValidFormat()->SetFormat("99.99");
  TVClass_MaskItem_Edit* name = AddEdit(*page, "NAME", TVAL_VType::VPxPV);
  name->EditValidFormat()->SetFormat(">LL");
  name->SetCharCase(TMaskItem_Edit_CharCase::miechc_Uppercase);
  page->CreateEditInfo(structure.get());

  page->PrepareValidationOptions(structure.get(), date);
  TVClass_FieldValidate* dateRules = date->EditFieldDef->ValidateOptions();
  EXPECT_EQ(dateRules->GetValidateType(), TVAL_VType::VPxDate);
  EXPECT_NE(dateRules->ValidatePicture(), "99.99;1; ");

  page->PrepareValidationOptions(structure.get(), name);
  TVClass_FieldValidate* nameRules = name->EditFieldDef->ValidateOptions();
  EXPECT_EQ(nameRules->GetValidateType(), TVAL_VType::VPxPV);
  EXPECT_EQ(nameRules->ValidatePicture(), ">LL;1; ");
  EXPECT_EQ(nameRules->GetInputCharCase(), TMaskItem_Edit_CharCase::miechc_Uppercase);

  // Once the field has its rules, a disabled item changes nothing.
  name->SetEnabled(false);
  name->EditValidFormat()->SetFormat("000");
  page->PrepareValidationOptions(structure.get(), name);
  EXPECT_EQ(nameRules->ValidatePicture(), ">LL;1; ");
}

TEST(TV_Mask, PastingAnItemKeepsItsPosition) {
  auto target = TV_Vorlix::CreateRoot<TVClass_MaskItem_Label>();
  EXPECT_EQ(target->Font()->FontName(), "Tahoma");
  EXPECT_EQ(target->Border(), 1);
  target->Position()->SetBounds(1, 2, 3, 4);
  target->LabelLocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, "old");
  auto source = TV_Vorlix::CreateRoot<TVClass_MaskItem_Label>();
  source->Position()->SetBounds(50, 60, 70, 80);
  source->LabelLocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, "new");
  source->Font()->SetFontName("Courier");

  target->ExecutePasteFromClipboard(source.get(), TClipInsertOption::tclpo_ReplaceItems);
  EXPECT_EQ(target->Font()->FontName(), "Tahoma");
  target->ExecutePasteFromClipboard(source.get(), TClipInsertOption::tclpo_PasteClass);
  EXPECT_EQ(target->Position()->UnscaledBounds(), (TRect{1, 2, 3, 4}));
  EXPECT_EQ(target->LabelLocalizeStrings()->GetString(TResourceLanguage::vstr_automatic), "new");
  EXPECT_EQ(target->Font()->FontName(), "Courier");

  TTV_ClipboardInfo info;
  target->GetClipboardInfo(&TVClass_MaskItem_Label::StaticClass(), info);
  EXPECT_EQ(info.ClassChangeMsg, 201);
  EXPECT_TRUE(info.ClipboardInfo.Contains(TClipInsertOption::tclpo_PasteClass));
}

TEST(TV_Mask, StoredMaskKeepsItsItemsOfEveryKind) {
  auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
  mask->SetDescriptor("GENMASK");
  mask->SetMaskCategories("A,B");
  TVClass_MaskPage* page = AddPage(*mask);
  page->CaptionLocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, "Page 1");
  page->MaskItems()->AddClassToCollection<TVClass_MaskItem_Label>()->Font()->SetFontName("Arial");
  page->MaskItems()->AddClassToCollection<TVClass_MaskItem_Bevel>();
  page->MaskItems()->AddClassToCollection<TVClass_MaskItem_Radio>()->SetRadioID(7);
  TVClass_MaskItem_Edit* edit = AddEdit(*page, "NAME", TVAL_VType::VStrLV);
  edit->Position()->SetBounds(10, 20, 100, 21);
  edit->SetEnabled(false);

  auto loaded = TV_Vorlix::CreateRoot<TVClass_Mask>();
  loaded->LoadFromClassXMLString(mask->SaveToClassXMLString());
  ASSERT_EQ(loaded->MaskPages()->Count(), 1);
  TVClass_MaskPage* loadedPage = loaded->MaskPages()->Page(0);
  EXPECT_EQ(loadedPage->GetUserClassName(), "Page 1");
  ASSERT_EQ(loadedPage->MaskItems()->Count(), 4);
  EXPECT_TRUE(loadedPage->MaskItems()->At(1)->Is<TVClass_MaskItem_Bevel>());
  auto* label = static_cast<TVClass_MaskItem_Label*>(loadedPage->MaskItems()->At(0));
  EXPECT_EQ(label->Font()->FontName(), "Arial");
  EXPECT_EQ(loaded->FindItem_Radio(7), loadedPage->MaskItems()->At(2));
  EXPECT_EQ(loaded->FindItem_Radio(8), nullptr);
  TVClass_MaskItem_Edit* loadedEdit = loaded->FindItem_Edit("name");
  ASSERT_TRUE(loadedEdit);
  EXPECT_FALSE(loadedEdit->Enabled());
  EXPECT_EQ(loadedEdit->ValidationType(), TVAL_VType::VStrLV);
  EXPECT_EQ(loadedEdit->Position()->UnscaledBounds(), (TRect{10, 20, 100, 21}));
  EXPECT_TRUE(loaded->HasInputCategory("b"));
}
