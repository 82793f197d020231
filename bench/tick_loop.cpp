// The model's tick, timed by the program itself: the same source built
// natively and with emscripten (web/CMakeLists.txt), so bench/run can set
// the wasm tick beside the native one in one run. Flights of 60 ticks from a
// reset, as a pupil's throws go; prints nanoseconds per StepFlight.
//   tick-loop [TICKS]

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "model/flight_model.h"
#include "model/plain_scene.h"

int main(int argc, char** argv) {
  const long ticks = argc > 1 ? std::atol(argv[1]) : 2'000'000;
  lab::FlightState state;
  lab::PlainScene scene;
  long checksum = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < ticks; ++i) {
    if (i % 60 == 0) lab::ResetFlight(state, scene, 40, "45", false);
    lab::StepFlight(state, scene);
    checksum += scene.ball.Left();
  }
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  std::printf("%.1f ns/tick (checksum %ld)\n", took.count() / static_cast<double>(ticks), checksum);
  return 0;
}
