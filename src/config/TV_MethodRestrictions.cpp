#include "config/TV_MethodRestrictions.h"

#include "config/TV_UserRestrictions.h"
#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MethodRestriction, TV_Vorlix, {
  // ident  type                               default          JSON key
  {1,       VType<TV_PropertyWord32>,          quint32(0xFFFFFFFF), "MethodIdent"},
  {2,       VType<TVClass_UserRestrictions>,   {},               "UserRestrictions"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MethodRestrictions, TV_Vorlix, {
  {0,       VType<TVClass_MethodRestriction>,  {},               ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MethodRestrictionConfig, TV_Vorlix, {
  {1,       VType<TVClass_MethodRestrictions>, {},               "MethodRestrictions"},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_MethodRestrictionConfig>& SharedMethodRestrictions() {
  static std::unique_ptr<TVClass_MethodRestrictionConfig> shared;
  return shared;
}

struct TMethodAlias {
  TMethodIdent From;
  TMethodIdent To;
};

// Methods that are parts or variants of a restrictable method follow its restriction.
constexpr TMethodAlias MethodAliases[] = {
    {CWT_ProjectCreateWOHT, CWT_ProjectCreate},
    {CWT_CreateLocFunc, CWT_CreateLoc},
    {CWT_DuplicateLocDlg, CWT_CreateLoc},
    {CWT_DeleteAllLocs, CWT_DeleteLoc},
    {CWT_GeneralDataGrid, CWT_BASEditor},
    {CWT_ProjectAddObjF, CWT_ProjectAddObj},
    {CWT_ExportAllDictionaries, CWT_ExportDic},
    {CWT_ExtDicProp, CWT_EditDic},
    {CWT_LTProp, CWT_ManagLT},
    {CWT_DeleteLT, CWT_ManagLT},
    {CWT_ExportLT, CWT_ManagLT},
    {CWT_NewSystemQuery, CWT_EditSystemQuery},
    {CWT_CompareSystemQueries, CWT_EditSystemQuery},
    {CWT_NewPublication, CWT_Publication},
    {CWT_EditPublication, CWT_Publication},
    {CWT_DeletePublication, CWT_Publication},
    {CWT_VLQPath, CWT_VLQEdit},
    {CWT_VLQNew, CWT_VLQEdit},
    {CWT_VLQDelete, CWT_VLQEdit},
    {CWT_AddSelection, CWT_EditSelection},
    {CWT_DelSelection, CWT_EditSelection},
    {CWT_DuplSelection, CWT_EditSelection},
    {CWT_DBConnectionCreate, CWT_DBConnectionEdit},
    {CWT_DBConnectionDelete, CWT_DBConnectionEdit},
    {CWT_MesDatTypDelete, CWT_MeasurementDataType},
    {CWT_GrainConfigurationImport, CWT_GrainConfiguration},
    {CWT_RebuildEGIS, CWT_EGIS},
    {CWT_GTEditor, CWT_MESEditor},
    {CWT_DeleteLTs, CWT_ManagLT},
    {CWT_DeleteDTs, CWT_MeasurementDataType},
    {CWT_AddSystemDatabaseConfig, CWT_SystemDatabaseConfig},
    {CWT_DeleteConfigFile, CWT_SystemDatabaseConfig},
    {CWT_ImortSystemDatabaseConfigs, CWT_SystemDatabaseConfig},
    {CWT_ProjectAddObj, CWT_DatabaseAddObjects},
};

const TRestrictableMethod* RestrictableMethodRow(quint32 AMethodIdent) {
  for (const TRestrictableMethod& row : RestrictableMethods()) {
    if (quint32(row.Method) == AMethodIdent) return &row;
  }
  return nullptr;
}

QString ConfigFileName() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_VorlixConfigSystem* system = config ? config->ConfigSystem() : nullptr;
  return system ? system->MethodRestrictionConfig() : QString();
}

} // namespace

const std::vector<TRestrictableMethod>& RestrictableMethods() {
  static const std::vector<TRestrictableMethod> rows = {
      {CWT_DBPropertys, 11081},
      {CWT_DatabaseConfig, 3219},
      {CWT_ProjectCopyAll, 2558},
      {CWT_EGIS, 4846},
      {CWT_DatabaseAddObjects, 2393},
      {CWT_ProjectCreate, 2006},
      {CWT_ProjectDelete, 2321},
      {CWT_ProjectCopy, 2358},
      {CWT_AddLocQuery, 2341},
      {CWT_FuncAddObjectGroup, 2350},
      {CWT_DelLocQuery, 2342},
      {CWT_DelLocGroup, 2351},
      {CWT_BuildLocQuery, 2317},
      {CWT_BuildLocGroup, 2337},
      {CWT_ImportObjectGroup, 4484},
      {CWT_AddToLocGroup, 2340},
      {CWT_NewQParams, 2514},
      {CWT_DuplQG, 2538},
      {CWT_DuplQGProjekt, 2537},
      {CWT_CalcSyn, 2542},
      {CWT_CreateLoc, 2318},
      {CWT_DeleteLoc, 2331},
      {CWT_BASEditor, 2314},
      {CWT_GrfMain, 3606},
      {CWT_StartSchnitt, 2382},
      {CWT_StartLageplan, 2397},
      {CWT_ExportSEP, 2374},
      {CWT_ImportSEP, 2450},
      {CWT_ImportSondis, 2586},
      {CWT_ImportGeneralData, 4143},
      {CWT_SendData, 2277},
      {CWT_DocumentImport, 8324},
      {CWT_CreateDatabaseReport, 8386},
      {CWT_ExportDT, 8330},
      {CWT_ImportDT, 8332},
      {CWT_EditDic, 1870},
      {CWT_ExportDic, 2438},
      {CWT_DeleteDictionary, 4175},
      {CWT_ManagLT, 11083},
      {CWT_ObjectTypeUnits, 4583},
      {CWT_DataSequenceTypes, 8696},
      {CWT_EditSgn, 11084},
      {CWT_ImportSig, 11085},
      {CWT_ExportCGMSymbols, 4182},
      {CWT_EditSystemQuery, 4601},
      {CWT_Publication, 2277},
      {CWT_VLQEdit, 11086},
      {CWT_VLQManager, 1145},
      {CWT_ADCManager, 2843},
      {CWT_ADCPreview, 2280},
      {CWT_OnlineUpdate, 5643},
      {CWT_MESEditor, 6210},
      {CWT_MesDB_DTM, 6208},
      {CWT_EditSelection, 7228},
      {CWT_DBConnectionEdit, 7679},
      {CWT_MeasurementDataType, 11087},
      {CWT_MesvalExtension, 7887},
      {CWT_XMLConfig, 3981},
      {CWT_GrainConfiguration, 5775},
      {CWT_SendSysData, 10427},
      {CWT_OstrelConfig, 4972},
      {CWT_Sep3ConvertConfig, 6077},
      {CWT_SurferExport, 3757},
      {CWT_CheckImportValues, 8566},
      {CWT_ImportMeasurementData, 7125},
      {CWT_PaperSizes, 2427},
      {CWT_UnitSystemsConfig, 8385},
      {CWT_WebMap, 10124},
      {CWT_MapsManager, 10233},
      {CWT_ObjectCalculateFormulas, 10409},
      {CWT_EGISMapOptimize, 10341},
      {CWT_PluginConfig, 5859},
      {CWT_DatabaseActions, 11029},
      {CWT_SystemDatabaseConfig, 11088},
  };
  return rows;
}

TMethodIdent RestrictionMethodOf(TMethodIdent AMethodID) {
  for (const TMethodAlias& alias : MethodAliases) {
    if (alias.From == AMethodID) return alias.To;
  }
  return AMethodID;
}

// --- One restriction -------------------------------------------------------------

TVClass_UserRestrictions* TVClass_MethodRestriction::UserRestrictions() const {
  return GetChild<TVClass_UserRestrictions>(2);
}

QString TVClass_MethodRestriction::GetUserClassName() const {
  const TRestrictableMethod* row = RestrictableMethodRow(MethodIdent());
  return row ? LoadResText(row->TextID) : QString();
}

qint32 TVClass_MethodRestriction::GetImageIndex() const {
  // No method is registered with an image yet.
  return -1;
}

qint32 TVClass_MethodRestriction::GetRestrictedMethodImage() const {
  return -1;
}

// --- The list ----------------------------------------------------------------------

void TVClass_MethodRestrictions::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MethodRestriction>();
}

TVClass_MethodRestriction* TVClass_MethodRestrictions::Restriction(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_MethodRestriction>()
             ? static_cast<TVClass_MethodRestriction*>(item)
             : nullptr;
}

TVClass_MethodRestriction* TVClass_MethodRestrictions::FindRestriction(quint32 AMethodIdent) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_MethodRestriction* restriction = Restriction(i);
    if (restriction && restriction->MethodIdent() == AMethodIdent) return restriction;
  }
  return nullptr;
}

void TVClass_MethodRestrictions::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_MethodRestriction::StaticClass();
  ACollectionOptions.MinItemCount = 0;
}

// --- The configuration ---------------------------------------------------------------

void TVClass_MethodRestrictionConfig::LoadConfigFile() {
  TVClass_MethodRestrictionConfig* shared = VorlixMethodRestrictions();
  if (!shared) return;
  const QString fileName = ConfigFileName();
  if (!fileName.isEmpty() && FileExists(fileName)) shared->LoadVorlixClassFromFile(fileName, true);
  shared->AddMissingRestrictions();
}

void TVClass_MethodRestrictionConfig::SaveConfigFile() {
  TVClass_MethodRestrictionConfig* shared = VorlixMethodRestrictions();
  if (!shared) return;
  const QString fileName = ConfigFileName();
  // Without a configuration there is no folder to write to: say so.
  if (fileName.isEmpty())
    throw EVorlixError::CreateResFmt(1686, {QStringLiteral("MethodRestrictions.set")});
  shared->SaveVorlixClassToFile(fileName);
}

void TVClass_MethodRestrictionConfig::AddMissingRestrictions() {
  TVClass_MethodRestrictions* list = MethodRestrictions();
  if (!list) return;
  for (const TRestrictableMethod& row : RestrictableMethods()) {
    if (!list->FindRestriction(row.Method))
      list->AddClassToCollection<TVClass_MethodRestriction>()->SetMethodIdent(row.Method);
  }
}

bool TVClass_MethodRestrictionConfig::MethodAvailable(TMethodIdent AMethodID,
                                                      const QString& AUserName) const {
  const TVClass_MethodRestrictions* list = MethodRestrictions();
  const TVClass_MethodRestriction* restriction =
      list ? list->FindRestriction(RestrictionMethodOf(AMethodID)) : nullptr;
  const TVClass_UserRestrictions* users = restriction ? restriction->UserRestrictions() : nullptr;
  if (!users || !users->Restricted()) return true;
  return users->GetUserAllowed(AUserName, TLoginType::nt_DesktopLogin);
}

bool TVClass_MethodRestrictionConfig::MethodAvailable(TMethodIdent AMethodID) const {
  return MethodAvailable(AMethodID, GetWindowsUserName());
}

bool TVClass_MethodRestrictionConfig::MethodAvailableFeedbackMessage(TMethodIdent AMethodID) const {
  const bool available = MethodAvailable(AMethodID);
  if (!available && FRestrictionMessageEvent && RestrictableMethodRow(AMethodID))
    FRestrictionMessageEvent(QString());
  return available;
}

TSTMIdf& TVClass_MethodRestrictionConfig::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix Method Restriction Config"));
}

QString TVClass_MethodRestrictionConfig::GetUserClassName() const {
  return LoadResText(11078);
}

void TVClass_MethodRestrictionConfig::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_MethodRestrictionConfig>())
    FRestrictionMessageEvent =
        static_cast<const TVClass_MethodRestrictionConfig*>(ASource)->FRestrictionMessageEvent;
}

TVClass_MethodRestrictionConfig* VorlixMethodRestrictions() {
  return SharedMethodRestrictions().get();
}

void CreateVorlixMethodRestrictions() {
  FreeVorlixMethodRestrictions();
  SharedMethodRestrictions() = TV_Vorlix::CreateGlobal<TVClass_MethodRestrictionConfig>();
}

void FreeVorlixMethodRestrictions() {
  // Taken away first, so that nothing freed with it finds it half gone.
  std::unique_ptr<TVClass_MethodRestrictionConfig> shared = std::move(SharedMethodRestrictions());
  shared.reset();
}
