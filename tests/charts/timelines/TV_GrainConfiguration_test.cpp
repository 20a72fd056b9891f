#include "charts/timelines/TV_GrainConfiguration.h"

#include "core/older/TSObject.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <tuple>
#include <vector>

namespace {

QByteArray ReadBytes(const QString& AFileName) {
  QFile file(AFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GrainConfiguration : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FileName = FDir.filePath(QStringLiteral("CONFIG/GrainConf.vxc"));
  }
  QTemporaryDir FDir;
  QString FileName;
};

} // namespace

TEST_F(GrainConfiguration, NewListsAreNeverEmpty) {
  auto config = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  auto* set = config->FilterSets()->AddClassToCollection<TVClass_GrainConfFilterSet>();
  EXPECT_EQ(set->Filters()->Count(), 1);
  auto* rule = config->Idents()->AddClassToCollection<TVClass_GrainConfIdent>();
  ASSERT_EQ(rule->GrainConfIdentRanges()->Count(), 1);
  EXPECT_EQ(rule->GrainConfIdentRanges()->Range(0)->NameShort(), QStringLiteral("T"));
  EXPECT_DOUBLE_EQ(rule->GrainConfIdentRanges()->Range(0)->ToV(), 0.002);
  auto* curve = config->CurvesAreas()->AddClassToCollection<TVClass_GrainConfCurveAreas>();
  ASSERT_EQ(curve->GrainConfAreas()->Count(), 1);
  EXPECT_DOUBLE_EQ(curve->GrainConfAreas()->Area(0)->Diameter(), 63);
  EXPECT_DOUBLE_EQ(curve->GrainConfAreas()->Area(0)->ToA(), 100);
  auto* hydrometer = config->Areometers()->AddClassToCollection<TVClass_GrainConfAreometer>();
  EXPECT_DOUBLE_EQ(hydrometer->Height(1), 0.995);
  EXPECT_DOUBLE_EQ(hydrometer->Height(8), 1.03);
  EXPECT_EQ(config->FilterSets()->SortID, 4);
  EXPECT_EQ(config->Areometers()->SortID, 1);
}

TEST_F(GrainConfiguration, ReadingTimesSieveDuplicatesAndDefaultSet) {
  auto config = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  auto* sets = config->AreometerDefaultTimesSets();
  auto* first = sets->AddClassToCollection<TVClass_GrainConfAreometerDefaultTimesSet>();
  sets->AddClassToCollection<TVClass_GrainConfAreometerDefaultTimesSet>();
  EXPECT_EQ(sets->GetDefaultSet(), nullptr);
  sets->SetDefaultSet(1);
  EXPECT_EQ(sets->GetDefaultSet(), sets->TimesSet(1));
  EXPECT_FALSE(sets->TimesSet(0)->IsDefault());

  auto* time = first->GrainConfAreometerDefaultTimes()->Time(0);
  time->SetDays(1);
  time->SetHours(2);
  time->SetMinutes(3);
  time->SetSeconds(4);
  EXPECT_EQ(time->MakeSeconds(), 93784u);
  EXPECT_DOUBLE_EQ(time->ToDateTime(), 93784 / 86400.0);

  TVClass_GrainConfFilters* filters =
      config->FilterSets()->AddClassToCollection<TVClass_GrainConfFilterSet>()->Filters();
  filters->Filter(0)->SetFilterDiameter(63);
  for (const double diameter : {63.0, 31.5, 31.5, 16.0})
    filters->AddClassToCollection<TVClass_GrainConfFilter>()->SetFilterDiameter(diameter);
  filters->RemoveDuplicates();
  ASSERT_EQ(filters->Count(), 3);
  EXPECT_DOUBLE_EQ(filters->Filter(1)->FilterDiameter(), 31.5);
  EXPECT_DOUBLE_EQ(filters->Filter(2)->FilterDiameter(), 16);
}

TEST_F(GrainConfiguration, FileIsReadOnceAndMissingFileLeavesItEmpty) {
  auto config = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  config->LoadConfigFile(FileName);
  EXPECT_FALSE(config->LoadedFromFile);

  auto* hydrometer = config->Areometers()->AddClassToCollection<TVClass_GrainConfAreometer>();
  hydrometer->SetName(QStringLiteral("Hydrometer Ä"));
  config->SaveConfigFile(FileName);
  EXPECT_TRUE(ReadBytes(FileName).startsWith(QByteArray::fromHex("00001200") +
                                             "VORLIX-GRAINCONFIG" + QByteArray::fromHex("0100")));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  loaded->LoadConfigFile(FileName);
  EXPECT_TRUE(loaded->LoadedFromFile);
  ASSERT_EQ(loaded->Areometers()->Count(), 1);
  EXPECT_EQ(loaded->Areometers()->Areometer(0)->Name(), QStringLiteral("Hydrometer Ä"));

  // A second call does not read the file again.
  loaded->Areometers()->FreeAll();
  loaded->LoadConfigFile(FileName);
  EXPECT_EQ(loaded->Areometers()->Count(), 0);
}

TEST_F(GrainConfiguration, HeaderlessFileIsReadWithSingleByteTexts) {
  // An older file: the class stream alone, texts as single bytes.
  auto source = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  source->Areometers()->AddClassToCollection<TVClass_GrainConfAreometer>()->SetName(
      QStringLiteral("Alt"));
  TVorlixStream stream;
  source->SaveVorlixClassToStream(stream);
  // Drop the header the writer put in front (2 + 2 + 18 + 2 bytes) and turn
  // the one text into its single-byte form: 16-bit count and one byte each.
  QByteArray body = stream.Data().mid(24);
  const QByteArray utf16 = QByteArray::fromHex("06000000") + QByteArray("A\0l\0t\0", 6);
  ASSERT_EQ(body.count(utf16), 1);
  body.replace(utf16, QByteArray::fromHex("0300") + "Alt");
  qint16 oldID = 0;
  QDir().mkpath(QFileInfo(FileName).absolutePath());
  QFile file(FileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(body);
  file.close();

  auto loaded = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  loaded->LoadConfigFile(FileName);
  ASSERT_EQ(loaded->Areometers()->Count(), 1);
  EXPECT_EQ(loaded->Areometers()->Areometer(0)->Name(), QStringLiteral("Alt"));
  // The first identity asked for afterwards is the empty one, then the real one.
  EXPECT_TRUE(loaded->GetStmIdf(oldID).IsEmpty());
  EXPECT_EQ(loaded->GetStmIdf(oldID).STM_ID, QStringLiteral("VORLIX-GRAINCONFIG"));
  EXPECT_EQ(StreamStringMode, 3);

  // Saved again right after the older file was read, it keeps its texts.
  auto older = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  older->LoadConfigFile(FileName);
  older->SaveConfigFile(FileName);
  auto upgraded = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  upgraded->LoadConfigFile(FileName);
  ASSERT_EQ(upgraded->Areometers()->Count(), 1);
  EXPECT_EQ(upgraded->Areometers()->Areometer(0)->Name(), QStringLiteral("Alt"));
}

TEST_F(GrainConfiguration, DamagedFileRaises) {
  QDir().mkpath(QFileInfo(FileName).absolutePath());
  QFile file(FileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromHex("00001200") + "VORLIX-GRAINCONFIG" +
             QByteArray::fromHex("0100ff"));
  file.close();
  auto loaded = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  EXPECT_THROW(loaded->LoadConfigFile(FileName), EVorlixError);
}

namespace {

// The message of a failed check of AObject; empty when it passes.
QString CheckMessage(TV_Vorlix& AObject) {
  TTV_ValidInfo info;
  return AObject.ClassIsValid(&AObject, info) ? QString() : info.ErrorMessage;
}

} // namespace

TEST_F(GrainConfiguration, RulesMustStartAtZeroAndFollowWithoutGap) {
  auto config = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  struct Case {
    std::vector<std::tuple<double, double, const char*>> Ranges;
    quint16 Expected; // 0: valid
  };
  const Case cases[] = {
      {{{0, 0.002, "T"}, {0.002, 0.063, "U"}, {0.063, 2, "S"}}, 0},
      {{{0, 0.002, "T"}, {0.002, 0.063, "U"}, {0.06, 2, "S"}}, 5341},
      {{{0.001, 0.002, "T"}}, 5341},
      {{{0, 0.002, ""}}, 5340},
      {{{0, -1, "T"}}, 5339},
  };
  for (const Case& c : cases) {
    auto* rule = config->Idents()->AddClassToCollection<TVClass_GrainConfIdent>();
    rule->SetName(QStringLiteral("DIN"));
    rule->GrainConfIdentRanges()->FreeAll();
    for (const auto& [from, to, name] : c.Ranges) {
      auto* range =
          rule->GrainConfIdentRanges()->AddClassToCollection<TVClass_GrainConfIdentRange>();
      range->SetFromV(from);
      range->SetToV(to);
      range->SetNameShort(QString::fromLatin1(name));
    }
    EXPECT_EQ(CheckMessage(*rule), c.Expected ? LoadResText(c.Expected) : QString()) << c.Expected;
  }
  // Outside a configuration a rule is not checked.
  auto loose = TV_Vorlix::CreateRoot<TVClass_GrainConfIdent>();
  EXPECT_EQ(CheckMessage(*loose), QString());
}

TEST_F(GrainConfiguration, HydrometersAgentsAndReadingTimesAreChecked) {
  auto config = TV_Vorlix::CreateRoot<TVClass_GrainConfiguration>();
  auto* hydrometer = config->Areometers()->AddClassToCollection<TVClass_GrainConfAreometer>();
  EXPECT_EQ(CheckMessage(*hydrometer), LoadResText(5791));
  for (auto setter :
       {&TVClass_GrainConfAreometer::SetHeightScale, &TVClass_GrainConfAreometer::SetVolume,
        &TVClass_GrainConfAreometer::SetCrossSectionSurface,
        &TVClass_GrainConfAreometer::SetHeightBody})
    (hydrometer->*setter)(1);
  hydrometer->SetName(QStringLiteral("H1"));
  EXPECT_EQ(CheckMessage(*hydrometer), QString());
  hydrometer->SetHeight(8, 0.99);
  EXPECT_EQ(CheckMessage(*hydrometer), LoadResText(5692));

  auto* agent = config->Dispersions()->AddClassToCollection<TVClass_GrainConfDispersion>();
  agent->SetName(QStringLiteral("Natrium"));
  agent->SetToughness(QStringLiteral("0.0178 / (1 + 0.0337 * $t$)"));
  agent->SetDensity(QStringLiteral("1 + $T$ *"));
  EXPECT_EQ(CheckMessage(*agent), LoadResText(5467));
  agent->SetToughness(QStringLiteral("("));
  EXPECT_EQ(CheckMessage(*agent), LoadResText(5466)); // the density is then not looked at

  auto* sets = config->AreometerDefaultTimesSets();
  auto* set = sets->AddClassToCollection<TVClass_GrainConfAreometerDefaultTimesSet>();
  set->GrainConfAreometerDefaultTimes()->Time(0)->SetMinutes(5);
  set->GrainConfAreometerDefaultTimes()
      ->AddClassToCollection<TVClass_GrainConfAreometerDefaultTime>()
      ->SetMinutes(1);
  EXPECT_EQ(CheckMessage(*set), LoadResText(5446));
  EXPECT_EQ(CheckMessage(*sets), QString());
  EXPECT_TRUE(set->IsDefault()); // none was marked: the first one becomes the default
}

namespace {

// A grid row as the reading-time frame hands it over.
class TTimesRow : public TObject, public TVorlixValueRecord {};

} // namespace

TEST_F(GrainConfiguration, ReadingTimeRowsAreCutToValidTimes) {
  auto time = TV_Vorlix::CreateRoot<TVClass_GrainConfAreometerDefaultTime>();
  TTimesRow row;
  row.SetValue(0, QStringLiteral("1"));
  row.SetValue(1, QStringLiteral("30"));
  row.SetValue(2, QStringLiteral("75"));
  row.SetValue(3, QStringLiteral("4"));
  time->UpdateFromRecord(&row);
  EXPECT_EQ(time->Hours(), 23);
  EXPECT_EQ(time->Minutes(), 59);
  EXPECT_EQ(row.GetValue(1), QStringLiteral("23"));
  EXPECT_EQ(row.GetValue(2), QStringLiteral("59"));
  EXPECT_EQ(row.GetValue(3), QStringLiteral("4"));
  // The row holds the day fraction as text with 12 significant digits.
  EXPECT_NEAR(row.GetValueReal(4), time->ToDateTime(), 1e-10);

  TTimesRow other;
  time->CollectionItemToRecord(&other);
  EXPECT_NEAR(other.GetValueReal(4), (86400 + 23 * 3600 + 59 * 60 + 4) / 86400.0, 1e-10);
}
