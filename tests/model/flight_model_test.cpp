// The flight model over a plain-data scene: resets, ticks, the landing clamp
// and the figures' bounds.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "model/conversion_error.h"
#include "model/flight_constants.h"
#include "model/flight_model.h"
#include "model/flight_state.h"
#include "model/number_text.h"
#include "model/plain_scene.h"
#include "reference_flights.h"
#include "tests/support/case_name.h"

namespace {

using lab::Extended;

constexpr int RestTop = 353;     // cart top 370 minus ball height 17
constexpr int WheelOffset = 39;  // front wheel left - rear wheel left

// Googletest builds a new fixture for each test, so state and scene start fresh every time. Call
// Reset before Step: a fresh state has Gravity 0, and the figures stand at the window's layout
// places until a reset puts them on the cart.
class FlightTest : public ::testing::Test {
 protected:
  void SetUp() override { lab::SetDecimalSeparator("."); }
  // The separator is set outside the fixture's own objects, so a test that switches to the comma
  // would otherwise pass it on to tests that follow.
  void TearDown() override { lab::SetDecimalSeparator("."); }

  // The speed goes in as a number but the angle as text, because the model parses the angle itself
  // and can fail partway through the reset.
  void Reset(Extended speed, const char* angle, bool clearReadout = true) {
    lab::ResetFlight(state, scene, speed, angle, clearReadout);
  }
  void Step(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) lab::StepFlight(state, scene);
  }
  // The figures' places that hold at every moment of any flight.
  void ExpectFiguresConsistent() {
    // Holds only after a reset that ran to its end. Before one, the ball's top is 362 and the cart
    // body is at 105; after a reset stopped by a bad angle, the ball is at 0 while the cart stays
    // where it was.
    const int limit = lab::FigureCoordLimit;
    EXPECT_LE(std::abs(scene.ball.Left()), limit);
    EXPECT_LE(std::abs(scene.ball.Top()), limit);
    EXPECT_LE(scene.ball.Top(), RestTop);
    EXPECT_EQ(scene.cartBody.Left(), scene.ball.Left());
    EXPECT_EQ(scene.rearWheel.Left(), scene.cartBody.Left());
    EXPECT_EQ(scene.frontWheel.Left(), scene.rearWheel.Left() + WheelOffset);
  }

  lab::FlightState state;
  lab::PlainScene scene;
};

// The model's top before the clamp, rounded as the figures are.
long long UnclampedTop(const lab::FlightState& s) {
  // In the default rounding mode nearbyint takes halves to the even neighbour, 352.5 to 352 and
  // 353.5 to 354, which is what the FigureCoord cases expect. PosY must be finite and fit a long
  // long.
  return static_cast<long long>(std::nearbyint(s.PosY));
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside FlightTest's.
class ReferenceFlightTest : public FlightTest,
                            public ::testing::WithParamInterface<lab_test::ReferenceFlight> {};

TEST_P(ReferenceFlightTest, LandsAndPeaksAsTheLabShowsIt) {
  const lab_test::ReferenceFlight& f = GetParam();
  Reset(f.speed, std::to_string(f.angle).c_str());
  int peakTick = 0, peakTop = 0, peakLeft = 0;
  int tick = 0;
  // The bound ends the loop for a flight that never passes the rest height; the comparison with
  // landingTick then reports it.
  while (tick < 1000) {
    Step();
    ++tick;
    // Tick 1 seeds the peak, since no top on screen is less than the initial 0. The strict
    // comparison keeps the first of several equal tops, and running before the break lets the
    // landing tick count too.
    if (tick == 1 || scene.ball.Top() < peakTop) {
      peakTick = tick;
      peakTop = scene.ball.Top();
      peakLeft = scene.ball.Left();
    }
    // Leave before the comparison below: on the landing tick figure and model part. In the default
    // flight PosY at tick 35 is 353 - 35 * 16.688 + 595 = 363.9, while the figure is held at 353.
    if (UnclampedTop(state) > RestTop) break;
    EXPECT_EQ(scene.ball.Top(), UnclampedTop(state)) << "clamped in flight at tick " << tick;
  }
  EXPECT_EQ(tick, f.landingTick);
  EXPECT_EQ(scene.readout, f.readout);
  EXPECT_EQ(scene.ball.Left(), f.landingLeft);
  EXPECT_EQ(scene.ball.Top(), RestTop);
  EXPECT_EQ(peakTick, f.peakTick);
  EXPECT_EQ(peakTop, f.peakTop);
  EXPECT_EQ(peakLeft, f.peakLeft);
  ExpectFiguresConsistent();
}

INSTANTIATE_TEST_SUITE_P(Flights, ReferenceFlightTest,
                         ::testing::ValuesIn(lab_test::ReferenceFlights), [](const auto& info) {
                           return "Speed" + std::to_string(info.param.speed) + "Angle" +
                                  std::to_string(info.param.angle);
                         });

TEST_F(FlightTest, FiguresOfTheDefaultFlight) {
  // The figures start where the window's layout has them.
  EXPECT_EQ(scene.ball.Left(), 0);
  EXPECT_EQ(scene.ball.Top(), 362);
  EXPECT_EQ(scene.cartBody.Left(), 105);
  Reset(40, "45");
  EXPECT_EQ(scene.ball.Left(), 0);
  EXPECT_EQ(scene.ball.Top(), RestTop);
  EXPECT_EQ(scene.cartBody.Left(), 0);
  EXPECT_EQ(scene.rearWheel.Left(), 0);
  EXPECT_EQ(scene.frontWheel.Left(), WheelOffset);
  EXPECT_EQ(scene.readout, "0");

  // Gravity is added after the move, so tick 1 rises by the full 16.688 to 336.3 and tick 2 by
  // 15.688 to 320.6, shown as 336 and 321. The rows from 35 on keep top 353 while left still
  // grows.
  const struct {
    int tick, left, top;
  } expected[] = {{1, 17, 336},   {2, 33, 321},   {3, 50, 306},   {17, 284, 205},
                  {35, 584, 353}, {36, 601, 353}, {37, 617, 353}, {38, 634, 353}};
  int tick = 0;
  for (const auto& e : expected) {
    // Steps only the difference from the previous row, so the rows must be in ascending tick
    // order.
    Step(e.tick - tick);
    tick = e.tick;
    SCOPED_TRACE("tick " + std::to_string(tick));
    EXPECT_EQ(scene.ball.Left(), e.left);
    EXPECT_EQ(scene.ball.Top(), e.top);
    ExpectFiguresConsistent();
  }
}

TEST_F(FlightTest, DefaultLaunchVelocity) {
  Reset(40, "45");
  EXPECT_DOUBLE_EQ(state.Speed, 23.6);
  // 40 * 0.59 = 23.6 pixels per tick, times cos 45° gives 16.6877. VelY is negated below because
  // upward is negative.
  EXPECT_NEAR(state.VelX, 16.6877, 1e-4);
  EXPECT_NEAR(-state.VelY, 16.6877, 1e-4);
  // The tolerance is tight enough to tell 3.141592 from full pi, which would give an angle about
  // 1.6e-7 larger.
  EXPECT_NEAR(state.AngleRad, 0.785398, 1e-12);  // 45 / 180 * 3.141592
  EXPECT_EQ(state.PosX, 0.0);
  EXPECT_EQ(state.PosY, 353.0);
  EXPECT_EQ(state.ElapsedMs, 0.0);
}

TEST_F(FlightTest, HorizontalThrowRidesOnTheCart) {
  Reset(40, "0");
  // Negative zero compares equal to 0.0, so this line alone would accept either sign; the signbit
  // check pins it down.
  EXPECT_EQ(state.VelY, 0.0);
  EXPECT_TRUE(std::signbit(state.VelY));  // -Speed * sin(0)
  EXPECT_EQ(state.VelX, state.Speed);

  Step();
  // The first move uses the launch VelY of zero and only then does gravity make it 1, so the model
  // first goes below the rest height on the second tick.
  EXPECT_EQ(state.PosY, 353.0);
  EXPECT_EQ(scene.ball.Top(), RestTop);
  EXPECT_EQ(scene.ball.Left(), 24);
  Step();
  EXPECT_EQ(state.PosY, 354.0);  // the clamp acts from tick 2
  EXPECT_EQ(scene.ball.Top(), RestTop);
  for (int tick = 3; tick <= 60; ++tick) {
    Step();
    EXPECT_EQ(scene.ball.Top(), RestTop);
    // Rounding to a whole pixel moves the figure by at most 0.5; the extra 1e-9 leaves room for
    // error summed up over the ticks.
    EXPECT_NEAR(scene.ball.Left(), 23.6 * tick, 0.5 + 1e-9) << "tick " << tick;
  }
  ExpectFiguresConsistent();
}

TEST_F(FlightTest, VerticalThrowLandsAtTheLeft) {
  Reset(40, "90");
  // 90 / 180 * 3.141592 is a little short of pi / 2.
  EXPECT_NEAR(state.VelX / state.Speed, 3.27e-7, 0.01e-7);
  EXPECT_GT(state.VelX, 0.0);
  // After 48 ticks PosY is 353 - 1132.8 + 1128 = 348.2, still above the cart; after 49 it is 353 -
  // 1156.4 + 1176 = 372.6, so the landing falls on tick 49, or 0.98 s.
  Step(48);
  EXPECT_LT(UnclampedTop(state), RestTop + 1);
  Step();
  EXPECT_GT(UnclampedTop(state), RestTop);
  EXPECT_EQ(scene.ball.Left(), 0);
  EXPECT_EQ(scene.readout, "0.98");
}

TEST_F(FlightTest, ComputeLaunchVelocityChangesOnlyTheVelocity) {
  // All nine values differ, so a field overwritten with another one's value shows up. The speed of
  // 10 at angle 0 must give VelX 10 and VelY negative zero.
  state = {7.0, 2.0, 0.5, 100.0, 200.0, 11.0, 12.0, 10.0, 0.0};
  const lab::FlightState before = state;
  lab::ComputeLaunchVelocity(state);
  EXPECT_EQ(state.VelX, 10.0);
  EXPECT_EQ(state.VelY, 0.0);
  EXPECT_TRUE(std::signbit(state.VelY));
  EXPECT_EQ(state.ElapsedMs, before.ElapsedMs);
  EXPECT_EQ(state.Gravity, before.Gravity);
  EXPECT_EQ(state.TimeStep, before.TimeStep);
  EXPECT_EQ(state.PosX, before.PosX);
  EXPECT_EQ(state.PosY, before.PosY);
  EXPECT_EQ(state.Speed, before.Speed);
  EXPECT_EQ(state.AngleRad, before.AngleRad);
}

TEST_F(FlightTest, SetLaunchFailureLeavesTheSpeedSet) {
  lab::SetLaunch(state, 40, "45");
  const lab::FlightState launched = state;
  EXPECT_EQ(state.PosX, 0.0);  // positions are the reset's business
  EXPECT_EQ(state.Gravity, 0.0);

  EXPECT_THROW(lab::SetLaunch(state, 20, "45x"), lab::EConvertError);
  // The speed is stored before the angle is parsed, so a failed launch leaves the new speed beside
  // the velocity of the old one until a launch succeeds.
  EXPECT_DOUBLE_EQ(state.Speed, 20 * 0.59);
  EXPECT_EQ(state.AngleRad, launched.AngleRad);
  EXPECT_EQ(state.VelX, launched.VelX);
  EXPECT_EQ(state.VelY, launched.VelY);

  // A good angle afterwards launches from the new speed.
  lab::SetLaunch(state, 20, "45");
  EXPECT_NEAR(state.VelX, launched.VelX / 2, 1e-12);
}

// A bad angle text stops the reset after the clock, the ball and the speed
// and before the launch velocity and the cart.
class ResetWithBadAngle : public FlightTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ResetWithBadAngle, StopsHalfway) {
  const bool clearReadout = GetParam();
  // Ten ticks of flight move the clock, ball and cart off their reset values, so what the failed
  // reset touched can be told from what it left alone.
  Reset(40, "45");
  Step(10);
  const lab::FlightState flown = state;
  const int cartLeft = scene.cartBody.Left();
  ASSERT_EQ(cartLeft, 167);
  // Values a reset does not use, to show that gravity and time step are restored before the angle
  // is read.
  state.Gravity = 5.0;
  state.TimeStep = 0.25;

  try {
    Reset(30, "4x", clearReadout);
    // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW so that
    // the message can be checked as well.
    ADD_FAILURE() << "no conversion error";
  } catch (const lab::EConvertError& e) {
    EXPECT_STREQ(e.what(), "'4x' is not a valid floating point value");
  }
  EXPECT_DOUBLE_EQ(state.Speed, 30 * 0.59);
  EXPECT_EQ(state.AngleRad, flown.AngleRad);
  EXPECT_EQ(state.VelX, flown.VelX);
  EXPECT_EQ(state.VelY, flown.VelY);
  EXPECT_EQ(state.ElapsedMs, 0.0);
  EXPECT_EQ(state.Gravity, 1.0);
  EXPECT_EQ(state.TimeStep, 1.0);
  EXPECT_EQ(state.PosX, 0.0);
  EXPECT_EQ(state.PosY, 353.0);
  EXPECT_EQ(scene.ball.Left(), 0);
  EXPECT_EQ(scene.ball.Top(), RestTop);
  // Ten ticks of 20 ms read 0.2. Without clearing, that old text stays although the clock is
  // already back at 0.
  EXPECT_EQ(scene.readout, clearReadout ? "0" : "0.2");
  EXPECT_EQ(scene.cartBody.Left(), cartLeft);
  EXPECT_EQ(scene.rearWheel.Left(), cartLeft);
  EXPECT_EQ(scene.frontWheel.Left(), cartLeft + WheelOffset);
}

INSTANTIATE_TEST_SUITE_P(Readouts, ResetWithBadAngle, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "ClearingTheReadout" : "KeepingTheReadout");
});

TEST_F(FlightTest, ResetRestoresGravityAndTimeStep) {
  state.Gravity = 3.0;
  state.TimeStep = 0.5;
  Reset(40, "45");
  EXPECT_EQ(state.Gravity, 1.0);
  EXPECT_EQ(state.TimeStep, 1.0);
}

TEST_F(FlightTest, TimeStepScalesEveryIncrement) {
  Reset(40, "0");
  // Must follow Reset, which would put the time step back to 1.
  state.TimeStep = 0.5;
  Step();
  EXPECT_EQ(state.PosX, 11.8);
  EXPECT_EQ(state.VelY, 0.5);
  EXPECT_EQ(state.ElapsedMs, 20.0);  // the clock counts timer intervals
}

TEST_F(FlightTest, AfterLandingTheBallRidesOnAndTheClockRuns) {
  Reset(40, "45");
  Step(35);
  const double landedY = state.PosY;
  Step(65);
  EXPECT_EQ(state.ElapsedMs, 2000.0);
  EXPECT_EQ(scene.readout, "2");
  EXPECT_EQ(scene.ball.Top(), RestTop);
  // PosY goes from about 364 at tick 35 to about 3634 at tick 100.
  EXPECT_GT(state.PosY, landedY + 1000);  // only the figure is clamped
  EXPECT_NEAR(scene.ball.Left(), 100 * state.VelX, 1.0);
  ExpectFiguresConsistent();
}

TEST_F(FlightTest, ReadoutCountsTicksWithTheCommaSeparator) {
  lab::SetDecimalSeparator(",");
  Reset(40, "45");
  const char* const expected[] = {"0,02", "0,04", "0,06", "0,08", "0,1", "0,12"};
  for (const char* text : expected) {
    Step();
    EXPECT_EQ(scene.readout, text);
  }
  // Six ticks and 44 more make 50, exactly 1000 ms: a whole second shows neither separator nor
  // zeros.
  Step(44);
  EXPECT_EQ(scene.readout, "1");
  Step();
  EXPECT_EQ(scene.readout, "1,02");
}

struct CoordCase {
  const char* name;
  double value;
  int coord;
};

void PrintTo(const CoordCase& c, std::ostream* os) { *os << c.name; }

class FigureCoord : public ::testing::TestWithParam<CoordCase> {};

// The cases cover ties, which go to the even neighbour on both sides of zero, values beyond the
// bound, which stop at it with their sign kept, and NaN, which has no order and is expected at the
// positive limit.
TEST_P(FigureCoord, RoundsAndBounds) {
  EXPECT_EQ(lab::FigureCoord(GetParam().value), GetParam().coord) << GetParam().value;
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr int Limit = lab::FigureCoordLimit;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, FigureCoord, ::testing::Values(
    CoordCase{"Zero", 0.0, 0},
    CoordCase{"HalfBelowTheRestTop", 352.5, 352},
    CoordCase{"HalfAboveTheRestTop", 353.5, 354},
    CoordCase{"MinusAHalf", -0.5, 0},
    CoordCase{"MinusSixteenAndAHalf", -16.5, -16},
    CoordCase{"HalfBelowTheLimit", 999999.5, Limit},
    CoordCase{"HalfAboveTheLimit", 1000000.5, Limit},
    CoordCase{"TwoToTheThirtyOne", 2147483648.0, Limit},
    CoordCase{"Huge", 1e300, Limit},
    CoordCase{"MinusHuge", -1e300, -Limit},
    CoordCase{"Infinite", Inf, Limit},
    CoordCase{"MinusInfinite", -Inf, -Limit},
    CoordCase{"NaN", std::numeric_limits<double>::quiet_NaN(), Limit}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Left running, PosY passes 2^31 after about 65536 ticks and PosX passes the
// figure bound: the figures stay bounded and the ball stays on the cart.
TEST_F(FlightTest, LongRunStaysBoundedAndClamped) {
  Reset(40, "45");
  bool passedInt32 = false;
  for (int tick = 1; tick <= 80000; ++tick) {
    Step();
    // Tick 35 is the landing; after that a sample every thousand ticks is enough, and the return
    // below stops at the first bad one.
    if (tick % 1000 == 0 || tick == 35) {
      SCOPED_TRACE("tick " + std::to_string(tick));
      ExpectFiguresConsistent();
      if (tick >= 35) {
        EXPECT_EQ(scene.ball.Top(), RestTop);
      }
      if (::testing::Test::HasFailure()) return;
    }
    // The crossing comes near tick 65554, between two samples, so the clamp is checked right
    // there, once.
    if (state.PosY > 2147483648.0 && !passedInt32) {
      passedInt32 = true;
      EXPECT_EQ(scene.ball.Top(), RestTop);
    }
  }
  // Guards the test itself: a run that never got past 2^31 would prove nothing about it.
  EXPECT_TRUE(passedInt32);
  // 80000 ticks at 16.688 put PosX near 1.335 million, so the figure has stopped at its bound.
  EXPECT_EQ(scene.ball.Left(), lab::FigureCoordLimit);
  EXPECT_EQ(scene.readout, "1600");
}

// Typed extremes give infinite or NaN velocities; the figures must still be
// placed within the bound, tick after tick.
struct ExtremeLaunch {
  // Kept as text because 1e4000 is beyond the largest double, about 1.8e308; ParseReal hands it to
  // Reset as an Extended.
  const char* speed;  // as typed
  const char* angle;
};

void PrintTo(const ExtremeLaunch& c, std::ostream* os) {
  *os << "speed " << c.speed << " angle " << c.angle;
}

class ExtremeLaunchTest : public FlightTest, public ::testing::WithParamInterface<ExtremeLaunch> {};

TEST_P(ExtremeLaunchTest, KeepsTheFiguresBounded) {
  Reset(lab::ParseReal(GetParam().speed), GetParam().angle);
  // Checked before any tick as well, since the reset places the figures itself.
  ExpectFiguresConsistent();
  for (int tick = 1; tick <= 3000; ++tick) {
    Step();
    if (tick <= 5 || tick % 500 == 0) ExpectFiguresConsistent();
    if (::testing::Test::HasFailure()) return;  // the first tick that breaks them is enough
  }
  ExpectFiguresConsistent();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Launches, ExtremeLaunchTest, ::testing::Values(
    ExtremeLaunch{"1e300", "45"},   ExtremeLaunch{"1e4000", "45"}, ExtremeLaunch{"40", "1e30"},
    ExtremeLaunch{"1e4000", "1e30"}, ExtremeLaunch{"1e300", "1e30"}, ExtremeLaunch{"40", "-45"},
    ExtremeLaunch{"-40", "45"},     ExtremeLaunch{"-1e300", "45"}, ExtremeLaunch{"1e4000", "-45"},
    ExtremeLaunch{"40", "-1e30"},   ExtremeLaunch{"1e4000", "90"}, ExtremeLaunch{"40", "1e18"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so texts such as -1e300 go
      // through CaseName first.
      return "Speed" + lab_test::CaseName(info.param.speed) + "_Angle" +
             lab_test::CaseName(info.param.angle);
    });
// clang-format on

TEST_F(FlightTest, AngleBeyondTheTrigRangeThrowsStraightDown) {
  // 1e30 degrees is past 2^63 radians, where sine and cosine give 0.
  Reset(40, "1e30");
  EXPECT_EQ(state.VelX, 0.0);
  EXPECT_EQ(state.VelY, 0.0);
  // Two ticks are needed: the first moves by zero, the second by 1, which takes PosY to 354.
  Step(2);
  EXPECT_EQ(scene.ball.Left(), 0);
  EXPECT_EQ(scene.ball.Top(), RestTop);
  EXPECT_GT(state.PosY, 353.0);
}

}  // namespace
