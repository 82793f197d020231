#pragma once
// Flights from a reset with the default gravity, as the lab shows them, shared
// by the model's tests and projectile-table's tests.

namespace lab_test {

struct ReferenceFlight {
  int speed;            // slider units
  int angle;            // degrees
  int landingTick;      // first tick the landing clamp acts
  const char* readout;  // time readout at that tick, '.' separator
  int landingLeft;      // ball's left at that tick
  int peakTick;         // first tick with the least ball top
  int peakTop;
  int peakLeft;
};

inline constexpr ReferenceFlight ReferenceFlights[] = {
    {40, 45, 35, "0.7", 584, 17, 205, 284},  {40, 15, 14, "0.28", 319, 6, 331, 137},
    {40, 30, 25, "0.5", 511, 12, 277, 245},  {40, 60, 42, "0.84", 496, 20, 134, 236},
    {40, 75, 47, "0.94", 287, 22, 82, 134},  {40, 90, 49, "0.98", 0, 23, 63, 0},
    {30, 45, 27, "0.54", 338, 13, 268, 163}, {20, 45, 18, "0.36", 150, 8, 314, 67},
    {10, 45, 10, "0.2", 42, 4, 342, 17},
};

}  // namespace lab_test
