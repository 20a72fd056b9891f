#include "measure/TV_MeasurementDataType.h"

#include "config/VorlixConfig.h"
#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "data/records/TV_CalcFormula.h"
#include "data/records/TV_CompList.h"
#include "data/records/TV_Plausibility.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataType_Visit.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "measure/TV_MeasurementPrograms.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Codes.h"

#include <algorithm>
#include <QSet>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementDataType, TV_Vorlix, {
  // ident  type                                          default  JSON key
  {1,       VType<TV_PropertyString>,                     {},      "Descriptor"},
  {2,       VType<TV_PropertyString>,                     {},      ""},
  {3,       VType<TV_PropertyWord32>,                     0u,      ""},
  {4,       VType<TVClass_MeasurementParameterGroups>,    {},      ""},
  {5,       VType<TVClass_CalcFormulas>,                  {},      ""},
  {6,       VType<TVClass_Plausibilities>,                {},      ""},
  {7,       VType<TVClass_MesPrograms>,                   {},      ""},
  {8,       VType<TVClass_ShortCut>,                      {},      ""},
  {9,       VType<TVClass_CompListGroups>,                {},      ""},
  {10,      VType<TV_PropertyString>,                     {},      ""},
  {13,      VType<TVClass_MeasurementDataTypeGroups>,     {},      "MeasurementDataTypeGroups"},
  {14,      VType<TV_PropertyString>,                     {},      ""},
  {15,      VType<TV_PropertyByte>,                       false,   ""},
  {16,      VType<TV_PropertyByte>,                       false,   ""},
  {17,      VType<TVClass_LocalizeStrings>,               {},      "DisplayName_LocalizeStrings"},
  {18,      VType<TVClass_MeasurementDataTypeLoadOptions>, {},     ""},
  {19,      VType<TVClass_CodeScanConfig>,                {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVFrame_MeasurementDataTypeDB, TV_Vorlix, {})
// clang-format on

namespace {

TSystemDataTypeLookup& SystemDataTypeLookup() {
  static TSystemDataTypeLookup lookup;
  return lookup;
}

const QString DATTABS = QStringLiteral("DATTABS");
const QString MESREGEXT = QStringLiteral("MESREGEXT");

// Appends a copy of a system field; a field missing from its structure is skipped.
TVClass_FieldDef* CopySystemField(TVClass_FieldDefs* ATarget, const QString& AStructure,
                                  const QString& AName) {
  const TVClass_TableStructure* structure = MeasurementSystemStructure(AStructure);
  const TVClass_FieldDef* field =
      structure && structure->GetFieldDefs() ? structure->GetFieldDefs()->FindFieldDef(AName)
                                             : nullptr;
  if (!field) return nullptr;
  return static_cast<TVClass_FieldDef*>(ATarget->AddClassCopyToCollection(field));
}

} // namespace

void SetSystemDataTypeLookup(TSystemDataTypeLookup ALookup) {
  SystemDataTypeLookup() = std::move(ALookup);
}

TVClass_MeasurementDataType* FindSystemDataType(const QString& ADescriptor) {
  return SystemDataTypeLookup() ? SystemDataTypeLookup()(ADescriptor) : nullptr;
}

TVClass_TableStructure* MeasurementSystemStructure(const QString& ADescriptor) {
  return SystemTableStructure(ADescriptor);
}

TComplexDataTypeJoin::TComplexDataTypeJoin()
    : ComplexStructure(TV_Vorlix::CreateRoot<TVClass_TableStructure>()) {}

TComplexDataTypeJoin::~TComplexDataTypeJoin() = default;

const QStringList& TVClass_MeasurementDataType::SystemFieldNames() {
  static const QStringList names = {
      QStringLiteral("INVID"),   QStringLiteral("INVTYPE"), QStringLiteral("SMPID"),
      QStringLiteral("SMPNAME"), QStringLiteral("SMPDATE"), QStringLiteral("SMPTIME"),
      QStringLiteral("PARSMPID"), QStringLiteral("VORLIXGUID")};
  return names;
}

// --- Life cycle -------------------------------------------------------------

TVClass_MeasurementDataType::~TVClass_MeasurementDataType() { FreeRuntimeFields(); }

void TVClass_MeasurementDataType::InitClassProperties() {
  inherited::InitClassProperties();
  // A new data type gets a fresh identity; a loaded one keeps its own.
  if (GUID().isEmpty()) SetGUID(NewGuidText());
}

void TVClass_MeasurementDataType::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FComplexDataTypeJoin = std::make_unique<TComplexDataTypeJoin>();
}

void TVClass_MeasurementDataType::FreeRuntimeFields() {
  FComplexDataTypeJoin.reset();
  inherited::FreeRuntimeFields();
}

void TVClass_MeasurementDataType::AfterInitClass() {
  inherited::AfterInitClass();
  // The plain name of older files moves into the localized names.
  TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString name = GetDisplayNameCLDefault();
  if (names && names->Count() == 0 && !name.isEmpty()) names->SetString(TResourceLanguage::vstr_automatic, name);
}

// --- Children ---------------------------------------------------------------

TVClass_MeasurementParameterGroups* TVClass_MeasurementDataType::MeasurementParameterGroups() const {
  return GetChild<TVClass_MeasurementParameterGroups>(4);
}
TVClass_CalcFormulas* TVClass_MeasurementDataType::CalcFormulas() const {
  return GetChild<TVClass_CalcFormulas>(5);
}
TVClass_Plausibilities* TVClass_MeasurementDataType::Plausibilities() const {
  return GetChild<TVClass_Plausibilities>(6);
}
TVClass_MesPrograms* TVClass_MeasurementDataType::MesPrograms() const {
  return GetChild<TVClass_MesPrograms>(7);
}
TVClass_ShortCut* TVClass_MeasurementDataType::ShortCut() const {
  return GetChild<TVClass_ShortCut>(8);
}
TVClass_CompListGroups* TVClass_MeasurementDataType::CompareLists() const {
  return GetChild<TVClass_CompListGroups>(9);
}
TVClass_MeasurementDataTypeGroups* TVClass_MeasurementDataType::MeasurementDataTypeGroups() const {
  return GetChild<TVClass_MeasurementDataTypeGroups>(13);
}
TVClass_LocalizeStrings* TVClass_MeasurementDataType::DisplayName_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(17);
}
TVClass_MeasurementDataTypeLoadOptions* TVClass_MeasurementDataType::LoadOptions() const {
  return GetChild<TVClass_MeasurementDataTypeLoadOptions>(18);
}
TVClass_CodeScanConfig* TVClass_MeasurementDataType::CodeScanConfig() const {
  return GetChild<TVClass_CodeScanConfig>(19);
}

// --- Tree and identity ------------------------------------------------------

void TVClass_MeasurementDataType::COMPLEX_GetPointer(
    TVorlixObjectRefCollection<TVClass_MeasurementDataType>& AList) {
  AList.Add(this);
  const TVClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g) {
    const TVClass_MeasurementDataTypes* types = groups->Group(g)->MeasurementDataTypes();
    for (qint32 t = 0; types && t < types->Count(); ++t)
      types->DataType(t)->COMPLEX_GetPointer(AList);
  }
}

void TVClass_MeasurementDataType::COMPLEX_GetCopy(TV_Vorlix* ACollection) const {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> list;
  const_cast<TVClass_MeasurementDataType*>(this)->COMPLEX_GetPointer(list);
  for (qint32 i = 0; i < list.Count(); ++i)
    ACollection->AddClassCopyToCollection(list.At(i));
}

void TVClass_MeasurementDataType::COMPLEX_RemovePointer(
    std::unique_ptr<TVorlixObjectRefCollection<TVClass_MeasurementDataType>>& AList) {
  AList.reset();
}

TVClass_MeasurementDataType* TVClass_MeasurementDataType::INFO_GetParentDataType() const {
  // A sub data type lies in a data-type group of its parent.
  if (!GetParentClass<TVClass_MeasurementDataTypeGroup>()) return nullptr;
  return GetParentClass<TVClass_MeasurementDataType>();
}

TVClass_MeasurementDataType* TVClass_MeasurementDataType::INFO_GetRootDataType() {
  TVClass_MeasurementDataType* root = this;
  while (auto* parent = root->GetParentClass<TVClass_MeasurementDataType>())
    root = parent;
  return root;
}

bool TVClass_MeasurementDataType::INFO_HasSubDataTypes() const {
  const TVClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g) {
    const TVClass_MeasurementDataTypes* types = groups->Group(g)->MeasurementDataTypes();
    if (types && types->Count() > 0) return true;
  }
  return false;
}

TVClass_MeasurementDataType*
TVClass_MeasurementDataType::INFO_FindDirectChildDataType(const QString& ADescriptor) const {
  const TVClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g) {
    const TVClass_MeasurementDataTypes* types = groups->Group(g)->MeasurementDataTypes();
    for (qint32 t = 0; types && t < types->Count(); ++t)
      if (types->DataType(t)->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
        return types->DataType(t);
  }
  return nullptr;
}

qint32 TVClass_MeasurementDataType::INFO_COMPLEX_DataTypeCount() const {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> list;
  const_cast<TVClass_MeasurementDataType*>(this)->COMPLEX_GetPointer(list);
  return list.Count();
}

void TVClass_MeasurementDataType::INFO_COMPLEX_GetDescriptors(QStringList& AList,
                                                              bool AIncludeRoot) const {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> list;
  const_cast<TVClass_MeasurementDataType*>(this)->COMPLEX_GetPointer(list);
  for (qint32 i = 0; i < list.Count(); ++i) {
    const QString descriptor = list.At(i)->Descriptor();
    if (!AIncludeRoot && descriptor.compare(Descriptor(), Qt::CaseInsensitive) == 0) continue;
    AList.append(descriptor);
  }
}

bool TVClass_MeasurementDataType::INFO_HasParentDatabase() const {
  TV_VorlixClass database = VorlixClassRegistry().GetVorlixClass(1066);
  return database && GetParentClass(database);
}

TMESDescriptionType TVClass_MeasurementDataType::GetDescriptionType() const {
  IVorlixMeasurementDescription* description = nullptr;
  return ParentSupports(description) ? description->GetMeasurementDescriptionType()
                                     : mesdest_NotDefined;
}

QString TVClass_MeasurementDataType::INFO_FindFirstInvTypeDescriptor() const {
  IVorlixMeasurementDescription* description = nullptr;
  return ParentSupports(description) ? description->FindFirstInvTypeDescriptor(Descriptor())
                                     : QString();
}

void TVClass_MeasurementDataType::INVTYPES_GetList(QStringList& AList) const {
  IVorlixMeasurementDescription* description = nullptr;
  if (ParentSupports(description)) description->GetInvTypesOfDataType(Descriptor(), AList);
}

qint32 TVClass_MeasurementDataType::INFO_Language() const {
  IVorlixMeasurementDescription* description = nullptr;
  return ParentSupports(description) ? description->DATATYPE_COMPLEX_ResourceLanguage(Descriptor())
                                     : 1;
}

qint32 TVClass_MeasurementDataType::GetLanguageID() const {
  TV_VorlixClass descriptionClass = VorlixClassRegistry().GetVorlixClass(582);
  const TV_Vorlix* description = descriptionClass ? GetParentClass(descriptionClass) : nullptr;
  return description ? description->GetChildClassLanguageID(&ClassType()) : -1;
}

// --- Names ------------------------------------------------------------------

QString TVClass_MeasurementDataType::GetDisplayNameCLDefault() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::vstr_automatic);
  return PlainDisplayName();
}

QString TVClass_MeasurementDataType::GetDisplayNameIPLocalized() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString name = GetDisplayNameCLDefault();
  return names ? names->BuildIPString(ResourceLanguage(), name) : name;
}

QString TVClass_MeasurementDataType::GetDisplayNameUIWithDescriptor() const {
  return GetDisplayNameCLDefault() + QStringLiteral("  [") + Descriptor() + u']';
}

QString TVClass_MeasurementDataType::GetUserClassName() const {
  return TextOrResText(GetDisplayNameCLDefault(), 6420);
}

bool TVClass_MeasurementDataType::CollectionCompareItemID(QString& AID) const {
  AID = Descriptor();
  return true;
}

void TVClass_MeasurementDataType::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("Descriptor"), QStringLiteral("DisplayName_LocalizeStrings"),
           QStringLiteral("MeasurementDataTypeGroups")};
}

// --- Options ----------------------------------------------------------------

void TVClass_MeasurementDataType::MODEL_COMPLEX_Set(bool ASDM) {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> list;
  COMPLEX_GetPointer(list);
  for (qint32 i = 0; i < list.Count(); ++i)
    list.At(i)->SetOption(dto_LDM, !ASDM);
}

bool TVClass_MeasurementDataType::INFO_IsGeotechnical() const {
  const QString descriptor = Descriptor();
  if (descriptor.size() != 3 || descriptor[0] != u'L') return false;
  bool ok = false;
  const int number = descriptor.mid(1).toInt(&ok);
  return ok && number > 0;
}

bool TVClass_MeasurementDataType::INFO_UseTimeStamp() const {
  return GetOption(dto_UseTimpStamp) && !GetOption(dto_WithoutDateTime) &&
         !GetOption(dto_WithoutTime);
}

bool TVClass_MeasurementDataType::INFO_NeedMESREGExtension() const {
  return INFO_IsSubDatType() || INFO_HasSubDataTypes() || Option_VorlixGUID() ||
         INFO_UseTimeStamp();
}

bool TVClass_MeasurementDataType::INFO_HasTimeStampParameter() const {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> list;
  const_cast<TVClass_MeasurementDataType*>(this)->COMPLEX_GetPointer(list);
  for (qint32 i = 0; i < list.Count(); ++i) {
    const TVClass_MeasurementParameterGroups* groups = list.At(i)->MeasurementParameterGroups();
    if (groups && groups->MESPARAM_HasTimeStampParameter()) return true;
  }
  return false;
}

bool TVClass_MeasurementDataType::INFO_SupportsTimeLineRuler() const {
  if (!INFO_IsRootDataType() || Option_WithoutDateTime()) return false;
  const TVClass_MeasurementDataType* system = FindSystemDataType(Descriptor());
  return !system || !system->LoadOptions() || system->LoadOptions()->UseTimeLineRuler();
}

bool TVClass_MeasurementDataType::INFO_HasCodeScanSupport() const {
  const TVClass_CodeScanConfig* config = CodeScanConfig();
  return config && config->NewRecord() &&
         FIELDDEFS_DATTYPE_FindFieldIndex(config->NewRecordCodeField()) != -1;
}

bool TVClass_MeasurementDataType::INFO_CanImportData() const {
  return !Option_VorlixClass() && !Option_Hidden() && !Option_ReadOnly();
}

bool TVClass_MeasurementDataType::GetCanChangeSystemDT() const {
  if (GetDescriptionType() == mesdest_System) return GetPVBoolean(16);
  const TVClass_MeasurementDataType* system = FindSystemDataType(Descriptor());
  return system && system->GetPVBoolean(16);
}

bool TVClass_MeasurementDataType::INFO_CanChangeDataModell() const {
  return !(Option_System() && !GetCanChangeSystemDT());
}

bool TVClass_MeasurementDataType::INFO_FrameCanEdit() const {
  if (!VorlixSystemEditMode()) return false;
  return !(Option_System() && GetCanChangeSystemDT());
}

QString TVClass_MeasurementDataType::INFO_GetModelName() const {
  return LoadResText(Option_LDM() ? 5213 : 5212);
}

// --- Field definitions and columns ------------------------------------------


void TVClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(
    TVClass_FieldDefs* AFieldDefs, TDataTypeFieldListType AListKind) const {
  AFieldDefs->FreeAll();
  const bool timeStamp = INFO_UseTimeStamp();
  if (AListKind == dtfltp_CompleteTable || AListKind == dtfltp_DatabaseTable) {
    for (const char* name : {"INVID", "INVTYPE", "SMPID"})
      CopySystemField(AFieldDefs, DATTABS, QLatin1String(name));
  }
  if (AListKind != dtfltp_ParametersOnly) {
    const bool user = AListKind == dtfltp_UserParameters;
    if (!user || !Option_WithoutName()) CopySystemField(AFieldDefs, DATTABS, "SMPNAME");
    if (!user || !Option_WithoutDateTime()) {
      TVClass_FieldDef* date = CopySystemField(AFieldDefs, DATTABS, "SMPDATE");
      if (date && timeStamp) date->MES_SMPDateToTimeStamp();
    }
    if (!user || (!Option_WithoutDateTime() && !Option_WithoutTime()))
      CopySystemField(AFieldDefs, DATTABS, "SMPTIME");
  }
  if (AListKind == dtfltp_CompleteTable) {
    CopySystemField(AFieldDefs, MESREGEXT, "PARSMPID");
    CopySystemField(AFieldDefs, MESREGEXT, "VORLIXGUID");
  }
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* AField) {
    AFieldDefs->AddClassCopyToCollection(AField);
    return false;
  });
}

void TVClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(
    TDataTypeTableType ATableKind, TVClass_FieldDefs* AFieldDefs) const {
  AFieldDefs->FreeAll();
  if (ATableKind == dttt_tab01) {
    FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(AFieldDefs, dtfltp_DatabaseTable);
    return;
  }
  static const char16_t* const names[] = {u"", u"LDMVAL", u"LDMTXT", u"LDMDAT"};
  const TVClass_TableStructure* structure =
      MeasurementSystemStructure(QString::fromUtf16(names[ATableKind]));
  if (structure && structure->GetFieldDefs()) AFieldDefs->AddCollectionClassItems(structure->GetFieldDefs());
  if (ATableKind == dttt_val && Option_ExtendedParameters()) {
    AFieldDefs->AddTextFieldDef("MESLABORAT", 100, QString());
    AFieldDefs->AddTextFieldDef("MESLABNR", 50, QString());
    AFieldDefs->AddTextFieldDef("MESPREPARA", 100, QString());
    AFieldDefs->AddDoubleFieldDef("MESCONFIDE", QString());
    AFieldDefs->AddTextFieldDef("MESRESRELA", 100, QString());
    AFieldDefs->AddDoubleFieldDef("MESEVIDENC", QString());
    AFieldDefs->AddTextFieldDef("MESPLAUSI", 100, QString());
    AFieldDefs->AddTextFieldDef("MESEXTRACT", 100, QString());
    AFieldDefs->AddTextFieldDef("MESMATRIX", 100, QString());
    AFieldDefs->AddTextFieldDef("MESINTERPR", 100, QString());
    AFieldDefs->AddDateFieldDef("MESLABDATE", QString());
    AFieldDefs->AddTextFieldDef("MESLABTIME", 5, QString());
  }
  const bool valOrTxt = ATableKind == dttt_val || ATableKind == dttt_txt;
  if (valOrTxt && Option_LabCondition()) {
    AFieldDefs->AddTextFieldDef("MESCOND", 100, QString());
    AFieldDefs->AddTextFieldDef("FIELD_LAB", 100, QString());
    AFieldDefs->AddDateFieldDef("MESMATURE", QString());
    AFieldDefs->AddTimeStampFieldDef("MESCREADAT", QString());
    AFieldDefs->AddTextFieldDef("MESCREAUSR", 50, QString());
    AFieldDefs->AddTimeStampFieldDef("MESEDITDAT", QString());
    AFieldDefs->AddTextFieldDef("MESEDITUSR", 50, QString());
  }
  if (valOrTxt && Option_QualityCheck()) {
    AFieldDefs->AddDoubleFieldDef("QUALI_FLAG", QString());
    AFieldDefs->AddTextFieldDef("QUALI_TEXT", 250, QString());
    AFieldDefs->AddTimeStampFieldDef("QUALI_DATE", QString());
    AFieldDefs->AddTextFieldDef("QUALI_USER", 50, QString());
  }
}

qint32 TVClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldIndex(const QString& AName) const {
  const QStringList& system = SystemFieldNames();
  for (qint32 i = 0; i < system.size(); ++i)
    if (system[i].compare(AName, Qt::CaseInsensitive) == 0) return i;
  qint32 column = MESPARAM_DATATYPE_ParameterStart();
  qint32 found = -1;
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* AField) {
    if (AField->Field_Name().compare(AName, Qt::CaseInsensitive) == 0) {
      found = column;
      return true;
    }
    ++column;
    return false;
  });
  return found;
}

TVClass_FieldDef* TVClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldDef(const QString& AName,
                                                                            qint32& AIndex) const {
  for (const QString& structureName : {DATTABS, MESREGEXT}) {
    const TVClass_TableStructure* structure = MeasurementSystemStructure(structureName);
    if (structure && structure->GetFieldDefs())
      if (TVClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(AName, AIndex))
        return field;
  }
  if (TVClass_FieldDef* field = MESPARAM_DATTYPE_FindFieldDef(AName)) {
    AIndex = FIELDDEFS_DATTYPE_FindFieldIndex(AName);
    return field;
  }
  AIndex = -1;
  return nullptr;
}

TVClass_FieldDef* TVClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldDef(const QString& AName) const {
  qint32 index = -1;
  return FIELDDEFS_DATTYPE_FindFieldDef(AName, index);
}

TVClass_FieldDef* TVClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDef(const QString& AName) const {
  const TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g)
    if (const TVClass_FieldDefs* params = groups->Group(g)->ParamDefs())
      if (TVClass_FieldDef* field = params->FindFieldDef(AName)) return field;
  return nullptr;
}

QString TVClass_MeasurementDataType::MESPARAM_DATTYPE_GetFieldLongDisplay(const QString& AName) const {
  const TVClass_FieldDef* field = MESPARAM_DATTYPE_FindFieldDef(AName);
  return field ? field->Field_Long() : QString();
}

TVClass_FieldDef* TVClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDefByIndex(qint32 AColumn) const {
  if (AColumn < MESPARAM_DATATYPE_ParameterStart()) return nullptr;
  qint32 column = MESPARAM_DATATYPE_ParameterStart();
  TVClass_FieldDef* found = nullptr;
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* AField) {
    if (column++ == AColumn) found = const_cast<TVClass_FieldDef*>(AField);
    return found != nullptr;
  });
  return found;
}

TVClass_FieldDef* TVClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDefByParamID(quint32 AID) const {
  const TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
  return groups ? groups->MESPARAM_FindFieldDefByParamID(AID) : nullptr;
}

qint32 TVClass_MeasurementDataType::MESPARAM_DATTYPE_FindDEPTHFieldIndex() const {
  for (const char* name : {"DEPTH", "GDEPTH"})
    if (MESPARAM_DATTYPE_HasField(QLatin1String(name)))
      return FIELDDEFS_DATTYPE_FindFieldIndex(QLatin1String(name));
  return -1;
}

QString TVClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldName() const {
  const TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g)
    if (const TVClass_FieldDefs* params = groups->Group(g)->ParamDefs()) {
      const QString name = params->GetOffsetFieldName();
      if (!name.isEmpty()) return name;
    }
  return QString();
}

qint32 TVClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldIndex() const {
  const QString name = MESPARAM_DATTYPE_GetOffsetFieldName();
  return name.isEmpty() ? -1 : FIELDDEFS_DATTYPE_FindFieldIndex(name);
}

TVClass_FieldDef* TVClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetField(qint32& AIndex) const {
  const QString name = MESPARAM_DATTYPE_GetOffsetFieldName();
  AIndex = name.isEmpty() ? -1 : FIELDDEFS_DATTYPE_FindFieldIndex(name);
  return name.isEmpty() ? nullptr : MESPARAM_DATTYPE_FindFieldDef(name);
}

void TVClass_MeasurementDataType::MESPARAM_DATTYPE_BuildGridFields(
    const QStringList& AFieldNames, TVClass_IDList* AGridFields,
    const QString& AGroupDescriptor) const {
  const TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
  for (const QString& name : AFieldNames) {
    qint32 index = -1;
    if (!FIELDDEFS_DATTYPE_FindFieldDef(name, index) || index == -1) continue;
    if (!AGroupDescriptor.isEmpty()) {
      const TVClass_MeasurementParameterGroup* group =
          groups ? groups->GROUPS_FindGroupByFieldName(name) : nullptr;
      if (!group || group->Descriptor().compare(AGroupDescriptor, Qt::CaseInsensitive) != 0)
        continue;
    }
    AGridFields->AddID(index);
  }
}

void TVClass_MeasurementDataType::FIELDDEFS_GetFieldNames(TVorlixStringObjects& AList,
                                                          TLTO_BuildFieldListOptions AOptions) const {
  AList.clear();
  const TVClass_TableStructure* dattabs = MeasurementSystemStructure(DATTABS);
  if (AOptions.Has(lbtvo_AddMesswerteHeader) && dattabs && dattabs->GetFieldDefs()) {
    for (const char* name : {"SMPNAME", "SMPDATE", "SMPTIME"}) {
      TVClass_FieldDef* field = dattabs->GetFieldDefs()->FindFieldDef(QLatin1String(name));
      if (!field) continue;
      QString text;
      if (AOptions.Has(lbtvo_FieldNames))
        text = field->Field_Name();
      else if (AOptions.Has(lbtvo_FieldLongOnly))
        text = field->Field_Long();
      else
        text = field->Field_Name().isEmpty()
                   ? field->Field_Long()
                   : field->Field_Long() + QStringLiteral(" [") + field->Field_Name() + u']';
      AList.append({text, field});
    }
  }
  const TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g)
    if (const TVClass_FieldDefs* params = groups->Group(g)->ParamDefs())
      params->GetFieldNamesExt(AList, AOptions);
}

qint32 TVClass_MeasurementDataType::INFO_FieldCount() const {
  qint32 count = 0;
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef*) {
    ++count;
    return false;
  });
  return count;
}

qint32 TVClass_MeasurementDataType::MESPARAM_DATATYPE_Count() const {
  qint32 count = 0;
  const TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g)
    if (const TVClass_FieldDefs* params = groups->Group(g)->ParamDefs())
      count += params->MES_ParamCount();
  return count;
}

qint32 TVClass_MeasurementDataType::MESPARAM_COMPLEX_Count() const {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> list;
  const_cast<TVClass_MeasurementDataType*>(this)->COMPLEX_GetPointer(list);
  qint32 count = 0;
  for (qint32 i = 0; i < list.Count(); ++i)
    count += list.At(i)->MESPARAM_DATATYPE_Count();
  return count;
}

void TVClass_MeasurementDataType::PARAMS_GetNames(TVorlixStringObjects& AList) const {
  AList.clear();
  if (const TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups())
    groups->GetCollectionItemNames(AList);
}

qint32 TVClass_MeasurementDataType::EDIT_GetFixedCol() const {
  if (Option_UseTimpStamp()) return 4;
  if (!Option_WithoutTime()) return 5;
  if (!Option_WithoutDateTime()) return 4;
  if (!Option_WithoutName()) return 3;
  return -1;
}

void TVClass_MeasurementDataType::CopyUnitSystem(const QString& ASourceGUID,
                                                 const QString& ADestinationGUID) {
  if (TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups())
    groups->CopyUnitSystem(ASourceGUID, ADestinationGUID);
}

bool TVClass_MeasurementDataType::HasUnitSystem(const QString& AGUID) const {
  const TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
  return groups && groups->HasUnitSystem(AGUID);
}

void TVClass_MeasurementDataType::RemoveUnitSystem(const QString& AGUID) {
  if (TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups())
    groups->RemoveUnitSystem(AGUID);
}

// --- Overridden operations --------------------------------------------------

void TVClass_MeasurementDataType::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                                   TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

void TVClass_MeasurementDataType::ExecutePasteFromClipboard(TV_Vorlix* AClipClass,
                                                            TClipInsertOption AInsertOption) {
  if (AInsertOption == TClipInsertOption::tclpo_PasteClass && AClipClass &&
      AClipClass->Is<TVClass_MeasurementDataType>())
    AssignClass(AClipClass);
}

void TVClass_MeasurementDataType::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  SetGUID(NewGuidText());
}

void TVClass_MeasurementDataType::TreeViewUI_CreateChildNodes() {
  if (MeasurementParameterGroups()) TreeViewUI_AddChildNode(MeasurementParameterGroups());
  if (GetDescriptionType() == mesdest_System) {
    if (LoadOptions() && INFO_IsRootDataType() && Option_WithDateTime())
      TreeViewUI_AddChildNode(LoadOptions());
    if (MesPrograms()) TreeViewUI_AddChildNode(MesPrograms());
    if (CompareLists() && Option_ListCompare()) TreeViewUI_AddChildNode(CompareLists());
    if (CalcFormulas()) TreeViewUI_AddChildNode(CalcFormulas());
    if (Plausibilities()) TreeViewUI_AddChildNode(Plausibilities());
    if (CodeScanConfig()) TreeViewUI_AddChildNode(CodeScanConfig());
  }
  TVClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
  if (groups && ((!INFO_HasParentDatabase() && !Compare_HasCompareInfo()) || groups->Count() > 0))
    TreeViewUI_AddChildNode(groups);
}

TV_VorlixClass TVClass_MeasurementDataType::GetFrameClass(TV_Vorlix* AReferenzType) const {
  return INFO_HasParentDatabase() ? &TVFrame_MeasurementDataTypeDB::StaticClass()
                                  : inherited::GetFrameClass(AReferenzType);
}

qint32 TVClass_MeasurementDataType::GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const {
  return INFO_HasParentDatabase() ? 8627 : 8083;
}

// --- Parameter ids ----------------------------------------------------------

bool TVClass_MeasurementDataType::MESPARAM_DATATYPE_CheckParamIDs(quint32 ALastID) {
  bool unchanged = true;
  quint32 next = ALastID + 1;
  QSet<quint32> used;
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, TVClass_FieldDef* AField) {
    if (AField->Param_ID() == 0 || used.contains(AField->Param_ID())) {
      AField->SetParam_ID(next++);
      unchanged = false;
    }
    used.insert(AField->Param_ID());
    return false;
  });
  return unchanged;
}

quint32 TVClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_GetHighest() const {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> tree;
  const_cast<TVClass_MeasurementDataType*>(this)->COMPLEX_GetPointer(tree);
  quint32 highest = 0;
  for (qint32 t = 0; t < tree.Count(); ++t)
    tree.At(t)->ForEachParameter([&](const TVClass_MeasurementParameterGroup*,
                                     const TVClass_FieldDef* AField) {
      highest = std::max(highest, AField->Param_ID());
      return false;
    });
  return highest;
}

void TVClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_ClearAll() {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> tree;
  COMPLEX_GetPointer(tree);
  for (qint32 t = 0; t < tree.Count(); ++t)
    tree.At(t)->ForEachParameter([](const TVClass_MeasurementParameterGroup*,
                                    TVClass_FieldDef* AField) {
      AField->SetParam_ID(0);
      return false;
    });
}

void TVClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_Actualize(quint32 AHighestID) {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> tree;
  COMPLEX_GetPointer(tree);
  quint32 running = std::max<quint32>(AHighestID, 50000);
  for (qint32 t = 0; t < tree.Count(); ++t) {
    quint32 highest = 0;
    tree.At(t)->ForEachParameter([&](const TVClass_MeasurementParameterGroup*,
                                     TVClass_FieldDef* AField) {
      if (AField->Param_ID() == 0) AField->SetParam_ID(++running);
      highest = std::max(highest, AField->Param_ID());
      return false;
    });
    // Never step back below ids already handed out: a data type whose ids
    // are all old and low would otherwise let later ones repeat them.
    running = std::max(running, highest);
  }
}

QString TVClass_MeasurementDataType::MESPARAM_NormalizeUnit(const QString& AUnit) {
  QString unit = AUnit;
  for (QChar cut : {u'_', u'@'}) {
    const qsizetype at = unit.indexOf(cut);
    if (at >= 0) unit.truncate(at);
  }
  unit.replace(u'2', QChar(0x00B2));
  unit.replace(u'3', QChar(0x00B3));
  return unit;
}
