// The single query: the stored definition of one database query (tables,
// joins, conditions, shown, sorted and exported fields or a hand-written
// command) and the exact SQL text pieces the executors put together.
#pragma once

#include "core/TV_OBJ.h"
#include "query/TV_VQWhere.h"

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class TVClass_PreSelection;
class TVClass_Table;

enum TVQ_SingleQueryType : quint8 {
  vqsqt_DefaultJoin = 0,
  vqsqt_UserJoin = 1,
  vqsqt_UserSQL = 2,
  vqsqt_UserTemplate = 3,
};

enum TVQ_QueryParentNodeType : quint8 {
  vqqn_Database = 0,
  vqqn_DatabaseQueries = 1,
  vqqn_Project = 2,
  vqqn_ProjectQueries = 3,
  vqqn_Location = 4,
  vqqn_Mespoint = 5,
};

enum TVQResultObjectType : quint8 { tmofot_location = 0, tmofot_mespoint = 1 };

// Declared here because the sort pieces of a single query take it.
enum TVQ_QueryResultType : quint8 { vqqrt_loc = 0, vqqrt_mes = 1 };

enum TVQ_VisualSort : quint8 { vqvs_NoSort = 0, vqvs_AscSort = 1, vqvs_DescSort = 2 };
enum TVQ_OrderSort : quint8 { vqvo_AscSort = 0, vqvo_DescSort = 1 };
enum TWhatFields : quint8 { templateFields_Where = 0, templateFields_Dest = 1 };

enum TVQ_DetectTableStructureOption : quint8 {
  dtsopt_LongTableNames = 1,
  dtsopt_DetectExternalTimeStampFields = 2,
  dtsopt_DetectVorlixTablesOnly = 4,
};
using TVQ_DetectTableStructureOptions = quint8;

// The parts of a template statement for a map layer; the query helper fills it.
struct TSQLGisParams {
  QString Select;
  QString From;
  QString Where;
  QString XField;
  QString YField;
  QString INVIDField;
  QString EPSGField;
};

// The result table a frame query loaded for one object.
class TLoadedSingleQueryResult {
public:
  TLoadedSingleQueryResult();
  ~TLoadedSingleQueryResult();
  TVQResultObjectType ResultObjectType = tmofot_location;
  QString ResultINVID;
  TVClass_Table* ResultTable() const { return FResultTable.get(); }

private:
  std::unique_ptr<TVClass_Table> FResultTable;
};

class TLoadedSingleQueryResults {
public:
  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  TLoadedSingleQueryResult* At(qint32 AIndex) const { return FItems.at(AIndex).get(); }
  TLoadedSingleQueryResult* Add();
  // The first entry of that type with exactly that INVID (case-sensitive).
  TLoadedSingleQueryResult* FindResult(TVQResultObjectType AObjectType,
                                       const QString& AINVID) const;
  void ClearEmptyINVIDResults();
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<TLoadedSingleQueryResult>> FItems;
};

// --- Components

class TVClass_VQTable : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQTable, TV_Vorlix)
public:
  QString TableName() const { return PV<TV_PropertyString>(1); }
  void SetTableName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString GetUserClassName() const override;
  void SetUserClassName(const QString& AValue) override { SetTableName(AValue); }
  qint32 GetImageIndex() const override { return 71; }
  quint16 GetClassChangeMsg() const override { return 306; }
  bool CollectionCompareItemID(QString& AID) const override {
    AID = TableName();
    return true;
  }

protected:
  void InitHelp() override;
};

class TVClass_VQTables : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQTables, TV_Vorlix)
public:
  TVClass_VQTable* TableAt(qint32 AIndex) const;
  TVClass_VQTable* AddTable(const QString& ATableName);
  void AddTables(const QStringList& AList);
  void GetTableNames(QStringList& AList) const;
  bool HasTable(const QString& ATableName) const;
  // "T1.*,T2.*": every table in order.
  QString TablesSelectAll() const;
  // Puts ADBOwner before every table name in ASQL; a name that begins with
  // another listed name is prefixed through that shorter name only.
  QString AddDBOwnerNames(const QString& ADBOwner, const QString& ASQL) const;
  // The value table of a measurement data type among the tables.
  QString GetFullMESTableName(const QString& ATableSetPrefix, const QString& ADatTypeDesc) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 146; }
  quint16 GetClassChangeMsg() const override { return 306; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override { SetHelpClassID(6894); }
};

class TVClass_VQTemplateJoin : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQTemplateJoin, TV_Vorlix)
public:
  QString From() const { return PV<TV_PropertyString>(1); }
  void SetFrom(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 125; }
  quint16 GetClassChangeMsg() const override { return 306; }
};

class TVClass_VQTemplateDestFields : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQTemplateDestFields, TV_Vorlix)
public:
  QString DestPRJIDField() const { return PV<TV_PropertyString>(1); }
  void SetDestPRJIDField(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString DestLOCIDField() const { return PV<TV_PropertyString>(2); }
  void SetDestLOCIDField(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString DestINVIDField() const { return PV<TV_PropertyString>(3); }
  void SetDestINVIDField(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  QString DestXCOORDField() const { return PV<TV_PropertyString>(4); }
  void SetDestXCOORDField(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  QString DestYCOORDField() const { return PV<TV_PropertyString>(5); }
  void SetDestYCOORDField(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  QString DestOIDField() const { return PV<TV_PropertyString>(6); }
  void SetDestOIDField(const QString& AValue) { SetPV<TV_PropertyString>(6, AValue); }
  QString DestEPSGField() const { return PV<TV_PropertyString>(7); }
  void SetDestEPSGField(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }
  QString DestWKTField() const { return PV<TV_PropertyString>(8); }
  void SetDestWKTField(const QString& AValue) { SetPV<TV_PropertyString>(8, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  quint16 GetClassChangeMsg() const override { return 306; }
};

class TVClass_VQTemplateWhereFields : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQTemplateWhereFields, TV_Vorlix)
public:
  QString WherePRJIDField() const { return PV<TV_PropertyString>(1); }
  void SetWherePRJIDField(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString WhereLOCIDField() const { return PV<TV_PropertyString>(2); }
  void SetWhereLOCIDField(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString WhereINVIDField() const { return PV<TV_PropertyString>(3); }
  void SetWhereINVIDField(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  quint16 GetClassChangeMsg() const override { return 306; }
};

class TVClass_VQTemplateDef : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQTemplateDef, TV_Vorlix)
public:
  TVClass_VQTemplateJoin* TemplateJoin() const { return GetChild<TVClass_VQTemplateJoin>(1); }
  TVClass_VQTemplateDestFields* TemplateDestFields() const {
    return GetChild<TVClass_VQTemplateDestFields>(2);
  }
  TVClass_VQTemplateWhereFields* TemplateWhereFields() const {
    return GetChild<TVClass_VQTemplateWhereFields>(3);
  }
  bool VOMDistinct() const { return GetPVBoolean(4); }
  void SetVOMDistinct(bool AValue) { SetPVBoolean(4, AValue); }
  bool IgnoreSQLError() const { return GetPVBoolean(5); }
  void SetIgnoreSQLError(bool AValue) { SetPVBoolean(5, AValue); }

  // The template lies inside a frame-query list.
  bool IsInGraphic() const;
  bool Dest_PRJIDLOCID_Defined() const;
  bool Dest_INVID_Defined() const;
  bool Dest_Fields_Defined() const { return Dest_PRJIDLOCID_Defined() || Dest_INVID_Defined(); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 70; }
  quint16 GetClassChangeMsg() const override { return 306; }
  void TreeViewUI_CreateChildNodes() override;
};

class TVClass_VQVisual : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQVisual, TV_Vorlix)
public:
  QString FieldName() const { return PV<TV_PropertyString>(1); }
  void SetFieldName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString ExtendText() const { return PV<TV_PropertyString>(2); }
  void SetExtendText(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  TVQ_VisualSort SortType() const { return static_cast<TVQ_VisualSort>(GetPVByte(3)); }
  void SetSortType(TVQ_VisualSort AValue) { SetPVByte(3, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  quint16 GetClassChangeMsg() const override { return 306; }
  bool CollectionCompareItemID(QString& AID) const override {
    AID = FieldName();
    return true;
  }

protected:
  void InitHelp() override { SetHelpClassID(10756); }
};

class TVClass_VQVisuals : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQVisuals, TV_Vorlix)
public:
  TVClass_VQVisual* VisualAt(qint32 AIndex) const;
  TVClass_VQVisual* AddVisual();
  TVClass_VQVisual* AddVisual(const QString& AFieldName);
  TVClass_VQVisual* AddVisual(const QString& AFieldName, const QString& AExtendText);
  TVClass_VQVisual* AddVisual(const QString& AFieldName, const QString& AExtendText,
                              TVQ_VisualSort ASortType);
  bool HasTable(const QString& ATableName) const;
  void AddToSelectList(QStringList& AList) const;
  QString GetFieldList() const;
  QString GetOrderBy() const;
  // Only visuals whose field is in AFieldList.
  QString GetOrderBy(const QStringList& AFieldList) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 153; }
  quint16 GetClassChangeMsg() const override { return 306; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_VQOrder : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQOrder, TV_Vorlix)
public:
  QString FieldName() const { return PV<TV_PropertyString>(1); }
  void SetFieldName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVQ_OrderSort SortType() const { return static_cast<TVQ_OrderSort>(GetPVByte(2)); }
  void SetSortType(TVQ_OrderSort AValue) { SetPVByte(2, AValue); }
  bool UseVOM() const { return GetPVBoolean(3); }
  void SetUseVOM(bool AValue) { SetPVBoolean(3, AValue); }
  bool UseDB() const { return GetPVBoolean(4); }
  void SetUseDB(bool AValue) { SetPVBoolean(4, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return SortType() == vqvo_DescSort ? 255 : 254; }
  quint16 GetClassChangeMsg() const override { return 306; }
  bool CollectionCompareItemID(QString& AID) const override {
    AID = FieldName();
    return true;
  }
};

class TVClass_VQOrders : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQOrders, TV_Vorlix)
public:
  TVClass_VQOrder* OrderAt(qint32 AIndex) const;
  TVClass_VQOrder* AddOrder();
  TVClass_VQOrder* AddOrder(const QString& AFieldName);
  bool HasTable(const QString& ATableName) const;
  void AddToSelectList(bool AForVOM, QStringList& AList) const;
  QString GetOrderBy(bool AForVOM) const;
  QString GetOrderBy(bool AForVOM, const QStringList& AFieldList) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 184; }
  quint16 GetClassChangeMsg() const override { return 306; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_VQResultField : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQResultField, TV_Vorlix)
public:
  QString FieldName() const { return PV<TV_PropertyString>(1); }
  void SetFieldName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 110; }
  quint16 GetClassChangeMsg() const override { return 306; }
};

class TVClass_VQResultFields : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQResultFields, TV_Vorlix)
public:
  TVClass_VQResultField* ResultFieldAt(qint32 AIndex) const;
  TVClass_VQResultField* AddResultField(const QString& AFieldName);
  bool HasTable(const QString& ATableName) const;
  void AddToSelectList(QStringList& AList) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 71; }
  quint16 GetClassChangeMsg() const override { return 306; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_VQUserSQL : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQUserSQL, TV_Vorlix)
public:
  QString SQL() const { return PV<TV_PropertyString>(1); }
  void SetSQL(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 163; }
  quint16 GetClassChangeMsg() const override { return 306; }
};

// --- The single query

class TVClass_VQSingleQuery : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQSingleQuery, TV_Vorlix)
public:
  ~TVClass_VQSingleQuery() override;

  QString QueryName() const { return PV<TV_PropertyString>(1); }
  void SetQueryName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVQ_SingleQueryType QueryType() const { return static_cast<TVQ_SingleQueryType>(GetPVByte(2)); }
  void SetQueryType(TVQ_SingleQueryType AValue) { SetPVByte(2, AValue); }
  TVClass_VQTables* Tables() const { return GetChild<TVClass_VQTables>(3); }
  TVClass_VQTemplateDef* TemplateDef() const { return GetChild<TVClass_VQTemplateDef>(4); }
  TVClass_VQWhere* Where() const { return GetChild<TVClass_VQWhere>(5); }
  TVClass_VQVisuals* Visuals() const { return GetChild<TVClass_VQVisuals>(6); }
  TVClass_VQUserSQL* UserSQL() const { return GetChild<TVClass_VQUserSQL>(7); }
  bool PreviewTableValues() const { return GetPVBoolean(8); }
  void SetPreviewTableValues(bool AValue) { SetPVBoolean(8, AValue); }
  QString QueryDescription() const { return PV<TV_PropertyString>(9); }
  void SetQueryDescription(const QString& AValue) { SetPV<TV_PropertyString>(9, AValue); }
  TVClass_VQOrders* Orders() const { return GetChild<TVClass_VQOrders>(10); }
  TVClass_VQResultFields* ResultFields() const { return GetChild<TVClass_VQResultFields>(11); }
  bool AndTree() const { return GetPVBoolean(12); }
  void SetAndTree(bool AValue) { SetPVBoolean(12, AValue); }
  QString VisualMacro() const { return PV<TV_PropertyString>(13); }
  void SetVisualMacro(const QString& AValue) { SetPV<TV_PropertyString>(13, AValue); }
  QString VisualUpdateMacro() const { return PV<TV_PropertyString>(14); }
  void SetVisualUpdateMacro(const QString& AValue) { SetPV<TV_PropertyString>(14, AValue); }
  bool DetectDateTimeFields() const { return GetPVBoolean(15); }
  void SetDetectDateTimeFields(bool AValue) { SetPVBoolean(15, AValue); }

  bool IsInEmbeddedLayout() const { return EmbeddedLayoutLayer != -1; }
  TVQ_DetectTableStructureOptions DetectTableStructureOptions() const;

  // Run-time members.
  QString TempTemplateName;
  QString TempTemplateTabs;
  QString TempTemplateLocType;
  QString TempTemplateTabDesc;
  qint32 TempTemplateTabType = 0;
  qint32 Inserted = 0;
  qint32 RecCnt = 0;
  QString LastExecuteSQL;
  bool VOMBuildMethod = false;
  QString ParentTemplateObjID;
  TVQ_QueryParentNodeType ParentNodeType = vqqn_Database;
  TLoadedSingleQueryResults LoadedResults;
  qint32 EmbeddedLayoutLayer = -1;
  std::unique_ptr<QStringList> PortalFieldList;
  std::unique_ptr<QStringList> PortalQueryParams;
  QString PortalObjectType;
  qint32 PortalObjectQueryType = -1;

  void GetVisualSelectList(QStringList& AList) const;
  // The condition tree's WHERE text after AExistWhere; see TVClass_VQWhere
  // for AParams.
  QString AppendWhere(const QString& AExistWhere, TVQ_QueryBuildSQLOptions AOptions,
                      QVariantList* AParams = nullptr) const;
  // The project restriction and the object joins over ATabList.
  QString GetProjectJoinedWhere(const QString& AProjectID, const QStringList& ATabList) const;
  QString GetDatabaseJoinedWhere(const QStringList& ATabList) const;
  QString GetVisualAndOrderOrderBy(bool AForVOM) const;
  QString GetVisualAndOrderOrderBy(bool AForVOM, const QStringList& AFieldList) const;
  QString GetOrderBy(TVQ_QueryResultType AResultType, const QStringList& ATabList) const;
  void GetTemplateSQLParams(const QString& ADBUserName, QStringList& AItems);
  // The user SQL when it is one SELECT, EXEC or TRANSFORM statement; raises
  // 2566 for another beginning and 11250 for a second statement.
  QString CheckAlternateSQL() const;
  void ChangeQueryPrjID(const QString& AOldPrjID, const QString& ANewPrjID);
  QString GetUserTemplateObjIDWhere(TVQ_QueryParentNodeType ANodeType,
                                    const QString& ATemplateObjID, bool AAsPreview) const;
  QString CheckFieldFunction(const QString& ATabFieldName, bool& AFieldFunctionDetected) const;
  void SetDefaultTemplateFieldsToTable(const QString& ATableName, TWhatFields AWhatFields);
  void InitLocRegQuery(const QString& ATableSetPrefix);
  // ResultTable gets a copy of the result cached for that object, selected
  // and interpreted as AOptions (a set of TSVO_InterpretationType) say; it
  // is left empty when nothing is cached.
  void GetActFrameResult(TVQResultObjectType AActFrameObjectType, const QString& AActFrameObjectID,
                         const TVClass_PreSelection* APreSelection,
                         const QString& ATableSelectionString, quint32 AOptions,
                         TVClass_Table* AResultTable) const;
  void AddActResultStructure(TVQResultObjectType AActFrameObjectType,
                             const QString& AActFrameObjectID, TVClass_Table* AResultTable) const;
  void ClearLoadedResults() { LoadedResults.Clear(); }
  void CheckUniqueNames();

  QString GetUserClassName() const override;
  void SetUserClassName(const QString& AValue) override { SetQueryName(AValue); }
  QString GetUniqueCollectionItemName() const override { return QueryName(); }
  void SetUniqueCollectionItemName(const QString& AValue) override { SetQueryName(AValue); }
  qint32 GetImageIndex() const override { return 90; }
  quint16 GetClassChangeMsg() const override { return 305; }
  bool CollectionCompareItemID(QString& AID) const override {
    AID = QueryName();
    return true;
  }
  void AfterAddCollectionItem(qint32 AIndex) override;
  void ExecutePasteFromClipboard(TV_Vorlix* AClipClass, TClipInsertOption AInsertOption) override;
  void TreeViewUI_CreateChildNodes() override;

  // The single query lies in a frame-query list.
  bool IsInFrameQueries() const;

protected:
  void InitClassProperties() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;
  void InitHelp() override;
};
