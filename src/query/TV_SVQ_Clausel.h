// The clauses of a layer query: one condition each on one coded field of a
// layer record (code patterns, position in the SEP3 code tree, transitions,
// enumerations and attributes), and their evaluation against a field content.
// The helpers at the end are shared by all definition classes of a layer query.
#pragma once

#include "core/older/SObj_Query.h" // the layer-query enumerations
#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class IDictionaryFinder;
class TTV_ValidInfo;
class TVClass_Dictionary;
class TVClass_Record;
class TVClass_TableStructure;
class TVClass_VorlixTreeNode;
class TVorlixTreeSEP3;
class TSEP3_NodeCodeInfo;

// One list of code patterns with its quantity and qualifier filters.
class TVClass_SVQ_SearchDef : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_SearchDef, TV_Vorlix)
public:
  QString SingleDef() const { return PV<TV_PropertyString>(1); }
  void SetSingleDef(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString SingleQuant() const { return PV<TV_PropertyString>(2); }
  void SetSingleQuant(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString SingleFZ() const { return PV<TV_PropertyString>(3); }
  void SetSingleFZ(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }

  bool DefIsEmpty() const { return SingleDef().isEmpty(); }
  // Refills the three lists from the properties; evaluation reads only these.
  void Prepare();

  // Every entry matches one of ACodes (passes for an empty definition).
  bool MustTest(const TVorlixTreeSEP3& ATree, const TVClass_Dictionary* ADictionary,
                const QList<const TSEP3_NodeCodeInfo*>& ACodes) const;
  // All codes among the entries (only) or none of them matching (exclusive).
  bool OnlyExclTest(const TVorlixTreeSEP3& ATree, const TVClass_Dictionary* ADictionary,
                    const QList<const TSEP3_NodeCodeInfo*>& ACodes,
                    TSVQ_CodePosOnlyExcl AMode) const;

  QStringList ListDef;
  QStringList ListQuant;
  QStringList ListFZ;

protected:
  void CreateRuntimeFields() override;
};

class TVClass_SVQ_ClauselTreePos : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_ClauselTreePos, TV_Vorlix)
public:
  TSVQ_CodePosTree ClauselTreePosition() const {
    return static_cast<TSVQ_CodePosTree>(PV<TV_PropertyByte>(1));
  }
  void SetClauselTreePosition(TSVQ_CodePosTree AValue) { SetPV<TV_PropertyByte>(1, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 221; }

protected:
  void InitHelp() override { SetHelpClassID(6371); }
};

class TVClass_SVQ_ClauselTransition : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_ClauselTransition, TV_Vorlix)
public:
  TSVQ_CodePosMain ClauselTransition() const {
    return static_cast<TSVQ_CodePosMain>(PV<TV_PropertyByte>(1));
  }
  void SetClauselTransition(TSVQ_CodePosMain AValue) { SetPV<TV_PropertyByte>(1, AValue); }
  bool AllowTransition() const { return PV<TV_PropertyByte>(2) != 0; }
  void SetAllowTransition(bool AValue) { SetPV<TV_PropertyByte>(2, quint8(AValue)); }
  bool AllowSequence() const { return PV<TV_PropertyByte>(3) != 0; }
  void SetAllowSequence(bool AValue) { SetPV<TV_PropertyByte>(3, quint8(AValue)); }
  TVClass_SVQ_SearchDef* ClauselMainMust() const { return GetChild<TVClass_SVQ_SearchDef>(4); }
  TSVQ_CodePosOnlyExcl ClauselMainOE() const {
    return static_cast<TSVQ_CodePosOnlyExcl>(PV<TV_PropertyByte>(5));
  }
  void SetClauselMainOE(TSVQ_CodePosOnlyExcl AValue) { SetPV<TV_PropertyByte>(5, AValue); }
  TVClass_SVQ_SearchDef* ClauselMainOEDef() const { return GetChild<TVClass_SVQ_SearchDef>(6); }

  // The transition and enumeration test of one code node (its membership
  // and its partner codes).
  bool NodeTest(const TVorlixTreeSEP3& ATree, const TVClass_Dictionary* ADictionary,
                TVClass_VorlixTreeNode* ANode) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 325; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void InitHelp() override { SetHelpClassID(6375); }
};

class TVClass_SVQ_ClauselAttributes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_ClauselAttributes, TV_Vorlix)
public:
  TSVQ_CodePosAttr ClauselAttributes() const {
    return static_cast<TSVQ_CodePosAttr>(PV<TV_PropertyByte>(1));
  }
  void SetClauselAttributes(TSVQ_CodePosAttr AValue) { SetPV<TV_PropertyByte>(1, AValue); }
  TVClass_SVQ_SearchDef* ClauselAttrMust() const { return GetChild<TVClass_SVQ_SearchDef>(2); }
  TSVQ_CodePosOnlyExcl ClauselAttrOE() const {
    return static_cast<TSVQ_CodePosOnlyExcl>(PV<TV_PropertyByte>(3));
  }
  void SetClauselAttrOE(TSVQ_CodePosOnlyExcl AValue) { SetPV<TV_PropertyByte>(3, AValue); }
  TVClass_SVQ_SearchDef* ClauselAttrOEDef() const { return GetChild<TVClass_SVQ_SearchDef>(4); }

  // The attribution test of one code node.
  bool NodeTest(const TVorlixTreeSEP3& ATree, const TVClass_Dictionary* ADictionary,
                const TVClass_VorlixTreeNode* ANode) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 326; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void InitHelp() override { SetHelpClassID(6379); }
};

class TVClass_SVQ_Clausel : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Clausel, TV_Vorlix)
public:
  quint16 ClauselID() const { return PV<TV_PropertyWord16>(1); }
  void SetClauselID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString ClauselName() const { return PV<TV_PropertyString>(2); }
  void SetClauselName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString ClauselField() const { return PV<TV_PropertyString>(3); }
  void SetClauselField(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  TVClass_SVQ_SearchDef* ClauselDef() const { return GetChild<TVClass_SVQ_SearchDef>(4); }
  TVClass_SVQ_ClauselTreePos* ClauselTreePos() const {
    return GetChild<TVClass_SVQ_ClauselTreePos>(5);
  }
  TVClass_SVQ_ClauselTransition* ClauselTransition() const {
    return GetChild<TVClass_SVQ_ClauselTransition>(6);
  }
  TVClass_SVQ_ClauselAttributes* ClauselAttributes() const {
    return GetChild<TVClass_SVQ_ClauselAttributes>(7);
  }
  TVClass_SVQ_SearchDef* ClauselMainMust() const;
  TVClass_SVQ_SearchDef* ClauselMainOEDef() const;
  TVClass_SVQ_SearchDef* ClauselAttrMust() const;
  TVClass_SVQ_SearchDef* ClauselAttrOEDef() const;

  bool DefIsEmpty() const { return ClauselDef()->DefIsEmpty(); }
  void Prepare();
  // Tests the clause against a field content coded after the dictionary
  // FieldDict; the tree's dictionary finder resolves the dictionaries.
  // Without RebuildTree the caller guarantees that the tree holds this content.
  bool ClauselTrue(TVorlixTreeSEP3& TheSEP3Tree, const QString& FieldDict, const QString& FieldInh,
                   bool RebuildTree);
  // The index of the first of ClauselDefs that the field matches; -1 for none.
  // AFinder resolves dictionaries; nil takes the system registration.
  qint32 ExecuteSingleClausel(const TVClass_Record* ARecord,
                              const TVClass_TableStructure* ATabStruct,
                              const QString& AClauselField, const QStringList& ClauselDefs,
                              const IDictionaryFinder* AFinder = nullptr);

  // Set by the executor.
  qint32 FieldNr = -1;
  QString FieldDict;
  qint32 ParamIdx = -1;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 322; }
  void AfterAddCollectionItem(qint32 AIndex) override;
  void AfterUserAddCollectionItem() override;
  void TreeViewUI_CreateChildNodes() override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

protected:
  void CreateRuntimeFields() override;
  void InitHelp() override { SetHelpClassID(6364); }
};

class TVClass_SVQ_Clausels : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Clausels, TV_Vorlix)
public:
  TVClass_SVQ_Clausel* Clausel(qint32 AIndex) const {
    return static_cast<TVClass_SVQ_Clausel*>(CollectionItemClass(AIndex));
  }
  void Prepare();

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 322; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;

protected:
  void InitClassProperties() override;
};

// Orders clauses by FieldNr, so that all clauses of one field are tested on one tree.
class TSVQ_ClauselComparer {
public:
  int Compare(const TVClass_SVQ_Clausel* ALeft, const TVClass_SVQ_Clausel* ARight) const {
    return ALeft->FieldNr < ARight->FieldNr ? -1 : ALeft->FieldNr > ARight->FieldNr ? 1 : 0;
  }
  bool operator()(const TVClass_SVQ_Clausel* ALeft, const TVClass_SVQ_Clausel* ARight) const {
    return Compare(ALeft, ARight) < 0;
  }
};

// ---------------------------------------------------------------------------
// Shared by the definition and operation classes of a layer query

// The layer query (class 857) that holds AItem; nil outside one.
TV_Vorlix* SVQ_LayerQueryOf(const TV_Vorlix* AItem);
// Property 1 of AItem becomes the smallest positive id that no item of its
// collection uses; with AOnlyWhenUsed only when its id is held more than once.
void SVQ_GiveFreeID(TV_Vorlix* AItem, bool AOnlyWhenUsed);
// Item class, frame option 9, hint 3256, no minimum.
void SVQ_CollectionInfo(TCollectionOptions& AOptions, TV_VorlixClass AItemClass);
// Stores the message of text ATextID in ValidInfo and returns false.
bool SVQ_Invalid(TTV_ValidInfo& ValidInfo, quint16 ATextID);
// The enclosing layer query's answer; true outside one.
bool SVQ_LayerQueryValid(TV_Vorlix* AItem, TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo);
bool SVQ_LayerQueryCanDelete(TV_Vorlix* ACollection, TV_Object* AItem, QString& AMessageText);
// Sets the sort positions of the children AIdents to 1, 2, ...
void SVQ_SetSortIDs(TV_Vorlix* AOwner, std::initializer_list<quint8> AIdents);
