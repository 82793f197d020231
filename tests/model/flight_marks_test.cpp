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

}  // namespace
