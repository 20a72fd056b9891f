// Unit systems: named choices of display units, identified by GUID texts.
// The three predefined systems, the user-defined ones kept in the system
// file and exchanged through export files, and the program-wide current system.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class TVClass_LocalizeStrings;
class TVClass_MeasurementDataTypes;

// The "Database units" system has the empty GUID.
inline constexpr QStringView MetricUnitSystemGUID = u"{75B31B90-E720-4986-83C8-099AAD85F1A7}";
inline constexpr QStringView USCustomaryUnitSystemGUID = u"{F412F2A9-8189-475C-A65E-4F7525829927}";
// Database units, Metric, US customary: always the first items of the collection.
inline constexpr qint32 PredefinedUnitSystemCount = 3;
// The class file of the user-defined unit systems in the system library folder.
inline constexpr QStringView UnitSystemsFileName = u"VORLIXUNITSSYSTEMS.SYS";

// The unit system in which values are entered and shown; empty for the
// database units. Set at start-up from the user's settings and by the
// unit-system menu.
QString CurrentUnitSystem();
void SetCurrentUnitSystem(const QString& AGUID);

// Settings kept per unit system by the object type definitions; their owner
// registers them in UnitSystemUsers() when it loads them.
class IVorlixObjectTypeUnitSystems {
public:
  virtual ~IVorlixObjectTypeUnitSystems() = default;
  virtual bool HasUnitSystem(const QString& AGUID) const = 0;
  // Only the core structures of the listed object types.
  virtual bool HasUnitSystem(const QStringList& AObjectTypeList, const QString& AGUID) const = 0;
  virtual void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID) = 0;
  virtual void RemoveUnitSystem(const QString& AGUID) = 0;
};

// Settings kept per unit system by the foundation analysis configuration.
class IVorlixOstrelUnitSystems {
public:
  virtual ~IVorlixOstrelUnitSystems() = default;
  virtual void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID) = 0;
  virtual void RemoveUnitSystem(const QString& AGUID) = 0;
};

// The program-wide owners of settings per unit system. Each is nil until
// the start-up loads it; the unit systems then skip it.
struct TUnitSystemUsers {
  // The data types of the program's measurement description.
  TVClass_MeasurementDataTypes* MeasurementDataTypes = nullptr;
  IVorlixObjectTypeUnitSystems* ObjectTypeDefinitions = nullptr;
  IVorlixOstrelUnitSystems* OstrelConfig = nullptr;
};
TUnitSystemUsers& UnitSystemUsers();

class TVClass_UnitSystem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UnitSystem, TV_Vorlix)
public:
  QString GUID() const { return GetPVString(1); }
  void SetGUID(const QString& AValue) { SetPVString(1, AValue); }
  TVClass_LocalizeStrings* Name() const;
  QString CreatedBy() const { return GetPVString(3); }
  void SetCreatedBy(const QString& AValue) { SetPVString(3, AValue); }
  // The name in the user-interface language, with the usual fallbacks.
  QString CurrentName() const;

  bool IsPredefinedUnitSystem() const;
  // Some measurement data type of the program or, failing that, some object
  // type keeps settings for this system.
  bool IsMapped() const;
  bool IsMapped(const TVClass_MeasurementDataTypes* AMeasurementDataTypes) const;
  bool IsMapped(const IVorlixObjectTypeUnitSystems* AObjectTypeDefinitions,
                const QStringList& AObjectTypeList) const;
  // The database units, or a system that something is shown in.
  bool CanSelect() const { return GUID().isEmpty() || IsMapped(); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 509; }
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  // An empty CreatedBy is invalid (7993).
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  // Gives the copy its own GUID and names, and copies the settings kept
  // under the source's GUID to it.
  void AfterUserDuplicateCollectionItem(const TV_Vorlix* ASourceClass) override;

protected:
  void InitClassProperties() override;
};

class TVClass_UnitSystems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UnitSystems, TV_Vorlix)
public:
  TVClass_UnitSystem* Item(qint32 AIndex) const {
    return static_cast<TVClass_UnitSystem*>(CollectionItemClass(AIndex));
  }
  // Inserts Database units, Metric and US customary at the front.
  void AddPredefinedUnitSystems();
  // The GUID is one of the first three items' (the empty GUID included).
  bool IsPredefinedUnitSystem(const QString& AGUID) const;
  TVClass_UnitSystem* FindUnitSystem(const QString& AGUID) const;
  qint32 GetIndex(const QString& AGUID) const;
  // Empty outside the collection.
  QString GetUnitGUID(qint32 AIndex) const;
  // Every item's name in exactly the user-interface language with the item,
  // in collection order, so that a list position is a collection position.
  void GetAsList(TVorlixStringObjects& AList) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 509; }
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  bool EnableDeleteCollectionItem(TV_Object* AItem) override;
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;
  // Removes the settings of the deleted system everywhere they are kept.
  void BeforeDeleteCollectionItem(TV_Object* AItem, bool& AItemRemoved) override;
  // The database units cannot be duplicated.
  bool BeforeUserDuplicateCollectionItem(TV_Vorlix* AItem) override;

protected:
  void InitClassProperties() override;

private:
  bool IsPredefinedItem(TV_Object* AItem) const;
};

class TVClass_UnitSystemsHolder : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_UnitSystemsHolder, TV_Vorlix)
public:
  TVClass_UnitSystems* UnitSystems() const;
  void InitPreDefinedUnitSystems();
  void DonePreDefinedUnitSystems();
  QString GetUnitSystemName(const QString& AGUID) const;

  // Writes the user-defined systems only; the predefined ones are back
  // afterwards, also when the write fails.
  void SaveUserUnitSystemsToFile(const QString& AFileName);
  // Adds the user-defined systems that the description's data types (or the
  // listed object types) use to the file, keeping those already in it; true
  // when the file was written.
  bool ExportUsedUnitSystems(const TVClass_MeasurementDataTypes* AMeasurementDataTypes,
                             const QString& AFileName) const;
  bool ExportUsedUnitSystems(const IVorlixObjectTypeUnitSystems* AObjectTypeDefinitions,
                             const QStringList& AObjectTypeList, const QString& AFileName) const;
  // Appends the systems of ASourceFile that are not here yet and, when there
  // were any, writes the user-defined systems to ATargetFile.
  void ImportUnitSystems(const QString& ASourceFile, const QString& ATargetFile);

  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

private:
  template <class TIsMapped> bool ExportMapped(const QString& AFileName, TIsMapped AIsMapped) const;
};

// The program-wide holder; nil until the start-up sets one.
TVClass_UnitSystemsHolder* VorlixUnitSystemsHolder();
// Takes the holder over (nil frees it).
void SetVorlixUnitSystemsHolder(std::unique_ptr<TVClass_UnitSystemsHolder> AHolder);
// A holder as the start-up makes it: the predefined systems, then the
// user-defined systems of AFileName when that file exists.
std::unique_ptr<TVClass_UnitSystemsHolder> LoadUnitSystemsHolder(const QString& AFileName);
