#include "core/older/SObj_Dictionary.h"

#include "core/VorlixStreams.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"

#include <string_view>

namespace {

TSTMIdf& DicStmIdf() {
  return StmIdf(QStringLiteral("Vorlix20-DICSTM"));
}
TSTMIdf& DicRegIdf() {
  return StmIdf(QStringLiteral("Vorlix20-DICREG"));
}

} // namespace

quint8 StringModeOfLanguage(int ALanguage) {
  return ALanguage == CyrillicLanguage ? 1 : 0;
}

QString DecodeLanguageText(const QByteArray& ABytes, int ALanguage) {
  return DecodeCodePage(ABytes, ALanguage == CyrillicLanguage ? 1251 : SystemAnsiCodePage);
}

quint8 DicStmMinorVersion() {
  return DicStmIdf().STM_LVLo;
}
quint8 DicRegMinorVersion() {
  return DicRegIdf().STM_LVLo;
}

int CompareDicKeys(const QString& A, const QString& B) {
  const auto units = [](const QString& AText) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(AText.constData()),
                               static_cast<size_t>(AText.size()));
  };
  const int c = units(A).compare(units(B));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Codes and long texts

void TWBO_CItem::Load(TSReader& S) {
  Code_Inp = S.ReadString();
  Code_Db = S.ReadString();
  Code_Opt = S.ReadInt32();
  LongIdx = S.ReadInt16();
}

void TWBO_LItem::Load(TSReader& S) {
  Code_Txt = S.ReadString();
  KurzIdx = S.ReadInt16();
}

// The sorted lists take only their own items, so their keys are always there.
std::unique_ptr<TSObject> TWBO_CodeC::GetItem(TSReader& S) {
  return S.GetAs<TWBO_CItem>();
}

QString TWBO_CodeC::KeyOf(const TSObject* AItem) const {
  const auto* item = dynamic_cast<const TWBO_CItem*>(AItem);
  return item ? item->Code_Inp : QString();
}

std::unique_ptr<TSObject> TWBO_LongC::GetItem(TSReader& S) {
  return S.GetAs<TWBO_LItem>();
}

QString TWBO_LongC::KeyOf(const TSObject* AItem) const {
  const auto* item = dynamic_cast<const TWBO_LItem*>(AItem);
  return item ? item->Code_Txt : QString();
}

std::unique_ptr<TSObject> TWBO_LongIdx::GetItem(TSReader& S) {
  return S.GetAs<TWBO_LItem>();
}

qint16 TWBO_LongIdx::KeyOf(const TSObject* AItem) const {
  const auto* item = dynamic_cast<const TWBO_LItem*>(AItem);
  return item ? item->KurzIdx : 0;
}

// ---------------------------------------------------------------------------
// Sign definitions

TWBO_SignDef::TWBO_SignDef(quint8 ATrcDrv, qint32 AOpt1, qint32 AOpt2, qint32 AOpt3,
                           const QString& ADinKurz, qint16 ASignNr1, qint16 ASignNr2,
                           quint32 ASignC, quint32 ABackC, quint8 ARelWide, quint8 ARelStart) {
  TheSignDef.TrcDrv = ATrcDrv;
  TheSignDef.Opt1 = AOpt1;
  TheSignDef.Opt2 = AOpt2;
  TheSignDef.Opt3 = AOpt3;
  TheSignDef.DinKurz = ADinKurz;
  TheSignDef.SignNr1 = ASignNr1;
  TheSignDef.SignNr2 = ASignNr2;
  TheSignDef.SignC = ASignC;
  TheSignDef.BackC = ABackC;
  TheSignDef.RelWide = ARelWide;
  TheSignDef.RelStart = ARelStart;
}

void TWBO_SignDef::Load(TSReader& S) {
  TWBO_SignDefR& d = TheSignDef;
  d.TrcDrv = S.ReadByte();
  d.Opt1 = S.ReadInt32();
  d.Opt2 = S.ReadInt32();
  d.Opt3 = S.ReadInt32();
  {
    TStreamStringModeScope language(StringModeOfLanguage(d.TrcDrv));
    d.DinKurz = S.ReadString();
  }
  d.SignNr1 = S.ReadInt16();
  d.SignNr2 = S.ReadInt16();
  d.SignC = S.ReadWord32();
  d.BackC = S.ReadWord32();
  if (DicStmMinorVersion() >= 2) {
    d.LineC = S.ReadWord32();
    d.RelWide = S.ReadByte();
    d.RelFormel = S.ReadString();
  } else {
    // Earlier files knew no line colour and drew at full width.
    d.LineC = 0;
    d.RelWide = 100;
    d.RelFormel.clear();
  }
  d.RelStart = 0;
}

bool TWBO_SignDef::IsEmpty() const {
  const TWBO_SignDefR& d = TheSignDef;
  return d.DinKurz.isEmpty() && d.SignNr1 == 0 && d.SignNr2 == 0 && d.SignC == 0 &&
         d.BackC == 0xFFFFFF && (d.RelWide == 100 || d.RelWide == 0) && d.RelFormel.isEmpty() &&
         d.Opt1 == 0 && d.Opt2 == 0 && d.Opt3 == 0;
}

TWBO_CodeDIN::TWBO_CodeDIN(const QString& ASignCode, std::unique_ptr<TColl> ASignDefs)
    : SignCode(ASignCode), SignDefs(std::move(ASignDefs)) {}

void TWBO_CodeDIN::Load(TSReader& S) {
  SignCode = S.ReadString();
  SignDefs = S.GetAs<TColl>();
  if (DicStmMinorVersion() < 1) return;
  const quint16 tag = S.ReadWord16();
  if (tag == 0) return;
  if (tag != 50) throw EVorlixError::CreateResFmt(3208, {QString::number(tag)});
  // Each list needs at least its tag and its count.
  const qint64 count = S.CheckedCount(S.ReadInt32(), 6);
  QStringList* targets[] = {&S3Types, &S3Transitions, &S3Attributes};
  for (qint64 i = 0; i < count; ++i) {
    const QStringList list = S.ReadUSStrColl();
    if (i < 3) targets[i]->append(list);
  }
}

TWBO_SignDef* TWBO_CodeDIN::ReturnSignDef(qint32 ATrcDrv) const {
  if (!SignDefs) return nullptr;
  const quint8 language = static_cast<quint8>(ATrcDrv & 0xFF);
  return SignDefs->FirstThat<TWBO_SignDef>(
      [&](const TWBO_SignDef& ADef) { return ADef.TheSignDef.TrcDrv == language; });
}

std::unique_ptr<TSObject> TWBO_DINTAB::GetItem(TSReader& S) {
  return S.GetAs<TWBO_CodeDIN>();
}

QString TWBO_DINTAB::KeyOf(const TSObject* AItem) const {
  const auto* item = dynamic_cast<const TWBO_CodeDIN*>(AItem);
  return item ? item->SignCode : QString();
}

bool TWBO_DINTAB::SearchCode(const QString& ASignCode, qint32& AIndex, quint8 AIntZahl) const {
  AIndex = -1;
  if (ASignCode.isEmpty()) return false;
  if (AIntZahl != 0 && Search(ASignCode + QString::number(AIntZahl), AIndex)) return true;
  return Search(ASignCode, AIndex);
}

// ---------------------------------------------------------------------------
// Named system variables

void TWBO_DicPar::Load(TSReader& S) {
  ParamName = S.ReadString();
  ParamTrc = S.ReadByte();
  {
    TStreamStringModeScope language(StringModeOfLanguage(ParamTrc));
    ParamTxt = S.ReadString();
  }
  if (DicStmMinorVersion() >= 1) {
    ParamDIN = S.GetAs<TWBO_CodeDIN>();
  } else {
    // Earlier files had no sign definitions for variables.
    ParamDIN = std::make_unique<TWBO_CodeDIN>(ParamName, std::make_unique<TColl>());
  }
}

bool TWBO_DicPar::IsTYP() const {
  return ParamName.size() >= 4 &&
         QStringView(ParamName).left(4).compare(u"$TYP", Qt::CaseInsensitive) == 0;
}

qint32 TWBO_DicPar::GetTypeNumber() const {
  return IsTYP() ? TextToIntDefZero(ParamName.mid(4)) : 0;
}

// ---------------------------------------------------------------------------
// Code tree

void TWBO_TreeEntry::Load(TSReader& S) {
  EntryID = S.ReadWord32();
  ParentID = S.ReadWord32();
  SortID = S.ReadWord32();
  EntryType = S.ReadByte();
  EntryIdx = S.ReadWord16();
  AbsoluteIdx = S.ReadWord32();
}

std::unique_ptr<TSObject> TWBO_SortedTreeEntries::GetItem(TSReader& S) {
  return S.GetAs<TWBO_TreeEntry>();
}

quint32 TWBO_SortedTreeEntries::KeyOf(const TSObject* AItem) const {
  const auto* item = dynamic_cast<const TWBO_TreeEntry*>(AItem);
  return item ? item->EntryID : 0;
}

std::unique_ptr<TWBO_TreeEntries> TWBO_TreeEntries::Create() {
  auto tree = std::make_unique<TWBO_TreeEntries>();
  tree->TreeEntries = std::make_unique<TWBO_SortedTreeEntries>();
  return tree;
}

void TWBO_TreeEntries::Load(TSReader& S) {
  TreeEntries = S.GetAs<TWBO_SortedTreeEntries>();
}

TWBO_TreeEntry* TWBO_TreeEntries::GetByEntryID(quint32 AEntryID) const {
  qint32 index = 0;
  if (!TreeEntries || !TreeEntries->Search(AEntryID, index)) return nullptr;
  return TreeEntries->Item(index);
}

void TWBO_TreeEntries::GetSortedChildEntries(quint32 AParentID,
                                             TWBO_SortIDTreeEntries& AEntries) const {
  if (!TreeEntries) return;
  TreeEntries->ForEach<TWBO_TreeEntry>([&](TWBO_TreeEntry& AEntry) {
    if (AEntry.ParentID == AParentID) AEntries.Insert(&AEntry);
  });
}

void TWBO_TreeClassEntry::Load(TSReader& S) {
  TreeClassName = S.ReadString();
  TreeClassOpt = S.ReadWord16();
  TreeClassData = S.ReadString();
}

std::unique_ptr<TWBO_TreeClassEntries> TWBO_TreeClassEntries::Create() {
  auto entries = std::make_unique<TWBO_TreeClassEntries>();
  entries->TreeClassEntries = std::make_unique<TColl>();
  return entries;
}

void TWBO_TreeClassEntries::Load(TSReader& S) {
  TreeClassEntries = S.GetAs<TColl>();
}

// ---------------------------------------------------------------------------
// The dictionary

void TWBO_DIC::Load(TSReader& S) {
  S.ReadIdentityHeader(DicStmIdf());
  Descriptor = S.ReadDescriptor();
  const QByteArray displayName = S.ReadAnsiString();
  DicOptions = S.ReadInt32();
  Dic_DefTrc = S.ReadInt16();
  DisplayName = DecodeLanguageText(displayName, Dic_DefTrc);
  Dic_Char = S.ReadString16();

  TStreamStringModeScope defaultLanguage(StringModeOfLanguage(Dic_DefTrc));
  CodeTab = S.GetAs<TWBO_CodeC>();
  LongTab = S.GetAs<TWBO_LongC>();
  for (int language = 1; language <= LanguageCount; ++language) {
    TStreamStringModeScope scope(StringModeOfLanguage(language));
    LngTabs[static_cast<size_t>(language - 1)] = S.GetAs<TWBO_LongIdx>();
  }
  Dic_Params = S.GetAs<TColl>();
  Dic_DinTab = S.GetAs<TWBO_DINTAB>();
  Din_Params = S.GetAs<TColl>();
  ExtIntCode = S.ReadStrColl();
  if (DicStmMinorVersion() >= 2) {
    Dic_Tree = S.GetAs<TWBO_TreeEntries>();
    Dic_TCE = S.GetAs<TWBO_TreeClassEntries>();
  } else {
    Dic_Tree = TWBO_TreeEntries::Create();
    Dic_TCE = TWBO_TreeClassEntries::Create();
  }
}

TWBO_LongIdx* TWBO_DIC::LngTab(int ALanguage) const {
  if (ALanguage < 1 || ALanguage > LanguageCount) return nullptr;
  return LngTabs[static_cast<size_t>(ALanguage - 1)].get();
}

TWBO_CodeDIN* TWBO_DIC::CODE_GetSignDefs(const QString& ACode) const {
  qint32 index = 0;
  if (!Dic_DinTab || ACode.isEmpty() || !Dic_DinTab->Search(ACode, index)) return nullptr;
  return Dic_DinTab->Item(index);
}

TWBO_DicPar* TWBO_DIC::FindSysVar(TWBO_VarTab AVarTab, const QString& AVarName,
                                  qint32 ATrcDrv) const {
  const TColl* table = AVarTab == DicVarTab   ? Dic_Params.get()
                       : AVarTab == DinVarTab ? Din_Params.get()
                                              : nullptr;
  if (!table) return nullptr;
  const auto find = [&](quint8 ALanguage) {
    return table->FirstThat<TWBO_DicPar>([&](const TWBO_DicPar& AParam) {
      return AParam.ParamTrc == ALanguage &&
             AParam.ParamName.compare(AVarName, Qt::CaseInsensitive) == 0;
    });
  };
  if (ATrcDrv != 0) return find(static_cast<quint8>(ATrcDrv & 0xFF));
  if (TWBO_DicPar* param = find(static_cast<quint8>(Dic_DefTrc & 0xFF))) return param;
  return find(0);
}

QString TWBO_DIC::FindSysVarText(TWBO_VarTab AVarTab, const QString& AVarName,
                                 qint32 ATrcDrv) const {
  const TWBO_DicPar* param = FindSysVar(AVarTab, AVarName, ATrcDrv);
  return param ? param->ParamTxt : QString();
}

qint32 TWBO_DIC::GetNormTypeOfType(const QString& ATheType) const {
  if (ATheType.isEmpty()) return 0;
  const QString text =
      FindSysVarText(DinVarTab, QStringLiteral("$TYP") + ATheType, Dic_DefTrc & 0xFF);
  return text.isEmpty() ? 0 : TextToIntDefZero(text);
}

// ---------------------------------------------------------------------------
// The registry

void TWBO_DicType::Load(TSReader& S) {
  Descriptor = S.ReadDescriptor();
  const QByteArray displayName = S.ReadAnsiString();
  DicOptions = S.ReadInt32();
  Dic_DefLng = S.ReadByte();
  DisplayName = DecodeLanguageText(displayName, Dic_DefLng);
  Dic_Char = S.ReadString16();
  if (DicRegMinorVersion() >= 1) {
    Dic_ExtWB = S.ReadBoolean();
    Dic_ExtTab = S.ReadString();
    Dic_ExtTabCode = S.ReadString();
    Dic_ExtTabLong = S.ReadString();
  }
  if (DicRegMinorVersion() >= 2) Dic_ExtTabNorm = S.ReadString();
}

void TWBO_DicReg::Load(TSReader& S) {
  S.ReadIdentityHeader(DicRegIdf());
  WBO_DicTypes = S.GetAs<TColl>();
}

// ---------------------------------------------------------------------------

void RegisterDictionarySClasses() {
  RegisterSClass<TWBO_CItem>(2040);
  RegisterSClass<TWBO_LItem>(2041);
  RegisterSClass<TWBO_CodeC>(2042);
  RegisterSClass<TWBO_LongC>(2043);
  RegisterSClass<TWBO_LongIdx>(2044);
  RegisterSClass<TWBO_DicPar>(2045);
  RegisterSClass<TWBO_SignDef>(2046);
  RegisterSClass<TWBO_CodeDIN>(2047);
  RegisterSClass<TWBO_DINTAB>(2048);
  RegisterSClass<TWBO_DIC>(2049);
  RegisterSClass<TWBO_DicType>(2050);
  RegisterSClass<TWBO_DicReg>(2051);
  RegisterSClass<TWBO_TreeClassEntry>(2053);
  RegisterSClass<TWBO_TreeClassEntries>(2054);
  RegisterSClass<TWBO_TreeEntry>(2055);
  RegisterSClass<TWBO_SortedTreeEntries>(2056);
  RegisterSClass<TWBO_TreeEntries>(2057);
}
