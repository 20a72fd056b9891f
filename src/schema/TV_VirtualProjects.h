// Virtual projects of a database whose object ids are unique across
// projects: the switch and, per object type, the text field whose values
// name the projects.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_VirtualProjectSetting : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VirtualProjectSetting, TV_Vorlix)
public:
  QString OTDescriptor() const { return GetPVString(1); }
  void SetOTDescriptor(const QString& AValue) { SetPVString(1, AValue); }
  QString ProjectField() const { return GetPVString(2); }
  void SetProjectField(const QString& AValue) { SetPVString(2, AValue); }
  qint32 GetImageIndex() const override { return 170; }
};

class TVClass_VirtualProjectSettings : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VirtualProjectSettings, TV_Vorlix)
};

class TVClass_VirtualProjectManagement : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VirtualProjectManagement, TV_Vorlix)
public:
  bool UseVirtualProjects() const { return GetPVBoolean(1); }
  void SetUseVirtualProjects(bool AValue) { SetPVBoolean(1, AValue); }
  TVClass_VirtualProjectSettings* VirtualProjectSettings() const {
    return GetChild<TVClass_VirtualProjectSettings>(2);
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 99; }
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
};

