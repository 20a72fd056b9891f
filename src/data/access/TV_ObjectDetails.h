// The INVIDs of a database that have measurements, or documents, kept so
// that the object tree need not ask the database for every node.
#pragma once

#include "core/TV_OBJ.h"

#include <QSet>
#include <QString>
#include <QStringList>

class TVClass_ObjectDetails : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectDetails, TV_Vorlix)
public:
  bool FInitialized = false;

  // Replaces the set by the INVIDs of the list and marks it initialised.
  void Initialize(const QStringList& AList);
  void AddINVID(const QString& AINVID) { FINVIDs.insert(AINVID.toUpper()); }
  void CheckAddINVID(const QString& AINVID) { AddINVID(AINVID); }
  void DeleteINVID(const QString& AINVID) { FINVIDs.remove(AINVID.toUpper()); }
  // Removes the INVIDs that begin with the project id and the 4-digit object id.
  void DeleteObject(const QString& APrjID, qint32 ALocID);
  void DeleteProject(const QString& APrjID);
  bool HasINVID(const QString& AINVID) const { return FINVIDs.contains(AINVID.toUpper()); }
  bool HasObject(const QString& APrjID, qint32 ALocID) const;
  bool HasProject(const QString& APrjID) const;
  qint32 INVIDCount() const { return static_cast<qint32>(FINVIDs.size()); }

private:
  void RemovePrefix(const QString& APrefix);
  bool HasPrefix(const QString& APrefix) const;
  QSet<QString> FINVIDs;
};

// The INVID prefix of an object: project id and the object id with 4 digits.
QString ObjectINVIDPrefix(const QString& APrjID, qint32 ALocID);
