#include "schema/TV_SchemaTypes.h"

#include "util/Ext_Str_Text.h"

#include <initializer_list>
#include <mutex>

namespace {

struct TCustomerProject {
  QString ObjectType;
  QString LayerTable;
};

std::mutex& CustomerMutex() {
  static std::mutex mutex;
  return mutex;
}

TCustomerProject& CustomerProject() {
  static TCustomerProject project;
  return project;
}

// An empty code matches nothing, also not an empty customer code.
bool CodeIn(const QString& ACode, std::initializer_list<const char*> ACodes,
            const QString& AExtra = QString()) {
  if (ACode.isEmpty()) return false;
  for (const char* code : ACodes) {
    if (SameTextAscii(ACode, QLatin1String(code))) return true;
  }
  return !AExtra.isEmpty() && SameTextAscii(ACode, AExtra);
}

} // namespace

void SetCustomerProjectCodes(const QString& AObjectTypeCode, const QString& ALayerTableDesc) {
  std::lock_guard lock(CustomerMutex());
  CustomerProject() = {AObjectTypeCode.left(8), ALayerTableDesc.left(8)};
}

QString CustomerProjectObjectType() {
  std::lock_guard lock(CustomerMutex());
  return CustomerProject().ObjectType;
}

QString CustomerProjectLayerTable() {
  std::lock_guard lock(CustomerMutex());
  return CustomerProject().LayerTable;
}

bool IsLayerQueryObjectType(const QString& ACode) {
  return CodeIn(ACode,
                {"ABDBSEP3", "KA5LOKAT", "SNUISAG", "ABDBKZAM", "AMOTRAS", "V1BORLOG", "MTOWSTV2"},
                CustomerProjectObjectType());
}

bool IsLayerQueryTableOfObjectType(const QString& ACode, const QString& ATableDesc) {
  if (CodeIn(ACode, {"ABDBSEP3", "KA5LOKAT", "SNUISAG", "ABDBKZAM", "AMOTRAS", "MTOWSTV2"}))
    return true;
  const QString customer = CustomerProjectObjectType();
  const QString table = CustomerProjectLayerTable();
  return !ACode.isEmpty() && !customer.isEmpty() && SameTextAscii(ACode, customer) &&
         !ATableDesc.isEmpty() && !table.isEmpty() && SameTextAscii(ATableDesc, table);
}

bool IsWelkObjectType(const QString& ACode) {
  return CodeIn(ACode, {"WELKSCHV", "WELKHYDI", "WELKINGI"});
}

bool IsSearchClassObjectType(const QString& ACode) {
  return CodeIn(ACode, {"V1SRCLAS", "V3SRCLAS", "MESRCLAS", "R1SRCLAS"});
}

bool IsNiproObjectType(const QString& ACode) {
  return CodeIn(ACode, {"NIPROGEO"}, CustomerProjectObjectType());
}
