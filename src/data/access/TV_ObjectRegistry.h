// The in-memory object registry of a database: the registry row (object
// type, INVID, coordinates, names) of every object read so far, kept per
// project so that commands need not load a whole object for it.
#pragma once

#include <map>
#include <memory>
#include <QString>

// One row of the object registry table LOC_LOCREG.
struct TObjectLOCRegistry {
  QString PRJ_ID;
  qint32 LOCID = 0;
  QString LOCTYPE;
  QString INVID;
  qint32 OPT_PARAM = 0;
  double XCOORD = 0;
  double YCOORD = 0;
  double ZCOORDB = 0;
  double ZCOORDE = 0;
  QString SHORTNAME;
  QString LONGNAME;
  QString CREADATE;
  qint32 EPSG = 0;

  void Clear() { *this = TObjectLOCRegistry(); }
};

class TObjectLOCRegistryItem {
public:
  explicit TObjectLOCRegistryItem(const TObjectLOCRegistry& ARegistry)
      : FObjectType(ARegistry.LOCTYPE), FRegistry(ARegistry) {}
  // The object-type descriptor.
  QString FObjectType;
  const TObjectLOCRegistry& Registry() const { return FRegistry; }

private:
  TObjectLOCRegistry FRegistry;
};

class TVClass_ObjectRegistry {
public:
  // The project's entries were loaded (it may have no objects).
  bool HasProject(const QString& AProjectID) const;
  TObjectLOCRegistryItem* FindObjectLOCRegistryItem(const QString& AProjectID,
                                                    qint32 AObjectID) const;
  // Adds (or replaces) the entry of the record's project and object; its
  // project counts as present from then on.
  TObjectLOCRegistryItem* AddObjectLOCRegistryItem(const TObjectLOCRegistry& ARegistry);
  // Marks a project as loaded, also when it has no objects.
  void AddProject(const QString& AProjectID);
  qint32 Count() const;
  void Clear() { FProjects.clear(); }

private:
  // Project ids compare without regard to case.
  std::map<QString, std::map<qint32, std::unique_ptr<TObjectLOCRegistryItem>>> FProjects;
};
