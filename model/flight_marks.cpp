#include "model/flight_marks.h"

#include "model/flight_model.h"
#include "model/plain_scene.h"

namespace lab {

void FlightMarks::AfterTick(std::int64_t tick, const FlightState& s, FlightScene& scene) {
  if (landing_) return;
  const FlightFigure& ball = scene.Ball();
  const FigureMark at{tick, ball.Left(), ball.Top()};
  const bool landed = LandingClampActs(s, scene);
  if (!highest_ || at.top < highest_->top) {
    highest_ = at;
    rest_.reset();  // up again: the ball is above the cart
  }
  if (!rest_ && at.top == RestTop(scene)) rest_ = at;
  if (!peak_ && (at.top > highest_->top || landed)) peak_ = highest_;
  if (landed) landing_ = at;
}

FlightMarks::Moment FlightMarks::MomentAt(std::int64_t tick, const FlightState& s,
                                          std::int64_t lookahead) const {
  if (rest_) return Moment::Landed;
  const auto nearTop = [tick](const FigureMark& top) {
    return top.tick >= tick - 1 && top.tick <= tick + 1;
  };
  if (peak_) return nearTop(*peak_) ? Moment::Top : Moment::InFlight;
  if (tick == 0) return Moment::InFlight;
  // Still rising, or at the top: the same flight run on, on a scene of its
  // own laid out as the window (only the ball's top counts).
  FlightMarks ahead = *this;
  FlightState state = s;
  PlainScene scene;
  for (std::int64_t k = 1; k <= lookahead; ++k) {
    StepFlight(state, scene);
    ahead.AfterTick(tick + k, state, scene);
    if (ahead.peak_) return nearTop(*ahead.peak_) ? Moment::Top : Moment::InFlight;
    // The top is at the highest point so far or later.
    if (ahead.highest_->tick > tick + 1) return Moment::InFlight;
  }
  return Moment::InFlight;
}

}  // namespace lab
