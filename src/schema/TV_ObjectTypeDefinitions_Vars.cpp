// Variables and table fields of the object-type definitions.
#include "schema/TV_ObjectTypeDefinitions.h"

#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeVars.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

namespace {
constexpr qint32 GridFieldListVarType = 16;
constexpr qint32 SQLOrderVarType = 27;
constexpr quint16 HistoryText = 5841;

bool IsRegisterTable(const QString& ATabName) {
  return ATabName == QLatin1String("LOCREG") || ATabName == QLatin1String("FILREG") ||
         ATabName == QLatin1String("PRBREG");
}

// Copies a structure into one the caller owns.
bool CopyStructure(const TVClass_TableStructure* ASource, TVClass_TableStructure* ADestination) {
  if (!ASource) return false;
  ADestination->AssignClass(ASource);
  return true;
}
} // namespace

TVClass_ObjectTypeVars*
TVClass_ObjectTypeDefinitions::FindObjectTypeVars(const QString& AObjectTypeDescriptor) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDescriptor, false);
  return objectType ? objectType->ObjectTypeVars() : nullptr;
}

TVClass_ObjectTypeVar*
TVClass_ObjectTypeDefinitions::FindObjectTypeVarByDescriptor(const QString& AObjectTypeDescriptor,
                                                             const QString& ADescriptor) const {
  const TVClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDescriptor);
  for (qint32 i = 0; vars && i < vars->Count(); ++i) {
    if (SameTextAscii(vars->Var(i)->Descriptor(), ADescriptor)) return vars->Var(i);
  }
  return nullptr;
}

TVClass_ObjectTypeVar*
TVClass_ObjectTypeDefinitions::FindObjectTypeVarByType(const QString& AObjectTypeDescriptor,
                                                       qint32 AVarType) const {
  const TVClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDescriptor);
  for (qint32 i = 0; vars && i < vars->Count(); ++i) {
    if (vars->Var(i)->VarType() == AVarType) return vars->Var(i);
  }
  return nullptr;
}

bool TVClass_ObjectTypeDefinitions::GetObjectTypeVarValueByType(
    const QString& AObjectTypeDescriptor, qint32 AVarType, QString& AVarValue) const {
  const TVClass_ObjectTypeVar* var = FindObjectTypeVarByType(AObjectTypeDescriptor, AVarType);
  if (!var) return false;
  AVarValue = var->ObjectTypeVarValue();
  return true;
}

bool TVClass_ObjectTypeDefinitions::GetObjectTypeVarInfoByTypeAndValue(
    const QString& AObjectTypeDescriptor, qint32 AVarType, const QString& AVarValue,
    QString& AVarDesc, QString& AVarName) const {
  const TVClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDescriptor);
  for (qint32 i = 0; vars && i < vars->Count(); ++i) {
    const TVClass_ObjectTypeVar* var = vars->Var(i);
    if (var->VarType() != AVarType || !SameTextAscii(var->ObjectTypeVarValue(), AVarValue))
      continue;
    AVarDesc = var->Descriptor();
    AVarName = var->DisplayNameCLDefault();
    return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::FindObjectTypeVarDefs(const QString& AObjectTypeDescriptor,
                                                          const QString& ADescriptor,
                                                          qint32& AVarType,
                                                          QString& AVarValue) const {
  const TVClass_ObjectTypeVar* var =
      FindObjectTypeVarByDescriptor(AObjectTypeDescriptor, ADescriptor);
  if (!var) return false;
  AVarType = var->VarType();
  AVarValue = var->ObjectTypeVarValue();
  return true;
}

void TVClass_ObjectTypeDefinitions::GetSpecialObjectTypeVarList(
    const QString& AObjectTypeDescriptor, qint32 AVType1, qint32 AVType2,
    QStringList& AList) const {
  const TVClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDescriptor);
  for (qint32 i = 0; vars && i < vars->Count(); ++i) {
    const qint32 varType = vars->Var(i)->VarType();
    // A filter of -1 matches nothing.
    if ((AVType1 != -1 && varType == AVType1) || (AVType2 != -1 && varType == AVType2))
      AList.append(vars->Var(i)->ParameterListName());
  }
}

void TVClass_ObjectTypeDefinitions::AddObjectTypeVarsToList(const QString& AObjectTypeDescriptor,
                                                            qint32 AVType, qint32 AVValue,
                                                            QStringList& AList) const {
  const TVClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDescriptor);
  for (qint32 i = 0; vars && i < vars->Count(); ++i) {
    const TVClass_ObjectTypeVar* var = vars->Var(i);
    bool ok = false;
    qint32 value = var->ObjectTypeVarValue().trimmed().toInt(&ok);
    if (!ok) value = 0;
    if (var->VarType() == AVType && value == AVValue) AList.append(u'%' + var->Descriptor());
  }
}

QString
TVClass_ObjectTypeDefinitions::GetObjectTypeVarsSQLOrder(const QString& AObjectTypeDescriptor,
                                                         const QString& ATabDesc) const {
  QString result;
  const TVClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDescriptor);
  for (qint32 i = 0; vars && i < vars->Count(); ++i) {
    const TVClass_ObjectTypeVar* var = vars->Var(i);
    // The last variable for the table wins.
    if (var->VarType() == SQLOrderVarType && SameTextAscii(var->DisplayNameCLDefault(), ATabDesc))
      result = var->ObjectTypeVarValue();
  }
  return result;
}

TLTO_TabSet
TVClass_ObjectTypeDefinitions::GetTabSetForObjectTypeVar(const QString& AObjectTypeDescriptor,
                                                         const QString& AObjectTypeVarValue) const {
  TLTO_TabSet result;
  QStringList macros;
  QStringList tables;
  ParseMacroText(AObjectTypeVarValue, macros, &tables, false, false, false);
  for (const QString& table : tables) {
    const TVClass_TableStructure* structure =
        FindObjectTypeDataStructure(AObjectTypeDescriptor, table);
    if (!structure) continue;
    const quint16 tableType = structure->GetDescription()->Tab_Type();
    if (tableType <= 255) result.set(tableType);
  }
  return result;
}

TVClass_ObjectTypeVar*
TVClass_ObjectTypeDefinitions::FindMesEditObjectNameVar(const QString& AObjectTypeDescriptor,
                                                        TMesPointRegType AMesPointRegType) const {
  qint32 varType = 19;
  if (AMesPointRegType == TMesPointRegType::mprt_FilReg) varType = 20;
  if (AMesPointRegType == TMesPointRegType::mprt_PrbReg) varType = 21;
  const TVClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDescriptor);
  for (qint32 i = 0; vars && i < vars->Count(); ++i) {
    TVClass_ObjectTypeVar* var = vars->Var(i);
    if (var->VarType() != varType) continue;
    if (SameTextAscii(var->DisplayNameCLDefault(), QStringLiteral("Default")) ||
        SameTextAscii(var->Descriptor(), AObjectTypeDescriptor))
      return var;
  }
  return nullptr;
}

void TVClass_ObjectTypeDefinitions::PrepareGridFldIndexes(
    const QString& AObjectTypeDescriptor, const TVClass_TableStructure* TableStructure,
    TVClass_IDList* FldIndexes) const {
  const TVClass_FieldDefs* fields = TableStructure->GetFieldDefs();
  const TVClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDescriptor);
  for (qint32 i = 0; vars && i < vars->Count(); ++i) {
    const TVClass_ObjectTypeVar* var = vars->Var(i);
    if (var->VarType() != GridFieldListVarType || var->ObjectTypeVarValue().isEmpty() ||
        !SameTextAscii(var->DisplayNameCLDefault(), TableStructure->GetStructureDescriptor()))
      continue;
    FldIndexes->Clear();
    QStringList items;
    SplitByChar(var->ObjectTypeVarValue(), u',', items, false, true);
    for (const QString& item : items) {
      bool ok = false;
      const qint32 number = item.toInt(&ok);
      // Field numbers are 1-based; the first two columns are never listed.
      if (ok && number > 2 && number <= fields->Count()) FldIndexes->AddID(number - 1);
    }
    break;
  }
  if (FldIndexes->Count() > 0) return;

  qint32 first = 2;
  switch (TableStructure->GetDescription()->Tab_Type()) {
  case 6: {
    const qint32 elcode = fields->FindFieldIndex(QStringLiteral("ELCODE"));
    if (elcode >= 0) first = elcode;
    break;
  }
  case 9:
  case 11:
  case 23:
    first = 3;
    break;
  case 12:
  case 13:
  case 14:
    first = 4;
    break;
  default:
    break;
  }
  for (qint32 i = first; i < fields->Count(); ++i) {
    if (!SameTextAscii(fields->Field(i)->Field_Name(), QStringLiteral("VORLIXGUID")))
      FldIndexes->AddID(i);
  }
}

void TVClass_ObjectTypeDefinitions::GetPoolAndTabVar(const QString& AVar, QString& APool,
                                                     QString& AResVar) {
  const qsizetype dot = AVar.indexOf(u'.');
  const QString before = dot < 0 ? AVar : AVar.left(dot);
  const QString after = dot < 0 ? QString() : AVar.mid(dot + 1);
  APool = QStringLiteral("LOC_");
  if (SameTextAscii(before, QStringLiteral("VLQLAYER"))) {
    APool = QStringLiteral("VLQ_");
    AResVar = QStringLiteral("LAYER");
    if (dot >= 0) AResVar += u'.' + after;
  } else {
    AResVar = AVar;
  }
}

TVClass_FieldDef* TVClass_ObjectTypeDefinitions::GetTableField(const QString& ATabName,
                                                               const QString& AFldName,
                                                               qint32& AFldIdx) const {
  AFldIdx = -1;
  const TVClass_TableStructure* structure = FindDefinitionsCoreStructure(ATabName);
  if (!structure) return nullptr;
  AFldIdx = structure->GetFieldDefs()->FindFieldIndex(AFldName);
  return AFldIdx >= 0 ? structure->GetFieldDefs()->Field(AFldIdx) : nullptr;
}

TVClass_FieldDef* TVClass_ObjectTypeDefinitions::GetTableField(const QString& ATabName,
                                                               const QString& AFldName) const {
  qint32 index = -1;
  return GetTableField(ATabName, AFldName, index);
}

bool TVClass_ObjectTypeDefinitions::FindTableField(const QString& ATabVarName,
                                                   TVClass_FieldDef* AField) const {
  if (ATabVarName.isEmpty()) return false;
  const qsizetype dot = ATabVarName.indexOf(u'.');
  if (dot < 0) return false;
  const QString table = ATabVarName.left(dot);
  const QString fieldName = ATabVarName.mid(dot + 1);
  const TVClass_FieldDef* field = nullptr;
  if (IsRegisterTable(table)) {
    if (const TVClass_TableStructure* structure = SystemTableStructure(table))
      field = structure->GetFieldDefs()->FindFieldDef(fieldName);
  } else {
    field = GetTableField(table, fieldName);
  }
  if (!field) return false;
  AField->AssignClass(field);
  return true;
}

TVClass_FieldDef* TVClass_ObjectTypeDefinitions::FindINVZInfoField(const QString& AObjectTypeDesc,
                                                                   qint32 ATableType) const {
  const TVClass_TableStructure* structure =
      FindObjectTypeDataStructure(AObjectTypeDesc, ATableType, false, -1);
  return structure ? structure->GetFieldDefs()->FindFieldDef(QStringLiteral("INVZBEG")) : nullptr;
}

TVClass_TableStructure*
TVClass_ObjectTypeDefinitions::FindInvTypeStructure(const QString& AInvTypeDescriptor) const {
  for (TVClass_TableStructure* structure : DefinitionsDataStructures().Walk()) {
    if (SameTextAscii(structure->GetDescription()->Tab_InvestigationType(), AInvTypeDescriptor))
      return structure;
  }
  return nullptr;
}

bool TVClass_ObjectTypeDefinitions::HasCheckedHistoryTable(const QString& ATableDesc) const {
  const TVClass_TableStructure* structure = FindDefinitionsCoreStructure(ATableDesc);
  return structure && structure->HistoryTableFieldDefs;
}

bool TVClass_ObjectTypeDefinitions::FindVorlixLOCTab(
    const QString& AShortTabName, TVClass_TableStructure* ATableStructure) const {
  // Register names are matched with their case: a lower-case name is a core table.
  if (IsRegisterTable(AShortTabName))
    return CopyStructure(SystemTableStructure(AShortTabName), ATableStructure);
  if (!CopyStructure(FindDefinitionsCoreStructure(AShortTabName), ATableStructure)) return false;
  ATableStructure->GetFieldDefs()->AddFieldPrjID();
  return true;
}

bool TVClass_ObjectTypeDefinitions::FindVorlixHISTab(
    const QString& AShortTabName, TVClass_TableStructure* ATableStructure) const {
  const TVClass_TableStructure* source = FindDefinitionsCoreStructure(AShortTabName);
  if (!source || !source->HistoryTableFieldDefs) return false;
  ATableStructure->AssignClass(source);
  ATableStructure->GetFieldDefs()->AssignClass(source->HistoryTableFieldDefs.get());
  ATableStructure->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(
      LoadResText(HistoryText) + QStringLiteral(": ") +
      source->GetDescription()->GetDisplayNameCLDefault());
  return true;
}

bool TVClass_ObjectTypeDefinitions::FindVorlixVLQTab(
    const QString& AShortTabName, TVClass_TableStructure* ATableStructure) const {
  QString name = AShortTabName;
  if (SameTextAscii(name, QStringLiteral("LAYER")))
    name = QStringLiteral("VLQLAYER");
  else if (SameTextAscii(name, QStringLiteral("EXECUTE")))
    name = QStringLiteral("VLQEXEC");
  else if (SameTextAscii(name, QStringLiteral("RESDESC")))
    name = QStringLiteral("VLQDESC");
  return CopyStructure(SystemTableStructure(name), ATableStructure);
}

bool TVClass_ObjectTypeDefinitions::FindVorlixADCTab(
    const QString& AShortTabName, TVClass_TableStructure* ATableStructure) const {
  if (CopyStructure(SystemTableStructure(AShortTabName), ATableStructure)) return true;
  return CopyStructure(FindDefinitionsCoreStructure(AShortTabName), ATableStructure);
}

qint32
TVClass_ObjectTypeDefinitions::FindInvTypeTranslationID(const QString& AInvTypeDescriptor) const {
  const TVClass_TableStructure* structure = FindInvTypeStructure(AInvTypeDescriptor);
  return structure ? structure->GetDescription()->Tab_Language() : -1;
}

qint32 TVClass_ObjectTypeDefinitions::FindObjectTypeTranslationID(
    const QString& AObjectTypeDescriptor) const {
  const TVClass_TableStructure* structure =
      FindObjectTypeCoreStructure(AObjectTypeDescriptor, 1, false, -1);
  return structure ? structure->GetDescription()->Tab_Language() : -1;
}

qint32
TVClass_ObjectTypeDefinitions::FindMaskTranslationID(const QString& AMaskLinkDescriptor) const {
  if (ObjectTypes()->ObjectTypeByDescriptor(AMaskLinkDescriptor)) {
    const qint32 id = FindObjectTypeTranslationID(AMaskLinkDescriptor);
    if (id != -1) return id;
  }
  const TVClass_TableStructure* structure = FindDefinitionsCoreStructure(AMaskLinkDescriptor);
  return structure ? structure->GetDescription()->Tab_Language() : -1;
}

void TVClass_ObjectTypeDefinitions::AddRuntimeObjectTypeVars() {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i)
    objectTypes->ObjectType(i)->ObjectTypeVars()->AddRuntimeObjectTypeVars();
}

void TVClass_ObjectTypeDefinitions::DeleteRuntimeObjectTypeVars() {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i)
    objectTypes->ObjectType(i)->ObjectTypeVars()->DeleteRuntimeObjectTypeVars();
}
