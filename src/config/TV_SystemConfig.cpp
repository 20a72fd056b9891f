#include "config/TV_SystemConfig.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "graphics/document/TV_PaperSizes.h"
#include "ui/TV_HTTP_ProxyConfig.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include <algorithm>
#include <cmath>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_User_Config, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_SystemConfig, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TVClass_User_Config>,   {},      "User_Config"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_SystemPaperSizes, TV_Vorlix, {
  {1,       VType<TVClass_PaperSizes>,    {},      "PaperSizes"},
})
// clang-format on

namespace {

// Sizes in millimetres come from computations on centimetres: equal within a
// relative 1e-12, and absolutely near zero.
bool SameSize(double A, double B) {
  const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(A), std::fabs(B)));
  return std::fabs(A - B) <= tolerance;
}

} // namespace

// --- User configuration --------------------------------------------------------

void TVClass_User_Config::InitClassProperties() {
  inherited::InitClassProperties();
  InitVorlixClass<TVClass_HTTP_ProxyConfig>(1, 1);
}

TVClass_HTTP_ProxyConfig* TVClass_User_Config::HTTP_ProxyConfig() const {
  return GetChild<TVClass_HTTP_ProxyConfig>(1);
}

QString TVClass_User_Config::GetUserClassName() const {
  return LoadResText(5451);
}

// --- System configuration ------------------------------------------------------

TVClass_HTTP_ProxyConfig* TVClass_SystemConfig::ProxyConfig() const {
  const TVClass_User_Config* userConfig = User_Config();
  return userConfig ? userConfig->HTTP_ProxyConfig() : nullptr;
}

void TVClass_SystemConfig::LoadFromConfig() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const QString fileName = config ? config->SystemConfigFile() : QString();
  if (!fileName.isEmpty() && FileExists(fileName)) LoadVorlixClassFromFile(fileName, true);
  if (TVClass_HTTP_ProxyConfig* proxy = ProxyConfig()) proxy->REGRestore();
}

void TVClass_SystemConfig::SaveToConfig() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  // Without a configuration there is no folder to write to: say so.
  if (!config) throw EVorlixError::CreateResFmt(1686, {QStringLiteral("SystemConfig.sys")});
  SaveVorlixClassToFile(config->SystemConfigFile());
}

TSTMIdf& TVClass_SystemConfig::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix-SystemConfig"));
}

void TVClass_SystemConfig::BeforeTVStore() {
  inherited::BeforeTVStore();
  if (TVClass_HTTP_ProxyConfig* proxy = ProxyConfig()) {
    proxy->REGSave();
    proxy->ResetProperties();
    proxy->SetDecodedProxyPassword(QString());
  }
}

void TVClass_SystemConfig::AfterTVStore() {
  if (TVClass_HTTP_ProxyConfig* proxy = ProxyConfig()) proxy->REGRestore();
  inherited::AfterTVStore();
}

QString TVClass_SystemConfig::GetUserClassName() const {
  return LoadResText(1545);
}

void TVClass_SystemConfig::TreeViewUI_CreateChildNodes() {
  if (TVClass_User_Config* userConfig = User_Config()) TreeViewUI_AddChildClass(userConfig);
}

// --- System paper sizes ------------------------------------------------------------

TVClass_PaperSizes* TVClass_SystemPaperSizes::PaperSizes() const {
  return GetChild<TVClass_PaperSizes>(1);
}

QString TVClass_SystemPaperSizes::SystemPaperSizesFile() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (!config) return QString();
  return ExpandFileNameCase(IncludeTrailingPathDelimiter(config->ConfigSystem()->SyslibFolder()) +
                            QStringLiteral("PAPERSIZES.SYS"));
}

void TVClass_SystemPaperSizes::LoadSystemPaperSizes() {
  const QString fileName = SystemPaperSizesFile();
  if (!fileName.isEmpty() && FileExists(fileName)) LoadVorlixClassFromFile(fileName, true);
}

void TVClass_SystemPaperSizes::AddGraphicToUser(const TVClass_PaperSizes* APaperSizes) {
  TVClass_PaperSizes* own = PaperSizes();
  for (qint32 i = 0; own && APaperSizes && i < APaperSizes->Count(); ++i) {
    const TVClass_PaperSize* size = APaperSizes->PaperSize(i);
    if (size && size->IsGraphicOnly) own->AddClassCopyToCollection(size);
  }
  const QString fileName = SystemPaperSizesFile();
  if (fileName.isEmpty())
    throw EVorlixError::CreateResFmt(1686, {QStringLiteral("PAPERSIZES.SYS")});
  SaveVorlixClassToFile(fileName);
}

QString TVClass_SystemPaperSizes::FindNameBySize(double AXinMM, double AYinMM) const {
  QString result = LoadResText(2893);
  auto sizes = TV_Vorlix::CreateLocal<TVClass_PaperSizes>();
  if (const TVClass_PaperSizes* own = PaperSizes()) sizes->AddCollectionClassItems(own);
  sizes->AddSystemPaperSizes();
  for (qint32 i = 0; i < sizes->Count(); ++i) {
    const TVClass_PaperSize* size = sizes->PaperSize(i);
    if (!size) continue;
    const double width = size->Width() * 10;
    const double height = size->Height() * 10;
    if ((SameSize(width, AXinMM) && SameSize(height, AYinMM)) ||
        (SameSize(height, AXinMM) && SameSize(width, AYinMM)))
      result = size->Name();
  }
  return result;
}

TSTMIdf& TVClass_SystemPaperSizes::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix-SystemPaperSizes"));
}
