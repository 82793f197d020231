// Long runs of the flight model without a window: 2^22 ticks (about 23 hours
// of 20 ms ticks) from a reset at the defaults and at extreme inputs, every
// tick checked. The figures stay within their bound, the ball's figure never
// sinks below the top of the cart and the cart stays under it, the landing
// clamp acts from the landing on, and the readout shows the clock exactly:
// ElapsedMs is a whole number of milliseconds, so "83886.08", never
// "83886.0800000001".
//
// Memory stays flat: the heap in use at the end of every block of 2^18 ticks
// after the first is within HeapGrowthLimit bytes of what it was at the end
// of the first (the warm-up). A tick that keeps anything, a readout text of
// a few bytes, say, adds a megabyte per block.
//
// The time per tick of the first, the last and the slowest block of 2^18
// ticks is written to the test's record ("block_ns_per_tick_*" in the XML
// output of --gtest_output=xml), so that a slowdown over the run shows; it
// is a figure to read, not something the test asserts.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "model/conversion_error.h"
#include "model/flight_constants.h"
#include "model/flight_model.h"
#include "model/number_text.h"
#include "model/plain_scene.h"
#include "tests/reliability/heap_in_use.h"

namespace {

constexpr long Ticks = 1L << 22;
constexpr long Block = 1L << 18;
constexpr int RestTop = 353;
constexpr int Never = -1;
// A tick allocates and frees the same blocks every time, so the heap in use
// at a block's end repeats to the byte; the margin leaves room for one small
// block made once, late (none is made today).
constexpr long HeapGrowthLimit = 256;

struct SoakCase {
  const char* name;
  int speedSlider;         // the speed slider's position at the reset
  const char* angle;       // the angle field's text at the reset
  const char* typedSpeed;  // if set: then an angle-slider change reads this speed text
  int landingTick;         // the first tick at which the landing clamp acts
};

// Landing ticks as projectile-table reports them for the same inputs.
const SoakCase Cases[] = {
    {"Defaults", 40, "45", nullptr, 35},
    {"SlowestSpeed", 5, "45", nullptr, 6},
    {"TypedSpeed1e300", 40, "45", "1e300", Never},
    {"Angle0", 40, "0", nullptr, 2},
    {"Angle90", 40, "90", nullptr, 49},
    {"AngleMinus45", 40, "-45", nullptr, 1},
    {"Angle1e30", 40, "1e30", nullptr, 2},
    {"Angle1e4000", 40, "1e4000", nullptr, 2},
};

void PrintTo(const SoakCase& c, std::ostream* os) { *os << c.name; }

// The readout after `ticks` ticks, in whole-number arithmetic.
std::string ExpectedReadout(long ticks) {
  const long ms = 20 * ticks;
  std::string text = std::to_string(ms / 1000);
  std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += lab::DecimalSeparator() + fraction;
  return text;
}

class Soak : public ::testing::TestWithParam<SoakCase> {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }

  // What every tick must show; a description of the first broken rule.
  std::string Broken(long tick) const {
    const auto& b = scene.ball;
    const auto& c = scene.cartBody;
    const auto& r = scene.rearWheel;
    const auto& f = scene.frontWheel;
    constexpr int Limit = lab::FigureCoordLimit;
    if (state.ElapsedMs != 20.0 * static_cast<double>(tick)) return "clock";
    if (scene.readout != ExpectedReadout(tick)) return "readout " + scene.readout;
    for (const lab::PlainFigure* fig : {&b, &c, &r})
      if (fig->Left() < -Limit || fig->Left() > Limit || fig->Top() < -Limit || fig->Top() > Limit)
        return "figure outside the bound";
    if (b.Top() > RestTop) return "ball below the top of the cart";
    if (c.Left() != b.Left() || r.Left() != b.Left()) return "cart not under the ball";
    if (f.Left() != r.Left() + 39) return "front wheel not 39 px right of the rear one";
    if (c.Top() != 370 || r.Top() != 375 || f.Top() != 375) return "cart left its row";
    return {};
  }

  lab::FlightState state;
  lab::PlainScene scene;
};

TEST_P(Soak, TwoToTheTwentySecondTicks) {
  const SoakCase& c = GetParam();
  lab::ResetFlight(state, scene, c.speedSlider, c.angle, /*clearReadout=*/true);
  if (c.typedSpeed != nullptr)
    lab::SetLaunch(state, lab::ParseReal(c.typedSpeed), lab::FormatInt(45));

  long landedAt = Never;
  double firstBlock = 0, lastBlock = 0, slowestBlock = 0;
  long heapAfterWarmUp = 0, heapGrowth = 0;
  auto blockStart = std::chrono::steady_clock::now();
  for (long tick = 1; tick <= Ticks; ++tick) {
    lab::StepFlight(state, scene);
    if (const std::string broken = Broken(tick); !broken.empty())
      FAIL() << broken << " at tick " << tick << ": ball " << scene.ball.Left() << ","
             << scene.ball.Top() << " PosX " << state.PosX << " PosY " << state.PosY;
    // The clamp acts when the rounded model top would be below the rest top.
    const bool clamped = std::isnan(state.PosY) || lab::RoundHalfEven(state.PosY) > RestTop;
    if (clamped && landedAt == Never) landedAt = tick;
    if (landedAt != Never) {
      ASSERT_TRUE(clamped) << "the ball left the cart again at tick " << tick;
      ASSERT_EQ(scene.ball.Top(), RestTop) << "tick " << tick;
    }
    if (tick % Block == 0) {
      const long heap = static_cast<long>(lab_test::HeapBytesInUse());
      if (tick == Block) heapAfterWarmUp = heap;
      heapGrowth = std::max(heapGrowth, heap - heapAfterWarmUp);
      const auto now = std::chrono::steady_clock::now();
      const double ns = std::chrono::duration<double, std::nano>(now - blockStart).count() / Block;
      if (tick == Block) firstBlock = ns;
      lastBlock = ns;
      slowestBlock = std::max(slowestBlock, ns);
      blockStart = now;
    }
  }
  EXPECT_EQ(landedAt, c.landingTick);
  EXPECT_LE(heapGrowth, HeapGrowthLimit)
      << "heap in use after the warm-up " << heapAfterWarmUp << " bytes";
  EXPECT_EQ(scene.readout, "83886,08");
  if (c.landingTick == Never) {
    // Still rising, a million pixels up: pinned to the bound.
    EXPECT_EQ(scene.ball.Top(), -lab::FigureCoordLimit);
    EXPECT_EQ(scene.ball.Left(), lab::FigureCoordLimit);
  }
  RecordProperty("ticks", std::to_string(Ticks));
  RecordProperty("heap_bytes_after_warm_up", std::to_string(heapAfterWarmUp));
  RecordProperty("heap_growth_bytes", std::to_string(heapGrowth));
  RecordProperty("block_ns_per_tick_first", std::to_string(static_cast<long>(firstBlock)));
  RecordProperty("block_ns_per_tick_last", std::to_string(static_cast<long>(lastBlock)));
  RecordProperty("block_ns_per_tick_slowest", std::to_string(static_cast<long>(slowestBlock)));
}

INSTANTIATE_TEST_SUITE_P(Inputs, Soak, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
