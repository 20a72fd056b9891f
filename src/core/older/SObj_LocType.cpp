#include "core/older/SObj_LocType.h"

#include "core/older/SObj_Dictionary.h"
#include "core/VorlixStreams.h"
#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include <QFile>

namespace {

// Display names of location types carry their own code page: Cyrillic ones are detected.
constexpr quint8 DetectedStringMode = 2;

QString ReadDisplayName(TSReader& S) {
  TStreamStringModeScope mode(DetectedStringMode);
  return S.ReadString();
}

// The object number with at least four digits, the sign in front.
QString FormatLocID(qint16 ALocID) {
  const int value = ALocID;
  const QString digits = QString::number(value < 0 ? -value : value).rightJustified(4, u'0');
  return value < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

// ---------------------------------------------------------------------------
// Location types

void TLTO_GenericDes::Load(TSReader& S) {
  Descriptor = S.ReadDescriptor();
  DisplayName = S.ReadString();
  LT_Options = S.ReadInt32();
}

void TLTO_TblFldEntry::Load(TSReader& S) {
  FldName = S.ReadString();
  FldType = S.ReadAnsiChar();
  FldUnits1 = S.ReadByte();
  FldUnits2 = S.ReadByte();
  FldCnt = S.ReadByte();
  FldOpt = S.ReadInt32();
  FldLong = S.ReadString();
  FldDict = S.ReadString();
  FldGroup = S.ReadString();
  FldUnit = S.ReadString();
  FldFormat = S.ReadString();
  FldDefault = S.ReadString();
}

void TLTO_TblFldEntry::Assign(const TSObject& ASource) {
  const auto* source = dynamic_cast<const TLTO_TblFldEntry*>(&ASource);
  if (!source)
    throw EConvertError(
        QStringLiteral("Cannot assign a %1 to a %2").arg(ASource.ClassName(), ClassName()));
  *this = *source;
}

std::unique_ptr<TSObject> TLTO_StrEntrys::GetItem(TSReader& S) {
  return S.GetAs<TLTO_TblFldEntry>();
}

void TLTO_LocTypeVar::Load(TSReader& S) {
  Descriptor = S.ReadDescriptor();
  DisplayName = ReadDisplayName(S);
  VarOptions = S.ReadInt32();
  VarValue = S.ReadString();
}

void TLTO_LocType::Load(TSReader& S) {
  Descriptor = S.ReadDescriptor();
  DisplayName = ReadDisplayName(S);
  LTypeOptions = S.ReadInt32();
  LocTables = S.ReadStrColl();
  LocVars = S.GetAs<TColl>();
}

void TLTO_LocStrs::Load(TSReader& S) {
  Descriptor = S.ReadDescriptor();
  const QByteArray displayName = S.ReadAnsiString();
  LocStrOptions = S.ReadInt32();
  LocStrTyp = S.ReadInt32();
  LocStrTrc = S.ReadByte();
  DisplayName = DecodeLanguageText(displayName, LocStrTrc);
  LocStrInv = S.ReadShortDescriptor();
  TStreamStringModeScope language(StringModeOfLanguage(LocStrTrc));
  LocStrDes = S.GetAs<TLTO_StrEntrys>();
}

void TLTO_LTP::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix20-LTPDEF")));
  LTP_LocTypes = S.GetAs<TColl>();
  LTP_LocTabTy = S.GetAs<TColl>();
}

TLTO_LocStrs* TLTO_LTP::LTPTableStrucByType(qint32 AWhatTab) const {
  if (!LTP_LocTabTy) return nullptr;
  TLTO_LocStrs* taken = nullptr;
  for (qint32 i = 0; i < LTP_LocTabTy->Count(); ++i) {
    auto* structure = LTP_LocTabTy->AtAs<TLTO_LocStrs>(i);
    if (!structure || structure->LocStrTyp != AWhatTab) continue;
    if (!taken) {
      taken = structure;
      if (taken->IsMainTab()) return taken;
    } else if (structure->IsMainTab()) {
      taken = structure;
    }
  }
  return taken;
}

void TLTO_MaskList::Load(TSReader& S) {
  Gen_Desc = S.ReadDescriptor();
  Masken = S.ReadStrColl();
}

void TLTO_MaskReg::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix20-MSKREG")));
  {
    TStreamStringModeScope mode(DetectedStringMode);
    LTP_MaskTypes = S.GetAs<TColl>();
  }
  LTP_MaskList = S.GetAs<TColl>();
}

// ---------------------------------------------------------------------------
// Older objects

void TSVO_ListEntry::Load(TSReader& S) {
  Idx = S.ReadInt16();
  HDat = S.ReadString();
}

void TSVO_Liste::Load(TSReader& S) {
  Data = S.GetAs<TColl>();
}

void TSVO_ListData::Load(TSReader& S) {
  Descriptor = S.ReadDescriptor();
  DisplayName = S.ReadString();
  LocStrOptions = S.ReadInt32();
  LocStrTyp = S.ReadInt32();
  LocStrTrc = S.ReadByte();
  LocStrInv = S.ReadShortDescriptor();
  TabData = S.GetAs<TColl>();
}

void TSVO_LOCOBJ::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix20-LOCOBJ")));
  LocOptions = S.ReadWord16();
  PrjIDCreate = S.ReadString6();
  LOCID = S.ReadInt16();
  GenLTP = S.GetAs<TLTO_GenericDes>();
  SVLTP = S.GetAs<TLTO_LTP>();

  int language = 0;
  QString invType = QStringLiteral("???");
  if (SVLTP) {
    // Without a generic descriptor there is nothing to name; the data still reads.
    if (GenLTP && SVLTP->LTP_LocTypes && SVLTP->LTP_LocTypes->Count() > 0) {
      if (const auto* first = SVLTP->LTP_LocTypes->AtAs<TLTO_LocType>(0))
        GenLTP->DisplayName = first->DisplayName;
    }
    if (const TLTO_LocStrs* mainTable = SVLTP->LTPTableStrucByType(1)) {
      language = mainTable->LocStrTrc;
      invType = mainTable->LocStrInv;
    }
  }
  {
    TStreamStringModeScope mode(StringModeOfLanguage(language));
    AllTables = S.GetAs<TColl>();
  }
  LoadedINVID = PrjIDCreate + FormatLocID(LOCID) + invType + QStringLiteral("000");
  ImperialUnits = (LocOptions & 1) != 0;
}

void TSVO_InvID::Load(TSReader& S) {
  FInvID = S.ReadString16();
}

// ---------------------------------------------------------------------------
// Older project parameters

QString TPJO_BasicPrjParam::ChooseDBIdent(const QString& AFirst, const QString& ASecond) {
  if (ASecond.isEmpty()) return AFirst;
  if (AFirst.isEmpty()) return ASecond;
  if (!ASecond.contains(u'\\')) return AFirst;
  if (AFirst.contains(QLatin1String("LocDataBase")) || AFirst.contains(QLatin1String("_PDB_")))
    return ASecond;
  return AFirst;
}

void TPJO_BasicPrjParam::Load(TSReader& S) {
  (void)S.ReadByte();
  const QString first = S.ReadString();
  (void)S.ReadString();
  const QString second = S.ReadString();
  (void)S.ReadByte();
  (void)S.ReadByte();
  PrjId = S.ReadString6();
  PrjName = S.ReadString40();
  PrjAlias = S.ReadString40();
  PrjType = S.ReadAnsiChar();
  PrjOpt = S.ReadInt32();
  PrjAutor = S.ReadString20();
  PrjDate = S.ReadDouble();
  DBIdent = ChooseDBIdent(first, second);
}

void TPJO_PrjID::Load(TSReader& S) {
  TPJO_BasicPrjParam::Load(S);
  ExtPrjInfo.clear();
}

void TPJO_PrjID::FillFromV2PrjParams(const TPJO_BasicPrjParam& ABasicPrjParam) {
  static_cast<TPJO_BasicPrjParam&>(*this) = ABasicPrjParam;
}

// ---------------------------------------------------------------------------

std::unique_ptr<TSObject> LoadSObjectFromFile(const TSTMIdf& AIdf, const QString& AFileName,
                                              quint16 ATextID) {
  try {
    if (!FileExists(AFileName))
      throw EVorlixError::CreateRes(1626, TVorlixErrorCategorie::EC_IOError);
    QFile file(ExpandFileNameCase(AFileName));
    if (!file.open(QIODevice::ReadOnly))
      throw EVorlixError::CreateResFmt(1044, TVorlixErrorCategorie::EC_IOError, {AFileName});
    TVorlixStream stream(file.readAll());
    file.close();
    try {
      (void)stream.CheckStream(AIdf);
    } catch (...) {
      ReRaiseWithMessageRes(std::current_exception(), 2, 1629, {AFileName},
                            TVorlixErrorCategorie::EC_IOError, -1);
    }
    try {
      return stream.Get();
    } catch (...) {
      ReRaiseWithMessageRes(std::current_exception(), 1, ATextID, {},
                            TVorlixErrorCategorie::EC_IOError, -1);
    }
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1686, {AFileName},
                          TVorlixErrorCategorie::EC_IOError, -1);
  }
}

void RegisterLocTypeSClasses() {
  RegisterSClass<TSVO_LOCOBJ>(2000);
  RegisterSClass<TSVO_ListEntry>(2001);
  RegisterSClass<TSVO_Liste>(2002);
  RegisterSClass<TSVO_ListData>(2003);
  RegisterSClass<TLTO_TblFldEntry>(2070);
  RegisterSClass<TLTO_StrEntrys>(2071);
  RegisterSClass<TLTO_GenericDes>(2073);
  RegisterSClass<TLTO_LocType>(2076);
  RegisterSClass<TLTO_LocStrs>(2080);
  RegisterSClass<TLTO_LTP>(2081);
  RegisterSClass<TLTO_MaskList>(2082);
  RegisterSClass<TLTO_MaskReg>(2083);
  RegisterSClass<TLTO_LocTypeVar>(2084);
  RegisterSClass<TPJO_BasicPrjParam>(2085);
  RegisterSClass<TPJO_PrjID>(2086);
  RegisterSClass<TSVO_InvID>(2133);
}
