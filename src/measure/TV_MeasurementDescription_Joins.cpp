// Views across the data-type tree of a description: joined rows of a root
// with selected sub data types, sorted lists of the data types offered for
// investigation types, parameter trees and parameter references of layouts.
#include "measure/TV_MeasurementDescription.h"

#include "core/VorlixStringList.h"
#include "core/VorlixTree.h"
#include "data/records/TV_CalcFormula.h"
#include "data/records/TV_Plausibility.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"

#include <algorithm>
#include <functional>

namespace {

using TTree = TVorlixObjectRefCollection<TVClass_MeasurementDataType>;

TTree WholeTree(const TVClass_MeasurementDataTypes* ARoots) {
  TTree all;
  for (qint32 i = 0; i < ARoots->Count(); ++i) ARoots->DataType(i)->COMPLEX_GetPointer(all);
  return all;
}

// The trimmed text after the first ASeparator; empty when there is none.
QString AfterFirst(const QString& AText, QChar ASeparator) {
  const qsizetype at = AText.indexOf(ASeparator);
  return at < 0 ? QString() : AText.mid(at + 1).trimmed();
}

} // namespace

// --- Selection and joins ----------------------------------------------------

void TVClass_MeasurementDescription::COMPLEX_ResetSelection() {
  const TTree all = WholeTree(DataTypes());
  for (qint32 i = 0; i < all.Count(); ++i) all.At(i)->ComplexDataTypeJoin()->Selected = false;
}

void TVClass_MeasurementDescription::COMPLEX_SelectPaths(const QStringList& ADescriptors) {
  for (const QString& descriptor : ADescriptors)
    for (TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(descriptor); type;
         type = type->INFO_GetParentDataType())
      type->ComplexDataTypeJoin()->Selected = true;
}

void TVClass_MeasurementDescription::COMPLEX_GetSelected(QStringList& ADescriptors) const {
  const TTree all = WholeTree(DataTypes());
  for (qint32 i = 0; i < all.Count(); ++i)
    if (all.At(i)->ComplexDataTypeJoin()->Selected &&
        !ADescriptors.contains(all.At(i)->Descriptor(), Qt::CaseInsensitive))
      ADescriptors.append(all.At(i)->Descriptor());
}

void TVClass_MeasurementDescription::COMPLEX_CreateComplexList(QStringList& ADescriptors) {
  COMPLEX_ResetSelection();
  COMPLEX_SelectPaths(ADescriptors);
  COMPLEX_GetSelected(ADescriptors);
}

void TVClass_MeasurementDescription::COMPLEX_PrepareJoin(const QStringList& ADescriptors,
                                                         QStringList& ARootDescriptors) {
  COMPLEX_ResetSelection();
  COMPLEX_SelectPaths(ADescriptors);
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  for (qint32 r = 0; r < DataTypes()->Count(); ++r) {
    TVClass_MeasurementDataType* root = DataTypes()->DataType(r);
    TComplexDataTypeJoin* rootJoin = root->ComplexDataTypeJoin();
    if (!rootJoin->Selected) continue;
    ARootDescriptors.append(root->Descriptor());
    TVClass_FieldDefs* row = rootJoin->ComplexStructure->GetFieldDefs();
    row->FreeAll();
    qint32 column = 0;
    std::function<void(TVClass_MeasurementDataType*)> process = [&](TVClass_MeasurementDataType* AType) {
      TComplexDataTypeJoin* join = AType->ComplexDataTypeJoin();
      AType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_CompleteTable);
      for (qint32 i = 0; i < fields->Count(); ++i) {
        auto* copy = static_cast<TVClass_FieldDef*>(row->AddClassCopyToCollection(fields->Field(i)));
        copy->SetField_Name(AType->Descriptor() + u':' + fields->Field(i)->Field_Name());
      }
      join->DataTypeStart = column;
      join->DataTypeEnd = column + fields->Count() - 1;
      const qint32 smpid = fields->FindFieldIndex(QStringLiteral("SMPID"));
      if (smpid >= 0) join->DataTypeSMPID = column + smpid;
      join->DataTypeParentSMPID = fields->FindFieldIndex(QStringLiteral("PARSMPID"));
      column = join->DataTypeEnd + 1;
      const TVClass_MeasurementDataTypeGroups* groups = AType->MeasurementDataTypeGroups();
      for (qint32 g = 0; groups && g < groups->Count(); ++g) {
        const TVClass_MeasurementDataTypes* subs = groups->Group(g)->MeasurementDataTypes();
        for (qint32 s = 0; subs && s < subs->Count(); ++s)
          if (subs->DataType(s)->ComplexDataTypeJoin()->Selected) {
            rootJoin->HasSelectedSubs = true;
            process(subs->DataType(s));
          }
      }
    };
    process(root);
  }
}

// --- Lists of data types ----------------------------------------------------

void TVClass_MeasurementDescription::GUI_BuildDataTypesList(const QStringList& AInvTypes,
                                                            TVorlixStringObjects& AList,
                                                            quint32 AOptions) const {
  const bool anyDepth = AOptions & 1u;
  TVorlixStringObjects collected;
  auto collect = [&](const TVClass_MeasurementInvType* AInvType) {
    for (qint32 i = 0; i < AInvType->DataTypes()->Count(); ++i) {
      const QString descriptor = AInvType->DataTypes()->GetString(i);
      TVClass_MeasurementDataType* type =
          anyDepth ? DATATYPE_COMPLEX_FindDataType(descriptor) : DATATYPE_ROOT_FindDataType(descriptor);
      if (!type || type->Option_Hidden() || type->Option_VorlixClass()) continue;
      const QString text = type->GetDisplayNameUIWithDescriptor();
      const bool known = std::any_of(collected.cbegin(), collected.cend(), [&](const TVorlixStringObject& AItem) {
        return AItem.Text.compare(text, Qt::CaseInsensitive) == 0;
      });
      if (!known) collected.append({text, type});
    }
  };
  for (const QString& invTypeDesc : AInvTypes) {
    if (invTypeDesc.isEmpty()) {
      for (qint32 i = 0; i < InvTypes()->Count(); ++i) collect(InvTypes()->InvType(i));
    } else if (const TVClass_MeasurementInvType* invType = InvTypes()->FindInvType(invTypeDesc)) {
      collect(invType);
    }
  }
  std::stable_sort(collected.begin(), collected.end(), [](const TVorlixStringObject& A, const TVorlixStringObject& B) {
    return A.Text.compare(B.Text, Qt::CaseInsensitive) < 0;
  });
  for (TVorlixStringObject& item : collected) {
    if (AOptions & 2u) item.Text = QStringLiteral("111\t") + item.Text;
    AList.append(item);
  }
}

void TVClass_MeasurementDescription::GUI_BuildDataTypesList(const QString& AInvType, TVorlixStringObjects& AList,
                                                            quint32 AOptions) const {
  GUI_BuildDataTypesList(QStringList{AInvType}, AList, AOptions);
}

// --- Parameter trees --------------------------------------------------------

void TVClass_MeasurementDescription::GUI_COMPLEX_BuildParameters(TVClass_VorlixTree* ATree,
                                                                 TVClass_VorlixTreeNode* AParentNode,
                                                                 const QString& AInvType, const QString& APrefix,
                                                                 TLTO_BuildFieldListOptions AOptions) {
  for (qint32 i = 0; i < InvTypes()->Count(); ++i) {
    TVClass_MeasurementInvType* invType = InvTypes()->InvType(i);
    if (!AInvType.isEmpty() && invType->Descriptor().compare(AInvType, Qt::CaseInsensitive) != 0) continue;
    TVClass_VorlixTreeNode* node =
        ATree->AddNameDescriptorNode(AParentNode, invType->DisplayNameCLDefault(), invType->Descriptor(), 98, this);
    QList<TVClass_MeasurementDataType*> roots;
    for (qint32 d = 0; d < invType->DataTypes()->Count(); ++d)
      if (TVClass_MeasurementDataType* root = DATATYPE_ROOT_FindDataType(invType->DataTypes()->GetString(d)))
        roots.append(root);
    std::stable_sort(roots.begin(), roots.end(), [](const auto* A, const auto* B) {
      return A->GetDisplayNameCLDefault().compare(B->GetDisplayNameCLDefault(), Qt::CaseInsensitive) < 0;
    });
    for (TVClass_MeasurementDataType* root : roots) root->BuildParameters(ATree, node, APrefix, AOptions);
  }
}

void TVClass_MeasurementDescription::GUI_BuildSelectorParameters(TVClass_VorlixTree* ATree,
                                                                 TVClass_VorlixTreeNode* AParentNode,
                                                                 const QString& ASelection) {
  const TLTO_BuildFieldListOptions options{lbtvo_AddMesswerteHeader};
  if (!ASelection.isEmpty()) {
    if (TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ASelection))
      type->BuildParameters(ATree, AParentNode, QString(), options);
    return;
  }
  TVorlixStringObjects list;
  GUI_BuildDataTypesList(QString(), list, 3);
  for (const TVorlixStringObject& item : list) {
    // The descriptor stands between the last brackets of the entry.
    const qsizetype open = item.Text.lastIndexOf(u'[');
    const qsizetype close = item.Text.lastIndexOf(u']');
    if (open < 0 || close < open) continue;
    if (TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(item.Text.mid(open + 1, close - open - 1)))
      type->BuildParameters(ATree, AParentNode, QString(), options);
  }
}

bool TVClass_MeasurementDescription::BuildParameterTree(TV_Vorlix* AObject, qint32 APropertyID,
                                                        TVClass_VorlixTree* ATree, QString& AHint) {
  AHint.clear();
  if (!AObject) return true;
  if (AObject->Is<TVClass_CalcFormula>()) {
    TVClass_MeasurementDataType* type = AObject->GetParentClass<TVClass_MeasurementDataType>();
    if (type) BuildFormulaParameters(type->INFO_GetRootDataType(), ATree, nullptr);
  } else if (AObject->Is<TVClass_Plausibility>()) {
    if (TVClass_MeasurementDataType* type = AObject->GetParentClass<TVClass_MeasurementDataType>())
      BuildFormulaParameters(type, ATree, nullptr);
  } else if (auto* type = dynamic_cast<TVClass_MeasurementDataType*>(AObject)) {
    TLTO_BuildFieldListOptions options;
    if (type->ParameterTreeWithCAS()) options << lbtvo_AddCASNumber;
    type->BuildParameters(ATree, nullptr, QString(), options);
  } else if (auto* description = dynamic_cast<TVClass_MeasurementDescription*>(AObject)) {
    for (qint32 i = 0; i < description->DataTypes()->Count(); ++i)
      description->DataTypes()->DataType(i)->BuildParameterTree(AObject, APropertyID, ATree, AHint);
  }
  return true;
}

void TVClass_MeasurementDescription::BuildFormulaParameters(const TVClass_MeasurementDataType* ADataType,
                                                            TVClass_VorlixTree* ATree,
                                                            TVClass_VorlixTreeNode* AParentNode) {
  if (!ADataType) return;
  QStringList invTypes;
  GetInvTypesOfDataType(ADataType->Descriptor(), invTypes);
  QList<TVClass_MeasurementDataType*> types;
  for (const QString& invTypeDesc : invTypes) {
    const TVClass_MeasurementInvType* invType = InvTypes()->FindInvType(invTypeDesc);
    for (qint32 d = 0; invType && d < invType->DataTypes()->Count(); ++d) {
      TVClass_MeasurementDataType* root = DATATYPE_ROOT_FindDataType(invType->DataTypes()->GetString(d));
      if (root && !types.contains(root)) types.append(root);
    }
  }
  std::stable_sort(types.begin(), types.end(), [](const auto* A, const auto* B) {
    return A->Descriptor().compare(B->Descriptor(), Qt::CaseInsensitive) < 0;
  });
  for (TVClass_MeasurementDataType* type : types)
    type->BuildParameters(ATree, nullptr, QString(), TLTO_BuildFieldListOptions{lbtvo_AppendDatTypeDesc});

  // The register tables of the object types that have these point types, once
  // each, ordered by their display name and descriptor.
  const TVClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
  const TVClass_ObjectTypes* objectTypes = definitions ? definitions->ObjectTypes() : nullptr;
  if (!objectTypes) return;
  struct TFoundStructure {
    QString SortKey;
    QString ObjectType;
    const TVClass_TableStructure* Structure;
  };
  QList<TFoundStructure> structures;
  for (const QString& invTypeDesc : invTypes) {
    const qint32 regTabType = InvTypes()->GetRegTabType(invTypeDesc);
    for (qint32 o = 0; o < objectTypes->Count(); ++o) {
      const QString objectType = objectTypes->ObjectType(o)->Descriptor();
      if (!definitions->ObjectTypeHasInvType(objectType, invTypeDesc)) continue;
      const TVClass_TableStructure* structure =
          definitions->FindObjectTypeDataStructure(objectType, regTabType, false, -1);
      if (!structure) continue;
      const QString key = structure->GetDescription()->GetDisplayNameCLDefault() + structure->StructureDescriptor();
      if (std::none_of(structures.begin(), structures.end(),
                       [&](const TFoundStructure& AEntry) { return AEntry.Structure == structure; }))
        structures.append({key, objectType, structure});
    }
  }
  std::stable_sort(structures.begin(), structures.end(), [](const TFoundStructure& A, const TFoundStructure& B) {
    return A.SortKey.compare(B.SortKey, Qt::CaseInsensitive) < 0;
  });
  for (const TFoundStructure& found : structures)
    definitions->BuildObjectTypeParameters(ATree, AParentNode, found.ObjectType, found.Structure->StructureDescriptor(),
                                           -1, -1, TLTO_BuildFieldListOptions{lbtvo_addsingletable, lbtvo_AppendTabDesc},
                                           QString());
}

// --- Parameter references ---------------------------------------------------

TVClass_MeasurementDataType* TVClass_MeasurementDescription::COMPLEX_HasSndMesParam(const QString& AReference,
                                                                                    QString& AFieldName) const {
  AFieldName.clear();
  QString rest;
  for (const char* prefix : {"-}  ", "-;  ", "-:  "})
    if (AReference.startsWith(QLatin1String(prefix))) {
      rest = AReference.mid(4);
      break;
    }
  if (rest.isEmpty()) return nullptr;
  TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(rest.left(3));
  if (!type) return nullptr;
  const QString byName = AfterFirst(rest, u':');
  const QString byField = AfterFirst(rest, u'$');
  if (byName.isEmpty() && byField.isEmpty()) return nullptr;
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_UserParameters);
  const TVClass_FieldDef* field = nullptr;
  if (byName.isEmpty()) {
    field = fields->FindFieldDef(byField);
  } else {
    field = fields->FindFieldDef(byName);
    if (!field) field = fields->FindFieldLongDynUnits(byName);
  }
  if (!field) return nullptr;
  AFieldName = type->Descriptor() + u':' + field->Field_Name();
  return type;
}

TVClass_FieldDef* TVClass_MeasurementDescription::COMPLEX_FindGraphicParam(const QString& AReference) const {
  const TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(AReference.left(3));
  return type ? type->MESPARAM_DATTYPE_FindFieldDef(AReference.mid(4)) : nullptr;
}

QString TVClass_MeasurementDescription::COMPLEX_GetUIGraphicParamName(const QString& AReference) const {
  const TVClass_FieldDef* field = COMPLEX_FindGraphicParam(AReference);
  return field ? field->Field_Long() + QStringLiteral("   [") + AReference + u']' : AReference;
}
