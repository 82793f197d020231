#pragma once
// The top and the landing of a flight, read from the ball's figure tick by
// tick after a throw: projectile-table's peak and landing columns and the
// crosses of the lab window's path of the flight are the same points.
//   - the highest point: the first tick with the least top of the figure,
//     from the first tick after the throw to the landing; it counts as
//     passed once a tick shows the figure lower, or at the landing (gravity
//     only pulls down, so the ball does not rise again);
//   - the ball back on the cart: the first tick from the highest point on at
//     which the figure lies on the cart (its top is the top at rest), what
//     a pupil sees as the landing; where the ball comes down exactly onto the
//     cart's top this is a tick before the clamp acts;
//   - the landing: the first tick at which the landing clamp holds the
//     figure on the cart (LandingClampActs). Nothing after it counts.

#include <cstdint>
#include <optional>

#include "model/flight_scene.h"
#include "model/flight_state.h"

namespace lab {

// The ball's figure at one tick since the throw.
struct FigureMark {
  std::int64_t tick = 0;  // 1 for the first tick after the throw
  int left = 0, top = 0;  // the figure's box, window pixels
  bool operator==(const FigureMark&) const = default;
};

class FlightMarks {
 public:
  // Where the ball stands at a tick: back on the cart after its highest
  // point (Rest()), at the top (within a tick of the highest point), or in
  // flight.
  enum class Moment { InFlight, Top, Landed };

  // After StepFlight's tick `tick` (1, 2, … since the throw) has placed the
  // figures; does nothing once the flight has landed.
  void AfterTick(std::int64_t tick, const FlightState& s, FlightScene& scene);

  // The highest point so far, passed or not.
  const std::optional<FigureMark>& Highest() const { return highest_; }
  // The highest point once the ball has passed it.
  const std::optional<FigureMark>& Peak() const { return peak_; }
  // The ball seen back on the cart; there by the landing at the latest.
  const std::optional<FigureMark>& Rest() const { return rest_; }
  const std::optional<FigureMark>& Landing() const { return landing_; }

  // The moment of tick `tick`, the last one AfterTick was given (0: none
  // since the throw, in flight). While the top is not yet passed, a copy of
  // the flight runs on from `s` until it is, or until a tick shows the top
  // more than a tick away, or for at most `lookahead` ticks.
  Moment MomentAt(std::int64_t tick, const FlightState& s, std::int64_t lookahead = 100000) const;

 private:
  std::optional<FigureMark> highest_, peak_, rest_, landing_;
};

}  // namespace lab
