// The top and the landing of a flight as FlightMarks reads them tick by tick
// from the ball's figure. The expected ticks and places come from the closed
// form of the model's steps from a reset: after n ticks the ball's left is
// n·Vx and its top 353 + n·Vy + n(n−1)/2 (Vy upward negative, gravity 1 px
// per tick², added after each move), rounded; the clamp holds the figure at
// 353 from the first tick whose top would be below it.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "model/flight_marks.h"
#include "model/flight_model.h"
#include "model/number_text.h"
#include "model/plain_scene.h"

namespace lab {
void PrintTo(const FigureMark& m, std::ostream* os) {
  *os << "tick " << m.tick << " at (" << m.left << ", " << m.top << ")";
}
}  // namespace lab

namespace {

using lab::FigureMark;

struct MarksCase {
  const char* name;
  int speed;
  const char* angle;
  int ticks;                         // ticks run (the flight may land before)
  FigureMark highest;                // the first tick with the least top
  std::optional<std::int64_t> seen;  // the tick after which the top counts as passed
  std::optional<FigureMark> landing;
};

void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }

class FlightMarksTest : public ::testing::TestWithParam<MarksCase> {
 protected:
  void SetUp() override { lab::SetDecimalSeparator("."); }

  // Runs the flight from a reset and notes each tick; `peakFrom` is the tick
  // after which Peak() was first known.
  void Fly(const MarksCase& c) {
    lab::ResetFlight(state, scene, c.speed, c.angle, /*clearReadout=*/true);
    for (std::int64_t tick = 1; tick <= c.ticks; ++tick) {
      lab::StepFlight(state, scene);
      marks.AfterTick(tick, state, scene);
      if (!peakFrom && marks.Peak()) peakFrom = tick;
    }
  }

  lab::FlightState state;
  lab::PlainScene scene;
  lab::FlightMarks marks;
  std::optional<std::int64_t> peakFrom;
};

TEST_P(FlightMarksTest, FindsTheTopAndTheLanding) {
  const MarksCase& c = GetParam();
  Fly(c);
  ASSERT_TRUE(marks.Highest());
  EXPECT_EQ(*marks.Highest(), c.highest);
  EXPECT_EQ(peakFrom, c.seen);
  if (c.seen) {
    EXPECT_EQ(marks.Peak(), c.highest);
  } else {
    EXPECT_FALSE(marks.Peak());
  }
  EXPECT_EQ(marks.Landing(), c.landing);
}

// Vx = 0.59·speed·cos α, Vy = −0.59·speed·sin α.
INSTANTIATE_TEST_SUITE_P(
    Flights, FlightMarksTest,
    ::testing::Values(
        // Vx = Vy = 16.688: top 205.3 at 17, 206.0 at 16 and 205.6 at 18, so
        // the top is seen passed at 18; at 35 the top 358.1 is below 353.
        MarksCase{"Default", 40, "45", 60, {17, 284, 205}, 18, FigureMark{35, 584, 353}},
        // Vy = −23.6: tops 63.2, 62.6, 63.0 at 23..25 round alike; 64.4 at 26.
        MarksCase{"StraightUp", 40, "90", 60, {23, 0, 63}, 26, FigureMark{49, 0, 353}},
        // Vy = −12.774, Vx = 7.375: tops 265.7, 264.9, 265.2 and 266.4 at
        // 12..15: 14 rounds as 13 does, 15 is lower.
        MarksCase{"SteepAndSlow", 25, "60", 60, {13, 96, 265}, 15, FigureMark{27, 199, 353}},
        // Level: 353 at tick 1, 354 at tick 2 lands; the top is the first
        // tick, seen at the landing, where the clamp keeps the figure at 353.
        MarksCase{"Level", 10, "0", 60, {1, 6, 353}, 2, FigureMark{2, 12, 353}},
        // Thrown down: below the cart at once, tick 1 is top and landing.
        MarksCase{"Downward", 40, "-30", 60, {1, 20, 353}, 1, FigureMark{1, 20, 353}},
        // Still rising after 10 ticks: 231.1 at 10, no top passed, no landing.
        MarksCase{"StillRising", 40, "45", 10, {10, 167, 231}, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Once landed, later ticks change nothing: the ball's figure rests on the
// cart, the cart runs on.
TEST(FlightMarks, NothingAfterTheLandingCounts) {
  lab::SetDecimalSeparator(".");
  lab::FlightState state;
  lab::PlainScene scene;
  lab::FlightMarks marks;
  lab::ResetFlight(state, scene, 10, "0", /*clearReadout=*/true);
  for (std::int64_t tick = 1; tick <= 2; ++tick) {
    lab::StepFlight(state, scene);
    marks.AfterTick(tick, state, scene);
  }
  ASSERT_TRUE(marks.Landing());
  const lab::FlightMarks landed = marks;
  scene.ball.MoveTo(400, 10);  // a figure far higher, as if thrown again
  marks.AfterTick(3, state, scene);
  EXPECT_EQ(marks.Highest(), landed.Highest());
  EXPECT_EQ(marks.Peak(), landed.Peak());
  EXPECT_EQ(marks.Landing(), landed.Landing());
}

// The ball seen back on the cart: the first tick from the highest point on
// with the figure at 353, which is the landing's tick or, where the ball
// comes down exactly onto the cart's top, the tick before it.
struct RestCase {
  const char* name;
  int speed;
  const char* angle;
  int ticks;
  std::optional<FigureMark> rest, landing;
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class FlightMarksRestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(FlightMarksRestTest, TheFirstTickOnTheCartFromTheTopOn) {
  const RestCase& c = GetParam();
  lab::SetDecimalSeparator(".");
  lab::FlightState state;
  lab::PlainScene scene;
  lab::FlightMarks marks;
  lab::ResetFlight(state, scene, c.speed, c.angle, /*clearReadout=*/true);
  for (std::int64_t tick = 1; tick <= c.ticks; ++tick) {
    lab::StepFlight(state, scene);
    marks.AfterTick(tick, state, scene);
  }
  EXPECT_EQ(marks.Rest(), c.rest);
  EXPECT_EQ(marks.Landing(), c.landing);
}

INSTANTIATE_TEST_SUITE_P(
    Flights, FlightMarksRestTest,
    ::testing::Values(
        // Tick 34 at 346.6, tick 35 at 363.9: on the cart when clamped.
        RestCase{"Default", 40, "45", 60, FigureMark{35, 584, 353}, FigureMark{35, 584, 353}},
        // Vy = −12.5158: tick 26 at 352.59 shows the ball on the cart at left
        // 26 · 12.5158 = 325.4; the clamp acts on tick 27 (365.2, left 338).
        RestCase{"OnTheCartATickEarly", 30, "45", 60, FigureMark{26, 325, 353},
                 FigureMark{27, 338, 353}},
        // Level: tick 1 at 353 is the top and on the cart; tick 2 lands.
        RestCase{"Level", 10, "0", 60, FigureMark{1, 6, 353}, FigureMark{2, 12, 353}},
        // Vy = −0.2571: ticks 1 and 2 at 352.74 and 353.49 both show 353, the
        // ball never leaves the cart; tick 3 at 355.2 lands, left 9.
        RestCase{"NeverOffTheCart", 5, "5", 60, FigureMark{1, 3, 353}, FigureMark{3, 9, 353}},
        // Still rising after 10 ticks: off the cart since tick 1.
        RestCase{"StillRising", 40, "45", 10, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The moment of a stop after `tick` ticks: within a tick of the highest
// point (as the table above finds it) is the top, from the ball's return to
// the cart on the landing, anything else in flight. Known at the tick
// itself, before the ball has passed its top.
struct MomentCase {
  const char* name;
  int speed;
  const char* angle;
  int tick;
  lab::FlightMarks::Moment moment;
};

void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

class FlightMarksMomentTest : public ::testing::TestWithParam<MomentCase> {};

TEST_P(FlightMarksMomentTest, AtTheTickOfAStop) {
  const MomentCase& c = GetParam();
  lab::SetDecimalSeparator(".");
  lab::FlightState state;
  lab::PlainScene scene;
  lab::FlightMarks marks;
  lab::ResetFlight(state, scene, c.speed, c.angle, /*clearReadout=*/true);
  for (std::int64_t tick = 1; tick <= c.tick; ++tick) {
    lab::StepFlight(state, scene);
    marks.AfterTick(tick, state, scene);
  }
  EXPECT_EQ(marks.MomentAt(c.tick, state), c.moment);
}

using Moment = lab::FlightMarks::Moment;
INSTANTIATE_TEST_SUITE_P(
    Stops, FlightMarksMomentTest,
    ::testing::Values(MomentCase{"BeforeAnyTick", 40, "45", 0, Moment::InFlight},
                      // The default flight's top is tick 17 (205.3; 206.0 at 16, 205.6 at
                      // 18, 207.0 at 15 and 19).
                      MomentCase{"TwoTicksBeforeTheTop", 40, "45", 15, Moment::InFlight},
                      MomentCase{"ATickBeforeTheTop", 40, "45", 16, Moment::Top},
                      MomentCase{"AtTheTop", 40, "45", 17, Moment::Top},
                      MomentCase{"ATickAfterTheTop", 40, "45", 18, Moment::Top},
                      MomentCase{"TwoTicksAfterTheTop", 40, "45", 19, Moment::InFlight},
                      MomentCase{"JustBeforeTheLanding", 40, "45", 34, Moment::InFlight},
                      MomentCase{"Landed", 40, "45", 35, Moment::Landed},
                      MomentCase{"RidingOnTheCart", 40, "45", 40, Moment::Landed},
                      // On the cart at tick 26, a tick before the clamp acts.
                      MomentCase{"OnTheCartBeforeTheClamp", 30, "45", 26, Moment::Landed},
                      // Straight up: tops 63 at 23, 24 and 25, the top is 23; 25 is two
                      // ticks from it though just as high.
                      MomentCase{"StraightUpAtTheTop", 40, "90", 23, Moment::Top},
                      MomentCase{"StraightUpOnTheSameRow", 40, "90", 24, Moment::Top},
                      MomentCase{"StraightUpTwoTicksOn", 40, "90", 25, Moment::InFlight},
                      // Level: on the cart from the first tick.
                      MomentCase{"Level", 10, "0", 1, Moment::Landed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
