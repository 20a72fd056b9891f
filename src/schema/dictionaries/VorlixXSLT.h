// XSL transforms of documents that the program builds in memory, by style
// sheets that arrive with standard files: parsed the program's one safe way,
// with the "msxsl:node-set" alias the sheets use, and run with no file
// access, no folder creation and no network.
#pragma once

#include <QString>

#include <functional>

struct _xmlDoc;
struct _xmlNode;
class TVClass_UGL_Conf_Standard;
class TVClass_UGL_Conf_TransStyleSheet;

// The output text of AStyleSheet applied to ADocument. Raises EVorlixError
// for a style sheet that is no well-formed XSLT, that uses a script
// extension, or whose transformation fails or tries to reach a file or the
// network.
QString XSLTransformToText(_xmlDoc* ADocument, const QString& AStyleSheet);

// The text that the sheet makes from a layer document, which ABuildDocument
// fills below the given document node of a fresh UTF-8 document. A failure
// of either step is raised again with text 4230 naming the standard and the
// sheet.
QString UGLTransformLayerDocument(const std::function<void(_xmlNode*)>& ABuildDocument,
                                  const TVClass_UGL_Conf_TransStyleSheet* AStyleSheet,
                                  const TVClass_UGL_Conf_Standard* AStandard);
