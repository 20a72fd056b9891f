// Object-type updates: the list of object types the maker offers online
// (read from the update server's version list), one pending update pairing
// an object type with what it should become, and the program's list of such
// updates with its check for object types below their required version.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TVClass_ObjectType;

// One object type offered online with the name of its archive.
class TVClass_OnlineObjectTypeVersion : public TV_Vorlix {
  VORLIX_CLASS(TVClass_OnlineObjectTypeVersion, TV_Vorlix)
public:
  QString URLFile() const { return PV<TV_PropertyString>(1); }
  void SetURLFile(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVClass_ObjectType* ObjectType() const;
};

class TVClass_OnlineObjectTypeVersions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_OnlineObjectTypeVersions, TV_Vorlix)
public:
  TVClass_OnlineObjectTypeVersion* Item(qint32 AIndex) const;
  // The first entry of the descriptor (case ignored); nil when there is none.
  TVClass_OnlineObjectTypeVersion* GetByDescriptor(const QString& ADescriptor) const;
  // Empty when the list does not hold the descriptor.
  QString GetVersionStr(const QString& ADescriptor) const;
  QString GetURLFile(const QString& ADescriptor) const;
  // Each entry's descriptor goes to AList the first time, to ADuplicates after.
  void GetDescriptors(QStringList& AList, QStringList& ADuplicates) const;

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// The content of the online version list ("ObjectTypeVersions.zip").
class TVClass_OnlineObjectTypeVersionsHolder : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_OnlineObjectTypeVersionsHolder, TV_Vorlix)
public:
  TVClass_OnlineObjectTypeVersions* OnlineObjectTypeVersions() const {
    return GetChild<TVClass_OnlineObjectTypeVersions>(1);
  }
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
};

// One pending update: the object type as it is and as it should become.
class TVClass_ObjectTypeUpdate : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeUpdate, TV_Vorlix)
public:
  TVClass_ObjectType* SourceObjectType() const;
  TVClass_ObjectType* DestObjectType() const;
  QString URLFile() const { return PV<TV_PropertyString>(3); }
  void SetURLFile(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }

  bool WasUpdated() const { return FWasUpdated; }
  void SetWasUpdated(bool AValue) { FWasUpdated = AValue; }
  bool NeedSndConvert() const { return FNeedSndConvert; }
  void SetNeedSndConvert(bool AValue) { FNeedSndConvert = AValue; }

  // A version between source and destination is marked as an error: the
  // update is critical.
  bool HasError() const;

protected:
  void CreateRuntimeFields() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  bool FWasUpdated = false;
  bool FNeedSndConvert = false;
};

// An installed object type that must be at least of MinVersion; its update
// comes as URLFile from the update server.
struct TCriticalObjectType {
  QString Descriptor;
  QString MinVersion;
  QString URLFile;
};
// The rows CheckCriticalObjectTypes checks, in order.
std::vector<TCriticalObjectType>& CriticalObjectTypes();

// The program's list of pending object-type updates.
class TVClass_ObjectTypeUpdates : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeUpdates, TV_Vorlix)
public:
  TVClass_ObjectTypeUpdate* Item(qint32 AIndex) const;

  // Descriptors found to need an update.
  QStringList UpdateList;
  // Raised by FireAddDownloadUpdate with the list as sender.
  std::function<void(TVClass_ObjectTypeUpdates* ASender)> AddDownloadUpdate;
  bool AbortDownload = false;
  bool ForceUpdate = false;

  // Lists the installed object types (of the system definitions) whose
  // version is below their row's minimum; true when there is any. The
  // collection is not emptied, so a second call appends again.
  bool CheckCriticalObjectTypes();
  void FireAddDownloadUpdate();
  // Any item's destination marks a version as an error.
  bool HasError() const;

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
};
