#include "schema/TV_DataSequenceTypes.h"

#include "core/VorlixResText.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_InputCategories.h"
#include "util/VorlixError.h"

#include "../config/VorlixConfigTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

TVClass_DataSequenceType* AddType(TVClass_DataSequenceTypes& AList, const QString& AName,
                                  const QString& AGUID, std::initializer_list<const char*> ASNDs) {
  auto* type = AList.AddClassToCollection<TVClass_DataSequenceType>();
  type->SetName(AName);
  type->SetDSTypeGUID(AGUID);
  for (const char* snd : ASNDs) {
    auto* name = type->DataSequenceNameObjs()->AddClassToCollection<TVClass_DataSequenceNameObj>();
    name->SetSNDName(QLatin1String(snd));
    name->SetDisplayName(AName + QStringLiteral(" ") + QLatin1String(snd));
    name->SetParDesc(QStringLiteral("P_") + QLatin1String(snd));
  }
  return type;
}

using DataSequenceTypesFiles = SyslibFixture;

} // namespace

TEST(TV_DataSequenceTypes, SimpleNamesAndKinds) {
  struct TCase {
    const char* Full;
    const char* Simple;
    const char* OneStep;
    TSVO_SndListType Kind;
  } cases[] = {
      {"_DPLE:_VDS:X", "X", "_VDS:X", TSVO_SndListType::sndlt_dp},
      {"_DPBE:QC", "QC", "QC", TSVO_SndListType::sndlt_dp},
      {"_DPHE:QC", "QC", "QC", TSVO_SndListType::sndlt_dp},
      {"_VDS:TEMP", "TEMP", "TEMP", TSVO_SndListType::sndlt_vds},
      {"_dple:X", "_dple:X", "_dple:X", TSVO_SndListType::sndlt_pcpt},
      {"QC", "QC", "QC", TSVO_SndListType::sndlt_pcpt},
  };
  for (const TCase& c : cases) {
    TSVO_SndListType kind = TSVO_SndListType::sndlt_all;
    EXPECT_EQ(TVClass_DataSequenceTypes::PrepareSNDName(QLatin1String(c.Full)), QLatin1String(c.Simple));
    EXPECT_EQ(TVClass_DataSequenceTypes::PrepareSNDName(QLatin1String(c.Full), kind),
              QLatin1String(c.OneStep));
    EXPECT_EQ(kind, c.Kind) << c.Full;
  }
}

TEST(TV_DataSequenceTypes, ValueFieldIsAPlainUncheckedNumber) {
  auto list = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypes>();
  TVClass_DataSequenceType* type = AddType(*list, "Cone", "{G1}", {});
  TVClass_FieldDef* field = type->FieldDef();
  ASSERT_TRUE(field);
  EXPECT_EQ(field->GetFieldTypeType(), vorlft_Double);
  EXPECT_EQ(field->Field_Opt(), 0x80000u);
  EXPECT_EQ(field->GetField_LongLocalizeStrings()->GetUIString(TResourceLanguage::vstr_automatic),
            LoadResText(1262));
  // Loading cannot bring other options back.
  field->SetField_Opt(0xFFFF);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_DataSequenceType>();
  loaded->LoadFromClassXMLString(type->SaveToClassXMLString());
  EXPECT_EQ(loaded->FieldDef()->Field_Opt(), 0x80000u);
  EXPECT_EQ(type->GetUserClassName(), "Cone");
}

TEST(TV_DataSequenceTypes, LookupsInOneList) {
  auto list = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypes>();
  AddType(*list, "Cone", "{G1}", {"QC", "FS"});
  AddType(*list, "Temp", "{G2}", {"TEMP"});
  EXPECT_EQ(list->FindSNDName("_VDS:temp"), list->DSType(1));
  EXPECT_EQ(list->FindDisplayName("_VDS:TEMP"), "Temp TEMP");
  EXPECT_EQ(list->FindDSTypeGUIDBySNDName("fs"), "{G1}");
  EXPECT_EQ(list->FindParDescBySNDName("_DPLE:QC"), "P_QC");
  EXPECT_EQ(list->FindTypeGUID("{G2}"), list->DSType(1));
  EXPECT_EQ(list->FindTypeGUID("{g2}"), nullptr);
  EXPECT_FALSE(list->HasSNDName("NONE"));
  EXPECT_EQ(list->FindDSTypeGUIDBySNDName("NONE"), QString());

  EXPECT_TRUE(list->CheckUniqueSNDName("qc"));
  AddType(*list, "Again", "{G3}", {"qc"});
  EXPECT_FALSE(list->CheckUniqueSNDName("QC"));
  EXPECT_TRUE(list->CheckUniqueSNDName("TEMP"));
}

TEST(TV_DataSequenceTypes, HolderChoosesTheListByKindOrPrefix) {
  auto holder = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypesHolder>();
  AddType(*holder->DataSequenceTypesCPT(), "Cone", "{C}", {"QC", "TEMP"});
  AddType(*holder->DataSequenceTypesDP(), "Profile", "{D}", {"PR"});
  AddType(*holder->DataSequenceTypesVD(), "General", "{V}", {"TEMP"});
  EXPECT_EQ(holder->CountTypes(), 3);

  EXPECT_EQ(holder->FindDisplayName("_VDS:TEMP", TSVO_SndListType::sndlt_pcpt), "Cone TEMP");
  EXPECT_EQ(holder->FindDisplayName("TEMP", TSVO_SndListType::sndlt_vds), "General TEMP");
  EXPECT_TRUE(holder->HasSNDName("PR", TSVO_SndListType::sndlt_dp));
  EXPECT_FALSE(holder->HasSNDName("PR", TSVO_SndListType::sndlt_all));
  EXPECT_FALSE(holder->HasSNDName("QC", static_cast<TSVO_SndListType>(4)));
  EXPECT_EQ(holder->FindDSTypeGUIDBySNDName("_VDS:TEMP"), "{V}");
  EXPECT_EQ(holder->FindDSTypeGUIDBySNDName("TEMP"), "{C}");
  EXPECT_EQ(holder->FindParDescBySNDName("_DPHE:PR"), "P_PR");
  EXPECT_EQ(holder->FindDataSequenceTypeFieldDef("{d}"), holder->DataSequenceTypesDP()->DSType(0)->FieldDef());
  EXPECT_EQ(holder->FindDataSequenceTypeFieldDef("{X}"), nullptr);

  auto target = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypes>();
  holder->GetListBySNDType(TSVO_SndListType::sndlt_dp, target.get());
  ASSERT_EQ(target->Count(), 1);
  EXPECT_EQ(target->DSType(0)->Name(), "Profile");
  holder->GetListBySNDType(static_cast<TSVO_SndListType>(4), target.get());
  EXPECT_EQ(target->Count(), 1);

  TSVO_SndListType kind;
  EXPECT_EQ(holder->PrepareSNDName("_VDS:TEMP", kind), "TEMP");
  ASSERT_TRUE(holder->DSTypesComplete());
  EXPECT_EQ(holder->DSTypesComplete()->Count(), 3);
  QString displayName = "kept";
  QString unit = "kept";
  holder->PrepareDataSeqInfo(QString(), "{X}", "PR", displayName, unit);
  EXPECT_EQ(displayName, "kept");
  holder->PrepareDataSeqInfo(QString(), "{D}", "PR", displayName, unit);
  EXPECT_EQ(displayName, "Profile PR");
}

TEST(TV_DataSequenceTypes, ListCaptionsAndTreeByObjectType) {
  auto holder = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypesHolder>();
  EXPECT_EQ(holder->DataSequenceTypesCPT()->GetUserClassName(), LoadResText(3350));
  EXPECT_EQ(holder->DataSequenceTypesDP()->GetUserClassName(), LoadResText(3350));
  EXPECT_EQ(TV_Vorlix::CreateRoot<TVClass_DataSequenceTypes>()->GetUserClassName(),
            LoadResText(8696));
}

TEST_F(DataSequenceTypesFiles, KeptInTheSystemLibraryPerObjectType) {
  auto holder = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypesHolder>();
  AddType(*holder->DataSequenceTypesCPT(), "Cone", "{C}", {"QC"});
  AddType(*holder->DataSequenceTypesVD(), "General", "{V}", {"TEMP"});
  holder->SaveByObjecttypeDesc("V1BORLOG");
  ASSERT_TRUE(QFile::exists(Syslib + "V1BORLOG_SNDTYPES.SYS"));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypesHolder>();
  loaded->LoadByObjecttypeDesc("V1BORLOG");
  EXPECT_EQ(loaded->ObjectTypeDesc(), "V1BORLOG");
  EXPECT_EQ(loaded->CountTypes(), 2);
  EXPECT_EQ(loaded->FindDisplayName("TEMP", TSVO_SndListType::sndlt_vds), "General TEMP");
  EXPECT_TRUE(loaded->IsV1());
  EXPECT_EQ(loaded->DataSequenceTypesCPT()->GetUserClassName(), LoadResText(9321));
  EXPECT_EQ(loaded->DataSequenceTypesDP()->GetUserClassName(), LoadResText(3349));

  // No file: the lists stay empty, the descriptor is taken.
  auto missing = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypesHolder>();
  missing->LoadByObjecttypeDesc("OTHER");
  EXPECT_EQ(missing->ObjectTypeDesc(), "OTHER");
  EXPECT_EQ(missing->CountTypes(), 0);
  EXPECT_FALSE(missing->IsV1());

  // A file that is no class XML is reported.
  QFile broken(Syslib + "BROKEN_SNDTYPES.SYS");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not xml");
  broken.close();
  EXPECT_THROW(missing->LoadByObjecttypeDesc("BROKEN"), Exception);
}

TEST_F(DataSequenceTypesFiles, DescriptorsThatNameAnotherPlaceAreRefused) {
  auto holder = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypesHolder>();
  for (const char* descriptor : {"../X", "A/B", "A\\B", ""}) {
    EXPECT_THROW(holder->SaveByObjecttypeDesc(QLatin1String(descriptor)), EVorlixError) << descriptor;
    holder->LoadByObjecttypeDesc(QLatin1String(descriptor));
    EXPECT_EQ(holder->CountTypes(), 0);
  }
  EXPECT_TRUE(QDir(Syslib).entryList(QDir::Files).isEmpty());
}
