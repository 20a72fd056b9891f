// The program's list of layer-query files: the folders searched for ".VLQ"
// files, the queries loaded so far (each once, shared by all callers) and
// the syntax classes of the object types.
#pragma once

#include "query/TV_SVQ_LayerQuery.h"

#include <memory>
#include <QStringList>
#include <vector>

class TVClass_ObjectTypeDefinitions;
class TVClass_Record;
class TVClass_Table;
struct TLayerSign;

class TSVQ_LayerQueries {
public:
  // Searches the query definition folder and the user's folders of the settings.
  TSVQ_LayerQueries();

  static QString GetSystemFolder();
  // Refreshes FileNames when a new search is due.
  void GetFileNames();
  void GetLayerQueries() { GetFileNames(); }
  // Refreshes and fills AList with "<file base name> [<index>]" per file.
  void GetLayerQueriesList(QStringList& AList);
  // The file of such a selection text; empty for a missing or wrong index.
  QString GetIndexFileName(const QString& AAuswahl) const;
  // Searches the folders of ANewPaths besides the system folder and keeps the
  // user's folders in the settings.
  void SetSearchPath(const QStringList& ANewPaths);
  void AddSearchPath(const QString& ANewPath);
  // The loaded query of that file (ignoring case); nil when not loaded.
  TVClass_SVQ_LayerQuery* GetLayerQuery(const QString& AFileName) const;
  // The loaded query, else the file loaded now; nil when the file is missing.
  TVClass_SVQ_LayerQuery* LoadLayerQuery(const QString& AFileName);
  void UnLoadLayerQuery(TVClass_SVQ_LayerQuery* ALayerQuery);
  // Loads "<descriptor>.VLS" of the system library folder for every object
  // type that allows creating objects and marks it a syntax class. A file that
  // cannot be read, or a descriptor that cannot name a file, adds its error to
  // LoadErrors and the next object type follows.
  void LoadSyntaxClasses(const TVClass_ObjectTypeDefinitions& AOTD);
  void LoadSyntaxClasses(const TVClass_ObjectTypeDefinitions& AOTD, const QString& ASyslibFolder);
  // The loaded syntax class of an object type; nil when none.
  TVClass_SVQ_LayerQuery* GetSyntaxClass(const QString& AObjectTypeDesc) const;
  // The syntax classification named after a layer table; -1 when none.
  qint32 GetSyntaxOperationID(const QString& AObjectTypeDesc, const QString& ALayerTabDesc) const;
  // The name of the first syntax layer classification the main layer of
  // TheRecord matches; empty when none or without a syntax class.
  QString SVQMain_CheckSchichtSyntaxVLS(const TVorlixObjectLayerQueryInfo& AInfo,
                                        const TVClass_Table* TheTab, TVClass_Record* TheRecord);
  // Classifies one layer record with classification AClassificationID of the
  // query file and describes the main layer and its components in AResultText.
  bool SVQMain_LayerQueryPreview(const QString& AVLQFileName, quint16 AClassificationID,
                                 const TVorlixObjectLayerQueryInfo& AInfo,
                                 const TVClass_Table* ALayerTable, TVClass_Record* ALayerRecord,
                                 QString& AResultSignDesc, TLayerSign& AResultLayerSign,
                                 QStringList& AResultText);

  bool DoNewSearch = true;
  QString SearchFolders;
  QStringList FileNames;
  // One line per syntax-class file that could not be loaded.
  QStringList LoadErrors;
  qint32 QueryCount() const { return static_cast<qint32>(FQueries.size()); }

private:
  std::vector<std::unique_ptr<TVClass_SVQ_LayerQuery>> FQueries;
};

// The shared instance; nil before CreateVorlixLayerQueries and after FreeVorlixLayerQueries.
TSVQ_LayerQueries* VorlixLayerQueries();
void CreateVorlixLayerQueries();
void FreeVorlixLayerQueries();
