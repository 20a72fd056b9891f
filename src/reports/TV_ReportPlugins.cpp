#include "reports/TV_ReportPlugins.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixIniFile.h"
#include "util/VorlixIOUtils.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ReportPlugin, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "PluginName"},
  {2,       VType<TV_PropertyString>,   {},      "PluginServer"},
  {3,       VType<TV_PropertyString>,   {},      "PluginModul"},
  {4,       VType<TV_PropertyByte>,     false,   "ExecuteWithoutData"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ReportPlugins, TV_Vorlix, {
  {0,       VType<TVClass_ReportPlugin>, {},     ""},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_ReportPlugins>& SharedReportPlugins() {
  static std::unique_ptr<TVClass_ReportPlugins> shared;
  return shared;
}

} // namespace

TVClass_ReportPlugin* TVClass_ReportPlugins::Plugin(qint32 AIndex) const {
  return static_cast<TVClass_ReportPlugin*>(At(AIndex));
}

void TVClass_ReportPlugins::ReadFromConfig(const QString& AIniFileName) {
  FreeAll();
  // A missing ini lists nothing; the reader would otherwise start empty too.
  if (AIniFileName.isEmpty() || !FileExists(AIniFileName)) return;
  TMemIniFile ini(ExpandFileNameCase(AIniFileName));
  QStringList sections;
  ini.ReadSectionValues(QStringLiteral("ReportPlugins"), sections);
  ReduceToValues(sections);
  for (const QString& section : sections) {
    QStringList entries;
    ini.ReadSection(section, entries);
    if (entries.isEmpty()) continue;
    const QString name = ini.ReadString(section, QStringLiteral("Name"), QString());
    const QString server = ini.ReadString(section, QStringLiteral("Server"), QString());
    if (name.isEmpty() || server.isEmpty()) continue;
    auto* plugin = AddClassToCollection<TVClass_ReportPlugin>();
    plugin->SetPluginName(name);
    plugin->SetPluginServer(server);
    plugin->SetPluginModul(ini.ReadString(section, QStringLiteral("Module"), QString()));
    plugin->SetExecuteWithoutData(
        ini.ReadString(section, QStringLiteral("ExecuteWithoutData"), QString())
            .compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0);
  }
}

void TVClass_ReportPlugins::GetItems(QStringList& AItems) const {
  AItems.append(LoadResText(3343));
  for (qint32 i = 0; i < Count(); ++i)
    AItems.append(Plugin(i)->PluginName());
}

TVClass_ReportPlugin* TVClass_ReportPlugins::FindPlugin(const QString& AName) const {
  return static_cast<TVClass_ReportPlugin*>(CollectionClassItemByName(AName, true));
}

TVClass_ReportPlugins* VorlixReportPlugins() {
  return SharedReportPlugins().get();
}

void CreateVorlixReportPlugins() {
  FreeVorlixReportPlugins();
  SharedReportPlugins() = TV_Vorlix::CreateGlobal<TVClass_ReportPlugins>();
}

void FreeVorlixReportPlugins() {
  std::unique_ptr<TVClass_ReportPlugins> shared = std::move(SharedReportPlugins());
  shared.reset();
}

void TVClass_ReportPlugins::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_ReportPlugin>();
}
