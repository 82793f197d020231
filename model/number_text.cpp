/*
 * Turns extended values into field text and back, and reduces them to whole numbers, sines and
 * cosines within fixed limits. Formatting and parsing by default share one process-wide separator,
 * so text written under one separator may not parse after a change to another. Both work on bare
 * digit strings and put the separator in or take it out themselves.
 */
#include "model/number_text.h"

#include <cstdlib>
#include <limits>

#include "model/conversion_error.h"

namespace lab {
namespace {

// A function-local static is built on first use, so the separator is ready even for a call made
// during static initialisation.
std::string& SeparatorStorage() {
  static std::string separator = ".";
  return separator;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const std::string& DecimalSeparator() { return SeparatorStorage(); }

void SetDecimalSeparator(std::string_view separator) {
  SeparatorStorage() = separator.empty() ? std::string(".") : std::string(separator);
}

std::string ConversionErrorMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string FormatReal(Extended value) { return FormatReal(value, DecimalSeparator()); }

std::string FormatReal(Extended value, const std::string& sep) {
  if (IsNan(value)) return "NAN";
  if (IsInf(value)) return value < 0 ? "-INF" : "INF";
  // Catches -0.0 too, which compares equal to zero, so "-0" is not written.
  if (value == 0) return "0";

  // Round to 15 significant digits: d.dddddddddddddde[+-]x
  const ScientificDigits sciDigits = ScientificText(value, 14);
  const std::string_view sci = sciDigits.Text();
  const bool negative = sci.front() == '-';
  const size_t mantissaStart = negative ? 1 : 0;
  const size_t ePos = sci.find('e');
  std::string digits;
  for (size_t i = mantissaStart; i < ePos; ++i)
    if (IsDigit(sci[i])) digits += sci[i];
  const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // The exponent is taken after rounding: 999999999999999.9 rounds to 1 with exponent 15 and so
  // goes to the scientific branch.
  if (exponent >= -5 && exponent < 15) {
    if (exponent >= 0) {
      const size_t intLen = static_cast<size_t>(exponent) + 1;
      // 1500 has digits "15" and exponent 3, so intLen is 4 and two zeros are appended.
      if (digits.size() <= intLen) {
        out += digits + std::string(intLen - digits.size(), '0');
      } else {
        out += digits.substr(0, intLen) + sep + digits.substr(intLen);
      }
    } else {
      // 0.05 has digit "5" and exponent -2, so one zero goes between the separator and the digit.
      out += "0" + sep + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += sep + digits.substr(1);
    out += "E" + std::to_string(exponent);
  }
  return out;
}

std::string FormatInt(std::int32_t value) { return std::to_string(value); }

Extended ParseReal(std::string_view text) {
  const std::string& sep = DecimalSeparator();
  const auto fail = [&]() -> Extended { throw EConvertError(ConversionErrorMessage(text)); };

  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::string intDigits, fracDigits;
  while (i < n && IsDigit(text[i])) intDigits += text[i++];
  bool hasSeparator = false;
  // Here i is at most n, so compare cannot throw; at the end of the text it finds no match, as the
  // stored separator is never empty.
  if (text.compare(i, sep.size(), sep) == 0) {
    hasSeparator = true;
    i += sep.size();
    while (i < n && IsDigit(text[i])) fracDigits += text[i++];
  }
  if (intDigits.empty() && fracDigits.empty() && !hasSeparator) return fail();

  std::string exponent;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    std::string expSign;
    if (i < n && (text[i] == '+' || text[i] == '-')) expSign = text[i++];
    std::string expDigits;
    while (i < n && IsDigit(text[i])) expDigits += text[i++];
    // An E without digits is consumed but dropped: "2E+" reads as 2.
    if (!expDigits.empty()) exponent = "e" + expSign + expDigits;
  }

  while (i < n && text[i] == ' ') ++i;
  if (i != n) return fail();

  if (intDigits.empty() && fracDigits.empty()) return negative ? -0.0L : 0.0L;
  // Each side of the point gets at least one digit: "5" becomes "5.0".
  const std::string cText = (intDigits.empty() ? "0" : intDigits) + "." +
                            (fracDigits.empty() ? "0" : fracDigits) + exponent;
  const Extended magnitude = DecimalValue(cText);  // in the "C" locale's terms
  if (IsInf(magnitude)) return fail();
  return negative ? -magnitude : magnitude;
}

namespace {
// 2^63: the first magnitude beyond a 64-bit integer, and where the x87 unit
// stops reducing a sine's or cosine's argument.
constexpr Extended TwoTo63 = 9223372036854775808.0L;
}  // namespace

std::int64_t RoundHalfEven(Extended value) {
  if (IsNan(value)) return 0;
  // 2^63 itself saturates, being one above the largest result, while -2^63 is representable and
  // passes the strict test below.
  if (value >= TwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (value < -TwoTo63) return std::numeric_limits<std::int64_t>::min();
  return NearestInt64(value);
}

Extended Sine(Extended radians) {
  // Infinities end here as well; a NaN fails the comparison and goes on to X87Sine.
  if (Abs(radians) >= TwoTo63) return 0.0L;
  return X87Sine(radians);
}

Extended Cosine(Extended radians) {
  if (Abs(radians) >= TwoTo63) return 0.0L;
  return X87Cosine(radians);
}

}  // namespace lab
