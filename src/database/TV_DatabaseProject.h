// An open project of a database and the cache of the projects a database
// has opened so far.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_ProjectParams;

class TVClass_DatabaseProject : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DatabaseProject, TV_Vorlix)
public:
  TVClass_ProjectParams* GetProjectParams() const;
  QString GetProjectID() const;

  QString GetUserClassName() const override;
  QString GetKeyText() const override { return GetProjectID(); }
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
