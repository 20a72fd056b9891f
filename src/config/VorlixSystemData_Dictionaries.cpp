// The code-string translation for the system dictionary access: this unit
// sees only the code-string services' option bits, which share their
// positions with the schema's translation options.
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/dictionaries/TV_DictionaryParseHelper.h"

QString SystemDataTranslateContent(const IDictionaryFinder& AFinder, const QString& AContent,
                                   const QString& ADictionaryDesc, quint16 ALanguage,
                                   qint32 ATranslateType, quint32 AOptionBits, bool AUseSEP,
                                   qint32 ASEPDefWB) {
  return DictionaryRegistration::TRANSLATE_Content(AFinder, AContent, ADictionaryDesc, ALanguage,
                                                   ATranslateType, AOptionBits, AUseSEP,
                                                   ASEPDefWB);
}
