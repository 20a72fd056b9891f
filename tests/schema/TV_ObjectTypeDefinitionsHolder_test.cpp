#include "schema/TV_ObjectTypeDefinitionsHolder.h"

#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "measure/TV_MeasurementDescription.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using THolder = TVClass_ObjectTypeDefinitionsHolder;

TVClass_ObjectType* AddObjectType(THolder& AHolder, const char* ADescriptor) {
  auto* type = AHolder.ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  type->SetDescriptor(QString::fromLatin1(ADescriptor));
  return type;
}

QString LoadError(THolder& AHolder, const QString& AFolder) {
  try {
    AHolder.LoadStructures(AFolder);
  } catch (...) {
    return GetErrorText(std::current_exception(), false);
  }
  return QString();
}

} // namespace

TEST(ObjectTypeDefinitionsHolder, SavesAndLoadsTheSetInAFolderNamedWithoutDelimiter) {
  QTemporaryDir dir;
  auto holder = TV_Vorlix::CreateRoot<THolder>();
  EXPECT_EQ(holder->GetObjectTypeDescriptor(), "");
  AddObjectType(*holder, "BOR");
  AddObjectType(*holder, "WELL");
  holder->DictionaryRegistration()->AddRegistrationItem("GEO", "Geology", ",", 0, 0, QString());
  holder->SaveStructures(dir.path());
  for (const char* name : {"LTPDEF.SYS", "MSKREG.SYS", "DICREG.SYS", "INVDEF.SYS"})
    EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(name)))) << name;

  auto loaded = TV_Vorlix::CreateRoot<THolder>();
  loaded->LoadStructures(dir.path());
  EXPECT_EQ(loaded->GetObjectTypeDescriptor(), "BOR");
  EXPECT_EQ(loaded->ObjectTypeDefinitions()->ObjectTypes()->Count(), 2);
  EXPECT_TRUE(loaded->DictionaryRegistration()->HasRegistrationItem("geo"));
}

TEST(ObjectTypeDefinitionsHolder, AMissingFileStopsTheLoadAfterWhatWasRead) {
  QTemporaryDir dir;
  auto holder = TV_Vorlix::CreateRoot<THolder>();
  AddObjectType(*holder, "BOR");
  holder->DictionaryRegistration()->AddRegistrationItem("GEO", "Geology", ",", 0, 0, QString());
  holder->SaveStructures(dir.path() + u'/');
  ASSERT_TRUE(QFile::remove(dir.filePath("MSKREG.SYS")));

  auto loaded = TV_Vorlix::CreateRoot<THolder>();
  const QString error = LoadError(*loaded, dir.path());
  EXPECT_TRUE(error.contains("Unable to open file")) << error.toStdString();
  EXPECT_TRUE(error.contains("MSKREG.SYS does not exist")) << error.toStdString();
  EXPECT_EQ(loaded->GetObjectTypeDescriptor(), "BOR") << "the definitions were read";
  EXPECT_FALSE(loaded->DictionaryRegistration()->HasRegistrationItem("GEO"))
      << "the registration after the failing file was not";

  // A file of another class in place of the definitions.
  ASSERT_TRUE(QFile::copy(dir.filePath("DICREG.SYS"), dir.filePath("MSKREG.SYS")));
  ASSERT_TRUE(QFile::remove(dir.filePath("LTPDEF.SYS")));
  ASSERT_TRUE(QFile::copy(dir.filePath("DICREG.SYS"), dir.filePath("LTPDEF.SYS")));
  const QString wrongClass = LoadError(*TV_Vorlix::CreateRoot<THolder>(), dir.path());
  EXPECT_TRUE(wrongClass.contains("Upon checking the file")) << wrongClass.toStdString();
}

TEST(ObjectTypeDefinitionsHolder, RemovesASystemDataTypeOncePerObjectType) {
  auto holder = TV_Vorlix::CreateRoot<THolder>();
  TVClass_ObjectType* bor = AddObjectType(*holder, "BOR");
  TVClass_ObjectType* well = AddObjectType(*holder, "WELL");
  for (const char* code : {"G78", "X01", "G78"}) bor->SystemDataTypes()->AddString(code);
  well->SystemDataTypes()->AddString("G78");
  holder->RemoveSysDTFromObjectTypes("g78");
  EXPECT_EQ(bor->SystemDataTypes()->Count(), 2);
  EXPECT_EQ(bor->SystemDataTypes()->IndexOfString("G78", false), 1);
  EXPECT_EQ(well->SystemDataTypes()->Count(), 0);
}
