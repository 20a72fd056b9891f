// Class attributes: the JSON key names of the items a persistent class
// declares, taken from its declaration table.
#pragma once

#include "core/TV_OBJ.h"

#include <QJsonValue>
#include <QStringList>

class TVorlixAttribute {
public:
  // APropertyName holds the JSON names separated by commas, the current one last.
  TVorlixAttribute(qint32 AStreamIdent, const QString& APropertyName, const QString& AVClassName);

  quint8 StreamIdent() const { return FStreamIdent; }
  const QStringList& PropertyNames() const { return FPropertyNames; }
  // The name written; earlier names are still read.
  QString PropertyName() const { return FPropertyNames.isEmpty() ? QString() : FPropertyNames.last(); }
  const QString& VClassName() const { return FVClassName; }
  bool IsClass() const { return FVClassName.startsWith(QLatin1String("TVClass_")); }
  bool IsProperty() const { return !IsClass(); }

  // A new empty property of the named class; nil for a name that is no
  // readable property class (exact letter case).
  std::unique_ptr<TV_Property> GetPropertyInstance() const;
  // Stores a JSON value into AProperty by the attribute's class.
  void ReadPropertyValue(const QJsonValue& AJSONValue, TV_Property& AProperty) const;

private:
  quint8 FStreamIdent;
  QStringList FPropertyNames;
  QString FVClassName;
};

// The attributes AClass itself carries (not those of its ancestors), in
// declaration order.
std::vector<TVorlixAttribute> VorlixAttributesOf(const TV_ClassInfo& AClass);
