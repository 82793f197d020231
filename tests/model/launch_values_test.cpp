// The launch kept in the pupil's units where it is set: what the sliders and
// fields set is what the state holds beside the model's pixels per tick and
// radians, with nothing converted back.

#include <gtest/gtest.h>

#include <string>

#include "model/conversion_error.h"
#include "model/flight_model.h"
#include "model/number_text.h"

namespace {

TEST(LaunchValues, EverySliderSettingIsKeptWhole) {
  lab::SetDecimalSeparator(".");
  for (int speed = 5; speed <= 40; ++speed) {
    for (int angle = 0; angle <= 90; ++angle) {
      lab::FlightState s;
      lab::SetLaunch(s, speed, std::to_string(angle));
      EXPECT_EQ(s.SpeedCmS, speed) << speed << " at " << angle;
      EXPECT_EQ(s.AngleDeg, angle) << speed << " at " << angle;
    }
  }
}

struct TypedCase {
  const char* name;
  long double speed;  // as the speed field's text reads
  const char* angle;
  double expectedSpeed, expectedAngle;
};

class TypedLaunch : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedLaunch, IsKeptAsTyped) {
  lab::SetDecimalSeparator(".");
  const TypedCase& c = GetParam();
  lab::FlightState s;
  lab::SetLaunch(s, c.speed, c.angle);
  EXPECT_EQ(s.SpeedCmS, c.expectedSpeed);
  EXPECT_EQ(s.AngleDeg, c.expectedAngle);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedLaunch,
    ::testing::Values(TypedCase{"Fractions", 12.5L, "30.25", 12.5, 30.25},
                      TypedCase{"BeyondTheSliders", 1000, "-90", 1000, -90},
                      TypedCase{"Small", 0.001L, "89.999", 0.001, 89.999},
                      TypedCase{"Exponent", 7, "1e-3", 7, 0.001},
                      // More digits than twelve: kept to the last one a double has.
                      TypedCase{"FifteenDigits", 12.3456789012345L, "44.4444444444444",
                                12.3456789012345, 44.4444444444444}),
    [](const auto& info) { return std::string(info.param.name); });

// A bad angle text stops the launch after the speed: the speed is the new
// one, the angle still the one set before.
TEST(LaunchValues, ABadAngleKeepsTheNewSpeedAndTheOldAngle) {
  lab::SetDecimalSeparator(".");
  lab::FlightState s;
  lab::SetLaunch(s, 40, "45");
  EXPECT_THROW(lab::SetLaunch(s, 25, "4x5"), lab::EConvertError);
  EXPECT_EQ(s.SpeedCmS, 25);
  EXPECT_EQ(s.AngleDeg, 45);
}

}  // namespace
