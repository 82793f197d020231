// The launch read back from the model in the pupil's units: what the sliders
// and fields set comes back as set, without the round trip's noise.

#include <gtest/gtest.h>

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

TEST(LaunchValues, TypedValuesComeBackAsTyped) {
  lab::SetDecimalSeparator(".");
  const struct {
    long double speed;
    const char* angle;
    double expectedAngle;
  } cases[] = {
      {12.5L, "30.25", 30.25},
      {1000, "-90", -90},
      {0.001L, "89.999", 89.999},
      {7, "1e-3", 0.001},
  };
  for (const auto& c : cases) {
    lab::FlightState s;
    lab::SetLaunch(s, c.speed, c.angle);
    const lab::LaunchValues v = lab::LaunchValuesOf(s);
    EXPECT_EQ(v.speed, static_cast<double>(c.speed)) << c.angle;
    EXPECT_EQ(v.angle, c.expectedAngle) << c.angle;
  }
}

}  // namespace
