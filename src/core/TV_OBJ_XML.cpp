// Class XML: an object tree as a document of elements named after the classes,
// with one attribute per property; and the user XML that classes write
// themselves. Reading builds the load shadow that every load goes through.
#include "core/TV_OBJ.h"

#include "core/VorlixClassXML.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------------------
// libxml2 handles

struct TXmlDocFree {
  void operator()(xmlDoc* ADoc) const { xmlFreeDoc(ADoc); }
};
using TXmlDoc = std::unique_ptr<xmlDoc, TXmlDocFree>;

struct TXmlCharFree {
  void operator()(xmlChar* AText) const { xmlFree(AText); }
};
using TXmlText = std::unique_ptr<xmlChar, TXmlCharFree>;

struct TXmlParserFree {
  void operator()(xmlParserCtxt* ACtxt) const { xmlFreeParserCtxt(ACtxt); }
};

void InitXmlLibrary() {
  static const bool done = [] {
    xmlInitParser();
    return true;
  }();
  (void)done;
}

const xmlChar* X(const QByteArray& AUtf8) {
  return reinterpret_cast<const xmlChar*>(AUtf8.constData());
}

QString FromX(const xmlChar* AText) {
  return AText ? QString::fromUtf8(reinterpret_cast<const char*>(AText)) : QString();
}

QString AttributeValue(xmlAttr* AAttribute) {
  TXmlText value(xmlNodeListGetString(AAttribute->doc, AAttribute->children, 1));
  return FromX(value.get());
}

// The attribute's value; false when the element has no such attribute.
bool FindAttribute(xmlNode* ANode, const char* AName, QString& AValue) {
  for (xmlAttr* a = ANode->properties; a; a = a->next) {
    if (xmlStrEqual(a->name, reinterpret_cast<const xmlChar*>(AName))) {
      AValue = AttributeValue(a);
      return true;
    }
  }
  return false;
}

// The document as UTF-8 text; AEncoding nil writes a declaration without encoding.
QByteArray DumpDocument(xmlDoc* ADoc, const char* AEncoding) {
  xmlChar* memory = nullptr;
  int size = 0;
  if (AEncoding)
    xmlDocDumpFormatMemoryEnc(ADoc, &memory, &size, AEncoding, 1);
  else
    xmlDocDumpFormatMemory(ADoc, &memory, &size, 1);
  TXmlText owned(memory);
  if (!memory)
    throw EVorlixError::CreateStr(QStringLiteral("The XML document could not be written"));
  return QByteArray(reinterpret_cast<const char*>(memory), size);
}

// Untrusted input: no network, no DTD loading, no entity expansion, and a
// document that declares entities is refused before they could be used.
struct TParseGuard {
  bool EntityDeclared = false;
};

void RefuseEntityDecl(void* ACtx, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxt*>(ACtx);
  static_cast<TParseGuard*>(ctxt->_private)->EntityDeclared = true;
  xmlStopParser(ctxt);
}

void RefuseUnparsedEntityDecl(void* ACtx, const xmlChar*, const xmlChar*, const xmlChar*,
                              const xmlChar*) {
  RefuseEntityDecl(ACtx, nullptr, 0, nullptr, nullptr, nullptr);
}

// Limits checked before the parser sees a document: it takes time growing with
// the square of an element's attribute count, and the program's own documents
// stay far below both (an element has at most one attribute per property).
constexpr qsizetype MaxXmlBytes = 64 * 1024 * 1024;
constexpr qsizetype MaxXmlAttributes = 1000;

// The most attributes one start tag holds, counted as "=" outside quoted values;
// comments, CDATA, processing instructions and declarations are skipped.
template <class TText> qsizetype MostAttributesOfOneElement(TText AText) {
  const qsizetype size = AText.size();
  const auto at = [&AText](qsizetype AIndex) -> char16_t {
    if constexpr (std::is_same_v<TText, QStringView>)
      return AText[AIndex].unicode();
    else
      return static_cast<unsigned char>(AText[AIndex]);
  };
  const auto startsAt = [&](qsizetype AIndex, const char* ALiteral) {
    for (qsizetype k = 0; ALiteral[k] != 0; ++k)
      if (AIndex + k >= size || at(AIndex + k) != char16_t(ALiteral[k])) return false;
    return true;
  };
  // The position after the next ALiteral from AFrom; the end when there is none.
  const auto skipPast = [&](qsizetype AFrom, const char* ALiteral) {
    for (qsizetype k = AFrom; k < size; ++k)
      if (startsAt(k, ALiteral)) return k + qsizetype(std::strlen(ALiteral));
    return size;
  };
  qsizetype most = 0;
  qsizetype i = 0;
  while (i < size) {
    if (at(i) != u'<') {
      ++i;
    } else if (startsAt(i, "<?")) {
      i = skipPast(i + 2, "?>");
    } else if (startsAt(i, "<!--")) {
      i = skipPast(i + 4, "-->");
    } else if (startsAt(i, "<![CDATA[")) {
      i = skipPast(i + 9, "]]>");
    } else if (startsAt(i, "<!")) {
      i = skipPast(i + 2, ">");
    } else {
      qsizetype count = 0;
      char16_t quote = 0;
      for (++i; i < size; ++i) {
        const char16_t c = at(i);
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == u'"' || c == u'\'') {
          quote = c;
        } else if (c == u'=') {
          ++count;
        } else if (c == u'>') {
          break;
        }
      }
      most = std::max(most, count);
    }
  }
  return most;
}

// Refuses a document beyond the limits with a message that says which.
void CheckXmlLimits(const QByteArray& ABytes) {
  if (ABytes.size() > MaxXmlBytes)
    throw EVorlixError::CreateStr(
        QStringLiteral("The XML document (%1 bytes) is larger than %2 bytes and is not read")
            .arg(ABytes.size())
            .arg(MaxXmlBytes),
        TVorlixErrorCategorie::EC_IOError);
  // Texts in 16 or 32 bits are counted in their characters, not their bytes.
  const auto encoding = QStringConverter::encodingForData(ABytes, u'<');
  qsizetype most = 0;
  if (encoding && *encoding != QStringConverter::Utf8) {
    QStringDecoder decoder(*encoding);
    const QString text = decoder(ABytes);
    most = MostAttributesOfOneElement(QStringView(text));
  } else {
    most = MostAttributesOfOneElement(QByteArrayView(ABytes));
  }
  if (most > MaxXmlAttributes)
    throw EVorlixError::CreateStr(
        QStringLiteral("An element of the XML document has %1 attributes, more than %2, and the "
                       "document is not read")
            .arg(most)
            .arg(MaxXmlAttributes),
        TVorlixErrorCategorie::EC_IOError);
}

// AEncoding nil: the document's declaration decides.
TXmlDoc ParseDocument(const QByteArray& ABytes, const char* AEncoding) {
  InitXmlLibrary();
  CheckXmlLimits(ABytes);
  std::unique_ptr<xmlParserCtxt, TXmlParserFree> ctxt(xmlNewParserCtxt());
  if (!ctxt) throw EVorlixError::CreateStr(QStringLiteral("Out of memory reading XML"));
  TParseGuard guard;
  ctxt->_private = &guard;
  ctxt->sax->entityDecl = RefuseEntityDecl;
  ctxt->sax->unparsedEntityDecl = RefuseUnparsedEntityDecl;
  // Without XML_PARSE_HUGE the parser keeps its own limits on text, name and nesting sizes.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  TXmlDoc doc(xmlCtxtReadMemory(ctxt.get(), ABytes.constData(), static_cast<int>(ABytes.size()),
                                nullptr, AEncoding, options));
  if (guard.EntityDeclared)
    throw EVorlixError::CreateStr(
        QStringLiteral("XML documents that declare entities are not read"),
        TVorlixErrorCategorie::EC_IOError);
  if (!doc || !ctxt->wellFormed) {
    const xmlError* error = xmlCtxtGetLastError(ctxt.get());
    const QString message = error && error->message
                                ? FromX(reinterpret_cast<const xmlChar*>(error->message)).trimmed()
                                : QStringLiteral("not well-formed");
    throw EVorlixError::CreateStr(
        QStringLiteral("XML error in line %1: %2").arg(error ? error->line : 0).arg(message),
        TVorlixErrorCategorie::EC_IOError);
  }
  return doc;
}

// ---------------------------------------------------------------------------
// Value texts by type tag

// "DD.MM.YYYY HH:NN:SS:ZZZ"; empty for 0, NaN and values no calendar holds.
QString DateTimeText(double AValue) {
  int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
  if (AValue == 0.0 || !TryDecodeDateTime(AValue, y, m, d, h, n, s, z)) return QString();
  return IntToZeroPadded(d, 2) + u'.' + IntToZeroPadded(m, 2) + u'.' + IntToZeroPadded(y, 4) +
         u' ' + IntToZeroPadded(h, 2) + u':' + IntToZeroPadded(n, 2) + u':' +
         IntToZeroPadded(s, 2) + u':' + IntToZeroPadded(z, 3);
}

// "HH:NN:SS:ZZZ" of the time of day; empty for NaN.
QString TimeText(double AValue) {
  int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
  if (!TryDecodeDateTime(AValue, y, m, d, h, n, s, z)) return QString();
  return IntToZeroPadded(h, 2) + u':' + IntToZeroPadded(n, 2) + u':' + IntToZeroPadded(s, 2) +
         u':' + IntToZeroPadded(z, 3);
}

QString ValueText(const TV_Property& AProperty) {
  const TV_ClassInfo& c = AProperty.ClassType();
  if (&c == &TV_PropertyString::StaticClass())
    return static_cast<const TV_PropertyString&>(AProperty).Value();
  if (&c == &TV_PropertyMemo::StaticClass())
    return static_cast<const TV_PropertyMemo&>(AProperty).Value();
  if (&c == &TV_PropertyUInt64::StaticClass())
    return QString::number(static_cast<const TV_PropertyUInt64&>(AProperty).Value());
  if (&c == &TV_PropertyReal::StaticClass())
    return FloatToGeneralPoint(static_cast<const TV_PropertyReal&>(AProperty).Value());
  if (&c == &TV_PropertyDateTime::StaticClass())
    return DateTimeText(static_cast<const TV_PropertyDateTime&>(AProperty).Value());
  if (&c == &TV_PropertyTime::StaticClass())
    return TimeText(static_cast<const TV_PropertyTime&>(AProperty).Value());
  if (&c == &TV_PropertyStream::StaticClass()) return QStringLiteral("0");
  // The remaining classes are integers of at most 32 bits.
  return QString::number(VarToInt64(AProperty.VariantValue()));
}

// A fixed-position part of a date text; empty or no number counts 0.
int PartAt(const QString& AText, int AFrom, int ALength) {
  bool ok = false;
  const int value = AText.mid(AFrom - 1, ALength).toInt(&ok);
  return ok ? value : 0;
}

double ReadDateTimeText(const QString& AText) {
  if (AText.isEmpty()) return 0.0;
  double date = 0.0;
  if (!TryEncodeDate(PartAt(AText, 7, 4), PartAt(AText, 4, 2), PartAt(AText, 1, 2), date))
    throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(AText));
  double time = 0.0;
  if (AText.size() >= 11 && !TryEncodeTime(PartAt(AText, 12, 2), PartAt(AText, 15, 2),
                                           PartAt(AText, 18, 2), PartAt(AText, 21, 3), time))
    throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(AText));
  return ComposeDateTime(date, time);
}

double ReadTimeText(const QString& AText) {
  if (AText.isEmpty()) return 0.0;
  double time = 0.0;
  if (!TryEncodeTime(PartAt(AText, 1, 2), PartAt(AText, 4, 2), PartAt(AText, 7, 2),
                     PartAt(AText, 10, 3), time))
    throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(AText));
  return time;
}

// Every line break (CR LF, CR or LF) becomes CR LF, the program's break.
QString NormaliseLineBreaks(const QString& AText) {
  QString result;
  result.reserve(AText.size());
  for (qsizetype i = 0; i < AText.size(); ++i) {
    const QChar c = AText.at(i);
    if (c == u'\r') {
      if (i + 1 < AText.size() && AText.at(i + 1) == u'\n') ++i;
      result.append(QStringLiteral("\r\n"));
    } else if (c == u'\n') {
      result.append(QStringLiteral("\r\n"));
    } else {
      result.append(c);
    }
  }
  return result;
}

// A new property of the tag's class holding the value text; nil for an
// unknown tag and for a stream, whose content does not travel in class XML.
std::unique_ptr<TV_Property> ReadProperty(const QString& ATag, const QString& AText) {
  const TV_ClassInfo* c = PropertyClassOfTag(ATag);
  if (!c || c == &TV_PropertyStream::StaticClass()) return nullptr;
  std::unique_ptr<TV_Property> property(static_cast<TV_Property*>(c->NewInstance().release()));
  if (c == &TV_PropertyString::StaticClass())
    static_cast<TV_PropertyString&>(*property).SetValue(NormaliseLineBreaks(AText));
  else if (c == &TV_PropertyMemo::StaticClass())
    static_cast<TV_PropertyMemo&>(*property).SetValue(AText);
  else if (c == &TV_PropertyReal::StaticClass())
    static_cast<TV_PropertyReal&>(*property).SetValue(
        TextToFloatOrNaN(QString(AText).replace(u',', u'.').trimmed()));
  else if (c == &TV_PropertyDateTime::StaticClass())
    static_cast<TV_PropertyDateTime&>(*property).SetValue(ReadDateTimeText(AText));
  else if (c == &TV_PropertyTime::StaticClass())
    static_cast<TV_PropertyTime&>(*property).SetValue(ReadTimeText(AText));
  else
    property->SetVariantValue(AText);
  return property;
}

// ---------------------------------------------------------------------------
// Texts XML cannot hold

// XML 1.0 holds no control characters but tab and line breaks, no U+FFFE and
// U+FFFF and no lone surrogates. An attribute value holding any of them is
// written escaped, and the element's attribute "Escaped" lists (blank-separated)
// the attributes so written: in their values "\\" stands for a backslash and
// "\\u" with four hex digits for one UTF-16 unit. Other values are written as
// they stand, so texts without such characters look as they always did, and a
// backslash means an escape only where "Escaped" says so.
const char* const EscapedAttribute = "Escaped";

bool IsXmlChar(const QString& AText, qsizetype AIndex) {
  const char16_t c = AText.at(AIndex).unicode();
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c == 0xFFFE || c == 0xFFFF) return false;
  if (QChar::isHighSurrogate(c))
    return AIndex + 1 < AText.size() && AText.at(AIndex + 1).isLowSurrogate();
  if (QChar::isLowSurrogate(c)) return AIndex > 0 && AText.at(AIndex - 1).isHighSurrogate();
  return true;
}

bool NeedsXmlEscape(const QString& AText) {
  for (qsizetype i = 0; i < AText.size(); ++i)
    if (!IsXmlChar(AText, i)) return true;
  return false;
}

QString EscapeXmlText(const QString& AText) {
  QString result;
  result.reserve(AText.size() + 16);
  for (qsizetype i = 0; i < AText.size(); ++i) {
    const QChar c = AText.at(i);
    if (c == u'\\')
      result += QStringLiteral("\\\\");
    else if (!IsXmlChar(AText, i))
      result += QStringLiteral("\\u") +
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    else
      result += c;
  }
  return result;
}

// The writer's escapes back to their characters; any other backslash stays.
QString UnescapeXmlText(const QString& AText) {
  QString result;
  result.reserve(AText.size());
  for (qsizetype i = 0; i < AText.size(); ++i) {
    const QChar c = AText.at(i);
    if (c == u'\\' && i + 1 < AText.size() && AText.at(i + 1) == u'\\') {
      result += c;
      ++i;
      continue;
    }
    if (c == u'\\' && i + 5 < AText.size() && AText.at(i + 1) == u'u') {
      bool ok = false;
      const ushort unit = AText.mid(i + 2, 4).toUShort(&ok, 16);
      if (ok) {
        result += QChar(unit);
        i += 5;
        continue;
      }
    }
    result += c;
  }
  return result;
}

// Sets a text attribute, escaped where XML could not hold it, and notes the name.
void SetTextAttribute(xmlNode* ANode, const QByteArray& AName, const QString& AValue,
                      QByteArrayList& AEscaped) {
  if (!NeedsXmlEscape(AValue)) {
    xmlNewProp(ANode, X(AName), X(AValue.toUtf8()));
    return;
  }
  xmlNewProp(ANode, X(AName), X(EscapeXmlText(AValue).toUtf8()));
  AEscaped.append(AName);
}

void NoteEscapedAttributes(xmlNode* ANode, const QByteArrayList& AEscaped) {
  if (!AEscaped.isEmpty()) xmlNewProp(ANode, X(EscapedAttribute), X(AEscaped.join(' ')));
}

// ---------------------------------------------------------------------------
// Writing

QString ElementName(const TV_Vorlix& AObject) {
  return AObject.GetClassXMLName().mid(8);
}

void WriteElement(TV_Vorlix& AObject, xmlNode* AParent, TV_Vorlix::TTV_ClassXMLOptions AOptions) {
  if (IsBareVorlix(AObject)) return;
  TVorlixStoreBracket bracket(AObject);
  xmlNode* node = xmlNewChild(AParent, nullptr, X(ElementName(AObject).toUtf8()), nullptr);
  if (AObject.Ident() != 0) xmlNewProp(node, X("ID"), X(QByteArray::number(AObject.Ident())));

  if (TV_PropertyClass propertyClass = AObject.CollectionPropertyClass()) {
    xmlNewProp(node, X("PropertyClass"), X(PropertyClassTag(propertyClass).toUtf8()));
    for (TV_Object* item : AObject) {
      if (!item->Is<TV_Property>()) continue;
      xmlNode* itemNode = xmlNewChild(node, nullptr, X("Item"), nullptr);
      QByteArrayList escaped;
      SetTextAttribute(itemNode, "Value", ValueText(*static_cast<TV_Property*>(item)), escaped);
      NoteEscapedAttributes(itemNode, escaped);
    }
    return;
  }

  QByteArrayList escaped;
  for (TV_Object* item : ClassXMLWriteOrder(AObject)) {
    if (item->Is<TV_Property>()) {
      const auto* property = static_cast<const TV_Property*>(item);
      const QByteArray name =
          (u'P' + IntToZeroPadded(property->Ident(), 2) + property->ClassXMLIdent()).toUtf8();
      // An identifier held twice: the first item wins, as loading takes the first.
      if (xmlHasProp(node, X(name))) continue;
      SetTextAttribute(node, name, ValueText(*property), escaped);
    } else if (item->Is<TV_Vorlix>()) {
      WriteElement(*static_cast<TV_Vorlix*>(item), node, AOptions);
    }
  }
  NoteEscapedAttributes(node, escaped);
}

TXmlDoc BuildClassXMLDocument(TV_Vorlix& AObject, TV_Vorlix::TTV_ClassXMLOptions AOptions) {
  InitXmlLibrary();
  TXmlDoc doc(xmlNewDoc(X("1.0")));
  xmlNode* root = xmlNewDocNode(doc.get(), nullptr, X("VorlixClass"), nullptr);
  xmlDocSetRootElement(doc.get(), root);
  xmlNewProp(root, X("Version"), X("1.0"));
  WriteElement(AObject, root, AOptions);
  return doc;
}

// ---------------------------------------------------------------------------
// Reading

// Depth-first, each node before its children.
xmlNode* FindElement(xmlNode* AFirst, const QString& AName) {
  for (xmlNode* node = AFirst; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE &&
        FromX(node->name).compare(AName, Qt::CaseInsensitive) == 0)
      return node;
    if (xmlNode* found = FindElement(node->children, AName)) return found;
  }
  return nullptr;
}

// "P" + identifier + tag. The writer puts three digits for identifiers of
// 100 and above, so all digits after the "P" make the identifier.
bool SplitPropertyAttribute(const QString& AName, quint8& AIdent, QString& ATag) {
  if (!AName.startsWith(u'P')) return false;
  qsizetype end = 1;
  while (end < AName.size() && end < 4 && AName.at(end).isDigit() && AName.at(end).unicode() < 128)
    ++end;
  if (end == 1) return false;
  const int ident = AName.mid(1, end - 1).toInt();
  if (ident > 255) return false;
  AIdent = static_cast<quint8>(ident);
  ATag = AName.mid(end, 2);
  return true;
}

QStringList EscapedAttributesOf(xmlNode* AElement) {
  QString names;
  if (!FindAttribute(AElement, EscapedAttribute, names)) return {};
  return names.split(u' ', Qt::SkipEmptyParts);
}

// The attribute's value with the writer's escapes undone where the element says so.
QString TextAttributeValue(xmlAttr* AAttribute, const QStringList& AEscaped) {
  const QString value = AttributeValue(AAttribute);
  return AEscaped.contains(FromX(AAttribute->name)) ? UnescapeXmlText(value) : value;
}

void FillShadow(TV_VorlixLoaded& AShadow, xmlNode* AElement) {
  QString text;
  bool ok = false;
  const int ident = FindAttribute(AElement, "ID", text) ? text.trimmed().toInt(&ok) : 0;
  AShadow.SetIdent(ok && ident >= 0 && ident <= 255 ? static_cast<quint8>(ident) : 0);

  QString tag;
  if (FindAttribute(AElement, "PropertyClass", tag)) {
    for (xmlNode* child = AElement->children; child; child = child->next) {
      QString value;
      if (child->type != XML_ELEMENT_NODE || !FindAttribute(child, "Value", value)) continue;
      if (EscapedAttributesOf(child).contains(QStringLiteral("Value")))
        value = UnescapeXmlText(value);
      if (std::unique_ptr<TV_Property> property = ReadProperty(tag, value)) {
        property->SetIdent(0);
        AShadow.Insert(std::move(property));
      }
    }
    return;
  }

  const QStringList escaped = EscapedAttributesOf(AElement);
  for (xmlAttr* a = AElement->properties; a; a = a->next) {
    quint8 propertyIdent = 0;
    if (!SplitPropertyAttribute(FromX(a->name), propertyIdent, tag)) continue;
    if (std::unique_ptr<TV_Property> property = ReadProperty(tag, TextAttributeValue(a, escaped))) {
      property->SetIdent(propertyIdent);
      AShadow.Insert(std::move(property));
    }
  }
  for (xmlNode* child = AElement->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    quint16 number = 0;
    try {
      number =
          VorlixClassRegistry().GetVorlixClassGUID(QStringLiteral("TVClass_") + FromX(child->name));
    } catch (const EVorlixError&) {
      continue;
    }
    if (!VorlixClassRegistry().GetStoredVorlixClass(number)) continue;
    auto childShadow = TV_Vorlix::Create<TV_VorlixLoaded>();
    childShadow->LoadedVorlixClassID = number;
    FillShadow(*childShadow, child);
    AShadow.Insert(std::move(childShadow));
  }
}

void LoadClassXMLBytes(TV_Vorlix& AObject, const QByteArray& ABytes, const char* AEncoding) {
  TXmlDoc doc = ParseDocument(ABytes, AEncoding);
  xmlNode* element = FindElement(doc->children, ElementName(AObject));
  if (!element) throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);
  auto shadow = TV_Vorlix::Create<TV_VorlixLoaded>();
  shadow->LoadedVorlixClassID = RegisteredClassNumber(AObject.ClassType());
  FillShadow(*shadow, element);
  AObject.LoadFromShadow(std::move(shadow));
}

} // namespace

// ---------------------------------------------------------------------------
// Shared pieces

void TXmlDocumentFree::operator()(_xmlDoc* ADoc) const {
  xmlFreeDoc(ADoc);
}

TXmlDocument ParseXMLDocument(const QByteArray& ABytes) {
  return TXmlDocument(ParseDocument(ABytes, nullptr).release());
}

std::vector<TV_Object*> ClassXMLWriteOrder(const TV_Vorlix& AObject) {
  std::vector<TV_Object*> items;
  items.reserve(static_cast<size_t>(AObject.Count()));
  for (TV_Object* item : AObject)
    items.push_back(item);
  if (!items.empty() && items.front()->Ident() != 0) {
    std::stable_sort(items.begin(), items.end(), [](const TV_Object* A, const TV_Object* B) {
      return A->Ident() < B->Ident();
    });
  }
  return items;
}

bool IsBareVorlix(const TV_Vorlix& AObject) {
  return &AObject.ClassType() == &TV_Vorlix::StaticClass();
}

quint16 RegisteredClassNumber(const TV_ClassInfo& AClass) {
  try {
    return VorlixClassRegistry().GetVorlixClassGUID(AClass.ClassName());
  } catch (const EVorlixError&) {
    return 0;
  }
}

QByteArray ReadClassTextFile(const QString& AFileName) {
  QFile file(AFileName);
  if (!QFileInfo(AFileName).isFile()) throw EVorlixError::CreateResFmt(3692, {AFileName});
  if (!file.open(QIODevice::ReadOnly))
    throw EVorlixError::CreateStr(file.errorString(), TVorlixErrorCategorie::EC_IOError);
  return file.readAll();
}

void WriteClassTextFile(const QString& AFileName, const QByteArray& ABytes) {
  QSaveFile file(AFileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size() || !file.commit())
    throw EVorlixError::CreateStr(
        QStringLiteral("Unable to write file %1: %2").arg(AFileName, file.errorString()),
        TVorlixErrorCategorie::EC_IOError);
}

// ---------------------------------------------------------------------------
// Class XML

QString TV_Vorlix::GetClassXMLName() const {
  // Classes renamed since keep the names older files and programs know.
  static const struct {
    const char* Class;
    const char* Stored;
  } Aliases[] = {
      {"TVClass_OstrelO_Foundation", "TVClass_OstrelO_Action"},
      {"TVClass_OstrelO_Foundations", "TVClass_OstrelO_Actions"},
  };
  const QString name = ClassName();
  for (const auto& alias : Aliases) {
    if (name.compare(QLatin1String(alias.Class), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(alias.Stored);
  }
  return name;
}

void TV_Vorlix::SaveToClassXMLStream(TVorlixStream& S, TTV_ClassXMLOptions AClassXMLOptions) {
  TXmlDoc doc = BuildClassXMLDocument(*this, AClassXMLOptions);
  S.Write(DumpDocument(doc.get(), "UTF-8"));
}

void TV_Vorlix::SaveToClassXMLFile(const QString& AFileName, TTV_ClassXMLOptions AClassXMLOptions) {
  TVorlixStream stream;
  SaveToClassXMLStream(stream, AClassXMLOptions);
  WriteClassTextFile(AFileName, stream.Data());
}

QString TV_Vorlix::SaveToClassXMLString(TTV_ClassXMLOptions AClassXMLOptions) {
  TVorlixStream stream;
  SaveToClassXMLStream(stream, AClassXMLOptions);
  return QString::fromUtf8(stream.Data());
}

void TV_Vorlix::LoadFromClassXMLStream(TVorlixStream& S) {
  const QByteArray bytes = S.ReadBytes(S.Remaining());
  LoadClassXMLBytes(*this, bytes, nullptr);
}

void TV_Vorlix::LoadFromClassXMLFile(const QString& AFileName) {
  LoadClassTextFile(AFileName, [&] {
    TVorlixStream stream(ReadClassTextFile(AFileName));
    LoadFromClassXMLStream(stream);
  });
}

void TV_Vorlix::LoadFromClassXMLString(const QString& AXML) {
  // A text is already decoded: whatever the declaration names, its UTF-8 form is read.
  LoadClassXMLBytes(*this, AXML.toUtf8(), "UTF-8");
}

void TV_Vorlix::LoadFromClassXMLVariant(const QVariant& V) {
  QByteArray bytes;
  if (V.metaType().id() == QMetaType::QByteArray) {
    bytes = V.toByteArray();
  } else if (V.metaType().id() == QMetaType::QVariantList) {
    for (const QVariant& element : V.toList())
      bytes.append(static_cast<char>(VarToInt32(element)));
  } else {
    throw EVariantTypeCastError(QStringLiteral("Invalid variant type conversion: no byte array"));
  }
  TVorlixStream stream(bytes);
  LoadFromClassXMLStream(stream);
}

QString TV_Vorlix::DebugXML(const QString& ASuffix) {
  // The user's own cache folder, closed to others, and a new file of a name no
  // one can foresee: a shared temporary folder would let others read the
  // settings or plant a link where the file is written.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder) || QFileInfo(folder).isSymLink() ||
      QFileInfo(folder).ownerId() != ::getuid() ||
      !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner))
    throw EVorlixError::CreateStr(
        QStringLiteral("The cache folder %1 cannot hold the class XML").arg(folder),
        TVorlixErrorCategorie::EC_IOError);
  TVorlixStream stream;
  SaveToClassXMLStream(stream, TTV_ClassXMLOptions());
  QTemporaryFile file(QDir(folder).filePath(ClassName() + ASuffix + QStringLiteral("-XXXXXX.XML")));
  file.setAutoRemove(false);
  if (!file.open() || file.write(stream.Data()) != stream.Data().size() || !file.flush())
    throw EVorlixError::CreateStr(
        QStringLiteral("Unable to write file %1: %2").arg(file.fileName(), file.errorString()),
        TVorlixErrorCategorie::EC_IOError);
  return file.fileName();
}

// ---------------------------------------------------------------------------
// User XML

xmlNode* TV_Vorlix::TVStoreXML(xmlNode* /*AParentNode*/) {
  return nullptr;
}

void TV_Vorlix::TVStoreXMLCollection(xmlNode* AParentNode) {
  for (TV_Object* item : *this) {
    if (item->Is<TV_Vorlix>()) static_cast<TV_Vorlix*>(item)->TVStoreXML(AParentNode);
  }
}

namespace {
TXmlDoc BuildUserXMLDocument(TV_Vorlix& AObject) {
  InitXmlLibrary();
  TXmlDoc doc(xmlNewDoc(X("1.0")));
  AObject.TVStoreXML(reinterpret_cast<xmlNode*>(doc.get()));
  return doc;
}
} // namespace

void TV_Vorlix::SaveToXMLFile(const QString& AFileName) {
  TXmlDoc doc = BuildUserXMLDocument(*this);
  WriteClassTextFile(AFileName, DumpDocument(doc.get(), "UTF-8"));
}

void TV_Vorlix::SaveToXMLStream(TVorlixStream& AStream) {
  TXmlDoc doc = BuildUserXMLDocument(*this);
  AStream.Write(DumpDocument(doc.get(), "UTF-8"));
}

QString TV_Vorlix::SaveToXMLString() {
  TXmlDoc doc = BuildUserXMLDocument(*this);
  return QString::fromUtf8(DumpDocument(doc.get(), "UTF-8"));
}

QString TV_Vorlix::SaveToXMLString(const QString& AEncodingName) {
  TXmlDoc doc = BuildUserXMLDocument(*this);
  QString text = QString::fromUtf8(DumpDocument(doc.get(), nullptr));
  const QString plain = QStringLiteral("<?xml version=\"1.0\"?>");
  const qsizetype at = text.indexOf(plain, 0, Qt::CaseInsensitive);
  if (at >= 0)
    text.replace(at, plain.size(),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(AEncodingName));
  return text;
}
