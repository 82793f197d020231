#include "journal/model/value_limits.h"

#include <cmath>

namespace lab::journal {

std::optional<std::string> CheckValue(Quantity q, double value) {
  // Every comparison with NaN is false, so NaN falls through to the message.
  switch (q) {
    case Quantity::Speed:
      if (value > 0 && value <= MaxSpeed) return std::nullopt;
      return "Скорость Vo должна быть больше 0 и не больше 1000 см/с";
    case Quantity::Angle:
      if (value >= -MaxAngle && value <= MaxAngle) return std::nullopt;
      return "Угол α должен быть от \u221290 до 90°";
    case Quantity::Time:
      if (value >= 0 && value <= MaxTime) return std::nullopt;
      return "Время t должно быть от 0 до 1000000 с";
    case Quantity::Range:
      if (std::fabs(value) <= MaxLength) return std::nullopt;
      return "Дальность L должна быть от \u22121000000 до 1000000 см";
    case Quantity::Height:
      if (std::fabs(value) <= MaxLength) return std::nullopt;
      return "Высота H должна быть от \u22121000000 до 1000000 см";
  }
  return "Неизвестная величина";
}

std::optional<std::string> CheckRow(const Measurement& row) {
  for (Quantity q :
       {Quantity::Speed, Quantity::Angle, Quantity::Time, Quantity::Range, Quantity::Height}) {
    const std::optional<double> value = ValueOf(row, q);
    if (!value) continue;
    if (auto problem = CheckValue(q, *value)) return problem;
  }
  return std::nullopt;
}

}  // namespace lab::journal
