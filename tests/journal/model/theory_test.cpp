// The theory of the journal against exact values and against the flights the
// lab really shows, and the deviations computed from it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "journal/model/deviation.h"
#include "journal/model/deviation_summary.h"
#include "journal/model/lab_scale.h"
#include "journal/model/theory.h"
#include "model/flight_constants.h"
#include "tests/model/reference_flights.h"

namespace lab::journal {
namespace {

TEST(LabScale, GravityAndSpeedOfTheModel) {
  EXPECT_DOUBLE_EQ(GravityCmPerS2, 250.0 / 3);  // 83⅓ cm/s²
  // For a slider's cm/s to be one on the rulers the model would move 30 px
  // per 50 ticks, 0.6 px a tick; at its 0.59 it is 1/60, 1.7 %, slower, as
  // doc/model.md says (40 cm/s fly at 39.33).
  const double rulerPixelsPerTick = PixelsPerCm * TickSeconds;
  EXPECT_NEAR((1 - static_cast<double>(lab::SpeedScale) / rulerPixelsPerTick) * 100, 1.7, 0.05);
}

struct ExactCase {
  double speed, angle;
  double timeS, rangeCm, heightCm;
};

TEST(Theory, ExactAtTheSpecialAngles) {
  const double g = 250.0 / 3;
  // clang-format off
  const ExactCase cases[] = {
      {40, 0, 0, 0, 0},                                  // along the ground: nothing
      {40, -30, 0, 0, 0},                                // into the ground: nothing
      {40, -90, 0, 0, 0},
      {40, 90, 80 / g, 0, 1600 / (2 * g)},               // straight up: no range at all
      {40, 30, 40 / g, 1600 * std::sqrt(3.0) / 2 / g, 1600 / 8 / g},
      {40, 45, 80 * std::sqrt(0.5) / g, 1600 / g, 1600 / 4 / g},
      {1000, 45, 2000 * std::sqrt(0.5) / g, 1e6 / g, 1e6 / 4 / g},
  };
  // clang-format on
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " cm/s at " << c.angle << "°");
    const Theory t = TheoryOf(c.speed, c.angle);
    EXPECT_NEAR(t.timeS, c.timeS, 1e-12 * (1 + c.timeS));
    EXPECT_NEAR(t.rangeCm, c.rangeCm, 1e-12 * (1 + c.rangeCm));
    EXPECT_NEAR(t.heightCm, c.heightCm, 1e-12 * (1 + c.heightCm));
  }
  EXPECT_EQ(TheoryOf(40, 90).rangeCm, 0.0);  // exactly, so no deviation is computed
}

// The lab's discrete flight comes down on the first tick past the cart, so
// its time lies from the theory's up to two ticks above it, and its range
// (pixels / 30) within the distance of two ticks either way: the g of the
// theory is the lab's.
TEST(Theory, AgreesWithTheLabsReferenceFlights) {
  for (const lab_test::ReferenceFlight& f : lab_test::ReferenceFlights) {
    SCOPED_TRACE(testing::Message() << f.speed << " cm/s at " << f.angle << "°");
    const Theory t = TheoryOf(f.speed, f.angle);
    const double readout = std::stod(f.readout);
    EXPECT_GE(readout, t.timeS);
    EXPECT_LE(readout, t.timeS + 2 * TickSeconds);
    const double twoTicks = 2 * TickSeconds * f.speed * std::cos(f.angle * M_PI / 180);
    EXPECT_NEAR(f.landingLeft / PixelsPerCm, t.rangeCm, twoTicks + 1e-9);
  }
}

struct DeviationCase {
  const char* what;
  Measurement row;
  Quantity q;
  std::optional<double> percent;
};

TEST(Deviation, OfEachMeasuredValue) {
  const Theory t = TheoryOf(40, 45);
  // clang-format off
  const DeviationCase cases[] = {
      {"range above", {40, 45, 0.7, t.rangeCm * 1.05, std::nullopt}, Quantity::Range, 5.0},
      {"height below", {40, 45, 0.7, 1.0, t.heightCm * 0.9}, Quantity::Height, -10.0},
      {"time of a flight", {40, 45, t.timeS * 1.02, 1.0, t.heightCm}, Quantity::Time, 2.0},
      {"time of a stop at the top", {40, 45, t.timeS / 2, std::nullopt, 4.8}, Quantity::Time, 0.0},
      {"range not measured", {40, 45, 0.7, std::nullopt, 4.8}, Quantity::Range, std::nullopt},
      {"no theory at 90°", {40, 90, 0.98, 0.0, 9.0}, Quantity::Range, std::nullopt},
      {"no theory at 0°", {40, 0, 0.0, 1.0, 0.0}, Quantity::Time, std::nullopt},
      {"none for the speed", {40, 45, 0.7, 19.5, 4.8}, Quantity::Speed, std::nullopt},
  };
  // clang-format on
  for (const DeviationCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> d = RowDeviation(c.row, c.q);
    ASSERT_EQ(d.has_value(), c.percent.has_value());
    if (d) {
      EXPECT_NEAR(*d, *c.percent, 1e-9);
    }
  }
}

TEST(Deviation, MeansOverTheRowsThatHaveOne) {
  const Theory t = TheoryOf(40, 45);
  Journal journal;
  journal.rows = {{40, 45, t.timeS, t.rangeCm * 1.10, std::nullopt},
                  {40, 45, t.timeS, t.rangeCm * 0.96, t.heightCm},
                  {40, 90, 0.98, 0.0, std::nullopt},  // no range deviation at 90°
                  {40, 45, t.timeS, std::nullopt, std::nullopt}};

  const MeanDeviation range = MeanDeviationOf(journal, Quantity::Range);
  EXPECT_EQ(range.rows, 2);
  EXPECT_NEAR(*range.percent, 3.0, 1e-9);
  const MeanDeviation magnitude = MeanAbsoluteDeviationOf(journal, Quantity::Range);
  EXPECT_NEAR(*magnitude.percent, 7.0, 1e-9);
  EXPECT_EQ(MeanDeviationOf(journal, Quantity::Height).rows, 1);
  EXPECT_EQ(MeanDeviationOf(journal, Quantity::Time).rows, 4);

  EXPECT_FALSE(MeanDeviationOf(Journal{}, Quantity::Range).percent);
  EXPECT_FALSE(MeanDeviationOf(journal, Quantity::Speed).percent);
}

}  // namespace
}  // namespace lab::journal
