// Input categories of the object types.
#include "config/VorlixConfig.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_InputCategories.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "util/VorlixRegistry.h"

void TVClass_ObjectTypeDefinitions::InitalizeInputCategories() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    const TVClass_ObjectTypeInputCategories* categories = objectType->InputCategories();
    if (!categories || categories->Count() == 0) continue;
    const QString configured =
        config ? config->ConfigInputCategories()->ObjectTypeInputCategory(objectType->Descriptor())
               : QString();
    if (!configured.isEmpty() && categories->HasCategoryCode(configured)) {
      objectType->CurrentInputCategory = configured;
      objectType->SystemInputCategory = true;
      continue;
    }
    const QString stored = RegReadString(QString(), QStringLiteral("InputCategories"),
                                         objectType->Descriptor(), QString());
    if (!stored.isEmpty() && categories->HasCategoryCode(stored))
      objectType->CurrentInputCategory = stored;
  }
}
