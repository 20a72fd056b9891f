// The version history of an object type: one option set per released
// version with its change message and, optionally, the rule for databases
// whose object type is older (error or warning, and the message to show).
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class TVClass_LocalizeStrings;

enum class TErrorType : quint8 { et_Error = 0, et_Warning = 1 };
enum class TActionType : quint8 { at_OnOpenDB = 0, at_None = 1 };

class TVClass_ObjectTypeVersionOptionSet : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeVersionOptionSet, TV_Vorlix)
public:
  TActionType ActionType() const { return static_cast<TActionType>(GetPVByte(1)); }
  void SetActionType(TActionType AValue) { SetPVByte(1, static_cast<quint8>(AValue)); }
  TErrorType ErrorType() const { return static_cast<TErrorType>(GetPVByte(2)); }
  void SetErrorType(TErrorType AValue) { SetPVByte(2, static_cast<quint8>(AValue)); }
  TVClass_LocalizeStrings* ValidVersionMessage() const;
  QString ValidVersion() const { return GetPVString(4); }
  void SetValidVersion(const QString& AValue) { SetPVString(4, AValue); }
  QString VersionStr() const { return GetPVString(5); }
  void SetVersionStr(const QString& AValue) { SetPVString(5, AValue); }
  TVClass_LocalizeStrings* VersionMessage() const;

  // Run-time members, set on copies in a result list.
  QString OTLongName() const { return FOTLongName; }
  void SetOTLongName(const QString& AValue) { FOTLongName = AValue; }
  QString DBVersionStr() const { return FDBVersionStr; }
  void SetDBVersionStr(const QString& AValue) { FDBVersionStr = AValue; }
  QString SysVersionStr() const { return FSysVersionStr; }
  void SetSysVersionStr(const QString& AValue) { FSysVersionStr = AValue; }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 529; }
  bool CollectionCompareItemID(QString& AID) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;

protected:
  void InitHelp() override { SetHelpClassID(10949); }
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  QString FOTLongName;
  QString FDBVersionStr;
  QString FSysVersionStr;
};

class TVClass_ObjectTypeVersionOptionSets : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeVersionOptionSets, TV_Vorlix)
public:
  TVClass_ObjectTypeVersionOptionSet* Set(qint32 AIndex) const {
    return static_cast<TVClass_ObjectTypeVersionOptionSet*>(CollectionItemClass(AIndex));
  }
  // Highest version first.
  void SortDown();
  // The highest readable version, "1.0.0" when there is none.
  QString GetLastVersionStr() const;
  // Any set is an error.
  bool HasError() const;
  // An error set lies above AVersionStr: an update from it is critical.
  bool HasError(const QString& AVersionStr) const;
  // Appends copies of the sets whose rule applies to a database of version
  // AObjectTypeVersionStrDB (empty: unknown, every rule applies).
  void GetObjectTypeValidVersionMessage(const QString& AObjectTypeVersionStrDB,
                                        const QString& AObjectTypeVersionStrSys,
                                        const QString& AOTLongName, TActionType AActionType,
                                        TVClass_ObjectTypeVersionOptionSets* AVersionSets) const;
  QString GetErrorTexts(const QString& ADatabaseName) const;
  // Versions newer than AStartVersionStr, newest first, each followed by an empty line.
  void GetChangeLog(const QString& AStartVersionStr, QStringList& AList) const;
  void PrepareVersionStrFromDB(const QString& AVersionStr);
  void AddDBVersion9(qint32 AVersion);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 528; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  void BeforeTVStore() override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  // Loading into an existing list skips CreateRuntimeFields; it sorts here.
  void AfterTVLoad() override;
};
