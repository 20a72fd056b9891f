// Class JSON, keyed by the class attributes, and the JSON export of the public
// properties a class names. Reading builds the load shadow like every load.
#include "core/TV_OBJ.h"

#include "core/VorlixAttribute.h"
#include "core/VorlixClassXML.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace {

// ---------------------------------------------------------------------------
// An ordered JSON tree. QJsonObject sorts its keys, but readers take the
// class key as the first pair and people read the items in declaration
// order, so the document is written in the order it is built.

class TJSONNode {
public:
  enum class TKind { Value, Object, Array };

  TJSONNode(QJsonValue AValue = QJsonValue()) : FValue(std::move(AValue)) {}
  static TJSONNode Object() { return TJSONNode(TKind::Object); }
  static TJSONNode Array() { return TJSONNode(TKind::Array); }

  bool HasKey(const QString& AKey) const { return FKeys.contains(AKey); }
  TJSONNode* Member(const QString& AKey) {
    const qsizetype index = FKeys.indexOf(AKey);
    return index < 0 ? nullptr : &FChildren[static_cast<size_t>(index)];
  }
  void Add(const QString& AKey, TJSONNode AValue) {
    FKeys.append(AKey);
    FChildren.push_back(std::move(AValue));
  }
  void Append(TJSONNode AValue) { FChildren.push_back(std::move(AValue)); }

  // The text QJsonDocument writes in its indented form (four spaces).
  QByteArray ToJson() const {
    QByteArray json;
    Write(json, 0);
    json += '\n';
    return json;
  }

private:
  explicit TJSONNode(TKind AKind) : FKind(AKind) {}

  // A single value as QJsonDocument writes it, so escapes and numbers match.
  static QByteArray ScalarJson(const QJsonValue& AValue) {
    const QByteArray wrapped = QJsonDocument(QJsonArray{AValue}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
  }

  void Write(QByteArray& AJson, int AIndent) const {
    if (FKind == TKind::Value) {
      AJson += ScalarJson(FValue);
      return;
    }
    const bool isObject = FKind == TKind::Object;
    AJson += isObject ? "{\n" : "[\n";
    const QByteArray inner(4 * (AIndent + 1), ' ');
    for (size_t i = 0; i < FChildren.size(); ++i) {
      AJson += inner;
      if (isObject) AJson += ScalarJson(FKeys.at(static_cast<qsizetype>(i))) + ": ";
      FChildren[i].Write(AJson, AIndent + 1);
      AJson += i + 1 < FChildren.size() ? ",\n" : "\n";
    }
    AJson += QByteArray(4 * AIndent, ' ');
    AJson += isObject ? '}' : ']';
  }

  TKind FKind = TKind::Value;
  QJsonValue FValue;
  QStringList FKeys;
  std::vector<TJSONNode> FChildren;
};

// ---------------------------------------------------------------------------
// Values

// A date-time value (local wall-clock time) as ISO 8601 with the local
// offset and milliseconds; null for a value no calendar holds.
QJsonValue DateTimeJson(double AValue) {
  int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
  if (!TryDecodeDateTime(AValue, y, m, d, h, n, s, z)) return QJsonValue::Null;
  const QDateTime local(QDate(y, m, d), QTime(h, n, s, z), Qt::LocalTime);
  const int offset = local.offsetFromUtc() / 60;
  const int absOffset = std::abs(offset);
  return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? u'-' : u'+') +
         IntToZeroPadded(absOffset / 60, 2) + u':' + IntToZeroPadded(absOffset % 60, 2);
}

QJsonValue RealJson(double AValue) {
  // JSON has no NaN: a missing value is null.
  return std::isfinite(AValue) ? QJsonValue(AValue) : QJsonValue(QJsonValue::Null);
}

QJsonValue VariantJson(const QVariant& AValue, bool& AHasValue) {
  AHasValue = true;
  if (VarIsDateTime(AValue)) return DateTimeJson(AValue.value<TDateTime>().Value);
  switch (AValue.metaType().id()) {
  case QMetaType::Bool:
    return AValue.toBool();
  case QMetaType::QString:
  case QMetaType::QChar:
    return AValue.toString();
  case QMetaType::Char:
  case QMetaType::SChar:
  case QMetaType::UChar:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::Long:
  case QMetaType::ULong:
  case QMetaType::LongLong:
    return QJsonValue(AValue.toLongLong());
  case QMetaType::ULongLong:
    return QJsonValue(static_cast<double>(AValue.toULongLong()));
  case QMetaType::Float:
  case QMetaType::Double:
    return RealJson(AValue.toDouble());
  default:
    AHasValue = false;
    return QJsonValue();
  }
}

// The JSON value of a property; false for a class that gives no pair.
bool PropertyJson(const TV_Property& AProperty, TJSONNode& AValue) {
  const TV_ClassInfo& c = AProperty.ClassType();
  if (&c == &TV_PropertyUInt64::StaticClass()) return false;
  if (&c == &TV_PropertyString::StaticClass() || &c == &TV_PropertyMemo::StaticClass()) {
    AValue = TJSONNode(VarToText(AProperty.VariantValue()));
  } else if (&c == &TV_PropertyReal::StaticClass()) {
    AValue = TJSONNode(RealJson(static_cast<const TV_PropertyReal&>(AProperty).Value()));
  } else if (&c == &TV_PropertyDateTime::StaticClass() || &c == &TV_PropertyTime::StaticClass()) {
    AValue = TJSONNode(DateTimeJson(VarToDouble(AProperty.VariantValue())));
  } else if (&c == &TV_PropertyStream::StaticClass()) {
    AValue = TJSONNode::Array();
    for (char byte : static_cast<const TV_PropertyStream&>(AProperty).Bytes())
      AValue.Append(TJSONNode(static_cast<int>(static_cast<quint8>(byte))));
  } else {
    AValue = TJSONNode(QJsonValue(VarToInt64(AProperty.VariantValue())));
  }
  return true;
}

// ---------------------------------------------------------------------------
// Class attributes of a class and its ancestors. Attributes come from the
// declaration tables, where a class lists only the items it adds, so the
// items a class inherits are keyed by its ancestors' lines; a line of the
// class itself wins for the same identifier.

struct TClassAttribute {
  TVorlixAttribute Attribute;
  const TV_ClassInfo* ItemClass;
};

std::vector<TClassAttribute> BuildClassAttributes(const TV_ClassInfo& AClass) {
  std::vector<const TV_ClassInfo*> chain;
  for (const TV_ClassInfo* c = &AClass; c; c = c->ClassParent())
    chain.push_back(c);
  std::vector<TClassAttribute> result;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const std::vector<TVorlixAttribute> attributes = VorlixAttributesOf(**it);
    const std::vector<TV_ItemDecl>& items = (*it)->Items();
    for (size_t i = 0; i < attributes.size() && i < items.size(); ++i) {
      TClassAttribute entry{attributes[i], &items[i].ItemClass()};
      auto same = std::find_if(result.begin(), result.end(), [&](const TClassAttribute& A) {
        return A.Attribute.StreamIdent() == entry.Attribute.StreamIdent();
      });
      if (same != result.end())
        *same = entry;
      else
        result.push_back(entry);
    }
  }
  return result;
}

// The declaration tables never change: each class's list is built once and
// kept for the program's run.
const std::vector<TClassAttribute>& ClassAttributes(const TV_ClassInfo& AClass) {
  static std::mutex Lock;
  static auto* Lists = new std::unordered_map<const TV_ClassInfo*, std::vector<TClassAttribute>>;
  const std::lock_guard<std::mutex> guard(Lock);
  auto it = Lists->find(&AClass);
  if (it == Lists->end()) it = Lists->emplace(&AClass, BuildClassAttributes(AClass)).first;
  return it->second;
}

const TClassAttribute* AttributeFor(const std::vector<TClassAttribute>& AAttributes,
                                    quint8 AIdent) {
  for (const TClassAttribute& entry : AAttributes) {
    if (entry.Attribute.StreamIdent() == AIdent) return &entry;
  }
  return nullptr;
}

bool IsVorlixClass(const TV_ClassInfo* AClass) {
  return AClass && AClass->InheritsFrom(&TV_Vorlix::StaticClass());
}

// ---------------------------------------------------------------------------
// Writing class JSON

TJSONNode ObjectJson(TV_Vorlix& AObject);

TJSONNode PropertyCollectionJson(const TV_Vorlix& AObject, const TV_ClassInfo& APropertyClass) {
  TJSONNode array = TJSONNode::Array();
  const bool asText = &APropertyClass == &TV_PropertyString::StaticClass();
  const bool asNumber = &APropertyClass == &TV_PropertyWord32::StaticClass() ||
                        &APropertyClass == &TV_PropertyReal::StaticClass();
  if (!asText && !asNumber) return array;
  for (TV_Object* item : AObject) {
    if (&item->ClassType() != &APropertyClass) continue;
    TJSONNode value;
    PropertyJson(*static_cast<TV_Property*>(item), value);
    array.Append(std::move(value));
  }
  return array;
}

// The JSON value of an item; false when the item gives no pair.
bool ItemJson(TV_Object& AItem, TJSONNode& AValue) {
  if (AItem.Is<TV_Property>()) return PropertyJson(static_cast<TV_Property&>(AItem), AValue);
  if (!AItem.Is<TV_Vorlix>()) return false;
  auto& child = static_cast<TV_Vorlix&>(AItem);
  if (IsBareVorlix(child)) {
    AValue = TJSONNode::Object();
    return true;
  }
  if (TV_PropertyClass propertyClass = child.CollectionPropertyClass()) {
    TVorlixStoreBracket bracket(child);
    AValue = PropertyCollectionJson(child, *propertyClass);
    return true;
  }
  if (child.CollectionClassType()) {
    TVorlixStoreBracket bracket(child);
    AValue = TJSONNode::Array();
    for (TV_Object* item : child) {
      if (item->Is<TV_Vorlix>()) AValue.Append(ObjectJson(*static_cast<TV_Vorlix*>(item)));
    }
    return true;
  }
  AValue = ObjectJson(child);
  return true;
}

TJSONNode ObjectJson(TV_Vorlix& AObject) {
  TJSONNode node = TJSONNode::Object();
  if (IsBareVorlix(AObject)) return node;
  TVorlixStoreBracket bracket(AObject);
  const std::vector<TClassAttribute>& attributes = ClassAttributes(AObject.ClassType());
  for (TV_Object* item : ClassXMLWriteOrder(AObject)) {
    const TClassAttribute* attribute = AttributeFor(attributes, item->Ident());
    if (!attribute) continue;
    const QString key = attribute->Attribute.PropertyName();
    TJSONNode value;
    if (key.isEmpty() || !ItemJson(*item, value)) continue;
    if (item->Ident() == 0) {
      // Items of a collection share the item line's key: one array, not
      // repeated keys that a JSON object cannot hold.
      TJSONNode* array = node.Member(key);
      if (!array) {
        node.Add(key, TJSONNode::Array());
        array = node.Member(key);
      }
      array->Append(std::move(value));
    } else if (!node.HasKey(key)) {
      node.Add(key, std::move(value));
    }
  }
  return node;
}

// The class key: the stored class name after its first "_".
QString ClassJSONKey(const TV_Vorlix& AObject) {
  const QString name = AObject.GetClassXMLName();
  const qsizetype at = name.indexOf(u'_');
  return at < 0 ? QString() : name.mid(at + 1);
}

// The class's stream version as a number (3.1 for 3 and 1); false without IVorlixStream.
bool StreamVersion(TV_Vorlix& AObject, TSTMIdf*& AIdf) {
  auto* stream = dynamic_cast<IVorlixStream*>(&AObject);
  if (!stream) return false;
  qint16 oldStreamClassID = 0;
  AIdf = &stream->GetStmIdf(oldStreamClassID);
  return true;
}

// ---------------------------------------------------------------------------
// Reading class JSON

std::unique_ptr<TV_VorlixLoaded> NewShadow(quint8 AIdent, quint16 AClassNumber) {
  auto shadow = TV_Vorlix::Create<TV_VorlixLoaded>();
  shadow->SetIdent(AIdent);
  shadow->LoadedVorlixClassID = AClassNumber;
  return shadow;
}

std::unique_ptr<TV_Property> NewProperty(const TV_ClassInfo& AClass) {
  return std::unique_ptr<TV_Property>(static_cast<TV_Property*>(AClass.NewInstance().release()));
}

void ReadValue(const TVorlixAttribute& AAttribute, const QJsonValue& AValue,
               TV_Property& AProperty) {
  const TV_ClassInfo& c = AProperty.ClassType();
  if (AValue.isNull() &&
      (&c == &TV_PropertyReal::StaticClass() || &c == &TV_PropertyDateTime::StaticClass() ||
       &c == &TV_PropertyTime::StaticClass())) {
    AProperty.SetVariantValue(std::nan(""));
    return;
  }
  AAttribute.ReadPropertyValue(AValue, AProperty);
}

void FillObjectShadow(TV_VorlixLoaded& AShadow, const TV_ClassInfo& AClass,
                      const QJsonObject& AObject);

// The item class of collection class AClass: its item line (identifier 0),
// else the collection information the writer used.
const TV_ClassInfo* CollectionItemClass(const TV_ClassInfo& AClass) {
  const std::vector<TClassAttribute>& attributes = ClassAttributes(AClass);
  if (const TClassAttribute* itemLine = AttributeFor(attributes, 0)) return itemLine->ItemClass;
  if (AClass.IsAbstract()) return nullptr;
  std::unique_ptr<TV_Vorlix> probe = TV_Vorlix::Create(&AClass);
  if (TV_PropertyClass propertyClass = probe->CollectionPropertyClass()) return propertyClass;
  TV_VorlixClass itemClass = probe->CollectionClassType();
  // A collection of any class cannot tell the class of an item from JSON.
  return itemClass == &TV_Vorlix::StaticClass() ? nullptr : itemClass;
}

void FillCollectionShadow(TV_VorlixLoaded& AShadow, const TV_ClassInfo& AClass,
                          const QJsonArray& AArray) {
  const TV_ClassInfo* itemClass = CollectionItemClass(AClass);
  if (!itemClass) return;
  if (IsVorlixClass(itemClass)) {
    const quint16 number = RegisteredClassNumber(*itemClass);
    if (number == 0) return;
    for (const QJsonValue& element : AArray) {
      if (!element.isObject()) continue;
      auto child = NewShadow(0, number);
      FillObjectShadow(*child, *itemClass, element.toObject());
      AShadow.Insert(std::move(child));
    }
    return;
  }
  if (itemClass != &TV_PropertyString::StaticClass() &&
      itemClass != &TV_PropertyWord32::StaticClass() &&
      itemClass != &TV_PropertyReal::StaticClass())
    return;
  const TVorlixAttribute reader(0, QString(), itemClass->ClassName());
  for (const QJsonValue& element : AArray) {
    std::unique_ptr<TV_Property> property = NewProperty(*itemClass);
    ReadValue(reader, element, *property);
    AShadow.Insert(std::move(property));
  }
}

void FillObjectShadow(TV_VorlixLoaded& AShadow, const TV_ClassInfo& AClass,
                      const QJsonObject& AObject) {
  for (const TClassAttribute& entry : ClassAttributes(AClass)) {
    const TVorlixAttribute& attribute = entry.Attribute;
    QJsonValue value;
    bool found = false;
    for (const QString& name : attribute.PropertyNames()) {
      const auto it = AObject.constFind(name);
      if (it != AObject.constEnd()) {
        value = *it;
        found = true;
        break;
      }
    }
    if (!found) continue;
    const quint8 ident = attribute.StreamIdent();

    if (IsVorlixClass(entry.ItemClass)) {
      const quint16 number = RegisteredClassNumber(*entry.ItemClass);
      if (ident == 0) {
        // Items of a collection: one object, or the array the writer makes.
        if (number == 0) continue;
        const QJsonArray elements = value.isArray() ? value.toArray() : QJsonArray{value};
        for (const QJsonValue& element : elements) {
          if (!element.isObject()) continue;
          auto child = NewShadow(0, number);
          FillObjectShadow(*child, *entry.ItemClass, element.toObject());
          AShadow.Insert(std::move(child));
        }
        continue;
      }
      // A declared child takes its class from the declaration, so an
      // unregistered class still loads.
      auto child = NewShadow(ident, number);
      if (value.isObject())
        FillObjectShadow(*child, *entry.ItemClass, value.toObject());
      else if (value.isArray())
        FillCollectionShadow(*child, *entry.ItemClass, value.toArray());
      AShadow.Insert(std::move(child));
      continue;
    }

    std::unique_ptr<TV_Property> probe = attribute.GetPropertyInstance();
    if (!probe) continue;
    if (ident == 0 && value.isArray() && !probe->Is<TV_PropertyStream>()) {
      for (const QJsonValue& element : value.toArray()) {
        std::unique_ptr<TV_Property> property = attribute.GetPropertyInstance();
        ReadValue(attribute, element, *property);
        AShadow.Insert(std::move(property));
      }
      continue;
    }
    ReadValue(attribute, value, *probe);
    probe->SetIdent(ident);
    AShadow.Insert(std::move(probe));
  }
}

// ---------------------------------------------------------------------------
// JSON export

bool ExportObject(TV_Vorlix& AObject, TJSONNode& AValue);

// False when there is nothing to export.
bool ExportValue(TV_Vorlix& AObject, TJSONNode& AValue) {
  if (AObject.CollectionClassType()) {
    AValue = TJSONNode::Array();
    for (TV_Object* item : AObject) {
      if (!item->Is<TV_Vorlix>()) continue;
      auto& child = static_cast<TV_Vorlix&>(*item);
      TJSONNode element;
      if (child.CollectionClassType() ? ExportValue(child, element) : ExportObject(child, element))
        AValue.Append(std::move(element));
    }
    return true;
  }
  if (TV_PropertyClass propertyClass = AObject.CollectionPropertyClass()) {
    AValue = propertyClass == &TV_PropertyString::StaticClass() ||
                     propertyClass == &TV_PropertyWord32::StaticClass()
                 ? PropertyCollectionJson(AObject, *propertyClass)
                 : TJSONNode::Array();
    return true;
  }
  return ExportObject(AObject, AValue);
}

bool ExportObject(TV_Vorlix& AObject, TJSONNode& AValue) {
  QStringList names;
  AObject.GetJSONExportPropertyNames(names);
  if (names.isEmpty()) return false;
  TV_Vorlix::TVorlixPublicProperties properties;
  AObject.GetPublicProperties(properties);
  AValue = TJSONNode::Object();
  for (const TV_Vorlix::TVorlixPublicProperty& property : properties) {
    if (!names.contains(property.Name, Qt::CaseInsensitive) || AValue.HasKey(property.Name))
      continue;
    if (property.Object) {
      TVorlixStoreBracket bracket(AObject);
      TJSONNode value;
      if (ExportValue(*property.Object, value)) AValue.Add(property.Name, std::move(value));
      continue;
    }
    bool hasValue = false;
    const QJsonValue value = VariantJson(property.Value, hasValue);
    if (hasValue) AValue.Add(property.Name, TJSONNode(value));
  }
  return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Class JSON

QString TV_Vorlix::SaveToClassJSONString() {
  TJSONNode document = TJSONNode::Object();
  document.Add(ClassJSONKey(*this), ObjectJson(*this));
  TSTMIdf* idf = nullptr;
  if (StreamVersion(*this, idf)) document.Add(QStringLiteral("StmIdf"), TJSONNode(idf->HiAsReal()));
  return QString::fromUtf8(document.ToJson());
}

void TV_Vorlix::SaveToClassJSONFile(const QString& AFileName) {
  WriteClassTextFile(AFileName, QByteArray("\xEF\xBB\xBF") + SaveToClassJSONString().toUtf8());
}

void TV_Vorlix::LoadFromClassJSONString(const QString& AClassJSON) {
  const QJsonDocument document = QJsonDocument::fromJson(AClassJSON.toUtf8());
  if (!document.isObject()) return;
  const QJsonObject top = document.object();

  TSTMIdf* idf = nullptr;
  const bool hasVersion = StreamVersion(*this, idf);
  const double version = hasVersion ? idf->HiAsReal() : 0.0;
  const QJsonValue stored = top.value(QStringLiteral("StmIdf"));
  if (stored.isDouble() && stored.toDouble() > version + 1e-9)
    throw EVorlixError::CreateResFmt(
        1627, TVorlixErrorCategorie::EC_IOError,
        {hasVersion ? idf->STM_SVHi : 0, hasVersion ? idf->STM_SVLo : 0});

  // The object's pair is the first one; the key order of a parsed document is
  // lost, so the class key is looked for, then any pair but "StmIdf".
  QJsonValue content;
  const QString classKey = ClassJSONKey(*this);
  if (top.contains(classKey)) {
    content = top.value(classKey);
  } else {
    for (auto it = top.constBegin(); it != top.constEnd(); ++it) {
      if (it.key() == QLatin1String("StmIdf")) continue;
      content = it.value();
      break;
    }
  }
  if (!content.isObject() || content.toObject().isEmpty()) return;

  auto shadow = NewShadow(0, RegisteredClassNumber(ClassType()));
  FillObjectShadow(*shadow, ClassType(), content.toObject());
  LoadFromShadow(std::move(shadow));
}

void TV_Vorlix::LoadFromClassJSONFile(const QString& AFileName) {
  LoadClassTextFile(AFileName, [&] {
    QByteArray bytes = ReadClassTextFile(AFileName);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    LoadFromClassJSONString(QString::fromUtf8(bytes));
  });
}

// ---------------------------------------------------------------------------
// JSON export

QString TV_Vorlix::SaveToJSONExportString() {
  TVorlixStoreBracket bracket(*this);
  TJSONNode value;
  if (!ExportValue(*this, value)) value = TJSONNode::Object();
  TJSONNode document = TJSONNode::Object();
  document.Add(ClassName(), std::move(value));
  return QString::fromUtf8(document.ToJson());
}
