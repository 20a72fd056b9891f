// The class clipboard without a clipboard: the record it holds, the actions
// GetClipboardInfo offers, pasting into objects and collections, and the
// user-registry storage. Round trips through the application clipboard are
// in the window tests.
#include "core/older/TSObject.h"
#include "core/TV_OBJ.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include "VorlixFakeTreeView.h"
#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using enum TClipInsertOption;

class TVClass_ClipItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ClipItem, TV_Vorlix)
public:
  int AfterUserAdds = 0;
  QString GetUserClassName() const override { return GetPVString(1); }
  QString GetClipboardName() const override { return QStringLiteral("Clip item"); }
  quint16 GetClassChangeMsg() const override { return 77; }
  void AfterUserAddCollectionItem() override { ++AfterUserAdds; }
};

// A collection whose options the test sets, and which can refuse additions.
class TVClass_ClipItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ClipItems, TV_Vorlix)
public:
  quint16 MinItems = 0;
  quint16 MaxItems = 0;
  bool RefuseAdd = false;
  bool RefuseDuplicate = false;
  int AfterUserAdds = 0;
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override {
    inherited::GetCollectionClassInfo(AOptions);
    AOptions.CollectionClass = &TVClass_ClipItem::StaticClass();
    AOptions.PropsMsg = 88;
    AOptions.MinItemCount = MinItems;
    AOptions.MaxItemCount = MaxItems;
  }
  bool BeforeUserAddCollectionItem() override { return !RefuseAdd; }
  bool BeforeUserDuplicateCollectionItem(TV_Vorlix*) override { return !RefuseDuplicate; }
  void AfterUserAddCollectionItem() override { ++AfterUserAdds; }

protected:
  void InitClassProperties() override {
    inherited::InitClassProperties();
    LoadClassCollection<TVClass_ClipItem>();
  }
};

// A class whose files carry an identity header.
class TVClass_ClipHeadered : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_ClipHeadered, TV_Vorlix)
public:
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override {
    AOldStreamClassID = 5;
    return StmIdf(QStringLiteral("Vorlix-SystemConfig"));
  }
};

class TVClass_ClipOther : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ClipOther, TV_Vorlix)
};

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ClipItem, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   "",      "Name"},
  {2,       VType<TV_PropertyInt32>,    0,       "Value"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_ClipItems, TV_Vorlix, {
  {0,       VType<TVClass_ClipItem>,    {},      "Item"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_ClipHeadered, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   "",      "Title"},
  {2,       VType<TV_PropertyReal>,     0.0,     "Scale"},
  {3,       VType<TVClass_ClipItems>,   {},      "Items"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_ClipOther, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   "",      "Name"},
})
// clang-format on

QString Names(const TV_Vorlix& ACollection) {
  QStringList names;
  for (TV_Object* item : ACollection)
    names.append(static_cast<TV_Vorlix*>(item)->UserClassName() + u'#' +
                 QString::number(static_cast<TV_Vorlix*>(item)->SortID));
  return names.join(u',');
}

class ClassClipboard : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureRegistered(&TVClass_ClipItem::StaticClass(), 1971);
    EnsureRegistered(&TVClass_ClipItems::StaticClass(), 1972);
    EnsureRegistered(&TVClass_ClipHeadered::StaticClass(), 1973);
    EnsureRegistered(&TVClass_ClipOther::StaticClass(), 1974);
  }

  static TVClass_ClipItems* Fill(TVClass_ClipItems& AItems,
                                 std::initializer_list<const char*> ANames) {
    for (const char* name : ANames)
      AItems.AddClassToCollection<TVClass_ClipItem>()->SetPVString(1, QLatin1String(name));
    return &AItems;
  }
};

TEST_F(ClassClipboard, HoldsTheObjectRecordThatPasteReadsBack) {
  auto object = TV_Vorlix::CreateRoot<TVClass_ClipHeadered>();
  object->SetPVString(1, QStringLiteral("title ü"));
  object->SetPVReal(2, 2.5);
  Fill(*object->GetChild<TVClass_ClipItems>(3), {"a", "b"});

  const QByteArray data = object->ClipboardData();
  // The record itself: mark 1, identifier, class number; no identity header,
  // which the class stream of the same object begins with.
  ASSERT_GE(data.size(), 4);
  EXPECT_EQ(data.left(4), QByteArray("\x01\x00\xB5\x07", 4));
  TVorlixStream classStream;
  object->SaveVorlixClassToStream(classStream);
  EXPECT_TRUE(classStream.Data().endsWith(data));
  EXPECT_GT(classStream.Size(), data.size());

  EXPECT_EQ(GetClipboardDataVorlixClass(data), &TVClass_ClipHeadered::StaticClass());
  // The clipboard may hand back more bytes than were put there.
  for (const QByteArray& held : {data, data + QByteArray(13, '\0')}) {
    std::unique_ptr<TV_Vorlix> pasted = CreateClassFromClipboardData(held);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(&pasted->ClassType(), &TVClass_ClipHeadered::StaticClass());
    EXPECT_EQ(pasted->ParentVorlix, nullptr);
    EXPECT_TRUE(pasted->Compare_ClassIdenticalWith(object.get()));
    EXPECT_EQ(pasted->GetPVString(1), QStringLiteral("title ü"));
  }
}

TEST_F(ClassClipboard, DataThatHoldsNoObjectIsRefused) {
  const QByteArray item = TV_Vorlix::CreateRoot<TVClass_ClipItem>()->ClipboardData();
  QByteArray unknownClass = item;
  unknownClass[2] = '\xFE';
  unknownClass[3] = '\xFF';

  EXPECT_EQ(GetClipboardDataVorlixClass(QByteArray()), nullptr);
  EXPECT_EQ(CreateClassFromClipboardData(QByteArray()), nullptr);
  EXPECT_EQ(GetClipboardDataVorlixClass(unknownClass), nullptr);
  EXPECT_EQ(CreateClassFromClipboardData(unknownClass), nullptr);

  for (const QByteArray& bad : {QByteArray("\x02\x00\xB3\x07", 4), QByteArray("\x01\x00", 2)}) {
    EXPECT_EQ(GetClipboardDataVorlixClass(bad), nullptr);
    try {
      (void)CreateClassFromClipboardData(bad);
      ADD_FAILURE() << "no error";
    } catch (const EVorlixError& e) {
      EXPECT_EQ(e.VDError(), 1631);
    }
  }
  // A record cut short: the half-read object is freed and the reader's error passes on.
  EXPECT_EQ(GetClipboardDataVorlixClass(item.left(8)), &TVClass_ClipItem::StaticClass());
  EXPECT_ANY_THROW((void)CreateClassFromClipboardData(item.left(item.size() - 3)));
}

TEST_F(ClassClipboard, CollectionsOfferActionsByClassAndCount) {
  TV_VorlixClass ownClass = &TVClass_ClipItems::StaticClass();
  TV_VorlixClass itemClass = &TVClass_ClipItem::StaticClass();
  TV_VorlixClass otherClass = &TVClass_ClipOther::StaticClass();
  const struct {
    const char* Name;
    quint16 MaxItems;
    TV_VorlixClass Clipboard;
    TClipInsertOptions Expected;
  } cases[] = {
      {"own class",
       0,
       ownClass,
       {tclpo_CopyClass, tclpo_ReplaceItems, tclpo_AddItems, tclpo_AddNewElement}},
      {"item class", 0, itemClass, {tclpo_CopyClass, tclpo_AddItems, tclpo_AddNewElement}},
      {"other class", 0, otherClass, {tclpo_CopyClass, tclpo_AddNewElement}},
      {"empty clipboard", 0, nullptr, {tclpo_CopyClass, tclpo_AddNewElement}},
      {"room left, own class", 3, ownClass, {tclpo_CopyClass, tclpo_AddNewElement}},
      {"room left, item class",
       3,
       itemClass,
       {tclpo_CopyClass, tclpo_AddItems, tclpo_AddNewElement}},
      {"full", 2, itemClass, {tclpo_CopyClass}},
  };
  auto items = TV_Vorlix::CreateRoot<TVClass_ClipItems>();
  Fill(*items, {"a", "b"});
  for (const auto& c : cases) {
    items->MaxItems = c.MaxItems;
    TTV_ClipboardInfo info;
    info.ClassChangeMsg = 5;
    items->GetClipboardInfo(c.Clipboard, info);
    EXPECT_EQ(info.ClipboardInfo.Bits(), c.Expected.Bits()) << c.Name;
    EXPECT_EQ(info.ClassChangeMsg, 0) << c.Name;
    const bool full = c.MaxItems == 2;
    EXPECT_EQ(info.ItemsChangeMsg, full ? 0 : 88) << c.Name;
    EXPECT_EQ(info.ItemClassName, full ? QString() : QStringLiteral("Clip item")) << c.Name;
  }
}

TEST_F(ClassClipboard, ItemsOfAShownCollectionOfferTreeActions) {
  auto items = TV_Vorlix::CreateRoot<TVClass_ClipItems>();
  Fill(*items, {"a", "b"});
  auto* item = static_cast<TVClass_ClipItem*>(items->CollectionItemClass(0));
  TV_VorlixClass itemClass = &TVClass_ClipItem::StaticClass();

  // Not shown in a tree: copy and paste only.
  TTV_ClipboardInfo info;
  item->GetClipboardInfo(itemClass, info);
  EXPECT_EQ(info.ClipboardInfo.Bits(),
            TClipInsertOptions({tclpo_CopyClass, tclpo_PasteClass}).Bits());
  EXPECT_EQ(info.ClassChangeMsg, 77);
  EXPECT_EQ(info.ItemsChangeMsg, 0);
  EXPECT_EQ(info.ItemClassName, QStringLiteral("a"));

  TFakeTreeView view;
  items->TreeViewUI_AddClass(&view, nullptr, nullptr);
  const struct {
    const char* Name;
    quint16 MinItems, MaxItems;
    TClipInsertOptions Expected;
  } cases[] = {
      {"no limits",
       0,
       0,
       {tclpo_CopyClass, tclpo_AddNewElement, tclpo_InsertNewElement, tclpo_DeleteElement}},
      {"at the minimum: no delete",
       2,
       0,
       {tclpo_CopyClass, tclpo_AddNewElement, tclpo_InsertNewElement}},
      {"full: no new element", 1, 2, {tclpo_CopyClass, tclpo_DeleteElement}},
  };
  for (const auto& c : cases) {
    items->MinItems = c.MinItems;
    items->MaxItems = c.MaxItems;
    item->GetClipboardInfo(&TVClass_ClipOther::StaticClass(), info);
    EXPECT_EQ(info.ClipboardInfo.Bits(), c.Expected.Bits()) << c.Name;
    EXPECT_EQ(info.ItemsChangeMsg, 88) << c.Name;
  }

  // The basic check ignores the maximum and takes the caller's message.
  items->MinItems = 2;
  items->MaxItems = 2;
  item->CheckBasicClipboardInfo(itemClass, 99, info);
  EXPECT_EQ(info.ClipboardInfo.Bits(),
            TClipInsertOptions(
                {tclpo_CopyClass, tclpo_PasteClass, tclpo_AddNewElement, tclpo_InsertNewElement})
                .Bits());
  EXPECT_EQ(info.ClassChangeMsg, 99);
  EXPECT_EQ(info.ItemsChangeMsg, 0);
  EXPECT_EQ(info.ItemClassName, QStringLiteral("a"));

  // The collection check answers from the caller's item class and texts.
  items->CheckCollectionClipboardInfo(itemClass, itemClass, QStringLiteral("Row"), 12, info);
  EXPECT_EQ(info.ClipboardInfo.Bits(),
            TClipInsertOptions({tclpo_CopyClass, tclpo_AddItems, tclpo_AddNewElement}).Bits());
  EXPECT_EQ(info.ItemsChangeMsg, 12);
  EXPECT_EQ(info.ItemClassName, QStringLiteral("Row"));
  item->CheckCollectionClipboardInfo(itemClass, nullptr, QString(), 0, info);
  EXPECT_EQ(info.ClipboardInfo.Bits(),
            TClipInsertOptions({tclpo_CopyClass, tclpo_ReplaceItems, tclpo_AddItems}).Bits());
}

TEST_F(ClassClipboard, PasteCopiesAndRunsTheUserHooks) {
  auto source = TV_Vorlix::CreateRoot<TVClass_ClipItems>();
  Fill(*source, {"x", "y", "z"});
  auto target = TV_Vorlix::CreateRoot<TVClass_ClipItems>();
  Fill(*target, {"a", "b"});

  // A whole collection adds deep copies of its items, numbered on.
  target->ExecutePasteFromClipboard(source.get(), tclpo_AddItems);
  EXPECT_EQ(Names(*target), QStringLiteral("a#1,b#2,x#3,y#4,z#5"));
  EXPECT_NE(target->CollectionItemClass(2), source->CollectionItemClass(0));
  EXPECT_EQ(static_cast<TVClass_ClipItem*>(target->CollectionItemClass(4))->AfterUserAdds, 1);
  EXPECT_EQ(Names(*source), QStringLiteral("x#1,y#2,z#3"))
      << "the pasted object stays the caller's";

  // One item.
  auto single = TV_Vorlix::CreateRoot<TVClass_ClipItem>();
  single->SetPVString(1, QStringLiteral("s"));
  single->SetPVInt32(2, 42);
  target->ExecutePasteFromClipboard(single.get(), tclpo_AddItems);
  EXPECT_EQ(Names(*target), QStringLiteral("a#1,b#2,x#3,y#4,z#5,s#6"));
  EXPECT_EQ(target->CollectionItemClass(5)->GetPVInt32(2), 42);
  EXPECT_EQ(target->CollectionItemClass(5)->ParentVorlix, target.get());

  // Refusals and objects that do not fit change nothing.
  target->RefuseDuplicate = true;
  target->ExecutePasteFromClipboard(single.get(), tclpo_AddItems);
  target->RefuseDuplicate = false;
  target->RefuseAdd = true;
  target->ExecutePasteFromClipboard(source.get(), tclpo_AddItems);
  target->RefuseAdd = false;
  auto other = TV_Vorlix::CreateRoot<TVClass_ClipOther>();
  target->ExecutePasteFromClipboard(other.get(), tclpo_AddItems);
  target->ExecutePasteFromClipboard(other.get(), tclpo_PasteClass);
  target->ExecutePasteFromClipboard(source.get(), tclpo_DeleteElement);
  target->ExecutePasteFromClipboard(nullptr, tclpo_PasteClass);
  EXPECT_EQ(Names(*target), QStringLiteral("a#1,b#2,x#3,y#4,z#5,s#6"));

  // Replacing items copies without the user hook; pasting the class runs it.
  target->ExecutePasteFromClipboard(source.get(), tclpo_ReplaceItems);
  EXPECT_EQ(Names(*target), QStringLiteral("x#1,y#2,z#3"));
  EXPECT_EQ(target->AfterUserAdds, 0);
  EXPECT_EQ(static_cast<TVClass_ClipItem*>(target->CollectionItemClass(0))->AfterUserAdds, 0);
  target->ExecutePasteFromClipboard(source.get(), tclpo_PasteClass);
  EXPECT_EQ(target->AfterUserAdds, 1);
  EXPECT_EQ(static_cast<TVClass_ClipItem*>(target->CollectionItemClass(2))->AfterUserAdds, 1);
  EXPECT_TRUE(target->Compare_ClassIdenticalWith(source.get()));
}

TEST_F(ClassClipboard, ObjectsKeepThemselvesInTheUserRegistry) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RegSetStoreFolder(dir.path());
  auto object = TV_Vorlix::CreateRoot<TVClass_ClipHeadered>();
  // Characters XML 1.0 cannot hold no longer make the kept object unreadable.
  object->SetPVString(1, QStringLiteral("kept") + QChar(0x0001) + QChar(0xFFFE));
  Fill(*object->GetChild<TVClass_ClipItems>(3), {"a"});
  object->SaveToUserRegistry(QStringLiteral("Clip"), QStringLiteral("Object"));
  EXPECT_TRUE(RegReadString(QString(), QStringLiteral("Clip"), QStringLiteral("Object"), QString())
                  .contains(QLatin1String("ClipHeadered")));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_ClipHeadered>();
  EXPECT_TRUE(loaded->LoadFromUserRegistry(QStringLiteral("Clip"), QStringLiteral("Object")));
  EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(object.get()));

  RegWriteString(QString(), QStringLiteral("Clip"), QStringLiteral("Broken"),
                 QStringLiteral("no xml"));
  loaded->SetPVString(1, QStringLiteral("unchanged"));
  EXPECT_FALSE(loaded->LoadFromUserRegistry(QStringLiteral("Clip"), QStringLiteral("Broken")));
  EXPECT_FALSE(loaded->LoadFromUserRegistry(QStringLiteral("Clip"), QStringLiteral("Missing")));
  EXPECT_EQ(loaded->GetPVString(1), QStringLiteral("unchanged"));
  RegSetStoreFolder(QString());
}

} // namespace
