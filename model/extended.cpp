#include "model/extended.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace lab {

#if !LAB_EXTENDED_EMULATES_X87

bool IsNan(Extended value) { return std::isnan(value); }
bool IsInf(Extended value) { return std::isinf(value); }
bool IsFinite(Extended value) { return std::isfinite(value); }
Extended Abs(Extended value) { return std::fabs(value); }

// The program never leaves round-to-nearest-even, so llrint rounds halves to
// the even neighbour.
std::int64_t NearestInt64(Extended value) { return std::llrint(value); }

Extended X87Sine(Extended radians) {
#if defined(__x86_64__) || defined(__i386__)
  Extended result;
  asm("fsin" : "=t"(result) : "0"(radians));
  return result;
#else
  return std::sin(radians);
#endif
}

Extended X87Cosine(Extended radians) {
#if defined(__x86_64__) || defined(__i386__)
  Extended result;
  asm("fcos" : "=t"(result) : "0"(radians));
  return result;
#else
  return std::cos(radians);
#endif
}

ScientificDigits ScientificText(Extended value, int fractionDigits) {
  ScientificDigits digits;
  const auto result = std::to_chars(digits.buffer, digits.buffer + sizeof digits.buffer, value,
                                    std::chars_format::scientific, fractionDigits);
  digits.length = static_cast<std::size_t>(result.ptr - digits.buffer);
  return digits;
}

// strtold in the "C" locale, whatever locale the program has set.
Extended DecimalValue(std::string_view text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtold_l(std::string(text).c_str(), nullptr, cLocale);
}

#else  // X87Extended over binary128

namespace {

using Quad = long double;

// The sign of a quad number: -1, 0 or +1.
int SignOf(Quad v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

X87Extended Stored(Quad value, int error) {
  return X87Extended::FromStored(X87Extended::Rounded(value, error));
}

}  // namespace

X87Extended X87Extended::Sum(Quad a, Quad b) {
  const Quad s = a + b;
  if (!std::isfinite(s)) return FromStored(Rounded(s, 0));
  // Knuth's two-sum: the exact rest of the rounded sum.
  const Quad bPart = s - a;
  const Quad rest = (a - (s - bPart)) + (b - bPart);
  return Stored(s, SignOf(rest));
}

X87Extended operator*(X87Extended a, X87Extended b) {
  const Quad p = a.value_ * b.value_;
  if (!std::isfinite(p) || p == 0) return X87Extended::FromStored(X87Extended::Rounded(p, 0));
  // Two 64-bit significands make at most 128 bits: the fused remainder is
  // exact.
  return Stored(p, SignOf(fmal(a.value_, b.value_, -p)));
}

X87Extended operator/(X87Extended a, X87Extended b) {
  const Quad q = a.value_ / b.value_;
  if (!std::isfinite(q) || q == 0) return X87Extended::FromStored(X87Extended::Rounded(q, 0));
  // a - q*b, exact: its sign, with b's, says on which side of q a / b lies.
  const Quad remainder = fmal(-q, b.value_, a.value_);
  return Stored(q, SignOf(remainder) * SignOf(b.value_));
}

bool IsNan(Extended value) { return std::isnan(value.Value()); }
bool IsInf(Extended value) { return std::isinf(value.Value()); }
bool IsFinite(Extended value) { return std::isfinite(value.Value()); }
Extended Abs(Extended value) { return X87Extended::FromStored(fabsl(value.Value())); }

std::int64_t NearestInt64(Extended value) { return llrintl(value.Value()); }

namespace {

// The x87 unit reduces a sine's or cosine's argument by multiples of pi/2
// taken from its own 66-bit pi, 0x3.243F6A8885A308D3 (the 66-bit integer
// below times 2^-64), as if that were exact. Its half, split into a high
// part of 49 bits and the 17 bits after them, so that a multiple k < 2^63 of
// either part is exact in binary128: P66 = High * 2^17 + Low.
constexpr unsigned __int128 P66 = (static_cast<unsigned __int128>(0x3) << 64) | 0x243F6A8885A308D3u;
constexpr int LowBits = 17;
const Quad HalfPiHigh = std::ldexp(static_cast<Quad>(P66 >> LowBits), LowBits - 65);
const Quad HalfPiLow = std::ldexp(static_cast<Quad>(P66 & ((1u << LowBits) - 1)), -65);

// x - k * (pi66 / 2) for the k nearest x / (pi66 / 2), and k mod 4. Every
// step is exact: k*High and k*Low fit 113 bits, and each difference lies
// within the bits its operands share.
Quad Reduced(Quad x, int& quarter) {
  const Quad k = nearbyintl(x / (HalfPiHigh + HalfPiLow));
  quarter = static_cast<int>(fmodl(k, 4));
  if (quarter < 0) quarter += 4;
  return (x - k * HalfPiHigh) - k * HalfPiLow;
}

}  // namespace

Extended X87Sine(Extended radians) {
  int quarter = 0;
  const Quad r = Reduced(radians.Value(), quarter);
  const Quad values[] = {sinl(r), cosl(r), -sinl(r), -cosl(r)};
  return Stored(values[quarter], 0);
}

Extended X87Cosine(Extended radians) {
  int quarter = 0;
  const Quad r = Reduced(radians.Value(), quarter);
  const Quad values[] = {cosl(r), -sinl(r), -cosl(r), sinl(r)};
  return Stored(values[quarter], 0);
}

ScientificDigits ScientificText(Extended value, int fractionDigits) {
  // musl's printf prints the exact binary value's digits, rounded to even.
  ScientificDigits digits;
  const int length =
      std::snprintf(digits.buffer, sizeof digits.buffer, "%.*Le", fractionDigits, value.Value());
  digits.length =
      length < 0 ? 0 : std::min(static_cast<std::size_t>(length), sizeof digits.buffer - 1);
  return digits;
}

namespace {

// A decimal number as significant digits (no leading or trailing zeros) and
// the power of ten of the place just left of the first: 0.d1d2d3... * 10^point.
struct Decimal {
  std::string digits;
  long long point = 0;
};

// The exponent, saturated far beyond any value that converts finitely.
long long ExponentOf(std::string_view text) {
  bool negative = false;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long e = 0;
  for (; i < text.size(); ++i) e = std::min(e * 10 + (text[i] - '0'), 1'000'000'000LL);
  return negative ? -e : e;
}

Decimal DecimalOf(std::string_view text) {
  Decimal d;
  const size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long long point = 0;
  bool seenPoint = false;
  for (const char c : mantissa) {
    if (c == '.') {
      seenPoint = true;
      continue;
    }
    if (d.digits.empty() && c == '0') {
      if (seenPoint) --point;
      continue;
    }
    d.digits += c;
    if (!seenPoint) ++point;
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  d.point = point + (e == std::string_view::npos ? 0 : ExponentOf(text.substr(e + 1)));
  return d;
}

// -1, 0, +1 as a < b, a == b, a > b, for positive decimals.
int Compare(const Decimal& a, const Decimal& b) {
  if (a.point != b.point) return a.point < b.point ? -1 : 1;
  const int c = a.digits.compare(b.digits);  // no trailing zeros: plain comparison
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The exact decimal digits of a binary128 number: at most 11 500 of them.
Decimal ExactDecimal(Quad value) {
  std::vector<char> buffer(12'000);
  std::snprintf(buffer.data(), buffer.size(), "%.11600Le", value);
  return DecimalOf(buffer.data());
}

}  // namespace

Extended DecimalValue(std::string_view text) {
  // strtold rounds the text to 113 bits. Where that lands exactly halfway
  // between two 64-bit values, the text itself decides on which side it lies.
  const Quad nearest = strtold(std::string(text).c_str(), nullptr);
  if (!std::isfinite(nearest) || nearest == 0) return Stored(nearest, 0);
  constexpr unsigned __int128 Half = static_cast<unsigned __int128>(1) << 48;
  const auto bits = __builtin_bit_cast(unsigned __int128, nearest);
  if ((bits & ((Half << 1) - 1)) != Half) return Stored(nearest, 0);
  return Stored(nearest, Compare(DecimalOf(text), ExactDecimal(nearest)));
}

#endif

}  // namespace lab
