#include "model/flight_model.h"

#include <algorithm>
#include <cmath>

#include "model/flight_constants.h"
#include "model/number_text.h"

namespace lab {
namespace {
// Every expression is evaluated in extended precision and stored as double.
Extended X(double v) { return static_cast<Extended>(v); }
double D(Extended v) { return static_cast<double>(v); }

// The cart's body and rear wheel at the given left, the front wheel as far
// right of the rear one as the body is wider than the wheel.
void PlaceCart(FlightScene& scene, int left) {
  scene.CartBody().SetLeft(left);
  scene.RearWheel().SetLeft(left);
  scene.FrontWheel().SetLeft(scene.RearWheel().Left() + scene.CartBody().Width() -
                             scene.FrontWheel().Width());
}

}  // namespace

int RestTop(FlightScene& scene) { return scene.CartBody().Top() - scene.Ball().Height(); }

void ComputeLaunchVelocity(FlightState& s) {
  s.VelX = D(Cosine(X(s.AngleRad)) * X(s.Speed));
  s.VelY = D(-X(s.Speed) * Sine(X(s.AngleRad)));
}

void SetLaunch(FlightState& s, Extended speedValue, std::string_view angleText) {
  s.Speed = D(speedValue * SpeedScale);
  s.SpeedCmS = D(speedValue);
  const Extended angle = ParseReal(angleText);  // may throw: Speed stays set
  s.AngleRad = D(angle / 180.0L * PiApprox);
  s.AngleDeg = D(angle);
  ComputeLaunchVelocity(s);
}

void ResetFlight(FlightState& s, FlightScene& scene, Extended speedValue,
                 std::string_view angleText, bool clearReadout) {
  FlightFigure& ball = scene.Ball();
  ball.MoveTo(0, RestTop(scene));
  s.PosX = ball.Left();
  s.PosY = ball.Top();
  s.Gravity = ResetGravity;
  s.TimeStep = ResetTimeStep;
  s.ElapsedMs = 0.0;
  if (clearReadout) scene.SetReadout("0");
  SetLaunch(s, speedValue, angleText);  // a bad angle text stops the reset here
  PlaceCart(scene, 0);
}

void StepFlight(FlightState& s, FlightScene& scene) {
  s.ElapsedMs = D(X(scene.TimerInterval()) + X(s.ElapsedMs));
  scene.SetReadout(FormatReal(X(s.ElapsedMs) / MsPerSecond));
  s.PosX = D(X(s.VelX) * X(s.TimeStep) + X(s.PosX));
  s.PosY = D(X(s.VelY) * X(s.TimeStep) + X(s.PosY));  // with this tick's old VelY
  s.VelY = D(X(s.Gravity) * X(s.TimeStep) + X(s.VelY));
  PlaceFigures(s, scene);
}

int FigureCoord(double modelValue) {
  if (std::isnan(modelValue)) return FigureCoordLimit;
  const std::int64_t rounded = RoundHalfEven(X(modelValue));
  return static_cast<int>(std::clamp<std::int64_t>(rounded, -FigureCoordLimit, FigureCoordLimit));
}

bool LandingClampActs(const FlightState& s, FlightScene& scene) {
  return RestTop(scene) < FigureCoord(s.PosY);
}

void PlaceFigures(const FlightState& s, FlightScene& scene) {
  // The landing clamp (the ball's figure never sinks below the top of the
  // cart) is decided before the top is written, so the ball's figure takes
  // its final place in one step. Only the figure is clamped: PosY and VelY go
  // on growing.
  const int left = FigureCoord(s.PosX);
  const int ballTop = LandingClampActs(s, scene) ? RestTop(scene) : FigureCoord(s.PosY);
  scene.Ball().MoveTo(left, ballTop);
  PlaceCart(scene, left);
}

}  // namespace lab
