// The persistent object: declaration, creation kinds, access by identifier,
// loading from a stored tree, copies and the item list.
#include "core/TV_OBJ.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QPoint>
#include <QRect>


namespace {

// Two small persistent classes in the form every class of the program uses.
class TVClass_TestLayer : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TestLayer, TV_Vorlix)
public:
  // What the initialiser saw, to tell the creation kinds apart.
  TV_Vorlix* ParentSeenByInit = nullptr;
  int InitHelpCalls = 0;
  // What the load hooks saw stored, by identifier 1 to 4.
  std::vector<bool> StoredSeenByHooks;

protected:
  void InitClassProperties() override {
    ParentSeenByInit = ParentVorlix;
    inherited::InitClassProperties();
  }
  void InitHelp() override {
    ++InitHelpCalls;
    StoredSeenByHooks.clear();
    for (quint8 ident = 1; ident <= 4; ++ident)
      StoredSeenByHooks.push_back(LoaderHasClass(ident));
  }
};

VORLIX_IMPLEMENT_CLASS(TVClass_TestLayer, TV_Vorlix, {
  // ident  type                         default  JSON key
  {1,       VType<TV_PropertyString>,    "Sand",  "Name"},
  {2,       VType<TV_PropertyReal>,      1.5,     "Depth"},
  {3,       VType<TV_PropertyInt32>,     7,       "Count"},
  {4,       VType<TV_PropertyByte>,      true,    "Visible"},
})

class TVClass_TestBorehole : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TestBorehole, TV_Vorlix)
};

VORLIX_IMPLEMENT_CLASS(TVClass_TestBorehole, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyString>,     "B1",    "Name"},
  {2,       VType<TV_PropertyWord16>,     300,     "Level"},
  {3,       VType<TVClass_TestLayer>,     {},      "TopLayer"},
  {4,       VType<TV_PropertyStream>,     {},      "Picture"},
  {5,       VType<TVClass_TestLayer>,     {},      "BaseLayer"},
})

// A class whose differences a frame of its own shows in detail.
class TVClass_TestWithCompareFrame : public TVClass_TestLayer {
  VORLIX_CLASS(TVClass_TestWithCompareFrame, TVClass_TestLayer)
public:
  TVorlixFrameClass GetDisplayCompareFrame() const override {
    return VorlixFrameClassNamed(QStringLiteral("TVFRM_TestLayer"));
  }
};

VORLIX_IMPLEMENT_CLASS(TVClass_TestWithCompareFrame, TVClass_TestLayer, {})

std::vector<quint8> Idents(const TV_Vorlix& AObject) {
  std::vector<quint8> idents;
  for (TV_Object* item : AObject) idents.push_back(item->Ident());
  return idents;
}

template <class T> std::unique_ptr<T> StoredProperty(quint8 AIdent, const QVariant& AValue) {
  auto property = std::make_unique<T>();
  property->SetIdent(AIdent);
  property->SetVariantValue(AValue);
  return property;
}

std::unique_ptr<TV_VorlixLoaded> Shadow(quint16 AClassID = 0) {
  auto shadow = TV_Vorlix::Create<TV_VorlixLoaded>();
  shadow->LoadedVorlixClassID = AClassID;
  return shadow;
}

} // namespace

TEST(PersistentObject, DeclaresItemsInOrderWithDefaults) {
  auto hole = TV_Vorlix::CreateRoot<TVClass_TestBorehole>();
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{1, 2, 3, 4, 5}));
  EXPECT_EQ(hole->GetPVString(1), "B1");
  EXPECT_EQ(hole->GetPVWord16(2), 300);
  auto* top = hole->GetChild<TVClass_TestLayer>(3);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->ParentVorlix, hole.get());
  EXPECT_EQ(top->GetPVString(1), "Sand");
  EXPECT_DOUBLE_EQ(top->GetPVReal(2), 1.5);
  EXPECT_EQ(top->GetPVInt32(3), 7);
  EXPECT_TRUE(top->GetPVBoolean(4));
  EXPECT_EQ(top->GetPVByte(4), 1);
  EXPECT_EQ(hole->GetStreamProperty(4), nullptr);
}

TEST(PersistentObject, CreationKinds) {
  auto parent = TV_Vorlix::CreateRoot<TVClass_TestBorehole>();
  struct Case {
    const char* Name;
    std::unique_ptr<TVClass_TestLayer> Object;
    TV_Vorlix* ExpectedParent;
    TV_Vorlix* ExpectedParentSeenByInit;
    int ExpectedInitHelpCalls;
  };
  Case cases[] = {
      {"Create", TV_Vorlix::Create<TVClass_TestLayer>(), nullptr, nullptr, 0},
      {"CreateRoot", TV_Vorlix::CreateRoot<TVClass_TestLayer>(), nullptr, nullptr, 1},
      {"CreateLocal", TV_Vorlix::CreateLocal<TVClass_TestLayer>(), nullptr, nullptr, 1},
      {"CreateGlobal", TV_Vorlix::CreateGlobal<TVClass_TestLayer>(), nullptr, nullptr, 1},
      {"CreateRuntime", TV_Vorlix::CreateRuntime<TVClass_TestLayer>(), nullptr, nullptr, 1},
      {"CreateRuntime(parent)", TV_Vorlix::CreateRuntime<TVClass_TestLayer>(parent.get()),
       parent.get(), nullptr, 1},
      {"CreateRuntimeClass", parent->CreateRuntimeClass<TVClass_TestLayer>(), parent.get(),
       parent.get(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Object->Count(), 4);
    EXPECT_EQ(c.Object->ParentVorlix, c.ExpectedParent);
    EXPECT_EQ(c.Object->ParentSeenByInit, c.ExpectedParentSeenByInit);
    EXPECT_EQ(c.Object->InitHelpCalls, c.ExpectedInitHelpCalls);
    EXPECT_EQ(c.Object->SortID, 0);
    EXPECT_EQ(c.Object->StateIndex, -1);
    EXPECT_EQ(c.Object->HelpClassID(), -1);
    // None of the constructors inserts the object into its parent.
    EXPECT_EQ(parent->IndexOf(c.Object.get()), -1);
  }
}

TEST(PersistentObject, MissingIdentifierReadsAsZeroAndWritesNothing) {
  auto layer = TV_Vorlix::Create<TVClass_TestLayer>();
  EXPECT_EQ(layer->GetPVString(99), "0");
  EXPECT_FALSE(layer->GetPropertyValueVariant(99).isValid());
  EXPECT_EQ(layer->GetPVInt32(99), 0);
  EXPECT_FALSE(layer->GetPVBoolean(99));
  EXPECT_EQ(layer->GetPropertyValueEnum(99).metaType().id(), QMetaType::UChar);
  layer->SetPVString(99, "x");
  EXPECT_EQ(layer->Count(), 4);
}

TEST(PersistentObject, ValueConversionsByIdentifier) {
  auto layer = TV_Vorlix::Create<TVClass_TestLayer>();
  layer->SetPVString(4, "300"); // a text into the byte flag keeps the low 8 bits
  EXPECT_EQ(layer->GetPVByte(4), 44);
  layer->SetPVBoolean(1, true); // a Boolean into a text property stores "1"
  EXPECT_EQ(layer->GetPVString(1), "1");
  layer->SetPVBoolean(4, false);
  EXPECT_EQ(layer->GetPVByte(4), 0);
  layer->SetPVString(2, "2.25");
  EXPECT_DOUBLE_EQ(layer->GetPVReal(2), 2.25);
  layer->SetPVReal(3, 2.5); // reals become integers by rounding halves to even
  EXPECT_EQ(layer->GetPVInt32(3), 2);

  // A text that is no number raises and keeps the old value.
  layer->SetPVInt32(3, 11);
  EXPECT_THROW(layer->SetPVString(3, "eleven"), EVariantTypeCastError);
  EXPECT_EQ(layer->GetPVInt32(3), 11);
  layer->SetPVString(1, "abc");
  EXPECT_THROW(layer->GetPVInt32(1), EVariantTypeCastError);
}

TEST(PersistentObject, LoadTakesStoredValuesByIdentifierInDeclaredOrder) {
  auto shadow = Shadow();
  // Stored in another order, with an unknown identifier and with property 3
  // stored as a 16-bit integer where the class now declares 32 bits.
  shadow->Insert(StoredProperty<TV_PropertyByte>(4, 0));
  shadow->Insert(StoredProperty<TV_PropertyInt16>(3, 99));
  shadow->Insert(StoredProperty<TV_PropertyString>(77, "unknown"));
  shadow->Insert(StoredProperty<TV_PropertyString>(1, "Clay"));

  auto layer = TV_Vorlix::Create<TVClass_TestLayer>();
  layer->LoadFromShadow(std::move(shadow));
  EXPECT_EQ(Idents(*layer), (std::vector<quint8>{1, 2, 3, 4}));
  EXPECT_EQ(layer->GetPVString(1), "Clay");
  EXPECT_DOUBLE_EQ(layer->GetPVReal(2), 1.5); // missing: default
  EXPECT_EQ(layer->GetPVInt32(3), 7);         // other type: default
  EXPECT_FALSE(layer->GetPVBoolean(4));       // stored 0 wins over the default
  EXPECT_EQ(layer->InitHelpCalls, 1);
  // During the load the hooks see what was stored, taken over or not.
  EXPECT_EQ(layer->StoredSeenByHooks, (std::vector<bool>{true, false, true, true}));
  EXPECT_FALSE(layer->LoaderHasClass(1)); // the shadow is gone after the load
}

TEST(PersistentObject, LoadTakesTheFirstOfRepeatedIdentifiers) {
  // A stream may hold an identifier twice; the first item counts, wherever
  // the previous find stopped.
  auto shadow = Shadow();
  shadow->Insert(StoredProperty<TV_PropertyReal>(2, 4.0));
  shadow->Insert(StoredProperty<TV_PropertyString>(1, "First"));
  shadow->Insert(StoredProperty<TV_PropertyReal>(2, 9.0));
  shadow->Insert(StoredProperty<TV_PropertyString>(1, "Second"));
  shadow->Insert(StoredProperty<TV_PropertyInt32>(3, 5));

  auto layer = TV_Vorlix::Create<TVClass_TestLayer>();
  layer->LoadFromShadow(std::move(shadow));
  EXPECT_EQ(layer->GetPVString(1), "First");
  EXPECT_DOUBLE_EQ(layer->GetPVReal(2), 4.0);
  EXPECT_EQ(layer->GetPVInt32(3), 5);
  EXPECT_EQ(Idents(*layer), (std::vector<quint8>{1, 2, 3, 4}));
}

TEST(PersistentObject, LoadBuildsDeclaredChildrenFromTheirStoredPart) {
  auto stored = Shadow();
  auto storedLayer = Shadow();
  storedLayer->SetIdent(5);
  storedLayer->Insert(StoredProperty<TV_PropertyReal>(2, 12.25));
  stored->Insert(std::move(storedLayer));
  stored->Insert(StoredProperty<TV_PropertyString>(1, "KB 7"));

  auto hole = TV_Vorlix::Create<TVClass_TestBorehole>();
  hole->LoadFromShadow(std::move(stored));
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{1, 2, 3, 4, 5}));
  EXPECT_EQ(hole->GetPVString(1), "KB 7");
  auto* base = hole->GetChild<TVClass_TestLayer>(5);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->ParentVorlix, hole.get());
  EXPECT_DOUBLE_EQ(base->GetPVReal(2), 12.25);
  EXPECT_EQ(base->GetPVString(1), "Sand");
  EXPECT_DOUBLE_EQ(hole->GetChild<TVClass_TestLayer>(3)->GetPVReal(2), 1.5);
}

TEST(PersistentObject, VariantChildTakesTheStoredClassWhenRegistered) {
  static const bool registered = [] {
    RegisterVorlixClass(&TVClass_TestLayer::StaticClass(), 1901);
    return true;
  }();
  ASSERT_TRUE(registered);

  class TVClass_Holder : public TV_Vorlix {
  public:
    static const TV_ClassInfo& StaticClass() {
      static const TV_ClassInfo Info = TV_ClassInfo::Of<TVClass_Holder, TV_Vorlix>("TVClass_Holder");
      return Info;
    }
    const TV_ClassInfo& ClassType() const override { return StaticClass(); }
    TV_Vorlix* Known = nullptr;
    TV_Vorlix* Unknown = nullptr;

  protected:
    void InitClassProperties() override {
      Known = InitVariantVorlixClass(1);
      Unknown = InitVariantVorlixClass(2);
    }
  };

  auto stored = Shadow();
  auto known = Shadow(1901);
  known->SetIdent(1);
  known->Insert(StoredProperty<TV_PropertyString>(1, "Silt"));
  stored->Insert(std::move(known));
  auto unknown = Shadow(1999);
  unknown->SetIdent(2);
  stored->Insert(std::move(unknown));

  auto holder = TV_Vorlix::Create<TVClass_Holder>();
  holder->LoadFromShadow(std::move(stored));
  ASSERT_TRUE(holder->Known->Is<TVClass_TestLayer>());
  EXPECT_EQ(holder->Known->GetPVString(1), "Silt");
  EXPECT_EQ(&holder->Unknown->ClassType(), &TV_Vorlix::StaticClass());
  EXPECT_EQ(holder->Unknown->Ident(), 2);
}

TEST(PersistentObject, DeepCopyHasTheSourceStructure) {
  auto source = TV_Vorlix::CreateRoot<TVClass_TestBorehole>();
  source->SetPVString(1, "KB 9");
  source->GetChild<TVClass_TestLayer>(3)->SetPVReal(2, 4.75);
  source->GetChild<TVClass_TestLayer>(3)->SortID = 12;
  source->PrepareStreamProperty(4);
  source->GetStreamProperty(4)->Write("\x01\x02\x03", 3);
  // An item the class does not declare is copied too.
  source->Insert(StoredProperty<TV_PropertyMemo>(9, "note"));

  auto copy = TV_Vorlix::Create<TVClass_TestLayer>(); // another class on purpose
  copy->AssignClass(source.get());
  EXPECT_EQ(Idents(*copy), (std::vector<quint8>{1, 2, 3, 4, 5, 9}));
  EXPECT_TRUE(copy->Compare_ClassIdenticalWith(source.get()));
  auto* copiedLayer = static_cast<TV_Vorlix*>(copy->GetObject(3));
  EXPECT_NE(copiedLayer, source->GetObject(3));
  EXPECT_EQ(copiedLayer->ParentVorlix, copy.get());
  EXPECT_EQ(copiedLayer->SortID, 12);
  EXPECT_EQ(static_cast<TV_PropertyStream*>(copy->GetObject(4))->Bytes(), QByteArray("\x01\x02\x03"));

  // The copy is independent of its source.
  source.reset();
  EXPECT_EQ(copy->GetPVString(1), "KB 9");
  EXPECT_DOUBLE_EQ(copiedLayer->GetPVReal(2), 4.75);
}

TEST(PersistentObject, AssignClassFromOwnDescendantCopiesBeforeFreeing) {
  auto hole = TV_Vorlix::CreateRoot<TVClass_TestBorehole>();
  auto* top = hole->GetChild<TVClass_TestLayer>(3);
  top->SetPVString(1, "Gravel");
  hole->AssignClass(top); // the source dies with the target's old items
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{1, 2, 3, 4}));
  EXPECT_EQ(hole->GetPVString(1), "Gravel");
  EXPECT_DOUBLE_EQ(hole->GetPVReal(2), 1.5);
}

TEST(PersistentObject, SetObjectWithItsOwnItemMovesItWithoutFreeing) {
  auto hole = TV_Vorlix::CreateRoot<TVClass_TestBorehole>();
  auto* top = hole->GetChild<TVClass_TestLayer>(3);
  top->SetPVString(1, "Marl");
  hole->SetObject(3, top);
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{1, 2, 4, 5, 3}));
  EXPECT_EQ(hole->GetObject(3), top);
  EXPECT_EQ(top->GetPVString(1), "Marl");

  // Under another identifier the item standing there is replaced.
  hole->SetObject(5, top);
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{1, 2, 4, 5}));
  EXPECT_EQ(hole->GetObject(5), top);

  auto stranger = TV_Vorlix::Create<TVClass_TestLayer>();
  EXPECT_THROW(hole->SetObject(6, stranger.get()), Exception);
}

TEST(PersistentObject, SetObjectReplacesAndAppends) {
  auto hole = TV_Vorlix::CreateRoot<TVClass_TestBorehole>();
  auto fresh = TV_Vorlix::Create<TVClass_TestLayer>();
  TVClass_TestLayer* raw = fresh.get();
  hole->SetObject(3, std::move(fresh));
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{1, 2, 4, 5, 3}));
  EXPECT_EQ(hole->GetObject(3), raw);
  EXPECT_EQ(raw->ParentVorlix, hole.get());
  EXPECT_EQ(raw->InitHelpCalls, 1);

  hole->ResetProperties();
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{1, 2, 3, 4, 5}));
}

TEST(PersistentObject, ItemListOwnershipAndRanges) {
  auto hole = TV_Vorlix::CreateRoot<TVClass_TestBorehole>();
  EXPECT_THROW(hole->At(5), EArgumentOutOfRangeException);
  EXPECT_THROW(hole->At(-1), EArgumentOutOfRangeException);
  EXPECT_THROW(hole->AtFree(5), EArgumentOutOfRangeException);
  EXPECT_EQ(hole->Count(), 5);

  // Removing without freeing hands the item back.
  std::unique_ptr<TV_Object> taken = hole->DeleteChildObject(3);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(hole->GetObject(3), nullptr);
  hole->ReInsertObject(std::move(taken));
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{1, 2, 4, 5, 3}));

  // FreeMySelf without a parent leaves the object alive; with one it goes.
  auto orphan = TV_Vorlix::Create<TVClass_TestLayer>();
  orphan->FreeMySelf();
  EXPECT_EQ(orphan->Count(), 4);
  hole->GetChild<TVClass_TestLayer>(5)->FreeMySelf();
  EXPECT_EQ(hole->GetObject(5), nullptr);

  hole->MoveItem(0, 2);
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{2, 4, 1, 3}));
  hole->Exchange(0, 3);
  EXPECT_EQ(Idents(*hole), (std::vector<quint8>{3, 4, 1, 2}));

  TV_VorlixEnumerator e = hole->GetEnumerator();
  EXPECT_THROW(e.Current(), EArgumentOutOfRangeException);
  int seen = 0;
  while (e.MoveNext()) ++seen;
  EXPECT_EQ(seen, 4);
}

TEST(PersistentObject, ExchangeListMovesABlock) {
  struct Case {
    const char* Name;
    qint32 Dest;
    TIntegerList Move;
    bool Result;
    std::vector<quint8> Order;
    qint32 MovedIdx;
  };
  const Case cases[] = {
      {"to the front", 0, {3, 1}, true, {3, 1, 0, 2, 4}, 0},
      {"into the middle", 3, {0, 4}, true, {1, 2, 0, 4, 3}, 2},
      {"to the end", 9, {1}, true, {0, 2, 3, 4, 1}, 4},
      {"end with the last item", 9, {4}, false, {0, 1, 2, 3, 4}, -1},
      {"onto a moved item", 2, {2}, false, {0, 1, 2, 3, 4}, -1},
      {"empty list", 1, {}, false, {0, 1, 2, 3, 4}, -1},
      {"negative destination", -1, {1}, false, {0, 1, 2, 3, 4}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto list = TV_Vorlix::Create<TV_Vorlix>();
    for (quint8 i = 0; i < 5; ++i) {
      auto child = TV_Vorlix::Create<TV_Vorlix>();
      child->SetIdent(i);
      list->Insert(std::move(child));
    }
    qint32 moved = -1;
    EXPECT_EQ(list->ExchangeList(c.Dest, c.Move, moved), c.Result);
    EXPECT_EQ(Idents(*list), c.Order);
    EXPECT_EQ(moved, c.MovedIdx);
  }
  auto list = TV_Vorlix::Create<TV_Vorlix>();
  list->Insert(TV_Vorlix::Create<TV_Vorlix>());
  qint32 moved = -1;
  EXPECT_THROW(list->ExchangeList(0, {5}, moved), EArgumentOutOfRangeException);
}

TEST(PersistentObject, ExclusiveFlagAmongSiblings) {
  auto list = TV_Vorlix::Create<TV_Vorlix>();
  std::vector<TVClass_TestLayer*> layers;
  for (int i = 0; i < 3; ++i) {
    auto layer = TV_Vorlix::Create<TVClass_TestLayer>();
    layer->ParentVorlix = list.get();
    layers.push_back(layer.get());
    list->Insert(std::move(layer));
  }
  layers[1]->SetPVBoolean_ExclusiveInCollection(4, true);
  EXPECT_FALSE(layers[0]->GetPVBoolean(4));
  EXPECT_TRUE(layers[1]->GetPVBoolean(4));
  EXPECT_FALSE(layers[2]->GetPVBoolean(4));
  layers[0]->SetPVBoolean(4, true);
  layers[1]->SetPVBoolean_ExclusiveInCollection(4, false);
  EXPECT_TRUE(layers[0]->GetPVBoolean(4));
  EXPECT_FALSE(layers[1]->GetPVBoolean(4));
}

TEST(PersistentObject, RuntimeCopyFollowsItsSource) {
  auto owner = TV_Vorlix::CreateRoot<TVClass_TestBorehole>();
  auto source = TV_Vorlix::CreateRoot<TVClass_TestLayer>();
  std::unique_ptr<TV_Vorlix> runtime;
  owner->CheckAssignRuntimeClass(source.get(), runtime);
  ASSERT_NE(runtime, nullptr);
  EXPECT_EQ(runtime->ParentVorlix, owner.get());
  EXPECT_EQ(owner->IndexOf(runtime.get()), -1);
  source->SetPVString(1, "Peat");
  owner->CheckAssignRuntimeClass(source.get(), runtime);
  EXPECT_EQ(runtime->GetPVString(1), "Peat");
  owner->CheckAssignRuntimeClass(nullptr, runtime);
  EXPECT_EQ(runtime, nullptr);
}

TEST(PersistentObject, PathsBelowTheProgramDataFolderAreStoredWithTheMacro) {
  const QByteArray previous = qgetenv("VORLIX_ROOT");
  qputenv("VORLIX_ROOT", "/srv/Vorlix/");
  auto layer = TV_Vorlix::Create<TVClass_TestLayer>();
  layer->SetPVPathString(1, "/srv/Vorlix/Layouts/log.vlo");
  EXPECT_EQ(layer->GetPVString(1), "$%VORLIXROOT$/Layouts/log.vlo");
  EXPECT_EQ(layer->GetPVPathString(1), "/srv/Vorlix/Layouts/log.vlo");
  layer->SetPVPathString(1, "/srv/VorlixOther/a.vlo"); // not below the folder
  EXPECT_EQ(layer->GetPVString(1), "/srv/VorlixOther/a.vlo");
  layer->SetPVString(1, "$%vorlixroot$\\x.sys");
  EXPECT_EQ(layer->GetPVPathString(1), "/srv/Vorlix/x.sys");
  if (previous.isNull()) qunsetenv("VORLIX_ROOT");
  else qputenv("VORLIX_ROOT", previous);
}

// Hooks that later subsystems override: the base takes nothing from JSON,
// offers no dialog, draws nothing and names no comparison frame.
TEST(PersistentObject, HooksOfLaterSubsystemsHaveTheirBaseBehaviour) {
  auto layer = TV_Vorlix::Create<TVClass_TestLayer>();
  layer->AssignPropertiesFromJSON(QJsonObject{{"Name", "Clay"}, {"Depth", 3.0}});
  EXPECT_EQ(layer->GetPVString(1), "Sand");
  EXPECT_EQ(layer->GetPVReal(2), 1.5);
  EXPECT_FALSE(layer->DoUserDlgNewCollectionItems(QPoint(10, 20)));
  EXPECT_FALSE(layer->DrawVorlixClass(nullptr, 96, QRect(0, 0, 10, 10), QRect(), nullptr));

  // A difference below an object is shown in detail only by a class that names a frame.
  auto framed = TV_Vorlix::Create<TVClass_TestWithCompareFrame>();
  EXPECT_EQ(layer->GetDisplayCompareFrame(), nullptr);
  ASSERT_NE(framed->GetDisplayCompareFrame(), nullptr);
  EXPECT_EQ(framed->GetDisplayCompareFrame(), VorlixFrameClassNamed(QStringLiteral("TVFRM_TestLayer")));
  EXPECT_EQ(framed->GetDisplayCompareFrame()->Name(), QStringLiteral("TVFRM_TestLayer"));
  const TClassCompareState childrenDiffer = TClassCompareState::ccmpst_SameClassChildsDifferent;
  layer->Compare_NeedCompareInfo().FCompareState = childrenDiffer;
  framed->Compare_NeedCompareInfo().FCompareState = childrenDiffer;
  EXPECT_FALSE(layer->Compare_CanShowDifferenceDetails());
  EXPECT_TRUE(framed->Compare_CanShowDifferenceDetails());
}

TEST(TypedAccess, ReadsAndWritesThroughTheDeclaredClass) {
  auto layer = TV_Vorlix::Create<TVClass_TestLayer>();
  EXPECT_EQ(layer->PV<TV_PropertyString>(1), "Sand");
  EXPECT_EQ(layer->PV<TV_PropertyReal>(2), 1.5);
  layer->SetPV<TV_PropertyString>(1, QStringLiteral("Clay"));
  layer->SetPV<TV_PropertyInt32>(3, 12);
  EXPECT_EQ(layer->GetPVString(1), "Clay");
  EXPECT_EQ(layer->GetPVInt32(3), 12);
  // A missing item reads as the empty value and ignores writes.
  layer->FreeObject(quint8(1));
  EXPECT_EQ(layer->PV<TV_PropertyString>(1), QString());
  layer->SetPV<TV_PropertyString>(1, QStringLiteral("lost"));
  EXPECT_EQ(layer->GetObject(1), nullptr);
}

TEST(TypedAccess, ClassOtherThanTheTableRaisesAtTheFirstCall) {
  auto layer = TV_Vorlix::Create<TVClass_TestLayer>();
  // The table declares 2 as a real and 1 as a string: no quiet conversion.
  EXPECT_THROW(layer->PV<TV_PropertyInt32>(2), EVorlixError);
  EXPECT_THROW(layer->PV<TV_PropertyMemo>(1), EVorlixError);
  EXPECT_THROW(layer->SetPV<TV_PropertyByte>(4 - 1, quint8(1)), EVorlixError);
  EXPECT_EQ(layer->GetPVInt32(3), 7);
  // The item held must match too: a stored tree may hold another class.
  auto shadow = Shadow();
  shadow->Insert(StoredProperty<TV_PropertyInt32>(1, 5));
  auto loaded = TV_Vorlix::Create<TV_Vorlix>();
  loaded->AssignClass(shadow.get());
  EXPECT_EQ(loaded->PV<TV_PropertyInt32>(1), 5);
  EXPECT_THROW(loaded->PV<TV_PropertyString>(1), EVorlixError);
}
