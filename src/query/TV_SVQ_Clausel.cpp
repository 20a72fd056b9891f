#include "query/TV_SVQ_Clausel.h"

#include "config/VorlixSystemData.h"
#include "core/VorlixResText.h"
#include "core/VorlixTree.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "query/TV_SVQ_LayerQuery.h"
#include "schema/dictionaries/VorlixTreeSep3.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Text.h"

#include <QRegularExpression>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_SearchDef, TV_Vorlix, {
  // ident  type                         default  JSON key
  {1,       VType<TV_PropertyString>,    {},      "SingleDef"},
  {2,       VType<TV_PropertyString>,    {},      "SingleQuant"},
  {3,       VType<TV_PropertyString>,    {},      "SingleFZ"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_ClauselTreePos, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,      qcpt_egal, "ClauselTreePosition"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_ClauselTransition, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,        qcpm_egal, "ClauselTransition"},
  {2,       VType<TV_PropertyByte>,        false,     "AllowTransition"},
  {3,       VType<TV_PropertyByte>,        false,     "AllowSequence"},
  {4,       VType<TVClass_SVQ_SearchDef>,  {},        "ClauselMainMust"},
  {5,       VType<TV_PropertyByte>,        qcp_only,  "ClauselMainOE"},
  {6,       VType<TVClass_SVQ_SearchDef>,  {},        "ClauselMainOEDef"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_ClauselAttributes, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,        qcpa_egal, "ClauselAttributes"},
  {2,       VType<TVClass_SVQ_SearchDef>,  {},        "ClauselAttrMust"},
  {3,       VType<TV_PropertyByte>,        qcp_only,  "ClauselAttrOE"},
  {4,       VType<TVClass_SVQ_SearchDef>,  {},        "ClauselAttrOEDef"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Clausel, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,              0,   "ClauselID"},
  {2,       VType<TV_PropertyString>,              {},  "ClauselName"},
  {3,       VType<TV_PropertyString>,              {},  "ClauselField"},
  {4,       VType<TVClass_SVQ_SearchDef>,          {},  "ClauselDef"},
  {5,       VType<TVClass_SVQ_ClauselTreePos>,     {},  "ClauselTreePos"},
  {6,       VType<TVClass_SVQ_ClauselTransition>,  {},  "ClauselTransition"},
  {7,       VType<TVClass_SVQ_ClauselAttributes>,  {},  "ClauselAttributes"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Clausels, TV_Vorlix, {})
// clang-format on

namespace {

// The trimmed, non-empty parts of AText split at ",".
QStringList SplitItems(const QString& AText) {
  QStringList items;
  for (const QString& part : AText.split(u',')) {
    const QString item = part.trimmed();
    if (!item.isEmpty()) items.append(item);
  }
  return items;
}

using TCodeRefs = QList<const TSEP3_NodeCodeInfo*>;

TCodeRefs Refs(const TSEP3_NodeCodeInfos& AInfos) {
  TCodeRefs refs;
  for (const auto& info : AInfos)
    refs.append(info.get());
  return refs;
}

bool ListsEmpty(const TVClass_SVQ_SearchDef* AMust, const TVClass_SVQ_SearchDef* AOE) {
  return AMust->ListDef.isEmpty() && AOE->ListDef.isEmpty();
}

// The codes below ANode (other than AExclude, attribute subtrees skipped)
// passed to the must and only/exclusive tests of one condition.
bool SubCodesPass(const TVorlixTreeSEP3& ATree, const TVClass_Dictionary* ADictionary,
                  TVClass_VorlixTreeNode* ANode, TVClass_VorlixTreeNode* AExclude,
                  const TVClass_SVQ_SearchDef* AMust, const TVClass_SVQ_SearchDef* AOE,
                  TSVQ_CodePosOnlyExcl AMode) {
  TSEP3_NodeCodeInfos codes;
  ATree.GetSubCodeList(ANode, AExclude, codes);
  const TCodeRefs refs = Refs(codes);
  return AMust->MustTest(ATree, ADictionary, refs) &&
         AOE->OnlyExclTest(ATree, ADictionary, refs, AMode);
}

bool HasColon(const TVClass_SVQ_SearchDef* ADef) {
  return ADef->SingleDef().contains(u':');
}

} // namespace

// ---------------------------------------------------------------------------
// Search definition

void TVClass_SVQ_SearchDef::CreateRuntimeFields() {
  ListDef.clear();
  ListQuant.clear();
  ListFZ.clear();
}

void TVClass_SVQ_SearchDef::Prepare() {
  ListDef.clear();
  ListQuant = SplitItems(SingleQuant());
  ListFZ = SplitItems(SingleFZ());
  if (!SingleDef().isEmpty()) SplitInTreeList(SingleDef(), ListDef);
}

bool TVClass_SVQ_SearchDef::MustTest(const TVorlixTreeSEP3& ATree,
                                     const TVClass_Dictionary* ADictionary,
                                     const TCodeRefs& ACodes) const {
  if (ListDef.isEmpty()) return true;
  if (ACodes.isEmpty()) return false;
  for (const QString& entry : ListDef) {
    const bool found = std::any_of(ACodes.begin(), ACodes.end(), [&](const auto* ACode) {
      return ATree.CodeMatching(*ACode, ADictionary, entry, ListQuant, ListFZ);
    });
    if (!found) return false;
  }
  return true;
}

bool TVClass_SVQ_SearchDef::OnlyExclTest(const TVorlixTreeSEP3& ATree,
                                         const TVClass_Dictionary* ADictionary,
                                         const TCodeRefs& ACodes,
                                         TSVQ_CodePosOnlyExcl AMode) const {
  if (ListDef.isEmpty() || ACodes.isEmpty()) return true;
  for (const TSEP3_NodeCodeInfo* code : ACodes) {
    const bool matches =
        ATree.NodeCodeMatchingInList(*code, ADictionary, ListDef, ListQuant, ListFZ);
    if (AMode == qcp_excl && matches) return false;
    if (AMode == qcp_only && !matches) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Tree position, transitions, attributes

QString TVClass_SVQ_ClauselTreePos::GetUserClassName() const {
  return LoadResText(2040);
}

QString TVClass_SVQ_ClauselTransition::GetUserClassName() const {
  return LoadResText(2813);
}

bool TVClass_SVQ_ClauselTransition::NodeTest(const TVorlixTreeSEP3& ATree,
                                             const TVClass_Dictionary* ADictionary,
                                             TVClass_VorlixTreeNode* ANode) const {
  const TSVQ_CodePosMain mode = ClauselTransition();
  if (mode == qcpm_egal) return true;
  TVClass_VorlixTreeNode* parent = ANode->ParentNode();
  if (!parent) return true;
  const QString parentText = parent->Text();
  const bool inTransition = parentText == QString(SEP3Node::Transition);
  const bool inSequence = parentText == QString(SEP3Node::Enumeration);
  const bool alone = !inTransition && !inSequence;
  const bool t = AllowTransition();
  const bool s = AllowSequence();
  switch (mode) {
  case qcpm_allein:
    return alone;
  case qcpm_must:
    if (alone) return false;
    if (t && !s && !inTransition) return false;
    if (s && !t && !inSequence) return false;
    if (!t && !s) return false;
    break;
  case qcpm_can:
    if (!t && !s) return alone;
    if (alone) return true;
    break;
  default:
    return true;
  }
  if ((inTransition && !t) || (inSequence && !s)) return false;
  if (ListsEmpty(ClauselMainMust(), ClauselMainOEDef())) return true;
  return SubCodesPass(ATree, ADictionary, parent, ANode, ClauselMainMust(), ClauselMainOEDef(),
                      ClauselMainOE());
}

bool TVClass_SVQ_ClauselTransition::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& ValidInfo) {
  const TSVQ_CodePosMain mode = ClauselTransition();
  const bool t = AllowTransition();
  const bool s = AllowSequence();
  if ((mode == qcpm_can || mode == qcpm_must) && !t && !s) return SVQ_Invalid(ValidInfo, 4118);
  if (mode == qcpm_can && t && s && ClauselMainMust()->SingleDef().isEmpty() &&
      ClauselMainOEDef()->SingleDef().isEmpty())
    return SVQ_Invalid(ValidInfo, 4447);
  if (HasColon(ClauselMainMust()) || HasColon(ClauselMainOEDef()))
    return SVQ_Invalid(ValidInfo, 4449);
  return true;
}

QString TVClass_SVQ_ClauselAttributes::GetUserClassName() const {
  return LoadResText(2814);
}

bool TVClass_SVQ_ClauselAttributes::NodeTest(const TVorlixTreeSEP3& ATree,
                                             const TVClass_Dictionary* ADictionary,
                                             const TVClass_VorlixTreeNode* ANode) const {
  const TSVQ_CodePosAttr mode = ClauselAttributes();
  if (mode == qcpa_egal) return true;
  // A transition's or enumeration's attribute counts for its members.
  TVClass_VorlixTreeNode* attribute = nullptr;
  const bool hasAttribute = TVorlixTreeSEP3::HasAttribut(ANode, attribute);
  if (mode == qcpa_ohne) return !hasAttribute;
  if (!hasAttribute) return mode == qcpa_can;
  if (ListsEmpty(ClauselAttrMust(), ClauselAttrOEDef())) return true;
  return SubCodesPass(ATree, ADictionary, attribute, nullptr, ClauselAttrMust(), ClauselAttrOEDef(),
                      ClauselAttrOE());
}

bool TVClass_SVQ_ClauselAttributes::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& ValidInfo) {
  if (ClauselAttributes() == qcpa_can && ClauselAttrMust()->SingleDef().isEmpty() &&
      ClauselAttrOEDef()->SingleDef().isEmpty())
    return SVQ_Invalid(ValidInfo, 4448);
  if (HasColon(ClauselAttrMust()) || HasColon(ClauselAttrOEDef()))
    return SVQ_Invalid(ValidInfo, 4449);
  return true;
}

// ---------------------------------------------------------------------------
// Clause

void TVClass_SVQ_Clausel::CreateRuntimeFields() {
  FieldNr = -1;
  FieldDict.clear();
  ParamIdx = -1;
}

TVClass_SVQ_SearchDef* TVClass_SVQ_Clausel::ClauselMainMust() const {
  return ClauselTransition()->ClauselMainMust();
}
TVClass_SVQ_SearchDef* TVClass_SVQ_Clausel::ClauselMainOEDef() const {
  return ClauselTransition()->ClauselMainOEDef();
}
TVClass_SVQ_SearchDef* TVClass_SVQ_Clausel::ClauselAttrMust() const {
  return ClauselAttributes()->ClauselAttrMust();
}
TVClass_SVQ_SearchDef* TVClass_SVQ_Clausel::ClauselAttrOEDef() const {
  return ClauselAttributes()->ClauselAttrOEDef();
}

void TVClass_SVQ_Clausel::Prepare() {
  ClauselDef()->Prepare();
  ClauselMainMust()->Prepare();
  ClauselMainOEDef()->Prepare();
  ClauselAttrMust()->Prepare();
  ClauselAttrOEDef()->Prepare();
}

bool TVClass_SVQ_Clausel::ClauselTrue(TVorlixTreeSEP3& TheSEP3Tree, const QString& AFieldDict,
                                      const QString& FieldInh, bool RebuildTree) {
  if (FieldInh.isEmpty()) return DefIsEmpty();
  if (RebuildTree) {
    static const QRegularExpression TrailingControls(QStringLiteral("[\\x00-\\x20]+$"));
    QString content = FieldInh;
    content.remove(TrailingControls);
    // Building leaves the previous tree in place for a dictionary it cannot
    // find; the clauses must not see the last field's codes then.
    while (TVClass_VorlixTreeNode* node = TheSEP3Tree.Items()->GetFirstNode())
      node->Delete();
    TheSEP3Tree.CreateTree(AFieldDict, content, 0, 0, false, 0);
  }
  if (DefIsEmpty()) return false;
  const TVClass_Dictionary* dictionary = TheSEP3Tree.FindDictionary(AFieldDict);
  const TVClass_SVQ_SearchDef* def = ClauselDef();
  const TSVQ_CodePosTree treePos = ClauselTreePos()->ClauselTreePosition();
  for (TVClass_VorlixTreeNode* node = TheSEP3Tree.RootNode(); node; node = node->GetNext()) {
    if (TVorlixTreeSEP3::IsStructureNode(node)) continue;
    TSEP3_NodeCodeInfo info;
    if (!TheSEP3Tree.GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info)) continue;
    if (info.TheType != TSEP3_CodeType::sct_Code && info.TheType != TSEP3_CodeType::sct_Munsell)
      continue;
    for (const QString& entry : def->ListDef) {
      if (!TheSEP3Tree.CodeMatching(info, dictionary, entry, def->ListQuant, def->ListFZ)) continue;
      const qint32 attributeLevels = TVorlixTreeSEP3::CountParentAtt(node);
      const bool positionOK = treePos == qcpt_main   ? attributeLevels == 0
                              : treePos == qcpt_attr ? attributeLevels == 1
                                                     : true;
      if (positionOK && ClauselTransition()->NodeTest(TheSEP3Tree, dictionary, node) &&
          ClauselAttributes()->NodeTest(TheSEP3Tree, dictionary, node))
        return true;
    }
  }
  return false;
}

qint32 TVClass_SVQ_Clausel::ExecuteSingleClausel(const TVClass_Record* ARecord,
                                                 const TVClass_TableStructure* ATabStruct,
                                                 const QString& AClauselField,
                                                 const QStringList& ClauselDefs,
                                                 const IDictionaryFinder* AFinder) {
  const TVClass_FieldDefs* fields = ATabStruct ? ATabStruct->GetFieldDefs() : nullptr;
  const qint32 fieldIndex = fields ? fields->FindFieldIndex(AClauselField) : -1;
  QString dictionary;
  if (AClauselField == QStringLiteral("ROCKNAME"))
    dictionary = QStringLiteral("S3PETRO");
  else if (fieldIndex >= 0)
    dictionary = fields->GetFieldDictionaryDesc(fieldIndex);
  const QString content = fieldIndex >= 0 && ARecord ? ARecord->GetValue(fieldIndex) : QString();
  SetClauselField(AClauselField);
  auto tree = TV_Vorlix::CreateRoot<TVorlixTreeSEP3>();
  tree->SetDictionaryFinder(AFinder ? AFinder : &SystemDictionaryFinder());
  for (qint32 i = 0; i < ClauselDefs.size(); ++i) {
    ClauselDef()->SetSingleDef(ClauselDefs.at(i));
    Prepare();
    if (ClauselTrue(*tree, dictionary, content, i == 0)) return i;
  }
  return -1;
}

QString TVClass_SVQ_Clausel::GetUserClassName() const {
  return TextOrResText(ClauselName(), 3469);
}

void TVClass_SVQ_Clausel::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  SVQ_GiveFreeID(this, false);
}

void TVClass_SVQ_Clausel::AfterUserAddCollectionItem() {
  inherited::AfterUserAddCollectionItem();
  SVQ_GiveFreeID(this, true);
}

void TVClass_SVQ_Clausel::TreeViewUI_CreateChildNodes() {
  TV_Vorlix* query = SVQ_LayerQueryOf(this);
  if (!query) return;
  for (TV_Vorlix* child :
       {static_cast<TV_Vorlix*>(ClauselTreePos()), static_cast<TV_Vorlix*>(ClauselTransition()),
        static_cast<TV_Vorlix*>(ClauselAttributes())})
    if (query->TreeViewUI_CanAddChildClass(child)) TreeViewUI_AddChildNode(child);
}

bool TVClass_SVQ_Clausel::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& ValidInfo) {
  if (ClauselName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
  if (ClauselField().isEmpty()) return SVQ_Invalid(ValidInfo, 4090);
  if (HasColon(ClauselDef())) return SVQ_Invalid(ValidInfo, 4449);
  return true;
}

// ---------------------------------------------------------------------------
// Clause collection

void TVClass_SVQ_Clausels::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_SVQ_Clausel>();
}

void TVClass_SVQ_Clausels::Prepare() {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_SVQ_Clausel* clause = Clausel(i)) clause->Prepare();
}

QString TVClass_SVQ_Clausels::GetUserClassName() const {
  return LoadResText(4085);
}

void TVClass_SVQ_Clausels::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  SVQ_CollectionInfo(ACollectionOptions, &TVClass_SVQ_Clausel::StaticClass());
}

bool TVClass_SVQ_Clausels::CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) {
  return SVQ_LayerQueryCanDelete(this, AItem, AMessageText);
}

// ---------------------------------------------------------------------------
// Shared helpers

TV_Vorlix* SVQ_LayerQueryOf(const TV_Vorlix* AItem) {
  return AItem ? AItem->GetParentClass(&TVClass_SVQ_LayerQuery::StaticClass()) : nullptr;
}

void SVQ_GiveFreeID(TV_Vorlix* AItem, bool AOnlyWhenUsed) {
  TV_Vorlix* collection = AItem->ParentVorlix;
  if (!collection) return;
  if (AOnlyWhenUsed && collection->IsUniqueCollectionItemID(1, AItem->GetPVWord16(1))) return;
  // The item's own id must not block itself: it is taken out of the count.
  const quint16 ownID = AItem->GetPVWord16(1);
  AItem->SetPVWord16(1, 0);
  const qint32 freeID = collection->NeedUniqueCollectionItemID(1);
  AItem->SetPVWord16(1, freeID <= 0xFFFF ? static_cast<quint16>(freeID) : ownID);
}

void SVQ_CollectionInfo(TCollectionOptions& AOptions, TV_VorlixClass AItemClass) {
  AOptions.CollectionClass = AItemClass;
  AOptions.CollectionFrameOption = TCollectionFrameOptions::fromInt(9);
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
}

bool SVQ_Invalid(TTV_ValidInfo& ValidInfo, quint16 ATextID) {
  ValidInfo.IsValid = false;
  ValidInfo.ErrorNumber = ATextID;
  ValidInfo.ErrorMessage = LoadResText(ATextID);
  return false;
}

bool SVQ_LayerQueryValid(TV_Vorlix* AItem, TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  TV_Vorlix* query = SVQ_LayerQueryOf(AItem);
  return !query || query->ClassIsValid(AClass, ValidInfo);
}

bool SVQ_LayerQueryCanDelete(TV_Vorlix* ACollection, TV_Object* AItem, QString& AMessageText) {
  AMessageText.clear();
  TV_Vorlix* query = SVQ_LayerQueryOf(ACollection);
  return !query || query->CanDeleteCollectionItem(AItem, AMessageText);
}

void SVQ_SetSortIDs(TV_Vorlix* AOwner, std::initializer_list<quint8> AIdents) {
  qint32 sortID = 0;
  for (quint8 ident : AIdents)
    if (TV_Vorlix* child = AOwner->GetChild<TV_Vorlix>(ident)) child->SortID = ++sortID;
}
