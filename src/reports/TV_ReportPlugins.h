// The report plug-ins of the installation: outside servers that compute a
// report, listed in the configuration ini and read once at start-up.
#pragma once

#include "core/TV_OBJ.h"

#include <QStringList>

class TVClass_ReportPlugin : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ReportPlugin, TV_Vorlix)
public:
  QString PluginName() const { return PV<TV_PropertyString>(1); }
  void SetPluginName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString PluginServer() const { return PV<TV_PropertyString>(2); }
  void SetPluginServer(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString PluginModul() const { return PV<TV_PropertyString>(3); }
  void SetPluginModul(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  bool ExecuteWithoutData() const { return PV<TV_PropertyByte>(4) != 0; }
  void SetExecuteWithoutData(bool AValue) { SetPV<TV_PropertyByte>(4, quint8(AValue ? 1 : 0)); }

  QString GetUserClassName() const override { return PluginName(); }
};

class TVClass_ReportPlugins : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ReportPlugins, TV_Vorlix)
public:
  TVClass_ReportPlugin* Plugin(qint32 AIndex) const;
  // Rebuilds the list from the section "ReportPlugins" of the ini file; a
  // section without "Name" or "Server" gives no plug-in.
  void ReadFromConfig(const QString& AIniFileName);
  // "not chosen" first, then every plug-in name in list order.
  void GetItems(QStringList& AItems) const;
  // The first plug-in named AName, ignoring case; nil when none.
  TVClass_ReportPlugin* FindPlugin(const QString& AName) const;

protected:
  void InitClassProperties() override;
};

// The shared instance; nil before CreateVorlixReportPlugins and after FreeVorlixReportPlugins.
TVClass_ReportPlugins* VorlixReportPlugins();
void CreateVorlixReportPlugins();
void FreeVorlixReportPlugins();
