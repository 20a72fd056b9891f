#include "schema/dictionaries/VorlixXSLT.h"

#include "core/VorlixClassXML.h"
#include "core/VorlixResText.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "util/VorlixError.h"

#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxslt/extensions.h>
#include <libxslt/extra.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <libxslt/documents.h>

#include <cstdarg>
#include <memory>
#include <QRegularExpression>
#include <QStringList>

namespace {

const xmlChar* MsXslNamespace = reinterpret_cast<const xmlChar*>("urn:schemas-microsoft-com:xslt");

// Style sheets come with the standard files; they may not pull in other
// documents, neither by xsl:import/xsl:include nor by document().
xmlDoc* RefuseDocumentLoad(const xmlChar*, xmlDict*, int, void*, xsltLoadType) { return nullptr; }

void InitXSLT() {
  static const bool done = [] {
    xmlInitParser();
    xsltInit();
    // The sheets were written for a processor that offers node-set() under
    // the msxsl prefix; libxslt has the same function under its own name.
    xsltRegisterExtModuleFunction(reinterpret_cast<const xmlChar*>("node-set"), MsXslNamespace,
                                  xsltFunctionNodeSet);
    xsltSetLoaderFunc(RefuseDocumentLoad);
    return true;
  }();
  (void)done;
}

// Collects the processor's messages while one transform runs.
void CollectMessage(void* AContext, const char* AFormat, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, AFormat);
  vsnprintf(buffer, sizeof buffer, AFormat, args);
  va_end(args);
  static_cast<QString*>(AContext)->append(QString::fromUtf8(buffer));
}

class TGenericErrorScope {
public:
  explicit TGenericErrorScope(QString& AMessages) {
    xsltSetGenericErrorFunc(&AMessages, CollectMessage);
    xmlSetGenericErrorFunc(&AMessages, CollectMessage);
  }
  ~TGenericErrorScope() {
    xsltSetGenericErrorFunc(nullptr, nullptr);
    xmlSetGenericErrorFunc(nullptr, nullptr);
  }
  TGenericErrorScope(const TGenericErrorScope&) = delete;
  TGenericErrorScope& operator=(const TGenericErrorScope&) = delete;
};

struct TStylesheetFree {
  void operator()(xsltStylesheet* AStyle) const { xsltFreeStylesheet(AStyle); }
};
struct TContextFree {
  void operator()(xsltTransformContext* AContext) const { xsltFreeTransformContext(AContext); }
};
struct TPrefsFree {
  void operator()(xsltSecurityPrefs* APrefs) const { xsltFreeSecurityPrefs(APrefs); }
};
struct TDocFree {
  void operator()(xmlDoc* ADoc) const { xmlFreeDoc(ADoc); }
};

[[noreturn]] void RaiseTransformError(const QString& AMessages) {
  const QString text = AMessages.trimmed();
  throw EVorlixError::CreateStr(text.isEmpty() ? QStringLiteral("The XSL transformation failed")
                                               : text);
}

// Script extensions run code of their own, and xsl:result-document writes
// files (an XSLT 1.0 processor would skip it silently and give half a text):
// no style sheet may bring either. The name of the first one found.
QString RefusedElement(const xmlNode* ANode) {
  for (const xmlNode* node = ANode; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE || !node->ns) continue;
    const bool isXSLT = xmlStrEqual(node->ns->href, XSLT_NAMESPACE);
    if (!isXSLT && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>("script")))
      return QStringLiteral("script");
    if (isXSLT && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>("result-document")))
      return QStringLiteral("xsl:result-document");
    if (QString name = RefusedElement(node->children); !name.isEmpty()) return name;
  }
  return QString();
}

// The text goes to the parser as UTF-8, so a declared encoding must say so.
QByteArray StyleSheetBytes(const QString& AStyleSheet) {
  static const QRegularExpression declaredEncoding(
      QStringLiteral(R"(^(\s*<\?xml[^>]*?encoding\s*=\s*)(["'])[^"']*\2)"));
  QString text = AStyleSheet;
  text.replace(declaredEncoding, QStringLiteral("\\1\"UTF-8\""));
  return text.toUtf8();
}

std::unique_ptr<xsltSecurityPrefs, TPrefsFree> ForbiddingPrefs() {
  std::unique_ptr<xsltSecurityPrefs, TPrefsFree> prefs(xsltNewSecurityPrefs());
  for (xsltSecurityOption option : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE,
                                    XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                                    XSLT_SECPREF_WRITE_NETWORK})
    xsltSetSecurityPrefs(prefs.get(), option, xsltSecurityForbid);
  return prefs;
}

} // namespace

QString XSLTransformToText(xmlDoc* ADocument, const QString& AStyleSheet) {
  InitXSLT();
  TXmlDocument sheetDoc = ParseXMLDocument(StyleSheetBytes(AStyleSheet));
  if (const QString refused = RefusedElement(xmlDocGetRootElement(sheetDoc.get()));
      !refused.isEmpty())
    throw EVorlixError::CreateStr(
        QStringLiteral("The style sheet uses the element %1, which is not run").arg(refused));

  QString messages;
  TGenericErrorScope errorScope(messages);
  std::unique_ptr<xsltStylesheet, TStylesheetFree> style(xsltParseStylesheetDoc(sheetDoc.get()));
  if (!style) RaiseTransformError(messages);
  // The style sheet owns its document from here on.
  (void)sheetDoc.release();
  if (style->errors > 0) RaiseTransformError(messages);

  std::unique_ptr<xsltTransformContext, TContextFree> context(
      xsltNewTransformContext(style.get(), ADocument));
  if (!context) RaiseTransformError(messages);
  const auto prefs = ForbiddingPrefs();
  if (xsltSetCtxtSecurityPrefs(prefs.get(), context.get()) != 0) RaiseTransformError(messages);
  xsltSetTransformErrorFunc(context.get(), &messages, CollectMessage);

  std::unique_ptr<xmlDoc, TDocFree> result(
      xsltApplyStylesheetUser(style.get(), ADocument, nullptr, nullptr, nullptr, context.get()));
  if (!result || context->state != XSLT_STATE_OK) RaiseTransformError(messages);

  xmlChar* output = nullptr;
  int length = 0;
  if (xsltSaveResultToString(&output, &length, result.get(), style.get()) != 0)
    RaiseTransformError(messages);
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(output), length);
  xmlFree(output);
  return text;
}

QString UGLTransformLayerDocument(const std::function<void(xmlNode*)>& ABuildDocument,
                                  const TVClass_UGL_Conf_TransStyleSheet* AStyleSheet,
                                  const TVClass_UGL_Conf_Standard* AStandard) {
  try {
    std::unique_ptr<xmlDoc, TDocFree> document(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    if (!document)
      throw EVorlixError::CreateStr(QStringLiteral("No XML document could be created"));
    document->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
    if (ABuildDocument) ABuildDocument(reinterpret_cast<xmlNode*>(document.get()));
    return XSLTransformToText(document.get(), AStyleSheet ? AStyleSheet->Content() : QString());
  } catch (const EVorlixError&) {
    QString argument = AStandard ? AStandard->GetStyleSheetErrorDescription(AStyleSheet) : QString();
    if (AStyleSheet) argument += AStyleSheet->GetUserClassName();
    argument += QStringLiteral("\r\n\r\n");
    ReRaiseWithMessage(std::current_exception(), 2, LoadResText(4230) + u':', {argument});
  }
}
