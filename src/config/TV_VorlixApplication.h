// The application root and its database list: every database the user can
// work with is a named connection entry of one list, filled lazily from the
// system connections of the configuration folder and the user's own
// connections. The list also remembers, for the run, which database the user
// chose for a name that is not configured.
#pragma once

#include "core/TV_OBJ.h"
#include "database/TV_DatabaseSettings.h"

#include <QFlags>
#include <QString>
#include <QStringList>

class TVClass_Database;
class TVClass_DatabaseProject;
class TVClass_ProjectParams;
class TVE_CustomListViewHandler;

enum TProjectNeedOption : quint8 { prnop_AllowChooseDB = 1 << 0 };
Q_DECLARE_FLAGS(TProjectNeedOptions, TProjectNeedOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProjectNeedOptions)

// A set of database kinds.
using TVDO_DataBaseTypes = QList<TVDO_DataBaseType>;

// Holds nothing; it reserves child 2 of the application root.
class TVClass_SystemConfiguration : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SystemConfiguration, TV_Vorlix)
};

class TVClass_Databases : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Databases, TV_Vorlix)
public:
  ~TVClass_Databases() override;

  TVClass_Database* Database(qint32 AIndex) const;

  // Fills the list from the configuration when it holds no entry.
  void InitConfigDataBases();
  // Closes every project, frees the entries, re-reads the configuration's
  // database groups and fills the list again.
  void RefreshConfigDataBases();
  // The entry of that name (case ignored); nil for none.
  TVClass_Database* FindDataBase(const QString& CompareName) const;
  // The index of the first entry whose name is not less than ADatabaseName
  // (case ignored); -1 when there is none.
  qint32 GetInsertIndex(const QString& ADatabaseName) const;
  // Inserts a new entry at the place of its name and returns its index. A
  // name that is taken already gets " [1]" and the DuplicateName flag. A
  // system connection named in the configuration's DBHiddenList is not shown
  // in the object tree. A failure leaves the list unchanged.
  qint32 AddDatabase(TVDO_DataBaseType ADatabaseType, const QString& ADatabaseName,
                     const QString& AVOMGroup, bool AUserDefined);
  void DeleteDataBase(const QString& CompareName);
  // S when no entry has that name; else the first "S [n]" (n = 1 ... 255)
  // that none has; the text for 255 when all are taken.
  QString GetUniqueDatabaseName(const QString& S) const;
  // The entries of the given kinds, at the end of the list view.
  void ListViewUI_AddDatabases(TVE_CustomListViewHandler* ListViewHandler,
                               const TVDO_DataBaseTypes& VorlixDBTypes);
  // ANameList is cleared, then gets the name and entry of each entry of the given kinds.
  void GetDBNames(const TVDO_DataBaseTypes& VorlixDBTypes, TVorlixStringObjects& ANameList);

  // The named entry with its connection opened with the given login. Raises
  // 2465 for a name that is not configured and 8797 (with the reason) when
  // the connection cannot be opened.
  TVClass_Database* OpenDB(const QString& DBCompareName, const QString& UserName,
                           const QString& Password, bool SkipLogin);
  // For web and automation requests: fills the list first, then OpenDB
  // without asking for a login. TryRefresh has no effect.
  TVClass_Database* WebServiceDataBaseNeeded(const QString& DBCompareName, const QString& UserName,
                                             const QString& Password, bool TryRefresh);
  // The named entry with its connection opened without login arguments.
  // Raises 2354 for a name that is not configured and 8797 when opening fails.
  TVClass_Database* DataBaseNeed(const QString& CompareName);

  // --- Projects of the entries
  // The project in the cache of the named entry; nil when either is missing.
  TVClass_DatabaseProject* FindProject(const QString& DataBaseName, const QString& PrjID) const;
  // The first project of that id in the caches of all entries, in list order.
  TVClass_DatabaseProject* FindProjectDBIndepend(const QString& PrjID) const;
  // Names database and project in DstProjectParams and takes all parameters
  // of the project when the named entry's project list knows it.
  void ChangeProjectParams(const QString& DstDataBaseName, const QString& DstPrjID,
                           TVClass_ProjectParams* DstProjectParams) const;
  void RemoveProject(const TVClass_ProjectParams* ProjectParams);
  void RemoveDatabaseProjects(const QString& DataBaseName);
  void RemoveAllProjects();
  // The project of ProjectParams: from the named entry's cache, else from
  // the cache of another entry when the named one is missing or closed, else
  // opened in the named entry. The same project id open in two open
  // databases raises 2728 with its explanation; every failure is passed on
  // behind 1995.
  TVClass_DatabaseProject* ProjectNeeded(TVClass_ProjectParams* ProjectParams,
                                         TProjectNeedOptions ProjectNeedOptions);
  TVClass_Database* ProjectDatabaseNeeded(TVClass_ProjectParams* ProjectParams,
                                          TProjectNeedOptions ProjectNeedOptions);

  // --- Databases renamed since a link was stored
  // Replaces the database name of ProjectParams by the one the user chose
  // for it, asking at most once per name and run; false when nothing changed.
  bool CheckChooseDatabaseName(TVClass_ProjectParams* ProjectParams);
  void ResetChooseRenameDatabases();
  // "Name=Chosen name" lines, sorted, one per name.
  const QStringList& ChoosedRenameDatabases() const { return FChoosedRenameDatabases; }
  // Names for which the user declined to choose, sorted.
  const QStringList& CancelChooseRenameDatabases() const { return FCancelChooseRenameDatabases; }

  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  QStringList FChoosedRenameDatabases;
  QStringList FCancelChooseRenameDatabases;
};

class TVClass_VorlixApplication : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixApplication, TV_Vorlix)
public:
  TVClass_Databases* Databases() const { return GetChild<TVClass_Databases>(1); }
  TVClass_SystemConfiguration* SystemConfiguration() const {
    return GetChild<TVClass_SystemConfiguration>(2);
  }
};
