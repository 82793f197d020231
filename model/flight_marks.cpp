#include "model/flight_marks.h"

#include "model/flight_model.h"

namespace lab {

void FlightMarks::AfterTick(std::int64_t tick, const FlightState& s, FlightScene& scene) {
  if (landing_) return;
  const FlightFigure& ball = scene.Ball();
  const FigureMark at{tick, ball.Left(), ball.Top()};
  const bool landed = LandingClampActs(s, scene);
  if (!highest_ || at.top < highest_->top) highest_ = at;
  if (!peak_ && (at.top > highest_->top || landed)) peak_ = highest_;
  if (landed) landing_ = at;
}

}  // namespace lab
