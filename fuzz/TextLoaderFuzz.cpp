// Feeds arbitrary bytes as a string-table resource to the text loader: the
// table is read as the program reads its resources, merged into a second
// table, sorted and searched by id, and each text is fetched in every
// language and formatted as the formatted loaders do.
#include "FuzzSupport.h"

#include "core/older/TSObject.h"
#include "core/VorlixStreams.h"
#include "core/VorlixStringTables.h"
#include "util/VorlixFormat.h"

#include <QVariantList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  RegisterFuzzClasses();
  const QByteArray bytes = FuzzBytes(AData, ASize);

  Guarded<EReadError>([&] {
    TStreamStringModeScope unicodeTexts(3);
    TVorlixStream stream(bytes);
    auto part = TV_Vorlix::CreateRoot<TVClass_StringResources>();
    part->LoadVorlixClassFromStream(stream);
    auto table = TV_Vorlix::CreateRoot<TVClass_StringResources>();
    table->AddCollectionClassItems(part.get());
    table->SortUp(false);
    const QVariantList args{42, QStringLiteral("text"), 2.5};
    for (TV_Object* item : *table) {
      const auto* entry = dynamic_cast<const TVClass_StringResourceEntry*>(item);
      if (!entry) continue;
      (void)table->GetResource(static_cast<qint32>(entry->ResourceID()));
      for (quint8 language = 0; language < ResourceLanguageCount; ++language)
        (void)entry->GetResourceString(static_cast<TResourceLanguage>(language));
      try {
        (void)Format(entry->GetResourceString(), args);
      } catch (const EConvertError&) {
        // Format's documented answer to a text that is no valid format.
      }
    }
    (void)table->FindResourceEntry(-1);
  });
  return 0;
}
