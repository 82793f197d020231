#include "journal/model/model_reading.h"

#include <string>

#include "journal/model/lab_scale.h"
#include "model/conversion_error.h"
#include "model/flight_model.h"
#include "model/flight_summary.h"
#include "model/number_text.h"
#include "model/plain_scene.h"

namespace lab::journal {

namespace {

// More than any flight of the journal's speeds needs (1000 cm/s straight up
// lands on tick 1181).
constexpr std::int64_t MaxTicks = 100000;

double Seconds(std::int64_t ticks) { return static_cast<double>(ticks) * TickSeconds; }

}  // namespace

std::optional<ModelReading> ModelReadingOf(double speed, double angle) {
  FlightState state;
  PlainScene scene;
  // The angle as the angle field would hold it; FormatReal writes it with the
  // separator ParseReal reads, so it comes back as the same number (a value
  // that is not a number has no flight).
  try {
    ResetFlight(state, scene, speed, FormatReal(angle), /*clearReadout=*/false);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
  const FlightSummary flight = SummarizeFlight(state, scene, MaxTicks);
  if (!flight.rest) return std::nullopt;
  return ModelReading{Seconds(flight.rest->tick), flight.rest->left / PixelsPerCm,
                      Seconds(flight.peak.tick), (flight.restTop - flight.peak.top) / PixelsPerCm};
}

double ModelValue(const ModelReading& reading, const Measurement& row, Quantity q) {
  switch (q) {
    case Quantity::Time:
      return MomentOf(row) == StopMoment::Top ? reading.riseTimeS : reading.landingTimeS;
    case Quantity::Range: return reading.rangeCm;
    case Quantity::Height: return reading.heightCm;
    case Quantity::Speed: return row.speed;
    case Quantity::Angle: return row.angle;
  }
  return 0;
}

}  // namespace lab::journal
