#include "core/TV_OBJ.h"

#include "config/VorlixRootMacro.h"
#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// Class records

TV_ClassInfo::TV_ClassInfo(const char* AName, const TV_ClassInfo* AParent, TFactory AFactory,
                           std::initializer_list<TV_ItemDecl> AItems)
    : FName(QString::fromLatin1(AName)), FParent(AParent), FFactory(AFactory), FItems(AItems) {}

bool TV_ClassInfo::InheritsFrom(TV_ClassRef AClass) const {
  for (TV_ClassRef c = this; c; c = c->FParent) {
    if (c == AClass) return true;
  }
  return false;
}

TV_ClassRef TV_ClassInfo::DeclaredClass(quint8 AIdent) const {
  if (AIdent == 0) return nullptr;
  for (TV_ClassRef c = this; c; c = c->FParent) {
    for (const TV_ItemDecl& decl : c->FItems) {
      if (decl.Ident == AIdent) return &decl.ItemClass();
    }
  }
  return nullptr;
}

const std::vector<TV_ClassInfo::TDeclaredItem>& TV_ClassInfo::DeclaredItems() const {
  std::call_once(FDeclaredOnce, [this] {
    for (const TV_ItemDecl& decl : FItems) {
      // Identifier 0 names the item class of a collection: nothing to declare.
      if (decl.Ident == 0) continue;
      const TV_ClassInfo& itemClass = decl.ItemClass();
      FDeclaredItems.push_back({decl.Ident, &itemClass,
                                itemClass.InheritsFrom(&TV_Property::StaticClass()), &decl.Default});
    }
  });
  return FDeclaredItems;
}

std::unique_ptr<TV_Object> TV_ClassInfo::NewInstance() const {
  if (!FFactory) throw Exception(QStringLiteral("Abstract class %1 cannot be created").arg(FName));
  return std::unique_ptr<TV_Object>(FFactory());
}

const TV_ClassInfo& TV_Object::StaticClass() {
  static const TV_ClassInfo Info = TV_ClassInfo::Root<TV_Object>("TV_Object");
  return Info;
}

std::unique_ptr<TV_Property> TV_Object::Create(const TV_Property& ASource) {
  std::unique_ptr<TV_Object> created = ASource.ClassType().NewInstance();
  auto property = std::unique_ptr<TV_Property>(static_cast<TV_Property*>(created.release()));
  property->SetIdent(ASource.Ident());
  property->AssignValue(ASource);
  return property;
}

const TV_ClassInfo& TV_Vorlix::StaticClass() {
  static const TV_ClassInfo Info = TV_ClassInfo::Of<TV_Vorlix, TV_Object>("TV_Vorlix");
  return Info;
}

VORLIX_IMPLEMENT_CLASS(TV_VorlixLoaded, TV_Vorlix, {})

// ---------------------------------------------------------------------------
// Creation

TV_Vorlix::~TV_Vorlix() {
  // Items are freed in list order, each child freeing its own subtree first.
  for (auto& item : FItems) item.reset();
  FItems.clear();
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::NewRaw(TV_VorlixClass AClass) {
  if (!AClass || !AClass->InheritsFrom(&TV_Vorlix::StaticClass()))
    throw Exception(QStringLiteral("Not a persistent class: %1")
                        .arg(AClass ? AClass->ClassName() : QStringLiteral("nil")));
  return Cast<TV_Vorlix>(std::unique_ptr<TV_Vorlix>(
      static_cast<TV_Vorlix*>(AClass->NewInstance().release())));
}

void TV_Vorlix::RunCreate() {
  InitClassProperties();
  CreateRuntimeFields();
  AfterInitClass();
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::Create(TV_VorlixClass AClass) {
  auto object = NewRaw(AClass);
  object->RunCreate();
  return object;
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::CreateRoot(TV_VorlixClass AClass) {
  auto object = Create(AClass);
  object->InitHelp();
  return object;
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::CreateRuntime(TV_VorlixClass AClass, TV_Vorlix* AParent) {
  auto object = CreateRoot(AClass);
  object->ParentVorlix = AParent;
  return object;
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::CreateWithParent(TV_VorlixClass AClass, TV_Vorlix* AParent) {
  auto object = NewRaw(AClass);
  object->ParentVorlix = AParent;
  object->RunCreate();
  object->InitHelp();
  return object;
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::CreateRuntimeClass(TV_VorlixClass AClass) {
  return CreateWithParent(AClass, this);
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::CreateCopyTarget(TV_VorlixClass AClass, TV_Vorlix* AParent) {
  auto object = NewRaw(AClass);
  object->ParentVorlix = AParent;
  return object;
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::CreateFromLoaded(TV_VorlixClass AClass,
                                                       TV_VorlixLoaded* AShadow,
                                                       TV_Vorlix* AParent) {
  auto object = NewRaw(AClass);
  object->FLoadedVorlix = AShadow;
  object->ParentVorlix = AParent;
  object->FItems.reserve(AShadow->FItems.size());
  try {
    object->InitClassProperties();
    object->CreateRuntimeFields();
    object->AfterTVLoad();
    object->AfterInitClass();
    object->InitHelp();
  } catch (...) {
    object->FLoadedVorlix = nullptr;
    throw;
  }
  object->FLoadedVorlix = nullptr;
  // The stored subtree has served its object: free it now, so that a load
  // never holds two whole trees. The shadow item itself stays, so look-ups
  // by identifier (LoaderHasClass) still find it.
  AShadow->FreeAll();
  return object;
}

void TV_Vorlix::InitClassProperties() {
  // Ancestors first.
  auto declareChain = [this](auto& ASelf, TV_ClassRef AClass) -> void {
    if (!AClass) return;
    ASelf(ASelf, AClass->ClassParent());
    DeclareItems(*AClass);
  };
  declareChain(declareChain, &ClassType());
}

void TV_Vorlix::DeclareItems(const TV_ClassInfo& AClass) {
  for (const TV_ClassInfo::TDeclaredItem& item : AClass.DeclaredItems()) {
    if (item.IsProperty) {
      // A new property is the last item: its default goes straight to it.
      if (InitProperty(item.ItemClass, item.Ident) && item.Default->isValid())
        SetVariantOf(static_cast<TV_Property&>(*FItems.back()), *item.Default);
    } else {
      InitVorlixClass(item.ItemClass, item.Ident);
    }
  }
}

std::unique_ptr<TV_Object>* TV_VorlixLoaded::FindStored(quint8 AIdent) {
  const size_t n = FItems.size();
  if (n != FCheckedCount) {
    // With an identifier stored twice, the first one counts: search from the start.
    quint64 seen[4] = {};
    FRepeatedIdents = false;
    for (const auto& item : FItems) {
      if (!item) continue;
      const quint8 ident = item->Ident();
      const quint64 bit = quint64(1) << (ident & 63);
      FRepeatedIdents |= (seen[ident >> 6] & bit) != 0;
      seen[ident >> 6] |= bit;
    }
    FCheckedCount = n;
  }
  size_t i = !FRepeatedIdents && FFindFrom < n ? FFindFrom : 0;
  // Mostly the item right behind the last find.
  if (i < n && FItems[i] && FItems[i]->Ident() == AIdent) {
    FFindFrom = i + 1;
    return &FItems[i];
  }
  for (size_t step = 0; step < n; ++step, i = i + 1 == n ? 0 : i + 1) {
    std::unique_ptr<TV_Object>& slot = FItems[i];
    if (slot && slot->Ident() == AIdent) {
      FFindFrom = i + 1;
      return &slot;
    }
  }
  return nullptr;
}

bool TV_Vorlix::InitProperty(TV_PropertyClass APropertyClass, quint8 APropertyIdent) {
  if (FLoadedVorlix) {
    std::unique_ptr<TV_Object>* stored = FLoadedVorlix->FindStored(APropertyIdent);
    if (stored && &(*stored)->ClassType() == APropertyClass) {
      // The shadow is thrown away after the load: the stored property
      // itself becomes the declared one.
      FItems.push_back(std::move(*stored));
      FLoadedVorlix->MarkTaken(APropertyIdent);
      return false;
    }
  }
  std::unique_ptr<TV_Object> property = APropertyClass->NewInstance();
  property->SetIdent(APropertyIdent);
  Insert(std::move(property));
  return true;
}

bool TV_Vorlix::InitVorlixClass(TV_VorlixClass AClass, quint8 AClassIdent, qint32 ASortID) {
  std::unique_ptr<TV_Vorlix> child;
  bool fresh = true;
  std::unique_ptr<TV_Object>* slot = FLoadedVorlix ? FLoadedVorlix->FindStored(AClassIdent) : nullptr;
  TV_Object* stored = slot ? slot->get() : nullptr;
  if (stored && stored->Is<TV_VorlixLoaded>()) {
    // The declared class wins over the stored class number.
    child = CreateFromLoaded(AClass, static_cast<TV_VorlixLoaded*>(stored), this);
    fresh = false;
  } else {
    child = CreateWithParent(AClass, this);
  }
  child->SetIdent(AClassIdent);
  if (ASortID != -1) child->SortID = ASortID;
  Insert(std::move(child));
  return fresh;
}

TV_Vorlix* TV_Vorlix::InitVariantVorlixClass(quint8 AClassIdent) {
  std::unique_ptr<TV_Vorlix> child;
  std::unique_ptr<TV_Object>* slot = FLoadedVorlix ? FLoadedVorlix->FindStored(AClassIdent) : nullptr;
  TV_Object* stored = slot ? slot->get() : nullptr;
  if (stored && stored->Is<TV_VorlixLoaded>()) {
    auto* shadow = static_cast<TV_VorlixLoaded*>(stored);
    if (TV_VorlixClass storedClass =
            VorlixClassRegistry().GetStoredVorlixClass(shadow->LoadedVorlixClassID))
      child = CreateFromLoaded(storedClass, shadow, this);
  }
  if (!child) child = CreateWithParent(&TV_Vorlix::StaticClass(), this);
  child->SetIdent(AClassIdent);
  TV_Vorlix* result = child.get();
  Insert(std::move(child));
  return result;
}

bool TV_Vorlix::LoaderHasClass(quint8 AClassIdent) const {
  return FLoadedVorlix &&
         (FLoadedVorlix->WasTaken(AClassIdent) || FLoadedVorlix->FindStored(AClassIdent));
}

void TV_Vorlix::LoadFromShadow(std::unique_ptr<TV_VorlixLoaded> AShadow) {
  FLoadedVorlix = AShadow.get();
  try {
    FreeAll();
    InitClassProperties();
    AfterTVLoad();
    AfterInitClass();
    InitHelp();
  } catch (...) {
    FLoadedVorlix = nullptr;
    throw;
  }
  FLoadedVorlix = nullptr;
}

// ---------------------------------------------------------------------------
// Item list

void TV_Vorlix::CheckIndex(qint32 AIndex, qint32 AUpper) const {
  if (AIndex < 0 || AIndex > AUpper)
    throw EArgumentOutOfRangeException(
        QStringLiteral("Argument out of range: index %1 of %2 items").arg(AIndex).arg(Count()));
}

TV_Object* TV_Vorlix::At(qint32 AIndex) const {
  CheckIndex(AIndex, Count() - 1);
  return FItems[static_cast<size_t>(AIndex)].get();
}

void TV_Vorlix::Insert(std::unique_ptr<TV_Object> AItem) {
  if (!AItem) return;
  FItems.push_back(std::move(AItem));
}

void TV_Vorlix::AtInsert(qint32 AIndex, std::unique_ptr<TV_Object> AItem) {
  CheckIndex(AIndex, Count());
  if (!AItem) return;
  FItems.insert(FItems.begin() + AIndex, std::move(AItem));
}

qint32 TV_Vorlix::IndexOf(const TV_Object* AItem) const {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i].get() == AItem) return static_cast<qint32>(i);
  }
  return -1;
}

std::unique_ptr<TV_Object> TV_Vorlix::Delete(TV_Object* AItem) {
  const qint32 index = IndexOf(AItem);
  if (index < 0) return nullptr;
  return AtDelete(index);
}

std::unique_ptr<TV_Object> TV_Vorlix::AtDelete(qint32 AIndex) {
  CheckIndex(AIndex, Count() - 1);
  std::unique_ptr<TV_Object> item = std::move(FItems[static_cast<size_t>(AIndex)]);
  FItems.erase(FItems.begin() + AIndex);
  return item;
}

std::vector<std::unique_ptr<TV_Object>> TV_Vorlix::DeleteAll() {
  std::vector<std::unique_ptr<TV_Object>> items;
  items.swap(FItems);
  return items;
}

void TV_Vorlix::AtFree(qint32 AIndex) { AtDelete(AIndex).reset(); }

void TV_Vorlix::FreeAll() {
  // Take the items out first so that the list is consistent while they die.
  std::vector<std::unique_ptr<TV_Object>> items = DeleteAll();
  for (auto& item : items) item.reset();
}

void TV_Vorlix::FreeI(TV_Object* AItem) {
  const qint32 index = IndexOf(AItem);
  if (index >= 0) AtFree(index);
}

void TV_Vorlix::FreeMySelf() {
  if (ParentVorlix) ParentVorlix->FreeI(this);
}

void TV_Vorlix::Exchange(qint32 AIndex1, qint32 AIndex2) {
  std::swap(FItems[static_cast<size_t>(AIndex1)], FItems[static_cast<size_t>(AIndex2)]);
}

void TV_Vorlix::MoveItem(qint32 ACurIndex, qint32 ANewIndex) {
  CheckIndex(ACurIndex, Count() - 1);
  CheckIndex(ANewIndex, Count() - 1);
  std::unique_ptr<TV_Object> item = AtDelete(ACurIndex);
  FItems.insert(FItems.begin() + ANewIndex, std::move(item));
}

bool TV_Vorlix::ExchangeList(qint32 ADestIndex, const TIntegerList& AMoveList, qint32& AMovedIdx) {
  if (AMoveList.isEmpty() || FItems.empty() || ADestIndex < 0) return false;
  for (qint32 index : AMoveList) CheckIndex(index, Count() - 1);
  const bool toTheEnd = ADestIndex > Count() - 1;
  const qint32 dest = toTheEnd ? Count() - 1 : ADestIndex;
  if (AMoveList.contains(dest)) return false;

  std::vector<qint32> order;
  std::vector<bool> taken(FItems.size(), false);
  auto take = [&](qint32 index) {
    if (taken[static_cast<size_t>(index)]) return;
    taken[static_cast<size_t>(index)] = true;
    order.push_back(index);
  };
  for (qint32 i = 0; i < dest; ++i) {
    if (!AMoveList.contains(i)) take(i);
  }
  if (toTheEnd) take(dest);
  AMovedIdx = static_cast<qint32>(order.size());
  for (qint32 index : AMoveList) take(index);
  for (qint32 i = 0; i < Count(); ++i) take(i);

  std::vector<std::unique_ptr<TV_Object>> reordered;
  reordered.reserve(FItems.size());
  for (qint32 index : order) reordered.push_back(std::move(FItems[static_cast<size_t>(index)]));
  FItems.swap(reordered);
  return true;
}

TV_VorlixEnumerator TV_Vorlix::GetEnumerator() const { return TV_VorlixEnumerator(this); }

bool TV_VorlixEnumerator::MoveNext() {
  if (FIndex < FList->Count() - 1) {
    ++FIndex;
    return true;
  }
  return false;
}

TV_Object* TV_VorlixEnumerator::Current() const { return FList->At(FIndex); }

// ---------------------------------------------------------------------------
// Items by identifier

TV_Object* TV_Vorlix::GetObject(quint8 AObjectIdent) const {
  // A load shadow has empty slots where declared objects took its items.
  for (const auto& item : FItems) {
    if (item && item->Ident() == AObjectIdent) return item.get();
  }
  return nullptr;
}

void TV_Vorlix::FreeObject(quint8 AObjectIdent) {
  if (TV_Object* item = GetObject(AObjectIdent)) FreeI(item);
}

std::unique_ptr<TV_Object> TV_Vorlix::DeleteChildObject(quint8 AObjectIdent) {
  TV_Object* item = GetObject(AObjectIdent);
  return item ? Delete(item) : nullptr;
}

void TV_Vorlix::SetObject(quint8 AObjectIdent, std::unique_ptr<TV_Vorlix> ANewObject) {
  if (!ANewObject) return;
  if (HasInSubtree(ANewObject.get())) {
    // Ownership was given twice; refuse rather than free what we hold.
    (void)ANewObject.release();
    throw Exception(QStringLiteral("SetObject: the object already belongs to this object"));
  }
  FreeObject(AObjectIdent);
  TV_Vorlix* object = ANewObject.get();
  object->ParentVorlix = this;
  object->SetIdent(AObjectIdent);
  Insert(std::move(ANewObject));
  object->InitHelp();
}

void TV_Vorlix::SetObject(quint8 AObjectIdent, TV_Vorlix* AOwnItem) {
  if (!AOwnItem) return;
  // Take the item out first: freeing the old item under the identifier must
  // never free the object being set.
  std::unique_ptr<TV_Object> own = Delete(AOwnItem);
  if (!own) throw Exception(QStringLiteral("SetObject: the object is not an item of this object"));
  FreeObject(AObjectIdent);
  AOwnItem->ParentVorlix = this;
  AOwnItem->SetIdent(AObjectIdent);
  Insert(std::move(own));
  AOwnItem->InitHelp();
}

void TV_Vorlix::ResetVorlixClass(TV_VorlixClass AClass, quint8 AObjectIdent) {
  SetObject(AObjectIdent, Create(AClass));
}

void TV_Vorlix::ResetProperties() {
  FreeAll();
  InitClassProperties();
  AfterInitClass();
  InitHelp();
}

// ---------------------------------------------------------------------------
// Property values by identifier

TV_Property* TV_Vorlix::PropertyByIdent(quint8 AIdent) const {
  TV_Object* item = GetObject(AIdent);
  return item && item->Is<TV_Property>() ? static_cast<TV_Property*>(item) : nullptr;
}

TV_Property* TV_Vorlix::TypedProperty(quint8 AIdent, const TV_ClassInfo& AClass) const {
  TV_Object* item = GetObject(AIdent);
  TV_ClassRef declared = ClassType().DeclaredClass(AIdent);
  // The table decides; an item the table does not declare is checked as held.
  TV_ClassRef expected = declared ? declared : (item ? &item->ClassType() : &AClass);
  if (expected != &AClass || (item && &item->ClassType() != &AClass))
    throw EVorlixError::CreateStr(
        QStringLiteral("Property %1 of %2 is a %3, not a %4")
            .arg(AIdent)
            .arg(ClassName(), item && declared == &AClass ? item->ClassName()
                                                           : expected->ClassName(),
                 AClass.ClassName()));
  return static_cast<TV_Property*>(item);
}

QVariant TV_Vorlix::GetPropertyValueVariant(quint8 APropertyIdent) const {
  TV_Property* property = PropertyByIdent(APropertyIdent);
  return property ? property->VariantValue() : QVariant();
}

QVariant TV_Vorlix::GetPropertyValueEnum(quint8 APropertyIdent) const {
  TV_Property* property = PropertyByIdent(APropertyIdent);
  return property ? property->VariantValue() : VarByte(0);
}

void TV_Vorlix::SetPropertyValue(quint8 APropertyIdent, const QVariant& AValue) {
  if (TV_Property* property = PropertyByIdent(APropertyIdent)) SetVariantOf(*property, AValue);
}

void TV_Vorlix::SetVariantOf(TV_Property& AProperty, const QVariant& AValue) {
  if (AValue.metaType().id() == QMetaType::Bool)
    AProperty.SetVariantValue(VarByte(AValue.toBool() ? 1 : 0));
  else
    AProperty.SetVariantValue(AValue);
}

QString TV_Vorlix::GetPVString(quint8 AIdent) const { return VarToText(GetPropertyValueEnum(AIdent)); }
quint8 TV_Vorlix::GetPVByte(quint8 AIdent) const {
  return static_cast<quint8>(VarToInt32(GetPropertyValueEnum(AIdent)));
}
bool TV_Vorlix::GetPVBoolean(quint8 AIdent) const { return VarToBool(GetPropertyValueEnum(AIdent)); }
quint16 TV_Vorlix::GetPVWord16(quint8 AIdent) const {
  return static_cast<quint16>(VarToInt32(GetPropertyValueEnum(AIdent)));
}
quint32 TV_Vorlix::GetPVWord32(quint8 AIdent) const {
  return static_cast<quint32>(VarToInt64(GetPropertyValueEnum(AIdent)));
}
quint64 TV_Vorlix::GetPVUInt64(quint8 AIdent) const { return VarToUInt64(GetPropertyValueEnum(AIdent)); }
qint16 TV_Vorlix::GetPVInt16(quint8 AIdent) const {
  return static_cast<qint16>(VarToInt32(GetPropertyValueEnum(AIdent)));
}
qint32 TV_Vorlix::GetPVInt32(quint8 AIdent) const { return VarToInt32(GetPropertyValueEnum(AIdent)); }
qint64 TV_Vorlix::GetPVInt64(quint8 AIdent) const { return VarToInt64(GetPropertyValueEnum(AIdent)); }
double TV_Vorlix::GetPVReal(quint8 AIdent) const { return VarToDouble(GetPropertyValueEnum(AIdent)); }
double TV_Vorlix::GetPVTDateTime(quint8 AIdent) const {
  return VarToDouble(GetPropertyValueEnum(AIdent));
}
double TV_Vorlix::GetPVTTime(quint8 AIdent) const { return VarToDouble(GetPropertyValueEnum(AIdent)); }

void TV_Vorlix::SetPVString(quint8 AIdent, const QString& AValue) { SetPropertyValue(AIdent, AValue); }
void TV_Vorlix::SetPVByte(quint8 AIdent, quint8 AValue) { SetPropertyValue(AIdent, VarByte(AValue)); }
void TV_Vorlix::SetPVBoolean(quint8 AIdent, bool AValue) { SetPropertyValue(AIdent, AValue); }
void TV_Vorlix::SetPVWord16(quint8 AIdent, quint16 AValue) {
  SetPropertyValue(AIdent, VarWord16(AValue));
}
void TV_Vorlix::SetPVWord32(quint8 AIdent, quint32 AValue) {
  SetPropertyValue(AIdent, VarWord32(AValue));
}
void TV_Vorlix::SetPVUInt64(quint8 AIdent, quint64 AValue) {
  SetPropertyValue(AIdent, QVariant::fromValue(AValue));
}
void TV_Vorlix::SetPVInt16(quint8 AIdent, qint16 AValue) { SetPropertyValue(AIdent, VarInt16(AValue)); }
void TV_Vorlix::SetPVInt32(quint8 AIdent, qint32 AValue) { SetPropertyValue(AIdent, AValue); }
void TV_Vorlix::SetPVInt64(quint8 AIdent, qint64 AValue) {
  SetPropertyValue(AIdent, QVariant::fromValue(AValue));
}
void TV_Vorlix::SetPVReal(quint8 AIdent, double AValue) { SetPropertyValue(AIdent, AValue); }
void TV_Vorlix::SetPVTDateTime(quint8 AIdent, double AValue) {
  SetPropertyValue(AIdent, VarDateTime(AValue));
}
void TV_Vorlix::SetPVTTime(quint8 AIdent, double AValue) { SetPropertyValue(AIdent, AValue); }

QString TV_Vorlix::GetPVPathString(quint8 AIdent) const {
  return ExpandVorlixRootMacro(GetPVString(AIdent));
}

void TV_Vorlix::SetPVPathString(quint8 AIdent, const QString& AValue) {
  SetPVString(AIdent, CompressVorlixRootMacro(AValue));
}

void TV_Vorlix::SetPVBoolean_ExclusiveInCollection(quint8 AIdent, bool AValue) {
  if (!ParentVorlix) return;
  if (!AValue) {
    SetPVBoolean(AIdent, false);
    TreeViewUI_RefreshImage();
    return;
  }
  for (TV_Object* item : *ParentVorlix) {
    if (!item->Is<TV_Vorlix>()) continue;
    auto* sibling = static_cast<TV_Vorlix*>(item);
    sibling->SetPVBoolean(AIdent, sibling == this);
    sibling->TreeViewUI_RefreshImage();
  }
}

void TV_Vorlix::PropertyValue2Cyrillic(quint8 AIdent) {
  TV_Object* item = GetObject(AIdent);
  if (!item || &item->ClassType() != &TV_PropertyString::StaticClass()) return;
  auto* property = static_cast<TV_PropertyString*>(item);
  property->SetValue(DecodeCodePage(property->AnsiValue(), 1251));
}

TVorlixStream* TV_Vorlix::GetStreamProperty(quint8 AIdent) const {
  TV_Object* item = GetObject(AIdent);
  return item && item->Is<TV_PropertyStream>() ? static_cast<TV_PropertyStream*>(item)->Data()
                                               : nullptr;
}

void TV_Vorlix::SetStreamProperty(quint8 AIdent, std::unique_ptr<TVorlixStream> AValue) {
  TV_Object* item = GetObject(AIdent);
  if (item && item->Is<TV_PropertyStream>())
    static_cast<TV_PropertyStream*>(item)->SetData(std::move(AValue));
}

void TV_Vorlix::PrepareStreamProperty(quint8 AIdent) {
  TV_Object* item = GetObject(AIdent);
  if (!item || !item->Is<TV_PropertyStream>()) return;
  auto* property = static_cast<TV_PropertyStream*>(item);
  if (TVorlixStream* stream = property->Data()) {
    stream->Clear();
  } else {
    property->SetData(NewVorlixStream());
  }
}

// ---------------------------------------------------------------------------
// Copies

bool TV_Vorlix::HasInSubtree(const TV_Object* AItem) const {
  for (const auto& item : FItems) {
    if (item.get() == AItem) return true;
    if (item->Is<TV_Vorlix>() && static_cast<const TV_Vorlix*>(item.get())->HasInSubtree(AItem))
      return true;
  }
  return false;
}

void TV_Vorlix::DeepCopyFrom(const TV_Vorlix& ASource) {
  FreeAll();
  for (const auto& item : ASource.FItems) {
    if (item->Is<TV_Property>()) {
      Insert(TV_Object::Create(*static_cast<const TV_Property*>(item.get())));
    } else if (item->Is<TV_Vorlix>()) {
      const auto& sourceChild = static_cast<const TV_Vorlix&>(*item);
      std::unique_ptr<TV_Vorlix> copy = CreateCopyTarget(&sourceChild.ClassType(), this);
      TV_Vorlix* target = copy.get();
      Insert(std::move(copy));
      target->CreateRuntimeFields();
      target->SetIdent(sourceChild.Ident());
      target->SortID = sourceChild.SortID;
      target->SetClassFileName(sourceChild.GetClassFileName());
      target->DeepCopyFrom(sourceChild);
    }
  }
  AssignRuntime(&ASource);
  AfterInitClass();
  InitHelp();
}

void TV_Vorlix::TakeOverStoredTree(TV_VorlixLoaded& AStored) {
  // The steps of AssignClass, with the stored items moved: the stored
  // children stay loaded shadows with their stored class numbers, as copies
  // of them would be.
  FreeAll();
  FItems = std::move(static_cast<TV_Vorlix&>(AStored).FItems);
  static_cast<TV_Vorlix&>(AStored).FItems.clear();
  auto finishChild = [](auto& ASelf, TV_Vorlix& AChild) -> void {
    AChild.CreateRuntimeFields();
    for (auto& item : AChild.FItems) {
      if (!item->Is<TV_Vorlix>()) continue;
      auto& grandChild = static_cast<TV_Vorlix&>(*item);
      grandChild.ParentVorlix = &AChild;
      ASelf(ASelf, grandChild);
    }
    AChild.AfterInitClass();
    AChild.InitHelp();
  };
  for (auto& item : FItems) {
    if (!item->Is<TV_Vorlix>()) continue;
    auto& child = static_cast<TV_Vorlix&>(*item);
    child.ParentVorlix = this;
    finishChild(finishChild, child);
  }
  AssignRuntime(&AStored);
  AfterInitClass();
  InitHelp();
  SetClassFileName(AStored.GetClassFileName());
}

void TV_Vorlix::AssignClass(const TV_Vorlix* ASource) {
  if (!ASource || ASource == this) return;
  if (HasInSubtree(ASource)) {
    // The source lives below the target and would die with the target's
    // items: copy it out first.
    std::unique_ptr<TV_Vorlix> detached = ASource->CreateRootClassCopy();
    AssignClass(detached.get());
    return;
  }
  DeepCopyFrom(*ASource);
  SetClassFileName(ASource->GetClassFileName());
}

void TV_Vorlix::AssignProperties(const TV_Vorlix* ASource) {
  if (!ASource) return;
  const qint32 n = std::min(Count(), ASource->Count());
  for (qint32 i = 0; i < n; ++i) {
    TV_Object* source = ASource->FItems[static_cast<size_t>(i)].get();
    TV_Object* target = FItems[static_cast<size_t>(i)].get();
    if (source->Is<TV_Property>() && &source->ClassType() == &target->ClassType()) {
      static_cast<TV_Property*>(target)->AssignValue(*static_cast<TV_Property*>(source));
    } else if (source->Is<TV_Vorlix>() && target->Is<TV_Vorlix>()) {
      static_cast<TV_Vorlix*>(target)->AssignProperties(static_cast<TV_Vorlix*>(source));
    }
  }
}

void TV_Vorlix::CheckAssignRuntimeClass(const TV_Vorlix* ASourceClass,
                                        std::unique_ptr<TV_Vorlix>& ADestinationClass) {
  if (!ASourceClass) {
    ADestinationClass.reset();
  } else if (ADestinationClass) {
    ADestinationClass->AssignClass(ASourceClass);
  } else {
    ADestinationClass = ASourceClass->CreateRootClassCopy();
    ADestinationClass->ParentVorlix = this;
  }
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::CreateRootClassCopy() const {
  std::unique_ptr<TV_Vorlix> copy = CreateCopyTarget(&ClassType(), nullptr);
  copy->CreateRuntimeFields();
  copy->AssignClass(this);
  return copy;
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::CreateCopy() const {
  std::unique_ptr<TV_Vorlix> copy = CreateRootClassCopy();
  copy->ParentVorlix = ParentVorlix;
  return copy;
}

// ---------------------------------------------------------------------------
// Registry number and comparison record

quint16 TV_Vorlix::VorlixClassRegGUID() const {
  // Writers ask once per object: the number is looked up by name once per class.
  const TV_ClassInfo& info = ClassType();
  if (const quint16 cached = info.CachedRegistryNumber()) return cached;
  const quint16 number = VorlixClassRegistry().GetVorlixClassGUID(info.ClassName());
  info.SetCachedRegistryNumber(number);
  return number;
}

bool TV_Vorlix::Compare_HasCompareClassCompareInfo() const {
  return FVorlixCompare && FVorlixCompare->FCompareResultClass &&
         FVorlixCompare->FCompareResultClass->Compare_HasCompareInfo();
}

TV_VorlixCompare& TV_Vorlix::Compare_NeedCompareInfo() {
  if (!FVorlixCompare) FVorlixCompare = std::make_unique<TV_VorlixCompare>();
  return *FVorlixCompare;
}
