#pragma once
// The x87's extended precision on a target whose `long double` is IEEE
// binary128 (WebAssembly). Both formats have a 15-bit exponent with the same
// bias, so every x87 value, denormals included, is a binary128 value whose
// last 49 fraction bits are zero. X87Extended stores such a value and rounds
// every result of + - * / (and every value it is made from) to those 64
// significant bits, to nearest with ties to even, as the x87 does with its
// precision control at 64 bits.
//
// A result is first computed in binary128 (rounded to 113 bits) and then to
// 64; where that second rounding meets an exact halfway point, the sign of
// the first rounding's error (known exactly: the rest of a sum, a product's
// fused remainder) decides, so the result is the one a single rounding of
// the exact value gives. Chosen by model/extended.h only.

#include <compare>
#include <type_traits>

namespace lab {

class X87Extended {
 public:
  constexpr X87Extended() = default;
  // From any arithmetic value: exact for every int and double, rounded to
  // 64 bits for a long double literal.
  template <class T>
  requires std::is_arithmetic_v<T>
  constexpr X87Extended(T value)  // NOLINT(google-explicit-constructor): a number like any other
      : value_(Rounded(static_cast<long double>(value), 0)) {}

  // The value as stored: a binary128 number with at most 64 significant bits.
  constexpr long double Value() const { return value_; }
  explicit constexpr operator long double() const { return value_; }
  explicit constexpr operator double() const { return static_cast<double>(value_); }

  // `value` rounded to 64 significant bits; `error` is the sign (-1, 0, +1)
  // of the exact value minus `value` when `value` is itself a rounded result.
  static constexpr long double Rounded(long double value, int error);

  friend X87Extended operator+(X87Extended a, X87Extended b) { return Sum(a.value_, b.value_); }
  friend X87Extended operator-(X87Extended a, X87Extended b) { return Sum(a.value_, -b.value_); }
  friend X87Extended operator*(X87Extended a, X87Extended b);
  friend X87Extended operator/(X87Extended a, X87Extended b);
  friend constexpr X87Extended operator-(X87Extended a) { return FromStored(-a.value_); }
  X87Extended& operator+=(X87Extended b) { return *this = *this + b; }
  X87Extended& operator-=(X87Extended b) { return *this = *this - b; }
  X87Extended& operator*=(X87Extended b) { return *this = *this * b; }
  X87Extended& operator/=(X87Extended b) { return *this = *this / b; }

  friend constexpr bool operator==(X87Extended a, X87Extended b) { return a.value_ == b.value_; }
  friend constexpr std::partial_ordering operator<=>(X87Extended a, X87Extended b) {
    return a.value_ <=> b.value_;
  }

  // A value already on the 64-bit grid, taken as it is.
  static constexpr X87Extended FromStored(long double value) {
    X87Extended x;
    x.value_ = value;
    return x;
  }

 private:
  static X87Extended Sum(long double a, long double b);

  long double value_ = 0;
};

constexpr long double X87Extended::Rounded(long double value, int error) {
  using Bits = unsigned __int128;
  constexpr int DroppedBits = 112 - 63;  // binary128 fraction bits beyond the x87's
  constexpr Bits Unit = Bits{1} << DroppedBits;
  constexpr Bits Half = Unit >> 1;
  constexpr Bits ExponentMask = Bits{0x7fff} << 112;
  Bits bits = __builtin_bit_cast(Bits, value);
  if ((bits & ExponentMask) == ExponentMask) return value;  // infinity or NaN
  const bool negative = (bits >> 127) != 0;
  const Bits low = bits & (Unit - 1);
  bits -= low;
  // Whether the exact value lies beyond `value` in magnitude.
  const bool beyond = negative ? error < 0 : error > 0;
  const bool up = low > Half || (low == Half && (error == 0 ? (bits & Unit) != 0 : beyond));
  // A carry out of the fraction steps the exponent (to infinity past the
  // largest x87 value), as the format is laid out for.
  if (up) bits += Unit;
  return __builtin_bit_cast(long double, bits);
}

}  // namespace lab
