/*
 * Checks journal values against the limits: CheckValue judges one number, and CheckRow passes it
 * the values a row has and stops at the first refusal.
 */
#include "journal/model/value_limits.h"

#include <cmath>

#include "texts/journal_texts.h"

namespace lab::journal {

std::optional<std::string> CheckValue(Quantity q, double value) {
  // Every comparison with NaN is false, so NaN falls through to the message.
  switch (q) {
    case Quantity::Speed:
      // Zero is refused here, though a time of 0 is allowed.
      if (value > 0 && value <= MaxSpeed) return std::nullopt;
      return std::string(texts::SpeedLimit);
    case Quantity::Angle:
      if (value >= -MaxAngle && value <= MaxAngle) return std::nullopt;
      return std::string(texts::AngleLimit);
    case Quantity::Time:
      if (value >= 0 && value <= MaxTime) return std::nullopt;
      return std::string(texts::TimeLimit);
    case Quantity::Range:
      if (std::fabs(value) <= MaxLength) return std::nullopt;
      return std::string(texts::RangeLimit);
    case Quantity::Height:
      if (std::fabs(value) <= MaxLength) return std::nullopt;
      return std::string(texts::HeightLimit);
  }
  // Reached only by a number cast to Quantity that names none of its five values.
  return "Неизвестная величина";
}

std::optional<std::string> CheckRow(const Measurement& row) {
  for (Quantity q :
       {Quantity::Speed, Quantity::Angle, Quantity::Time, Quantity::Range, Quantity::Height}) {
    const std::optional<double> value = ValueOf(row, q);
    // An empty value has nothing to check and is no problem.
    if (!value) continue;
    if (auto problem = CheckValue(q, *value)) return problem;
  }
  return std::nullopt;
}

}  // namespace lab::journal
