#include "core/older/SObj_Masks.h"

#include "core/VorlixStreams.h"

#include <algorithm>
#include <cmath>

namespace {

TSTMIdf& MaskIdf() {
  return StmIdf(QStringLiteral("Vorlix20-MASK"));
}

// The mask version is the major byte of the mask file's header.
quint8 MaskVersion() {
  return MaskIdf().STM_LVHi;
}

bool HasBorderByDefault(quint8 AEType) {
  return AEType == MEStatic || AEType == MEFrame;
}

// Halves go to the even neighbour; the result stays a 16-bit coordinate.
qint16 Scaled(qint16 AValue, double AFactor) {
  const double value = std::nearbyint(AValue * AFactor);
  if (std::isnan(value)) return 0;
  return static_cast<qint16>(std::clamp(value, -32768.0, 32767.0));
}

} // namespace

// ---------------------------------------------------------------------------
// Validators

void TVAL_RangeValid::Load(TSReader& S) {
  Min = S.ReadInt32();
  Max = S.ReadInt32();
}

void TVAL_RealValid::Load(TSReader& S) {
  VorMin = S.ReadByte();
  VorMax = S.ReadByte();
  NachMin = S.ReadByte();
  NachMax = S.ReadByte();
  Signed = S.ReadBoolean();
}

void TVAL_PictureValid::Load(TSReader& S) {
  Picture = S.ReadString();
}

void TVAL_LookUpValid::Load(TSReader& S) {
  LookUpStr = S.ReadStrColl();
}

void TVAL_DictValid::Load(TSReader& S) {
  Options = S.ReadInt32();
}

TSVAL_InpFldType TVAL_DictValid::GetDictionaryInputType() const {
  if (Options == -1) return TV_NoDict;
  const auto bit = [this](int n) { return (Options >> n) & 1; };
  if (bit(1) && bit(2)) return TVKK_NoEditC;
  if (bit(1) && bit(0)) return TVKK_EditK;
  if (bit(1)) return TVKK_NoEditK;
  if (bit(3) && bit(0)) return TVQK_Multi;
  if (bit(3) && bit(4)) return TVQK_SingleNorm;
  if (bit(3)) return TVQK_Single;
  if (bit(0)) return TVQC_Multi;
  return TVQC_Single;
}

// ---------------------------------------------------------------------------
// Mask entries

TMEntry::TMEntry(TMaskEType AEType, const QString& AEText, qint16 AX, qint16 AY, qint16 AW,
                 qint16 AH, const QString& ADataFld, TSVAL_VType AVType)
    : Left(AX), Top(AY), Height(AH), Width(AW), Align(1),
      Border(HasBorderByDefault(AEType) ? 1 : 0) {
  Params.EType = AEType;
  Params.EText = AEText;
  Params.DataFld = ADataFld;
  Params.VType = AVType;
}

void TMEntry::Load(TSReader& S) {
  const quint8 version = MaskVersion();
  Left = S.ReadInt16();
  Top = S.ReadInt16();
  Width = S.ReadInt16(); // width before height in the file
  Height = S.ReadInt16();
  Params.EType = S.ReadByte();
  Params.EText = S.ReadString();
  Params.DataFld = S.ReadString();
  Params.VType = S.ReadByte();
  // Only the kinds with a validator store one; the others store nothing.
  if (Params.VType >= VPxPV && Params.VType <= VDictComboV) {
    Params.VObj = S.Get();
    if (Params.VType == VDictComboV) {
      if (auto* dict = dynamic_cast<TVAL_DictValid*>(Params.VObj.get())) dict->Options |= 2;
    }
  }
  Params.ShortHlp = S.ReadString();
  Params.LongHlp = S.ReadString();
  Params.Pflicht = S.ReadBoolean();
  Params.Disabled = S.ReadBoolean();
  if (version >= 2) Params.CharCase = S.ReadByte();
  if (version >= 4) {
    Params.AsMemo = S.ReadBoolean();
    Params.JoinFields = S.ReadBoolean();
  }
  if (version >= 2) {
    Align = S.ReadByte();
    Border = S.ReadByte();
    Color = S.ReadWord32();
  } else {
    Align = 1;
    Border = HasBorderByDefault(Params.EType) ? 1 : 0;
  }
}

// ---------------------------------------------------------------------------
// Mask pages

TMaske::TMaske(QString AName) : Name(std::move(AName)), MaskItems(std::make_unique<TColl>()) {}

void TMaske::Load(TSReader& S) {
  Name = S.ReadString();
  DummyIntB16 = S.ReadInt16();
  MaskItems = S.GetAs<TColl>();
  // Masks before version 2 knew no static texts: their text entries become
  // borderless static entries in place.
  if (MaskVersion() >= 2 || !MaskItems) return;
  for (qint32 i = 0; i < MaskItems->Count(); ++i) {
    const auto* entry = MaskItems->AtAs<TMEntry>(i);
    if (!entry || entry->Params.EType != METext) continue;
    auto replacement =
        std::make_unique<TMEntry>(MEStatic, entry->Params.EText, entry->Left, entry->Top,
                                  entry->Width, entry->Height, QString(), VNoV);
    replacement->Align = 1;
    replacement->Border = 0;
    MaskItems->AtPut(i, std::move(replacement));
  }
}

qint32 TMaske::CountEntryType(TMaskEType AType) const {
  qint32 count = 0;
  if (MaskItems)
    MaskItems->ForEach<TMEntry>(
        [&](const TMEntry& AEntry) { count += AEntry.Params.EType == AType; });
  return count;
}

// ---------------------------------------------------------------------------
// The mask

TMasken::TMasken(QString ADescriptor, QString ADisplayName, qint32 AMaskOptions, QString ACaption)
    : Descriptor(std::move(ADescriptor)), DisplayName(std::move(ADisplayName)),
      MaskOptions(AMaskOptions), Caption(std::move(ACaption)), MaskPages(std::make_unique<TColl>()),
      Width(506), Height(281), IsScaled(true), MaskLanguage(-1) {}

void TMasken::Load(TSReader& S) {
  (void)S.ReadString(); // the identity, checked by the loader
  S.ReadLoadedVersion(MaskIdf());
  const quint8 version = MaskVersion();
  Descriptor = S.ReadDescriptor();
  DisplayName = S.ReadString();
  MaskOptions = S.ReadInt32();
  if (version > 2) {
    Width = S.ReadInt32();
    Height = S.ReadInt32();
    IsScaled = S.ReadBoolean();
  } else {
    Width = 506;
    Height = 281;
    IsScaled = false;
  }
  Caption = S.ReadString();
  MaskPages = S.GetAs<TColl>();
  if (!IsScaled) {
    ScaleEntries(0.8);
    IsScaled = true;
  }
}

void TMasken::ScaleEntries(double Factor) {
  const auto scale = [Factor](TMEntry& AEntry) {
    switch (AEntry.Params.EType) {
    case MEFrame:
      AEntry.Height = Scaled(AEntry.Height, Factor);
      [[fallthrough]];
    case METext:
    case MEStatic:
    case MEEdit:
    case MEVarText:
    case MERadio:
      AEntry.Left = Scaled(AEntry.Left, Factor);
      AEntry.Top = Scaled(AEntry.Top, Factor);
      AEntry.Width = Scaled(AEntry.Width, Factor);
      break;
    default:
      break; // buttons keep their place and size
    }
  };
  if (!MaskPages) return;
  MaskPages->ForEach<TMaske>([&](const TMaske& APage) {
    if (APage.MaskItems) APage.MaskItems->ForEach<TMEntry>(scale);
  });
}

// ---------------------------------------------------------------------------

void RegisterValidatorSClasses() {
  RegisterSClass<TVAL_PictureValid>(1554);
  RegisterSClass<TVAL_RealValid>(1555);
  RegisterSClass<TVAL_RangeValid>(1556);
  RegisterSClass<TVAL_LookUpValid>(1557);
  RegisterSClass<TVAL_DictValid>(1558);
}

void RegisterMaskSClasses() {
  RegisterSClass<TMEntry>(2020);
  RegisterSClass<TMaske>(2021);
  RegisterSClass<TMasken>(2022);
}
