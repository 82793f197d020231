#include "journal/format/number_forms.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace lab::journal {

namespace {

// Enough for the fixed notation of any double with a few decimals (the
// largest has 309 digits before the point).
constexpr std::size_t BufferSize = 400;

// A decimal candidate written back for reading: d.ddd e exponent.
std::string ScientificLiteral(const std::string& digits, int exponent) {
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += "." + digits.substr(1);
  return text + "e" + std::to_string(exponent);
}

bool ReadsBackTo(const std::string& literal, double value) {
  double back = 0;
  const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), back);
  return error == std::errc() && end == literal.data() + literal.size() && back == value;
}

// The digits one unit in the last place above (or below) `digits`, with the
// exponent of their first digit; empty below 1.
std::optional<std::pair<std::string, int>> Neighbour(std::string digits, int exponent, bool up) {
  std::size_t at = digits.size();
  while (at > 0) {
    char& d = digits[--at];
    if (up ? d < '9' : d > '0') {
      d = static_cast<char>(up ? d + 1 : d - 1);
      break;
    }
    d = up ? '0' : '9';
    if (at == 0) {
      if (!up) return std::nullopt;
      digits.insert(digits.begin(), '1');
      ++exponent;
    }
  }
  if (digits[0] == '0') {
    if (digits.size() == 1) return std::nullopt;
    digits.erase(0, 1);
    --exponent;
  }
  return std::pair{digits, exponent};
}

DecimalDigits Trimmed(bool negative, std::string digits, int exponent) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {negative, digits, exponent + 1};
}

// The digits and exponent of a scientific text, d.ddde±x.
DecimalDigits FromScientific(bool negative, std::string_view text) {
  const std::size_t e = text.find('e');
  std::string digits(1, text[0]);
  if (e > 1) digits += text.substr(2, e - 2);
  return Trimmed(negative, digits, std::atoi(std::string(text.substr(e + 1)).c_str()));
}

}  // namespace

DecimalDigits ShortestDigitsSearched(double value) {
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  // Seventeen significant digits, which always read back; the nearest of
  // fewer digits is these rounded, but for a tail of exactly 5 (then the
  // value itself decides).
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 16);
  const DecimalDigits all =
      FromScientific(false, {buffer, static_cast<std::size_t>(result.ptr - buffer)});
  std::string seventeen = all.digits;
  seventeen.resize(17, '0');
  const int exponent17 = all.point - 1;
  const auto nearest = [&](std::size_t n) -> std::pair<std::string, int> {
    const std::string tail = seventeen.substr(n);
    if (tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos) {
      result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                             std::chars_format::scientific, static_cast<int>(n) - 1);
      const DecimalDigits d =
          FromScientific(false, {buffer, static_cast<std::size_t>(result.ptr - buffer)});
      std::string digits = d.digits;
      digits.resize(n, '0');
      return {digits, d.point - 1};
    }
    const std::string kept = seventeen.substr(0, n);
    if (tail[0] < '5') return {kept, exponent17};
    auto up = Neighbour(kept, exponent17, true);
    up->first.resize(n, '0');
    return *up;
  };
  // Next to a power of two the doubles below lie closer than those above:
  // the nearest digits may miss while the next ones up still read back.
  int binaryExponent = 0;
  const bool powerOfTwo = std::frexp(magnitude, &binaryExponent) == 0.5;
  const auto shortest = [&](std::size_t n) -> std::optional<std::pair<std::string, int>> {
    const auto candidate = nearest(n);
    if (ReadsBackTo(ScientificLiteral(candidate.first, candidate.second), magnitude))
      return candidate;
    if (powerOfTwo)
      for (const bool up : {true, false}) {
        auto other = Neighbour(candidate.first, candidate.second, up);
        if (other && other->first.size() == n &&
            ReadsBackTo(ScientificLiteral(other->first, other->second), magnitude))
          return other;
      }
    return std::nullopt;
  };
  // More digits never read back worse: the fewest that do, by halves (the
  // last that read back is kept; none did below 17).
  std::size_t low = 1, high = 17;
  std::pair<std::string, int> found = {seventeen, exponent17};
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (const auto digits = shortest(middle)) {
      found = *digits;
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return Trimmed(negative, found.first, found.second);
}

DecimalDigits ShortestDigits(double value) {
#if defined(__cpp_lib_to_chars)
  // The library's shortest form follows the same rule.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific);
  return FromScientific(std::signbit(value),
                        {buffer, static_cast<std::size_t>(result.ptr - buffer)});
#else
  return ShortestDigitsSearched(value);
#endif
}

std::string JsonNumberText(double value) {
  if (!std::isfinite(value)) return "null";
  constexpr double Exact = 9007199254740992.0;  // 2^53: every integer up to it is a double
  if (value == std::trunc(value) && std::fabs(value) <= Exact)
    return std::to_string(static_cast<std::int64_t>(value));
  const DecimalDigits d = ShortestDigits(value);
  const int length = static_cast<int>(d.digits.size());
  // What the exponent form adds (e, its sign and two digits) less what the
  // decimal form adds: a point that only the exponent form writes, or the
  // "0." that only the decimal form does.
  int bias = 4;
  if (length <= d.point && length > 1)
    ++bias;
  else if (length == 1 && d.point <= 0)
    --bias;
  const bool decimal = d.point <= 0        ? 1 - d.point <= bias
                       : d.point <= length ? true
                                           : d.point <= length + bias;
  std::string text = d.negative ? "-" : "";
  if (decimal) {
    if (d.point <= 0)
      text += "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    else if (d.point < length)
      text += d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." +
              d.digits.substr(static_cast<std::size_t>(d.point));
    else
      text += d.digits + std::string(static_cast<std::size_t>(d.point - length), '0');
    return text;
  }
  const int exponent = d.point - 1;
  text += d.digits.substr(0, 1);
  if (length > 1) text += "." + d.digits.substr(1);
  text += exponent < 0 ? "e-" : "e+";
  const std::string digits = std::to_string(std::abs(exponent));
  return text + (digits.size() < 2 ? "0" : "") + digits;
}

// What the fixed forms write for a value that has no digits.
std::optional<std::string> NoDigits(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";
  return std::nullopt;
}

std::string FixedShortestText(double value) {
  if (auto text = NoDigits(value)) return *text;
  const DecimalDigits d = ShortestDigits(value);
  const int length = static_cast<int>(d.digits.size());
  std::string text = d.negative ? "-" : "";
  if (d.point <= 0)
    return text + "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  if (d.point < length)
    return text + d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.point));
  return text + d.digits + std::string(static_cast<std::size_t>(d.point - length), '0');
}

std::string FixedText(double value, int decimals) {
  if (auto text = NoDigits(value); text && value != 0) return *text;
  if (value == 0) value = 0;  // no minus before a zero
  char buffer[BufferSize];
  // A tie lies halfway between two numbers of `decimals` places: a double
  // j / 2^(decimals + 1) with j odd (the only halves of 10^-decimals that a
  // double holds), which the scaling by a power of two keeps exact.
  const double scaled = std::ldexp(value, decimals + 1);
  const bool tie = std::isfinite(scaled) && scaled == std::trunc(scaled) &&
                   std::fmod(std::fabs(scaled), 2.0) == 1.0;
  if (!tie) {
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
  }
  // One more place holds the tie exactly, ending in 5: away from zero is
  // one unit more in the last place kept.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals + 1);
  std::string text(buffer, static_cast<std::size_t>(result.ptr - buffer) - 1);
  if (decimals == 0) text.pop_back();  // the point
  std::size_t at = text.size();
  while (at > 0) {
    char& c = text[--at];
    if (c == '.') continue;
    if (c == '-') {
      text.insert(at + 1, "1");
      return text;
    }
    if (c < '9') {
      ++c;
      return text;
    }
    c = '0';
  }
  return "1" + text;
}

}  // namespace lab::journal
