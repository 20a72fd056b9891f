#include "schema/TV_TableStructure.h"

#include "core/VorlixResText.h"
#include "schema/TV_FieldValidate.h"
#include "util/Ext_Str_Text.h"

#include <initializer_list>

// The table names the items for class JSON; InitClassProperties declares
// them in their order, with the plausibility and formula lists (3 and 4) of
// the records subsystem in between.
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_TableStructure, TV_Vorlix, {
  // ident  type                                   default  JSON key
  {1,       VType<TVClass_TableDescription>,       {},      "Description"},
  {2,       VType<TVClass_FieldDefs>,              {},      "FieldDefs"},
  {5,       VType<TVClass_FieldDependencyDefs>,    {},      "FieldDependencyDefs"},
  {6,       VType<TVClass_CodeScanConfig>,         {},      "CodeScanConfig"},
})
// clang-format on

VORLIX_IMPLEMENT_CLASS(TVFrame_TableStructureUnits, TV_Vorlix, {})

namespace {

bool TypeIn(quint16 AType, std::initializer_list<quint16> ATypes) {
  for (quint16 type : ATypes) {
    if (type == AType) return true;
  }
  return false;
}

bool SameAsAny(const QString& AText, std::initializer_list<const char*> ATexts) {
  for (const char* text : ATexts) {
    if (SameTextAscii(AText, QLatin1String(text))) return true;
  }
  return false;
}

} // namespace

TVClass_TableStructure::~TVClass_TableStructure() { FreeRuntimeFields(); }

void TVClass_TableStructure::InitClassProperties() {
  InitVorlixClass<TVClass_TableDescription>(1);
  InitVorlixClass<TVClass_FieldDefs>(2);
  DeclareRegisteredChild(*this, PlausibilitiesClassNumber, 3);
  DeclareRegisteredChild(*this, CalcFormulasClassNumber, 4);
  InitVorlixClass<TVClass_FieldDependencyDefs>(5);
  InitVorlixClass<TVClass_CodeScanConfig>(6);
}

void TVClass_TableStructure::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  StructurePhysicalChecked = false;
  PhysicalIndexFieldPRJ_ID = -1;
  DefaultTableFieldDefs.reset();
  HistoryTableFieldDefs.reset();
  ClassTableFieldDefs.reset();
  FLocVarFormulas.reset();
  FInputMasksRef = TV_Vorlix::CreateRuntime<TVClass_InputMasksRef>(this);
}

void TVClass_TableStructure::FreeRuntimeFields() {
  DefaultTableFieldDefs.reset();
  HistoryTableFieldDefs.reset();
  ClassTableFieldDefs.reset();
  FLocVarFormulas.reset();
  FInputMasksRef.reset();
  inherited::FreeRuntimeFields();
}

namespace {
template <class T> void CopyRuntimeList(const std::unique_ptr<T>& ASource, std::unique_ptr<T>& ADest) {
  if (!ASource) {
    ADest.reset();
    return;
  }
  auto copy = ASource->CreateRootClassCopy();
  ADest.reset(static_cast<T*>(copy.release()));
}
} // namespace

void TVClass_TableStructure::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_TableStructure>()) return;
  const auto* source = static_cast<const TVClass_TableStructure*>(ASource);
  TakePhysicalRuntimeLists(*source);
  CopyRuntimeList(source->FLocVarFormulas, FLocVarFormulas);
}

void TVClass_TableStructure::TakePhysicalRuntimeLists(const TVClass_TableStructure& ASource) {
  StructurePhysicalChecked = ASource.StructurePhysicalChecked;
  PhysicalIndexFieldPRJ_ID = ASource.PhysicalIndexFieldPRJ_ID;
  CopyRuntimeList(ASource.DefaultTableFieldDefs, DefaultTableFieldDefs);
  CopyRuntimeList(ASource.HistoryTableFieldDefs, HistoryTableFieldDefs);
  CopyRuntimeList(ASource.ClassTableFieldDefs, ClassTableFieldDefs);
}

TVClass_FieldDependencyDefs* TVClass_TableStructure::GetFieldDependencyDefs() const {
  return GetChild<TVClass_FieldDependencyDefs>(5);
}

TVClass_CodeScanConfig* TVClass_TableStructure::GetCodeScanConfig() const {
  return GetChild<TVClass_CodeScanConfig>(6);
}

QString TVClass_TableStructure::GetStructureDescriptor() const {
  const TVClass_TableDescription* description = GetDescription();
  return description ? description->Tab_Desc() : QString();
}

TV_Vorlix* TVClass_TableStructure::LocVarFormulasNeeded() {
  if (!FLocVarFormulas) {
    if (TV_VorlixClass formulas = VorlixClassRegistry().GetVorlixClass(CalcFormulasClassNumber))
      FLocVarFormulas = TV_Vorlix::CreateRuntime(formulas, this);
  }
  return FLocVarFormulas.get();
}

bool TVClass_TableStructure::DescriptorDuplicate() const {
  // Registry number of the structure list.
  if (!ParentVorlix || !ParentVorlix->IsClassType(820)) return false;
  const QString descriptor = GetStructureDescriptor();
  for (qint32 i = 0; i < ParentVorlix->Count(); ++i) {
    TV_Vorlix* other = ParentVorlix->CollectionItemClass(i);
    if (other && other != this && other->Is<TVClass_TableStructure>() &&
        static_cast<TVClass_TableStructure*>(other)->GetStructureDescriptor() == descriptor)
      return true;
  }
  return false;
}

quint16 TVClass_TableStructure::TabType() const {
  const TVClass_TableDescription* description = GetDescription();
  return description ? description->Tab_Type() : 0;
}

bool TVClass_TableStructure::HasComponents() const {
  const TVClass_TableDescription* description = GetDescription();
  return description && description->GetLayerHasComponents();
}

qint32 TVClass_TableStructure::FieldIndex(const char16_t* AName) const {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  return fields ? fields->FindFieldIndex(QString::fromUtf16(AName)) : -1;
}

// --- Depth and layer fields -------------------------------------------------

qint32 TVClass_TableStructure::GetDepthFromFldNr() const {
  const quint16 type = TabType();
  if (TypeIn(type, {2, 19, 40})) return HasComponents() ? FieldIndex(u"DEPTHFROM") : -1;
  if (TypeIn(type, {4, 27})) return FieldIndex(u"BLBEG");
  if (TypeIn(type, {5, 28})) return FieldIndex(u"VFBEG");
  if (TypeIn(type, {6, 7, 29, 30})) return FieldIndex(u"ELBEG");
  if (TypeIn(type, {8, 9, 31})) return FieldIndex(u"INVZBEG");
  if (TypeIn(type, {15, 32})) return FieldIndex(u"SPBEG");
  return -1;
}

qint32 TVClass_TableStructure::GetDepthToFldNr() const {
  const quint16 type = TabType();
  if (TypeIn(type, {2, 19, 40})) return FieldIndex(HasComponents() ? u"DEPTHTO" : u"DEPTH");
  if (TypeIn(type, {4, 27})) return FieldIndex(u"BLEND");
  if (TypeIn(type, {5, 28})) return FieldIndex(u"VFEND");
  if (TypeIn(type, {6, 7, 29, 30})) return FieldIndex(u"ELEND");
  if (TypeIn(type, {8, 9, 31})) return FieldIndex(u"INVZEND");
  if (type == 11) return FieldIndex(u"DEPTH");
  if (TypeIn(type, {15, 32})) return FieldIndex(u"SPEND");
  if (type == 16) return FieldIndex(u"GWTIEFEA");
  return -1;
}

TVClass_FieldDef* TVClass_TableStructure::GetDepthToFld() const {
  const qint32 index = GetDepthToFldNr();
  return index == -1 ? nullptr : GetFieldDefs()->Field(index);
}

TVClass_FieldDef* TVClass_TableStructure::GetWidthFld() const {
  const quint16 type = TabType();
  if (TypeIn(type, {4, 27})) return GetFieldDefs()->FindFieldDef(QStringLiteral("BLWIDE"));
  if (TypeIn(type, {6, 7, 29, 30})) return GetFieldDefs()->FindFieldDef(QStringLiteral("ELWIDE"));
  return nullptr;
}

qint32 TVClass_TableStructure::GetDepthLayerIDFld() const {
  return HasComponents() ? FieldIndex(u"LAYERID") : -1;
}

qint32 TVClass_TableStructure::GetDepthLayerCntFld() const {
  return HasComponents() ? FieldIndex(u"LAYERCNTR") : -1;
}

qint32 TVClass_TableStructure::GetPlotLayerFld() const {
  if (SameAsAny(GetStructureDescriptor(), {"V1SRCLAS", "V3SRCLAS", "R1SRCLAS", "MESRCLAS"}))
    return FieldIndex(u"PLOTLAYER");
  return -1;
}

QString TVClass_TableStructure::GetDatabaseReadSortFieldName() const {
  switch (TabType()) {
  case 2:
    return HasComponents() ? QStringLiteral("DEPTHTO,LAYERID,LAYERCNTR") : QStringLiteral("DEPTH");
  case 11: return QStringLiteral("DEPTH");
  case 4: case 27: return QStringLiteral("BLBEG");
  case 5: case 28: return QStringLiteral("VFBEG");
  case 6: case 7: case 29: case 30: return QStringLiteral("ELBEG");
  case 8: case 31: return QStringLiteral("INVZBEG");
  case 9: return QStringLiteral("INVZEND");
  case 15: case 32: return QStringLiteral("SPBEG");
  case 18: case 26: return QStringLiteral("INTV");
  case 19:
    return HasComponents() ? QStringLiteral("INTV,DEPTHTO,LAYERID,LAYERCNTR")
                           : QStringLiteral("DEPTH");
  case 23: {
    const TVClass_FieldDefs* fields = GetFieldDefs();
    return fields && fields->Count() > 4 ? fields->GetFieldName(4) : QStringLiteral("SUBID");
  }
  case 22: return QStringLiteral("SUBID");
  default: return QString();
  }
}

// --- SEP layout -------------------------------------------------------------------

bool TVClass_TableStructure::IsSEPDIN4022Report() const {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  return fields && fields->HasField(QStringLiteral("VORLIX_LOC_SSGPROBE:PUNT")) &&
         fields->HasField(QStringLiteral("VORLIX_LOC_SSGPROBE:PCOMM")) &&
         fields->HasField(QStringLiteral("ROWNUMBERS")) &&
         fields->HasField(QStringLiteral("VORLIX_LOC_SSGSVGEO:PETRO")) &&
         fields->HasField(QStringLiteral("VORLIX_LOC_SSGSVGEO:BEMERK")) &&
         fields->HasField(QStringLiteral("DEPTHFROM"));
}

qint32 TVClass_TableStructure::GetSEPDefWB(qint32 AFieldIndex) const {
  const qint32 position = IsSEPDIN4022Report() ? AFieldIndex - 16 : AFieldIndex;
  switch (TabType()) {
  case 2:
    if (position >= 3 && position <= 7) return position - 2;
    if (position >= 9 && position <= 12) return position - 3;
    break;
  case 19:
    if (HasComponents()) {
      if (position >= 8 && position <= 12) return position - 7;
      if (position >= 14 && position <= 17) return position - 8;
    } else {
      if (position >= 4 && position <= 8) return position - 3;
      if (position >= 10 && position <= 13) return position - 4;
    }
    break;
  default: break;
  }
  return 2;
}

bool TVClass_TableStructure::IsSEPCompatible(qint32 AFieldIndex) const {
  const TVClass_TableDescription* description = GetDescription();
  const bool sep1 = description && description->GetIsSEP1Compatible();
  const quint16 type = TabType();
  if (AFieldIndex == -1 || IsSEPDIN4022Report()) return (type == 2 || type == 19) && sep1;
  if (type == 2) return sep1 && AFieldIndex <= 12;
  if (type == 19) return sep1 && AFieldIndex >= 8 && AFieldIndex <= 17;
  return false;
}

void TVClass_TableStructure::SetSEPDIN4022Report() {
  if (!IsSEPDIN4022Report()) return;
  TVClass_TableDescription* description = GetDescription();
  description->SetTab_Desc(QStringLiteral("SSGSVGEO"));
  description->SetIsSEP1Compatible(true);
  description->SetTab_Type(2);
}

// --- Rules by table type and fields -----------------------------------------------

bool TVClass_TableStructure::HasTableOption(qint32 ABit) const {
  if (ABit == TVClass_TableDescription::to_WriteLocked &&
      SameTextAscii(GetStructureDescriptor(), QStringLiteral("V1GRWAER")))
    return true;
  const TVClass_TableDescription* description = GetDescription();
  return description && description->GetItemOption(3, ABit);
}

bool TVClass_TableStructure::IsMainGeneralDataTable() const {
  return TabType() == 1 && FieldIndex(u"LONGNAME") != -1;
}

bool TVClass_TableStructure::HasDEFTable() const {
  return TabType() == 1 && !GetDescription()->GetIsClassData();
}

bool TVClass_TableStructure::IsGeometryPanelViable() const {
  return TabType() == 1 && FieldIndex(u"XCOORD") != -1 && FieldIndex(u"YCOORD") != -1 &&
         FieldIndex(u"EPSG") != -1;
}

qint32 TVClass_TableStructure::GenerateDescriptionGetInfo(QString& AName) const {
  AName.clear();
  if (!TypeIn(TabType(), {2, 17, 19})) return -1;
  AName = QStringLiteral("GEOLDESC");
  qint32 index = FieldIndex(u"GEOLDESC");
  if (index == -1) {
    AName = QStringLiteral("DESCRIPT");
    index = FieldIndex(u"DESCRIPT");
  }
  return index;
}

qint32 TVClass_TableStructure::ShouldCreateINVID() const {
  const quint16 type = TabType();
  if (type == 1) return 0;
  if (TypeIn(type, {6, 8, 9})) return FieldIndex(u"INVID");
  return -1;
}

bool TVClass_TableStructure::HasCodeScanSupport() const {
  const TVClass_CodeScanConfig* config = GetCodeScanConfig();
  return config && config->NewRecord() && GetFieldDefs()->HasField(config->NewRecordCodeField());
}

bool TVClass_TableStructure::FieldDef_HasFormula(const QString& AName) const {
  for (TV_Vorlix* list : {GetCalcFormulas(), LocVarFormulas()}) {
    const auto* formulas = dynamic_cast<const IVorlixCalcFormulas*>(list);
    if (formulas && formulas->HasFieldDestination(AName)) return true;
  }
  return false;
}

TVClass_Dictionary* TVClass_TableStructure::GetFieldDictionary(qint32 AIndex) const {
  const IVorlixDictionaryAccess* access = VorlixDictionaryAccess();
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (!access || AIndex < 0 || AIndex >= fields->Count()) return nullptr;
  const QString descriptor = fields->Field(AIndex)->Field_Dic();
  return descriptor.isEmpty() ? nullptr : access->GetDictionaryByDescriptor(descriptor);
}

TVClass_Dictionary* TVClass_TableStructure::GetFieldDictionary(const QString& AName) const {
  return GetFieldDictionary(GetFieldDefs()->FindFieldIndex(AName));
}

bool TVClass_TableStructure::HasDictionarySEP3() const {
  const IVorlixDictionaryAccess* access = VorlixDictionaryAccess();
  const TVClass_FieldDefs* fields = GetFieldDefs();
  for (qint32 i = 0; access && i < fields->Count(); ++i) {
    const QString descriptor = fields->Field(i)->Field_Dic();
    if (!descriptor.isEmpty() && access->IsRegisteredSEPDictionary(descriptor)) return true;
  }
  return false;
}

void TVClass_TableStructure::SaveFieldPrjIDIndex() {
  if (const TVClass_FieldDef* field = GetFieldDefs()->FindFieldDef(QStringLiteral("PRJ_ID")))
    PhysicalIndexFieldPRJ_ID = field->PhysicalIndex;
}

void TVClass_TableStructure::RestoreFieldPrjIDIndex() {
  if (TVClass_FieldDef* field = GetFieldDefs()->FindFieldDef(QStringLiteral("PRJ_ID")))
    field->PhysicalIndex = PhysicalIndexFieldPRJ_ID;
}

qint32 TVClass_TableStructure::FieldRECIDPhysicalIndex() const {
  const TVClass_FieldDef* field = GetFieldDefs()->FindFieldDef(QStringLiteral("RECID"));
  return field ? field->PhysicalIndex : -1;
}

void TVClass_TableStructure::UnitSystemChanged() {
  TVClass_FieldDefs* fields = GetFieldDefs();
  for (qint32 i = 0; i < fields->Count(); ++i) fields->Field(i)->UnitSystemChanged();
}

void TVClass_TableStructure::UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem) {
  TVClass_FieldDefs* fields = GetFieldDefs();
  for (qint32 i = 0; i < fields->Count(); ++i) fields->Field(i)->UnitConvertPrepareGraphic(AUnitSystem);
}

void TVClass_TableStructure::SNDDATA_SetUnit(const QString& ASymbol) {
  if (TVClass_FieldDef* field = GetFieldDefs()->FindFieldDef(QStringLiteral("SNDVALUE")))
    field->SetField_Unit(ASymbol);
}

bool TVClass_TableStructure::CanUseMask(TVorlixMaskType AMaskType) const {
  const quint16 type = TabType();
  switch (AMaskType) {
  case TVorlixMaskType::vmaskt_GeneralDataWellDesign: return TypeIn(type, {3, 26});
  case TVorlixMaskType::vmaskt_GeneralDataLayerData: return type == 18;
  case TVorlixMaskType::vmaskt_GeneralDataDataSequence: return type == 10;
  case TVorlixMaskType::vmaskt_GeneralDataPumpTest: return type == 22;
  case TVorlixMaskType::vmaskt_LayerData: return TypeIn(type, {2, 19});
  case TVorlixMaskType::vmaskt_SubLayerData: return TypeIn(type, {2, 19}) && HasComponents();
  case TVorlixMaskType::vmaskt_FilterData: return TypeIn(type, {8, 31});
  case TVorlixMaskType::vmaskt_GridData:
    return TypeIn(type, {4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17, 23});
  case TVorlixMaskType::vmaskt_GraphicAttributes: return type == 25;
  case TVorlixMaskType::vmaskt_Documents: return type == 33;
  case TVorlixMaskType::vmaskt_GeneralData:
  case TVorlixMaskType::vmaskt_SearchAndReplace: return false;
  }
  return false;
}

// --- Names, images and trees ------------------------------------------------------

QString TVClass_TableStructure::GetUserClassName() const {
  const QString name = GetDescription() ? GetDescription()->GetDisplayNameCLDefault() : QString();
  // Registry number of the object-type definitions holder.
  if (HasAsParent(1256)) return name + u'[' + GetStructureDescriptor() + u']';
  return name;
}

QVariant TVClass_TableStructure::GetSortValue() const {
  return GetDescription() ? GetDescription()->GetDisplayNameCLDefault() : QString();
}

qint32 TVClass_TableStructure::GetImageIndex() const {
  switch (TabType()) {
  case 1: case 16: case 18: return 34;
  case 2: case 19: return 23;
  case 3: case 4: case 5: case 6: case 7: case 15:
  case 26: case 27: case 28: case 29: case 30: case 32: return 83;
  case 8: case 31: return 41;
  case 9: return 77;
  case 10: return 8;
  case 11: return 9;
  case 12: case 13: case 14: return 112;
  case 22: return 43;
  case 23: return 44;
  case 33: return 157;
  case 34: return 150;
  case 36: return 111;
  default: break;
  }
  const QString descriptor = GetStructureDescriptor();
  if (SameAsAny(descriptor, {"LOCREG", "FILREG", "PRBREG"})) return 34;
  if (SameAsAny(descriptor, {"VLQLAYER", "VLQEXEC", "VLQDESC"})) return 23;
  if (SameAsAny(descriptor, {"ADCALIAS", "ADCDATA", "ADCDESC", "ADCLINK", "ADCSTRUC"})) return 157;
  return 132;
}

qint32 TVClass_TableStructure::GetLanguageID() const {
  return GetDescription() ? GetDescription()->Tab_Language() : inherited::GetLanguageID();
}

bool TVClass_TableStructure::CollectionCompareItemID(QString& AID) const {
  AID = GetStructureDescriptor();
  return true;
}

void TVClass_TableStructure::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("StructureDescriptor"), QStringLiteral("Description"),
           QStringLiteral("FieldDefs"), QStringLiteral("Plausibilities"),
           QStringLiteral("CalcFormulas")};
}

void TVClass_TableStructure::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("StructureDescriptor"), GetStructureDescriptor(), nullptr});
  AList.append({QStringLiteral("Description"), {}, GetDescription()});
  AList.append({QStringLiteral("FieldDefs"), {}, GetFieldDefs()});
  if (GetPlausibilities()) AList.append({QStringLiteral("Plausibilities"), {}, GetPlausibilities()});
  if (GetCalcFormulas()) AList.append({QStringLiteral("CalcFormulas"), {}, GetCalcFormulas()});
  inherited::GetPublicProperties(AList);
}

void TVClass_TableStructure::TreeViewUI_CreateChildNodes() {
  // Registry numbers of the definitions holder and of the object type.
  if (!HasAsParent(1256) && !HasAsParent(818)) return;
  TVClass_TableDescription* description = GetDescription();
  TreeViewUI_AddChildNode(description->GetDisplayName_LocalizeStrings());
  TreeViewUI_AddChildNode(GetFieldDefs());
  if (FInputMasksRef) TreeViewUI_AddChildNode(FInputMasksRef.get());
  for (TV_Vorlix* child : {GetPlausibilities(), GetCalcFormulas(),
                           static_cast<TV_Vorlix*>(GetFieldDependencyDefs()),
                           static_cast<TV_Vorlix*>(GetCodeScanConfig())}) {
    if (child) TreeViewUI_AddChildNode(child);
  }
  if (description->Tab_Type() == 1 && description->GetIsMainTab())
    TreeViewUI_AddChildNode(description->GetTab_ExtOptions()->GetTableExtOption_MainTab());
}

TV_VorlixClass TVClass_TableStructure::GetFrameClass(TV_Vorlix* /*AReferenzType*/) const {
  if (ParentVorlix && !ParentVorlix->HasParent()) return &TVFrame_TableStructureUnits::StaticClass();
  return &ClassType();
}
