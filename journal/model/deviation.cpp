#include "journal/model/deviation.h"

#include "journal/model/theory.h"

namespace lab::journal {

std::optional<double> DeviationPercent(std::optional<double> measured, double theory) {
  if (!measured || theory == 0) return std::nullopt;
  return (*measured - theory) / theory * 100.0;
}

std::optional<double> RowDeviation(const Measurement& row, Quantity q) {
  if (q == Quantity::Speed || q == Quantity::Angle) return std::nullopt;
  double theory = TheoryValue(TheoryOf(row.speed, row.angle), q);
  if (q == Quantity::Time && StoppedAtTop(row)) theory /= 2;  // the rise only
  return DeviationPercent(ValueOf(row, q), theory);
}

}  // namespace lab::journal
