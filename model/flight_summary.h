#pragma once
// One flight from a reset as a pupil measures it, run tick by tick as the
// window runs it: the highest point, the first tick on which the ball is
// seen back on the cart, and the tick on which the landing clamp first
// holds it there (FlightMarks), each with the time readout then.

#include <cstdint>
#include <optional>
#include <string>

#include "model/flight_state.h"
#include "model/plain_scene.h"

namespace lab {

// The ball's figure and the time readout at one tick of a flight.
struct FlightMoment {
  std::int64_t tick = 0;  // ticks since the reset
  std::string readout;    // the time readout then
  int left = 0;           // the ball's figure then
  int top = 0;
};

struct FlightSummary {
  // The first tick (from 1, up to the landing) with the ball's least top.
  FlightMoment peak;
  // The first tick from the peak on at which the ball's figure lies on the
  // cart: what the pupil sees as the landing.
  std::optional<FlightMoment> rest;
  // The first tick at which the landing clamp acts.
  std::optional<FlightMoment> landing;
  int restTop = 0;  // the ball's top at rest, where heights count from
};

// Runs the flight that `state` and `scene` hold just after a reset, tick by
// tick, until the landing clamp acts or `maxTicks` ticks have run; a flight
// certain to change nothing of the summary in the ticks left (one parked at
// the figures' upper limit and still rising) ends as soon as that is
// certain. Without a landing the peak is over the ticks run.
FlightSummary SummarizeFlight(FlightState& state, PlainScene& scene, std::int64_t maxTicks);

}  // namespace lab
