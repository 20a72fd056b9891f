// The rights of one open database for the database user who opened it: rows
// of its rights table that hide projects, set project options, hide methods,
// mark user methods and name laboratory parameters. The database object owns
// one list and refills it each time it reads the rights.
#pragma once

#include "core/TV_OBJ.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One row of the rights table.
class TVClass_UserRight : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UserRight, TV_Vorlix)
public:
  qint32 RIGHT_ID() const { return PV<TV_PropertyInt32>(1); }
  void SetRIGHT_ID(qint32 AValue) { SetPV<TV_PropertyInt32>(1, AValue); }
  // "ALLUSERS" or the owner name of the connection.
  QString DB_USER() const { return PV<TV_PropertyString>(2); }
  void SetDB_USER(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  qint32 RightTyp() const { return PV<TV_PropertyInt32>(3); }
  void SetRightTyp(qint32 AValue) { SetPV<TV_PropertyInt32>(3, AValue); }
  QString RightVal() const { return PV<TV_PropertyString>(5); }
  void SetRightVal(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  // What the right applies to: empty for the whole database, else "Group=..." or "Query=...".
  QString Sel() const { return PV<TV_PropertyString>(7); }
  void SetSel(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }

  // Takes the first seven columns of a row into properties 1 to 7 in column
  // order; a missing or null column reads as 0 or empty.
  void AssignFromRow(const QVariantList& ARow);
};

// Kinds of right (RightTyp) that the program reads.
enum TUserRightKind : qint32 {
  urk_ProjectOptions = 7, // "<project id>=<options>"
  urk_HiddenMethod = 8,   // method VUID
  urk_UserMethod = 9,     // method VUID
  urk_LabParams = 10,     // laboratory parameters
};

// The rows of the rights table as the database delivers them, each the table's
// first seven columns in column order.
using TVorlixUserRightRows = QList<QVariantList>;

// What the database object offers to read its rights table; the query, the
// table prefix and the binding of the user name stay behind it.
class IVorlixUserRightsSource {
public:
  virtual ~IVorlixUserRightsSource() = default;
  // The rows whose DB_USER is ADBUser, ordered by RIGHT_ID; none when the
  // database has no rights table.
  virtual TVorlixUserRightRows ReadUserRightRows(const QString& ADBUser) = 0;
};

class TVClass_UserRights : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UserRights, TV_Vorlix)
public:
  TVClass_UserRight* Right(qint32 AIndex) const;
  // Appends one right made from a row.
  TVClass_UserRight* AddRightRow(const QVariantList& ARow);
  // Empties the list, then appends the rows for "ALLUSERS" and, when
  // AObjectOwner is not empty, those for the owner; whether owner rows were
  // found becomes DatabaseHasUserConfigEntries.
  void ReadUserRights(IVorlixUserRightsSource& ASource, const QString& AObjectOwner);

  bool HasRightVal(qint32 ARightVal) const;
  QString GetValByTyp(qint32 ARightTyp) const;
  QString GetLabParams() const { return GetValByTyp(urk_LabParams); }
  // The options of the first project-options right for AProjectID (case
  // matters); ALoadedOptions when there is none.
  qint32 CheckProjectOptions(const QString& AProjectID, qint32 ALoadedOptions) const;
  // Options with bit 5 (32) hide the project: it is remembered and true comes back.
  bool CheckProjectHidden(const QString& AProjectID, qint32 AProjectOptions);
  bool IsHiddenProject(const QString& AProjectID) const;
  const QStringList& HiddenProjects() const { return FHiddenProjects; }
  bool IsHiddenMethod(qint32 MethodVUID) const;
  bool IsUserMethod(qint32 MethodVUID) const;

  bool DatabaseHasUserConfigEntries() const { return FDatabaseHasUserConfigEntries; }
  void SetDatabaseHasUserConfigEntries(bool AValue) { FDatabaseHasUserConfigEntries = AValue; }

protected:
  void InitClassProperties() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  bool HasMethodRight(qint32 ARightTyp, qint32 MethodVUID) const;

  // Sorted, case ignored, no duplicates; only grows while projects are read.
  QStringList FHiddenProjects;
  bool FDatabaseHasUserConfigEntries = false;
};
