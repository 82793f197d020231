#pragma once
// The flight model's operations. Each runs its steps in the order written in
// the .cpp; a conversion error of the angle text stops an operation (and its
// caller) at that step, leaving the earlier steps done.

#include <string_view>

#include "model/extended.h"
#include "model/flight_scene.h"
#include "model/flight_state.h"

namespace lab {

// Top of the ball when it sits on the cart: cart top minus ball height.
int RestTop(FlightScene& scene);

// VelX = cos(AngleRad) * Speed, VelY = -Speed * sin(AngleRad).
void ComputeLaunchVelocity(FlightState& s);

// Speed from the slider's units, angle from the angle field's text (degrees),
// each kept as set too, then the launch velocity. Throws EConvertError after
// setting Speed (and SpeedCmS).
void SetLaunch(FlightState& s, Extended speedValue, std::string_view angleText);

// Ball back on the cart at the left, clock to zero, launch from the given
// speed and angle text, cart to the left. Neither starts nor stops a timer.
void ResetFlight(FlightState& s, FlightScene& scene, Extended speedValue,
                 std::string_view angleText, bool clearReadout);

// One timer tick: clock and readout, one explicit Euler step, figures.
void StepFlight(FlightState& s, FlightScene& scene);

// The figures from the model, with the landing clamp on the ball's figure.
void PlaceFigures(const FlightState& s, FlightScene& scene);

// Whether the landing clamp acts on the model as it stands: the ball's
// figure would sink below the top of the cart (RestTop < rounded PosY).
bool LandingClampActs(const FlightState& s, FlightScene& scene);

// A model coordinate as a figure position: rounded half to even, bounded to
// +-FigureCoordLimit; NaN parks the figure at +FigureCoordLimit.
int FigureCoord(double modelValue);

}  // namespace lab
