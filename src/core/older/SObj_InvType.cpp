#include "core/older/SObj_InvType.h"

#include "core/older/SObj_DTOptions.h"
#include "core/older/SObj_LocType.h"
#include "core/VorlixStreams.h"
#include "measure/CyrillicDatTypeList.h"
#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"

namespace {

TSTMIdf& InvDefIdf() {
  return StmIdf(QStringLiteral("Vorlix20-INVDEF"));
}

quint8 InvDefMinor() {
  return InvDefIdf().STM_LVLo;
}

// Either a short string with room for 7 characters or 8 characters padded
// with zeros; a length byte is below 8, a descriptor's first letter is not.
QString ReadDatTypDesc(TSReader& S) {
  const QByteArray bytes = S.ReadBytes(8);
  const quint8 first = static_cast<quint8>(bytes.at(0));
  QByteArray text = first < 8 ? bytes.mid(1, first) : bytes;
  const qsizetype zero = text.indexOf('\0');
  if (zero >= 0) text.truncate(zero);
  return DecodeCodePage(text, SystemAnsiCodePage);
}

} // namespace

void TIVO_GenericDes::Load(TSReader& S) {
  IV_Desc = S.ReadShortDescriptor();
  IV_Name = S.ReadString();
  IV_Options = S.ReadInt32();
}

void TIVO_INVTYP::Load(TSReader& S) {
  TIVO_GenericDes::Load(S);
  DatTypes = S.ReadStrColl();
}

TIVO_ExtField::TIVO_ExtField() = default;
TIVO_ExtField::~TIVO_ExtField() = default;

std::unique_ptr<TIVO_ExtField> TIVO_ExtField::Create() {
  auto field = std::make_unique<TIVO_ExtField>();
  field->FieldObj = std::make_unique<TLTO_TblFldEntry>();
  return field;
}

void TIVO_ExtField::Load(TSReader& S) {
  OrgName = S.ReadString();
  OrgUnit = S.ReadString();
  if (InvDefMinor() >= 2) {
    ExtTabName = S.ReadString();
    ExtTabUnit = S.ReadString();
    Properties = S.ReadUSStrColl();
    Param_ID = S.ReadInt32();
  }
  FieldObj = S.GetAs<TLTO_TblFldEntry>();
}

void TIVO_STFGRP::Load(TSReader& S) {
  TIVO_GenericDes::Load(S);
  STF_Tab = S.ReadDescriptor();
  STF_CNT = S.ReadInt16();
  if (InvDefMinor() >= 1) {
    STF_Fields = S.GetAs<TColl>();
    return;
  }
  // Version 0 stored bare field definitions; each becomes an external field.
  const std::unique_ptr<TColl> stored = S.GetAs<TColl>();
  STF_Fields = std::make_unique<TColl>();
  if (!stored) return;
  for (qint32 i = 0; i < stored->Count(); ++i) {
    const TSObject* entry = stored->At(i);
    if (!entry) throw EConvertError(QStringLiteral("Cannot assign a nil to a TLTO_TblFldEntry"));
    std::unique_ptr<TIVO_ExtField> field = TIVO_ExtField::Create();
    field->FieldObj->Assign(*entry);
    STF_Fields->Insert(std::move(field));
  }
}

TIVO_DATTYP::TIVO_DATTYP() = default;
TIVO_DATTYP::~TIVO_DATTYP() = default;

void TIVO_DATTYP::Load(TSReader& S) {
  IV_Desc = S.ReadShortDescriptor();
  // The data types of Cyrillic investigation types hold their texts in code page 1251.
  TStreamStringModeScope mode(IsCyrillicDatType(IV_Desc) ? 1 : StreamStringMode);
  IV_Name = S.ReadString();
  IV_Options = S.ReadInt32();
  STF_GRPS = S.GetAs<TColl>();
  if (InvDefMinor() >= 3)
    ShortCut = S.GetAs<TBAO_ShortCut>();
  else
    ShortCut = std::make_unique<TBAO_ShortCut>(false, false, false, QString());
}

void TIVO_INV::Load(TSReader& S) {
  S.ReadIdentityHeader(InvDefIdf());
  {
    TStreamStringModeScope detect(2);
    INV_InvTypes = S.GetAs<TColl>();
  }
  if (TCyrillicDatTypeList* list = CyrillicDatTypeList(); list && INV_InvTypes) {
    INV_InvTypes->ForEach<TIVO_INVTYP>([list](const TIVO_INVTYP& AInvType) {
      if (!AInvType.IV_Desc.startsWith(QLatin1String("R1"), Qt::CaseSensitive)) return;
      for (const QString& datType : AInvType.DatTypes)
        list->Add(datType);
    });
  }
  INV_DatTypes = S.GetAs<TColl>();
}

void TIVO_Methode::Load(TSReader& S) {
  MethodId = S.ReadInt32();
  Name = S.ReadString();
  Comment = S.ReadString();
  DIN = S.ReadString();
  EU_Norm = S.ReadString();
  ISO_Norm = S.ReadString();
}

void TIVO_DatTypMethoden::Load(TSReader& S) {
  DatTypDesc = ReadDatTypDesc(S);
  DTMethoden = S.GetAs<TColl>();
}

void TIVO_Methoden::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix20-Methoden")));
  Methoden = S.GetAs<TColl>();
}

void TIVO_Selector::Load(TSReader& S) {
  TIVO_GenericDes::Load(S);
  Filter = S.ReadUSStrColl();
  Fields = S.ReadUSStrColl();
  StartDate = S.ReadString();
  EndDate = S.ReadString();
  StartTime = S.ReadString();
  EndTime = S.ReadString();
  SmpName = S.ReadString();
}

void TIVO_DatSelection::Load(TSReader& S) {
  TIVO_GenericDes::Load(S);
  Selectors = S.GetAs<TColl>();
}

void TIVO_Selections::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix30-Selection")));
  TColl::Load(S);
}

void RegisterInvTypeSClasses() {
  RegisterSClass<TIVO_GenericDes>(2100);
  RegisterSClass<TIVO_STFGRP>(2101);
  RegisterSClass<TIVO_DATTYP>(2102);
  RegisterSClass<TIVO_INVTYP>(2103);
  RegisterSClass<TIVO_INV>(2104);
  RegisterSClass<TIVO_ExtField>(2118);
  RegisterSClass<TIVO_Methode>(2127);
  RegisterSClass<TIVO_DatTypMethoden>(2128);
  RegisterSClass<TIVO_Methoden>(2129);
  RegisterSClass<TIVO_Selector>(2130);
  RegisterSClass<TIVO_DatSelection>(2131);
  RegisterSClass<TIVO_Selections>(2132);
}
