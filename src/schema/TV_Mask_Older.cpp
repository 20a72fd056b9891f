// Reading a mask file: the current class stream, or the older mask record of
// files up to major version 4, converted into the current mask.
#include "schema/TV_Mask.h"

#include "config/VorlixSClassRegistration.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "core/older/SObj_Masks.h"
#include "graphics/primitives/TV_Font.h"
#include "schema/TV_FieldDef.h"
#include "util/VorlixError.h"

namespace {

constexpr quint8 LastOlderMaskVersion = 4;
// Masks of this translation type hold Cyrillic 8-bit texts.
constexpr qint32 CyrillicTranslationID = 22;

void ConvertValidation(const TMEntryParams& AParams, TVClass_MaskItem_Edit& AEdit) {
  const TSObject* validator = AParams.VObj.get();
  switch (static_cast<TVAL_VType>(AParams.VType)) {
  case TVAL_VType::VPxPV:
    if (const auto* picture = dynamic_cast<const TVAL_PictureValid*>(validator))
      AEdit.EditValidFormat()->SetFormat(picture->Picture);
    break;
  case TVAL_VType::VRangeV:
    if (const auto* range = dynamic_cast<const TVAL_RangeValid*>(validator)) {
      AEdit.EditValidRange()->SetMin(range->Min);
      AEdit.EditValidRange()->SetMax(range->Max);
    }
    break;
  case TVAL_VType::VStrLV:
    if (const auto* lookup = dynamic_cast<const TVAL_LookUpValid*>(validator))
      AEdit.EditValidLookup()->Strings()->SetItems(lookup->LookUpStr);
    break;
  case TVAL_VType::VRealV:
    if (const auto* real = dynamic_cast<const TVAL_RealValid*>(validator)) {
      TVClass_MaskItem_EditValidFloat* valid = AEdit.EditValidFloat();
      valid->SetMinPreDecimals(real->VorMin);
      valid->SetMaxPreDecimals(real->VorMax);
      valid->SetMinDecimals(real->NachMin);
      valid->SetMaxDecimals(real->NachMax);
      valid->SetSigned(real->Signed);
    }
    break;
  case TVAL_VType::VDictV:
  case TVAL_VType::VDictComboV:
    if (const auto* dictionary = dynamic_cast<const TVAL_DictValid*>(validator))
      AEdit.EditValidDictionary()->SetDictionaryInputType(
          static_cast<TVAL_InpFldType>(dictionary->GetDictionaryInputType()));
    break;
  default: break;
  }
}

void ConvertEntry(const TMEntry& AEntry, TVClass_MaskItems& AItems, TResourceLanguage ALanguage) {
  const TMEntryParams& params = AEntry.Params;
  TVClass_MaskItem_Basic* item = nullptr;
  switch (params.EType) {
  case MEStatic:
  case MEVarText: {
    auto* label = AItems.AddClassToCollection<TVClass_MaskItem_Label>();
    label->LabelLocalizeStrings()->SetString(ALanguage, params.EText);
    label->Font()->SetFontColor(static_cast<qint32>(AEntry.Color));
    label->Font()->SetTextAlign(AEntry.Align == 0 ? 0 : AEntry.Align == 1 ? 6 : 2);
    label->SetBorder(AEntry.Border);
    label->SetIsVarText(params.EType == MEVarText);
    item = label;
    break;
  }
  case MEFrame: item = AItems.AddClassToCollection<TVClass_MaskItem_Bevel>(); break;
  case MEEdit: {
    auto* edit = AItems.AddClassToCollection<TVClass_MaskItem_Edit>();
    edit->SetFieldName(params.DataFld);
    edit->ShortHelpLocalizeStrings()->SetString(ALanguage, params.ShortHlp);
    edit->LongHelpLocalizeStrings()->SetString(ALanguage, params.LongHlp);
    edit->SetEnabled(!params.Disabled);
    edit->SetRequired(params.Pflicht);
    edit->SetMultiline(params.AsMemo);
    edit->SetJoinFields(params.JoinFields);
    if (params.CharCase <= 2) edit->SetCharCase(static_cast<TMaskItem_Edit_CharCase>(params.CharCase));
    edit->SetValidationType(static_cast<TVAL_VType>(params.VType));
    ConvertValidation(params, *edit);
    item = edit;
    break;
  }
  case MERadio: {
    auto* radio = AItems.AddClassToCollection<TVClass_MaskItem_Radio>();
    radio->LabelLocalizeStrings()->SetString(ALanguage, params.EText);
    radio->SetRadioID(AEntry.Border);
    radio->SetChecked(AEntry.Align == 1);
    item = radio;
    break;
  }
  case MEButton: {
    auto* button = AItems.AddClassToCollection<TVClass_MaskItem_Button>();
    button->LabelLocalizeStrings()->SetString(ALanguage, params.EText);
    button->SetButtonID(AEntry.Border);
    item = button;
    break;
  }
  default: return; // plain texts have no current item
  }
  item->Position()->SetBounds(AEntry.Left, AEntry.Top, AEntry.Width, AEntry.Height);
}

} // namespace

void TVClass_Mask::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi > LastOlderMaskVersion) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  LoadOlderMask(S);
}

void TVClass_Mask::LoadOlderMask(TVorlixStream& S) {
  RegisterAllSClasses();
  // The header is the beginning of the older record itself.
  S.SetPosition(0);
  std::unique_ptr<TSObject> record;
  {
    // 8-bit texts; Unicode is the mode again afterwards, also on error.
    TStreamStringModeScope older(GetLanguageID() == CyrillicTranslationID ? 1 : 0);
    record = S.Get();
  }
  const auto* older = dynamic_cast<const TMasken*>(record.get());
  if (!older) throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);

  const TResourceLanguage language = ResourceLanguage();
  SetDescriptor(older->Descriptor);
  SetName(older->DisplayName);
  SetWidth(static_cast<qint16>(older->Width));
  SetHeight(static_cast<qint16>(older->Height));
  CaptionLocalizeStrings()->SetString(language, older->Caption);
  TVClass_MaskPages* pages = MaskPages();
  pages->Clear();
  for (qint32 p = 0; older->MaskPages && p < older->MaskPages->Count(); ++p) {
    const auto* olderPage = older->MaskPages->AtAs<TMaske>(p);
    if (!olderPage) continue;
    auto* page = pages->AddClassToCollection<TVClass_MaskPage>();
    page->CaptionLocalizeStrings()->SetString(language, olderPage->Name);
    for (qint32 e = 0; olderPage->MaskItems && e < olderPage->MaskItems->Count(); ++e) {
      if (const auto* entry = olderPage->MaskItems->AtAs<TMEntry>(e))
        ConvertEntry(*entry, *page->MaskItems(), language);
    }
  }
}
