// Run-time preparation of a data object: identity and object type after
// construction, the run-time tables editing and drawing need, values kept
// after loading, and the object-type warnings after editing or saving.
#include "data/object/TV_VorlixObject.h"

#include "core/VorlixResText.h"
#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixMessages.h"

namespace {

bool SameDescriptor(const QString& A, const char* B) {
  return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

void ShowInputControlWarning(quint16 ATextId) {
  ShowMessageBox(LoadResText(5950) + u' ' + LoadResText(ATextId), LoadResText(1635), mtWarning);
}

} // namespace

void TVClass_VorlixObject::RUNTIME_InitialisationNewInProject(
    const QString& AProjectID, quint32 AObjectID, const TVClass_ObjectTypeDefinitions* ASourceOTD,
    const QString& AObjectTypeDesc) {
  RUNTIME_InitialisationLoadFromProject(AProjectID, AObjectID, ASourceOTD, AObjectTypeDesc,
                                        DateToYYYYMMDD(NowDateTime(), false), 0);
}

void TVClass_VorlixObject::RUNTIME_InitialisationLoadFromProject(
    const QString& AProjectID, quint32 AObjectID, const TVClass_ObjectTypeDefinitions* ASourceOTD,
    const QString& AObjectTypeDesc, const QString& ACreateDate, qint32 ALocRegOptions) {
  CreateDate = ACreateDate;
  LocRegOptions = ALocRegOptions;
  RUNTIME_Initialisation(AProjectID, AObjectID, ASourceOTD, AObjectTypeDesc);
}

void TVClass_VorlixObject::RUNTIME_Initialisation(const QString& APrjID, quint32 ALocID,
                                                  const TVClass_ObjectTypeDefinitions* ASourceOTD,
                                                  const QString& AObjectTypeDesc) {
  Params()->SetProjectID(APrjID);
  Params()->SetLocationID(ALocID);
  VorlixObjectDefinitions()->AddObjectType(ASourceOTD, AObjectTypeDesc, false, true);
  RUNTIME_Prepare();
  Params()->SetINVID(INVID_GetLocationINVID());
}

void TVClass_VorlixObject::RUNTIME_Initialisation(const TVClass_ObjectTypeDefinitions* ASourceOTD,
                                                  const QString& AObjectTypeDesc) {
  RUNTIME_Initialisation(QStringLiteral("030164"), 9999, ASourceOTD, AObjectTypeDesc);
}

void TVClass_VorlixObject::RUNTIME_Prepare() {
  RUNTIME_PrepareWellVersions();
  RUNTIME_PrepareTempTables();
}

void TVClass_VorlixObject::RUNTIME_PrepareWellVersions() {
  VorlixObjectDefinitions()->Well_PrepareVersions(ObjectDescriptor(), HasDatabase());
  PrepareEditDesignProfileTable();
}

void TVClass_VorlixObject::RUNTIME_PrepareTempTables() {
  for (TCategorieTableType categorie : {CatT_Piezometer, CatT_DataSequence, CatT_LayerDescription,
                                        CatT_Pumpingtest, CatT_SaveWellDesign})
    TTABS_CreateTempTableSet(categorie);
}

void TVClass_VorlixObject::RUNTIME_PrepareAfterCreate() {
  std::vector<QString> descriptors;
  for (const TVClass_TableStructure* structure : ObjectTypeDataStructures(1))
    descriptors.push_back(structure->GetStructureDescriptor());
  for (const QString& descriptor : descriptors)
    GENDATA_FindRecord(descriptor);
  RUNTIME_PrepareClassObjects(false);
}

void TVClass_VorlixObject::RUNTIME_PrepareClassObjects(bool ACreateCopy) {
  if (TVClass_Table* classTable = GENDATA_GetVorlixClassTable())
    classTable->GetTableClassData()->VObjectClassData_AfterCreate(ACreateCopy);
}

void TVClass_VorlixObject::RUNTIME_SpecialInitsAfterLoad() {
  REM_LoadTK25 = GENDATA_GetFieldContent(QStringLiteral("TK25"));
  REM_LoadARFACHExt = GENDATA_GetFieldContent(QStringLiteral("ARFACHEXT"));
  REM_LoadARNUM = GENDATA_GetFieldContent(QStringLiteral("ARNUM"));
  REM_CurrentXCoord = GENDATA_GetX();
  REM_CurrentYCoord = GENDATA_GetY();
  REM_CurrentZCoordB = GENDATA_GetElevation();
  REM_NIPRO_CalcGemError = false;
}

bool TVClass_VorlixObject::RUNTIME_SpecialWarningAfterEditAfterSave() {
  const TVClass_Database* database = GetDatabase();
  if (!database) return false;
  const QString descriptor = ObjectDescriptor();
  const bool kzam = descriptor == QLatin1String("ABDBKZAM") && database->INFO_LocEditKZAM();
  const bool tezu = descriptor == QLatin1String("AMOTRAS") && database->INFO_LocEditTEZU();
  if (kzam || tezu) {
    if (!GENDATA_CHECK_TK25PRJID(ProjectID())) {
      ShowInputControlWarning(9117);
      return true;
    }
    const QString mainTable = kzam ? QStringLiteral("KZAMSTM") : QStringLiteral("TEZUSTM");
    // Without its main table the number cannot be counted; a warning never raises.
    if (TABLES_HasDataStructure(mainTable) && !GENDATA_CHECK_KZAMARNUM(mainTable, true)) {
      ShowInputControlWarning(9118);
      return true;
    }
  }
  if (SameDescriptor(descriptor, "QSLVEN")) {
    const double layerDepth =
        std::max(TABLES_GetMaxTableDepth(QStringLiteral("QSLSCHGE")),
                 TABLES_GetMaxTableDepth(QStringLiteral("QSLSCHS3")));
    const double endDepth = GENDATA_GetEndDepth();
    if (layerDepth > 0 && !std::isnan(endDepth) && CompareFloat(endDepth, layerDepth) > 0) {
      ShowMessageBox(LoadResText(1846), LoadResText(1635), mtWarning);
      return true;
    }
  }
  return false;
}

bool TVClass_VorlixObject::RUNTIME_CanDeleteFromDatabase() const {
  const TVClass_Database* database = GetDatabase();
  return database && database->PROJECT_CanDeleteObjects(ProjectID());
}

bool TVClass_VorlixObject::RUNTIME_LocEditNIPRO_SEP3() const {
  const TVClass_Database* database = GetDatabase();
  return database && IsSEP3() && database->INFO_LocEditNIPRO();
}

bool TVClass_VorlixObject::RUNTIME_LocEditNIPRO() const {
  const TVClass_Database* database = GetDatabase();
  return database && (IsSEP3() || SameDescriptor(ObjectDescriptor(), "QSLVEN")) &&
         database->INFO_LocEditNIPRO();
}

TVClass_TableStructure* TVClass_VorlixObject::OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(
    const QString& ATableDescriptor, const QString& ATableDisplayName, quint16 ATableType,
    quint16 ATableLanguage, quint32 ATableOptions) {
  return VorlixObjectDefinitions()->AddStructure_PrepareForGraphic(
      ObjectDescriptor(), ATableDescriptor, ATableDisplayName, ATableType, ATableLanguage,
      ATableOptions);
}
