/*
 * Turns a reading into a percentage of the theory: RowDeviation lets ComparedWithTheory rule out
 * rows and quantities first, and an empty result passes through to the caller.
 */
#include "journal/model/deviation.h"

#include "journal/model/theory.h"

namespace lab::journal {

std::optional<double> DeviationPercent(std::optional<double> measured, double theory) {
  if (!measured || theory == 0) return std::nullopt;
  return (*measured - theory) / theory * 100.0;
}

bool ComparedWithTheory(const Measurement& row, Quantity q) {
  if (q == Quantity::Speed || q == Quantity::Angle) return false;
  switch (MomentOf(row)) {
    case StopMoment::Landing: return true;
    case StopMoment::Top: return q != Quantity::Range;
    case StopMoment::InFlight: return false;
  }
  return false;
}

std::optional<double> RowDeviation(const Measurement& row, Quantity q) {
  if (!ComparedWithTheory(row, q)) return std::nullopt;
  double theory = TheoryValue(TheoryOf(row.speed, row.angle), q);
  // Halved because the rise takes half the flight: with a theory of 0.68 s a top reading of 0.357
  // s is set against 0.34 s and gives +5 %.
  if (q == Quantity::Time && MomentOf(row) == StopMoment::Top) theory /= 2;  // the rise only
  return DeviationPercent(ValueOf(row, q), theory);
}

}  // namespace lab::journal
