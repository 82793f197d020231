#pragma once
// The top and the landing of a flight, read from the ball's figure tick by
// tick after a throw: projectile-table's peak and landing columns and the
// crosses of the lab window's path of the flight are the same points.
//   - the highest point: the first tick with the least top of the figure,
//     from the first tick after the throw to the landing; it counts as
//     passed once a tick shows the figure lower, or at the landing (gravity
//     only pulls down, so the ball does not rise again);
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
  // After StepFlight's tick `tick` (1, 2, … since the throw) has placed the
  // figures; does nothing once the flight has landed.
  void AfterTick(std::int64_t tick, const FlightState& s, FlightScene& scene);

  // The highest point so far, passed or not.
  const std::optional<FigureMark>& Highest() const { return highest_; }
  // The highest point once the ball has passed it.
  const std::optional<FigureMark>& Peak() const { return peak_; }
  const std::optional<FigureMark>& Landing() const { return landing_; }

 private:
  std::optional<FigureMark> highest_, peak_, landing_;
};

}  // namespace lab
