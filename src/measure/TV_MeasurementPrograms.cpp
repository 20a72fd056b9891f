#include "measure/TV_MeasurementPrograms.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_CalcFormula.h"
#include "measure/TV_MeasurementDataType.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MesProgram, TV_Vorlix, {
  // ident  type                         default  JSON key
  {1,       VType<TV_PropertyString>,    {},      ""},
  {2,       VType<TVClass_StringList>,   {},      ""},
  {3,       VType<TV_PropertyWord32>,    0u,      ""},
  {4,       VType<TV_PropertyByte>,      false,   ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MesPrograms, TV_Vorlix, {
  {0,       VType<TVClass_MesProgram>,   {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ShortCut, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,      false,   ""},
  {2,       VType<TV_PropertyByte>,      false,   ""},
  {3,       VType<TV_PropertyByte>,      false,   ""},
  {4,       VType<TV_PropertyString>,    {},      ""},
})
// clang-format on

namespace {

bool Invalid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo, quint16 AError) {
  AValidInfo.IsValid = false;
  AValidInfo.InvalidClass = AClass;
  AValidInfo.ErrorNumber = AError;
  AValidInfo.ErrorMessage = LoadResText(AError);
  return false;
}

} // namespace

// --- Program ----------------------------------------------------------------

TVClass_StringList* TVClass_MesProgram::FieldList() const { return GetChild<TVClass_StringList>(2); }

void TVClass_MesProgram::GetFields(QStringList& AList) const {
  AList.clear();
  if (FieldList()) FieldList()->GetItems(AList, false);
}

void TVClass_MesProgram::SetStandardProgram(bool AFlag) {
  auto* programs = dynamic_cast<TVClass_MesPrograms*>(ParentVorlix);
  if (!programs) return;
  if (!AFlag) {
    SetPVBoolean(4, false);
    TreeViewUI_RefreshImage();
    return;
  }
  for (qint32 i = 0; i < programs->Count(); ++i) {
    programs->Program(i)->SetPVBoolean(4, programs->Program(i) == this);
    programs->Program(i)->TreeViewUI_RefreshImage();
  }
}

void TVClass_MesProgram::AddList(const QStringList& AList) {
  TVClass_StringList* fields = FieldList();
  if (!fields) return;
  QStringList kept;
  fields->GetItems(kept, false);
  kept.erase(std::remove_if(kept.begin(), kept.end(),
                            [&](const QString& AName) { return !AList.contains(AName); }),
             kept.end());
  for (const QString& name : AList)
    if (!kept.contains(name)) kept.append(name);
  fields->SetItems(kept);
}

bool TVClass_MesProgram::FRAME_CanEdit() const {
  if (!VorlixSystemEditMode() || !ParentVorlix) return false;
  const auto* dataType = dynamic_cast<const IVorlixMeasurementDataType*>(ParentVorlix->ParentVorlix);
  return dataType && dataType->INFO_FrameCanEdit();
}

bool TVClass_MesProgram::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& AValidInfo) {
  if (Name().isEmpty()) return Invalid(this, AValidInfo, 1643);
  if (const auto* programs = dynamic_cast<const TVClass_MesPrograms*>(ParentVorlix)) {
    for (qint32 i = 0; i < programs->Count(); ++i) {
      const TVClass_MesProgram* other = programs->Program(i);
      if (other != this && other->Name().compare(Name(), Qt::CaseInsensitive) == 0)
        return Invalid(this, AValidInfo, 5670);
    }
  }
  if (Standard() && (!FieldList() || FieldList()->Count() == 0))
    return Invalid(this, AValidInfo, 7632);
  return true;
}

QString TVClass_MesProgram::GetUserClassName() const { return TextOrResText(Name(), 6124); }

bool TVClass_MesProgram::CollectionCompareItemID(QString& AID) const {
  AID = Name();
  return true;
}

TVorlixFrameClass TVClass_MesProgram::GetDisplayCompareFrame() const {
  return Compare_GetCompareState() == TClassCompareState::ccmpst_SameClassChildsDifferent
             ? VorlixFrameClassNamed(QStringLiteral("TVFRM_MesProgram"))
             : nullptr;
}

// --- Programs ---------------------------------------------------------------

void TVClass_MesPrograms::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MesProgram>();
}

TVClass_MesProgram* TVClass_MesPrograms::AddProgram(const QString& AName) {
  auto* program = AddClassToCollection<TVClass_MesProgram>();
  program->SetName(AName);
  return program;
}

qint32 TVClass_MesPrograms::CountMesProgram(const QString& AText) const {
  qint32 count = 0;
  for (qint32 i = 0; i < Count(); ++i)
    if (Program(i)->Name().startsWith(AText)) ++count;
  return count;
}

void TVClass_MesPrograms::GetNames(TVorlixStringObjects& AList) const {
  TVorlixStringObjects names;
  for (qint32 i = 0; i < Count(); ++i)
    names.append({Program(i)->Name(), Program(i)});
  std::stable_sort(names.begin(), names.end(),
                   [](const TVorlixStringObject& A, const TVorlixStringObject& B) {
                     return A.Text < B.Text;
                   });
  AList.append(names);
}

bool TVClass_MesPrograms::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& AValidInfo) {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_MesProgram* program = Program(i);
    if (!program->Standard()) continue;
    if (!program->FieldList() || program->FieldList()->Count() == 0)
      return Invalid(this, AValidInfo, 7632);
    break;
  }
  return true;
}

QString TVClass_MesPrograms::GetUserClassName() const { return LoadResText(6569); }

void TVClass_MesPrograms::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MesProgram::StaticClass();
  AOptions.PropsMsg = 0;
  AOptions.MinItemCount = 0;
  AOptions.CollectionFrameOption = VorlixSystemEditMode() ? TCollectionFrameOption::tcfb_hideworkbutton
                                                          : TCollectionFrameOption::tcfb_hidebuttons;
}

// --- Shortcut ---------------------------------------------------------------

bool TVClass_ShortCut::IsSameShortCut(const TVClass_ShortCut* AOther) const {
  return AOther && Compare_ClassIdenticalWith(AOther) && AOther->Compare_ClassIdenticalWith(this);
}

bool TVClass_ShortCut::IsValidCombination() const {
  const bool modifier = Shift() || Ctrl() || Alt();
  return Letter().isEmpty() ? !modifier : modifier;
}
