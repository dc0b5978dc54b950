#include "platform/numbers/numbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// --- Whole numbers -----------------------------------------------------------

struct IntegerCase {
  double value;
  std::int64_t trunc;
  std::int64_t floor;
  std::int64_t round;
};

TEST(NumbersInteger, TruncFloorRoundAgreeOnOneTable) {
  const IntegerCase cases[] = {
      {0.0, 0, 0, 0},
      {-0.0, 0, 0, 0},
      {2.5, 2, 2, 3},
      {-2.5, -2, -3, -3},
      {2.4999, 2, 2, 2},
      {-0.5, 0, -1, -1},
      {0.5, 0, 0, 1},
      // floor(x + 0.5) rounds this up to 1 because the sum rounds to 1.0.
      {0.49999999999999994, 0, 0, 0},
      {-7.0, -7, -7, -7},
      {kNaN, 0, 0, 0},
      {kInf, kMax, kMax, kMax},
      {-kInf, kMin, kMin, kMin},
      {1e19, kMax, kMax, kMax},
      {-1e19, kMin, kMin, kMin},
      // 2^63 itself is one past INT64_MAX.
      {9223372036854775808.0, kMax, kMax, kMax},
      // -2^63 is exactly INT64_MIN and must come through unchanged.
      {-9223372036854775808.0, kMin, kMin, kMin},
      // The largest double below 2^63 fits and must not saturate.
      {9223372036854774784.0, 9223372036854774784, 9223372036854774784,
       9223372036854774784},
      {-9223372036854774784.0, -9223372036854774784, -9223372036854774784,
       -9223372036854774784},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value=" << c.value);
    EXPECT_EQ(numbers::SaturatingInteger(c.value), c.trunc);
    EXPECT_EQ(numbers::Trunc(c.value), c.trunc);
    EXPECT_EQ(numbers::Floor(c.value), c.floor);
    EXPECT_EQ(numbers::Round(c.value), c.round);
  }
}

// --- Val ---------------------------------------------------------------------

struct ValCase {
  const char* text;
  double expected;
};

TEST(NumbersVal, ReadsTheLeadingNumber) {
  const ValCase cases[] = {
      {"42", 42},
      {"  42", 42},
      {"\t \t-3.5x", -3.5},
      {"+7", 7},
      {"7px", 7},
      {"1,234", 1},
      {"1e3", 1},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5},
      {"3.14.15", 3.14},
      {"007", 7},
      {"0.000001", 0.000001},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"-.", 0},
      {"- 5", 0},
      {"+-5", 0},
      {"x5", 0},
      // Only blanks and tabs are skipped.
      {"\n5", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text=\"" << c.text << "\"");
    EXPECT_DOUBLE_EQ(numbers::Val(QString::fromUtf8(c.text)), c.expected);
  }
}

TEST(NumbersVal, NonAsciiDigitsAreNotDigits) {
  // Arabic-Indic five: QChar::isDigit says yes, the reader must say no.
  EXPECT_EQ(numbers::Val(QString::fromUtf8("\u0665")), 0.0);
  EXPECT_EQ(numbers::Val(QString::fromUtf8("3\u0665")), 3.0);
}

TEST(NumbersVal, VeryLongDigitStringsStayDefined) {
  const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
  EXPECT_TRUE(std::isinf(numbers::Val(huge)));
  EXPECT_GT(numbers::Val(huge), 0);
  EXPECT_EQ(numbers::Trunc(numbers::Val(QStringLiteral("-") + huge)), kMin);

  const QString tiny = QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1");
  EXPECT_EQ(numbers::Val(tiny), 0.0);

  // Many digits that still fit must read as the number, not fail to zero.
  const QString longFraction = QStringLiteral("2.") + QString(2000, QLatin1Char('5'));
  EXPECT_NEAR(numbers::Val(longFraction), 2.5555555555555555, 1e-15);
}

// --- Format ------------------------------------------------------------------

struct FormatCase {
  double value;
  const char* mask;
  const char* expected;
};

TEST(NumbersFormat, MasksAndRounding) {
  const FormatCase cases[] = {
      // Whole-number masks.
      {200, "#####", "200"},
      {123.6, "#####", "124"},
      {2.5, "#####", "3"},
      {-2.5, "#####", "-3"},
      {-3.5, "#####", "-4"},
      {0, "#####", "0"},
      {123456, "####", "123456"},
      {0.49999999999999994, "#####", "0"},
      // Grouping, including a carry that adds a group.
      {1234567, "#,###,###", "1,234,567"},
      {1234, "#,###,###", "1,234"},
      {123, "#,###", "123"},
      {-1234567, "#,###", "-1,234,567"},
      {999999.5, "#,###", "1,000,000"},
      {1234567.891, "#,###,###.##", "1,234,567.89"},
      {999.995, "#,###.##", "1,000"},
      // Optional decimals drop trailing zeros and the point with them.
      {0.61803398874989, "####.####", "0.618"},
      {1.61803398874989, "####.####", "1.618"},
      {1.5, "####.####", "1.5"},
      {2, "####.####", "2"},
      {0.5, "####.####", "0.5"},
      {0.00004, "####.####", "0"},
      {0.00005, "####.####", "0.0001"},
      {0.25, "#.##", "0.25"},
      {9.99, "#.#", "10"},
      {9.96, "#.#", "10"},
      // Decimal halves round as written, not as their binary neighbours.
      {2.675, "#.##", "2.68"},
      {1.005, "#.##", "1.01"},
      {-2.675, "#.##", "-2.68"},
      {0.125, "#.##", "0.13"},
      // Forced digits.
      {5, "00", "05"},
      {123, "00", "123"},
      {0.5, "0.00", "0.50"},
      {0, "0.00", "0.00"},
      {1, "#.0#", "1.0"},
      {1.25, "#.0#", "1.25"},
      {7, "#0##", "007"},
      // No "-0".
      {-0.0, "#####", "0"},
      {-0.4, "#####", "0"},
      {-0.00004, "####.####", "0"},
      {-0.004, "0.00", "0.00"},
      {-0.005, "0.00", "-0.01"},
      // Tiny and subnormal values.
      {1e-320, "####.####", "0"},
      {1e-5, "#.#####", "0.00001"},
      // Non-finite.
      {kNaN, "#####", ""},
      {kInf, "#####", ""},
      {-kInf, "####.####", ""},
      // Characters outside # 0 , . are ignored; a second '.' is too.
      {1.5, "$#.##", "1.5"},
      {1.25, "#.#.#", "1.25"},
      {2.5, "", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value=" << c.value << " mask=\"" << c.mask << "\"");
    EXPECT_EQ(numbers::Format(c.value, QString::fromUtf8(c.mask)).toStdString(), c.expected);
  }
}

TEST(NumbersFormat, HugeValuesGiveAllTheirDigits) {
  EXPECT_EQ(numbers::Format(1e300, "#####").toStdString(), "1" + std::string(300, '0'));

  const std::string max = numbers::Format(-1.7976931348623157e308, "#,###").toStdString();
  ASSERT_FALSE(max.empty());
  EXPECT_EQ(max.rfind("-179,769,313,486,231,57", 0), 0u) << max;
  EXPECT_EQ(max.size(), 1u + 309u + 102u);  // sign, digits, one ',' per 3
}

// --- Locale independence ------------------------------------------------------

// Restores the process and Qt locales even when an expectation fails.
class NumbersLocale : public testing::Test {
 protected:
  void SetUp() override {
    savedC_ = std::setlocale(LC_ALL, nullptr);
    savedQt_ = QLocale();
  }
  void TearDown() override {
    std::setlocale(LC_ALL, savedC_.c_str());
    QLocale::setDefault(savedQt_);
  }

 private:
  std::string savedC_;
  QLocale savedQt_;
};

TEST_F(NumbersLocale, CommaDecimalLocalesChangeNothing) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Many machines lack these; the Qt default above is exercised either way.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
    if (std::setlocale(LC_ALL, name)) break;

  EXPECT_DOUBLE_EQ(numbers::Val(QStringLiteral("1.5")), 1.5);
  EXPECT_DOUBLE_EQ(numbers::Val(QStringLiteral("1,5")), 1.0);
  EXPECT_EQ(numbers::Format(1234.5, QStringLiteral("#,###.##")).toStdString(), "1,234.5");
}

}  // namespace
