// Objects copied to the application clipboard and pasted back.
#include "core/TV_OBJ.h"
#include "util/VorlixError.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

class TVClass_ClipboardChild : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ClipboardChild, TV_Vorlix)
};

// A class with an identity header, which the clipboard leaves out.
class TVClass_ClipboardDoc : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_ClipboardDoc, TV_Vorlix)
public:
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override {
    AOldStreamClassID = 9;
    return StmIdf(QStringLiteral("Vorlix-SystemConfig"));
  }
};

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ClipboardChild, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyInt32>,      0,       "Number"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_ClipboardDoc, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,     "",      "Title"},
  {2,       VType<TV_PropertyStream>,     {},      "Blob"},
  {3,       VType<TVClass_ClipboardChild>, {},      "Part"},
})
// clang-format on

class ClassClipboardUI : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureRegistered(&TVClass_ClipboardChild::StaticClass(), 1975);
    EnsureRegistered(&TVClass_ClipboardDoc::StaticClass(), 1976);
    RegisterVorlixClipboardFormat();
  }
};

TEST_F(ClassClipboardUI, CopyAndPasteGiveAnEqualObject) {
  auto object = TV_Vorlix::CreateRoot<TVClass_ClipboardDoc>();
  object->SetPVString(1, QStringLiteral("site ü"));
  object->SetStreamProperty(2, NewVorlixStream(QByteArray("\x00\x01\x02", 3)));
  object->GetChild<TVClass_ClipboardChild>(3)->SetPVInt32(1, -17);

  object->CopyToClipboard();
  EXPECT_FALSE(CF_VorlixClass().isEmpty());
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_TRUE(mime->hasFormat(CF_VorlixClass()));

  EXPECT_EQ(GetClipboardVorlixClass(), &TVClass_ClipboardDoc::StaticClass());
  std::unique_ptr<TV_Vorlix> pasted = CreateClassFromClipboard();
  ASSERT_NE(pasted, nullptr);
  EXPECT_TRUE(pasted->Compare_ClassIdenticalWith(object.get()));
  EXPECT_EQ(pasted->GetChild<TVClass_ClipboardChild>(3)->GetPVInt32(1), -17);

  // Pasting into an existing object of the class.
  auto target = TV_Vorlix::CreateRoot<TVClass_ClipboardDoc>();
  target->ExecutePasteFromClipboard(pasted.get(), TClipInsertOption::tclpo_PasteClass);
  EXPECT_TRUE(target->Compare_ClassIdenticalWith(object.get()));
}

TEST_F(ClassClipboardUI, OtherClipboardContentHoldsNoObject) {
  QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
  EXPECT_EQ(GetClipboardVorlixClass(), nullptr);
  EXPECT_EQ(CreateClassFromClipboard(), nullptr);

  // Data under the program's format that is no object record.
  auto mime = std::make_unique<QMimeData>();
  mime->setData(CF_VorlixClass(), QByteArray("\x07\x00\xB8\x07", 4));
  QGuiApplication::clipboard()->setMimeData(mime.release());
  EXPECT_EQ(GetClipboardVorlixClass(), nullptr);
  try {
    (void)CreateClassFromClipboard();
    ADD_FAILURE() << "no error";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 1631);
  }
}

} // namespace
