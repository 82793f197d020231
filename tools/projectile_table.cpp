// projectile-table: the lab's flight model on the command line. It drives the
// same model functions as the window (ResetFlight, StepFlight, PlaceFigures)
// over a plain-data scene and prints CSV, so a teacher can tabulate flights
// and the tests can check the model from outside.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/conversion_error.h"
#include "model/flight_constants.h"
#include "model/flight_model.h"
#include "model/flight_state.h"
#include "model/number_text.h"
#include "model/plain_scene.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitConversion = 2;

const char kUsage[] =
    "usage: projectile-table [--speed V] [--angle A] [--separator .|,] [--max-ticks N]\n"
    "       projectile-table --grid [--separator .|,] [--max-ticks N]\n"
    "       projectile-table --trace [--ticks N] [--speed V] [--angle A] [--separator .|,]"
    " [--max-ticks N]\n";

const char kHelp[] =
    "Runs the lab's flight model (a ball thrown at an angle to the horizon from a\n"
    "cart) tick by tick, exactly as the window does, and prints CSV on stdout.\n"
    "\n"
    "Modes:\n"
    "  (default)    one row for the flight after a reset with the given speed and\n"
    "               angle, columns:\n"
    "                 speed,angle            the texts as given\n"
    "                 landing_tick           first tick at which the ball's figure\n"
    "                                        would sink below the top of the cart\n"
    "                 time_s                 the time readout at that tick\n"
    "                 landing_left           the ball's left at that tick\n"
    "                 peak_tick,peak_top,peak_left\n"
    "                                        the first tick (from 1 to the landing\n"
    "                                        tick) with the ball's least top\n"
    "                 theory_time_s,theory_range_px,theory_height_px\n"
    "                                        the continuous parabola with the same\n"
    "                                        launch velocity and gravity\n"
    "               A flight that has not landed within --max-ticks leaves the\n"
    "               three landing columns empty; its peak is over ticks 1..N.\n"
    "  --grid       the same row for every whole speed 5..40 (outer) and every\n"
    "               whole angle 0..90 (inner).\n"
    "  --trace      one row per tick from 0 (just after the reset) to --ticks N\n"
    "               (default: three ticks past the landing, or --max-ticks if the\n"
    "               ball does not land), columns:\n"
    "                 tick,time_s,ball_left,ball_top,cart_left,rear_wheel_left,\n"
    "                 front_wheel_left\n"
    "\n"
    "Options:\n"
    "  --speed V        launch speed in the speed slider's units, cm/s (default 40);\n"
    "                   any number text, read as a typed speed is\n"
    "  --angle A        launch angle in degrees, read as the angle field's text\n"
    "                   (default 45)\n"
    "  --separator S    decimal separator '.' (default) or ',', used both for\n"
    "                   reading --speed and --angle and for the numbers printed;\n"
    "                   fields holding ',' are printed in double quotes\n"
    "  --max-ticks N    ticks to wait for the landing, 1..2147483647 (default 100000)\n"
    "  --ticks N        with --trace: the last tick printed, 0..2147483647\n"
    "  --help           this text\n"
    "\n"
    "Exit status: 0 on success, 2 for a bad option or a speed or angle text that\n"
    "is not a number (the message goes to stderr).\n";

struct UsageError {
  std::string message;
};

enum class Mode { Summary, Grid, Trace };

struct Options {
  Mode mode = Mode::Summary;
  std::string speedText = "40";
  std::string angleText = "45";
  std::string separator = ".";
  std::int32_t maxTicks = 100000;
  std::optional<std::int32_t> traceTicks;
  bool help = false;
};

// What one flight from a reset shows: the landing, the peak and the theory.
struct FlightSummary {
  std::optional<std::int32_t> landingTick;  // empty: not landed within maxTicks
  std::string landingReadout;
  int landingLeft = 0;
  std::int32_t peakTick = 0;
  int peakTop = 0;
  int peakLeft = 0;
  lab::Extended theoryTimeS = 0;
  lab::Extended theoryRangePx = 0;
  lab::Extended theoryHeightPx = 0;
};

// A whole number option value; locale-free (from_chars), whole text only.
std::int32_t ParseCount(std::string_view option, std::string_view text, std::int32_t least) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least)
    throw UsageError{std::string(option) + " needs a whole number from " + lab::FormatInt(least) +
                     " to 2147483647, not '" + std::string(text) + "'"};
  return value;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  bool grid = false, trace = false, speedGiven = false, angleGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw UsageError{std::string(arg) + " needs a value"};
      return argv[++i];
    };
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--grid") {
      grid = true;
    } else if (arg == "--trace") {
      trace = true;
    } else if (arg == "--speed") {
      options.speedText = value();
      speedGiven = true;
    } else if (arg == "--angle") {
      options.angleText = value();
      angleGiven = true;
    } else if (arg == "--separator") {
      const std::string_view sep = value();
      if (sep != "." && sep != ",")
        throw UsageError{"--separator must be '.' or ',', not '" + std::string(sep) + "'"};
      options.separator = sep;
    } else if (arg == "--max-ticks") {
      options.maxTicks = ParseCount(arg, value(), 1);
    } else if (arg == "--ticks") {
      options.traceTicks = ParseCount(arg, value(), 0);
    } else {
      throw UsageError{"unknown option '" + std::string(arg) + "'"};
    }
  }
  if (grid && trace) throw UsageError{"--grid and --trace exclude each other"};
  if (grid && (speedGiven || angleGiven))
    throw UsageError{"--grid runs its own speeds and angles; drop --speed and --angle"};
  if (options.traceTicks && !trace) throw UsageError{"--ticks goes with --trace"};
  options.mode = grid ? Mode::Grid : trace ? Mode::Trace : Mode::Summary;
  return options;
}

// A CSV field, quoted when it holds the delimiter, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void PrintRow(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  line += '\n';
  std::cout << line;
}

// The reset the window's Reset button does, with the speed text read as a
// typed speed. Throws EConvertError for a bad speed or angle text.
void Launch(lab::FlightState& state, lab::PlainScene& scene, const std::string& speedText,
            const std::string& angleText) {
  lab::ResetFlight(state, scene, lab::ParseReal(speedText), angleText, /*clearReadout=*/false);
}

FlightSummary Summarize(const std::string& speedText, const std::string& angleText,
                        std::int32_t maxTicks) {
  lab::FlightState state;
  lab::PlainScene scene;
  Launch(state, scene, speedText, angleText);

  FlightSummary summary;
  // The parabola through the same launch velocity and gravity, in ticks.
  const lab::Extended vx = state.VelX, vyUp = -static_cast<lab::Extended>(state.VelY);
  const lab::Extended g = state.Gravity;
  lab::Extended ticks = 2 * vyUp / g;
  if (ticks < 0) ticks = 0;  // thrown downward: no flight; NaN stays NaN
  summary.theoryTimeS = ticks * scene.TimerInterval() / lab::MsPerSecond;
  summary.theoryRangePx = ticks == 0 ? 0 : vx * ticks;  // no 0 * inf for a zero-time flight
  const lab::Extended rise = vyUp < 0 ? 0 : vyUp;
  summary.theoryHeightPx = rise * rise / (2 * g);

  for (std::int32_t tick = 1; tick <= maxTicks; ++tick) {
    lab::StepFlight(state, scene);
    if (tick == 1 || scene.ball.Top() < summary.peakTop) {
      summary.peakTick = tick;
      summary.peakTop = scene.ball.Top();
      summary.peakLeft = scene.ball.Left();
    }
    if (lab::LandingClampActs(state, scene)) {
      summary.landingTick = tick;
      summary.landingReadout = scene.readout;
      summary.landingLeft = scene.ball.Left();
      break;
    }
  }
  return summary;
}

void PrintSummaryHeader() {
  PrintRow({"speed", "angle", "landing_tick", "time_s", "landing_left", "peak_tick", "peak_top",
            "peak_left", "theory_time_s", "theory_range_px", "theory_height_px"});
}

void PrintSummary(const std::string& speedText, const std::string& angleText,
                  const FlightSummary& s) {
  using lab::FormatInt;
  using lab::FormatReal;
  const bool landed = s.landingTick.has_value();
  PrintRow({speedText, angleText, landed ? FormatInt(*s.landingTick) : "",
            landed ? s.landingReadout : "", landed ? FormatInt(s.landingLeft) : "",
            FormatInt(s.peakTick), FormatInt(s.peakTop), FormatInt(s.peakLeft),
            FormatReal(s.theoryTimeS), FormatReal(s.theoryRangePx), FormatReal(s.theoryHeightPx)});
}

void PrintTraceRow(std::int32_t tick, const lab::PlainScene& scene) {
  using lab::FormatInt;
  PrintRow({FormatInt(tick), scene.readout, FormatInt(scene.ball.Left()),
            FormatInt(scene.ball.Top()), FormatInt(scene.cartBody.Left()),
            FormatInt(scene.rearWheel.Left()), FormatInt(scene.frontWheel.Left())});
}

void RunTrace(const Options& options) {
  // Ticks are counted in 64 bits so that the landing tick + 3 of a flight
  // landing near the end of the 32-bit range does not overflow.
  std::int64_t lastTick;
  if (options.traceTicks) {
    lastTick = *options.traceTicks;
  } else {
    const FlightSummary s = Summarize(options.speedText, options.angleText, options.maxTicks);
    lastTick = s.landingTick ? std::int64_t{*s.landingTick} + 3 : options.maxTicks;
  }
  lastTick = std::min<std::int64_t>(lastTick, INT32_MAX);

  lab::FlightState state;
  lab::PlainScene scene;
  Launch(state, scene, options.speedText, options.angleText);
  PrintRow({"tick", "time_s", "ball_left", "ball_top", "cart_left", "rear_wheel_left",
            "front_wheel_left"});
  PrintTraceRow(0, scene);
  for (std::int64_t tick = 1; tick <= lastTick; ++tick) {
    lab::StepFlight(state, scene);
    PrintTraceRow(static_cast<std::int32_t>(tick), scene);
  }
}

int Run(const Options& options) {
  switch (options.mode) {
    case Mode::Summary: {
      const FlightSummary s = Summarize(options.speedText, options.angleText, options.maxTicks);
      PrintSummaryHeader();
      PrintSummary(options.speedText, options.angleText, s);
      break;
    }
    case Mode::Grid:
      PrintSummaryHeader();
      for (std::int32_t speed = 5; speed <= 40; ++speed)
        for (std::int32_t angle = 0; angle <= 90; ++angle) {
          const std::string speedText = lab::FormatInt(speed), angleText = lab::FormatInt(angle);
          PrintSummary(speedText, angleText, Summarize(speedText, angleText, options.maxTicks));
        }
      break;
    case Mode::Trace: RunTrace(options); break;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "projectile-table: " << e.message << '\n' << kUsage;
    return kExitUsage;
  }
  if (options.help) {
    std::cout << kHelp << '\n' << kUsage;
    return 0;
  }
  lab::SetDecimalSeparator(options.separator);
  try {
    return Run(options);
  } catch (const lab::EConvertError& e) {
    std::cerr << e.what() << '\n';
    return kExitConversion;
  }
}
