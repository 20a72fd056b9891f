#include "graphics/primitives/TV_SignLib.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "core/VorlixTranslationTypes.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_GraphicLib, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},       "Descriptor"},
  {2,       VType<TV_PropertyString>,   {},       "DisplayName"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SignLib, TVClass_GraphicLib, {
  {3,       VType<TVClass_BasicSigns>,  {},       "Signs"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SymbolLib, TVClass_GraphicLib, {
  {3,       VType<TVClass_BasicSymbols>, {},      "Symbols"},
})
// clang-format on

namespace {

const QString UserPalKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString DefaultLibrary = QStringLiteral("VORLDEF");

std::unique_ptr<TSGN_SgnReg>& SharedSignRegistry() {
  static std::unique_ptr<TSGN_SgnReg> shared;
  return shared;
}

std::unique_ptr<TSGN_SymReg>& SharedSymbolRegistry() {
  static std::unique_ptr<TSGN_SymReg> shared;
  return shared;
}

QString& SharedDefaultSignTable() {
  static QString value;
  return value;
}

QString SyslibFolder() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_VorlixConfigSystem* system = config ? config->ConfigSystem() : nullptr;
  return system ? system->SyslibFolder() : QString();
}

std::unique_ptr<TVClass_GraphicLib> NewLib(TV_VorlixClass ALibClass) {
  return std::unique_ptr<TVClass_GraphicLib>(
      static_cast<TVClass_GraphicLib*>(TV_Vorlix::CreateRoot(ALibClass).release()));
}

} // namespace

TSTMIdf& TVClass_GraphicLib::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return EmptyStmIdf();
}

TSTMIdf& TVClass_SignLib::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 1607;
  return StmIdf(QStringLiteral("Vorlix20-SGNLIB"));
}

void TVClass_SignLib::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FColors = TV_Vorlix::CreateRuntime<TVClass_ColorPalette>();
  FUniqueColors = TV_Vorlix::CreateRuntime<TVClass_ColorPalette>();
}

void TVClass_SignLib::FreeRuntimeFields() {
  FNumb2Idx.reset();
  FColors.reset();
  FUniqueColors.reset();
  inherited::FreeRuntimeFields();
}

void TVClass_SignLib::AfterInitClass() {
  inherited::AfterInitClass();
  RebuildTables();
}

void TVClass_SignLib::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  RebuildTables();
}

void TVClass_SignLib::RebuildTables() {
  CreateNumberIdxTab(false);
  CreateColorTab();
  CreateUniqueColorTab();
}

void TVClass_SignLib::CreateNumberIdxTab(bool AWithExc) {
  if (!FNumb2Idx) FNumb2Idx = std::make_unique<std::map<qint16, qint32>>();
  FNumb2Idx->clear();
  const TVClass_BasicSigns* signs = Signs();
  if (!signs) return;
  for (qint32 i = 0; i < signs->Count(); ++i) {
    const auto number = static_cast<qint16>(signs->Sign(i)->SignNumber());
    if (FNumb2Idx->emplace(number, i).second || !AWithExc) continue;
    throw EVorlixError::CreateResFmt(1616, {qint32(signs->Sign(i)->SignNumber())});
  }
}

void TVClass_SignLib::CreateColorTab() {
  if (!FColors) return;
  FColors->FreeAll();
  const TVClass_BasicSigns* signs = Signs();
  for (qint32 i = 0; signs && i < signs->Count(); ++i)
    FColors->AddNamedColor(signs->Sign(i)->SignName(), signs->Sign(i)->BKColor());
}

void TVClass_SignLib::CreateUniqueColorTab() {
  if (!FUniqueColors) return;
  FUniqueColors->FreeAll();
  const TVClass_BasicSigns* signs = Signs();
  for (qint32 i = 0; signs && i < signs->Count(); ++i) {
    const qint32 color = signs->Sign(i)->BKColor();
    if (!FUniqueColors->CollectionClassItemByValue(2, color))
      FUniqueColors->AddNamedColor(signs->Sign(i)->SignName(), color);
  }
}

TVClass_BasicSign* TVClass_SignLib::GetSignByNumber(qint16 ANumber) const {
  if (!FNumb2Idx) return nullptr;
  const auto found = FNumb2Idx->find(ANumber);
  return found == FNumb2Idx->end() ? nullptr : Signs()->Sign(found->second);
}

qint32 TVClass_SignLib::GetSignIndexByNumber(qint16 ANumber) const {
  if (!FNumb2Idx) return 0;
  const auto found = FNumb2Idx->find(ANumber);
  return found == FNumb2Idx->end() ? 0 : found->second;
}

qint32 TVClass_SignLib::GetSignNumberByIndex(qint32 AIndex) const {
  const auto* sign = static_cast<const TVClass_BasicSign*>(Signs()->CollectionItemClass(AIndex));
  return sign ? qint32(sign->SignNumber()) : -1;
}

QString TVClass_SignLib::GetSignNameByIndex(qint32 AIndex) const {
  const auto* sign = static_cast<const TVClass_BasicSign*>(Signs()->CollectionItemClass(AIndex));
  return sign ? sign->SignName() : QString();
}

qint32 TVClass_SignLib::GetSignIndexByName(const QString& AName) const {
  return Signs()->CollectionClassItemIndexByStringValue(2, AName,
                                                        TStringSearchType::stst_IgnoreCase);
}

TSTMIdf& TVClass_SymbolLib::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix20-SYMLIB"));
}

// --- Registries --------------------------------------------------------------

TSGN_LibRegistry::TSGN_LibRegistry(TV_VorlixClass ALibClass, const QString& AExtension)
    : FLibClass(ALibClass), FExtension(AExtension) {}

void TSGN_LibRegistry::AddBuiltIn(const QString& ADescriptor) {
  std::unique_ptr<TVClass_GraphicLib> lib = NewLib(FLibClass);
  lib->SetDescriptor(ADescriptor);
  lib->SetDisplayName(ADescriptor);
  FLoaded.push_back(std::move(lib));
}

void TSGN_LibRegistry::ReadList() {
  ReadList(SyslibFolder());
}

void TSGN_LibRegistry::ReadList(const QString& AFolder) {
  SGN_List.clear();
  QStringList files;
  FindFilesInFolders(AFolder, u'*' + FExtension, files, false);
  for (const QString& file : files) {
    const QString name = ExtractFileBaseName(file);
    // Descriptors are at most 8 characters; longer names are not offered.
    if (!name.isEmpty() && name.size() <= 8 && !SGN_List.contains(name, Qt::CaseInsensitive))
      SGN_List.append(name);
  }
  std::sort(SGN_List.begin(), SGN_List.end(), [](const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
}

void TSGN_LibRegistry::LoadLib(const QString& ADescriptor, bool AIgnoreException) {
  LoadLib(ADescriptor, AIgnoreException, SyslibFolder());
}

void TSGN_LibRegistry::LoadLib(const QString& ADescriptor, bool AIgnoreException,
                               const QString& AFolder) {
  if (ADescriptor.isEmpty() || FindLib(ADescriptor)) return;
  try {
    std::unique_ptr<TVClass_GraphicLib> lib = NewLib(FLibClass);
    lib->LoadVorlixClassFromFile(ExpandFileNameCase(AFolder + ADescriptor + FExtension), true);
    lib->SetDescriptor(ADescriptor);
    FLoaded.push_back(std::move(lib));
  } catch (const Exception&) {
    if (AIgnoreException) return;
    ReRaiseWithMessageRes(std::current_exception(), 2, 1614, {ADescriptor},
                          TVorlixErrorCategorie::EC_IOError, -1);
  }
}

void TSGN_LibRegistry::UnLoadLib(const QString& ADescriptor) {
  std::erase_if(FLoaded, [&](const auto& ALib) {
    return ALib->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0;
  });
}

TVClass_GraphicLib* TSGN_LibRegistry::FindLib(const QString& ADescriptor) const {
  for (const auto& lib : FLoaded) {
    if (lib->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0) return lib.get();
  }
  return nullptr;
}

void TSGN_LibRegistry::StoreLib(const QString& ADescriptor, const QString& AFileName) {
  if (TVClass_GraphicLib* lib = FindLib(ADescriptor)) lib->SaveVorlixClassToFile(AFileName);
}

void TSGN_LibRegistry::RefreshLib(const QString& ADescriptor,
                                  std::unique_ptr<TVClass_GraphicLib> ALib) {
  UnLoadLib(ADescriptor);
  ALib->SetDescriptor(ADescriptor);
  FLoaded.push_back(std::move(ALib));
}

TSGN_SgnReg::TSGN_SgnReg()
    : TSGN_LibRegistry(&TVClass_SignLib::StaticClass(), QStringLiteral(".SGN")) {
  // The built-in library: one empty sign, number 0.
  AddBuiltIn(QStringLiteral("$TSISYTB"));
  TVClass_SignLib* builtIn = FindSignLib(QStringLiteral("$TSISYTB"));
  auto* empty = builtIn->Signs()->AddClassToCollection<TVClass_BasicSign>();
  empty->SetSignName(LoadResText(1617));
  empty->SetSignType(SgnNull);
  builtIn->CreateNumberIdxTab(false);
  builtIn->CreateColorTab();
  builtIn->CreateUniqueColorTab();
}

void TSGN_SgnReg::InitializeDefaultSignTable() {
  QString table = RegReadString(UserPalKey, QStringLiteral("UserPalOpt"),
                                QStringLiteral("DefaultSignLIB"), QString());
  if (table.isEmpty()) {
    const TVClass_TranslationTypes* types = GlobalTranslationTypes();
    table = types ? types->GetCurrentUILanguageSignTable() : DefaultLibrary;
  }
  if (!SGN_List.contains(table, Qt::CaseInsensitive)) {
    table = DefaultLibrary;
  } else {
    try {
      LoadSignLib(table, false);
    } catch (const Exception&) {
      table = DefaultLibrary;
    }
  }
  SharedDefaultSignTable() = table;
  RegWriteString(UserPalKey, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"), table);
}

TSGN_SymReg::TSGN_SymReg()
    : TSGN_LibRegistry(&TVClass_SymbolLib::StaticClass(), QStringLiteral(".SYM")) {
  for (const char* descriptor : {"$TSISYTB", "$Consistency", "$Sampletypes", "$Groundwater"})
    AddBuiltIn(QString::fromLatin1(descriptor));
  auto symbols = [this](const char* ADescriptor) {
    return static_cast<TVClass_SymbolLib*>(FindLib(QString::fromLatin1(ADescriptor)))->Symbols();
  };
  symbols("$TSISYTB")->AddSymbol(0, LoadResText(1617));
  // The built-in marks are drawn by code, each known by its number.
  for (quint16 number = 1; number <= 44; ++number) {
    if (number != 42) symbols("$Consistency")->AddSymbol(number, QString::number(number));
  }
  for (quint16 number = 0; number <= 21; ++number) {
    symbols("$Sampletypes")->AddSymbol(number, QString::number(number));
    symbols("$Groundwater")->AddSymbol(number, QString::number(number));
  }
}

void TSGN_SymReg::ReadSymbList() {
  ReadSymbList(SyslibFolder());
}

void TSGN_SymReg::ReadSymbList(const QString& AFolder) {
  ReadList(AFolder);
  for (const char* descriptor : {"$Consistency", "$Sampletypes", "$Groundwater"})
    SGN_List.append(QString::fromLatin1(descriptor));
}

namespace {

void SaveEmptyLib(TV_VorlixClass ALibClass, const QString& AFileName, const QString& ADescriptor) {
  std::unique_ptr<TVClass_GraphicLib> lib = NewLib(ALibClass);
  lib->SetDescriptor(ADescriptor);
  lib->SetDisplayName(ADescriptor);
  lib->SaveVorlixClassToFile(AFileName);
}

} // namespace

void SaveEmptySignLibFile(const QString& AFileName, const QString& ADescriptor) {
  SaveEmptyLib(&TVClass_SignLib::StaticClass(), AFileName, ADescriptor);
}

void SaveEmptySymbolLibFile(const QString& AFileName, const QString& ADescriptor) {
  SaveEmptyLib(&TVClass_SymbolLib::StaticClass(), AFileName, ADescriptor);
}

TSGN_SgnReg* SignRegistry() {
  return SharedSignRegistry().get();
}

TSGN_SymReg* SymbolRegistry() {
  return SharedSymbolRegistry().get();
}

QString DefaultSignTable() {
  return SharedDefaultSignTable();
}

void CreateSignRegistry() {
  auto registry = std::make_unique<TSGN_SgnReg>();
  registry->ReadSignList();
  registry->LoadSignLib(DefaultLibrary, false);
  registry->InitializeDefaultSignTable();
  SharedSignRegistry() = std::move(registry);
}

void FreeSignRegistry() {
  std::unique_ptr<TSGN_SgnReg> registry = std::move(SharedSignRegistry());
  registry.reset();
}

void CreateSymbolRegistry() {
  auto registry = std::make_unique<TSGN_SymReg>();
  registry->ReadSymbList();
  registry->LoadSymbolLib(DefaultLibrary, false);
  SharedSymbolRegistry() = std::move(registry);
}

void FreeSymbolRegistry() {
  std::unique_ptr<TSGN_SymReg> registry = std::move(SharedSymbolRegistry());
  registry.reset();
}
