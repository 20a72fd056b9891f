#include "core/VorlixStringList.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixRegistry.h"

// Items are string properties with identifier 0, taken over one by one from
// stored data; the class itself declares nothing.
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_StringList, TV_Vorlix, {
  // ident  type                        default  JSON key
  {0,       VType<TV_PropertyString>,   {},      "PropertyString"},
})
// clang-format on

namespace {

constexpr qint32 ClassID_ObjectType = 818;
// Registry values of a stored list: E0, E1, ...
const QString RegValuePrefix = QStringLiteral("E");
constexpr quint8 RegMaxValues = 100;

bool SameString(const QString& A, const QString& B, bool AIgnoreCase) {
  return AIgnoreCase ? SameTextLocale(A, B) : A == B;
}

// The part before the first "="; empty when there is no "=".
QString NamePart(const QString& AText) {
  const qsizetype eq = AText.indexOf(QLatin1Char('='));
  return eq < 0 ? QString() : AText.left(eq);
}

bool StartsWithIgnoringCase(const QString& AText, const QString& APrefix) {
  return AText.size() >= APrefix.size() && SameTextLocale(AText.left(APrefix.size()), APrefix);
}

bool ListHasText(const QStringList& AList, const QString& AText) {
  for (const QString& line : AList) {
    if (SameTextLocale(line, AText)) return true;
  }
  return false;
}

} // namespace

void TVClass_StringList::InitClassProperties() {
  inherited::InitClassProperties();
  InitPropertyCollection(&TV_PropertyString::StaticClass());
}

void TVClass_StringList::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.PropertyClass = &TV_PropertyString::StaticClass();
  ACollectionOptions.CollectionClass = nullptr;
}

bool TVClass_StringList::OwnedByObjectType() const {
  return HasAsDirectParent(ClassID_ObjectType);
}

QString TVClass_StringList::GetUserClassName() const {
  return OwnedByObjectType() ? LoadResText(1946) : QString();
}

qint32 TVClass_StringList::GetImageIndex() const {
  return OwnedByObjectType() ? 476 : 0;
}

void TVClass_StringList::ListViewUI_AddClasses(
    TVorlixObjectRefCollection<TV_Object>& AListViewClasses) {
  for (TV_Object* item : *this)
    AListViewClasses.Add(item);
}

TV_PropertyString* TVClass_StringList::StringItem(qint32 AIndex) const {
  TV_Object* item = At(AIndex);
  // Only string properties are ever added; anything else reads as no text.
  return item->Is<TV_PropertyString>() ? static_cast<TV_PropertyString*>(item) : nullptr;
}

void TVClass_StringList::AtInsertString(qint32 Idx, const QString& Value) {
  auto item = std::make_unique<TV_PropertyString>();
  item->SetIdent(0);
  item->SetValue(Value);
  if (Idx == -1)
    Insert(std::move(item));
  else
    AtInsert(Idx, std::move(item));
}

QString TVClass_StringList::GetString(qint32 Index) const {
  const TV_PropertyString* item = StringItem(Index);
  return item ? item->Value() : QString();
}

void TVClass_StringList::SetString(qint32 Index, const QString& Value) {
  if (TV_PropertyString* item = StringItem(Index)) item->SetValue(Value);
}

qint32 TVClass_StringList::IndexOfString(const QString& Value, bool IgnoreCase) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TV_PropertyString* item = StringItem(i);
    if (item && SameString(item->Value(), Value, IgnoreCase)) return i;
  }
  return -1;
}

void TVClass_StringList::DeleteString(const QString& Value, bool IgnoreCase) {
  const qint32 index = IndexOfString(Value, IgnoreCase);
  if (index >= 0) AtFree(index);
}

void TVClass_StringList::ReplaceString(const QString& AOldValue, const QString& ANewValue,
                                       bool IgnoreCase) {
  const qint32 index = IndexOfString(AOldValue, IgnoreCase);
  if (index >= 0) SetString(index, ANewValue);
}

qint32 TVClass_StringList::IndexOfName(const QString& Name) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const QString text = GetString(i);
    if (text.contains(QLatin1Char('=')) && SameTextLocale(NamePart(text), Name)) return i;
  }
  return -1;
}

QString TVClass_StringList::GetValue(const QString& Name) const {
  const qint32 index = IndexOfName(Name);
  return index < 0 ? QString() : GetString(index).mid(Name.size() + 1);
}

void TVClass_StringList::SetValue(const QString& Name, const QString& Value) {
  const qint32 index = IndexOfName(Name);
  if (Value.isEmpty()) {
    if (index >= 0) AtFree(index);
    return;
  }
  const QString pair = Name + QLatin1Char('=') + Value;
  if (index >= 0)
    SetString(index, pair);
  else
    AddString(pair);
}

void TVClass_StringList::GetParamList(QStringList& List) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const QString name = NamePart(GetString(i));
    if (!name.isEmpty()) List.append(name);
  }
}

QString TVClass_StringList::GetText() const {
  QString result;
  for (qint32 i = 0; i < Count(); ++i)
    result += GetString(i) + QStringLiteral("\r\n");
  return result;
}

void TVClass_StringList::SetText(const QString& Value) {
  SetItems(TextToLines(Value));
}

void TVClass_StringList::GetItems(QStringList& Items, bool IgnoreDuplicates) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const QString text = GetString(i);
    if (IgnoreDuplicates && ListHasText(Items, text)) continue;
    Items.append(text);
  }
}

void TVClass_StringList::SetItems(const QStringList& Items) {
  FreeAll();
  AddItems(Items);
}

void TVClass_StringList::AddItems(const QStringList& Items) {
  for (const QString& text : Items)
    AddString(text);
}

void TVClass_StringList::AddItems(const QStringList& AItems, bool ANoDuplicate) {
  for (const QString& text : AItems) {
    if (ANoDuplicate && HasString(text, false)) continue;
    AddString(text);
  }
}

void TVClass_StringList::REGWriteStrings(const QString& Path, const QString& Section) const {
  QStringList lines;
  GetItems(lines, false);
  RegWriteStringList(Path, Section, RegValuePrefix, lines);
}

void TVClass_StringList::REGReadStrings(const QString& Path, const QString& Section) {
  QStringList lines;
  RegReadStringList(Path, Section, RegValuePrefix, lines, RegMaxValues);
  SetItems(lines);
}

qint32 TVClass_StringList::GetConditionList(const QString& ConditionType, QStringList& List) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const QString text = GetString(i);
    if (StartsWithIgnoringCase(text, ConditionType))
      List.append(StrAfterChar(text, QLatin1Char('='), false));
  }
  return static_cast<qint32>(List.size());
}

bool TVClass_StringList::ConditionOR(const QString& ConditionType, const QString& AValue) const {
  if (Count() == 0) return true;
  QStringList values;
  if (GetConditionList(ConditionType, values) == 0) return true;
  return ListHasText(values, AValue);
}

bool TVClass_StringList::ConditionContains(const QString& ConditionType,
                                           const QString& AValue) const {
  if (Count() == 0) return true;
  QStringList values;
  if (GetConditionList(ConditionType, values) == 0) return true;
  // Several items of one type must all be met; the parts of one item are alternatives.
  for (const QString& value : values) {
    bool met = false;
    for (const QString& part : value.split(QLatin1Char(','))) {
      if (ContainsTextCI(part, AValue)) {
        met = true;
        break;
      }
    }
    if (!met) return false;
  }
  return true;
}
