#include "measure/TV_VUnitSystem.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "util/VorlixError.h"
#include "util/VorlixHTTP.h"
#include "util/VorlixMessages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

#include <cmath>

VORLIX_IMPLEMENT_CLASS(TVClass_VUnitSystem_Unit, TV_Vorlix, {
  // ident  type                               default  JSON key
  {1,       VType<TVClass_LocalizeStrings>,    {},      "NameLocalizeStrings"},
  {2,       VType<TVClass_LocalizeStrings>,    {},      "SymbolLocalizeStrings"},
  {3,       VType<TV_PropertyString>,          {},      "Expression"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VUnitSystem_Units, TV_Vorlix, {
  {0,       VType<TVClass_VUnitSystem_Unit>,   {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VUnitSystem_UnitsGroup, TV_Vorlix, {
  {1,       VType<TVClass_LocalizeStrings>,    {},      "NameLocalizeStrings"},
  {2,       VType<TVClass_VUnitSystem_Units>,  {},      "Units"},
  {3,       VType<TV_PropertyByte>,            false,   "Invisible"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VUnitSystem_UnitsGroups, TV_Vorlix, {
  {0,       VType<TVClass_VUnitSystem_UnitsGroup>, {},  ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VUnitSystem, TV_Vorlix, {
  {1,       VType<TVClass_VUnitSystem_UnitsGroups>, {}, "UnitGroups"},
  {2,       VType<TV_PropertyWord32>,          1u,      "Version"},
})

namespace {

constexpr auto German = TResourceLanguage::vstr_german;
constexpr auto Russian = TResourceLanguage::vstr_russian;

std::unique_ptr<TVClass_VUnitSystem>& GlobalUnitSystem() {
  static std::unique_ptr<TVClass_VUnitSystem> system;
  return system;
}

} // namespace

TVClass_VUnitSystem* VorlixUnitSystem() { return GlobalUnitSystem().get(); }

void SetVorlixUnitSystem(std::unique_ptr<TVClass_VUnitSystem> ASystem) {
  GlobalUnitSystem() = std::move(ASystem);
}

// --- Unit -----------------------------------------------------------------

void TVClass_VUnitSystem_Unit::AfterInitClass() {
  inherited::AfterInitClass();
  // Only German and Russian carry symbols.
  if (TVClass_LocalizeStrings* symbols = SymbolLocalizeStrings()) {
    for (qint32 i = symbols->Count() - 1; i >= 0; --i) {
      auto* item = static_cast<TVClass_LocalizeString*>(symbols->CollectionItemClass(i));
      if (item && item->Language() != German && item->Language() != Russian) symbols->AtFree(i);
    }
  }
}

QString TVClass_VUnitSystem_Unit::UnitShortName(TBuildLocalizeStringType AStringType,
                                                TResourceLanguage ALanguage) const {
  return SymbolLocalizeStrings() ? SymbolLocalizeStrings()->GetLocalizeString(AStringType, ALanguage)
                                 : QString();
}

QString TVClass_VUnitSystem_Unit::UnitShortName() const {
  return UnitShortName(TBuildLocalizeStringType::BuildLocalizeLanguageString, German);
}

QString TVClass_VUnitSystem_Unit::UnitLongName(TBuildLocalizeStringType AStringType,
                                               TResourceLanguage ALanguage) const {
  return NameLocalizeStrings() ? NameLocalizeStrings()->GetLocalizeString(AStringType, ALanguage)
                               : QString();
}

QString TVClass_VUnitSystem_Unit::GetUserClassName() const {
  const QString name = UnitLongName(TBuildLocalizeStringType::BuildLocalizeUIString,
                                    TResourceLanguage::vstr_automatic);
  return name.isEmpty() ? LoadResText(3469) : name;
}

QVariant TVClass_VUnitSystem_Unit::GetSortValue() const {
  return GetUserClassName() + UnitShortName(TBuildLocalizeStringType::BuildLocalizeUIString,
                                            TResourceLanguage::vstr_automatic);
}

bool TVClass_VUnitSystem_Unit::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) {
  const QString symbol = UnitShortName();
  static const QStringList baseSymbols{"m", "kg", "s", "A", "K", "mol", "cd"};
  if (symbol.isEmpty() ||
      (Expression().isEmpty() && !baseSymbols.contains(symbol, Qt::CaseInsensitive))) {
    AValidInfo.IsValid = false;
    AValidInfo.InvalidClass = this;
    AValidInfo.ErrorNumber = 1035;
    AValidInfo.ErrorMessage = LoadResText(1035);
    return false;
  }
  if (auto* system = GetParentClass<TVClass_VUnitSystem>()) return system->ClassIsValid(AClass, AValidInfo);
  return true;
}

void TVClass_VUnitSystem_Units::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VUnitSystem_Unit>();
}

void TVClass_VUnitSystem_Units::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_VUnitSystem_Unit::StaticClass();
  AOptions.CollectionFrameOption =
      TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
  AOptions.HintRes = 3256;
}

QString TVClass_VUnitSystem_Units::GetUserClassName() const { return LoadResText(4583); }

// --- Groups ---------------------------------------------------------------

TVClass_VUnitSystem_Unit* TVClass_VUnitSystem_UnitsGroup::AddUnit(const QString& ALongName,
                                                                  const QString& ASymbol,
                                                                  const QString& AExpression) {
  auto* unit = Units()->AddClassToCollection<TVClass_VUnitSystem_Unit>();
  unit->NameLocalizeStrings()->SetString(TResourceLanguage::vstr_english, ALongName);
  unit->SymbolLocalizeStrings()->SetString(German, ASymbol);
  unit->SetExpression(AExpression);
  Units()->SortUp(false);
  return unit;
}

QString TVClass_VUnitSystem_UnitsGroup::GetUserClassName() const {
  return NameLocalizeStrings() ? NameLocalizeStrings()->GetUIString(TResourceLanguage::vstr_automatic)
                               : QString();
}

void TVClass_VUnitSystem_UnitsGroups::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VUnitSystem_UnitsGroup>();
}

void TVClass_VUnitSystem_UnitsGroups::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_VUnitSystem_UnitsGroup::StaticClass();
  AOptions.CollectionFrameOption =
      TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
  AOptions.HintRes = 3256;
}

QString TVClass_VUnitSystem_UnitsGroups::GetUserClassName() const { return LoadResText(8708); }

// --- The system -----------------------------------------------------------

QString TVClass_VUnitSystem::GetUserClassName() const { return LoadResText(8718); }

TVClass_VUnitSystem_UnitsGroup* TVClass_VUnitSystem::AddGroup(const QString& AName) {
  auto* group = UnitGroups()->AddClassToCollection<TVClass_VUnitSystem_UnitsGroup>();
  group->NameLocalizeStrings()->SetString(TResourceLanguage::vstr_english, AName);
  return group;
}

TSTMIdf& TVClass_VUnitSystem::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("VORLIX-UNITSYSTEM"));
}

void TVClass_VUnitSystem::LoadFromFile(const QString& AFileName) {
  try {
    LoadVorlixClassFromFile(AFileName, true);
  } catch (...) {
    // Half-read definitions would convert wrongly; without them nothing converts.
    UnitGroups()->FreeAll();
    BuildUnitDict();
    throw;
  }
  BuildUnitDict();
}

void TVClass_VUnitSystem::SaveToFile(const QString& AFileName) { SaveVorlixClassToFile(AFileName); }

bool TVClass_VUnitSystem::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) {
  if (!AClass || !AClass->Is<TVClass_VUnitSystem_Unit>()) return true;
  if (BuildUnitDict()) return true;
  AValidInfo.IsValid = false;
  AValidInfo.InvalidClass = AClass;
  AValidInfo.ErrorNumber = 8775;
  AValidInfo.ErrorMessage = LoadResText(8775);
  return false;
}

void TVClass_VUnitSystem::DoSort() {
  UnitGroups()->SortUp(false);
  for (qint32 g = 0; g < UnitGroups()->Count(); ++g)
    UnitGroups()->Group(g)->Units()->SortUp(false);
}

void TVClass_VUnitSystem::Test_Units(const QString& AFolder) {
  QStringList lines{QStringLiteral("Gruppe;Quellfymbol;Quellformel;Zielsymbol;Zielformel;")};
  auto shortName = [](const TVClass_VUnitSystem_Unit* AUnit) {
    return AUnit->UnitShortName(TBuildLocalizeStringType::BuildLocalizeUIString,
                                TResourceLanguage::vstr_automatic);
  };
  for (qint32 g = 0; g < UnitGroups()->Count(); ++g) {
    const TVClass_VUnitSystem_UnitsGroup* group = UnitGroups()->Group(g);
    const QString groupName = group->GetUserClassName();
    const TVClass_VUnitSystem_Units* units = group->Units();
    auto unitAt = [units](qint32 AIndex) {
      return static_cast<TVClass_VUnitSystem_Unit*>(units->CollectionItemClass(AIndex));
    };
    for (qint32 j = 0; j < units->Count(); ++j) {
      const TVClass_VUnitSystem_Unit* source = unitAt(j);
      const QString sourceText = groupName + u';' + shortName(source) + u';' + source->Expression();
      if (units->Count() == 1) lines.append(sourceText + QStringLiteral(";;;"));
      for (qint32 k = 0; k < units->Count(); ++k) {
        if (k == j) continue;
        const TVClass_VUnitSystem_Unit* target = unitAt(k);
        QString result = QStringLiteral("FAILED");
        double value = 0.0;
        try {
          if (Convert(source->UnitShortName(), target->UnitShortName(), 1.0, value))
            result = FloatToTextLocal(value);
        } catch (const EVorlixError&) {
          // A cyclic definition is one more failed conversion in the test.
        }
        lines.append(sourceText + u';' + shortName(target) + u';' + target->Expression() + u';' + result);
      }
    }
  }
  const QString folder = AFolder.isEmpty() ? QCoreApplication::applicationDirPath() : AFolder;
  SaveTextToFileUTF8(QDir(folder).filePath(QStringLiteral("UnitsTest.csv")),
                     lines.join(u'\n'));
}

bool TVClass_VUnitSystem::BuildUnitDict() {
  FUnitDict.clear();
  if (!UnitGroups()) return true;
  for (qint32 g = 0; g < UnitGroups()->Count(); ++g) {
    TVClass_VUnitSystem_Units* units = UnitGroups()->Group(g)->Units();
    for (qint32 u = 0; units && u < units->Count(); ++u) {
      auto* unit = static_cast<TVClass_VUnitSystem_Unit*>(units->CollectionItemClass(u));
      for (TResourceLanguage language : {German, Russian}) {
        const QString symbol = unit->SymbolLocalizeStrings()->GetString(language);
        if (symbol.isEmpty()) continue;
        if (FUnitDict.contains(symbol)) return false;
        FUnitDict.insert(symbol, unit);
      }
    }
  }
  return true;
}

TVClass_VUnitSystem_Unit* TVClass_VUnitSystem::FindUnit(const QString& ASymbol) const {
  return FUnitDict.value(ASymbol, nullptr);
}

bool TVClass_VUnitSystem::SameUnit(const QString& ASymbol1, const QString& ASymbol2) const {
  const TVClass_VUnitSystem_Unit* unit = FindUnit(ASymbol1);
  return unit && unit == FindUnit(ASymbol2);
}

TVClass_VUnitSystem_UnitsGroup* TVClass_VUnitSystem::GetUnitsGroup(const QString& ASymbol) const {
  const TVClass_VUnitSystem_Unit* unit = FindUnit(ASymbol);
  return unit ? unit->GetParentClass<TVClass_VUnitSystem_UnitsGroup>() : nullptr;
}

QString TVClass_VUnitSystem::GetUnitsGroupName(const QString& ASymbol) const {
  const TVClass_VUnitSystem_UnitsGroup* group = GetUnitsGroup(ASymbol);
  return group ? group->GetUserClassName() : QString();
}

QString TVClass_VUnitSystem::GetUnitSymbolLongname(const QString& ASymbol,
                                                   TBuildLocalizeStringType AStringType,
                                                   TResourceLanguage ALanguage) const {
  const TVClass_VUnitSystem_Unit* unit = FindUnit(ASymbol);
  return unit ? unit->UnitLongName(AStringType, ALanguage) : ASymbol;
}

QString TVClass_VUnitSystem::GetUnitSymbolShortname(const QString& ASymbol,
                                                    TBuildLocalizeStringType AStringType,
                                                    TResourceLanguage ALanguage) const {
  const TVClass_VUnitSystem_Unit* unit = FindUnit(ASymbol);
  return unit ? unit->UnitShortName(AStringType, ALanguage) : ASymbol;
}

bool TVClass_VUnitSystem::FindSymbol(const QString& ASymbol, QString& ADefinition) const {
  const TVClass_VUnitSystem_Unit* unit = FindUnit(ASymbol);
  if (!unit) return false;
  // A Russian symbol stands for the unit's German one, so that both cancel
  // against each other and convert alike.
  const QString german = unit->UnitShortName();
  ADefinition = ASymbol == german ? unit->Expression() : german;
  return true;
}

std::unique_ptr<TAffineConstant>
TVClass_VUnitSystem::GetConversionFactor(const QString& ASource, const QString& ADestination,
                                         bool& AFound, TUnitConversionProtocol& AProtocol) const {
  std::unique_ptr<TAffineConstant> transform;
  AFound = !ASource.isEmpty() && !ADestination.isEmpty() &&
           ConvertExpressions(*this, ASource, ADestination, AProtocol, transform);
  if (!AFound) transform.reset();
  return transform;
}

bool TVClass_VUnitSystem::IsConvertable(const QString& ASource, const QString& ADestination,
                                        std::unique_ptr<TAffineConstant>& ATransform) const {
  TUnitConversionProtocol protocol;
  bool found = false;
  ATransform = GetConversionFactor(ASource, ADestination, found, protocol);
  return found;
}

bool TVClass_VUnitSystem::IsConvertable(const QString& ASource, const QString& ADestination) const {
  std::unique_ptr<TAffineConstant> transform;
  return IsConvertable(ASource, ADestination, transform);
}

bool TVClass_VUnitSystem::NeedTransformation(const QString& ASource, const QString& ADestination,
                                             std::unique_ptr<TAffineConstant>& ATransform) const {
  TUnitConversionProtocol protocol;
  std::unique_ptr<TAffineConstant> transform;
  ATransform.reset();
  if (!ConvertExpressions(*this, ASource, ADestination, protocol, transform)) return false;
  if (!transform->HasTransformation()) return false;
  ATransform = std::move(transform);
  return true;
}

bool TVClass_VUnitSystem::Convert(const QString& ASource, const QString& ADestination,
                                  double AValue, double& ATarget) const {
  std::unique_ptr<TAffineConstant> transform;
  if (!IsConvertable(ASource, ADestination, transform)) return false;
  ATarget = transform->Transform(AValue);
  return true;
}

bool TVClass_VUnitSystem::Convert(const QString& ASource, const QString& ADestination,
                                  const QString& AValue, QString& ATarget) const {
  double target = TextToFloatOrNaN(ATarget);
  const bool converted = Convert(ASource, ADestination, TextToFloatOrNaN(AValue), target);
  ATarget = FloatToGeneralPoint(target);
  return converted;
}

void TVClass_VUnitSystem::GetConvertibleUnits(TVorlixStringObjects& AList,
                                              const QString& AReference,
                                              TBuildLocalizeStringType AStringType,
                                              TResourceLanguage ALanguage) const {
  const TVClass_VUnitSystem_UnitsGroup* group = GetUnitsGroup(AReference);
  if (!group) return;
  for (qint32 i = 0; i < group->Units()->Count(); ++i) {
    auto* unit = static_cast<TVClass_VUnitSystem_Unit*>(group->Units()->CollectionItemClass(i));
    if (IsConvertable(AReference, unit->UnitShortName()))
      AList.append({unit->UnitShortName(AStringType, ALanguage), unit});
  }
}

qint32 TVClass_VUnitSystem::GetDestinationDecimals(const QString& ASource,
                                                   const QString& ADestination,
                                                   qint32 ASourceDecimals) const {
  qint32 decimals = ASourceDecimals;
  std::unique_ptr<TAffineConstant> transform;
  if (NeedTransformation(ASource, ADestination, transform)) {
    const double factor = transform->Factor();
    if (factor >= 10) {
      decimals -= static_cast<qint32>(QString::number(std::nearbyint(factor), 'f', 0).size()) - 1;
    } else if (factor <= 0.1) {
      const QString fraction = StrAfterLastDot(FloatToGeneralPoint(factor));
      qint32 zeros = 0;
      while (zeros < fraction.size() && fraction.at(zeros) == u'0')
        ++zeros;
      decimals += zeros + 1;
    }
  }
  return qBound(0, decimals, 15);
}

// --- Download from the update server ---------------------------------------

namespace {

const QString ConversionFilePath = QStringLiteral("/vorlix/VORLIXUNITCONVERSION.SYS");

// The conversion file in the configuration folder, which is created when missing.
QString ConfigConversionFileName() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (!config)
    throw EVorlixError::CreateStr(QStringLiteral("No configuration folder is known."),
                                  TVorlixErrorCategorie::EC_IOError);
  const QString folder = config->ConfigSystem()->ConfigFolder();
  if (!QDir().mkpath(folder))
    throw EVorlixError::CreateStr(QStringLiteral("The folder %1 could not be created.").arg(folder),
                                  TVorlixErrorCategorie::EC_IOError);
  return folder + QString::fromLatin1(VorlixUnitConversionFileName);
}

// The update server's conversion file in a system of its own, so that a
// failed download or a file that does not load touches nothing else.
std::unique_ptr<TVClass_VUnitSystem> DownloadConversionFile() {
  const QString url = VorlixUpdateServerURL(ConversionFilePath);
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  TVorlixHTTP(ReadVorlixHTTPSettings()).Get(4583, url, buffer);
  TVorlixStream stream(buffer.data());
  auto system = TV_Vorlix::CreateRoot<TVClass_VUnitSystem>();
  system->LoadFromStream(stream, url);
  return system;
}

} // namespace

void TVClass_VUnitSystem::LoadFromStream(TVorlixStream& AStream, const QString& ASource) {
  try {
    try {
      qint16 oldStreamClassID = 0;
      AStream.CheckStream(GetStmIdf(oldStreamClassID));
      LoadVorlixClassFromStream(AStream);
    } catch (const EVorlixError& e) {
      if (e.VDError() == 1627 || e.VDError() == 1633) throw;
      ReRaiseWithMessageRes(std::current_exception(), 1, 1631, {},
                            TVorlixErrorCategorie::EC_IOError);
    } catch (...) {
      ReRaiseWithMessageRes(std::current_exception(), 1, 1631, {},
                            TVorlixErrorCategorie::EC_IOError);
    }
  } catch (...) {
    // As LoadFromFile: half-read definitions would convert wrongly.
    UnitGroups()->FreeAll();
    BuildUnitDict();
    ReRaiseWithMessageRes(std::current_exception(), 2, 1629, {ASource},
                          TVorlixErrorCategorie::EC_IOError);
  }
  BuildUnitDict();
}

void TVClass_VUnitSystem::TryDownloadAndSave() {
  std::unique_ptr<TVClass_VUnitSystem> downloaded;
  try {
    downloaded = DownloadConversionFile();
  } catch (...) {
    // The program works on without unit definitions; the next start tries again.
    qWarning().noquote() << "Unit conversion file not downloaded:"
                         << GetErrorTextSingleLine(std::current_exception());
    return;
  }
  AssignClass(downloaded.get());
  BuildUnitDict();
  try {
    SaveToFile(ConfigConversionFileName());
  } catch (...) {
    qWarning().noquote() << "Unit conversion file not saved:"
                         << GetErrorTextSingleLine(std::current_exception());
  }
}

void TVClass_VUnitSystem::UserUpdateFile() {
  std::unique_ptr<TVClass_VUnitSystem> update = DownloadConversionFile();
  if (update->Version() <= Version()) {
    ShowMessageBoxRes(8781, 4583, mtInformation);
    return;
  }
  // Saved first: a file that cannot be written leaves the definitions as they are.
  update->SaveToFile(ConfigConversionFileName());
  AssignClass(update.get());
  BuildUnitDict();
  ShowMessageBoxRes(5644, 4583, mtInformation);
}
