// Stored queries and groups of a project or of a whole database: one item
// per row of SYS_PRJDEFS, with the query it holds.
#pragma once

#include "core/TV_OBJ.h"
#include "query/TV_VQQuery.h"

#include <memory>
#include <QString>

class QIODevice;

class TVClass_PrjDefItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PrjDefItem, TV_Vorlix)
public:
  qint32 Obj_Ident() const { return PV<TV_PropertyInt32>(1); }
  void SetObj_Ident(qint32 AValue) { SetPV<TV_PropertyInt32>(1, AValue); }
  QString Obj_Desc() const { return PV<TV_PropertyString>(2); }
  void SetObj_Desc(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString Obj_Name() const { return PV<TV_PropertyString>(3); }
  void SetObj_Name(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  qint32 Obj_Opt() const { return PV<TV_PropertyInt32>(4); }
  void SetObj_Opt(qint32 AValue) { SetPV<TV_PropertyInt32>(4, AValue); }
  QString Obj_Owner() const { return PV<TV_PropertyString>(5); }
  void SetObj_Owner(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }

  // Run-time: the enhanced descriptor of a default query and the query.
  QString Obj_EnhDesc;
  TVClass_VQQuery* Query() const { return FObj_Data.get(); }
  // Stores a deep copy of the query (none for nil).
  void InitializeQuery(const TVClass_VQQuery* AQuery);
  // Loads the query from a class stream; the query is freed when that fails.
  void LoadQueryStream(QIODevice& AStream);

  bool IsLocQuery() const;
  bool IsMesQuery() const;
  bool IsDBLocQueryOrGroup() const;
  bool IsDBLocGroup() const;
  bool IsDBMesQueryOrGroup() const;
  bool IsDBMesGroup() const;

protected:
  void FreeRuntimeFields() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  bool DescIs(const char* ADesc) const;
  std::unique_ptr<TVClass_VQQuery> FObj_Data;
};

class TVClass_PrjDefItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PrjDefItems, TV_Vorlix)
public:
  TVClass_PrjDefItem* Item(qint32 AIndex) const;
  TVClass_PrjDefItem* AppendItem() { return AddClassToCollection<TVClass_PrjDefItem>(); }
  // Ident -1: the first item of that enhanced descriptor (case ignored);
  // otherwise the first item of that ident. Nil for none.
  TVClass_PrjDefItem* GetDefObjByIdent(qint32 Ident, const QString& EnhDesc) const;
  bool HasObjects(const QString& ObjDesc) const;

  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};
