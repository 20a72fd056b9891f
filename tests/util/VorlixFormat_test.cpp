#include "util/VorlixDateTime.h"
#include "util/VorlixError.h"
#include "util/VorlixFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FormatCase {
  const char* Format;
  QVariantList Args;
  const char* Expected;
};

void CheckCases(const std::vector<FormatCase>& ACases) {
  for (const FormatCase& C : ACases) {
    SCOPED_TRACE(C.Format);
    try {
      EXPECT_EQ(Format(QString::fromUtf8(C.Format), C.Args), QString::fromUtf8(C.Expected));
    } catch (const std::exception& E) {
      ADD_FAILURE() << "raised: " << E.what();
    }
  }
}

const double Inf = std::numeric_limits<double>::infinity();

} // namespace

TEST(VorlixFormat, IntegersAndHex) {
  CheckCases({
      {"%d", {42}, "42"},
      {"%d", {-42}, "-42"},
      {"%D items", {3}, "3 items"},
      {"[%5d]", {42}, "[   42]"},
      {"[%-5d]", {42}, "[42   ]"},
      {"[%2d]", {12345}, "[12345]"},
      {"%.5d", {-12}, "-00012"},
      {"%.0d", {0}, "0"},
      {"%d", {qlonglong(9223372036854775807LL)}, "9223372036854775807"},
      {"%d", {qlonglong(std::numeric_limits<qint64>::min())}, "-9223372036854775808"},
      {"%d", {4294967295u}, "4294967295"},
      {"%d", {qulonglong(18446744073709551615ULL)}, "18446744073709551615"},
      {"%d", {QVariant::fromValue<quint8>(200)}, "200"},
      {"%d", {QVariant::fromValue<qint16>(-7)}, "-7"},
      // %u and %x show negative 32-bit and 64-bit values by their bit pattern.
      {"%u", {-1}, "4294967295"},
      {"%u", {qlonglong(-1)}, "18446744073709551615"},
      {"%x", {255}, "FF"},
      {"%.4x", {255}, "00FF"},
      {"%x", {-1}, "FFFFFFFF"},
      {"%x", {qlonglong(-2)}, "FFFFFFFFFFFFFFFE"},
      {"[%6x]", {0xabc}, "[   ABC]"},
  });
}

TEST(VorlixFormat, StringsIndexesStarsAndPercent) {
  CheckCases({
      {"%s", {QStringLiteral("abc")}, "abc"},
      {"%.2s", {QStringLiteral("abc")}, "ab"},
      {"[%5s]", {QStringLiteral("ab")}, "[   ab]"},
      {"[%-5s]", {QStringLiteral("ab")}, "[ab   ]"},
      {"[%-5.1s]", {QStringLiteral("ab")}, "[a    ]"},
      {"%s%s", {QChar(u'x'), QByteArray("\xc3\xa4")}, "x\xc3\xa4"},
      {"%s", {QString()}, ""},
      {"100%%", {}, "100%"},
      {"%%%d%%", {5}, "%5%"},
      {"no specifiers", {1, 2}, "no specifiers"},
      // An index is zero-based; the next specifier continues after it.
      {"%1:s %0:s", {QStringLiteral("a"), QStringLiteral("b")}, "b a"},
      {"%1:s %s", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, "b c"},
      {"%0:s-%0:s", {QStringLiteral("r")}, "r-r"},
      {"[%1:-4s]", {QStringLiteral("a"), QStringLiteral("b")}, "[b   ]"},
      {"[%*d]", {5, 42}, "[   42]"},
      {"[%-*d]", {4, 7}, "[7   ]"},
      {"[%*d]", {-4, 7}, "[7   ]"},
      {"%.*f", {3, 1.0}, "1.000"},
      {"[%*.*f]", {8, 1, 2.25}, "[     2.3]"},
  });
}

TEST(VorlixFormat, FixedNumberAndCurrency) {
  CheckCases({
      {"%f", {3.14159}, "3.14"},
      {"%f", {-1234.5}, "-1234.50"},
      {"%.0f", {2.5}, "3"},
      {"%.0f", {-2.5}, "-3"},
      {"%.2f", {0.125}, "0.13"},
      {"%.2f", {2.675}, "2.67"}, // 2.67499999... in binary
      {"%.1f", {-0.04}, "0.0"},
      {"%.3f", {1e-10}, "0.000"},
      {"%.2f", {9.999}, "10.00"},
      {"%.0f", {0.6}, "1"},
      {"%.20f", {0.5}, "0.500000000000000000"}, // at most 18 decimals
      {"%f", {123456789.0}, "123456789.00"},
      {"%f", {1e20}, "1E20"},
      {"%f", {QVariant::fromValue(1.5f)}, "1.50"},
      {"%.2f", {QVariant::fromValue(TDateTime(45000.25))}, "45000.25"},
      {"%n", {1234567.891}, "1,234,567.89"},
      {"%.0n", {-1234.5}, "-1,235"},
      {"%n", {999.999}, "1,000.00"},
      {"%n", {123.0}, "123.00"},
      {"%.1n", {-0.01}, "0.0"},
      {"%m",
       {1234.5},
       "\xc2\xa4"
       "1,234.50"},
      {"%m",
       {-1.0},
       "(\xc2\xa4"
       "1.00)"},
      {"%.0m",
       {7.0},
       "\xc2\xa4"
       "7"},
  });
}

TEST(VorlixFormat, ExponentAndGeneral) {
  CheckCases({
      {"%e", {1.5}, "1.50000000000000E+000"},
      {"%e", {0.0}, "0.00000000000000E+000"},
      {"%.3e", {1234.5}, "1.23E+003"},
      {"%.2e", {-0.000123}, "-1.2E-004"},
      {"%.3e", {9.9999}, "1.00E+001"},
      {"%.4e", {1.5e300}, "1.500E+300"},
      {"%g", {1e-5}, "1E-5"},
      {"%g", {0.0001}, "0.0001"},
      {"%g", {0.00012345}, "0.00012345"},
      {"%g", {1.23456e-7}, "1.23456E-7"},
      {"%g", {1.5e20}, "1.5E20"},
      {"%g", {1e15}, "1E15"},
      {"%g", {123456789012345.0}, "123456789012345"},
      {"%g", {100.0}, "100"},
      {"%g", {-2.5}, "-2.5"},
      {"%g", {0.0}, "0"},
      {"%g", {-0.0}, "0"},
      {"%g", {0.1 + 0.2}, "0.3"},
      {"%g", {1.0 / 3.0}, "0.333333333333333"},
      {"%g", {999999999999999.9}, "1E15"},
      {"%.3g", {1234.0}, "1.23E3"},
      {"%.3g", {123.0}, "123"},
      {"%.2g", {0.125}, "0.13"},
      {"[%8g]", {2.5}, "[     2.5]"},
      {"%f", {std::nan("")}, "NAN"},
      {"%g", {Inf}, "INF"},
      {"%e", {-Inf}, "-INF"},
      {"%n", {-Inf}, "-INF"},
  });
}

TEST(VorlixFormat, Pointer) {
  int Dummy = 0;
  const QString Text = Format(QStringLiteral("%p"), {QVariant::fromValue<void*>(&Dummy)});
  EXPECT_EQ(Text.size(), int(sizeof(void*) * 2));
  bool Ok = false;
  EXPECT_EQ(Text.toULongLong(&Ok, 16), quint64(reinterpret_cast<quintptr>(&Dummy)));
  EXPECT_TRUE(Ok);
  EXPECT_EQ(Text, Text.toUpper());
  EXPECT_EQ(Format(QStringLiteral("%p"), {QVariant::fromValue<void*>(nullptr)}),
            QString(int(sizeof(void*) * 2), QLatin1Char('0')));
}

TEST(VorlixFormat, MismatchedOrMissingArgumentsRaiseConvertError) {
  const struct {
    const char* Format;
    QVariantList Args;
  } Cases[] = {
      {"%d", {QStringLiteral("5")}},
      {"%d", {1.5}},
      {"%d", {true}},
      {"%d", {QVariant()}},
      {"%x", {2.0}},
      {"%f", {1}},
      {"%e", {QStringLiteral("1.5")}},
      {"%g", {qlonglong(1)}},
      {"%s", {5}},
      {"%s", {QVariant()}},
      {"%p", {5}},
      {"%d", {}},
      {"%s %s", {QStringLiteral("a")}},
      {"%2:s", {QStringLiteral("a"), QStringLiteral("b")}},
      {"%*d", {QStringLiteral("5"), 1}},
      {"%*d", {5}},
      {"%", {1}},
      {"abc %5", {1}},
      {"%y", {1}},
      {"%5.2", {1.0}},
      {"%99999999d", {1}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Format);
    EXPECT_THROW(Format(QString::fromUtf8(C.Format), C.Args), EConvertError);
  }
}

TEST(VorlixFormat, ErrorMessagesNameTheFormat) {
  try {
    Format(QStringLiteral("Value %d"), {QStringLiteral("x")});
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(),
              QStringLiteral("Format 'Value %d' invalid or incompatible with argument"));
  }
  try {
    Format(QStringLiteral("%s and %s"), {QStringLiteral("x")});
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), QStringLiteral("No argument for format '%s and %s'"));
  }
}
