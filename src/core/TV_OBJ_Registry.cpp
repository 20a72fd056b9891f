// The class registry: stored data names classes by number.
#include "core/TV_OBJ.h"

#include "util/VorlixError.h"

#include <QHash>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct TVorlixClassNamesTranslate {
  qint32 CLASS_STM_ID;
  const char* XMLClassName;
  const char* CurrentClassName;
};

// Class names that older class XML used for classes renamed since.
constexpr TVorlixClassNamesTranslate ClassNamesTranslate[] = {
    {810, "TVClass_OstrelO_Action", "TVClass_OstrelO_Foundation"},
    {813, "TVClass_OstrelO_Actions", "TVClass_OstrelO_Foundations"},
};

using TStaticClass = const TV_ClassInfo& (*)();

std::mutex& ListedClassesGuard() {
  static std::mutex guard;
  return guard;
}

std::vector<TStaticClass>& ListedClasses() {
  static std::vector<TStaticClass> classes;
  return classes;
}

} // namespace

bool VorlixListBuiltClass(const TV_ClassInfo& (*AStaticClass)()) {
  const std::lock_guard<std::mutex> lock(ListedClassesGuard());
  ListedClasses().push_back(AStaticClass);
  return true;
}

struct TV_ClassRegistry::TImpl {
  QHash<QString, TV_ClassRegistryEntry*> RegistryByName;
  std::map<quint16, std::unique_ptr<TV_ClassRegistryEntry>> RegistryByGUID;
};

TV_ClassRegistry::TV_ClassRegistry() : FImpl(std::make_unique<TImpl>()) {}

TV_ClassRegistry::~TV_ClassRegistry() = default;

void TV_ClassRegistry::RegisterVorlixClass(TV_VorlixClass AClass, quint16 AVorlixClassGUID) {
  RegisterVorlixClassName(AClass->ClassName(), AVorlixClassGUID);
  FImpl->RegistryByGUID.at(AVorlixClassGUID)->VorlixClass = AClass;
}

void TV_ClassRegistry::RegisterVorlixClassName(const QString& AClassName,
                                               quint16 AVorlixClassGUID) {
  if (FindEntry(AVorlixClassGUID))
    throw Exception(QStringLiteral("Duplicate Class Registration: ") + AClassName);
  auto entry = std::make_unique<TV_ClassRegistryEntry>();
  entry->VorlixClassName = AClassName;
  entry->VorlixClassGUID = AVorlixClassGUID;
  AddVorlixClassEntry(std::move(entry));
}

void TV_ClassRegistry::BindVorlixClass(TV_VorlixClass AClass) {
  TV_ClassRegistryEntry* entry = FImpl->RegistryByName.value(AClass->ClassName());
  if (!entry) throw EVorlixError::CreateResFmt(3208, {AClass->ClassName()});
  if (entry->VorlixClass && entry->VorlixClass != AClass)
    throw Exception(QStringLiteral("Duplicate Class Registration: ") + AClass->ClassName());
  entry->VorlixClass = AClass;
}

void TV_ClassRegistry::BindListedVorlixClasses() {
  std::vector<TStaticClass> listed;
  {
    const std::lock_guard<std::mutex> lock(ListedClassesGuard());
    listed = ListedClasses();
  }
  for (TStaticClass staticClass : listed) {
    const TV_ClassInfo& vorlixClass = staticClass();
    if (FImpl->RegistryByName.contains(vorlixClass.ClassName())) BindVorlixClass(&vorlixClass);
  }
}

void TV_ClassRegistry::AddVorlixClassEntry(std::unique_ptr<TV_ClassRegistryEntry> AEntry) {
  if (FImpl->RegistryByName.contains(AEntry->VorlixClassName))
    throw EListError(QStringLiteral("Duplicates not allowed: ") + AEntry->VorlixClassName);
  if (FImpl->RegistryByGUID.count(AEntry->VorlixClassGUID))
    throw EListError(QStringLiteral("Duplicates not allowed: %1").arg(AEntry->VorlixClassGUID));
  FImpl->RegistryByName.insert(AEntry->VorlixClassName, AEntry.get());
  const quint16 guid = AEntry->VorlixClassGUID;
  FImpl->RegistryByGUID.emplace(guid, std::move(AEntry));
}

TV_VorlixClass TV_ClassRegistry::GetVorlixClass(quint16 AVorlixClassGUID) const {
  const TV_ClassRegistryEntry* entry = FindEntry(AVorlixClassGUID);
  return entry ? entry->VorlixClass : nullptr;
}

TV_VorlixClass TV_ClassRegistry::GetStoredVorlixClass(quint16 AVorlixClassGUID) const {
  const TV_ClassRegistryEntry* entry = FindEntry(AVorlixClassGUID);
  if (!entry) return nullptr;
  if (!entry->VorlixClass)
    throw EVorlixError::CreateResFmt(
        3208, {QStringLiteral("%1 (%2)").arg(entry->VorlixClassName).arg(AVorlixClassGUID)});
  return entry->VorlixClass;
}

const TV_ClassRegistryEntry* TV_ClassRegistry::FindEntry(quint16 AVorlixClassGUID) const {
  auto it = FImpl->RegistryByGUID.find(AVorlixClassGUID);
  return it == FImpl->RegistryByGUID.end() ? nullptr : it->second.get();
}

qint32 TV_ClassRegistry::EntryCount() const {
  return static_cast<qint32>(FImpl->RegistryByGUID.size());
}

quint16 TV_ClassRegistry::GetVorlixClassGUID(const QString& AClassName) const {
  if (TV_ClassRegistryEntry* entry = FImpl->RegistryByName.value(AClassName))
    return entry->VorlixClassGUID;
  for (const auto& row : ClassNamesTranslate) {
    if (AClassName.compare(QLatin1String(row.XMLClassName), Qt::CaseInsensitive) == 0)
      return static_cast<quint16>(row.CLASS_STM_ID);
  }
  throw EVorlixError::CreateResFmt(3208, {AClassName});
}

TV_ClassRegistry& VorlixClassRegistry() {
  static TV_ClassRegistry* Registry = [] {
    static TV_ClassRegistry registry;
    registry.RegisterVorlixClass(&TV_Vorlix::StaticClass(), 1);
    return &registry;
  }();
  return *Registry;
}

void RegisterVorlixClass(TV_VorlixClass AClass, quint16 AVorlixClassGUID) {
  VorlixClassRegistry().RegisterVorlixClass(AClass, AVorlixClassGUID);
}
