// An open project of a database and the cache of the projects a database
// has opened so far.
#pragma once

#include "core/TV_OBJ.h"

#include <memory>
#include <QString>

class TVClass_PrjDefItems;
class TVClass_ProjectParams;

class TVClass_DatabaseProject : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DatabaseProject, TV_Vorlix)
public:
  ~TVClass_DatabaseProject() override;
  TVClass_ProjectParams* GetProjectParams() const;
  QString GetProjectID() const;
  QString GetProjectName() const;
  // The name of the database the project belongs to; outside a database the
  // name stored in its parameters.
  QString GetDatabaseName() const;
  // The entry of the project history list: "1,database,id,name[,alias]".
  QString PROJECT_CreateString(bool& HasName) const;
  // The next free object number of the project; -1 outside a database.
  qint32 OBJECT_GetFirstFreeID() const;
  // The stored and default queries of the open project.
  TVClass_PrjDefItems* ProjectQueries() const { return FProjectQueries.get(); }

  QString GetUserClassName() const override;
  QString GetKeyText() const override { return GetProjectID(); }

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  std::unique_ptr<TVClass_PrjDefItems> FProjectQueries;
};

class TVClass_DatabaseProjectsCache : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DatabaseProjectsCache, TV_Vorlix)
public:
  TVClass_DatabaseProject* Project(qint32 AIndex) const;
  // The first project whose id equals PrjID, case ignored; nil for none.
  TVClass_DatabaseProject* FindProject(const QString& PrjID) const;

  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};
