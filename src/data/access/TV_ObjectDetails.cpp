#include "data/access/TV_ObjectDetails.h"

VORLIX_IMPLEMENT_CLASS(TVClass_ObjectDetails, TV_Vorlix, {})

QString ObjectINVIDPrefix(const QString& APrjID, qint32 ALocID) {
  return APrjID + QStringLiteral("%1").arg(ALocID, 4, 10, QLatin1Char('0'));
}

void TVClass_ObjectDetails::Initialize(const QStringList& AList) {
  FINVIDs.clear();
  for (const QString& invid : AList)
    AddINVID(invid);
  FInitialized = true;
}

void TVClass_ObjectDetails::RemovePrefix(const QString& APrefix) {
  const QString prefix = APrefix.toUpper();
  for (auto it = FINVIDs.begin(); it != FINVIDs.end();)
    it = it->startsWith(prefix) ? FINVIDs.erase(it) : std::next(it);
}

bool TVClass_ObjectDetails::HasPrefix(const QString& APrefix) const {
  const QString prefix = APrefix.toUpper();
  for (const QString& invid : FINVIDs)
    if (invid.startsWith(prefix)) return true;
  return false;
}

void TVClass_ObjectDetails::DeleteObject(const QString& APrjID, qint32 ALocID) {
  RemovePrefix(ObjectINVIDPrefix(APrjID, ALocID));
}

void TVClass_ObjectDetails::DeleteProject(const QString& APrjID) {
  RemovePrefix(APrjID);
}

bool TVClass_ObjectDetails::HasObject(const QString& APrjID, qint32 ALocID) const {
  return HasPrefix(ObjectINVIDPrefix(APrjID, ALocID));
}

bool TVClass_ObjectDetails::HasProject(const QString& APrjID) const {
  return HasPrefix(APrjID);
}
