// Field definitions for the schema tests.
#pragma once

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "measure/TV_ParameterViews.h"
#include "schema/TV_FieldDef.h"

#include "VorlixTestSupport.h"

// The class numbers the start-up table gives these classes, so that class
// streams can be written in tests.
inline void EnsureFieldDefClassesRegistered() {
  EnsureRegistered(&TVClass_FieldDef::StaticClass(), 327);
  EnsureRegistered(&TVClass_ParameterView::StaticClass(), 1276);
  EnsureRegistered(&TVClass_ParameterViews::StaticClass(), 1277);
  EnsureRegistered(&TVClass_LocalizeString::StaticClass(), 1171);
  EnsureRegistered(&TVClass_LocalizeStrings::StaticClass(), 1172);
  EnsureRegistered(&TVClass_StringList::StaticClass(), 236);
}

inline std::unique_ptr<TVClass_FieldDef> MakeField(const QString& AName, const QString& AType,
                                                   quint8 ALen, quint8 ADec,
                                                   const QString& ALong = QStringLiteral("Long")) {
  auto field = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  field->SetField_Name(AName);
  field->SetField_Type(AType);
  field->SetField_Len(ALen);
  field->SetField_Dec(ADec);
  field->GetField_LongLocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, ALong);
  return field;
}
