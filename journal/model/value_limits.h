#pragma once
// The values a journal row may hold: a speed 0 < Vo ≤ 1000 cm/s, an angle
// −90° ≤ α ≤ 90°, a time 0 ≤ t ≤ 10⁶ s and lengths |L|, |H| ≤ 10⁶ cm. The same
// limits hold for a typed value, a stop of the lab and a journal file.

#include <optional>
#include <string>

#include "journal/model/measurement.h"
#include "journal/model/quantity.h"

namespace lab::journal {

inline constexpr double MaxSpeed = 1000.0;
inline constexpr double MaxAngle = 90.0;
inline constexpr double MaxTime = 1e6;
inline constexpr double MaxLength = 1e6;

// Empty when the value is allowed; otherwise the Russian sentence that says
// what is (no full stop). NaN is never allowed.
std::optional<std::string> CheckValue(Quantity q, double value);

// The first value of a row that is not allowed, as CheckValue says it.
std::optional<std::string> CheckRow(const Measurement& row);

}  // namespace lab::journal
