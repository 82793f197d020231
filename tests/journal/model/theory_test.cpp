// The theory of the journal against exact values and against the flights the
// lab really shows, and the deviations computed from it.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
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
  const char* name;
  double speed, angle;
  double timeS, rangeCm, heightCm;
};

void PrintTo(const ExactCase& c, std::ostream* os) {
  *os << c.speed << " cm/s at " << c.angle << "°";
}

class TheoryExact : public ::testing::TestWithParam<ExactCase> {};

TEST_P(TheoryExact, AtTheSpecialAngles) {
  const ExactCase& c = GetParam();
  const Theory t = TheoryOf(c.speed, c.angle);
  EXPECT_NEAR(t.timeS, c.timeS, 1e-12 * (1 + c.timeS));
  EXPECT_NEAR(t.rangeCm, c.rangeCm, 1e-12 * (1 + c.rangeCm));
  EXPECT_NEAR(t.heightCm, c.heightCm, 1e-12 * (1 + c.heightCm));
}

constexpr double G = 250.0 / 3;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Theory, TheoryExact, ::testing::Values(
    ExactCase{"AlongTheGround", 40, 0, 0, 0, 0},                    // nothing
    ExactCase{"IntoTheGround", 40, -30, 0, 0, 0},                   // nothing
    ExactCase{"StraightDown", 40, -90, 0, 0, 0},
    ExactCase{"StraightUp", 40, 90, 80 / G, 0, 1600 / (2 * G)},     // no range at all
    ExactCase{"Thirty", 40, 30, 40 / G, 1600 * std::sqrt(3.0) / 2 / G, 1600 / 8 / G},
    ExactCase{"FortyFive", 40, 45, 80 * std::sqrt(0.5) / G, 1600 / G, 1600 / 4 / G},
    ExactCase{"FortyFiveFast", 1000, 45, 2000 * std::sqrt(0.5) / G, 1e6 / G, 1e6 / 4 / G}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Theory, NoRangeAtAllStraightUp) {
  EXPECT_EQ(TheoryOf(40, 90).rangeCm, 0.0);  // exactly, so no deviation is computed
}

// The lab's discrete flight comes down on the first tick past the cart, so
// its time lies from the theory's up to two ticks above it, and its range
// (pixels / 30) within the distance of two ticks either way: the g of the
// theory is the lab's.
class TheoryAgainstTheLab : public ::testing::TestWithParam<lab_test::ReferenceFlight> {};

TEST_P(TheoryAgainstTheLab, AgreesWithTheReferenceFlight) {
  const lab_test::ReferenceFlight& f = GetParam();
  const Theory t = TheoryOf(f.speed, f.angle);
  const double readout = std::stod(f.readout);
  EXPECT_GE(readout, t.timeS);
  EXPECT_LE(readout, t.timeS + 2 * TickSeconds);
  const double twoTicks = 2 * TickSeconds * f.speed * std::cos(f.angle * M_PI / 180);
  EXPECT_NEAR(f.landingLeft / PixelsPerCm, t.rangeCm, twoTicks + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Flights, TheoryAgainstTheLab,
                         ::testing::ValuesIn(lab_test::ReferenceFlights), [](const auto& info) {
                           return "Speed" + std::to_string(info.param.speed) + "Angle" +
                                  std::to_string(info.param.angle);
                         });

// The theory at 40 cm/s and 45°, for g = 250/3 cm/s²: t = 2·40·sin 45° / g
// = 0,48·√2 s, L = 40² / g = 19,2 cm, H = 40² sin² 45° / 2g = 4,8 cm.
const double TimeAt45 = 0.48 * std::sqrt(2.0);
constexpr double RangeAt45 = 19.2;
constexpr double HeightAt45 = 4.8;

struct DeviationCase {
  const char* name;
  Measurement row;
  Quantity q;
  std::optional<double> percent;
};

void PrintTo(const DeviationCase& c, std::ostream* os) { *os << c.name; }

class RowDeviations : public ::testing::TestWithParam<DeviationCase> {};

TEST_P(RowDeviations, OfEachMeasuredValue) {
  const DeviationCase& c = GetParam();
  const std::optional<double> d = RowDeviation(c.row, c.q);
  ASSERT_EQ(d.has_value(), c.percent.has_value());
  if (d) {
    EXPECT_NEAR(*d, *c.percent, 1e-9);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Deviation, RowDeviations, ::testing::Values(
    DeviationCase{"RangeAbove", {40, 45, 0.7, 20.16, std::nullopt}, Quantity::Range, 5.0},
    DeviationCase{"HeightBelow", {40, 45, 0.7, 1.0, 4.32}, Quantity::Height, -10.0},
    DeviationCase{"TimeOfAFlight", {40, 45, TimeAt45 * 1.02, 1.0, HeightAt45}, Quantity::Time, 2.0},
    // A stop at the top: its time is compared with the rise's, half the flight.
    DeviationCase{"TimeOfAStopAtTheTop", {40, 45, 0.24 * std::sqrt(2.0), std::nullopt, 4.8}, Quantity::Time, 0.0},
    DeviationCase{"RangeNotMeasured", {40, 45, 0.7, std::nullopt, 4.8}, Quantity::Range, std::nullopt},
    DeviationCase{"NoTheoryAtNinety", {40, 90, 0.98, 0.0, 9.0}, Quantity::Range, std::nullopt},
    DeviationCase{"NoTheoryAtZero", {40, 0, 0.0, 1.0, 0.0}, Quantity::Time, std::nullopt},
    DeviationCase{"NoneForTheSpeed", {40, 45, 0.7, 19.5, 4.8}, Quantity::Speed, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Deviation, MeansOverTheRowsThatHaveOne) {
  Journal journal;
  journal.rows = {{40, 45, TimeAt45, RangeAt45 * 1.10, std::nullopt},
                  {40, 45, TimeAt45, RangeAt45 * 0.96, HeightAt45},
                  {40, 90, 0.98, 0.0, std::nullopt},  // no range deviation at 90°
                  {40, 45, TimeAt45, std::nullopt, std::nullopt}};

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
