#include "model/flight_summary.h"

#include "model/flight_constants.h"
#include "model/flight_marks.h"
#include "model/flight_model.h"

namespace lab {

namespace {

// Whether ticks tick+1 .. lastTick of a flight that has not landed by `tick`
// can change nothing the summary shows, so the count may stop here.
//
// After a reset Gravity and TimeStep are 1: a tick adds VelY to PosY, then 1
// to VelY, each sum rounded to a double. Rounding is monotonic, so a tick
// that starts with VelY <= 0 leaves PosY no larger and the ball's figure no
// lower (its top, FigureCoord(PosY), no larger): that tick can neither land
// nor bring the ball down onto the cart. If the figure is also as high as a
// figure goes (top -FigureCoordLimit), it cannot set a new peak either. How
// long VelY = v < 0 stays <= 0:
//  - from -2^53 < v <= -1 it rises by exactly 1 a tick (the sums are exact),
//    so ticks tick+1 .. tick+n all start with VelY <= 0 when n - 1 <= -v;
//    the same holds for -1 < v < 0 with n = 1;
//  - from v <= -2^53 (-inf included) it rises by at most 2 a tick (one unit
//    in the last place below 2^54, nothing at all beyond, where adding
//    gravity no longer changes it), so it stays below 0 for 2^51 ticks and
//    more, longer than any count: the flight is certain never to land.
//    PosY is then below -2^53, or -inf, and the figure at its highest.
// A NaN VelY fails v < 0; it makes PosY NaN, which counts as below the cart
// and lands at once.
bool RestOfFlightChangesNothing(const FlightState& s, const PlainScene& scene, std::int64_t tick,
                                std::int64_t lastTick) {
  constexpr double Two53 = 9007199254740992.0;
  if (s.Gravity != 1.0 || s.TimeStep != 1.0) return false;
  const double v = s.VelY;
  if (scene.ball.Top() != -FigureCoordLimit || !(v < 0)) return false;
  if (v <= -Two53) return true;
  const std::int64_t ticksLeft = lastTick - tick;
  return ticksLeft <= 0 || static_cast<double>(ticksLeft - 1) <= -v;
}

FlightMoment MomentOf(const FigureMark& mark, const std::string& readout) {
  return {mark.tick, readout, mark.left, mark.top};
}

}  // namespace

FlightSummary SummarizeFlight(FlightState& state, PlainScene& scene, std::int64_t maxTicks) {
  FlightSummary summary;
  summary.restTop = RestTop(scene);
  FlightMarks marks;
  // The readout at the tick of the highest point and of the ball's return,
  // taken as the marks are set.
  std::string highestReadout, restReadout;
  for (std::int64_t tick = 1; tick <= maxTicks; ++tick) {
    StepFlight(state, scene);
    const std::optional<FigureMark> highestBefore = marks.Highest(), restBefore = marks.Rest();
    marks.AfterTick(tick, state, scene);
    if (marks.Highest() != highestBefore) highestReadout = scene.readout;
    if (marks.Rest() && marks.Rest() != restBefore) restReadout = scene.readout;
    if (const auto& landing = marks.Landing()) {
      summary.landing = MomentOf(*landing, scene.readout);
      break;
    }
    if (RestOfFlightChangesNothing(state, scene, tick, maxTicks)) break;
  }
  // Over the ticks to the landing, or all of them when it did not land.
  if (const auto& highest = marks.Highest()) summary.peak = MomentOf(*highest, highestReadout);
  if (const auto& rest = marks.Rest()) summary.rest = MomentOf(*rest, restReadout);
  return summary;
}

}  // namespace lab
