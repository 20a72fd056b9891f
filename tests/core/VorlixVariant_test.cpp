#include <gtest/gtest.h>

// The twelve property classes and the variant rules behind them.
#include "core/TV_OBJ.h"
#include "util/VorlixError.h"

#include "VorlixTestSupport.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

template <class T> std::unique_ptr<T> NewProperty() { return std::make_unique<T>(); }

} // namespace

TEST(TypedProperties, TagsTypeCodesAndVariantKinds) {
  struct Case {
    std::unique_ptr<TV_Property> Property;
    const char* Tag;
    quint8 TypeCode;
    QMetaType VariantKind;
  };
  Case cases[] = {
      {NewProperty<TV_PropertyByte>(), "BY", 3, QMetaType::fromType<quint8>()},
      {NewProperty<TV_PropertyInt16>(), "IS", 4, QMetaType::fromType<qint16>()},
      {NewProperty<TV_PropertyInt32>(), "IL", 5, QMetaType::fromType<qint32>()},
      {NewProperty<TV_PropertyWord16>(), "WS", 6, QMetaType::fromType<quint16>()},
      {NewProperty<TV_PropertyWord32>(), "WL", 7, QMetaType::fromType<quint32>()},
      {NewProperty<TV_PropertyUInt64>(), "W6", 14, QMetaType::fromType<quint64>()},
      {NewProperty<TV_PropertyReal>(), "FL", 8, QMetaType::fromType<double>()},
      {NewProperty<TV_PropertyDateTime>(), "DT", 9, QMetaType::fromType<TDateTime>()},
      {NewProperty<TV_PropertyTime>(), "TI", 12, QMetaType::fromType<double>()},
      {NewProperty<TV_PropertyString>(), "ST", 2, QMetaType::fromType<QString>()},
      {NewProperty<TV_PropertyMemo>(), "ME", 11, QMetaType::fromType<QString>()},
      {NewProperty<TV_PropertyStream>(), "BS", 10, QMetaType::fromType<quint8>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tag);
    EXPECT_EQ(c.Property->ClassXMLIdent(), c.Tag);
    EXPECT_EQ(c.Property->StreamTypeCode(), c.TypeCode);
    EXPECT_EQ(c.Property->VariantValue().metaType(), c.VariantKind);
    EXPECT_TRUE(c.Property->IsEmptyValue());
    EXPECT_EQ(c.Property->Ident(), 0);
  }
}

TEST(TypedProperties, ConversionsKeepTheLowBits) {
  const struct {
    std::unique_ptr<TV_Property> Property;
    QVariant Input;
    QVariant Expected;
  } cases[] = {
      {NewProperty<TV_PropertyByte>(), QString("300"), QVariant::fromValue<quint8>(44)},
      {NewProperty<TV_PropertyByte>(), -1, QVariant::fromValue<quint8>(255)},
      {NewProperty<TV_PropertyInt16>(), 40000, QVariant::fromValue<qint16>(-25536)},
      {NewProperty<TV_PropertyWord16>(), 65537, QVariant::fromValue<quint16>(1)},
      {NewProperty<TV_PropertyWord32>(), QVariant::fromValue<qint64>(0x100000002LL),
       QVariant::fromValue<quint32>(2)},
      {NewProperty<TV_PropertyInt32>(), 2.5, QVariant::fromValue<qint32>(2)},
      {NewProperty<TV_PropertyInt32>(), 3.5, QVariant::fromValue<qint32>(4)},
      {NewProperty<TV_PropertyUInt64>(), QString("18446744073709551615"),
       QVariant::fromValue<quint64>(18446744073709551615ULL)},
      {NewProperty<TV_PropertyReal>(), QString("1.25"), 1.25},
      {NewProperty<TV_PropertyString>(), 7, QString("7")},
      {NewProperty<TV_PropertyString>(), 0.1, QString("0.1")},
      {NewProperty<TV_PropertyMemo>(), QVariant::fromValue<quint8>(0), QString("0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Input.toString().toStdString());
    c.Property->SetVariantValue(c.Input);
    EXPECT_EQ(c.Property->VariantValue(), c.Expected);
  }
}

TEST(TypedProperties, RefusedConversionKeepsTheValue) {
  TV_PropertyInt32 number;
  number.SetValue(5);
  EXPECT_THROW(number.SetVariantValue(QString("five")), EVariantTypeCastError);
  EXPECT_THROW(number.SetVariantValue(QVariant()), EVariantTypeCastError);
  EXPECT_EQ(number.Value(), 5);
}

TEST(TypedProperties, EmptinessOfReals) {
  TV_PropertyReal real;
  const struct {
    double Value;
    bool Empty;
  } cases[] = {{0.0, true}, {1e-13, true}, {-1e-13, true}, {1e-11, false}, {std::nan(""), false}};
  for (const auto& c : cases) {
    real.SetValue(c.Value);
    EXPECT_EQ(real.IsEmptyValue(), c.Empty) << c.Value;
  }
}

TEST(TypedProperties, TimeIsADoubleAndDateTimeADate) {
  TV_PropertyTime time;
  time.SetVariantValue(0.5);
  EXPECT_EQ(time.VariantValue().metaType().id(), QMetaType::Double);
  TV_PropertyDateTime stamp;
  stamp.SetVariantValue(0.5);
  ASSERT_TRUE(VarIsDateTime(stamp.VariantValue()));
  EXPECT_DOUBLE_EQ(stamp.VariantValue().value<TDateTime>().Value, 0.5);
  stamp.SetVariantValue(VarDateTime(44197.75));
  EXPECT_EQ(VarToText(stamp.VariantValue()), "01.01.2021 18:00:00");
}

TEST(TypedProperties, StringNameValuePairs) {
  TV_PropertyString text;
  text.SetValue("a=b=c");
  EXPECT_EQ(text.ParamName(), "a");
  EXPECT_EQ(text.ParamValue(), "b=c");
  text.SetValue("plain");
  EXPECT_EQ(text.ParamName(), "");
  EXPECT_EQ(text.ParamValue(), "");
}

TEST(TypedProperties, ByteAsBoolean) {
  TV_PropertyByte flag;
  flag.SetValue(7);
  EXPECT_TRUE(flag.AsBoolean());
  flag.SetAsBoolean(true);
  EXPECT_EQ(flag.Value(), 1);
}

TEST(TypedProperties, StreamHasNoVariantForm) {
  TV_PropertyStream stream;
  stream.AssignStream("\x10\x20");
  EXPECT_FALSE(stream.IsEmptyValue());
  stream.SetVariantValue(QString("ignored"));
  EXPECT_EQ(stream.Bytes(), QByteArray("\x10\x20"));
  EXPECT_EQ(stream.VariantValue(), QVariant::fromValue<quint8>(0));

  TV_PropertyStream copy;
  copy.AssignValue(stream);
  EXPECT_EQ(copy.Bytes(), stream.Bytes());
  EXPECT_NE(copy.Data(), stream.Data());
  TV_PropertyStream none;
  copy.AssignValue(none);
  EXPECT_EQ(copy.Data(), nullptr);
  copy.AssignStream(QByteArray());
  EXPECT_TRUE(copy.IsEmptyValue());
}

TEST(VariantRules, TextsAndBooleans) {
  const struct {
    QVariant Input;
    const char* Text;
  } texts[] = {{QVariant::fromValue<quint8>(0), "0"},
               {true, "True"},
               {1e-5, "1E-5"},
               {0.0001, "0.0001"},
               {1.5e20, "1.5E20"},
               {-12.5, "-12.5"},
               {VarDateTime(44196.0), "31.12.2020"}};
  for (const auto& c : texts) EXPECT_EQ(VarToText(c.Input), c.Text);

  EXPECT_TRUE(VarToBool(QString("TRUE")));
  EXPECT_FALSE(VarToBool(QString("0")));
  EXPECT_TRUE(VarToBool(QVariant::fromValue<quint8>(2)));
  EXPECT_THROW(VarToBool(QString("yes")), EVariantTypeCastError);
  EXPECT_EQ(VarToInt32(true), -1); // the run-time rule for True
  EXPECT_EQ(VarToInt32(QString("$FF")), 255);
  EXPECT_TRUE(VarSameValue(QVariant::fromValue<quint8>(3), 3.0));
  EXPECT_FALSE(VarSameValue(QVariant(), 0));
  EXPECT_TRUE(VarSameValue(QVariant(), QVariant()));
}

// A text becomes a real with the program's decimal separator (or the point of
// stored texts) and never with a thousands separator, whatever the locale.
TEST(VariantRules, RealTextsTakeNoThousandsSeparator) {
  const double refused = std::nan("");
  const struct {
    TVorlixFormatSettings Settings;
    const char* Name;
    std::vector<std::pair<const char*, double>> Cases;
  } settings[] = {
      {PointLocale(),
       "point",
       {{"1.5", 1.5}, {" 2.25 ", 2.25}, {"-1e3", -1000.0}, {"1,500", refused},
        {"12,345.6", refused}, {"1,5", refused}, {"", refused}}},
      {CommaLocale(),
       "comma",
       {{"1,5", 1.5}, {"1.5", 1.5}, {"1,500", 1.5}, {"12,345.6", refused},
        {"1.000,5", refused}, {"12.345.6", refused}}},
  };
  for (const auto& s : settings) {
    TFormatSettingsScope scope(s.Settings);
    for (const auto& [text, expected] : s.Cases) {
      SCOPED_TRACE(std::string(s.Name) + " '" + text + "'");
      TV_PropertyReal property;
      property.SetValue(7.0);
      if (std::isnan(expected)) {
        EXPECT_THROW(VarToDouble(QString(text)), EVariantTypeCastError);
        EXPECT_THROW(property.SetVariantValue(QString(text)), EVariantTypeCastError);
        EXPECT_EQ(property.Value(), 7.0);
      } else {
        EXPECT_EQ(VarToDouble(QString(text)), expected);
        property.SetVariantValue(QString(text));
        EXPECT_EQ(property.Value(), expected);
      }
    }
  }
  // The integer targets fall back on the same reading.
  TFormatSettingsScope scope(PointLocale());
  EXPECT_THROW(VarToInt32(QString("1,500")), EVariantTypeCastError);
  EXPECT_EQ(VarToInt32(QString("2.5")), 2);
  EXPECT_EQ(VarToInt64(QString("1500")), 1500);
}
