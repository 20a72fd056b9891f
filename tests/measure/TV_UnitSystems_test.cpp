#include "measure/TV_UnitSystems.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "measure/TV_ParameterViews.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "util/VorlixError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString UserGUID = QStringLiteral("{0D7A7F0C-6D3B-4C1E-9E0A-1B2C3D4E5F60}");
const QString OtherGUID = QStringLiteral("{A1B2C3D4-0000-4000-8000-123456789ABC}");

TVClass_UnitSystem* AddUserSystem(TVClass_UnitSystems* ASystems, const QString& AGUID,
                                  const QString& AEnglish, const QString& AGerman = {}) {
  auto* system = ASystems->AddClassToCollection<TVClass_UnitSystem>();
  system->SetGUID(AGUID);
  system->SetCreatedBy(QStringLiteral("tester"));
  system->Name()->SetString(TResourceLanguage::vstr_english, AEnglish);
  if (!AGerman.isEmpty()) system->Name()->SetString(TResourceLanguage::vstr_german, AGerman);
  return system;
}

// Data types whose one parameter is shown in µg/l by the unit systems given.
std::unique_ptr<TVClass_MeasurementDataTypes> DataTypesUsing(const QStringList& AGUIDs) {
  auto types = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypes>();
  TVClass_FieldDef* field =
      types->AddDataType(QStringLiteral("L01"))
          ->MeasurementParameterGroups()
          ->AddGroup(QStringLiteral("M"), QStringLiteral("Metals"))
          ->ParamDefs()
          ->AddField(QStringLiteral("PB"), QStringLiteral("N"), 10, 3, QStringLiteral("Lead"));
  TVClass_ParameterView* view = field->Field_ParameterViews()->AddView("µg/l", "20.1", QString());
  for (const QString& guid : AGUIDs)
    view->AddUnitSystem(guid);
  return types;
}

// Records the calls the unit systems make to the foundation analysis configuration.
class TRecordingOstrelConfig : public IVorlixOstrelUnitSystems {
public:
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID) override {
    Calls.append(QStringLiteral("copy ") + ASourceGUID + u' ' + ADestinationGUID);
  }
  void RemoveUnitSystem(const QString& AGUID) override {
    Calls.append(QStringLiteral("remove ") + AGUID);
  }
  QStringList Calls;
};

// Installs program-wide users of unit systems for one test.
class TUnitSystemUsersScope {
public:
  TUnitSystemUsersScope(TVClass_MeasurementDataTypes* ATypes, IVorlixOstrelUnitSystems* AOstrel) {
    UnitSystemUsers().MeasurementDataTypes = ATypes;
    UnitSystemUsers().OstrelConfig = AOstrel;
  }
  ~TUnitSystemUsersScope() { UnitSystemUsers() = TUnitSystemUsers(); }
  TUnitSystemUsersScope(const TUnitSystemUsersScope&) = delete;
  TUnitSystemUsersScope& operator=(const TUnitSystemUsersScope&) = delete;
};

class TUserLanguageScope {
public:
  explicit TUserLanguageScope(TResourceLanguage ALanguage) : FSaved(UserLanguage) {
    UserLanguage = ALanguage;
  }
  ~TUserLanguageScope() { UserLanguage = FSaved; }
  TUserLanguageScope(const TUserLanguageScope&) = delete;
  TUserLanguageScope& operator=(const TUserLanguageScope&) = delete;

private:
  TResourceLanguage FSaved;
};

struct TPredefinedCase {
  qint32 Position;
  const char16_t* GUID;
  quint16 NameTextID;
};

constexpr TPredefinedCase PredefinedCases[] = {
    {0, u"", 8774},
    {1, u"{75B31B90-E720-4986-83C8-099AAD85F1A7}", 8600},
    {2, u"{F412F2A9-8189-475C-A65E-4F7525829927}", 8617},
};

void ExpectPredefined(const TVClass_UnitSystems* ASystems) {
  for (const TPredefinedCase& c : PredefinedCases) {
    SCOPED_TRACE(c.Position);
    const TVClass_UnitSystem* system = ASystems->Item(c.Position);
    EXPECT_EQ(system->GUID(), QString::fromUtf16(c.GUID));
    EXPECT_EQ(system->CurrentName(), LoadResText(c.NameTextID));
    EXPECT_EQ(system->Name()->GetString(TResourceLanguage::vstr_english),
              LoadResTextInLanguage(c.NameTextID, TResourceLanguage::vstr_english));
    EXPECT_EQ(system->CreatedBy(), "Vorlix");
    EXPECT_TRUE(system->IsPredefinedUnitSystem());
  }
}

QStringList GUIDsOf(const TVClass_UnitSystems* ASystems) {
  QStringList guids;
  for (qint32 i = 0; i < ASystems->Count(); ++i)
    guids.append(ASystems->Item(i)->GUID());
  return guids;
}

// The systems a unit-systems file holds, read without adding the predefined ones.
QStringList GUIDsInFile(const QString& AFileName) {
  auto holder = TV_Vorlix::CreateRoot<TVClass_UnitSystemsHolder>();
  holder->LoadVorlixClassFromFile(AFileName, true);
  return GUIDsOf(holder->UnitSystems());
}

} // namespace

TEST(TV_UnitSystems, PredefinedSystemsInOrderWithTheirGUIDs) {
  auto holder = TV_Vorlix::CreateRoot<TVClass_UnitSystemsHolder>();
  AddUserSystem(holder->UnitSystems(), UserGUID, "Site units");
  holder->InitPreDefinedUnitSystems();
  ASSERT_EQ(holder->UnitSystems()->Count(), 4);
  ExpectPredefined(holder->UnitSystems());
  EXPECT_EQ(holder->UnitSystems()->Item(3)->GUID(), UserGUID);

  holder->DonePreDefinedUnitSystems();
  EXPECT_EQ(GUIDsOf(holder->UnitSystems()), QStringList{UserGUID});
  // A second call leaves the user-defined system alone.
  holder->DonePreDefinedUnitSystems();
  EXPECT_EQ(holder->UnitSystems()->Count(), 1);
  holder->InitPreDefinedUnitSystems();
  ExpectPredefined(holder->UnitSystems());

  const TVClass_UnitSystems* systems = holder->UnitSystems();
  EXPECT_TRUE(systems->IsPredefinedUnitSystem(QString()));
  EXPECT_TRUE(systems->IsPredefinedUnitSystem(MetricUnitSystemGUID.toString()));
  EXPECT_FALSE(systems->IsPredefinedUnitSystem(MetricUnitSystemGUID.toString().toLower()));
  EXPECT_FALSE(systems->IsPredefinedUnitSystem(UserGUID));
  EXPECT_FALSE(systems->Item(3)->IsPredefinedUnitSystem());
  EXPECT_EQ(systems->GetIndex(USCustomaryUnitSystemGUID.toString()), 2);
  EXPECT_EQ(systems->GetIndex(OtherGUID), -1);
  EXPECT_EQ(systems->FindUnitSystem(UserGUID), systems->Item(3));
  EXPECT_EQ(systems->GetUnitGUID(1), MetricUnitSystemGUID.toString());
  EXPECT_EQ(systems->GetUnitGUID(4), QString());
  EXPECT_EQ(systems->GetUnitGUID(-1), QString());
  EXPECT_EQ(holder->GetUnitSystemName(UserGUID), "Site units");
  EXPECT_EQ(holder->GetUnitSystemName(OtherGUID), QString());
}

TEST(TV_UnitSystems, NewSystemGetsAGUIDAndEmptyCreatedByIsInvalid) {
  auto systems = TV_Vorlix::CreateRoot<TVClass_UnitSystems>();
  auto* first = systems->AddClassToCollection<TVClass_UnitSystem>();
  auto* second = systems->AddClassToCollection<TVClass_UnitSystem>();
  EXPECT_EQ(first->GUID().size(), 38);
  EXPECT_NE(first->GUID(), second->GUID());
  EXPECT_EQ(first->GetUserClassName(), LoadResText(8621));

  TTV_ValidInfo info;
  EXPECT_FALSE(first->ClassIsValid(first, info));
  EXPECT_EQ(info.ErrorMessage, LoadResText(7993));
  first->SetCreatedBy("me");
  TTV_ValidInfo valid;
  EXPECT_TRUE(first->ClassIsValid(first, valid));
}

TEST(TV_UnitSystems, UserDefinedSystemIsStoredAndReadBack) {
  QTemporaryDir folder;
  const QString fileName = folder.filePath(UnitSystemsFileName.toString());

  // Without the file only the predefined systems exist.
  auto holder = LoadUnitSystemsHolder(fileName);
  ASSERT_EQ(holder->UnitSystems()->Count(), PredefinedUnitSystemCount);
  ExpectPredefined(holder->UnitSystems());

  AddUserSystem(holder->UnitSystems(), UserGUID, "Site units", "Baustelle");
  holder->SaveUserUnitSystemsToFile(fileName);
  EXPECT_EQ(holder->UnitSystems()->Count(), 4);
  ExpectPredefined(holder->UnitSystems());
  EXPECT_EQ(GUIDsInFile(fileName), QStringList{UserGUID});
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("VORLIX-USERUNITSYSTEM"));

  auto loaded = LoadUnitSystemsHolder(fileName);
  ASSERT_EQ(loaded->UnitSystems()->Count(), 4);
  ExpectPredefined(loaded->UnitSystems());
  const TVClass_UnitSystem* system = loaded->UnitSystems()->Item(3);
  EXPECT_EQ(system->GUID(), UserGUID);
  EXPECT_EQ(system->CreatedBy(), "tester");
  EXPECT_EQ(system->Name()->GetString(TResourceLanguage::vstr_english), "Site units");
  EXPECT_EQ(system->Name()->GetString(TResourceLanguage::vstr_german), "Baustelle");
}

TEST(TV_UnitSystems, FailedWriteKeepsThePredefinedSystems) {
  QTemporaryDir folder;
  auto holder = LoadUnitSystemsHolder(QString());
  AddUserSystem(holder->UnitSystems(), UserGUID, "Site units");
  EXPECT_THROW(holder->SaveUserUnitSystemsToFile(folder.filePath("missing/UNITS.SYS")),
               EVorlixError);
  EXPECT_EQ(holder->UnitSystems()->Count(), 4);
  ExpectPredefined(holder->UnitSystems());
}

TEST(TV_UnitSystems, OtherFileIsRefused) {
  QTemporaryDir folder;
  const QString fileName = folder.filePath("OTHER.SYS");
  auto other = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypes>();
  other->SaveVorlixClassToFile(fileName);
  EXPECT_THROW(LoadUnitSystemsHolder(fileName), EVorlixError);
}

TEST(TV_UnitSystems, OnlyMappedSystemsCanBeSelectedButAllAreListed) {
  auto types = DataTypesUsing({UserGUID});
  TUnitSystemUsersScope users(types.get(), nullptr);
  auto holder = LoadUnitSystemsHolder(QString());
  TVClass_UnitSystems* systems = holder->UnitSystems();
  AddUserSystem(systems, OtherGUID, "Unused");
  AddUserSystem(systems, UserGUID, "Used");

  struct TCase {
    qint32 Position;
    bool CanSelect;
  } const cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, true}};
  for (const TCase& c : cases)
    EXPECT_EQ(systems->Item(c.Position)->CanSelect(), c.CanSelect) << c.Position;

  // Names in exactly the user-interface language: no fallback, yet every
  // item keeps its place.
  struct TListCase {
    TResourceLanguage Language;
    QString Unused;
  } const listCases[] = {{TResourceLanguage::vstr_english, "Unused"},
                         {TResourceLanguage::vstr_german, QString()}};
  for (const TListCase& c : listCases) {
    TUserLanguageScope language(c.Language);
    TVorlixStringObjects list;
    systems->GetAsList(list);
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list[0].Text, LoadResTextInLanguage(8774, c.Language));
    EXPECT_EQ(list[3].Text, c.Unused);
    EXPECT_EQ(list[3].Object, systems->Item(3));
  }
  TUserLanguageScope german(TResourceLanguage::vstr_german);
  EXPECT_EQ(systems->Item(3)->CurrentName(), "Unused");
  EXPECT_EQ(systems->GetUnitGUID(systems->GetIndex(UserGUID)), UserGUID);
}

TEST(TV_UnitSystems, DuplicateGetsItsOwnGUIDNamesAndSettings) {
  auto types = DataTypesUsing({UserGUID});
  TRecordingOstrelConfig ostrel;
  TUnitSystemUsersScope users(types.get(), &ostrel);
  auto holder = LoadUnitSystemsHolder(QString());
  TVClass_UnitSystems* systems = holder->UnitSystems();
  TVClass_UnitSystem* source = AddUserSystem(systems, UserGUID, "Site units", "Baustelle");

  EXPECT_FALSE(systems->BeforeUserDuplicateCollectionItem(systems->Item(0)));
  EXPECT_TRUE(systems->BeforeUserDuplicateCollectionItem(systems->Item(1)));
  ASSERT_TRUE(systems->BeforeUserDuplicateCollectionItem(source));
  auto* copy = static_cast<TVClass_UnitSystem*>(systems->AddClassCopyToCollection(source));
  copy->AfterUserDuplicateCollectionItem(source);

  const QString newGUID = copy->GUID();
  EXPECT_NE(newGUID, UserGUID);
  EXPECT_EQ(newGUID.size(), 38);
  EXPECT_EQ(source->GUID(), UserGUID);
  struct TCase {
    TResourceLanguage Language;
    QString Expected;
  } const cases[] = {
      {TResourceLanguage::vstr_english,
       LoadResTextInLanguage(2362, TResourceLanguage::vstr_english) + " Site units"},
      {TResourceLanguage::vstr_german,
       LoadResTextInLanguage(2362, TResourceLanguage::vstr_german) + " Baustelle"},
      {TResourceLanguage::vstr_dutch, QString()},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(copy->Name()->GetString(c.Language), c.Expected) << static_cast<int>(c.Language);
  EXPECT_EQ(source->Name()->GetString(TResourceLanguage::vstr_english), "Site units");

  EXPECT_TRUE(types->HasUnitSystem(newGUID));
  EXPECT_TRUE(types->HasUnitSystem(UserGUID));
  EXPECT_EQ(ostrel.Calls, QStringList{"copy " + UserGUID + " " + newGUID});
}

TEST(TV_UnitSystems, OnlyUserDefinedSystemsAreDeletedAndTheirSettingsGo) {
  auto types = DataTypesUsing({UserGUID, MetricUnitSystemGUID.toString()});
  TRecordingOstrelConfig ostrel;
  TUnitSystemUsersScope users(types.get(), &ostrel);
  auto holder = LoadUnitSystemsHolder(QString());
  TVClass_UnitSystems* systems = holder->UnitSystems();
  TVClass_UnitSystem* user = AddUserSystem(systems, UserGUID, "Site units");

  QString message;
  for (qint32 i = 0; i < PredefinedUnitSystemCount; ++i) {
    EXPECT_FALSE(systems->EnableDeleteCollectionItem(systems->Item(i))) << i;
    EXPECT_FALSE(systems->CanDeleteCollectionItem(systems->Item(i), message)) << i;
  }
  EXPECT_TRUE(systems->EnableDeleteCollectionItem(user));
  EXPECT_TRUE(systems->CanDeleteCollectionItem(user, message));

  bool removed = false;
  systems->BeforeDeleteCollectionItem(user, removed);
  EXPECT_FALSE(types->HasUnitSystem(UserGUID));
  EXPECT_TRUE(types->HasUnitSystem(MetricUnitSystemGUID.toString()));
  EXPECT_EQ(ostrel.Calls, QStringList{"remove " + UserGUID});
}

TEST(TV_UnitSystems, ExportAddsOnlyUsedSystemsNotYetInTheFile) {
  QTemporaryDir folder;
  const QString fileName = folder.filePath("export.uns");
  auto holder = LoadUnitSystemsHolder(QString());
  AddUserSystem(holder->UnitSystems(), OtherGUID, "Unused");
  AddUserSystem(holder->UnitSystems(), UserGUID, "Used");

  // Nothing used: no file.
  auto unused = DataTypesUsing({MetricUnitSystemGUID.toString()});
  EXPECT_FALSE(holder->ExportUsedUnitSystems(unused.get(), fileName));
  EXPECT_FALSE(QFileInfo::exists(fileName));

  auto used = DataTypesUsing({UserGUID});
  EXPECT_TRUE(holder->ExportUsedUnitSystems(used.get(), fileName));
  EXPECT_EQ(GUIDsInFile(fileName), QStringList{UserGUID});
  EXPECT_TRUE(holder->ExportUsedUnitSystems(used.get(), fileName));
  EXPECT_EQ(GUIDsInFile(fileName), QStringList{UserGUID});

  // A second description adds its system after the one already there.
  auto other = DataTypesUsing({OtherGUID});
  EXPECT_TRUE(holder->ExportUsedUnitSystems(other.get(), fileName));
  EXPECT_EQ(GUIDsInFile(fileName), QStringList({UserGUID, OtherGUID}));
}

TEST(TV_UnitSystems, ImportAppendsNewSystemsAndWritesOnlyThen) {
  QTemporaryDir folder;
  const QString exportFile = folder.filePath("export.uns");
  const QString target = folder.filePath(UnitSystemsFileName.toString());
  auto source = LoadUnitSystemsHolder(QString());
  AddUserSystem(source->UnitSystems(), UserGUID, "Site units", "Baustelle");
  auto used = DataTypesUsing({UserGUID});
  ASSERT_TRUE(source->ExportUsedUnitSystems(used.get(), exportFile));

  auto holder = LoadUnitSystemsHolder(QString());
  AddUserSystem(holder->UnitSystems(), OtherGUID, "Mine");
  holder->ImportUnitSystems(folder.filePath("missing.uns"), target);
  EXPECT_EQ(holder->UnitSystems()->Count(), 4);
  EXPECT_FALSE(QFileInfo::exists(target));

  holder->ImportUnitSystems(exportFile, target);
  ASSERT_EQ(holder->UnitSystems()->Count(), 5);
  ExpectPredefined(holder->UnitSystems());
  EXPECT_EQ(holder->UnitSystems()->Item(4)->GUID(), UserGUID);
  EXPECT_EQ(holder->UnitSystems()->Item(4)->Name()->GetString(TResourceLanguage::vstr_english),
            "Site units");
  EXPECT_EQ(GUIDsInFile(target), QStringList({OtherGUID, UserGUID}));

  // All present: nothing is written.
  ASSERT_TRUE(QFile::remove(target));
  holder->ImportUnitSystems(exportFile, target);
  EXPECT_EQ(holder->UnitSystems()->Count(), 5);
  EXPECT_FALSE(QFileInfo::exists(target));
}
