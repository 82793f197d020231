// The launch read back from the model in the pupil's units: what the sliders
// and fields set comes back as set, without the round trip's noise.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/flight_model.h"
#include "model/launch_values.h"
#include "model/number_text.h"

namespace {

TEST(LaunchValues, EverySliderSettingComesBackWhole) {
  lab::SetDecimalSeparator(".");
  for (int speed = 5; speed <= 40; ++speed) {
    for (int angle = 0; angle <= 90; ++angle) {
      lab::FlightState s;
      lab::SetLaunch(s, speed, std::to_string(angle));
      const lab::LaunchValues v = lab::LaunchValuesOf(s);
      EXPECT_EQ(v.speed, speed) << speed << " at " << angle;
      EXPECT_EQ(v.angle, angle) << speed << " at " << angle;
    }
  }
}

struct TypedLaunch {
  const char* name;
  long double speed;
  const char* angle;
  double expectedAngle;
};

void PrintTo(const TypedLaunch& c, std::ostream* os) { *os << c.name; }

class LaunchValuesTyped : public ::testing::TestWithParam<TypedLaunch> {};

TEST_P(LaunchValuesTyped, ComeBackAsTyped) {
  lab::SetDecimalSeparator(".");
  const TypedLaunch& c = GetParam();
  lab::FlightState s;
  lab::SetLaunch(s, c.speed, c.angle);
  const lab::LaunchValues v = lab::LaunchValuesOf(s);
  EXPECT_EQ(v.speed, static_cast<double>(c.speed));
  EXPECT_EQ(v.angle, c.expectedAngle);
}

INSTANTIATE_TEST_SUITE_P(Typed, LaunchValuesTyped,
                         ::testing::Values(TypedLaunch{"Fractions", 12.5L, "30.25", 30.25},
                                           TypedLaunch{"FastStraightDown", 1000, "-90", -90},
                                           TypedLaunch{"SlowAlmostUp", 0.001L, "89.999", 89.999},
                                           TypedLaunch{"Exponent", 7, "1e-3", 0.001}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
