#include "schema/TV_Mask.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixValidation.h"
#include "editors/base/TV_MaskDisplaySize.h"
#include "graphics/primitives/TV_Font.h"
#include "measure/TV_UnitSystems.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_SchemaServices.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Text.h"
#include "util/V3_TC.h"

#include <cmath>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_Position, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyInt16>,      {},      "Left"},
  {2,       VType<TV_PropertyInt16>,      {},      "Top"},
  {3,       VType<TV_PropertyInt16>,      {},      "Width"},
  {4,       VType<TV_PropertyInt16>,      {},      "Height"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_Basic, TV_Vorlix, {
  {1,       VType<TVClass_MaskItem_Position>, {},  "Position"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_Label, TVClass_MaskItem_Basic, {
  {2,       VType<TVClass_LocalizeStrings>, {},    "LabelLocalizeStrings"},
  {3,       VType<TVClass_Font>,          {},      "Font"},
  {4,       VType<TV_PropertyByte>,       quint8(1), "Border"},
  {5,       VType<TV_PropertyByte>,       false,   "IsVarText"},
  {6,       VType<TV_PropertyString>,     {},      "Field_Name"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_Bevel, TVClass_MaskItem_Basic, {})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_Button, TVClass_MaskItem_Basic, {
  {2,       VType<TVClass_LocalizeStrings>, {},    "LabelLocalizeStrings"},
  {3,       VType<TV_PropertyByte>,       {},      "ButtonID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_Radio, TVClass_MaskItem_Basic, {
  {2,       VType<TVClass_LocalizeStrings>, {},    "LabelLocalizeStrings"},
  {3,       VType<TV_PropertyByte>,       {},      "RadioID"},
  {4,       VType<TV_PropertyByte>,       false,   "Checked"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_EditValidRange, TV_Vorlix, {
  {1,       VType<TV_PropertyInt32>,      {},      "Min"},
  {2,       VType<TV_PropertyInt32>,      {},      "Max"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_EditValidFloat, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,       {},      "MinPreDecimals"},
  {2,       VType<TV_PropertyByte>,       {},      "MaxPreDecimals"},
  {3,       VType<TV_PropertyByte>,       {},      "MinDecimals"},
  {4,       VType<TV_PropertyByte>,       {},      "MaxDecimals"},
  {5,       VType<TV_PropertyByte>,       false,   "Signed"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_EditValidFormat, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,     {},      "Format"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_EditValidLookup, TV_Vorlix, {
  {1,       VType<TVClass_StringList>,    {},      "Strings"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_EditValidDictionary, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,       quint8(TVAL_InpFldType::TV_NoDict), "DictionaryInputType"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItem_Edit, TVClass_MaskItem_Basic, {
  {2,       VType<TV_PropertyString>,     {},      "FieldName"},
  {3,       VType<TV_PropertyByte>,       false,   "Required"},
  {4,       VType<TV_PropertyByte>,       true,    "Enabled"},
  {5,       VType<TV_PropertyByte>,       false,   "Multiline"},
  {6,       VType<TV_PropertyByte>,       false,   "JoinFields"},
  {7,       VType<TV_PropertyByte>,       quint8(TMaskItem_Edit_CharCase::miechc_Normal), "CharCase"},
  {8,       VType<TV_PropertyByte>,       quint8(TVAL_VType::VNoV), "ValidationType"},
  {9,       VType<TVClass_MaskItem_EditValidRange>,      {}, "EditValidRange"},
  {10,      VType<TVClass_MaskItem_EditValidFloat>,      {}, "EditValidFloat"},
  {11,      VType<TVClass_MaskItem_EditValidFormat>,     {}, "EditValidFormat"},
  {12,      VType<TVClass_MaskItem_EditValidLookup>,     {}, "EditValidLookup"},
  {13,      VType<TVClass_MaskItem_EditValidDictionary>, {}, "EditValidDictionary"},
  {14,      VType<TVClass_LocalizeStrings>, {},    "ShortHelpLocalizeStrings"},
  {15,      VType<TVClass_LocalizeStrings>, {},    "LongHelpLocalizeStrings"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskItems, TV_Vorlix, {
  {0,       VType<TV_Vorlix>,             {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskPage, TV_Vorlix, {
  {1,       VType<TVClass_LocalizeStrings>, {},    "CaptionLocalizeStrings"},
  {2,       VType<TVClass_MaskItems>,     {},      "MaskItems"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MaskPages, TV_Vorlix, {
  {0,       VType<TVClass_MaskPage>,      {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Mask, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,     {},      "Descriptor"},
  {2,       VType<TV_PropertyString>,     {},      "Name"},
  {3,       VType<TVClass_LocalizeStrings>, {},    "CaptionLocalizeStrings"},
  {4,       VType<TV_PropertyInt16>,      {},      "Width"},
  {5,       VType<TV_PropertyInt16>,      {},      "Height"},
  {6,       VType<TVClass_MaskPages>,     {},      "MaskPages"},
  {7,       VType<TV_PropertyString>,     {},      "MaskCategories"},
})
// clang-format on

namespace {

constexpr qint32 DefaultPixelsPerInch = 96;

// Halves go to the even neighbour.
qint32 ScaleMember(qint32 AValue, double AFactor) {
  return static_cast<qint32>(std::nearbyint(AValue * AFactor));
}

void ScaleRect(TRect& ARect, double AFactor) {
  ARect.Left = ScaleMember(ARect.Left, AFactor);
  ARect.Top = ScaleMember(ARect.Top, AFactor);
  ARect.Right = ScaleMember(ARect.Right, AFactor);
  ARect.Bottom = ScaleMember(ARect.Bottom, AFactor);
}

bool IsDateOrTimeStamp(const TVClass_FieldDef* AField) {
  return AField && (AField->IsDateField() || AField->IsTimeStampField());
}

TVClass_MaskItem_Edit* AsEdit(TV_Object* AItem) {
  return AItem && AItem->Is<TVClass_MaskItem_Edit>() ? static_cast<TVClass_MaskItem_Edit*>(AItem)
                                                      : nullptr;
}

// The clipboard behaviour shared by label, button, radio and edit items.
void MaskItemClipboardInfo(const TV_Vorlix& AItem, TV_VorlixClass AClipboardClass,
                           TTV_ClipboardInfo& AClipboardInfo) {
  AItem.CheckBasicClipboardInfo(AClipboardClass, 201, AClipboardInfo);
}

void MaskItemPaste(TVClass_MaskItem_Basic& AItem, TV_Vorlix* AClipClass,
                   TClipInsertOption AInsertOption) {
  if (AInsertOption != TClipInsertOption::tclpo_PasteClass || !AClipClass) return;
  if (&AClipClass->ClassType() != &AItem.ClassType()) return;
  // The pasted item takes the place of this one: everything but where it stands.
  auto position = TV_Vorlix::CreateRoot<TVClass_MaskItem_Position>();
  position->AssignClass(AItem.Position());
  AItem.AssignClass(AClipClass);
  AItem.Position()->AssignClass(position.get());
}

} // namespace

#define VORLIX_MASKITEM_PASTE_IMPL(Name)                                                           \
  void Name::GetClipboardInfo(TV_VorlixClass AClipboardClass, TTV_ClipboardInfo& AClipboardInfo)   \
      const {                                                                                      \
    MaskItemClipboardInfo(*this, AClipboardClass, AClipboardInfo);                                \
  }                                                                                                \
  void Name::ExecutePasteFromClipboard(TV_Vorlix* AClipClass, TClipInsertOption AInsertOption) {   \
    MaskItemPaste(*this, AClipClass, AInsertOption);                                               \
  }

VORLIX_MASKITEM_PASTE_IMPL(TVClass_MaskItem_Label)
VORLIX_MASKITEM_PASTE_IMPL(TVClass_MaskItem_Button)
VORLIX_MASKITEM_PASTE_IMPL(TVClass_MaskItem_Radio)
VORLIX_MASKITEM_PASTE_IMPL(TVClass_MaskItem_Edit)

// --- Position -------------------------------------------------------------------

void TVClass_MaskItem_Position::SetBounds(qint16 ALeft, qint16 ATop, qint16 AWidth,
                                          qint16 AHeight) {
  SetLeft(ALeft);
  SetTop(ATop);
  SetWidth(AWidth);
  SetHeight(AHeight);
}

TRect TVClass_MaskItem_Position::UnscaledBounds() const { return {Left(), Top(), Width(), Height()}; }

void TVClass_MaskItem_Position::CheckScaleBounds(TRect& ABounds, bool AScaled) {
  CheckScaleBounds(ABounds, AScaled, AppliedScreenDPI());
}

void TVClass_MaskItem_Position::CheckScaleBounds(TRect& ABounds, bool AScaled,
                                                 qint32 APixelsPerInch) {
  if (AScaled) ScaleRect(ABounds, MaskScaleFactor);
  if (APixelsPerInch > 0 && APixelsPerInch != DefaultPixelsPerInch)
    ScaleRect(ABounds, static_cast<double>(APixelsPerInch) / DefaultPixelsPerInch);
}

TRect TVClass_MaskItem_Position::Bounds(bool AScaled) const {
  TRect bounds = UnscaledBounds();
  CheckScaleBounds(bounds, AScaled);
  return bounds;
}

TRect TVClass_MaskItem_Position::BoundsRect() const {
  return {Left(), Top(), Left() + Width(), Top() + Height()};
}

QString TVClass_MaskItem_Position::GetUserClassName() const { return LoadResText(1256); }

void TVClass_MaskItem_Position::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                                 TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

// --- Items ------------------------------------------------------------------------

void TVClass_MaskItem_Basic::InitClassProperties() {
  inherited::InitClassProperties();
  if (TVClass_MaskItem_Position* position = Position()) position->SortID = 1;
}

void TVClass_MaskItem_Label::InitClassProperties() {
  const bool storedFont = LoaderHasClass(3);
  inherited::InitClassProperties();
  // Mask texts use their own face unless a stored font names one.
  if (!storedFont) Font()->SetFontName(QStringLiteral("Tahoma"));
}

TVClass_LocalizeStrings* TVClass_MaskItem_Label::LabelLocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(2);
}

TVClass_Font* TVClass_MaskItem_Label::Font() const { return GetChild<TVClass_Font>(3); }

QString TVClass_MaskItem_Label::GetUserClassName() const { return LoadResText(1008); }

QString TVClass_MaskItem_Bevel::GetUserClassName() const { return LoadResText(7412); }

void TVClass_MaskItem_Bevel::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                              TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

TVClass_LocalizeStrings* TVClass_MaskItem_Button::LabelLocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(2);
}

QString TVClass_MaskItem_Button::GetUserClassName() const { return LoadResText(1743); }

TVClass_LocalizeStrings* TVClass_MaskItem_Radio::LabelLocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(2);
}

QString TVClass_MaskItem_Radio::GetUserClassName() const { return LoadResText(1739); }

// --- Validation settings -----------------------------------------------------------

namespace {

bool InvalidLimits(TV_Vorlix* ASelf, TTV_ValidInfo& AValidInfo) {
  AValidInfo.IsValid = false;
  AValidInfo.InvalidClass = ASelf;
  AValidInfo.ErrorNumber = 7326;
  AValidInfo.ErrorMessage = LoadResText(7326);
  return false;
}

} // namespace

QString TVClass_MaskItem_EditValidRange::GetUserClassName() const { return LoadResText(2266); }

bool TVClass_MaskItem_EditValidRange::ClassIsValid(TV_Vorlix* /*AClass*/,
                                                   TTV_ValidInfo& AValidInfo) {
  return Max() >= Min() ? true : InvalidLimits(this, AValidInfo);
}

QString TVClass_MaskItem_EditValidFloat::GetUserClassName() const { return LoadResText(5184); }

bool TVClass_MaskItem_EditValidFloat::ClassIsValid(TV_Vorlix* /*AClass*/,
                                                   TTV_ValidInfo& AValidInfo) {
  if (MaxPreDecimals() >= MinPreDecimals() && MaxDecimals() >= MinDecimals()) return true;
  return InvalidLimits(this, AValidInfo);
}

QString TVClass_MaskItem_EditValidFormat::GetUserClassName() const { return LoadResText(3376); }

TVClass_StringList* TVClass_MaskItem_EditValidLookup::Strings() const {
  return GetChild<TVClass_StringList>(1);
}

QString TVClass_MaskItem_EditValidLookup::GetUserClassName() const { return LoadResText(4216); }

TVAL_InpFldType TVClass_MaskItem_EditValidDictionary::DictionaryInputType() const {
  return static_cast<TVAL_InpFldType>(GetPVByte(1));
}

void TVClass_MaskItem_EditValidDictionary::SetDictionaryInputType(TVAL_InpFldType AValue) {
  SetPVByte(1, static_cast<quint8>(AValue));
}

QString TVClass_MaskItem_EditValidDictionary::GetUserClassName() const {
  return LoadResText(5832);
}

// --- Edit item ---------------------------------------------------------------------

TVClass_LocalizeStrings* TVClass_MaskItem_Edit::ShortHelpLocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(14);
}

TVClass_LocalizeStrings* TVClass_MaskItem_Edit::LongHelpLocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(15);
}

QString TVClass_MaskItem_Edit::GetUserClassName() const { return LoadResText(1744); }

void TVClass_MaskItem_Edit::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_MaskItem_Edit>())
    EditFieldDef = static_cast<const TVClass_MaskItem_Edit*>(ASource)->EditFieldDef;
}

void TVClass_MaskItem_Edit::TreeViewUI_CreateChildNodes() {
  TV_Vorlix* validation = nullptr;
  switch (ValidationType()) {
  case TVAL_VType::VPxPV:
    if (!IsDateOrTimeStamp(EditFieldDef)) validation = EditValidFormat();
    break;
  case TVAL_VType::VRangeV: validation = EditValidRange(); break;
  case TVAL_VType::VStrLV: validation = EditValidLookup(); break;
  case TVAL_VType::VRealV: validation = EditValidFloat(); break;
  case TVAL_VType::VDictV:
  case TVAL_VType::VDictComboV: validation = EditValidDictionary(); break;
  default: break;
  }
  if (validation) TreeViewUI_AddChildClass(validation);
  TreeViewUI_AddChildNode(Position());
  TreeViewUI_AddChildNode(ShortHelpLocalizeStrings());
  TreeViewUI_AddChildNode(LongHelpLocalizeStrings());
}

// --- Pages ---------------------------------------------------------------------------

void TVClass_MaskItems::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection(&TV_Vorlix::StaticClass());
}

bool TMaskItem_Edit_Enumerator::MoveNext() {
  const TVClass_MaskItems* items = FPage ? FPage->MaskItems() : nullptr;
  FCurrent = nullptr;
  if (!items) return false;
  while (++FIndex < items->Count()) {
    TVClass_MaskItem_Edit* edit = AsEdit(items->At(FIndex));
    if (edit && edit->EditFieldDef) {
      FCurrent = edit;
      return true;
    }
  }
  return false;
}

TVClass_LocalizeStrings* TVClass_MaskPage::CaptionLocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(1);
}

QString TVClass_MaskPage::GetUserClassName() const {
  return CaptionLocalizeStrings()->GetUIString(TResourceLanguage::vstr_automatic);
}

void TVClass_MaskPage::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                        TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

void TVClass_MaskPage::CreateEditInfo(TVClass_TableStructure* ATableStructure) {
  const TVClass_FieldDefs* fields = ATableStructure ? ATableStructure->GetFieldDefs() : nullptr;
  bool available = false;
  for (TV_Object* object : *MaskItems()) {
    TVClass_MaskItem_Edit* edit = AsEdit(object);
    if (!edit) continue;
    const QString fieldName = edit->FieldName();
    if (SameTextAscii(fieldName, QStringLiteral("LOCID")) ||
        SameTextAscii(fieldName, QStringLiteral("RECID")))
      continue;
    edit->EditFieldDef = fields ? fields->FindFieldDef(fieldName) : nullptr;
    TVClass_FieldDef* field = edit->EditFieldDef;
    if (!field) continue;
    const QString dictionary = field->Field_Dic();
    const IVorlixDictionaryAccess* dictionaries = VorlixDictionaryAccess();
    if (edit->Enabled()) {
      if (!dictionary.isEmpty() && !(dictionaries && dictionaries->CanUseDictionary(dictionary))) {
        // A dictionary edit stays usable and reports why its codes are missing.
        if (edit->ValidationType() == TVAL_VType::VDictV)
          edit->DictionaryError = dictionaries ? dictionaries->DatabaseLoadError(dictionary) : QString();
        else
          edit->SetEnabled(false);
      }
      if (field->Field_Def() == QLatin1String("$%ReadOnlyAfterCreate")) edit->SetEnabled(false);
    }
    edit->SEPDictionary = dictionaries && dictionaries->IsSEP3Dictionary(dictionary);
    if (edit->Enabled()) available = true;
  }
  MaskPageAvail = available;
}

void TVClass_MaskPage::PrepareValidationOptions(TVClass_TableStructure* ATableStructure,
                                                TVClass_MaskItem_Edit* AEditItem) {
  if (!AEditItem || !AEditItem->EditFieldDef) return;
  TVClass_FieldDef* field = AEditItem->EditFieldDef;
  // A disabled item leaves a field alone once it has its rules.
  if (field->ValidateOptions() && !AEditItem->Enabled()) return;
  field->SetOption(TVClass_FieldDef::fo_IsRequired, AEditItem->Required());
  const TVAL_VType kind = AEditItem->ValidationType();
  if (kind == TVAL_VType::VDictV || kind == TVAL_VType::VDictComboV)
    field->SetDictionaryInputType(AEditItem->EditValidDictionary()->DictionaryInputType());
  if (ATableStructure)
    ATableStructure->PrepareFieldValidationOptions(field);
  else
    field->PrepareValidationOptions();
  TVClass_FieldValidate* validate = field->ValidateOptions();
  if (!validate) return;
  switch (kind) {
  case TVAL_VType::VNoV: validate->SetValidateJoinedMemoInput(AEditItem->JoinFields()); break;
  case TVAL_VType::VPxPV:
    if (IsDateOrTimeStamp(field)) break;
    validate->SetValidateType(TVAL_VType::VPxPV);
    validate->SetValidatePicture(AEditItem->EditValidFormat()->Format() + QStringLiteral(";1; "));
    break;
  case TVAL_VType::VRangeV:
    validate->SetValidateType(TVAL_VType::VRangeV);
    validate->SetValidateRangeMin(AEditItem->EditValidRange()->Min());
    validate->SetValidateRangeMax(AEditItem->EditValidRange()->Max());
    break;
  case TVAL_VType::VStrLV: {
    validate->SetValidateType(TVAL_VType::VStrLV);
    QStringList values;
    AEditItem->EditValidLookup()->Strings()->GetItems(values, false);
    validate->SetDictionaryLongItems(values);
    break;
  }
  case TVAL_VType::VRealV: {
    validate->SetValidateType(TVAL_VType::VRealV);
    // Under a user unit system a floating-point field keeps the digits of its unit.
    if (!CurrentUnitSystem().isEmpty() && field->EditFullDecimals()) break;
    const TVClass_MaskItem_EditValidFloat* limits = AEditItem->EditValidFloat();
    validate->SetValidateFloatMinPre(limits->MinPreDecimals());
    validate->SetValidateFloatMaxPre(limits->MaxPreDecimals());
    validate->SetValidateFloatMinDec(limits->MinDecimals());
    validate->SetValidateFloatMaxDec(limits->MaxDecimals());
    validate->SetValidateFloatSigned(limits->Signed());
    break;
  }
  case TVAL_VType::VDictV:
    if (!AEditItem->DictionaryError.isEmpty()) validate->SetValidateDictionaryMissing(true);
    break;
  default: break;
  }
  validate->SetInputCharCase(AEditItem->CharCase());
}

bool TVClass_MaskPage::HasEditField(const QString& AFieldName) const {
  TMaskItem_Edit_Enumerator edits = GetEnumerator();
  while (edits.MoveNext()) {
    if (SameTextAscii(edits.Current()->FieldName(), AFieldName)) return true;
  }
  return false;
}

qint32 TVClass_MaskPage::EditFieldCount() const {
  qint32 count = 0;
  for (TV_Object* object : *MaskItems()) {
    if (AsEdit(object)) ++count;
  }
  return count;
}

void TVClass_MaskPages::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MaskPage>();
}

// --- Mask ------------------------------------------------------------------------------

TVClass_LocalizeStrings* TVClass_Mask::CaptionLocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(3);
}

void TVClass_Mask::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_Mask>())
    MaskType = static_cast<const TVClass_Mask*>(ASource)->MaskType;
}

bool TVClass_Mask::CanScale() const {
  return static_cast<quint8>(MaskType) <= static_cast<quint8>(TVorlixMaskType::vmaskt_FilterData);
}

bool TVClass_Mask::ShouldScale() const { return CanScale() && MaskEditDimension() == 1; }

qint32 TVClass_Mask::DisplayWidth() const {
  return ShouldScale() ? ScaleMember(Width(), MaskScaleFactor) : Width();
}

qint32 TVClass_Mask::DisplayHeight() const {
  return ShouldScale() ? ScaleMember(Height(), MaskScaleFactor) : Height();
}

TVClass_MaskItem_Radio* TVClass_Mask::FindItem_Radio(quint8 ARadioID) const {
  const TVClass_MaskPages* pages = MaskPages();
  for (qint32 p = 0; p < pages->Count(); ++p) {
    for (TV_Object* object : *pages->Page(p)->MaskItems()) {
      if (object->Is<TVClass_MaskItem_Radio>() &&
          static_cast<TVClass_MaskItem_Radio*>(object)->RadioID() == ARadioID)
        return static_cast<TVClass_MaskItem_Radio*>(object);
    }
  }
  return nullptr;
}

TVClass_MaskItem_Edit* TVClass_Mask::FindItem_Edit(const QString& AFieldName) const {
  const TVClass_MaskPages* pages = MaskPages();
  for (qint32 p = 0; p < pages->Count(); ++p) {
    for (TV_Object* object : *pages->Page(p)->MaskItems()) {
      TVClass_MaskItem_Edit* edit = AsEdit(object);
      if (edit && SameTextAscii(edit->FieldName(), AFieldName)) return edit;
    }
  }
  return nullptr;
}

TVClass_MaskItem_Edit* TVClass_Mask::FindFirstItem_Edit() const {
  const TVClass_MaskPages* pages = MaskPages();
  for (qint32 p = 0; p < pages->Count(); ++p) {
    for (TV_Object* object : *pages->Page(p)->MaskItems()) {
      if (TVClass_MaskItem_Edit* edit = AsEdit(object)) return edit;
    }
  }
  return nullptr;
}

bool TVClass_Mask::HasInputCategory(const QString& AInputCategory) const {
  const QStringList entries = MaskCategories().split(u',');
  for (const QString& entry : entries) {
    const QString code = entry.trimmed();
    if (!code.isEmpty() && SameTextAscii(code, AInputCategory)) return true;
  }
  return false;
}

void TVClass_Mask::PrepareGeneralDataGrid(TVClass_TableStructure* ATableStructure,
                                          TIntegerList& AFieldIndexList) {
  if (!ATableStructure) return;
  const TVClass_FieldDefs* fields = ATableStructure->GetFieldDefs();
  TVClass_MaskPages* pages = MaskPages();
  for (qint32 p = 0; p < pages->Count(); ++p) {
    TVClass_MaskPage* page = pages->Page(p);
    page->CreateEditInfo(ATableStructure);
    TMaskItem_Edit_Enumerator edits = page->GetEnumerator();
    while (edits.MoveNext()) {
      TVClass_MaskItem_Edit* edit = edits.Current();
      const qint32 index = fields->FindFieldIndex(edit->FieldName());
      if (index < 0 || AFieldIndexList.contains(index)) continue;
      edit->EditFieldDef->SetOption(TVClass_FieldDef::fo_IsReadOnly, !edit->Enabled());
      page->PrepareValidationOptions(ATableStructure, edit);
      AFieldIndexList.append(index);
    }
  }
}

TSTMIdf& TVClass_Mask::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 2022;
  return StmIdf(QStringLiteral("Vorlix20-MASK"));
}

qint32 TVClass_Mask::GetLanguageID() const {
  // The registration knows the language of the object type that links the mask.
  if (const auto* registration = GetParentClass<TVClass_InputMaskRegistration>())
    return registration->GetChildClassLanguageID(this);
  return -1;
}

void TVClass_Mask::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                    TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}
