#include "core/older/SObj_Symbols.h"

#include "core/VorlixStreams.h"

namespace {

QString NameOrNumber(const QString& AName, qint16 ANumber) {
  return AName.isEmpty() ? QString::number(ANumber) : AName;
}

// The Cyrillic libraries store their texts in code page 1251.
quint8 LibraryStringMode(const QString& ADescriptor, const QString& ACyrillicName) {
  return ADescriptor.compare(ACyrillicName, Qt::CaseInsensitive) == 0 ? 1 : StreamStringMode;
}

template <class T> T* PalAt(const std::unique_ptr<TColl>& APals, qint32 AIdx) {
  if (!APals || AIdx < 0 || AIdx >= APals->Count()) return nullptr;
  return APals->AtAs<T>(AIdx);
}

} // namespace

void TSymBase::Load(TSReader& S) {
  DrawType = static_cast<TSymDrawType>(S.ReadByte());
}

void TSymCiRect::Load(TSReader& S) {
  TSymBase::Load(S);
  for (qint16* value : {&X1, &Y1, &X2, &Y2})
    *value = S.ReadInt16();
}

void TSymArc::Load(TSReader& S) {
  TSymBase::Load(S);
  for (qint16* value : {&X1, &Y1, &X2, &Y2, &X3, &Y3, &X4, &Y4})
    *value = S.ReadInt16();
}

void TSymPoly::Load(TSReader& S) {
  TSymBase::Load(S);
  PCount = S.ReadInt16();
  // A count of 0 or below has no points; the file format gives it no other meaning.
  const qint64 count = S.CheckedCount(PCount, 4);
  PPolP.clear();
  PPolP.reserve(static_cast<size_t>(count));
  for (qint64 i = 0; i < count; ++i) {
    TSGPoint point;
    point.X = S.ReadInt16();
    point.Y = S.ReadInt16();
    PPolP.push_back(point);
  }
}

void TSymDraw::Load(TSReader& S) {
  SymNumb = S.ReadInt16();
  SymName = NameOrNumber(S.ReadString(), SymNumb);
  EmptyDraw = S.GetAs<TColl>();
  FullDraw = S.GetAs<TColl>();
}

void TAllSym::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix20-SYMLIB")));
  Descriptor = S.ReadDescriptor();
  TStreamStringModeScope mode(LibraryStringMode(Descriptor, QStringLiteral("RUSYMB")));
  DisplayName = S.ReadString();
  SymOptions = S.ReadInt32();
  Symbole = S.GetAs<TColl>();
}

void TSgnDraw::Load(TSReader& S) {
  SgnNumb = S.ReadInt16();
  SgnName = NameOrNumber(S.ReadString(), SgnNumb);
  SgnType = static_cast<TSgnDrawType>(S.ReadByte());
  SgnBkCol = S.ReadWord32();
  for (size_t i = 0; i < EmptyDraw.size(); ++i) {
    EmptyDraw[i] = S.GetAs<TColl>();
    FullDraw[i] = S.GetAs<TColl>();
  }
  DrawExt = S.Rect16Read();
  SgnVwCol = 0;
  SgnHWide = 100;
  SgnVWide = 100;
  if (StmIdf(QStringLiteral("Vorlix20-SGNLIB")).STM_LVLo >= 1) {
    SgnVwCol = S.ReadWord32();
    if (SgnType == TSgnDrawType::SgnWA || SgnType == TSgnDrawType::SgnWB) {
      SgnHWide = S.ReadInt16();
      SgnVWide = S.ReadInt16();
    }
  }
}

void TAllSgn::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix20-SGNLIB")));
  Descriptor = S.ReadDescriptor();
  TStreamStringModeScope mode(LibraryStringMode(Descriptor, QStringLiteral("RUSIGN")));
  DisplayName = S.ReadString();
  SgnOptions = S.ReadInt32();
  Signaturen = S.GetAs<TColl>();
}

void TPALO_UsrFillEntry::Load(TSReader& S) {
  FillName = S.ReadString();
  FillParam.Load(S);
}

void TPALO_UsrLineEntry::Load(TSReader& S) {
  LineName = S.ReadString();
  LineParam.Load(S);
}

void TPALO_UsrFontEntry::Load(TSReader& S) {
  TextParam.Load(S);
}

void TPALO_UsrSymbEntry::Load(TSReader& S) {
  SymbName = S.ReadString();
  SymbParam.Load(S);
}

std::unique_ptr<TColl> TPALO_UsrPal::LoadPal(TSReader& S) {
  Descriptor = S.ReadDescriptor();
  DisplayName = S.ReadString();
  Options = S.ReadInt32();
  return S.GetAs<TColl>();
}

void TPALO_UserPals::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix-USRPAL")));
  FillPals = S.GetAs<TColl>();
  LinePals = S.GetAs<TColl>();
  TextPals = S.GetAs<TColl>();
  SymbPals = S.GetAs<TColl>();
}

TPALO_UsrFillPal* TPALO_UserPals::GetFillPal(qint32 Idx) const {
  return PalAt<TPALO_UsrFillPal>(FillPals, Idx);
}
TPALO_UsrLinePal* TPALO_UserPals::GetLinePal(qint32 Idx) const {
  return PalAt<TPALO_UsrLinePal>(LinePals, Idx);
}
TPALO_UsrFontPal* TPALO_UserPals::GetFontPal(qint32 Idx) const {
  return PalAt<TPALO_UsrFontPal>(TextPals, Idx);
}
TPALO_UsrSymbPal* TPALO_UserPals::GetSymbPal(qint32 Idx) const {
  return PalAt<TPALO_UsrSymbPal>(SymbPals, Idx);
}

void RegisterSymbolSClasses() {
  RegisterSClass<TSymBase>(1600);
  RegisterSClass<TSymCiRect>(1601);
  RegisterSClass<TSymArc>(1602);
  RegisterSClass<TSymPoly>(1603);
  RegisterSClass<TSymDraw>(1604);
  RegisterSClass<TAllSym>(1605);
  RegisterSClass<TSgnDraw>(1606);
  RegisterSClass<TAllSgn>(1607);
  RegisterSClass<TPALO_UsrFillEntry>(1608);
  RegisterSClass<TPALO_UsrFillPal>(1609);
  RegisterSClass<TPALO_UsrLineEntry>(1610);
  RegisterSClass<TPALO_UsrLinePal>(1611);
  RegisterSClass<TPALO_UsrFontEntry>(1612);
  RegisterSClass<TPALO_UsrFontPal>(1613);
  RegisterSClass<TPALO_UsrSymbEntry>(1614);
  RegisterSClass<TPALO_UsrSymbPal>(1615);
  RegisterSClass<TPALO_UserPals>(1616);
}
