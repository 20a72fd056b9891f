#include "schema/TV_VirtualProjects.h"

#include "core/VorlixResText.h"

#include <mutex>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VirtualProjectSetting, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "OTDescriptor"},
  {2,       VType<TV_PropertyString>,   {},      "ProjectField"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VirtualProjectSettings, TV_Vorlix, {
  // ident  type                                    default  JSON key
  {0,       VType<TVClass_VirtualProjectSetting>,   {},      "VirtualProjectSetting"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VirtualProjectManagement, TV_Vorlix, {
  // ident  type                                     default  JSON key
  {1,       VType<TV_PropertyByte>,                  false,   "UseVirtualProjects"},
  {2,       VType<TVClass_VirtualProjectSettings>,   {},      "VirtualProjectSettings"},
})
// clang-format on

QString TVClass_VirtualProjectManagement::GetUserClassName() const {
  return LoadResText(11101);
}

void TVClass_VirtualProjectManagement::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("UseVirtualProjects")};
}

void TVClass_VirtualProjectManagement::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("UseVirtualProjects"), UseVirtualProjects(), nullptr});
}

void RegisterVirtualProjectClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterVorlixClass(&TVClass_VirtualProjectSetting::StaticClass(), 1681);
    RegisterVorlixClass(&TVClass_VirtualProjectSettings::StaticClass(), 1682);
    RegisterVorlixClass(&TVClass_VirtualProjectManagement::StaticClass(), 1683);
  });
}
