#include "schema/TV_VirtualProjects.h"

#include "core/VorlixResText.h"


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

