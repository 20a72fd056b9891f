#include "data/access/TV_ObjectRegistry.h"

bool TVClass_ObjectRegistry::HasProject(const QString& AProjectID) const {
  return FProjects.count(AProjectID.toUpper()) > 0;
}

TObjectLOCRegistryItem* TVClass_ObjectRegistry::FindObjectLOCRegistryItem(const QString& AProjectID,
                                                                          qint32 AObjectID) const {
  const auto project = FProjects.find(AProjectID.toUpper());
  if (project == FProjects.end()) return nullptr;
  const auto item = project->second.find(AObjectID);
  return item == project->second.end() ? nullptr : item->second.get();
}

TObjectLOCRegistryItem* TVClass_ObjectRegistry::AddObjectLOCRegistryItem(
    const TObjectLOCRegistry& ARegistry) {
  auto& slot = FProjects[ARegistry.PRJ_ID.toUpper()][ARegistry.LOCID];
  slot = std::make_unique<TObjectLOCRegistryItem>(ARegistry);
  return slot.get();
}

void TVClass_ObjectRegistry::AddProject(const QString& AProjectID) {
  FProjects[AProjectID.toUpper()];
}

qint32 TVClass_ObjectRegistry::Count() const {
  qint32 count = 0;
  for (const auto& project : FProjects)
    count += static_cast<qint32>(project.second.size());
  return count;
}
