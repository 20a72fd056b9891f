// Field definitions for the schema tests.
#pragma once

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "measure/TV_ParameterViews.h"
#include "schema/TV_FieldDef.h"

#include "VorlixTestSupport.h"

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
