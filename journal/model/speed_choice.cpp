#include "journal/model/speed_choice.h"

#include <algorithm>
#include <cmath>

namespace lab::journal {

bool SameValue(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

std::vector<double> DistinctSpeeds(const Journal& journal) {
  std::vector<double> speeds;
  for (const Measurement& row : journal.rows)
    if (std::none_of(speeds.begin(), speeds.end(),
                     [&](double s) { return SameValue(s, row.speed); }))
      speeds.push_back(row.speed);
  std::sort(speeds.begin(), speeds.end());
  return speeds;
}

std::optional<double> DefaultSpeed(const Journal& journal) {
  std::optional<double> best;
  long bestCount = 0;
  for (double speed : DistinctSpeeds(journal)) {  // from the lowest: >= keeps the higher
    const long count =
        std::count_if(journal.rows.begin(), journal.rows.end(),
                      [&](const Measurement& r) { return SameValue(r.speed, speed); });
    if (count >= bestCount) best = speed, bestCount = count;
  }
  return best;
}

}  // namespace lab::journal
