// Finding objects in a tree, walking up to owners, moving structures,
// option bits and captions.
#include "core/TV_OBJ.h"

#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"
#include "util/VorlixError.h"

namespace {

TV_VorlixClass ClassOfNumber(qint32 AVorlixClassGUID) {
  if (AVorlixClassGUID < 1 || AVorlixClassGUID > 0xFFFF) return nullptr;
  return VorlixClassRegistry().GetVorlixClass(static_cast<quint16>(AVorlixClassGUID));
}

void FindLast(const TV_Vorlix* AObject, TV_VorlixClass AClass, TV_Vorlix*& AResult) {
  if (AObject->InheritsFrom(AClass)) {
    AResult = const_cast<TV_Vorlix*>(AObject);
    return;
  }
  for (TV_Object* item : *AObject) {
    if (TV_Vorlix* child = AsVorlix(item)) FindLast(child, AClass, AResult);
  }
}

QString MatchText(const TV_Vorlix* AObject, TMatchTrigger ATrigger) {
  return ATrigger == TMatchTrigger::match_byName ? AObject->GetUserClassName()
                                                 : AObject->GetInfoText();
}

void ProcessBelow(TV_Vorlix* AObject, TV_VorlixClass AClass,
                  const std::function<void(TV_Vorlix*)>& AClassProc) {
  for (TV_Object* item : *AObject) {
    TV_Vorlix* child = AsVorlix(item);
    if (!child) continue;
    if (child->InheritsFrom(AClass)) AClassProc(child);
    ProcessBelow(child, AClass, AClassProc);
  }
}

} // namespace

void RaiseInterfaceError(const char* AInterfaceName) {
  throw EVorlixError::CreateStr(QStringLiteral("iError: ") + QString::fromLatin1(AInterfaceName));
}

int TV_ObjectFIdentComparer(const TV_Object* ALeft, const TV_Object* ARight) {
  return ALeft->Ident() < ARight->Ident() ? -1 : (ALeft->Ident() > ARight->Ident() ? 1 : 0);
}

int TV_VorlixSortIDComparer(const TV_Vorlix* ALeft, const TV_Vorlix* ARight) {
  return ALeft->SortID < ARight->SortID ? -1 : (ALeft->SortID > ARight->SortID ? 1 : 0);
}

bool TV_Vorlix::IsClassType(qint32 AVorlixClassGUID) const {
  TV_VorlixClass c = ClassOfNumber(AVorlixClassGUID);
  return c && InheritsFrom(c);
}

TV_Vorlix* TV_Vorlix::FindClass(TV_VorlixClass AClass) const {
  TV_Vorlix* result = nullptr;
  if (AClass) FindLast(this, AClass, result);
  return result;
}

TV_Vorlix* TV_Vorlix::FindClass(qint32 AVorlixClassGUID) const {
  return FindClass(ClassOfNumber(AVorlixClassGUID));
}

TV_Vorlix* TV_Vorlix::FindChildClass(TV_VorlixClass AClass) const {
  if (!AClass) return nullptr;
  for (TV_Object* item : *this) {
    if (item->InheritsFrom(AClass)) return static_cast<TV_Vorlix*>(item);
  }
  return nullptr;
}

TV_Vorlix* TV_Vorlix::FindChildClass(qint32 AVorlixClassGUID) const {
  return FindChildClass(ClassOfNumber(AVorlixClassGUID));
}

TV_Vorlix* TV_Vorlix::FindChildClassByStringMatch(TV_VorlixClass AClass, const QString& AMatch,
                                                  TMatchTrigger AMatchTrigger,
                                                  bool ARecurse) const {
  TV_Vorlix* result = nullptr;
  for (TV_Object* item : *this) {
    TV_Vorlix* child = AsVorlix(item);
    if (!child) continue;
    if (child->InheritsFrom(AClass) &&
        MatchText(child, AMatchTrigger).compare(AMatch, Qt::CaseInsensitive) == 0)
      return child; // ends the scan of this list
    if (ARecurse) {
      // A match below replaces what was found so far; the scan goes on.
      if (TV_Vorlix* below =
              child->FindChildClassByStringMatch(AClass, AMatch, AMatchTrigger, true))
        result = below;
    }
  }
  return result;
}

void TV_Vorlix::ProcessClass(TV_VorlixClass AClass,
                             const std::function<void(TV_Vorlix*)>& AClassProc) {
  if (InheritsFrom(AClass)) AClassProc(this);
  ProcessBelow(this, AClass, AClassProc);
}

TV_Vorlix* TV_Vorlix::GetParentClass(TV_VorlixClass AClass) const {
  if (!AClass) return nullptr;
  for (TV_Vorlix* p = ParentVorlix; p; p = p->ParentVorlix) {
    if (p->InheritsFrom(AClass)) return p;
  }
  return nullptr;
}

TV_Vorlix* TV_Vorlix::GetParentClass(qint32 AVorlixClassGUID) const {
  return GetParentClass(ClassOfNumber(AVorlixClassGUID));
}

bool TV_Vorlix::GetParentClass(qint32 AVorlixClassGUID, TV_Vorlix*& AParentClass) const {
  AParentClass = GetParentClass(AVorlixClassGUID);
  return AParentClass != nullptr;
}

TV_Vorlix* TV_Vorlix::GetParentClassSelf(TV_VorlixClass AClass) {
  return AClass && InheritsFrom(AClass) ? this : GetParentClass(AClass);
}

bool TV_Vorlix::HasAsDirectParent(qint32 AVorlixClassGUID) const {
  return ParentVorlix && ParentVorlix->IsClassType(AVorlixClassGUID);
}

bool TV_Vorlix::HasClassAsParent(const TV_Vorlix* AParent) const {
  for (TV_Vorlix* p = ParentVorlix; p; p = p->ParentVorlix) {
    if (p == AParent) return true;
  }
  return false;
}

TV_Vorlix* TV_Vorlix::FindParentClassChild(TV_VorlixClass AClass) const {
  for (TV_Vorlix* p = ParentVorlix; p; p = p->ParentVorlix) {
    if (TV_Vorlix* found = p->FindClass(AClass)) return found;
  }
  return nullptr;
}

TV_Vorlix* TV_Vorlix::FindParentClassChild(qint32 AVorlixClassGUID) const {
  return FindParentClassChild(ClassOfNumber(AVorlixClassGUID));
}

TV_Vorlix* TV_Vorlix::GetParentGraphicElementar() const {
  if (TV_Vorlix* element = GetParentClass(110)) return element;
  if (TV_Vorlix* scene = GetParentClass(221)) return scene->GetFrameInfoHandler();
  return nullptr;
}

void TV_Vorlix::MoveStructureTo(TV_Vorlix* ADestination) {
  if (!ADestination || ADestination == this) return;
  for (auto& item : DeleteAll()) {
    if (TV_Vorlix* child = AsVorlix(item.get())) child->ParentVorlix = ADestination;
    ADestination->Insert(std::move(item));
  }
}

bool TV_Vorlix::GetItemOption(quint8 APropId, qint32 AOption) const {
  if (AOption < 0 || AOption > 31) return false;
  return (static_cast<quint32>(GetPVInt32(APropId)) >> AOption) & 1u;
}

void TV_Vorlix::SetItemOption(quint8 APropId, qint32 AOption, bool AValue) {
  if (AOption < 0 || AOption > 31) return;
  quint32 bits = static_cast<quint32>(GetPVInt32(APropId));
  if (AValue)
    bits |= 1u << AOption;
  else
    bits &= ~(1u << AOption);
  SetPropertyValue(APropId, QVariant::fromValue(static_cast<qint32>(bits)));
}

QString TV_Vorlix::UserClassNameWithDesc(quint8 ADescIdent) const {
  const QVariant value = GetPropertyValueEnum(ADescIdent);
  const QString desc = VarIsText(value) ? value.toString() : QString::number(VarToInt64(value));
  return GetUserClassName() + QStringLiteral(" [") + desc + QLatin1Char(']');
}

qint32 TV_Vorlix::GetLanguageID() const {
  for (TV_Vorlix* p = ParentVorlix; p; p = p->ParentVorlix) {
    const qint32 id = p->GetLanguageID();
    if (id != -1) return id;
  }
  return -1;
}

TResourceLanguage TV_Vorlix::ResourceLanguage() const {
  const TVClass_TranslationTypes* types = GlobalTranslationTypes();
  if (!types) return TResourceLanguage::vstr_german;
  return types->GetTranslationTypeResourceLanguage(static_cast<quint16>(GetLanguageID()));
}
