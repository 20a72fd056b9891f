#include "schema/dictionaries/TV_DictionaryDescription.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryDescription, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "Descriptor"},
  {2,       VType<TV_PropertyString>,   {},      "DisplayName"},
  {3,       VType<TV_PropertyWord32>,   {},      "Options"},
  {4,       VType<TV_PropertyWord16>,   {},      "DefaultStandard"},
  {5,       VType<TV_PropertyString>,   {},      "Delimiters"},
})
// clang-format on

void TVClass_DictionaryDescription::SetOptions(quint32 AValue) {
  SetPV<TV_PropertyWord32>(3, AValue);
  PrepareDelimiters();
}

void TVClass_DictionaryDescription::SetDelimiters(const QString& AValue) {
  SetPV<TV_PropertyString>(5, AValue);
  PrepareDelimiters();
}

void TVClass_DictionaryDescription::PrepareDelimiters() {
  const QString delimiters = Delimiters();
  Dic_CutChar = delimiters;
  Dic_CutMain = QChar();
  Dic_CutDef = QChar();
  if (HasOption(dicopt_MainDelimiter)) {
    if (delimiters.size() > 0) Dic_CutMain = delimiters.at(0);
    if (delimiters.size() > 1) Dic_CutDef = delimiters.at(1);
  } else if (!delimiters.isEmpty()) {
    Dic_CutDef = delimiters.at(0);
  }
}

void TVClass_DictionaryDescription::SetSystemOptions(quint32 AOptions) {
  SetOptions((Options() & ~SystemOptionsMask) | (AOptions & SystemOptionsMask));
}

bool TVClass_DictionaryDescription::IsInMem() const {
  const QString descriptor = Descriptor();
  return descriptor.startsWith(QStringLiteral("%IMD"), Qt::CaseInsensitive) ||
         descriptor.compare(QStringLiteral("$GEGTYPE"), Qt::CaseInsensitive) == 0 ||
         descriptor.compare(QStringLiteral("$GEGBEHA"), Qt::CaseInsensitive) == 0;
}

bool TVClass_DictionaryDescription::ZIBO_IsDGK5() const {
  return Descriptor().compare(QStringLiteral("SHDGK5"), Qt::CaseInsensitive) == 0;
}

bool TVClass_DictionaryDescription::CheckSpaces(const QString& ACode) const {
  if (ZIBO_IsDGK5()) return ACode.trimmed().size() == ACode.size();
  return !ACode.contains(u' ');
}

void TVClass_DictionaryDescription::AfterInitClass() {
  inherited::AfterInitClass();
  PrepareDelimiters();
}
