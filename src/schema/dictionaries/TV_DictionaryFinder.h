// How code-string services reach the loaded dictionaries: by descriptor,
// never loading one. The dictionary registry answers it for the program;
// tests answer it with their own small dictionaries.
#pragma once

#include <QString>

class TVClass_Dictionary;

class IDictionaryFinder {
public:
  virtual ~IDictionaryFinder() = default;
  // The loaded dictionary of the descriptor, ignoring case; nil when it is
  // not loaded.
  virtual TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const = 0;
};
