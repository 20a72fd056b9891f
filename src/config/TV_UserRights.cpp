#include "config/TV_UserRights.h"

#include "util/Ext_Str_Numbers.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_UserRight, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyInt32>,    {},      "RIGHT_ID"},
  {2,       VType<TV_PropertyString>,   {},      "DB_USER"},
  {3,       VType<TV_PropertyInt32>,    {},      "RightTyp"},
  {4,       VType<TV_PropertyInt32>,    {},      "Opt"},
  {5,       VType<TV_PropertyString>,   {},      "RightVal"},
  {6,       VType<TV_PropertyString>,   {},      "Des"},
  {7,       VType<TV_PropertyString>,   {},      "Sel"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UserRights, TV_Vorlix, {
  {0,       VType<TVClass_UserRight>,   {},      ""},
})
// clang-format on

namespace {

const QString AllUsers = QStringLiteral("ALLUSERS");

bool LessIgnoringCase(const QString& A, const QString& B) {
  return A.compare(B, Qt::CaseInsensitive) < 0;
}

} // namespace

void TVClass_UserRight::AssignFromRow(const QVariantList& ARow) {
  const auto integer = [&ARow](qint32 AColumn) { return ARow.value(AColumn).toInt(); };
  const auto text = [&ARow](qint32 AColumn) { return ARow.value(AColumn).toString(); };
  SetRIGHT_ID(integer(0));
  SetDB_USER(text(1));
  SetRightTyp(integer(2));
  SetPV<TV_PropertyInt32>(4, integer(3));
  SetRightVal(text(4));
  SetPV<TV_PropertyString>(6, text(5));
  SetPV<TV_PropertyString>(7, text(6));
}

void TVClass_UserRights::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UserRight>();
}

void TVClass_UserRights::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_UserRights>()) {
    const auto* source = static_cast<const TVClass_UserRights*>(ASource);
    FHiddenProjects = source->FHiddenProjects;
    FDatabaseHasUserConfigEntries = source->FDatabaseHasUserConfigEntries;
  }
}

TVClass_UserRight* TVClass_UserRights::Right(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_UserRight>() ? static_cast<TVClass_UserRight*>(item) : nullptr;
}

TVClass_UserRight* TVClass_UserRights::AddRightRow(const QVariantList& ARow) {
  auto* right = AddClassToCollection<TVClass_UserRight>();
  right->AssignFromRow(ARow);
  return right;
}

void TVClass_UserRights::ReadUserRights(IVorlixUserRightsSource& ASource,
                                        const QString& AObjectOwner) {
  FreeAll();
  for (const QVariantList& row : ASource.ReadUserRightRows(AllUsers))
    AddRightRow(row);
  bool ownerRows = false;
  if (!AObjectOwner.isEmpty()) {
    for (const QVariantList& row : ASource.ReadUserRightRows(AObjectOwner)) {
      AddRightRow(row);
      ownerRows = true;
    }
  }
  FDatabaseHasUserConfigEntries = ownerRows;
}

bool TVClass_UserRights::HasRightVal(qint32 ARightVal) const {
  const QString value = QString::number(ARightVal);
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_UserRight* right = Right(i);
    if (right && right->RightVal() == value) return true;
  }
  return false;
}

QString TVClass_UserRights::GetValByTyp(qint32 ARightTyp) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_UserRight* right = Right(i);
    if (right && right->RightTyp() == ARightTyp) return right->RightVal();
  }
  return QString();
}

qint32 TVClass_UserRights::CheckProjectOptions(const QString& AProjectID,
                                               qint32 ALoadedOptions) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_UserRight* right = Right(i);
    if (!right || right->RightTyp() != urk_ProjectOptions) continue;
    const QString value = right->RightVal();
    const qsizetype equals = value.indexOf(u'=');
    if (equals < 0 || value.left(equals) != AProjectID) continue;
    // Options that are no whole number read as 0; the right still decides.
    return TextToIntDefZero(value.mid(equals + 1));
  }
  return ALoadedOptions;
}

bool TVClass_UserRights::CheckProjectHidden(const QString& AProjectID, qint32 AProjectOptions) {
  if ((AProjectOptions & 32) == 0) return false;
  const auto at = std::lower_bound(FHiddenProjects.begin(), FHiddenProjects.end(), AProjectID,
                                   LessIgnoringCase);
  if (at == FHiddenProjects.end() || LessIgnoringCase(AProjectID, *at))
    FHiddenProjects.insert(at, AProjectID);
  return true;
}

bool TVClass_UserRights::IsHiddenProject(const QString& AProjectID) const {
  return std::binary_search(FHiddenProjects.begin(), FHiddenProjects.end(), AProjectID,
                            LessIgnoringCase);
}

bool TVClass_UserRights::HasMethodRight(qint32 ARightTyp, qint32 MethodVUID) const {
  if (MethodVUID == -1) return false;
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_UserRight* right = Right(i);
    if (right && right->RightTyp() == ARightTyp &&
        TextToIntDefZero(right->RightVal()) == MethodVUID)
      return true;
  }
  return false;
}

bool TVClass_UserRights::IsHiddenMethod(qint32 MethodVUID) const {
  return HasMethodRight(urk_HiddenMethod, MethodVUID);
}

bool TVClass_UserRights::IsUserMethod(qint32 MethodVUID) const {
  return HasMethodRight(urk_UserMethod, MethodVUID);
}
