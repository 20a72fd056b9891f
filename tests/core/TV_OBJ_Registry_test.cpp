// The class registry: classes by number and by name.
#include "core/TV_OBJ.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

class TVClass_RegA : public TV_Vorlix {
  VORLIX_CLASS(TVClass_RegA, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_RegA, TV_Vorlix, {})

class TVClass_RegB : public TV_Vorlix {
  VORLIX_CLASS(TVClass_RegB, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_RegB, TV_Vorlix, {})

} // namespace

TEST(ClassRegistry, FindsClassesByNumberAndName) {
  TV_ClassRegistry registry;
  registry.RegisterVorlixClass(&TV_Vorlix::StaticClass(), 1);
  registry.RegisterVorlixClass(&TVClass_RegA::StaticClass(), 100);
  registry.RegisterVorlixClass(&TVClass_RegB::StaticClass(), 1709);

  const struct {
    quint16 Number;
    TV_VorlixClass Class;
  } cases[] = {{1, &TV_Vorlix::StaticClass()},
               {100, &TVClass_RegA::StaticClass()},
               {1709, &TVClass_RegB::StaticClass()}};
  for (const auto& c : cases) {
    EXPECT_EQ(registry.GetVorlixClass(c.Number), c.Class);
    EXPECT_EQ(registry.GetVorlixClassGUID(c.Class->ClassName()), c.Number);
  }
  EXPECT_EQ(registry.GetVorlixClass(0), nullptr);
  EXPECT_EQ(registry.GetVorlixClass(555), nullptr);
  // The two renamed classes of older class XML match in any letter case.
  EXPECT_EQ(registry.GetVorlixClassGUID("TVClass_OstrelO_Actions"), 813);
  EXPECT_EQ(registry.GetVorlixClassGUID("tvclass_ostrelo_action"), 810);
}

TEST(ClassRegistry, DuplicatesLeaveTheRegistryUnchanged) {
  TV_ClassRegistry registry;
  registry.RegisterVorlixClass(&TVClass_RegA::StaticClass(), 100);
  try {
    registry.RegisterVorlixClass(&TVClass_RegB::StaticClass(), 100);
    FAIL() << "a used number was taken twice";
  } catch (const EVorlixError&) {
    FAIL() << "the duplicate number is a plain exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Duplicate Class Registration: TVClass_RegB");
  }
  EXPECT_EQ(registry.GetVorlixClass(100), &TVClass_RegA::StaticClass());
  EXPECT_THROW(registry.GetVorlixClassGUID("TVClass_RegB"), EVorlixError);

  // One class cannot stand under two numbers.
  EXPECT_THROW(registry.RegisterVorlixClass(&TVClass_RegA::StaticClass(), 101), EListError);
  EXPECT_EQ(registry.GetVorlixClass(101), nullptr);
}

TEST(ClassRegistry, NameInOtherCaseRaisesText3208) {
  TV_ClassRegistry registry;
  registry.RegisterVorlixClass(&TVClass_RegA::StaticClass(), 100);
  try {
    registry.GetVorlixClassGUID("TVCLASS_REGA");
    FAIL() << "the name dictionary is case-sensitive";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3208);
    EXPECT_EQ(e.Message(), "Class TVCLASS_REGA not found.");
  }
}

TEST(ClassRegistry, ProgramRegistryKnowsThePersistentBaseAsNumberOne) {
  EXPECT_EQ(VorlixClassRegistry().GetVorlixClass(1), &TV_Vorlix::StaticClass());
  auto object = TV_Vorlix::Create<TV_Vorlix>();
  EXPECT_EQ(object->VorlixClassRegGUID(), 1);
  auto unregistered = TV_Vorlix::Create<TVClass_RegB>();
  EXPECT_THROW(unregistered->VorlixClassRegGUID(), EVorlixError);
}

TEST(ClassRegistry, NamesFirstClassesLater) {
  TV_ClassRegistry registry;
  registry.RegisterVorlixClassName("TVClass_RegA", 100);
  // Known by name and number, not yet readable.
  EXPECT_EQ(registry.GetVorlixClassGUID("TVClass_RegA"), 100);
  EXPECT_EQ(registry.GetVorlixClass(100), nullptr);
  ASSERT_NE(registry.FindEntry(100), nullptr);
  EXPECT_EQ(registry.FindEntry(100)->VorlixClassName, "TVClass_RegA");
  try {
    registry.GetStoredVorlixClass(100);
    FAIL() << "stored data of a class that is not built must not be dropped silently";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3208);
    EXPECT_EQ(e.Message(), "Class TVClass_RegA (100) not found.");
  }
  EXPECT_EQ(registry.GetStoredVorlixClass(555), nullptr);

  // A number is taken by its name: neither another name nor a class gets it.
  EXPECT_THROW(registry.RegisterVorlixClassName("TVClass_RegB", 100), Exception);
  EXPECT_THROW(registry.RegisterVorlixClass(&TVClass_RegB::StaticClass(), 100), Exception);
  EXPECT_EQ(registry.EntryCount(), 1);

  registry.BindVorlixClass(&TVClass_RegA::StaticClass());
  registry.BindVorlixClass(&TVClass_RegA::StaticClass()); // again: nothing changes
  EXPECT_EQ(registry.GetVorlixClass(100), &TVClass_RegA::StaticClass());
  EXPECT_EQ(registry.GetStoredVorlixClass(100), &TVClass_RegA::StaticClass());

  // A class without an entry of its name cannot be bound.
  try {
    registry.BindVorlixClass(&TVClass_RegB::StaticClass());
    FAIL() << "bound a class without an entry";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3208);
  }
  EXPECT_EQ(registry.EntryCount(), 1);
}
