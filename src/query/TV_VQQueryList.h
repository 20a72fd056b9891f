// The lists in which single queries live: those of a stored query (with its
// sequence queries) and the frame-query list of an object frame.
#pragma once

#include "core/TV_OBJ.h"
#include "query/TV_VQQuery.h"

#include <QStringList>

enum TVQ_SingleQueriesSort : quint8 { vqsqs_NoSort = 0, vqsqs_AscSort = 1, vqsqs_DescSort = 2 };

class TVClass_VQSingleQueries : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQSingleQueries, TV_Vorlix)
public:
  TVClass_VQSingleQuery* QueryAt(qint32 AIndex) const;
  TVClass_VQSingleQuery* AddQuery() { return AddClassToCollection<TVClass_VQSingleQuery>(); }
  bool HasParams() const;
  void ClearLoadedResults();
  void ClearParams();
  // Case ignored; nil when none.
  TVClass_VQSingleQuery* FindQuery(const QString& AName) const;
  // One tab-list entry per single query, as layout elements name their data sources.
  void GetFrameQueryDataSources(QStringList& AList) const;
  // AName as GetFrameQueryDataSources writes it: "-> " and the query name.
  TVClass_VQSingleQuery* FindByGraphicDataSourceName(const QString& AName) const;
  void RemoveEmbeddedLayoutQueries(qint32 AEmbeddedLayoutLayer);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 58; }
  quint16 GetClassChangeMsg() const override { return 305; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  void ListViewUI_AddClasses(TVorlixObjectRefCollection<TV_Object>& AListViewClasses) override;

protected:
  void InitClassProperties() override;
};

class TVClass_VQQueries : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQQueries, TV_Vorlix)
public:
  TVClass_VQSingleQueries* SingleQueries() const { return GetChild<TVClass_VQSingleQueries>(1); }
  TVQ_SingleQueriesSort SortType() const {
    return static_cast<TVQ_SingleQueriesSort>(GetPVByte(2));
  }
  void SetSortType(TVQ_SingleQueriesSort AValue) { SetPVByte(2, AValue); }
  bool ExecuteSequence() const { return GetPVBoolean(3); }
  void SetExecuteSequence(bool AValue) { SetPVBoolean(3, AValue); }
  TVClass_VQSingleQueries* SequenceQueries() const { return GetChild<TVClass_VQSingleQueries>(4); }

  quint16 GetClassChangeMsg() const override { return 305; }
};

class TVClass_VQFrameQueries : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQFrameQueries, TV_Vorlix)
public:
  TVClass_VQSingleQueries* Queries() const { return GetChild<TVClass_VQSingleQueries>(1); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 260; }
  quint16 GetClassChangeMsg() const override { return 305; }
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitHelp() override { SetHelpClassID(7830); }
};
