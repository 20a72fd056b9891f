// The user's proxy setting for the program's web access. It lives in the
// user's settings, the password in the user's secret store; never in a
// class stream, a settings value or a log in readable form.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_HTTP_ProxyConfig : public TV_Vorlix {
  VORLIX_CLASS(TVClass_HTTP_ProxyConfig, TV_Vorlix)
public:
  bool UseProxy() const { return PV<TV_PropertyByte>(1) != 0; }
  void SetUseProxy(bool AValue) { SetPV<TV_PropertyByte>(1, quint8(AValue ? 1 : 0)); }
  QString ProxyServer() const { return PV<TV_PropertyString>(2); }
  void SetProxyServer(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  quint16 ProxyPort() const { return PV<TV_PropertyWord16>(3); }
  void SetProxyPort(quint16 AValue) { SetPV<TV_PropertyWord16>(3, AValue); }
  QString ProxyUserName() const { return PV<TV_PropertyString>(4); }
  void SetProxyUserName(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  // The password as typed; held in memory only.
  QString GetDecodedProxyPassword() const { return FDecodedProxyPassword; }
  void SetDecodedProxyPassword(const QString& AValue) { FDecodedProxyPassword = AValue; }

  // Writes the setting to the user's settings (section "UserSettings\Proxy")
  // and the password to the user's secret store.
  void REGSave() const;
  // Reads them back; missing values give the defaults.
  void REGRestore();

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 335; }
  // Older files kept a protected password in property 5; it is never written again.
  void BeforeTVStore() override;

protected:
  void InitHelp() override { SetHelpClassID(6331); }
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  QString FDecodedProxyPassword;
};
