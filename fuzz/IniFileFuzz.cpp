// Feeds arbitrary bytes as an ini file: read from disk, every section and key
// read back in each typed form, the text written out and read again, and a
// key written and erased through the file-backed reader.
#include "FuzzSupport.h"

#include "util/VorlixIniFile.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static QTemporaryDir folder;
  const QString fileName = folder.filePath(QStringLiteral("fuzz.ini"));
  {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(FuzzBytes(AData, ASize));
  }

  Guarded([&] {
    TExtMemIniFile ini(fileName);
    QStringList sections;
    ini.ReadSections(sections);
    for (const QString& section : sections) {
      QStringList keys, values;
      ini.ReadSection(section, keys);
      ini.ReadSectionValues(section, values);
      for (const QString& key : keys) {
        (void)ini.ReadString(section, key, QString());
        (void)ini.ReadInteger(section, key, -1);
        (void)ini.ReadBool(section, key, false);
      }
      (void)ini.GetSectionString(section);
    }
    TExtMemIniFile again;
    again.SetStringsFromString(ini.GetText());
    QStringList reread;
    again.ReadSections(reread);
  });
  Guarded([&] {
    TIniFile ini(fileName);
    QStringList sections;
    ini.ReadSections(sections);
    const QString section = sections.isEmpty() ? QStringLiteral("Fuzz") : sections.first();
    ini.WriteString(section, QStringLiteral("Key"), QStringLiteral("Value"));
    ini.DeleteKey(section, QStringLiteral("Key"));
    ini.EraseSection(section);
  });
  return 0;
}
