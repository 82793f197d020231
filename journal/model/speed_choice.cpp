/*
 * Groups a journal's rows by speed within a relative tolerance and picks the speed with the most
 * rows. The speeds are sorted first, so equal ones are neighbours.
 */
#include "journal/model/speed_choice.h"

#include <algorithm>
#include <cmath>

namespace lab::journal {

bool SameValue(double a, double b) {
  // The tolerance grows with the values: about 4e-8 at 40. Zero equals only zero, and NaN equals
  // nothing.
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

SpeedCounts CountSpeeds(const Journal& journal) {
  std::vector<double> all;
  all.reserve(journal.rows.size());
  for (const Measurement& row : journal.rows) all.push_back(row.speed);
  std::sort(all.begin(), all.end());
  SpeedCounts counts;
  for (double speed : all) {
    // Compared with the group's lowest speed, so a chain of tiny steps cannot drift.
    if (!counts.speeds.empty() && SameValue(counts.speeds.back(), speed)) {
      ++counts.rows.back();
    } else {
      counts.speeds.push_back(speed);
      counts.rows.push_back(1);
    }
  }
  return counts;
}

std::vector<double> DistinctSpeeds(const Journal& journal) { return CountSpeeds(journal).speeds; }

std::optional<double> DefaultSpeed(const SpeedCounts& counts) {
  std::optional<double> best;
  int bestCount = 0;
  for (size_t i = 0; i < counts.speeds.size(); ++i)  // from the lowest: >= keeps the higher
    if (counts.rows[i] >= bestCount) best = counts.speeds[i], bestCount = counts.rows[i];
  return best;
}

std::optional<double> DefaultSpeed(const Journal& journal) {
  return DefaultSpeed(CountSpeeds(journal));
}

}  // namespace lab::journal
