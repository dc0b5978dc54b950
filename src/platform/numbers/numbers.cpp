#include "platform/numbers/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace numbers {

std::int64_t SaturatingInteger(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exact in a double, while INT64_MAX is not: comparing against the
  // power of two keeps every value that reaches the cast inside the range.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (value < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::int64_t Trunc(double value) { return SaturatingInteger(value); }

std::int64_t Floor(double value) { return SaturatingInteger(std::floor(value)); }

// std::round rounds halves away from zero and, unlike floor(x + 0.5), gets
// 0.49999999999999994 right; it stays in double, so the saturation still
// happens in one place.
std::int64_t Round(double value) { return SaturatingInteger(std::round(value)); }

double Val(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;

  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }

  auto isDigit = [&](qsizetype at) {
    return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
  };

  // Collected as plain ASCII and handed to from_chars, which ignores both the
  // C locale and QLocale: a German desktop must not turn "1.5" into 1.
  std::string number;
  bool nonZeroWhole = false;
  while (isDigit(i)) {
    const char c = static_cast<char>(text[i].unicode());
    if (c != '0') nonZeroWhole = true;
    number += c;
    ++i;
  }
  if (i < n && text[i] == QLatin1Char('.') && isDigit(i + 1)) {
    number += '.';
    ++i;
    while (isDigit(i)) number += static_cast<char>(text[i++].unicode());
  }
  if (number.empty()) return 0.0;

  double magnitude = 0.0;
  const auto [end, ec] =
      std::from_chars(number.data(), number.data() + number.size(), magnitude,
                      std::chars_format::fixed);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Only a nonzero whole part can overflow; anything else is too small to
    // matter. Infinity is fine, callers saturate it.
    magnitude = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    return 0.0;
  }
  return negative ? -magnitude : magnitude;
}

namespace {

struct Mask {
  int decimals = 0;     // digit places after the point
  int minDecimals = 0;  // up to the last forced '0' after the point
  int minWhole = 1;     // from the first forced '0' before the point, at least 1
  bool grouping = false;
};

Mask ParseMask(const QString& mask) {
  Mask m;
  bool afterPoint = false;
  int wholeFromFirstZero = 0;
  bool seenWholeZero = false;
  for (const QChar ch : mask) {
    const char16_t c = ch.unicode();
    if (c == u'.' && !afterPoint) {
      afterPoint = true;
    } else if (c == u'#' || c == u'0') {
      if (afterPoint) {
        ++m.decimals;
        if (c == u'0') m.minDecimals = m.decimals;
      } else {
        if (c == u'0') seenWholeZero = true;
        if (seenWholeZero) ++wholeFromFirstZero;
      }
    } else if (c == u',' && !afterPoint) {
      m.grouping = true;
    }
  }
  if (wholeFromFirstZero > m.minWhole) m.minWhole = wholeFromFirstZero;
  return m;
}

// Adds one unit in the last place of a string of decimal digits; returns true
// when the carry runs off the front ("99" -> "00").
bool Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

}  // namespace

QString Format(double value, const QString& mask) {
  if (!std::isfinite(value)) return QString();
  const Mask m = ParseMask(mask);

  // Rounding works on the shortest decimal text that reads back as the same
  // double, so 2.675 rounds to 2.68 the way the user who typed it expects,
  // instead of to 2.67 from its binary neighbour 2.67499999...
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer,
                                       std::fabs(value), std::chars_format::scientific);
  if (ec != std::errc()) return QString();
  const std::string sci(buffer, end);
  const std::size_t e = sci.find('e');
  std::string significant;
  for (std::size_t i = 0; i < e; ++i)
    if (sci[i] != '.') significant += sci[i];
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);

  // The value is 0.<significant> * 10^wholeCount.
  const long wholeCount = static_cast<long>(exponent) + 1;
  const long sigCount = static_cast<long>(significant.size());
  std::string whole;
  std::string fraction;
  if (wholeCount <= 0) {
    fraction = std::string(static_cast<std::size_t>(-wholeCount), '0') + significant;
  } else if (wholeCount >= sigCount) {
    whole = significant + std::string(static_cast<std::size_t>(wholeCount - sigCount), '0');
  } else {
    whole = significant.substr(0, static_cast<std::size_t>(wholeCount));
    fraction = significant.substr(static_cast<std::size_t>(wholeCount));
  }

  const auto places = static_cast<std::size_t>(m.decimals);
  if (fraction.size() > places) {
    // The text is exact, so a '5' or more in the first dropped place means at
    // least a half: away from zero, since we work on the magnitude.
    const bool up = fraction[places] >= '5';
    fraction.resize(places);
    if (up) {
      std::string digits = whole + fraction;
      if (Increment(digits)) digits.insert(digits.begin(), '1');
      whole = digits.substr(0, digits.size() - places);
      fraction = digits.substr(digits.size() - places);
    }
  }
  fraction.resize(places, '0');
  while (fraction.size() > static_cast<std::size_t>(m.minDecimals) && fraction.back() == '0')
    fraction.pop_back();

  const std::size_t firstNonZero = whole.find_first_not_of('0');
  whole.erase(0, firstNonZero == std::string::npos ? whole.size() : firstNonZero);
  if (whole.size() < static_cast<std::size_t>(m.minWhole))
    whole.insert(0, static_cast<std::size_t>(m.minWhole) - whole.size(), '0');

  if (m.grouping) {
    for (std::size_t at = whole.size(); at > 3;) {
      at -= 3;
      whole.insert(at, 1, ',');
    }
  }

  // "-0" never shows: the sign only goes on a result with a nonzero digit.
  const bool showsNonZero = whole.find_first_of("123456789") != std::string::npos ||
                            fraction.find_first_of("123456789") != std::string::npos;
  std::string out;
  if (std::signbit(value) && showsNonZero) out += '-';
  out += whole;
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace numbers
