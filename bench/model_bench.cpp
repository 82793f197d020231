// The flight model's tick without a window: StepFlight (clock, readout text,
// Euler step, figure placement with rounding and the landing clamp) through
// the plain-data scene, beside the bare arithmetic of the same tick.
//
// Both loops restart the flight every FlightTicks ticks by copying a saved
// start, so the readout texts and positions stay those of a real flight
// (0,02 .. 1,28 s) instead of growing without bound.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "model/flight_model.h"
#include "model/number_text.h"
#include "model/plain_scene.h"

// Counts every operator new of the process, to show whether a tick
// allocates. The library's operator delete frees with free(), which matches
// this malloc(); kept out of line, so that GCC does not see malloc() paired
// with operator delete and warn.
namespace {
std::atomic<long> g_allocations{0};
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

namespace {

constexpr int FlightTicks = 64;

struct Start {
  lab::FlightState state;
  lab::PlainScene scene;
  Start() {
    lab::SetDecimalSeparator(",");
    lab::ResetFlight(state, scene, 40, "45", /*clearReadout=*/true);
  }
};

void Restart(const Start& start, lab::FlightState& s, lab::PlainScene& scene) {
  s = start.state;
  scene.ball = start.scene.ball;
  scene.cartBody = start.scene.cartBody;
  scene.rearWheel = start.scene.rearWheel;
  scene.frontWheel = start.scene.frontWheel;
}

// One StepFlight: what Timer1Timer asks of the model.
void BM_ModelTick(benchmark::State& state) {
  const Start start;
  lab::FlightState s;
  lab::PlainScene scene;
  Restart(start, s, scene);
  int tick = 0;
  const long allocationsBefore = g_allocations.load();
  for (auto _ : state) {
    lab::StepFlight(s, scene);
    benchmark::DoNotOptimize(scene.readout.data());
    benchmark::ClobberMemory();
    if (++tick == FlightTicks) {
      tick = 0;
      Restart(start, s, scene);
    }
  }
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ModelTick);

// The reference: the tick's arithmetic alone, in doubles, with no readout
// text and no rounding to figure positions.
void BM_ModelTickBare(benchmark::State& state) {
  const Start start;
  lab::FlightState s = start.state;
  const double interval = 20.0;
  int tick = 0;
  for (auto _ : state) {
    s.ElapsedMs = interval + s.ElapsedMs;
    s.PosX = s.VelX * s.TimeStep + s.PosX;
    s.PosY = s.VelY * s.TimeStep + s.PosY;
    s.VelY = s.Gravity * s.TimeStep + s.VelY;
    benchmark::DoNotOptimize(s);
    benchmark::ClobberMemory();
    if (++tick == FlightTicks) {
      tick = 0;
      s = start.state;
    }
  }
}
BENCHMARK(BM_ModelTickBare);

}  // namespace

BENCHMARK_MAIN();
