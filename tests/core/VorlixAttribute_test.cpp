// Class attributes: JSON key names from the declaration tables.
#include "core/VorlixAttribute.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>

namespace {

class TVClass_AttrSample : public TV_Vorlix {
  VORLIX_CLASS(TVClass_AttrSample, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_AttrSample, TV_Vorlix, {
  // ident  type                         default  JSON key
  {1,       VType<TV_PropertyString>,    "",      "OldName,Name"},
  {2,       VType<TV_PropertyDateTime>,  {},      "Stamp"},
  {0,       VType<TVClass_AttrSample>,   {},      "Sample"},
})

} // namespace

TEST(ClassAttributes, ComeFromTheDeclarationTable) {
  const std::vector<TVorlixAttribute> attributes = VorlixAttributesOf(TVClass_AttrSample::StaticClass());
  ASSERT_EQ(attributes.size(), 3u);
  EXPECT_EQ(attributes[0].PropertyName(), "Name");
  EXPECT_EQ(attributes[0].PropertyNames(), QStringList({"OldName", "Name"}));
  EXPECT_TRUE(attributes[0].IsProperty());
  EXPECT_EQ(attributes[2].StreamIdent(), 0);
  EXPECT_TRUE(attributes[2].IsClass());
  // The collection line declares nothing.
  EXPECT_EQ(TV_Vorlix::Create<TVClass_AttrSample>()->Count(), 2);
}

TEST(ClassAttributes, PropertyInstancesByExactName) {
  const struct {
    const char* Name;
    const TV_ClassInfo* Class;
  } cases[] = {
      {"TV_PropertyWord16", &TV_PropertyWord16::StaticClass()},
      {"TV_PropertyTime", &TV_PropertyTime::StaticClass()},
      {"TV_PROPERTYWORD16", nullptr},
      {"TV_PropertyUInt64", nullptr},
      {"TV_PropertyBoolean", nullptr},
  };
  for (const auto& c : cases) {
    auto property = TVorlixAttribute(1, "x", c.Name).GetPropertyInstance();
    EXPECT_EQ(property ? &property->ClassType() : nullptr, c.Class) << c.Name;
  }
  EXPECT_FALSE(TVorlixAttribute(1, "x", "TV_PropertyString").IsClass());
}

TEST(ClassAttributes, ReadPropertyValues) {
  TV_PropertyInt32 number;
  TVorlixAttribute(1, "n", "TV_PropertyInt32").ReadPropertyValue(QJsonValue(42), number);
  EXPECT_EQ(number.Value(), 42);

  TV_PropertyStream stream;
  TVorlixAttribute bytes(2, "b", "TV_PropertyStream");
  bytes.ReadPropertyValue(QJsonArray({1, 255, 0}), stream);
  EXPECT_EQ(stream.Bytes(), QByteArray("\x01\xff\x00", 3));
  EXPECT_THROW(bytes.ReadPropertyValue(QJsonArray({256}), stream), EVorlixError);
  EXPECT_THROW(bytes.ReadPropertyValue(QJsonArray({"a"}), stream), EVorlixError);

  // A local time with the machine's offset reads back unchanged; the same
  // instant written in UTC is shifted into local time.
  const QDateTime local(QDate(2021, 3, 3), QTime(14, 5, 9, 7), Qt::LocalTime);
  TVorlixAttribute stamp(3, "t", "TV_PropertyDateTime");
  TV_PropertyDateTime value;
  stamp.ReadPropertyValue(QJsonValue(local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs)), value);
  const double expected = 44258.0 + (14 * 3600 + 5 * 60 + 9.007) / 86400.0;
  EXPECT_NEAR(value.Value(), expected, 1e-8);
  TV_PropertyDateTime fromUtc;
  stamp.ReadPropertyValue(QJsonValue(local.toUTC().toString(Qt::ISODateWithMs)), fromUtc);
  EXPECT_NEAR(fromUtc.Value(), expected, 1e-8);
  TV_PropertyDateTime bad;
  stamp.ReadPropertyValue(QJsonValue("not a date"), bad);
  EXPECT_EQ(bad.Value(), 0.0);
}
