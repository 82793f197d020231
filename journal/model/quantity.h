#pragma once
// The five values of a journal row.

namespace lab::journal {

enum class Quantity { Speed, Angle, Time, Range, Height };

// The pupil measures range and height; they may stay empty.
inline constexpr bool MayBeEmpty(Quantity q) {
  return q == Quantity::Range || q == Quantity::Height;
}

}  // namespace lab::journal
