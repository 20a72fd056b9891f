#include "core/older/SObj_DTOptions.h"

#include "core/VorlixStreams.h"
#include "measure/CyrillicDatTypeList.h"

namespace {

TSTMIdf& OptionsIdf() {
  return StmIdf(QStringLiteral("Vorlix20-DTOPTIONS"));
}

quint8 OptionsVersion() {
  return OptionsIdf().STM_LVLo;
}

} // namespace

void TDTO_FieldList::Load(TSReader& S) {
  FD_Name = S.ReadString();
  FD_Fields = S.ReadUSStrColl();
  FD_Options = S.ReadInt32();
  if (OptionsVersion() > 2) FD_Standard = S.ReadBoolean();
}

void TDTO_Filter::Load(TSReader& S) {
  FL_Name = S.ReadString();
  FL_Expressions = S.ReadUSStrColl();
  FL_Options = S.ReadInt32();
}

void TDTO_ColorSheme::Load(TSReader& S) {
  CS_Name = S.ReadString();
  CS_Colors = S.ReadUSStrColl();
  CS_Options = S.ReadInt32();
}

void TDTO_CalcFormula::Load(TSReader& S) {
  CF_Name = S.ReadString();
  CF_Formula = S.ReadString();
  CF_Options = S.ReadInt32();
}

void TDTO_Plausibility::Load(TSReader& S) {
  PL_Name = S.ReadString();
  PL_Expression = S.ReadString();
  PL_Message = S.ReadString();
  PL_Options = S.ReadInt32();
}

void TDTO_DatType::Load(TSReader& S) {
  IV_Desc = S.ReadShortDescriptor();
  // Data types of Cyrillic investigation types hold their texts in code page 1251.
  TStreamStringModeScope mode(IsCyrillicDatType(IV_Desc) ? 1 : StreamStringMode);
  const quint8 version = OptionsVersion();
  if (version > 0) Fields = S.GetAs<TColl>();
  if (!Fields) Fields = std::make_unique<TColl>();
  Filters = S.GetAs<TColl>();
  Colors = S.GetAs<TColl>();
  Formeln = S.GetAs<TColl>();
  Plausibs = version > 1 ? S.GetAs<TColl>() : std::make_unique<TColl>();
}

void TDTO_SetOfOptions::Load(TSReader& S) {
  SO_Name = S.ReadString();
  SO_DTOptions = S.GetAs<TColl>();
  SO_Options = S.ReadInt32();
}

void TDTO_DTOptions::Load(TSReader& S) {
  S.ReadIdentityHeader(OptionsIdf());
  SetsOfOptions = S.GetAs<TColl>();
}

void TBAO_ShortCut::Load(TSReader& S) {
  Shift = S.ReadBoolean();
  Ctrl = S.ReadBoolean();
  Alt = S.ReadBoolean();
  Letter = S.ReadString();
}

void RegisterDTOptionsSClasses() {
  RegisterSClass<TDTO_Filter>(2120);
  RegisterSClass<TDTO_ColorSheme>(2121);
  RegisterSClass<TDTO_CalcFormula>(2122);
  RegisterSClass<TDTO_DatType>(2123);
  RegisterSClass<TDTO_SetOfOptions>(2124);
  RegisterSClass<TDTO_DTOptions>(2125);
  RegisterSClass<TDTO_FieldList>(2126);
  RegisterSClass<TDTO_Plausibility>(2134);
}

void RegisterShortCutSClasses() {
  RegisterSClass<TBAO_ShortCut>(2150);
}
