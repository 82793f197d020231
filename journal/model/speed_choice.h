#pragma once
// Which rows belong together on a graph: rows of one speed for the graphs
// against the angle, rows at 45° for the graph against the speed.

#include <optional>
#include <vector>

#include "journal/model/journal.h"

namespace lab::journal {

// The angle of the graph of the range against the speed.
inline constexpr double SpeedGraphAngle = 45.0;

// Equal up to the last bits a typed or read-back value may differ in.
bool SameValue(double a, double b);

// The speeds the rows hold, each once from the lowest (the lowest of the
// values that are the same speed), and how many rows hold each: one sort of
// the rows' speeds, so a change of the rows pays it once, whatever the
// number of speeds.
struct SpeedCounts {
  std::vector<double> speeds;
  std::vector<int> rows;  // beside each speed
};
SpeedCounts CountSpeeds(const Journal& journal);

// The speeds the rows hold, each once, from the lowest.
std::vector<double> DistinctSpeeds(const Journal& journal);

// The speed the graphs against the angle show unless the pupil picks one:
// the speed of the most rows, the higher one of a tie; none without rows.
std::optional<double> DefaultSpeed(const SpeedCounts& counts);
std::optional<double> DefaultSpeed(const Journal& journal);

}  // namespace lab::journal
