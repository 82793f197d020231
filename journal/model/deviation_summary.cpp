/*
 * Averages RowDeviation over the journal's rows, signed or by magnitude, skipping rows that give
 * none.
 */
#include "journal/model/deviation_summary.h"

#include <cmath>

#include "journal/model/deviation.h"

namespace lab::journal {

namespace {

MeanDeviation Mean(const Journal& journal, Quantity q, bool magnitude) {
  double sum = 0;
  int count = 0;
  for (const Measurement& row : journal.rows) {
    if (const std::optional<double> d = RowDeviation(row, q)) {
      // Deviations of +4 and −2 add up to a signed mean of 1, but to a mean magnitude of 3.
      sum += magnitude ? std::fabs(*d) : *d;
      ++count;
    }
  }
  // Keeps the division below from running with a zero count.
  if (count == 0) return {};
  return {sum / count, count};
}

}  // namespace

MeanDeviation MeanDeviationOf(const Journal& journal, Quantity q) {
  return Mean(journal, q, false);
}

MeanDeviation MeanAbsoluteDeviationOf(const Journal& journal, Quantity q) {
  return Mean(journal, q, true);
}

}  // namespace lab::journal
