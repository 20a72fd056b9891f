#include "query/TV_VQQueryList.h"

#include "core/VorlixResText.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VQSingleQueries, TV_Vorlix, {
  {0,       VType<TVClass_VQSingleQuery>,   {},                   ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQQueries, TV_Vorlix, {
  // ident  type                            default               JSON key
  {1,       VType<TVClass_VQSingleQueries>, {},                   "SingleQueries"},
  {2,       VType<TV_PropertyByte>,         quint8(vqsqs_NoSort), "SortType"},
  {3,       VType<TV_PropertyByte>,         false,                "ExecuteSequence"},
  {4,       VType<TVClass_VQSingleQueries>, {},                   "SequenceQueries"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQFrameQueries, TV_Vorlix, {
  {1,       VType<TVClass_VQSingleQueries>, {},                   "Queries"},
})
// clang-format on

namespace {

// The object query and its system-execution type, which name the list.
constexpr qint32 VQQueryClassID = 416;
constexpr quint8 SysExecuteQueryType = 6;
const QString GraphicSourcePrefix = QStringLiteral("-> ");

} // namespace

void TVClass_VQSingleQueries::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQSingleQuery>();
}

TVClass_VQSingleQuery* TVClass_VQSingleQueries::QueryAt(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_VQSingleQuery>() ? static_cast<TVClass_VQSingleQuery*>(item)
                                                   : nullptr;
}

bool TVClass_VQSingleQueries::HasParams() const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_VQSingleQuery* query = QueryAt(i); query && query->Where()->HasParams())
      return true;
  }
  return false;
}

void TVClass_VQSingleQueries::ClearLoadedResults() {
  for (qint32 i = 0; i < Count(); ++i) {
    if (TVClass_VQSingleQuery* query = QueryAt(i)) query->ClearLoadedResults();
  }
}

void TVClass_VQSingleQueries::ClearParams() {
  for (qint32 i = 0; i < Count(); ++i) {
    if (TVClass_VQSingleQuery* query = QueryAt(i)) query->Where()->ClearParams();
  }
}

TVClass_VQSingleQuery* TVClass_VQSingleQueries::FindQuery(const QString& AName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_VQSingleQuery* query = QueryAt(i);
    if (query && query->QueryName().compare(AName, Qt::CaseInsensitive) == 0) return query;
  }
  return nullptr;
}

void TVClass_VQSingleQueries::GetFrameQueryDataSources(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_VQSingleQuery* query = QueryAt(i))
      TabList_AddListItem(AList,
                          LoadResText(5883) + QStringLiteral(" [") + GraphicSourcePrefix +
                              query->QueryName() + u']',
                          90);
  }
}

TVClass_VQSingleQuery*
TVClass_VQSingleQueries::FindByGraphicDataSourceName(const QString& AName) const {
  if (!AName.startsWith(GraphicSourcePrefix)) return nullptr;
  return FindQuery(AName.mid(GraphicSourcePrefix.size()));
}

void TVClass_VQSingleQueries::RemoveEmbeddedLayoutQueries(qint32 AEmbeddedLayoutLayer) {
  // Backwards, so that removing one never skips its neighbour.
  for (qint32 i = Count() - 1; i >= 0; --i) {
    const TVClass_VQSingleQuery* query = QueryAt(i);
    if (query && query->EmbeddedLayoutLayer == AEmbeddedLayoutLayer) AtFree(i);
  }
}

QString TVClass_VQSingleQueries::GetUserClassName() const {
  const TV_Vorlix* query = GetParentClass(VQQueryClassID);
  if (!query || query->GetPVByte(2) == SysExecuteQueryType) return LoadResText(2398);
  return LoadResText(3489);
}

void TVClass_VQSingleQueries::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_VQSingleQuery::StaticClass();
  ACollectionOptions.PropsMsg = GetClassChangeMsg();
  ACollectionOptions.HintRes = 3256;
  ACollectionOptions.MinItemCount = 0;
  ACollectionOptions.OrderImportant = false;
}

void TVClass_VQSingleQueries::ListViewUI_AddClasses(
    TVorlixObjectRefCollection<TV_Object>& AListViewClasses) {
  for (qint32 i = 0; i < Count(); ++i) {
    if (TVClass_VQSingleQuery* query = QueryAt(i); query && !query->IsInEmbeddedLayout())
      AListViewClasses.Add(query);
  }
}

QString TVClass_VQFrameQueries::GetUserClassName() const {
  return LoadResText(2991);
}

void TVClass_VQFrameQueries::TreeViewUI_CreateChildNodes() {
  TVClass_VQSingleQueries* queries = Queries();
  for (qint32 i = 0; i < queries->Count(); ++i) {
    if (TVClass_VQSingleQuery* query = queries->QueryAt(i); query && !query->IsInEmbeddedLayout())
      TreeViewUI_AddChildNode(query);
  }
}
