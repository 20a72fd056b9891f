#include "ui/TV_HTTP_ProxyConfig.h"

#include "core/VorlixResText.h"
#include "util/VorlixRegistry.h"
#include "util/VorlixSecrets.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_HTTP_ProxyConfig, TV_Vorlix, {
  // ident  type                        default      JSON key
  {1,       VType<TV_PropertyByte>,     false,       "UseProxy"},
  {2,       VType<TV_PropertyString>,   {},          "ProxyServer"},
  {3,       VType<TV_PropertyWord16>,   quint16(80), "ProxyPort"},
  {4,       VType<TV_PropertyString>,   {},          "ProxyUserName"},
  {5,       VType<TV_PropertyString>,   {},          "ProxyPassword"},
})
// clang-format on

namespace {

const QString ProxyPath = QStringLiteral("UserSettings");
const QString ProxySection = QStringLiteral("Proxy");
const QString ProxySecretKey = QStringLiteral("HTTPProxy");

} // namespace

void TVClass_HTTP_ProxyConfig::REGSave() const {
  RegWriteInteger(ProxyPath, ProxySection, QStringLiteral("ProxyUse"), UseProxy() ? 1 : 0);
  RegWriteString(ProxyPath, ProxySection, QStringLiteral("Proxyserver"), ProxyServer());
  RegWriteInteger(ProxyPath, ProxySection, QStringLiteral("ProxyPort"), ProxyPort());
  RegWriteString(ProxyPath, ProxySection, QStringLiteral("ProxyUserName"), ProxyUserName());
  SecretWrite(ProxySecretKey, FDecodedProxyPassword);
}

void TVClass_HTTP_ProxyConfig::REGRestore() {
  SetUseProxy(RegReadInteger(ProxyPath, ProxySection, QStringLiteral("ProxyUse"), 0) == 1);
  SetProxyServer(RegReadString(ProxyPath, ProxySection, QStringLiteral("Proxyserver"), QString()));
  const qint32 port = RegReadInteger(ProxyPath, ProxySection, QStringLiteral("ProxyPort"), 80);
  SetProxyPort(port >= 0 && port <= 0xFFFF ? quint16(port) : quint16(80));
  SetProxyUserName(
      RegReadString(ProxyPath, ProxySection, QStringLiteral("ProxyUserName"), QString()));
  FDecodedProxyPassword = SecretRead(ProxySecretKey);
}

QString TVClass_HTTP_ProxyConfig::GetUserClassName() const {
  return LoadResText(1701);
}

void TVClass_HTTP_ProxyConfig::BeforeTVStore() {
  inherited::BeforeTVStore();
  SetPV<TV_PropertyString>(5, QString());
}

void TVClass_HTTP_ProxyConfig::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_HTTP_ProxyConfig>())
    FDecodedProxyPassword =
        static_cast<const TVClass_HTTP_ProxyConfig*>(ASource)->FDecodedProxyPassword;
}
