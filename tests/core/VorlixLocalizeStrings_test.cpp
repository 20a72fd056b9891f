#include "core/VorlixLocalizeStrings.h"

#include "core/VorlixStreams.h"
#include "core/VorlixStringTables.h"

#include "VorlixFakeTreeView.h"
#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using L = TResourceLanguage;

namespace {

// An owner of multilingual texts; stands in for the classes of other
// subsystems whose registry numbers give the texts their captions.
class TVClass_TextOwner : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TextOwner, TV_Vorlix)
public:
  void GetEditResourceLanguages(const TV_Vorlix* /*AFrameClass*/,
                                TResourceLanguages& EditLanguages) const override {
    EditLanguages = LanguageBit(L::vstr_german) | LanguageBit(L::vstr_english);
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_TextOwner, TV_Vorlix, {})

class TVClass_MaskItemStandIn : public TVClass_TextOwner {
  VORLIX_CLASS(TVClass_MaskItemStandIn, TVClass_TextOwner)
};
VORLIX_IMPLEMENT_STAND_IN(TVClass_MaskItemStandIn, TVClass_TextOwner, "TVClass_MaskItem_Edit")
class TVClass_ObjectTypeStandIn : public TVClass_TextOwner {
  VORLIX_CLASS(TVClass_ObjectTypeStandIn, TVClass_TextOwner)
};
VORLIX_IMPLEMENT_STAND_IN(TVClass_ObjectTypeStandIn, TVClass_TextOwner, "TVClass_ObjectType")
class TVClass_PublicationStandIn : public TVClass_TextOwner {
  VORLIX_CLASS(TVClass_PublicationStandIn, TVClass_TextOwner)
};
VORLIX_IMPLEMENT_STAND_IN(TVClass_PublicationStandIn, TVClass_TextOwner, "TVClass_Publication")
class TVClass_PluginStandIn : public TVClass_TextOwner {
  VORLIX_CLASS(TVClass_PluginStandIn, TVClass_TextOwner)
};
VORLIX_IMPLEMENT_STAND_IN(TVClass_PluginStandIn, TVClass_TextOwner, "TVClass_PluginConfiguration")

// Puts a new text object under AOwner as its child with the identifier.
TVClass_LocalizeStrings* AttachTexts(TV_Vorlix& AOwner, quint8 AIdent) {
  auto texts = TV_Vorlix::Create<TVClass_LocalizeStrings>();
  TVClass_LocalizeStrings* result = texts.get();
  AOwner.SetObject(AIdent, std::move(texts));
  return result;
}

using TTexts = std::vector<std::pair<L, const char*>>;

std::unique_ptr<TVClass_LocalizeStrings> TextsOf(const TTexts& ATexts) {
  auto texts = TV_Vorlix::Create<TVClass_LocalizeStrings>();
  for (const auto& [language, text] : ATexts)
    texts->AddString(language, QString::fromUtf8(text));
  return texts;
}

// Every test starts with English as the user's language and no separate
// data-input language, and restores both.
class LocalizeStrings : public ::testing::Test {
protected:
  void SetUp() override {
    FSavedUser = UserLanguage;
    FSavedInput = UserDataInputLanguage;
    UserLanguage = L::vstr_english;
    UserDataInputLanguage = L::vstr_automatic;
  }
  void TearDown() override {
    UserLanguage = FSavedUser;
    UserDataInputLanguage = FSavedInput;
  }

private:
  L FSavedUser{};
  L FSavedInput{};
};

} // namespace

TEST_F(LocalizeStrings, UIAndLocalizeStringFallBackAsTheirOrdersSay) {
  struct TCase {
    const char* What;
    TTexts Texts;
    L User;
    const char* UIText;       // GetUIString(automatic)
    const char* LocalizeText; // GetLocalizeString(BuildLocalizeUIString)
  };
  const TCase cases[] = {
      {"own language",
       {{L::vstr_german, "De"}, {L::vstr_france, "Fr"}},
       L::vstr_france,
       "Fr",
       "Fr"},
      {"English before German",
       {{L::vstr_german, "De"}, {L::vstr_english, "En"}},
       L::vstr_russian,
       "En",
       "En"},
      {"German before Dutch",
       {{L::vstr_dutch, "Nl"}, {L::vstr_german, "De"}},
       L::vstr_france,
       "De",
       "De"},
      {"Dutch only", {{L::vstr_dutch, "Nl"}}, L::vstr_france, "Nl", "Nl"},
      // Only GetUIString has the Dutch step; the other takes the first item.
      {"Spanish then Dutch",
       {{L::vstr_spanish, "Es"}, {L::vstr_dutch, "Nl"}},
       L::vstr_france,
       "Nl",
       "Es"},
      // User language 0: the UI string reads the language-less item, the
      // localized string reads German.
      {"user language 0",
       {{L::vstr_automatic, "Auto"}, {L::vstr_german, "De"}},
       L::vstr_automatic,
       "Auto",
       "De"},
      {"empty", {}, L::vstr_german, "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    UserLanguage = c.User;
    auto texts = TextsOf(c.Texts);
    EXPECT_EQ(texts->GetUIString(L::vstr_automatic), QString::fromUtf8(c.UIText));
    EXPECT_EQ(texts->GetLocalizeString(TBuildLocalizeStringType::BuildLocalizeUIString,
                                       L::vstr_automatic),
              QString::fromUtf8(c.LocalizeText));
  }
}

TEST_F(LocalizeStrings, TextWithoutLanguageIsShownInEveryLanguage) {
  auto texts = TV_Vorlix::Create<TVClass_LocalizeStrings>();
  texts->SetupNew("Bohrung");
  ASSERT_EQ(texts->Count(), 1);
  for (L language : {L::vstr_automatic, L::vstr_german, L::vstr_france, L::vstr_swedish})
    EXPECT_EQ(texts->GetUIString(language), "Bohrung") << int(language);
  EXPECT_EQ(texts->GetString(L::vstr_german), "");

  // SetupNew replaces everything; an empty text leaves the object empty.
  texts->AddString(L::vstr_german, "Alt");
  texts->SetupNew("");
  EXPECT_EQ(texts->Count(), 0);
}

TEST_F(LocalizeStrings, LanguageChoiceOfTheBuildTypes) {
  using T = TBuildLocalizeStringType;
  auto texts = TextsOf({{L::vstr_german, "De"}, {L::vstr_english, "En"}, {L::vstr_italian, "It"}});
  UserLanguage = L::vstr_german;

  UserDataInputLanguage = L::vstr_italian;
  EXPECT_EQ(texts->GetLocalizeString(T::BuildLocalizeDataInputString, L::vstr_automatic), "It");
  EXPECT_EQ(texts->BuildIPString(L::vstr_english, "default"), "It");
  EXPECT_EQ(texts->BuildUIString(L::vstr_english, "default"), "De");
  UserDataInputLanguage = L::vstr_automatic;
  EXPECT_EQ(texts->GetLocalizeString(T::BuildLocalizeDataInputString, L::vstr_automatic), "De");
  EXPECT_EQ(texts->BuildIPString(L::vstr_italian, "default"), "De");

  EXPECT_EQ(texts->GetLocalizeString(T::BuildLocalizeLanguageString, L::vstr_italian), "It");
  EXPECT_EQ(texts->GetLocalizeString(T::BuildLocalizeLanguageString, L::vstr_automatic), "De");

  // Data input with both languages 0 asks for language 0, then English.
  UserLanguage = L::vstr_automatic;
  EXPECT_EQ(texts->GetLocalizeString(T::BuildLocalizeDataInputString, L::vstr_automatic), "En");

  auto empty = TV_Vorlix::Create<TVClass_LocalizeStrings>();
  EXPECT_EQ(empty->BuildUIString(L::vstr_german, "default"), "default");
  EXPECT_EQ(empty->BuildIPString(L::vstr_german, "default"), "default");
}

TEST_F(LocalizeStrings, SetStringKeepsOneNonEmptyItemPerLanguage) {
  auto texts = TV_Vorlix::Create<TVClass_LocalizeStrings>();
  int fired = 0;
  texts->OnSetString_Event = [&](TVClass_LocalizeStrings* ASender) {
    EXPECT_EQ(ASender, texts.get());
    ++fired;
  };

  texts->SetString(L::vstr_german, "Ton");
  texts->SetString(L::vstr_english, "Clay");
  texts->SetString(L::vstr_german, "Lehm");
  ASSERT_EQ(texts->Count(), 2);
  EXPECT_EQ(texts->GetString(L::vstr_german), "Lehm");
  EXPECT_EQ(static_cast<TVClass_LocalizeString*>(texts->At(0))->Language(), L::vstr_german)
      << "the replaced item stays in place";

  texts->SetString(L::vstr_german, "");
  EXPECT_EQ(texts->Count(), 1);
  EXPECT_EQ(texts->GetString(L::vstr_german), "");
  // Nothing to remove, yet the event still fires.
  texts->SetString(L::vstr_dutch, "");
  EXPECT_EQ(texts->Count(), 1);
  EXPECT_EQ(fired, 5);

  UserLanguage = L::vstr_france;
  texts->SetUIString("Argile");
  EXPECT_EQ(texts->GetString(L::vstr_france), "Argile");
  EXPECT_EQ(fired, 6);

  // AddString does not look: a second English item is shadowed by the first.
  texts->AddString(L::vstr_english, "Loam");
  EXPECT_EQ(texts->Count(), 3);
  EXPECT_EQ(texts->GetString(L::vstr_english), "Clay");
  EXPECT_EQ(fired, 6);
}

TEST_F(LocalizeStrings, SetupFromResourceTakesEveryLanguageOfTheProgramTable) {
  ASSERT_NE(ProgramStringTable(), nullptr);
  auto texts = TextsOf({{L::vstr_automatic, "kept"}});
  texts->SetupFromResource(1517); // "Monday", "Montag"
  ASSERT_EQ(texts->Count(), 3);
  EXPECT_EQ(texts->GetString(L::vstr_automatic), "kept");
  EXPECT_EQ(static_cast<TVClass_LocalizeString*>(texts->At(1))->Language(), L::vstr_german);
  EXPECT_EQ(texts->GetString(L::vstr_german), "Montag");
  EXPECT_EQ(texts->GetString(L::vstr_english), "Monday");

  // Ids that name no text add nothing, also where a 16-bit cut would name one.
  for (qint32 id : {0, 65535 + 1 + 1517, -1})
    texts->SetupFromResource(id);
  EXPECT_EQ(texts->Count(), 3);
}

TEST_F(LocalizeStrings, RemoveDynamicUnitsCutsTheFirstPlaceholder) {
  struct TCase {
    const char* Text;
    bool KeepBrackets;
    const char* Expected;
  };
  const TCase cases[] = {
      {"Depth [$%dum$]", true, "Depth []"},
      {"Depth [$%dum$]", false, "Depth"},
      {"Depth [$%du", false, "Depth [$%du"},              // no closing dollar sign
      {"Depth [m]", false, "Depth [m]"},                  // no placeholder
      {"A [$%dum$] B [$%dus$]", true, "A [] B [$%dus$]"}, // only the first
      {"$%dum$ x", false, "x"},                           // nothing before it
  };
  for (const TCase& c : cases) {
    auto texts = TextsOf({{L::vstr_automatic, c.Text}, {L::vstr_german, c.Text}});
    texts->RemoveDynamicUnits(c.KeepBrackets);
    EXPECT_EQ(texts->GetString(L::vstr_german), c.Expected) << c.Text << " " << c.KeepBrackets;
    EXPECT_EQ(texts->GetString(L::vstr_automatic), c.Text) << "language 0 is not touched";
  }
}

TEST_F(LocalizeStrings, RemoveBracketsKeepsTheNameBeforeTheUnit) {
  auto texts = TextsOf({{L::vstr_automatic, "Auto [m]"},
                        {L::vstr_german, "Tiefe [m]"},
                        {L::vstr_english, "[m] depth"},
                        {L::vstr_dutch, " Diepte "}});
  texts->RemoveBrackets();
  EXPECT_EQ(texts->GetString(L::vstr_german), "Tiefe");
  EXPECT_EQ(texts->GetString(L::vstr_dutch), "Diepte");
  EXPECT_EQ(texts->GetString(L::vstr_automatic), "Auto [m]");
  EXPECT_EQ(texts->GetString(L::vstr_english), "");
  EXPECT_EQ(texts->Count(), 3) << "the English text is removed";
}

TEST_F(LocalizeStrings, CaptionsAndMultiLineInputFollowTheOwner) {
  // Without an owner, and under a class that gives no caption of its own.
  auto loose = TV_Vorlix::Create<TVClass_LocalizeStrings>();
  EXPECT_EQ(loose->UserClassName(), "Translations");
  EXPECT_FALSE(loose->MemoContent());
  auto plain = TV_Vorlix::Create<TVClass_TextOwner>();
  EXPECT_EQ(AttachTexts(*plain, 7)->UserClassName(), "Translations");

  struct TCase {
    quint16 Number;
    TV_VorlixClass StandIn;
    quint8 Ident;
    bool Nested; // one object between the owner and the texts
    const char* Caption;
    bool Memo;
  };
  const TCase cases[] = {
      {1542, &TVClass_PluginStandIn::StaticClass(), 7, true, "Display name", false},
      {1542, &TVClass_PluginStandIn::StaticClass(), 11, false, "Description", false},
      {1542, &TVClass_PluginStandIn::StaticClass(), 3, false, "Translations", false},
      {637, &TVClass_MaskItemStandIn::StaticClass(), 14, true, "Property description", false},
      {637, &TVClass_MaskItemStandIn::StaticClass(), 15, false, "Help", true},
      {818, &TVClass_ObjectTypeStandIn::StaticClass(), 5, false, "Display name", false},
      {818, &TVClass_ObjectTypeStandIn::StaticClass(), 5, true, "Translations", false},
      {1184, &TVClass_PublicationStandIn::StaticClass(), 3, true, "Translations", true},
      {1184, &TVClass_PublicationStandIn::StaticClass(), 4, false, "Translations", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.Number << " ident " << int(c.Ident) << " nested " << c.Nested);
    std::unique_ptr<TV_Vorlix> owner = CreateOfNumberOrStandIn(c.Number, c.StandIn);
    TV_Vorlix* parent = owner.get();
    if (c.Nested) {
      owner->SetObject(200, TV_Vorlix::Create<TVClass_TextOwner>());
      parent = owner->GetChild<TV_Vorlix>(200);
    }
    TVClass_LocalizeStrings* texts = AttachTexts(*parent, c.Ident);
    EXPECT_EQ(texts->UserClassName(), c.Caption);
    EXPECT_EQ(texts->MemoContent(), c.Memo);
  }

  // One text is named after its language.
  auto texts = TextsOf({{L::vstr_german, "Ton"}, {L::vstr_france, "Argile"}});
  EXPECT_EQ(static_cast<TVClass_LocalizeString*>(texts->At(0))->UserClassName(), "German");
  EXPECT_EQ(static_cast<TVClass_LocalizeString*>(texts->At(1))->UserClassName(), "French");
}

TEST_F(LocalizeStrings, EditedLanguagesComeFromTheOwner) {
  auto loose = TV_Vorlix::Create<TVClass_LocalizeStrings>();
  TResourceLanguages languages = 0xFFFF;
  loose->GetEditResourceLanguages(nullptr, languages);
  EXPECT_EQ(languages, 0);

  auto owner = TV_Vorlix::Create<TVClass_TextOwner>();
  AttachTexts(*owner, 3)->GetEditResourceLanguages(owner.get(), languages);
  EXPECT_EQ(languages, LanguageBit(L::vstr_german) | LanguageBit(L::vstr_english));
}

TEST_F(LocalizeStrings, StoredFormsKeepEveryLanguage) {
  auto texts = TextsOf({{L::vstr_german, "Ton, schluffig"}, {L::vstr_english, "Clay, silty"}});
  TCollectionOptions options;
  texts->GetCollectionClassInfo(options);
  EXPECT_EQ(options.CollectionClass, &TVClass_LocalizeString::StaticClass());
  EXPECT_FALSE(options.OrderImportant);

  TVorlixStream stream;
  texts->SaveVorlixClassToStream(stream);
  auto fromStream = TV_Vorlix::Create<TVClass_LocalizeStrings>();
  stream.SetPosition(0);
  fromStream->LoadVorlixClassFromStream(stream);
  EXPECT_TRUE(fromStream->Compare_ClassIdenticalWith(texts.get()));
  EXPECT_EQ(fromStream->GetString(L::vstr_english), "Clay, silty");
  EXPECT_EQ(fromStream->CollectionItemClass(1)->ParentVorlix, fromStream.get());

  const QString json = texts->SaveToClassJSONString();
  EXPECT_TRUE(json.contains("\"Language\"")) << qPrintable(json);
  EXPECT_TRUE(json.contains("\"Content\"")) << qPrintable(json);
  auto fromJSON = TV_Vorlix::Create<TVClass_LocalizeStrings>();
  fromJSON->LoadFromClassJSONString(json);
  EXPECT_TRUE(fromJSON->Compare_ClassIdenticalWith(texts.get())) << qPrintable(json);

  QStringList names;
  static_cast<TV_Vorlix*>(texts->At(0))->GetJSONExportPropertyNames(names);
  EXPECT_EQ(names, QStringList({"Language", "Content"}));
}

TEST_F(LocalizeStrings, TextsArePairedByLanguageWhenCompared) {
  auto left = TextsOf({{L::vstr_dutch, "Klei"}});
  auto right =
      TextsOf({{L::vstr_german, "Klei"}, {L::vstr_english, "Clay"}, {L::vstr_dutch, "Klei"}});
  auto* dutch = static_cast<TVClass_LocalizeString*>(left->At(0));
  QString id;
  EXPECT_TRUE(dutch->CollectionCompareItemID(id));
  EXPECT_EQ(id, "3");

  bool equal = false;
  EXPECT_EQ(dutch->FindCollectionCompareItem(right.get(), equal), right->At(2))
      << "the German item with the same text is not its pair";
  EXPECT_TRUE(equal);
  dutch->SetContent("Leem");
  EXPECT_EQ(dutch->FindCollectionCompareItem(right.get(), equal), right->At(2));
  EXPECT_FALSE(equal);
}

TEST_F(LocalizeStrings, LanguagesGetTreeNodesOnlyInAComparison) {
  TFakeTreeView view;
  auto texts = TextsOf({{L::vstr_german, "Ton"}, {L::vstr_english, "Clay"}});
  texts->TreeViewUI_AddRootClassTree(&view);
  EXPECT_EQ(view.Outline(), QStringList({"Translations"}));

  view.Clear();
  texts->TreeViewUI_ClearConnection();
  texts->Compare_VorlixCompareNeeded();
  texts->TreeViewUI_AddRootClassTree(&view);
  EXPECT_EQ(view.Outline(), QStringList({"Translations", "  German", "  English"}));
}
