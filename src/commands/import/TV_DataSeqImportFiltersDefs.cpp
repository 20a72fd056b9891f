#include "commands/import/TV_DataSeqImportFiltersDefs.h"

#include "config/VorlixSClassRegistration.h"
#include "core/older/SObj_Query.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DataSeqImportFilters, TV_Vorlix, {
  {0,       VType<TVClass_DataSeqImportFilter>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DataSeqImportFiltersDefs, TV_Vorlix, {
  // ident  type                                  default  JSON key
  {1,       VType<TVClass_DataSeqImportFilters>,  {},      "Filters"},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_DataSeqImportFiltersDefs>& SharedFilters() {
  static std::unique_ptr<TVClass_DataSeqImportFiltersDefs> shared;
  return shared;
}

const QString UserFilter = QStringLiteral("SONDUSER");
const QString RostFilter = QStringLiteral("ROSTSOND");

void AddSeries(TVClass_DataSeqImportFilter& AFilter, std::initializer_list<quint16> ANameIDs) {
  for (const quint16 id : ANameIDs) {
    auto* serie = AFilter.ImportSeries()->AddClassToCollection<TVClass_DataSeqImportSerie>();
    serie->SetSeriesName(LoadResText(id));
    serie->SetDecimals(3);
  }
}

} // namespace

TVClass_DataSeqImportFilter*
TVClass_DataSeqImportFiltersDefs::GetFilterByDescriptor(const QString& ADescriptor) const {
  return static_cast<TVClass_DataSeqImportFilter*>(Filters()->CollectionClassItemByStringValue(
      1, ADescriptor, TStringSearchType::stst_IgnoreCase));
}

TVClass_DataSeqImportFilter*
TVClass_DataSeqImportFiltersDefs::NeedFilter(const QString& ADescriptor) const {
  TVClass_DataSeqImportFilter* filter = GetFilterByDescriptor(ADescriptor);
  if (!filter) throw EVorlixError::CreateResFmt(3354, {ADescriptor});
  return filter;
}

QString TVClass_DataSeqImportFiltersDefs::GetNewDescriptor() const {
  qint64 n = 0;
  for (qint32 i = 0; i < Filters()->Count(); ++i) {
    const QString descriptor = Filters()->Filter(i)->Descriptor();
    if (!descriptor.startsWith(QStringLiteral("SFLT"), Qt::CaseInsensitive)) continue;
    bool ok = false;
    const qint64 number = descriptor.mid(4, 4).toLongLong(&ok);
    // The number of the last such filter counts, not the largest.
    if (ok) n = number;
  }
  return QStringLiteral("SFLT") + QStringLiteral("%1").arg(n + 1, 4, 10, QChar(u'0'));
}

void TVClass_DataSeqImportFiltersDefs::GetFilterNames(QStringList& AList,
                                                      bool AWithUserFilter) const {
  AList.clear();
  for (qint32 i = 0; i < Filters()->Count(); ++i) {
    const TVClass_DataSeqImportFilter* filter = Filters()->Filter(i);
    if (!AWithUserFilter && filter->Descriptor().compare(UserFilter, Qt::CaseInsensitive) == 0)
      continue;
    AList.append(filter->DisplayName() + QStringLiteral(" [") + filter->Descriptor() + u']');
  }
}

TVClass_DataSeqImportFilter*
TVClass_DataSeqImportFiltersDefs::AddFilter(const QString& ADescriptor,
                                            const QString& ADisplayName) {
  auto* filter = Filters()->AddClassToCollection<TVClass_DataSeqImportFilter>();
  filter->SetDescriptor(ADescriptor);
  filter->SetDisplayName(ADisplayName);
  return filter;
}

void TVClass_DataSeqImportFiltersDefs::InitDefaultFilters() {
  AddFilter(UserFilter, LoadResText(5928) + QStringLiteral("..."))
      ->ImportSeries()
      ->SetSeriesCount(1);
  AddSeries(*AddFilter(QStringLiteral("CPT3PARA"), LoadResText(9061)), {9073, 9074, 9075});
  AddSeries(*AddFilter(QStringLiteral("CPT4PARA"), LoadResText(9072)), {9073, 9074, 9076, 9075});
  AddSeries(*AddFilter(QStringLiteral("CPT5PARA"), LoadResText(9078)),
            {9073, 9074, 9076, 9077, 9075});
  ReplaceSpezialFilters();
}

void TVClass_DataSeqImportFiltersDefs::ReplaceSpezialFilters() {
  if (TVClass_DataSeqImportFilter* user = GetFilterByDescriptor(UserFilter)) {
    user->SetReduction(1);
    user->SetDisplayName(LoadResText(5928) + QStringLiteral("..."));
    user->ImportSeries()->SetSeriesCount(1);
    user->ImportSeries()->Serie(0)->SetSeriesName(LoadResText(1746) + QStringLiteral(" 1"));
  }
  TVClass_DataSeqImportFilters* filters = Filters();
  for (qint32 i = 0; i < filters->Count();) {
    const TVClass_DataSeqImportFilter* filter = filters->Filter(i);
    if (filter->IsDerIruv() || filter->Descriptor().compare(RostFilter, Qt::CaseInsensitive) == 0)
      filters->AtFree(i);
    else
      ++i;
  }
  AddFilter(QStringLiteral("DDERIRUV"), LoadResText(9140))->PrepareBasicDeriruv();
  AddFilter(RostFilter, LoadResText(9090));
}

void TVClass_DataSeqImportFiltersDefs::SaveImportFilterDefs(const QString& AFileName) {
  SaveVorlixClassToFile(AFileName);
}

void TVClass_DataSeqImportFiltersDefs::LoadSystemFilters(const QString& AFolder) {
  const QString fileName = ExpandFileNameCase(AFolder + QLatin1String(SystemFileName));
  LoadVorlixClassFromFile(fileName, true);
  ReplaceSpezialFilters();
  if (FLoadedOlderForm) SaveImportFilterDefs(fileName);
}

void TVClass_DataSeqImportFiltersDefs::LoadSystemFiltersOrDefaults(const QString& AFolder) {
  try {
    LoadSystemFilters(AFolder);
  } catch (const Exception&) {
    // A missing or damaged file is no error at start: the built-in filters serve.
    ResetProperties();
    InitDefaultFilters();
  }
}

TSTMIdf& TVClass_DataSeqImportFiltersDefs::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 2008;
  return StmIdf(QStringLiteral("Vorlix-SONFLT"));
}

void TVClass_DataSeqImportFiltersDefs::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  // Both forms carry the identity; the older record form is stored before version 1.1.
  FLoadedOlderForm = version.VHi < 1 || (version.VHi == 1 && version.VLo < 1);
  if (!FLoadedOlderForm) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  RegisterAllSClasses();
  std::unique_ptr<TSObject> record;
  {
    // The older records hold single-byte texts; UTF-16 again afterwards, also on failure.
    // The header is the root record's number and identity, so the read starts at 0.
    TStreamStringModeScope ansiTexts(0);
    record = S.Get();
  }
  const auto* older = dynamic_cast<const TSVO_SONFltrs*>(record.get());
  if (!older) throw EVorlixError::CreateRes(1630);
  ConvertOlderFilters(*older);
}

void TVClass_DataSeqImportFiltersDefs::ConvertOlderFilters(const TSVO_SONFltrs& AOlder) {
  Filters()->FreeAll();
  AOlder.ForEach<TSVO_SONFltr>([&](const TSVO_SONFltr& AItem) {
    TVClass_DataSeqImportFilter* filter = AddFilter(AItem.Descriptor, AItem.DisplayName);
    filter->SetOptions(static_cast<quint32>(AItem.Options));
    filter->SetIsDerIruv(AItem.IsDerIruv);
    filter->SetDataStart(AItem.ColOffset);
    filter->SetDepthColumn(AItem.DepthNumb);
    filter->SetDecimalDelimiter(QString(AItem.DecChar));
    filter->SetReduction(AItem.DefRedukF == 0 ? 1 : AItem.DefRedukF);
    const qint32 count = std::min<qint32>(AItem.ColNumb, 16);
    filter->ImportSeries()->SetSeriesCount(count);
    for (qint32 i = 0; i < count; ++i) {
      TVClass_DataSeqImportSerie* serie = filter->ImportSeries()->Serie(i);
      serie->SetSeriesName(AItem.SeriesName[size_t(i)]);
      serie->SetDecimals(static_cast<quint8>(AItem.DecV[size_t(i)] & 0xFF));
    }
  });
}

TVClass_DataSeqImportFiltersDefs* VorlixDataSeqImportFilters() {
  return SharedFilters().get();
}

void CreateVorlixDataSeqImportFilters() {
  FreeVorlixDataSeqImportFilters();
  SharedFilters() = TV_Vorlix::CreateGlobal<TVClass_DataSeqImportFiltersDefs>();
}

void FreeVorlixDataSeqImportFilters() {
  std::unique_ptr<TVClass_DataSeqImportFiltersDefs> shared = std::move(SharedFilters());
  shared.reset();
}

void TVClass_DataSeqImportFilters::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DataSeqImportFilter>();
}
