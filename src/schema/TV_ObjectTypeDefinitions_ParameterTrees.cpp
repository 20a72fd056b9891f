// The parameter trees from which layout, report and chart editors pick the
// text macros of an object type: table fields, summary fields and calculated
// variables.
#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "core/VorlixTree.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/TV_TreeNodeData.h"
#include "schema/dictionaries/UGL_REG.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_ObjectTypeVars.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

#include <algorithm>

namespace {

constexpr qint32 FieldImage = 110;
const QString SummaryDescriptor = QStringLiteral("LOCREGHD");
const QString EntryMark = QStringLiteral("-}   ");

// The field entries of one table (from its third field) under ANode, with the
// object-type variables and depth entries the options ask for, sorted.
void AddFieldEntries(const TVClass_ObjectTypeDefinitions& ADefinitions, TVClass_VorlixTree* ATree,
                     TVClass_VorlixTreeNode* ANode, const TVClass_TableStructure& AStructure,
                     const QString& AObjectType, const QString& ATablePart, qint32 AVarType1,
                     qint32 AVarType2, TLTO_BuildFieldListOptions AOptions,
                     const QString& ASpecialPrefix) {
  auto datas = TV_Vorlix::CreateRoot<TVClass_TreeNodeDatas>();
  TVorlixStringObjects fields;
  AStructure.GetFieldDefs()->GetFieldNamesExt(fields, AOptions, ASpecialPrefix + ATablePart, 2,
                                              -1);
  for (const TVorlixStringObject& field : fields) {
    QString name;
    QString descriptor;
    SplitNameDescriptorLine(field.Text, name, descriptor);
    datas->AddFieldItem(name, descriptor, QString(), FieldImage,
                        dynamic_cast<TVClass_FieldDef*>(field.Object));
  }
  QStringList extra;
  if (AOptions.Has(lbtvo_AddTableLocvars)) {
    QStringList vars;
    if (AObjectType.isEmpty()) {
      const TVClass_ObjectTypes* objectTypes = ADefinitions.ObjectTypes();
      for (qint32 i = 0; i < objectTypes->Count(); ++i)
        ADefinitions.GetSpecialObjectTypeVarList(objectTypes->ObjectType(i)->Descriptor(),
                                                 AVarType1, AVarType2, vars);
    } else {
      ADefinitions.GetSpecialObjectTypeVarList(AObjectType, AVarType1, AVarType2, vars);
    }
    extra << SortedWithoutDuplicates(vars);
  }
  if (AOptions.Has(lbtvo_AddBegOffsetField)) {
    extra << EntryMark + LoadResText(5986) + QStringLiteral(" [___:%BEG+OFF]");
    static const QStringList samples{QStringLiteral("V1SAMPLE"), QStringLiteral("GTSAMPLE"),
                                     QStringLiteral("UGSAMPLE")};
    if (samples.contains(AStructure.GetStructureDescriptor(), Qt::CaseInsensitive)) {
      const QString ground = LoadResText(5985);
      extra << EntryMark + ground + QStringLiteral(" [%GEOLDESC]")
            << EntryMark + ground + u' ' + LoadResText(1149) + QStringLiteral(" [%GEOLDESC_FROM]")
            << EntryMark + ground + u' ' + LoadResText(1150) + QStringLiteral(" [%GEOLDESC_TO]")
            << EntryMark + ground + u' ' + LoadResText(5984) +
                   QStringLiteral(" [%GEOLDESC_GROUNDUNIT]");
      SystemUGLConfigs().AddSpecialTranslationStyleFieldNames(
          ADefinitions.GroundDescription_GetObjectStructureDescriptor(), extra);
    }
  }
  datas->AddNameDescList(extra, FieldImage);
  datas->SortUpByValue(1, false); // by caption, letter case counting
  datas->AddToTree(ATree, ANode);
}

TVClass_VorlixTreeNode* AddTableNode(TVClass_VorlixTree* ATree, TVClass_VorlixTreeNode* AParent,
                                     const TVClass_TableStructure& AStructure) {
  return ATree->AddNameDescriptorNode(AParent,
                                      AStructure.GetDescription()->GetDisplayNameCLDefault(),
                                      AStructure.GetStructureDescriptor(),
                                      AStructure.GetImageIndex(), nullptr);
}

} // namespace

bool TVClass_ObjectTypeDefinitions::UseGeotechnicalProjectStructure() const {
  const TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  const TVClass_VorlixConfig* config = VorlixConfig();
  return registration && registration->HasRegistrationItem(QStringLiteral("V1GEOZON")) && config &&
         config->ConfigDatabase()->FGeotechnicalProjectDialog;
}

void TVClass_ObjectTypeDefinitions::BuildObjectTypeParameters(
    TVClass_VorlixTree* ATree, TVClass_VorlixTreeNode* AParentNode,
    const QString& AObjectTypeDescriptor, const QString& ATableDescriptor, qint32 AVarType1,
    qint32 AVarType2, TLTO_BuildFieldListOptions AOptions, const QString& ASpecialPrefix) const {
  if (!ATree) return;
  const bool appendTable = AOptions.Has(lbtvo_AppendTabDesc);
  const auto entries = [&](TVClass_VorlixTreeNode* ANode, const TVClass_TableStructure& AStructure,
                           const QString& ATablePart) {
    AddFieldEntries(*this, ATree, ANode, AStructure, AObjectTypeDescriptor, ATablePart, AVarType1,
                    AVarType2, AOptions, ASpecialPrefix);
  };
  if (AOptions.Has(lbtvo_addsingletable) && !ATableDescriptor.isEmpty()) {
    if (const TVClass_TableStructure* structure =
            FindObjectTypeDataStructure(AObjectTypeDescriptor, ATableDescriptor))
      entries(AddTableNode(ATree, AParentNode, *structure), *structure,
              appendTable ? structure->GetStructureDescriptor() : QString());
  }
  std::vector<TVClass_TableStructure*> heads;
  if (AOptions.Has(lbtvo_addallheadtables) || AOptions.Has(lbtvo_addsummaryheadtable)) {
    TStructureRange range = AObjectTypeDescriptor.isEmpty()
                                ? DefinitionsDataStructures().Walk()
                                : ObjectTypeCoreStructures(AObjectTypeDescriptor, 1).Walk();
    for (TVClass_TableStructure* structure : range) {
      if (structure->GetDescription()->Tab_Type() == 1) heads.push_back(structure);
    }
  }
  if (AOptions.Has(lbtvo_addallheadtables)) {
    for (const TVClass_TableStructure* structure : heads)
      entries(AddTableNode(ATree, AParentNode, *structure), *structure,
              appendTable ? structure->GetStructureDescriptor() : QString());
    if (const TVClass_TableStructure* project = SystemTableStructure(
            UseGeotechnicalProjectStructure() ? QStringLiteral("PRJMGR_ZarizO")
                                              : QStringLiteral("PRJMGR")))
      entries(AddTableNode(ATree, AParentNode, *project), *project,
              project->GetStructureDescriptor());
  }
  if (AOptions.Has(lbtvo_addsummaryheadtable)) {
    TVClass_VorlixTreeNode* summary =
        ATree->AddNameDescriptorNode(AParentNode, 3318, SummaryDescriptor, 34, nullptr);
    for (const TVClass_TableStructure* structure : heads)
      entries(summary, *structure, appendTable ? SummaryDescriptor : QString());
  }
  if (!AOptions.Has(lbtvo_locvars)) return;
  TVClass_VorlixTreeNode* calculated =
      ATree->AddNameDescriptorNode(AParentNode, 3308, QStringLiteral("CALCPARS"), 46, nullptr);
  const TVClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDescriptor);
  std::vector<const TVClass_ObjectTypeVar*> chosen;
  for (qint32 i = 0; vars && i < vars->Count(); ++i) {
    const TVClass_ObjectTypeVar* var = vars->Var(i);
    bool take = false;
    if (AOptions.Has(lbtvo_vlqlocvars)) {
      static const QList<qint32> layerQueryKinds{2, 15, 16, 17, 18, 36, 37, 38};
      take = layerQueryKinds.contains(var->ObjectTypeVarValue().toInt());
    } else {
      take = (AVarType1 != -1 && var->VarType() == AVarType1) ||
             (AVarType2 != -1 && var->VarType() == AVarType2);
    }
    if (take) chosen.push_back(var);
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](const auto* A, const auto* B) {
    return A->ParameterListName().compare(B->ParameterListName(), Qt::CaseInsensitive) < 0;
  });
  static const QStringList hidden{QStringLiteral("AKTBLATT"), QStringLiteral("MAXBLATT"),
                                  QStringLiteral("PRNBLATT"), QStringLiteral("DATUM"),
                                  QStringLiteral("UHRZEIT")};
  QString previous;
  for (size_t i = 0; i < chosen.size(); ++i) {
    const QString name = chosen[i]->ParameterListName();
    if (i > 0 && name.compare(previous, Qt::CaseInsensitive) == 0) continue;
    previous = name;
    if (hidden.contains(chosen[i]->Descriptor(), Qt::CaseInsensitive)) continue;
    ATree->AddNameDescriptorNode(calculated, chosen[i]->DisplayNameUILocalized(),
                                 u'%' + chosen[i]->Descriptor(), FieldImage, nullptr);
  }
}

QString TVClass_ObjectTypeDefinitions::BuildInvTypeParameters(
    TVClass_VorlixTree* ATree, const QString& AObjectTypeDescriptor, qint32 ATableType,
    TLTO_BuildFieldListOptions AOptions) const {
  const TVClass_TableStructure* structure =
      FindObjectTypeDataStructure(AObjectTypeDescriptor, ATableType, false, -1);
  if (!structure) return QString();
  if (AOptions.Has(lbtvo_AddInvTables) && ATree) {
    const QString table = structure->GetStructureDescriptor();
    const auto withLocvars = [&](TLTO_BuildFieldListOptions AOpts) {
      return AOptions.Has(lbtvo_AddTableLocvars) ? AOpts + lbtvo_AddTableLocvars : AOpts;
    };
    const auto build = [&](const QString& ATable, qint32 AType1, TLTO_BuildFieldListOptions AOpts) {
      BuildObjectTypeParameters(ATree, nullptr, AObjectTypeDescriptor, ATable, AType1, -1, AOpts,
                                QString());
    };
    const auto headTables = [&] {
      if (AOptions.Has(lbtvo_AddHeadTablesForPRBAndFil))
        build(QString(), -1,
              {lbtvo_addallheadtables, lbtvo_addsummaryheadtable, lbtvo_AppendTabDesc});
    };
    switch (ATableType) {
    case 1:
      build(QString(), -1, {lbtvo_addallheadtables});
      build(QString(), -1, {lbtvo_addsummaryheadtable, lbtvo_AppendTabDesc});
      break;
    case 8:
      build(table, 12, withLocvars({lbtvo_addsingletable}));
      headTables();
      break;
    case 9:
      build(table, 4, withLocvars({lbtvo_addsingletable, lbtvo_AddBegOffsetField}));
      headTables();
      break;
    default: break;
    }
  }
  return structure->GetDescription()->Tab_InvestigationType();
}
