// Document settings of a database: whether and where archived documents may
// hang, which document types are registered and how each is stored, and the
// default folder trees; read from the database's configuration file.
#pragma once

#include "core/TV_OBJ.h"

#include <memory>
#include <QStringList>

class TExtIniFile;

enum TADCZipOption : quint8 {
  zo_Userdefined = 0,
  zo_compressedOnly = 1,
  zo_uncompressedOnly = 2,
};

class TVClass_DatabaseSettingsDocType : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DatabaseSettingsDocType, TV_Vorlix)
public:
  QString DocExtension() const { return GetPVString(1); }
  void SetDocExtension(const QString& AValue) { SetPVString(1, AValue); }
  TADCZipOption ZipType() const { return static_cast<TADCZipOption>(GetPVByte(2)); }
  void SetZipType(TADCZipOption AValue) { SetPVByte(2, AValue); }
  QString PossibleDescriptors() const { return GetPVString(3); }
  bool AllowStoreDB() const { return GetPVBoolean(4); }
  bool AllowStoreLink() const { return GetPVBoolean(5); }
  bool AllowEdit() const { return GetPVBoolean(6); }
  void SetAllowEdit(bool AValue) { SetPVBoolean(6, AValue); }
  // KiB; 0 means no limit.
  quint32 MaxDBSize() const { return GetPVWord32(7); }
  bool CanAdd() const { return AllowStoreDB() || AllowStoreLink(); }
  QString GetUserClassName() const override { return DocExtension(); }
  qint32 GetImageIndex() const override { return 203; }
};

class TVClass_DatabaseSettingsDocTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DatabaseSettingsDocTypes, TV_Vorlix)
public:
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 37; }
};

class TVClass_DatabaseSettingsDocuments : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DatabaseSettingsDocuments, TV_Vorlix)
public:
  ~TVClass_DatabaseSettingsDocuments() override;

  bool Enabled() const { return GetPVBoolean(1); }
  bool VOMHideEmptyAutoFolders() const { return GetPVBoolean(2); }
  bool FolderStructureReadOnly() const { return GetPVBoolean(3); }
  bool AllowOnDatabase() const { return GetPVBoolean(4); }
  bool AllowOnProject() const { return GetPVBoolean(5); }
  bool AllowOnLocation() const { return GetPVBoolean(6); }
  bool AllowOnMeasurementpoint() const { return GetPVBoolean(7); }
  TVClass_DatabaseSettingsDocTypes* DatabaseSettingsDocTypes() const {
    return GetChild<TVClass_DatabaseSettingsDocTypes>(9);
  }
  bool AllowEditAutoDocuments() const { return FAllowEditAutoDocuments; }
  // The default folder tree of a level: 0 database, 1 project, 2 location,
  // 3 measurement point; nil when the file gave none.
  const QStringList* GetDefTreeLevel(qint32 ALevel) const;
  // The registered type whose extension equals the text (with case), or nil.
  TVClass_DatabaseSettingsDocType* GetDocType(const QString& ADocTypeDesc) const;

  // Reads the document sections of a database configuration file.
  void ReadFromConfigFile(const TExtIniFile& AIniFile);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 157; }

private:
  bool FAllowEditAutoDocuments = false;
  std::unique_ptr<QStringList> FDefTrees[4];
};

