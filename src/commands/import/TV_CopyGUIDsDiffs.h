// Differences of global identifiers found when objects or projects are copied
// into another database: one item per GUID that exists on both sides, with the
// names it has there.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_CopyGUIDsDiff : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CopyGUIDsDiff, TV_Vorlix)
public:
  // True for objects (compared by LONGNAME), false for projects (PRJ_NAME).
  bool IsObject() const { return GetPVByte(1) != 0; }
  void SetIsObject(bool AValue) { SetPVByte(1, AValue ? 1 : 0); }
  QString GUID() const { return GetPVString(2); }
  void SetGUID(const QString& AValue) { SetPVString(2, AValue); }
  QString SourceName() const { return GetPVString(3); }
  void SetSourceName(const QString& AValue) { SetPVString(3, AValue); }
  QString OwnName() const { return GetPVString(4); }
  void SetOwnName(const QString& AValue) { SetPVString(4, AValue); }

  // Set while comparing: the GUID was also found on the other side.
  bool FIsEqualGUID = false;

  QString GetUserClassName() const override { return OwnName(); }

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;
};

class TVClass_CopyGUIDsDiffs : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CopyGUIDsDiffs, TV_Vorlix)
public:
  TVClass_CopyGUIDsDiff* Item(qint32 AIndex) const {
    return static_cast<TVClass_CopyGUIDsDiff*>(CollectionItemClass(AIndex));
  }
  TVClass_CopyGUIDsDiff* FindGUID(const QString& AGUID) const;
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
