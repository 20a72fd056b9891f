// Comparison of two object trees into two result trees, synchronisation of the
// left side with the right one, and duplicates among collection items.
#include "core/TV_OBJ.h"

#include <unordered_set>

class TVClass_VorlixCompareResult : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixCompareResult, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixCompareResult, TV_Vorlix, {})

TV_VorlixClass VorlixCompareResultClass() {
  return &TVClass_VorlixCompareResult::StaticClass();
}

namespace {

using CS = TClassCompareState;

void SetState(TV_Vorlix* AObject, CS AState) {
  AObject->Compare_NeedCompareInfo().FCompareState = AState;
}

bool AllChildrenSame(const TV_Vorlix* AObject) {
  for (TV_Object* item : *AObject) {
    const TV_Vorlix* child = AsVorlix(item);
    if (child && child->Compare_GetCompareState() != CS::ccmpst_SameClass) return false;
  }
  return true;
}

bool IsCollection(const TV_Vorlix* AObject) {
  return AObject->CollectionClassType() != nullptr;
}

// A parent whose only difference was below it becomes equal once all its
// children are.
void PropagateUp(const TV_Vorlix* AResultItem) {
  for (TV_Vorlix* p = AResultItem->ParentVorlix;
       p && p->Compare_GetCompareState() == CS::ccmpst_SameClassChildsDifferent;
       p = p->ParentVorlix) {
    if (!AllChildrenSame(p)) break;
    SetState(p, CS::ccmpst_SameClass);
  }
}

TV_Vorlix* StandsAgainst(const TV_Vorlix* AResultItem) {
  const TV_VorlixCompare* info = AResultItem ? AResultItem->Compare_CompareInfo() : nullptr;
  return info ? info->FCompareClass : nullptr;
}

// Two result collections whose items all match but whose sources differ hold
// the same items in another order. A collection whose own properties differ
// keeps that state: it is a difference the order does not explain.
void OrderCheck(const TV_Vorlix* L, const TV_Vorlix* R) {
  TV_Vorlix* lp = L->ParentVorlix;
  TV_Vorlix* rp = R->ParentVorlix;
  if (!lp || !rp || !IsCollection(lp) || !IsCollection(rp)) return;
  if (!AllChildrenSame(lp) || !AllChildrenSame(rp)) return;
  if (lp->Compare_GetCompareState() == CS::ccmpst_SameClassPropsDifferent ||
      rp->Compare_GetCompareState() == CS::ccmpst_SameClassPropsDifferent)
    return;
  const TV_Vorlix* ls = StandsAgainst(lp);
  const TV_Vorlix* rs = StandsAgainst(rp);
  if (!ls || !rs || Compare_IdenticalOneWay(ls, rs)) return;
  SetState(lp, CS::ccmpst_DifferentItemsOrder);
  SetState(rp, CS::ccmpst_DifferentItemsOrder);
}

void CollectSubtree(const TV_Vorlix* AObject, std::unordered_set<const TV_Vorlix*>& ASet) {
  ASet.insert(AObject);
  for (TV_Object* item : *AObject) {
    if (const TV_Vorlix* child = AsVorlix(item)) CollectSubtree(child, ASet);
  }
}

// Clears every link of ATree's records that points into ASet, so that no
// result item keeps a link to a result item about to be freed.
void DropLinksInto(TV_Vorlix* ATree, const std::unordered_set<const TV_Vorlix*>& ASet) {
  if (TV_VorlixCompare* info = ATree->Compare_CompareInfo()) {
    if (ASet.count(info->FCompareResultClass)) info->FCompareResultClass = nullptr;
    if (ASet.count(info->FCompareClass)) info->FCompareClass = nullptr;
  }
  for (TV_Object* item : *ATree) {
    if (TV_Vorlix* child = AsVorlix(item)) DropLinksInto(child, ASet);
  }
}

} // namespace

// ---------------------------------------------------------------------------
// The record

void TV_Vorlix::Compare_VorlixCompareClear() {
  FVorlixCompare.reset();
  for (TV_Object* item : *this) {
    if (TV_Vorlix* child = AsVorlix(item)) child->Compare_VorlixCompareClear();
  }
}

TClassCompareState TV_Vorlix::Compare_GetCompareState() const {
  return FVorlixCompare ? FVorlixCompare->FCompareState : CS::ccmpst_Unknown;
}

TClassCompareState TV_Vorlix::Compare_GetCompareClassCompareState() const {
  if (!Compare_HasCompareClassCompareInfo()) return CS::ccmpst_Unknown;
  return FVorlixCompare->FCompareResultClass->Compare_GetCompareState();
}

TV_Vorlix* TV_Vorlix::Compare_FindParentClass(TClassCompareState ACompareState) const {
  for (TV_Vorlix* p = ParentVorlix; p && p->Compare_HasCompareInfo(); p = p->ParentVorlix) {
    if (p->Compare_GetCompareState() == ACompareState) return p;
  }
  return nullptr;
}

bool TV_Vorlix::Compare_CanShowDifferenceDetails() const {
  if (GetDisplayCompareFrame()) return true;
  const TClassCompareState state = Compare_GetCompareState();
  if (IsCollection(this)) return state == CS::ccmpst_DifferentItemsOrder;
  return state != CS::ccmpst_SameClassChildsDifferent;
}

// ---------------------------------------------------------------------------
// Comparison

TV_Vorlix* TV_Vorlix::Compare_AddResultItem(const TV_Vorlix* ASource, TV_Vorlix* AResultParent) {
  std::unique_ptr<TV_Vorlix> result = CreateCopyTarget(&ASource->ClassType(), AResultParent);
  TV_Vorlix* item = result.get();
  item->SetIdent(ASource->Ident());
  AResultParent->Insert(std::move(result));
  item->SortID = ASource->SortID == 0 ? 0 : AResultParent->Count();
  item->CreateRuntimeFields();
  item->AssignRuntime(ASource);
  return item;
}

void TV_Vorlix::Compare_Pass(TV_Vorlix* L, TV_Vorlix* R, TV_Vorlix* LR, TV_Vorlix* RR,
                             bool ASecondPass) {
  const bool coll = IsCollection(L) && IsCollection(R);
  // The results go into LR and RR, so L's list stays as it is during the walk.
  for (TV_Object* item : *L) {
    if (item->Is<TV_Property>()) {
      LR->Insert(TV_Object::Create(*static_cast<const TV_Property*>(item)));
      continue;
    }
    TV_Vorlix* X = AsVorlix(item);
    if (!X) continue;

    if (const TV_VorlixCompare* paired = X->FVorlixCompare.get()) {
      // Paired from the other side in the first pass.
      if (paired->FCompareState != CS::ccmpst_SameClass && paired->FCompareClass &&
          paired->FMyCompareResultClass && paired->FCompareResultClass)
        Compare_Pass(X, paired->FCompareClass, paired->FMyCompareResultClass,
                     paired->FCompareResultClass, ASecondPass);
      continue;
    }

    TV_Vorlix* XR = Compare_AddResultItem(X, LR);
    TV_Vorlix* Y = nullptr;
    bool equal = false;
    if (coll) {
      Y = X->FindCollectionCompareItem(R, equal);
    } else {
      // Items of one ident never pair twice, even where a list repeats an ident.
      TV_Vorlix* candidate = AsVorlix(R->GetObject(X->Ident()));
      if (candidate && &candidate->ClassType() == &X->ClassType() &&
          !candidate->Compare_HasCompareInfo()) {
        Y = candidate;
        equal = Compare_IdenticalOneWay(X, Y);
      }
    }

    if (Y) {
      TV_Vorlix* YR = Compare_AddResultItem(Y, RR);
      TV_VorlixCompare& x = X->Compare_NeedCompareInfo();
      x.FCompareClass = Y;
      x.FCompareResultClass = YR;
      x.FMyCompareResultClass = XR;
      TV_VorlixCompare& y = Y->Compare_NeedCompareInfo();
      y.FCompareClass = X;
      y.FCompareResultClass = XR;
      y.FMyCompareResultClass = YR;
      if (equal) {
        XR->AssignClass(X);
        YR->AssignClass(Y);
        for (TV_Vorlix* o : {X, XR, Y, YR})
          SetState(o, CS::ccmpst_SameClass);
        XR->Compare_NeedCompareInfo().FCompareClass = Y;
        YR->Compare_NeedCompareInfo().FCompareClass = X;
        Compare_MarkPair(XR, YR, CS::ccmpst_SameClass);
        Compare_MarkPair(YR, XR, CS::ccmpst_SameClass);
      } else {
        const CS state = Compare_PropertiesEqual(X, Y) ? CS::ccmpst_SameClassChildsDifferent
                                                       : CS::ccmpst_SameClassPropsDifferent;
        for (TV_Vorlix* o : {X, XR, Y, YR})
          SetState(o, state);
        TV_VorlixCompare& xr = XR->Compare_NeedCompareInfo();
        xr.FCompareClass = Y;
        xr.FCompareResultClass = YR;
        TV_VorlixCompare& yr = YR->Compare_NeedCompareInfo();
        yr.FCompareClass = X;
        yr.FCompareResultClass = XR;
        Compare_Pass(X, Y, XR, YR, ASecondPass);
      }
    } else {
      // Present on this side only: new here, a placeholder copy on the other side.
      XR->AssignClass(X);
      TV_Vorlix* YR = Compare_AddResultItem(X, RR);
      YR->AssignClass(X);
      Compare_MarkPair(XR, YR, CS::ccmpst_NewChildClass);
      SetState(XR, CS::ccmpst_NewClass);
      Compare_MarkPair(YR, XR, CS::ccmpst_MissingChildClass);
      SetState(YR, CS::ccmpst_MissingClass);
      YR->Compare_NeedCompareInfo().FCompareClass = X;
    }
  }

  // Only the order can be left as a difference of a collection whose
  // properties and items all match.
  if (ASecondPass && coll && LR->Compare_GetCompareState() == CS::ccmpst_SameClassChildsDifferent &&
      AllChildrenSame(LR)) {
    if (L->CollectionOrderImportant()) {
      SetState(LR, CS::ccmpst_DifferentItemsOrder);
      SetState(RR, CS::ccmpst_DifferentItemsOrder);
    } else {
      SetState(LR, CS::ccmpst_SameClass);
      SetState(RR, CS::ccmpst_SameClass);
      PropagateUp(LR);
      PropagateUp(RR);
    }
  }
  LR->AfterInitClass();
  RR->AfterInitClass();
}

void TV_Vorlix::Compare_CompareClasses(TV_Vorlix* ACompareClass, TV_Vorlix* ALeftResult,
                                       TV_Vorlix* ARightResult) {
  if (!ACompareClass || !ALeftResult || !ARightResult) return;
  std::unique_ptr<TV_Vorlix> holderA = Create<TV_Vorlix>();
  std::unique_ptr<TV_Vorlix> holderB = Create<TV_Vorlix>();
  // The holders only borrow the two objects: they hand them back before they
  // die, also when a hook raises.
  struct TBorrow {
    TV_Vorlix* Holder;
    ~TBorrow() {
      for (auto& item : Holder->FItems)
        (void)item.release();
      Holder->FItems.clear();
    }
  };
  holderA->FItems.emplace_back(this);
  TBorrow borrowA{holderA.get()};
  holderB->FItems.emplace_back(ACompareClass);
  TBorrow borrowB{holderB.get()};
  struct TClearRecords {
    TV_Vorlix* A;
    TV_Vorlix* B;
    ~TClearRecords() {
      A->Compare_VorlixCompareClear();
      B->Compare_VorlixCompareClear();
    }
  } clearRecords{this, ACompareClass};

  Compare_Pass(holderA.get(), holderB.get(), ALeftResult, ARightResult, false);
  Compare_Pass(holderB.get(), holderA.get(), ARightResult, ALeftResult, true);

  // Upward look-ups from result items see the owners of the source objects.
  ALeftResult->ParentVorlix = ParentVorlix;
  ARightResult->ParentVorlix = ACompareClass->ParentVorlix;
}

TV_Vorlix* TV_Vorlix::FindCollectionCompareItem(TV_Vorlix* ASourceCollection,
                                                bool& AItemsEqual) const {
  AItemsEqual = false;
  if (!ASourceCollection) return nullptr;
  QString key;
  const bool keyed = CollectionCompareItemID(key);
  for (TV_Object* item : *ASourceCollection) {
    TV_Vorlix* candidate = AsVorlix(item);
    if (!candidate || candidate->Compare_HasCompareInfo()) continue;
    if (keyed) {
      QString candidateKey;
      if (!candidate->CollectionCompareItemID(candidateKey) || candidateKey != key) continue;
      AItemsEqual = Compare_IdenticalOneWay(this, candidate);
      return candidate;
    }
    if (Compare_IdenticalOneWay(this, candidate)) {
      AItemsEqual = true;
      return candidate;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Synchronisation

void TV_Vorlix::Compare_SynchronizeRightClass(TV_Vorlix* ARightCompareClass) {
  TV_Vorlix* R = ARightCompareClass;
  if (!R) return;
  const TClassCompareState state = Compare_GetCompareState();
  if (state == CS::ccmpst_NewClass) {
    TV_Vorlix* leftSource = StandsAgainst(R);
    if (!leftSource || !leftSource->ParentVorlix) return;
    leftSource->ParentVorlix->FreeI(leftSource);
    R->Compare_NeedCompareInfo().FCompareClass = nullptr;
    SetState(this, CS::ccmpst_SameClass);
    SetState(R, CS::ccmpst_SameClass);
    OrderCheck(this, R);
    PropagateUp(this);
    PropagateUp(R);
    if (R->ParentVorlix) {
      // This item keeps its place; its links into the freed placeholder go.
      std::unordered_set<const TV_Vorlix*> freed;
      CollectSubtree(R, freed);
      DropLinksInto(this, freed);
      R->FreeMySelf();
    }
    return;
  }
  if (state != CS::ccmpst_SameClassChildsDifferent && state != CS::ccmpst_SameClassPropsDifferent &&
      state != CS::ccmpst_MissingClass && state != CS::ccmpst_DifferentItemsOrder)
    return;
  TV_Vorlix* rightSource = StandsAgainst(this);
  if (!rightSource) return;
  if (state == CS::ccmpst_MissingClass && !StandsAgainst(R)) {
    // Present on the right only: a copy goes into the left source parent.
    TV_Vorlix* leftParent = StandsAgainst(R->ParentVorlix);
    if (!leftParent) return;
    TV_Vorlix* copy = leftParent->AddClassCopyToCollection(rightSource);
    // A declared child keeps its ident, so that the two sides pair again.
    copy->SetIdent(rightSource->Ident());
    R->Compare_NeedCompareInfo().FCompareClass = copy;
  }
  Compare_AssignCompareRightClass(R);
}

void TV_Vorlix::Compare_AssignCompareRightClass(TV_Vorlix* ARightCompareClass) {
  TV_Vorlix* R = ARightCompareClass;
  if (!R) return;
  TV_Vorlix* rightSource = StandsAgainst(this);
  TV_Vorlix* leftSource = StandsAgainst(R);
  if (!rightSource || !leftSource) return;
  leftSource->AssignClass(rightSource);

  std::unique_ptr<TV_Vorlix> h1 = CreateRoot(VorlixCompareResultClass());
  std::unique_ptr<TV_Vorlix> h2 = CreateRoot(VorlixCompareResultClass());
  rightSource->Compare_CompareClasses(leftSource, h1.get(), h2.get());
  auto takeOver = [](TV_Vorlix* ATarget, TV_Vorlix* AHolder) {
    TV_Vorlix* fresh = AsVorlix(AHolder->Count() > 0 ? AHolder->At(0) : nullptr);
    if (!fresh) return;
    ATarget->FreeAll();
    fresh->MoveStructureTo(ATarget);
    if (const TV_VorlixCompare* info = fresh->Compare_CompareInfo())
      ATarget->Compare_NeedCompareInfo().Assign(*info);
  };
  takeOver(this, h1.get());
  takeOver(R, h2.get());
  Compare_NeedCompareInfo().FCompareResultClass = R;
  R->Compare_NeedCompareInfo().FCompareResultClass = this;
  OrderCheck(this, R);
  PropagateUp(this);
  PropagateUp(R);
}

// ---------------------------------------------------------------------------
// Duplicates among collection items

bool TV_Vorlix::IsDuplicateCollectionItem() const {
  if (!ParentVorlix) return false;
  for (TV_Object* item : *ParentVorlix) {
    const TV_Vorlix* sibling = AsVorlix(item);
    if (sibling && sibling != this && Compare_ClassIdenticalWith(sibling)) return true;
  }
  return false;
}

bool TV_Vorlix::IsDuplicateCollectionItemByProperty(qint32 APropertyIdent) const {
  if (!ParentVorlix || APropertyIdent < 0 || APropertyIdent > Count() - 1) return false;
  const TV_Object* own = GetObject(static_cast<quint8>(APropertyIdent));
  if (!own || !own->Is<TV_Property>()) return false;
  const QVariant value = static_cast<const TV_Property*>(own)->VariantValue();
  for (TV_Object* item : *ParentVorlix) {
    const TV_Vorlix* sibling = AsVorlix(item);
    if (!sibling || sibling == this) continue;
    const TV_Object* other = sibling->GetObject(static_cast<quint8>(APropertyIdent));
    if (!other || &other->ClassType() != &own->ClassType()) return false;
    if (VarSameValue(static_cast<const TV_Property*>(other)->VariantValue(), value)) return true;
  }
  return false;
}

void TV_Vorlix::RemoveDuplicateCollectionItems() {
  qint32 i = 0;
  while (i < Count()) {
    const TV_Vorlix* item = AsVorlix(At(i));
    if (item && item->IsDuplicateCollectionItem())
      AtFree(i);
    else
      ++i;
  }
}
