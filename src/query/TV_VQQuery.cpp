#include "query/TV_VQQuery.h"

#include "core/VorlixResText.h"
#include "data/records/TV_Selector.h"
#include "data/records/TV_Table.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_FieldDefs.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VQTable, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  {},      "TableName"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQTables, TV_Vorlix, {
  {0,       VType<TVClass_VQTable>,    {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQTemplateJoin, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  {},      "From"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQTemplateDestFields, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  {},        "DestPRJIDField"},
  {2,       VType<TV_PropertyString>,  {},        "DestLOCIDField"},
  {3,       VType<TV_PropertyString>,  {},        "DestINVIDField"},
  {4,       VType<TV_PropertyString>,  "XCOORD",  "DestXCOORDField"},
  {5,       VType<TV_PropertyString>,  "YCOORD",  "DestYCOORDField"},
  {6,       VType<TV_PropertyString>,  "INVID",   "DestOIDField"},
  {7,       VType<TV_PropertyString>,  "EPSG",    "DestEPSGField"},
  {8,       VType<TV_PropertyString>,  {},        "DestWKTField"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQTemplateWhereFields, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  {},      "WherePRJIDField"},
  {2,       VType<TV_PropertyString>,  {},      "WhereLOCIDField"},
  {3,       VType<TV_PropertyString>,  {},      "WhereINVIDField"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQTemplateDef, TV_Vorlix, {
  {1,       VType<TVClass_VQTemplateJoin>,        {},    "TemplateJoin"},
  {2,       VType<TVClass_VQTemplateDestFields>,  {},    "TemplateDestFields"},
  {3,       VType<TVClass_VQTemplateWhereFields>, {},    "TemplateWhereFields"},
  {4,       VType<TV_PropertyByte>,               true,  "VOMDistinct"},
  {5,       VType<TV_PropertyByte>,               false, "IgnoreSQLError"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQVisual, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  {},                   "FieldName"},
  {2,       VType<TV_PropertyString>,  {},                   "ExtendText"},
  {3,       VType<TV_PropertyByte>,    quint8(vqvs_AscSort), "SortType"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQVisuals, TV_Vorlix, {
  {0,       VType<TVClass_VQVisual>,   {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQOrder, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  {},                   "FieldName"},
  {2,       VType<TV_PropertyByte>,    quint8(vqvo_AscSort), "SortType"},
  {3,       VType<TV_PropertyByte>,    true,                 "UseVOM"},
  {4,       VType<TV_PropertyByte>,    true,                 "UseDB"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQOrders, TV_Vorlix, {
  {0,       VType<TVClass_VQOrder>,    {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQResultField, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  {},      "FieldName"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQResultFields, TV_Vorlix, {
  {0,       VType<TVClass_VQResultField>, {},   ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQUserSQL, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  {},      "SQL"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQSingleQuery, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,       {},                        "QueryName"},
  {2,       VType<TV_PropertyByte>,         quint8(vqsqt_UserTemplate), "QueryType"},
  {3,       VType<TVClass_VQTables>,        {},                        "Tables"},
  {4,       VType<TVClass_VQTemplateDef>,   {},                        "TemplateDef"},
  {5,       VType<TVClass_VQWhere>,         {},                        "Where"},
  {6,       VType<TVClass_VQVisuals>,       {},                        "Visuals"},
  {7,       VType<TVClass_VQUserSQL>,       {},                        "UserSQL"},
  {8,       VType<TV_PropertyByte>,         false,                     "PreviewTableValues"},
  {9,       VType<TV_PropertyString>,       {},                        "QueryDescription"},
  {10,      VType<TVClass_VQOrders>,        {},                        "Orders"},
  {11,      VType<TVClass_VQResultFields>,  {},                        "ResultFields"},
  {12,      VType<TV_PropertyByte>,         false,                     "AndTree"},
  {13,      VType<TV_PropertyString>,       {},                        "VisualMacro"},
  {14,      VType<TV_PropertyString>,       {},                        "VisualUpdateMacro"},
  {15,      VType<TV_PropertyByte>,         false,                     "DetectDateTimeFields"},
})
// clang-format on

namespace {

// Class number of the frame-query list, which changes how the parts show.
constexpr qint32 VQFrameQueriesClassID = 520;
constexpr qint32 VQSingleQueriesClassID = 414;
// Class number of the publication SQL element.
constexpr qint32 PublicationSQLElementClassID = 1193;

QString TablePart(const QString& AFieldName) {
  return AFieldName.section(u'.', 0, 0);
}

bool SameTable(const QString& AFieldName, const QString& ATableName) {
  return TablePart(AFieldName).compare(ATableName, Qt::CaseInsensitive) == 0;
}

QString NameOrNotDefined(const QString& AName) {
  return AName.isEmpty() ? LoadResText(3469) : AName;
}

QString JoinNonEmpty(const QString& A, const QString& B, const QString& ASeparator) {
  if (A.isEmpty()) return B;
  if (B.isEmpty()) return A;
  return A + ASeparator + B;
}

// A text value in single quotes, inner quotes doubled.
QString Quoted(const QString& AText) {
  return u'\'' + QString(AText).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The lists report their own change number as that of their items' properties.
void ListInfo(const TV_Vorlix& AList, TCollectionOptions& AOptions, TV_VorlixClass AItemClass) {
  AOptions.CollectionClass = AItemClass;
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.PropsMsg = AList.ClassChangeMsg();
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
}

template <class T> T* ItemAt(const TV_Vorlix& AList, qint32 AIndex) {
  TV_Vorlix* item = AList.CollectionItemClass(AIndex);
  return item && item->Is<T>() ? static_cast<T*>(item) : nullptr;
}

template <class T> bool AnyFieldOfTable(const TV_Vorlix& AList, const QString& ATableName) {
  for (qint32 i = 0; i < AList.Count(); ++i) {
    if (const T* item = ItemAt<T>(AList, i); item && SameTable(item->FieldName(), ATableName))
      return true;
  }
  return false;
}

} // namespace

// --- Cached results

TLoadedSingleQueryResult::TLoadedSingleQueryResult()
    : FResultTable(TV_Vorlix::CreateRoot<TVClass_Table>()) {}

TLoadedSingleQueryResult::~TLoadedSingleQueryResult() = default;

TLoadedSingleQueryResult* TLoadedSingleQueryResults::Add() {
  FItems.push_back(std::make_unique<TLoadedSingleQueryResult>());
  return FItems.back().get();
}

TLoadedSingleQueryResult* TLoadedSingleQueryResults::FindResult(TVQResultObjectType AObjectType,
                                                                const QString& AINVID) const {
  for (const auto& item : FItems) {
    if (item->ResultObjectType == AObjectType && item->ResultINVID == AINVID) return item.get();
  }
  return nullptr;
}

void TLoadedSingleQueryResults::ClearEmptyINVIDResults() {
  std::erase_if(FItems, [](const auto& AItem) { return AItem->ResultINVID.isEmpty(); });
}

// --- Tables

QString TVClass_VQTable::GetUserClassName() const {
  return NameOrNotDefined(TableName());
}

void TVClass_VQTable::InitHelp() {
  SetHelpClassID(HasAsParent(PublicationSQLElementClassID) ? 10614 : 6894);
}

void TVClass_VQTables::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQTable>();
}

QString TVClass_VQTables::GetUserClassName() const {
  return LoadResText(1137);
}

void TVClass_VQTables::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ListInfo(*this, ACollectionOptions, &TVClass_VQTable::StaticClass());
  ACollectionOptions.OrderImportant = false;
}

TVClass_VQTable* TVClass_VQTables::TableAt(qint32 AIndex) const {
  return ItemAt<TVClass_VQTable>(*this, AIndex);
}

TVClass_VQTable* TVClass_VQTables::AddTable(const QString& ATableName) {
  auto* table = AddClassToCollection<TVClass_VQTable>();
  table->SetTableName(ATableName);
  return table;
}

void TVClass_VQTables::AddTables(const QStringList& AList) {
  for (const QString& name : AList)
    AddTable(name);
}

void TVClass_VQTables::GetTableNames(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_VQTable* table = TableAt(i)) AList.append(table->TableName());
  }
}

bool TVClass_VQTables::HasTable(const QString& ATableName) const {
  QStringList names;
  GetTableNames(names);
  return names.contains(ATableName, Qt::CaseInsensitive);
}

QString TVClass_VQTables::TablesSelectAll() const {
  QStringList parts;
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_VQTable* table = TableAt(i)) parts.append(table->TableName() + ".*");
  }
  return parts.join(u',');
}

QString TVClass_VQTables::AddDBOwnerNames(const QString& ADBOwner, const QString& ASQL) const {
  if (ADBOwner.isEmpty()) return ASQL;
  QStringList names;
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQTable* table = TableAt(i);
    if (table && !names.contains(table->TableName(), Qt::CaseInsensitive))
      names.append(table->TableName());
  }
  std::sort(names.begin(), names.end(), [](const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
  // A name that begins with an earlier one is prefixed through that one.
  QStringList kept;
  for (const QString& name : names) {
    const bool covered = std::any_of(kept.begin(), kept.end(), [&](const QString& AShorter) {
      return name.startsWith(AShorter, Qt::CaseInsensitive);
    });
    if (!covered && !name.isEmpty()) kept.append(name);
  }
  QString result = ASQL;
  for (const QString& name : kept) {
    QString replaced;
    qsizetype from = 0;
    for (qsizetype at = result.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
         at = result.indexOf(name, from, Qt::CaseInsensitive)) {
      replaced += result.mid(from, at - from) + ADBOwner + result.mid(at, name.size());
      from = at + name.size();
    }
    result = replaced + result.mid(from);
  }
  return result;
}

QString TVClass_VQTables::GetFullMESTableName(const QString& ATableSetPrefix,
                                              const QString& ADatTypeDesc) const {
  const QString prefix = ATableSetPrefix + QStringLiteral("_MES_");
  static const QStringList Kinds = {QStringLiteral("TAB01"), QStringLiteral("VAL01"),
                                    QStringLiteral("TXT01"), QStringLiteral("DAT01")};
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQTable* table = TableAt(i);
    if (!table || !table->TableName().startsWith(prefix)) continue;
    const QString rest = table->TableName().mid(prefix.size());
    if (Kinds.contains(rest.mid(3, 5), Qt::CaseInsensitive) &&
        rest.left(3).compare(ADatTypeDesc, Qt::CaseInsensitive) == 0)
      return table->TableName();
  }
  return QString();
}

// --- Template definition

QString TVClass_VQTemplateJoin::GetUserClassName() const {
  return LoadResText(3473);
}

QString TVClass_VQTemplateDestFields::GetUserClassName() const {
  return LoadResText(3036);
}

QString TVClass_VQTemplateWhereFields::GetUserClassName() const {
  return LoadResText(3474);
}

bool TVClass_VQTemplateDef::IsInGraphic() const {
  return HasAsParent(VQFrameQueriesClassID);
}

bool TVClass_VQTemplateDef::Dest_PRJIDLOCID_Defined() const {
  const TVClass_VQTemplateDestFields* dest = TemplateDestFields();
  return !dest->DestPRJIDField().isEmpty() && !dest->DestLOCIDField().isEmpty();
}

bool TVClass_VQTemplateDef::Dest_INVID_Defined() const {
  return !TemplateDestFields()->DestINVIDField().isEmpty();
}

QString TVClass_VQTemplateDef::GetUserClassName() const {
  return LoadResText(3219);
}

void TVClass_VQTemplateDef::TreeViewUI_CreateChildNodes() {
  TreeViewUI_AddChildNode(TemplateJoin());
  TreeViewUI_AddChildNode(TemplateDestFields());
  if (!IsInGraphic()) TreeViewUI_AddChildNode(TemplateWhereFields());
}

// --- Visuals

QString TVClass_VQVisual::GetUserClassName() const {
  return FieldName().isEmpty() ? LoadResText(3469) : FieldName() + ExtendText();
}

qint32 TVClass_VQVisual::GetImageIndex() const {
  switch (SortType()) {
  case vqvs_AscSort:
    return 254;
  case vqvs_DescSort:
    return 255;
  default:
    return 155;
  }
}

void TVClass_VQVisuals::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQVisual>();
}

QString TVClass_VQVisuals::GetUserClassName() const {
  return LoadResText(1950);
}

void TVClass_VQVisuals::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ListInfo(*this, ACollectionOptions, &TVClass_VQVisual::StaticClass());
}

TVClass_VQVisual* TVClass_VQVisuals::VisualAt(qint32 AIndex) const {
  return ItemAt<TVClass_VQVisual>(*this, AIndex);
}

TVClass_VQVisual* TVClass_VQVisuals::AddVisual() {
  return AddClassToCollection<TVClass_VQVisual>();
}

TVClass_VQVisual* TVClass_VQVisuals::AddVisual(const QString& AFieldName) {
  TVClass_VQVisual* visual = AddVisual();
  visual->SetFieldName(AFieldName);
  return visual;
}

TVClass_VQVisual* TVClass_VQVisuals::AddVisual(const QString& AFieldName,
                                               const QString& AExtendText) {
  TVClass_VQVisual* visual = AddVisual(AFieldName);
  visual->SetExtendText(AExtendText);
  return visual;
}

TVClass_VQVisual* TVClass_VQVisuals::AddVisual(const QString& AFieldName,
                                               const QString& AExtendText,
                                               TVQ_VisualSort ASortType) {
  TVClass_VQVisual* visual = AddVisual(AFieldName, AExtendText);
  visual->SetSortType(ASortType);
  return visual;
}

bool TVClass_VQVisuals::HasTable(const QString& ATableName) const {
  return AnyFieldOfTable<TVClass_VQVisual>(*this, ATableName);
}

void TVClass_VQVisuals::AddToSelectList(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_VQVisual* visual = VisualAt(i); visual && !visual->FieldName().isEmpty())
      AList.append(visual->FieldName());
  }
}

QString TVClass_VQVisuals::GetFieldList() const {
  QStringList fields;
  AddToSelectList(fields);
  return fields.join(QStringLiteral(", "));
}

QString TVClass_VQVisuals::GetOrderBy() const {
  QStringList parts;
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQVisual* visual = VisualAt(i);
    if (!visual || visual->FieldName().isEmpty() || visual->SortType() == vqvs_NoSort) continue;
    parts.append(visual->FieldName() +
                 (visual->SortType() == vqvs_DescSort ? QStringLiteral(" DESC") : QString()));
  }
  return parts.join(QStringLiteral(", "));
}

QString TVClass_VQVisuals::GetOrderBy(const QStringList& AFieldList) const {
  QStringList parts;
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQVisual* visual = VisualAt(i);
    if (!visual || !AFieldList.contains(visual->FieldName()) || visual->SortType() == vqvs_NoSort)
      continue;
    parts.append(visual->FieldName() +
                 (visual->SortType() == vqvs_DescSort ? QStringLiteral(" DESC") : QString()));
  }
  return parts.join(QStringLiteral(", "));
}

// --- Orders

QString TVClass_VQOrder::GetUserClassName() const {
  return NameOrNotDefined(FieldName());
}

void TVClass_VQOrders::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQOrder>();
}

QString TVClass_VQOrders::GetUserClassName() const {
  return LoadResText(3584);
}

void TVClass_VQOrders::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ListInfo(*this, ACollectionOptions, &TVClass_VQOrder::StaticClass());
}

TVClass_VQOrder* TVClass_VQOrders::OrderAt(qint32 AIndex) const {
  return ItemAt<TVClass_VQOrder>(*this, AIndex);
}

TVClass_VQOrder* TVClass_VQOrders::AddOrder() {
  return AddClassToCollection<TVClass_VQOrder>();
}

TVClass_VQOrder* TVClass_VQOrders::AddOrder(const QString& AFieldName) {
  TVClass_VQOrder* order = AddOrder();
  order->SetFieldName(AFieldName);
  return order;
}

bool TVClass_VQOrders::HasTable(const QString& ATableName) const {
  return AnyFieldOfTable<TVClass_VQOrder>(*this, ATableName);
}

namespace {

bool OrderUsed(const TVClass_VQOrder* AOrder, bool AForVOM) {
  return AOrder && !AOrder->FieldName().isEmpty() && (AForVOM ? AOrder->UseVOM() : AOrder->UseDB());
}

QString OrderText(const TVClass_VQOrder* AOrder) {
  return AOrder->FieldName() +
         (AOrder->SortType() == vqvo_DescSort ? QStringLiteral(" DESC") : QString());
}

} // namespace

void TVClass_VQOrders::AddToSelectList(bool AForVOM, QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQOrder* order = OrderAt(i);
    if (OrderUsed(order, AForVOM) && !AList.contains(order->FieldName()))
      AList.append(order->FieldName());
  }
}

QString TVClass_VQOrders::GetOrderBy(bool AForVOM) const {
  QStringList parts;
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_VQOrder* order = OrderAt(i); OrderUsed(order, AForVOM))
      parts.append(OrderText(order));
  }
  return parts.join(QStringLiteral(", "));
}

QString TVClass_VQOrders::GetOrderBy(bool AForVOM, const QStringList& AFieldList) const {
  QStringList parts;
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQOrder* order = OrderAt(i);
    if (OrderUsed(order, AForVOM) && AFieldList.contains(order->FieldName()))
      parts.append(OrderText(order));
  }
  return parts.join(QStringLiteral(", "));
}

// --- Result fields and user SQL

QString TVClass_VQResultField::GetUserClassName() const {
  return NameOrNotDefined(FieldName());
}

void TVClass_VQResultFields::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQResultField>();
}

QString TVClass_VQResultFields::GetUserClassName() const {
  if (HasAsParent(VQFrameQueriesClassID)) return LoadResText(3036);
  return LoadResText(3036) + QStringLiteral(" (") + LoadResText(5830) + u')';
}

void TVClass_VQResultFields::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ListInfo(*this, ACollectionOptions, &TVClass_VQResultField::StaticClass());
}

TVClass_VQResultField* TVClass_VQResultFields::ResultFieldAt(qint32 AIndex) const {
  return ItemAt<TVClass_VQResultField>(*this, AIndex);
}

TVClass_VQResultField* TVClass_VQResultFields::AddResultField(const QString& AFieldName) {
  auto* field = AddClassToCollection<TVClass_VQResultField>();
  field->SetFieldName(AFieldName);
  return field;
}

bool TVClass_VQResultFields::HasTable(const QString& ATableName) const {
  return AnyFieldOfTable<TVClass_VQResultField>(*this, ATableName);
}

void TVClass_VQResultFields::AddToSelectList(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQResultField* field = ResultFieldAt(i);
    if (field && !AList.contains(field->FieldName())) AList.append(field->FieldName());
  }
}

QString TVClass_VQUserSQL::GetUserClassName() const {
  return LoadResText(1949);
}

// --- Single query

TVClass_VQSingleQuery::~TVClass_VQSingleQuery() = default;

void TVClass_VQSingleQuery::InitClassProperties() {
  inherited::InitClassProperties();
  // The default name is a text of the user's language.
  if (QueryName().isEmpty() && !LoaderHasClass(1)) SetQueryName(LoadResText(1955));
}

void TVClass_VQSingleQuery::InitHelp() {
  SetHelpClassID(6975);
  Tables()->SetHelpClassID(6894);
  TemplateDef()->SetHelpClassID(6898);
  TemplateDef()->TemplateJoin()->SetHelpClassID(6976);
  TemplateDef()->TemplateDestFields()->SetHelpClassID(6977);
  TemplateDef()->TemplateWhereFields()->SetHelpClassID(6978);
  Where()->SetHelpClassID(6920);
  Visuals()->SetHelpClassID(6934);
  Orders()->SetHelpClassID(6951);
  ResultFields()->SetHelpClassID(6958);
  UserSQL()->SetHelpClassID(7835);
}

void TVClass_VQSingleQuery::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_VQSingleQuery>()) return;
  const auto* source = static_cast<const TVClass_VQSingleQuery*>(ASource);
  ParentTemplateObjID = source->ParentTemplateObjID;
  ParentNodeType = source->ParentNodeType;
  RecCnt = source->RecCnt;
}

TVQ_DetectTableStructureOptions TVClass_VQSingleQuery::DetectTableStructureOptions() const {
  TVQ_DetectTableStructureOptions result = 0;
  if (QueryType() == vqsqt_UserSQL || QueryType() == vqsqt_UserTemplate)
    result |= dtsopt_LongTableNames;
  if (DetectDateTimeFields()) result |= dtsopt_DetectExternalTimeStampFields;
  return result;
}

QString TVClass_VQSingleQuery::GetUserClassName() const {
  return QueryName().isEmpty() ? LoadResText(3467) : QueryName();
}

bool TVClass_VQSingleQuery::IsInFrameQueries() const {
  return HasAsParent(VQFrameQueriesClassID);
}

void TVClass_VQSingleQuery::GetVisualSelectList(QStringList& AList) const {
  Visuals()->AddToSelectList(AList);
  if (Where()->UseExtendedSyntax()) Where()->AddToSelectList(AList);
}

QString TVClass_VQSingleQuery::AppendWhere(const QString& AExistWhere,
                                           TVQ_QueryBuildSQLOptions AOptions,
                                           QVariantList* AParams) const {
  const QString where = Where()->GetWhereClausel(AOptions, false, AParams);
  return JoinNonEmpty(AExistWhere, where, QStringLiteral(" AND "));
}

QString TVClass_VQSingleQuery::GetProjectJoinedWhere(const QString& AProjectID,
                                                     const QStringList& ATabList) const {
  QStringList project;
  for (const QString& table : ATabList)
    project.append(u'(' + table + QStringLiteral(".PRJ_ID = ") + Quoted(AProjectID) + u')');
  QStringList joins;
  for (qsizetype i = 1; i < ATabList.size(); ++i)
    joins.append(u'(' + ATabList[0] + QStringLiteral(".LOCID = ") + ATabList[i] +
                 QStringLiteral(".LOCID)"));
  return JoinNonEmpty(project.join(QStringLiteral(" AND ")), joins.join(QStringLiteral(" AND ")),
                      QStringLiteral(" AND "));
}

QString TVClass_VQSingleQuery::GetDatabaseJoinedWhere(const QStringList& ATabList) const {
  QStringList pairs;
  for (qsizetype i = 1; i < ATabList.size(); ++i) {
    const QString& t0 = ATabList[0];
    const QString& ti = ATabList[i];
    pairs.append(QStringLiteral("(%1.PRJ_ID = %2.PRJ_ID) AND (%1.LOCID = %2.LOCID)").arg(t0, ti));
  }
  return pairs.join(QStringLiteral(" AND "));
}

QString TVClass_VQSingleQuery::GetVisualAndOrderOrderBy(bool AForVOM) const {
  return JoinNonEmpty(Orders()->GetOrderBy(AForVOM), Visuals()->GetOrderBy(), QStringLiteral(", "));
}

QString TVClass_VQSingleQuery::GetVisualAndOrderOrderBy(bool AForVOM,
                                                        const QStringList& AFieldList) const {
  return JoinNonEmpty(Visuals()->GetOrderBy(AFieldList), Orders()->GetOrderBy(AForVOM, AFieldList),
                      QStringLiteral(", "));
}

QString TVClass_VQSingleQuery::GetOrderBy(TVQ_QueryResultType AResultType,
                                          const QStringList& ATabList) const {
  QString order = GetVisualAndOrderOrderBy(true);
  if (order.isEmpty() && !ATabList.isEmpty())
    order = ATabList[0] +
            (AResultType == vqqrt_mes ? QStringLiteral(".INVID") : QStringLiteral(".LOCID"));
  return QStringLiteral(" ORDER BY ") + order;
}

void TVClass_VQSingleQuery::GetTemplateSQLParams(const QString& ADBUserName, QStringList& AItems) {
  if (QueryType() != vqsqt_UserTemplate) return;
  (void)Where()->CheckFinalConditions();
  const TVClass_VQTables* tables = Tables();
  const auto line = [&](const QString& AName, const QString& AValue) {
    AItems.append(AName + u'=' + tables->AddDBOwnerNames(ADBUserName, AValue));
  };
  line(QStringLiteral("SELECT"), tables->TablesSelectAll());
  line(QStringLiteral("FROM"), TemplateDef()->TemplateJoin()->From());
  // A text for plug-ins: the entered values stand in it as checked literals.
  line(QStringLiteral("WHERE"), AppendWhere(QString(), qbusqlo_Execute));
  line(QStringLiteral("ORDER BY"), GetVisualAndOrderOrderBy(false));
}

QString TVClass_VQSingleQuery::CheckAlternateSQL() const {
  const QString sql = UserSQL()->SQL();
  static const QStringList Starts = {QStringLiteral("SELECT"), QStringLiteral("EXEC"),
                                     QStringLiteral("TRANSFORM")};
  if (std::none_of(Starts.begin(), Starts.end(), [&](const QString& AStart) {
        return sql.startsWith(AStart, Qt::CaseInsensitive);
      }))
    throw EVorlixError::CreateRes(2566);
  // The command runs as one statement: a ";" outside quoted text would start a second one.
  QChar quote;
  for (const QChar c : sql) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == u'\'' || c == u'"') {
      quote = c;
    } else if (c == u';') {
      throw EVorlixError::CreateRes(11250);
    }
  }
  return sql;
}

void TVClass_VQSingleQuery::ChangeQueryPrjID(const QString& AOldPrjID, const QString& ANewPrjID) {
  if (AOldPrjID == ANewPrjID || UserSQL()->SQL().isEmpty()) return;
  UserSQL()->SetSQL(
      QString(UserSQL()->SQL()).replace(u'\'' + AOldPrjID + u'\'', u'\'' + ANewPrjID + u'\''));
}

QString TVClass_VQSingleQuery::GetUserTemplateObjIDWhere(TVQ_QueryParentNodeType ANodeType,
                                                         const QString& ATemplateObjID,
                                                         bool AAsPreview) const {
  const TVClass_VQTemplateWhereFields* fields = TemplateDef()->TemplateWhereFields();
  const auto projectPart = [&] {
    return u'(' + fields->WherePRJIDField() + QStringLiteral(" = ") +
           (AAsPreview ? QStringLiteral("'$PRJID'") : Quoted(ATemplateObjID.left(6))) + u')';
  };
  switch (ANodeType) {
  case vqqn_Project:
  case vqqn_ProjectQueries:
    return projectPart();
  case vqqn_Location: {
    QString number = QStringLiteral("$LOCID");
    if (!AAsPreview) {
      qint32 locid = 0;
      if (!TryTextToInt(ATemplateObjID.mid(6, 4), locid))
        throw EConvertError(
            QStringLiteral("'%1' is not a valid integer value").arg(ATemplateObjID.mid(6, 4)));
      number = QString::number(locid);
    }
    return projectPart() + QStringLiteral(" AND (") + fields->WhereLOCIDField() +
           QStringLiteral(" = ") + number + u')';
  }
  case vqqn_Mespoint:
    return u'(' + fields->WhereINVIDField() + QStringLiteral(" = ") +
           (AAsPreview ? QStringLiteral("'$INVID'") : Quoted(ATemplateObjID)) + u')';
  default:
    return QString();
  }
}

QString TVClass_VQSingleQuery::CheckFieldFunction(const QString& ATabFieldName,
                                                  bool& AFieldFunctionDetected) const {
  AFieldFunctionDetected = false;
  if (!ATabFieldName.contains(u'(')) return ATabFieldName;
  AFieldFunctionDetected = true;
  const QString upper = ATabFieldName.toUpper();
  const auto nameChar = [](QChar C) {
    return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') ||
           C == u'_' || C == u'.';
  };
  for (qint32 i = 0; i < Tables()->Count(); ++i) {
    const TVClass_VQTable* table = Tables()->TableAt(i);
    if (!table || table->TableName().isEmpty()) continue;
    const qsizetype at = upper.indexOf(table->TableName().toUpper());
    if (at < 0) continue;
    qsizetype end = at + table->TableName().size();
    while (end < ATabFieldName.size() && nameChar(ATabFieldName[end]))
      ++end;
    return ATabFieldName.mid(at, end - at);
  }
  return ATabFieldName;
}

void TVClass_VQSingleQuery::SetDefaultTemplateFieldsToTable(const QString& ATableName,
                                                            TWhatFields AWhatFields) {
  const QString t = ATableName;
  if (AWhatFields == templateFields_Where) {
    TVClass_VQTemplateWhereFields* fields = TemplateDef()->TemplateWhereFields();
    fields->SetWherePRJIDField(t + QStringLiteral(".PRJ_ID"));
    fields->SetWhereLOCIDField(t + QStringLiteral(".LOCID"));
    fields->SetWhereINVIDField(t + QStringLiteral(".INVID"));
    return;
  }
  TVClass_VQTemplateDestFields* fields = TemplateDef()->TemplateDestFields();
  fields->SetDestPRJIDField(t + QStringLiteral(".PRJ_ID"));
  fields->SetDestLOCIDField(t + QStringLiteral(".LOCID"));
  fields->SetDestINVIDField(t + QStringLiteral(".INVID"));
  fields->SetDestXCOORDField(t + QStringLiteral(".XCOORD"));
  fields->SetDestYCOORDField(t + QStringLiteral(".YCOORD"));
  fields->SetDestOIDField(t + QStringLiteral(".INVID"));
  fields->SetDestEPSGField(t + QStringLiteral(".EPSG"));
}

void TVClass_VQSingleQuery::InitLocRegQuery(const QString& ATableSetPrefix) {
  SetQueryType(vqsqt_UserTemplate);
  const QString t = ATableSetPrefix + QStringLiteral("_LOC_LOCREG");
  Tables()->AddTable(t);
  Visuals()->AddVisual(t + QStringLiteral(".LONGNAME"), QString(), vqvs_AscSort);
  ResultFields()->AddResultField(t + QStringLiteral(".LONGNAME"));
  TemplateDef()->TemplateJoin()->SetFrom(t);
  SetDefaultTemplateFieldsToTable(t, templateFields_Where);
  SetDefaultTemplateFieldsToTable(t, templateFields_Dest);
}

void TVClass_VQSingleQuery::GetActFrameResult(TVQResultObjectType AActFrameObjectType,
                                              const QString& AActFrameObjectID,
                                              const TVClass_PreSelection* APreSelection,
                                              const QString& ATableSelectionString,
                                              quint32 AOptions, TVClass_Table* AResultTable) const {
  if (!AResultTable) return;
  AResultTable->ClearRecords();
  AResultTable->GetFieldDefs()->FreeAll();
  const TLoadedSingleQueryResult* entry =
      LoadedResults.FindResult(AActFrameObjectType, AActFrameObjectID);
  if (!entry) return;
  AResultTable->GetTableStructure()->AssignClass(entry->ResultTable()->GetTableStructure());
  AResultTable->GetTableData()->AppendRecords(entry->ResultTable()->GetTableData());
  if (AOptions & InterpretationType(tsvo_BuildSMPDATTIM)) AResultTable->BuildSMPDATTIM();
  if (APreSelection) {
    const TVClass_Selectors* selectors = APreSelection->Selectors();
    for (qint32 i = 0; selectors && i < selectors->Count(); ++i) {
      if (const TVClass_Selector* selector = selectors->Selector(i))
        AResultTable->TryMakeSelection(selector->Expression(), u'%', u'_');
    }
  }
  AResultTable->TryMakeSelection(ATableSelectionString, u'%', u'_');
  if (AOptions & InterpretationType(tsvo_DoInterpret)) AResultTable->MakeInterpretation(AOptions);
}

void TVClass_VQSingleQuery::AddActResultStructure(TVQResultObjectType AActFrameObjectType,
                                                  const QString& AActFrameObjectID,
                                                  TVClass_Table* AResultTable) const {
  const TLoadedSingleQueryResult* entry =
      LoadedResults.FindResult(AActFrameObjectType, AActFrameObjectID);
  if (!entry || !AResultTable) return;
  AResultTable->GetFieldDefs()->AddCollectionClassItems(entry->ResultTable()->GetFieldDefs());
}

void TVClass_VQSingleQuery::CheckUniqueNames() {
  if (ParentVorlix && HasAsDirectParent(VQSingleQueriesClassID))
    ParentVorlix->NeedUniqueCollectionItemNames();
}

void TVClass_VQSingleQuery::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  CheckUniqueNames();
}

void TVClass_VQSingleQuery::ExecutePasteFromClipboard(TV_Vorlix* AClipClass,
                                                      TClipInsertOption AInsertOption) {
  if (AInsertOption != TClipInsertOption::tclpo_PasteClass || !AClipClass) return;
  AssignClass(AClipClass);
  if (IsInFrameQueries()) Visuals()->FreeAll();
}

void TVClass_VQSingleQuery::TreeViewUI_CreateChildNodes() {
  const bool userSQL = QueryType() == vqsqt_UserSQL;
  if (VOMBuildMethod) {
    if (!userSQL) TreeViewUI_AddChildNode(Where());
    TreeViewUI_AddChildNode(Visuals());
    if (!userSQL) {
      TreeViewUI_AddChildNode(Orders());
      TreeViewUI_AddChildNode(ResultFields());
    }
    return;
  }
  if (userSQL) {
    TreeViewUI_AddChildNode(Tables());
    TreeViewUI_AddChildNode(UserSQL());
    return;
  }
  TreeViewUI_AddChildNode(Tables());
  TreeViewUI_AddChildNode(TemplateDef());
  TreeViewUI_AddChildNode(Where());
  if (!IsInFrameQueries()) TreeViewUI_AddChildNode(Visuals());
  TreeViewUI_AddChildNode(Orders());
  TreeViewUI_AddChildNode(ResultFields());
}
