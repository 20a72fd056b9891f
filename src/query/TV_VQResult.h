// The persistent parts of an object query besides its single queries: the
// objects found with their projects, where and how the query shows in the
// object tree, and the layouts offered for a query and its results.
#pragma once

#include "core/TV_OBJ.h"
#include "query/TV_VQQuery.h"

#include <QString>
#include <QStringList>

class TVClass_ProjectList;
class TVClass_ProjectParams;
class TVClass_StringList;
class TVClass_IDList;

// One object found: a location or a measurement point, by its INVID.
class TVClass_VQResultObject : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQResultObject, TV_Vorlix)
public:
  TVQResultObjectType ObjectType() const { return static_cast<TVQResultObjectType>(GetPVByte(1)); }
  void SetObjectType(TVQResultObjectType AValue) { SetPVByte(1, AValue); }
  QString ObjectIdent() const { return PV<TV_PropertyString>(2); }
  void SetObjectIdent(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString VisName() const { return PV<TV_PropertyString>(3); }
  void SetVisName(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }

  QString SVObjectID() const { return ObjectIdent().left(10); }
  QString PRJID() const { return ObjectIdent().left(6); }
  // Characters 7 to 10 as a number; 0 when they are none.
  qint32 LocationID() const;
  QString INVID() const { return ObjectIdent(); }
  QString INVTYPE() const { return ObjectIdent().mid(10, 3); }
  bool FullLocationIDCalulated() const { return INVTYPE() != QStringLiteral("???"); }

  // Run-time members.
  QString ExtendedInfo;
  bool KeepSequence = false;

  QString GetUserClassName() const override { return VisName(); }
  QVariant GetSortValue() const override { return VisName(); }
  qint32 GetImageIndex() const override { return ObjectType() == tmofot_mespoint ? 98 : 97; }

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;
};

class TVClass_VQResultObjects : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQResultObjects, TV_Vorlix)
public:
  TVClass_VQResultObject* ObjectAt(qint32 AIndex) const;
  TVClass_VQResultObject* FindObject(TVQResultObjectType AObjectType,
                                     const QString& AObjectID) const;
  TVClass_VQResultObject* FindLocationObject(const QString& APrjID, qint32 ALocID) const;
  TVClass_VQResultObject* FindMesPointObject(const QString& AINVID) const {
    return FindObject(tmofot_mespoint, AINVID);
  }
  TVClass_VQResultObject* AddLocationObject(const QString& APrjID, qint32 ALocID,
                                            const QString& AVisName);
  TVClass_VQResultObject* AddLocationObject(const QString& AINVID, const QString& AVisName);
  TVClass_VQResultObject* AddMesPointObject(const QString& AINVID, const QString& AVisName);
  bool UseThisProject(const QString& APrjID) const;
  bool OnlyLocations() const;
  bool OnlyMesPoints() const;
  void GetObjectIDs(QStringList& AItems) const;
  // Only objects of that investigation type (case ignored; all when empty);
  // ADictionaryNames, when given, gets "ident<TAB>name" of the same objects.
  void GetObjectIDs(QStringList& AItems, QStringList* ADictionaryNames,
                    const QString& AInvType) const;
  void GetObjectIDsDictionary(QStringList& ADictionaryNames) const;
  void GetObjectINVTypes(QStringList& AInvTypesList) const;
  void ResetKeepSequence();
  void RemoveUnkeepedSequenceObjects();

  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;

private:
  TVClass_VQResultObject* AddObject(TVQResultObjectType AType, const QString& AIdent,
                                    const QString& AVisName);
};

class TVClass_VQResult : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQResult, TV_Vorlix)
public:
  TVClass_VQResultObjects* GetObjects() const { return GetChild<TVClass_VQResultObjects>(1); }
  TVClass_ProjectList* Projects() const;
  // The index of the project with that id; a copy is appended when missing.
  qint32 CheckAddProject(const TVClass_ProjectParams* APrjParams);
  void Clear();
  void DeleteUnUsedProjects();
};

class TVClass_VQConfigSysExecute : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQConfigSysExecute, TV_Vorlix)
public:
  TVQ_QueryParentNodeType ParentNodeType() const {
    return static_cast<TVQ_QueryParentNodeType>(GetPVByte(1));
  }
  void SetParentNodeType(TVQ_QueryParentNodeType AValue) { SetPVByte(1, AValue); }
  TVClass_StringList* NodeConditions() const;
  bool OnlyIfResultsExists() const { return GetPVBoolean(3); }
  void SetOnlyIfResultsExists(bool AValue) { SetPVBoolean(3, AValue); }
  qint32 OrderID() const { return PV<TV_PropertyInt32>(4); }
  void SetOrderID(qint32 AValue) { SetPV<TV_PropertyInt32>(4, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 127; }
  quint16 GetClassChangeMsg() const override { return 305; }
};

class TVClass_VQConfigVOM : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQConfigVOM, TV_Vorlix)
public:
  bool AllowOpenChildNodes() const { return GetPVBoolean(1); }
  void SetAllowOpenChildNodes(bool AValue) { SetPVBoolean(1, AValue); }
  bool DetailsForChildsNodes() const { return GetPVBoolean(2); }
  void SetDetailsForChildsNodes(bool AValue) { SetPVBoolean(2, AValue); }
  TVClass_IDList* MethodListQuery() const;
  TVClass_IDList* MethodListResultObjects() const;
  // A non-empty list hides every method it does not hold.
  bool IsHiddenQueryMethod(qint32 AMethodVUID) const;
  bool IsHiddenResultObjectsMethod(qint32 AMethodVUID) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 96; }
  quint16 GetClassChangeMsg() const override { return 305; }
};

class TVClass_VQConfig : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQConfig, TV_Vorlix)
public:
  TVClass_StringList* QueryConditions() const;
  TVClass_VQConfigSysExecute* ConfigSysExecute() const {
    return GetChild<TVClass_VQConfigSysExecute>(2);
  }
  TVClass_VQConfigVOM* ConfigVOM() const { return GetChild<TVClass_VQConfigVOM>(3); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 25; }
  quint16 GetClassChangeMsg() const override { return 305; }
  void TreeViewUI_CreateChildNodes() override;
  // The requirements' frame when they differ in a comparison.
  TVorlixFrameClass GetDisplayCompareFrame() const override;
};

class TVClass_FavouredLayout : public TV_Vorlix {
  VORLIX_CLASS(TVClass_FavouredLayout, TV_Vorlix)
public:
  QString FavLayoutFile() const { return PV<TV_PropertyString>(1); }
  void SetFavLayoutFile(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString FavLayoutName() const { return PV<TV_PropertyString>(2); }
  void SetFavLayoutName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  bool IsStartLayout() const { return GetPVBoolean(3); }
  void SetIsStartLayout(bool AValue) { SetPVBoolean(3, AValue); }

  // FavLayoutFile with the program-data folder in place of its macro.
  QString FavLayoutFileName() const;
  QString Layout() const;
  // How automation clients name the layout.
  QString GetCOMParameter() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;

protected:
  void InitHelp() override { SetHelpClassID(7816); }
};

class TVClass_FavouredLayouts : public TV_Vorlix {
  VORLIX_CLASS(TVClass_FavouredLayouts, TV_Vorlix)
public:
  TVClass_FavouredLayout* LayoutAt(qint32 AIndex) const;
  QString GetFullIdent() const;
  TVClass_FavouredLayout* FindStartLayout() const;
  TVClass_FavouredLayout* HasLayout(const QString& ACOMParameter) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 144; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_FavouredQueryLayouts : public TV_Vorlix {
  VORLIX_CLASS(TVClass_FavouredQueryLayouts, TV_Vorlix)
public:
  TVClass_FavouredLayouts* QueryLayouts() const { return GetChild<TVClass_FavouredLayouts>(1); }
  TVClass_FavouredLayouts* ResultLayouts() const { return GetChild<TVClass_FavouredLayouts>(2); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 291; }

protected:
  void InitClassProperties() override;
  void InitHelp() override;
};
