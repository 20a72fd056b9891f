// Pieces that class XML, class JSON and the class stream share: the order in
// which an object's items are written, the store hooks around writing, and
// whole-file access.
#pragma once

#include "core/TV_OBJ.h"
#include "util/VorlixError.h"

#include <memory>
#include <QByteArray>
#include <QString>
#include <vector>

// The items in the order stored texts list them: by ascending identifier when
// the first item has one (equal identifiers keep their list order), else in
// list order. The object's own list is not touched.
std::vector<TV_Object*> ClassXMLWriteOrder(const TV_Vorlix& AObject);

// True for an object of exactly TV_Vorlix, which stored texts leave out.
bool IsBareVorlix(const TV_Vorlix& AObject);

// The registry number of AClass; 0 when it is not registered.
quint16 RegisteredClassNumber(const TV_ClassInfo& AClass);

// BeforeTVStore now, AfterTVStore when the scope is left, also on failure.
class TVorlixStoreBracket {
public:
  explicit TVorlixStoreBracket(TV_Vorlix& AObject) : FObject(AObject) { FObject.BeforeTVStore(); }
  ~TVorlixStoreBracket() { FObject.AfterTVStore(); }
  TVorlixStoreBracket(const TVorlixStoreBracket&) = delete;
  TVorlixStoreBracket& operator=(const TVorlixStoreBracket&) = delete;

private:
  TV_Vorlix& FObject;
};

// A libxml2 document parsed the program's one safe way (no network, no DTD
// loading, no entities); raises EVorlixError for text that is no well-formed XML.
struct _xmlDoc;
struct TXmlDocumentFree {
  void operator()(_xmlDoc* ADoc) const;
};
using TXmlDocument = std::unique_ptr<_xmlDoc, TXmlDocumentFree>;
TXmlDocument ParseXMLDocument(const QByteArray& ABytes);

// The whole file; raises EVorlixError 3692 for a file that does not exist.
QByteArray ReadClassTextFile(const QString& AFileName);
// Replaces the file atomically; raises EVorlixError when it cannot be written.
void WriteClassTextFile(const QString& AFileName, const QByteArray& ABytes);
// Runs ALoad; every failure gains the line naming the file.
template <class TLoad> void LoadClassTextFile(const QString& AFileName, TLoad ALoad) {
  try {
    ALoad();
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1686, {AFileName},
                          TVorlixErrorCategorie::EC_IOError);
  }
}
