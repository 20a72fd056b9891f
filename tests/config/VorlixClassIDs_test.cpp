// The class-id tables as the program registers them at start.
#include "config/VorlixClassIDs.h"
#include "config/VorlixConfig.h"
#include "core/TV_OBJ.h"
#include "core/VorlixIDList.h"
#include "core/VorlixStreams.h"
#include "database/TV_DatabaseSettings.h"
#include "schema/TV_FieldDef.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A class of the tests only, under a number outside the tables.
class TVClass_IDProbe : public TV_Vorlix {
  VORLIX_CLASS(TVClass_IDProbe, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_IDProbe, TV_Vorlix, {})

QByteArray Save(TV_Vorlix& AObject) {
  TVorlixStream stream;
  AObject.SaveVorlixClassToStream(stream);
  return stream.Data();
}

} // namespace

TEST(ClassIDs, EveryPairResolvesBothWays) {
  RegisterClassIDs(); // once at start already; a second call does nothing
  const TV_ClassRegistry& registry = VorlixClassRegistry();
  std::set<QString> names;
  quint16 previous = 0;
  qsizetype count = 0;
  for (const TVorlixClassID& row : VorlixClassIDTable()) {
    const QString name = QString::fromLatin1(row.ClassName);
    SCOPED_TRACE(name.toStdString());
    EXPECT_GT(row.ID, previous);
    EXPECT_GE(row.ID, 100);
    EXPECT_LE(row.ID, 1709);
    EXPECT_TRUE(names.insert(name).second);
    const TV_ClassRegistryEntry* entry = registry.FindEntry(row.ID);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->VorlixClassName, name);
    EXPECT_EQ(registry.GetVorlixClassGUID(name), row.ID);
    if (entry->VorlixClass) {
      EXPECT_EQ(entry->VorlixClass->ClassName(), name);
    }
    previous = row.ID;
    ++count;
  }
  EXPECT_EQ(count, 1218);
  EXPECT_EQ(registry.GetVorlixClass(1), &TV_Vorlix::StaticClass());

  // Classes built anywhere in the program are bound to their numbers, each
  // listed beside its own declaration table.
  const struct {
    quint16 ID;
    TV_VorlixClass Class;
  } built[] = {
      {207, &TVClass_IDList::StaticClass()},
      {731, &TVClass_VorlixConfig::StaticClass()},
      {882, &TVClass_DataseqCalculations::StaticClass()},
      {883, &TVClass_VorlixCollection::StaticClass()},
      {1318, &TVClass_VorlixConfigInputCategories::StaticClass()},
      {327, &TVClass_FieldDef::StaticClass()},
      {1667, &TVClass_DatabaseSettings::StaticClass()},
      {1169, VorlixCompareResultClass()},
  };
  for (const auto& b : built)
    EXPECT_EQ(registry.GetVorlixClass(b.ID), b.Class) << b.ID;
  EXPECT_EQ(TV_Vorlix::CreateRoot<TVClass_VorlixConfigSystem>()->VorlixClassRegGUID(), 732);
}

TEST(ClassIDs, ATakenNumberStaysWithItsClass) {
  TV_ClassRegistry& registry = VorlixClassRegistry();
  const qint32 before = registry.EntryCount();
  for (quint16 number : {quint16(207), quint16(818)}) {
    try {
      registry.RegisterVorlixClass(&TVClass_IDProbe::StaticClass(), number);
      FAIL() << "number " << number << " was given twice";
    } catch (const EVorlixError&) {
      FAIL() << "the duplicate number is a plain exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Duplicate Class Registration: TVClass_IDProbe");
    }
  }
  EXPECT_EQ(registry.EntryCount(), before);
  EXPECT_EQ(registry.GetVorlixClass(207), &TVClass_IDList::StaticClass());
  // 818 belongs to the object type, built or not; the probe never takes it.
  EXPECT_NE(registry.GetVorlixClass(818), &TVClass_IDProbe::StaticClass());
  EXPECT_THROW(registry.GetVorlixClassGUID("TVClass_IDProbe"), EVorlixError);
}

TEST(ClassIDs, TreesRoundTripByNumber) {
  auto list = TV_Vorlix::CreateRoot<TVClass_DataseqCalculations>();
  auto* item = list->AddClassToCollection<TVClass_DataseqCalculation>();
  item->SetName("$A$>DS:B");
  item->SetCalculationType(TDataseqCalculationType::tdsct_formula);
  const QByteArray bytes = Save(*list);
  // The record of the list and of its item carry their numbers, 882 and 881.
  EXPECT_EQ(bytes.mid(2, 2).toHex(), QByteArray("7203"));
  EXPECT_TRUE(bytes.toHex().contains("7103"));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_DataseqCalculations>();
  TVorlixStream stream(bytes);
  loaded->LoadVorlixClassFromStream(stream);
  ASSERT_EQ(loaded->Count(), 1);
  ASSERT_TRUE(loaded->At(0)->Is<TVClass_DataseqCalculation>());
  EXPECT_EQ(static_cast<TVClass_DataseqCalculation*>(loaded->At(0))->Name(), "$A$>DS:B");
}

TEST(ClassIDs, StoredClassNotBuiltYetIsAClearError) {
  // A collection whose item names 1536, a log-display class of a later part.
  auto collection = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  collection->AddClassToCollection<TVClass_String>()->SetPVString(1, "x");
  QByteArray bytes = Save(*collection);
  const QByteArray stringRecord = QByteArray::fromHex("01009f03"); // item record, number 927
  const qsizetype at = bytes.indexOf(stringRecord);
  ASSERT_GE(at, 0) << bytes.toHex().toStdString();
  bytes.replace(at, stringRecord.size(), QByteArray::fromHex("01000006"));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  TVorlixStream stream(bytes);
  try {
    loaded->LoadVorlixClassFromStream(stream);
    FAIL() << "an object of a class that is not built was dropped silently";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(e.Message().contains("TVClass_DivAdorur_DisplaySet (1536)")) << e.Message().toStdString();
  }
}
