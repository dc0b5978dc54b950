#pragma once
// Whole numbers from real values, lenient reading of typed numbers and
// digit-mask formatting. One rule for the whole program.

#include <QString>
#include <cstdint>

namespace numbers {

// Converts a real value to an integer without undefined behaviour:
// NaN gives 0, values beyond the int64 range saturate.
std::int64_t SaturatingInteger(double value);

// Truncates toward zero (-2.5 -> -2).
std::int64_t Trunc(double value);
// Rounds down (-2.5 -> -3).
std::int64_t Floor(double value);
// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
std::int64_t Round(double value);

// The leading number of a text: leading blanks, an optional sign, digits, an
// optional '.' and digits. No exponent. "1,234" reads 1, ".5" reads 0.5,
// "7px" reads 7, a text without a number reads 0.
double Val(const QString& text);

// Formats a value with a digit mask: '#' an optional digit, '0' a forced
// digit, ',' thousands grouping, '.' the decimal point (always '.' and ','
// whatever the locale). The value is rounded half away from zero to the
// mask's decimals; a mask of only '#' shows 0 as "0"; a negative value keeps
// its minus sign; a non-finite value gives "".
// All whole digits show even beyond the mask's '#'s, a ',' anywhere before
// the point groups them by three, and the decimals shown run up to the last
// forced '0' at least. Other mask characters are ignored, not copied.
QString Format(double value, const QString& mask);

}  // namespace numbers
