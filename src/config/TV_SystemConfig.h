// Installation-wide settings edited in the system tree: the system
// configuration ("SystemConfig.sys" of the configuration folder) with the
// user configuration, and the paper sizes added for all layouts
// ("PAPERSIZES.SYS" of the system library folder).
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_HTTP_ProxyConfig;
class TVClass_PaperSizes;

class TVClass_User_Config : public TV_Vorlix {
  VORLIX_CLASS(TVClass_User_Config, TV_Vorlix)
public:
  TVClass_HTTP_ProxyConfig* HTTP_ProxyConfig() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 334; }

protected:
  void InitClassProperties() override;
  void InitHelp() override { SetHelpClassID(6330); }
};

class TVClass_SystemConfig : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_SystemConfig, TV_Vorlix)
public:
  TVClass_User_Config* User_Config() const { return GetChild<TVClass_User_Config>(1); }

  // Loads "SystemConfig.sys" when it exists, then the proxy setting from the
  // user's settings.
  void LoadFromConfig();
  // Replaces "SystemConfig.sys"; the file never holds the proxy setting.
  void SaveToConfig();

  // "Vorlix-SystemConfig" 1.0, old stream class id 0.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  // The proxy setting goes to the user's settings and leaves the object for
  // the write; it comes back afterwards, also after a failed write.
  void BeforeTVStore() override;
  void AfterTVStore() override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 45; }
  bool GetTreeViewUI_NodeHasChildren() const override { return true; }
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitHelp() override { SetHelpClassID(11365); }

private:
  TVClass_HTTP_ProxyConfig* ProxyConfig() const;
};

class TVClass_SystemPaperSizes : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_SystemPaperSizes, TV_Vorlix)
public:
  TVClass_PaperSizes* PaperSizes() const;

  // "PAPERSIZES.SYS" of the system library folder.
  static QString SystemPaperSizesFile();
  // Loads that file when it exists; a missing file leaves the list as it is.
  void LoadSystemPaperSizes();
  // Appends a copy of every size of APaperSizes flagged IsGraphicOnly, then
  // rewrites "PAPERSIZES.SYS" (also when nothing was appended).
  void AddGraphicToUser(const TVClass_PaperSizes* APaperSizes);
  // The name of a size of AXinMM by AYinMM millimetres, either way round,
  // among the user sizes followed by the standard sizes (the last match
  // wins); "unknown" when none has it.
  QString FindNameBySize(double AXinMM, double AYinMM) const;

  // "Vorlix-SystemPaperSizes" 1.0, old stream class id 0.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
};
