#include "ui/VorlixFrameClass.h"

#include <map>
#include <memory>
#include <mutex>

TVorlixFrameClass VorlixFrameClassNamed(const QString& AName) {
  static std::mutex guard;
  static std::map<QString, std::unique_ptr<TVorlixFrameClassRecord>> records;
  const std::lock_guard<std::mutex> lock(guard);
  std::unique_ptr<TVorlixFrameClassRecord>& record = records[AName];
  if (!record) record = std::make_unique<TVorlixFrameClassRecord>(AName);
  return record.get();
}
