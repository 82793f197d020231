// projectile-table: the lab's flight model on the command line. It drives the
// same model functions as the window (ResetFlight, StepFlight, PlaceFigures)
// over a plain-data scene and prints CSV, so a teacher can tabulate flights
// and the tests can check the model from outside.

#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/model/deviation.h"
#include "journal/model/lab_scale.h"
#include "journal/model/theory.h"
#include "journal/model/value_text.h"
#include "model/conversion_error.h"
#include "model/flight_constants.h"
#include "model/flight_model.h"
#include "model/flight_state.h"
#include "model/flight_summary.h"
#include "model/lab_layout.h"
#include "model/number_text.h"
#include "model/plain_scene.h"

#ifndef PROJECTILE_TABLE_VERSION
#error "PROJECTILE_TABLE_VERSION must be defined by the build (the CMake project version)"
#endif

namespace {

constexpr char Program[] = "projectile-table";
constexpr int ExitWrite = 1;
constexpr int ExitUsage = 2;
constexpr int ExitConversion = 2;

// Pixels to a unit of the rulers (a centimetre of the texts), for lengths in
// ruler units and in cm.
constexpr double RulerUnit = lab::RulerUnitPx;

const char Usage[] =
    "usage: projectile-table [--speed V | --speeds LIST] [--angle A | --angles LIST] [OPTIONS]\n"
    "       projectile-table --grid [OPTIONS]\n"
    "       projectile-table --trace [--ticks N] [--speed V] [--angle A] [OPTIONS]\n"
    "       projectile-table --help | --version\n";

const char Help[] =
    "Runs the lab's flight model (a ball thrown at an angle to the horizon from a\n"
    "cart) tick by tick, exactly as the window does, and prints CSV on stdout.\n"
    "\n"
    "Modes:\n"
    "  (default)    one row for the flight after a reset with the given speed and\n"
    "               angle, columns:\n"
    "                 speed,angle            the texts as given\n"
    "                 landing_tick           first tick at which the ball's figure\n"
    "                                        would sink below the top of the cart\n"
    "                                        (the landing clamp holds it there)\n"
    "                 time_s                 the time readout at that tick\n"
    "                 landing_left           the ball's left at that tick\n"
    "                 rest_tick,rest_time_s,rest_left\n"
    "                                        the first tick, from the peak on, on\n"
    "                                        which the ball is seen resting on the\n"
    "                                        cart, what a pupil stopping at the\n"
    "                                        landing measures (often a tick before\n"
    "                                        the clamp's), its readout and left\n"
    "                 peak_tick,peak_top,peak_left\n"
    "                                        the first tick (from 1 to the landing\n"
    "                                        tick) with the ball's least top\n"
    "                 theory_time_s,theory_range_px,theory_height_px\n"
    "                                        the pupil's theory, the formulas of the\n"
    "                                        theory screen with the speed as set\n"
    "                                        (cm/s) and the model's g = 83 1/3 cm/s^2\n"
    "                                        (30 px to a cm, 20 ms ticks), to 12\n"
    "                                        significant digits\n"
    "                 time_deviation_pct,range_deviation_pct,height_deviation_pct\n"
    "                                        rest time, rest left and the peak's\n"
    "                                        height against that theory, in % to\n"
    "                                        one decimal: a perfect pupil's\n"
    "                                        deviations\n"
    "                 model_parabola_time_s,model_parabola_range_px,\n"
    "                 model_parabola_height_px\n"
    "                                        the continuous parabola of the model's\n"
    "                                        own launch velocity (0.59 px per tick\n"
    "                                        for each cm/s) and gravity\n"
    "               A flight that has not landed within --max-ticks leaves the\n"
    "               landing, rest and deviation columns empty; its peak is over\n"
    "               ticks 1..N.\n"
    "               With --speeds or --angles, one such row for every speed of\n"
    "               the list (outer) and every angle of the list (inner).\n"
    "  --grid       the same row for every whole speed 5..40 (outer) and every\n"
    "               whole angle 0..90 (inner).\n"
    "  --trace      one row per tick from 0 (just after the reset) to --ticks N\n"
    "               (default: three ticks past the landing, or --max-ticks if the\n"
    "               ball does not land), columns:\n"
    "                 tick,time_s,ball_left,ball_top,cart_left,rear_wheel_left,\n"
    "                 front_wheel_left\n"
    "\n"
    "Options (a value follows as the next argument or after '=': --speed=30):\n"
    "  --speed V          launch speed in the speed slider's units, cm/s (default\n"
    "                     40); any number text, read as a typed speed is\n"
    "  --angle A          launch angle in degrees, read as the angle field's text\n"
    "                     (default 45)\n"
    "  --speeds LIST      several speeds, e.g. 10,20,30,40; instead of --speed\n"
    "  --angles LIST      several angles, e.g. 15,30,45,60,75; instead of --angle\n"
    "                     The items of a list are separated by ';', and with the\n"
    "                     decimal point also by ','; each is read as --speed or\n"
    "                     --angle reads its text.\n"
    "  --separator S      decimal separator '.' (default) or ',', used both for\n"
    "                     reading speeds and angles and for the numbers printed\n"
    "  --csv-separator C  the field separator, one character (default ','), e.g.\n"
    "                     ';' for a spreadsheet that expects a decimal comma; a\n"
    "                     field holding it, a '\"' or a line break is printed in\n"
    "                     double quotes\n"
    "  --units U          px (default): lengths in window pixels, as named above;\n"
    "                     ruler: lengths in units of the rulers (30 px each),\n"
    "                     measured from the ball at rest: horizontal ones from\n"
    "                     its left edge to the right, heights from its bottom\n"
    "                     up; measured ones to a tenth, as a ruler is read.\n"
    "                     The length columns become\n"
    "                       landing_x_ruler,rest_x_ruler,peak_height_ruler,\n"
    "                       peak_x_ruler,theory_range_ruler,theory_height_ruler,\n"
    "                       model_parabola_range_ruler,model_parabola_height_ruler\n"
    "                     and in a trace\n"
    "                       ball_x_ruler,ball_height_ruler,cart_x_ruler,\n"
    "                       rear_wheel_x_ruler,front_wheel_x_ruler\n"
    "  --lang L           column titles in English (en, default) or Russian (ru)\n"
    "  --max-ticks N      ticks to wait for the landing, 1..2147483647 (default\n"
    "                     100000); a flight certain not to land within them is\n"
    "                     reported as soon as that is certain\n"
    "  --ticks N          with --trace: the last tick printed, 0..2147483647\n"
    "  -h, --help         this text\n"
    "  --version          the program's version\n"
    "Each option may be given once.\n"
    "\n"
    "Exit status: 0 on success, 1 when the output cannot be written (a full\n"
    "disk), 2 for a bad option or a speed or angle text that is not a number (the\n"
    "message goes to stderr). A reader that closes the pipe (head) ends the\n"
    "program at once and quietly, by the signal SIGPIPE, as it ends the standard\n"
    "tools (a shell shows status 141).\n";

struct UsageError {
  std::string message;
};

// A failed write to stdout, with its errno.
struct WriteError {
  int error;
};

// Stdout through one buffer, every write() checked: a full disk ends the run
// at the next flush with its error. A closed pipe ends it by SIGPIPE (main).
class Output {
 public:
  explicit Output(int fd) : fd_(fd), interactive_(isatty(fd) == 1) {}

  void Write(std::string_view text) { buffer_.append(text); }

  // A row is complete: a terminal sees it at once, a file or pipe in blocks.
  void EndRow() {
    if (interactive_ || buffer_.size() >= Block) Flush();
  }

  void Flush() {
    size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw WriteError{errno};
      }
      done += static_cast<size_t>(n);
    }
    buffer_.clear();
  }

 private:
  static constexpr size_t Block = size_t{64} * 1024;
  int fd_;
  bool interactive_;
  std::string buffer_;
};

enum class Mode { Summary, Grid, Trace };
enum class Units { Pixels, Ruler };
enum class Language { English, Russian };

struct Options {
  Mode mode = Mode::Summary;
  std::string speedText = "40";
  std::string angleText = "45";
  std::optional<std::string> speedList, angleList;  // the texts of --speeds, --angles
  std::string separator = ".";
  char fieldSeparator = ',';
  Units units = Units::Pixels;
  Language language = Language::English;
  std::int64_t maxTicks = 100000;
  std::optional<std::int64_t> traceTicks;
  bool help = false;
  bool version = false;
};

// What one flight from a reset shows (its peak, the ball back on the cart,
// the landing clamp), the pupil's theory of its launch, and the continuous
// parabola of the model's own launch velocity.
struct FlightRow {
  lab::FlightSummary flight;
  lab::journal::Theory theory;  // cm and s
  lab::Extended parabolaTimeS = 0;
  lab::Extended parabolaRangePx = 0;
  lab::Extended parabolaHeightPx = 0;
};

// The options getopt_long knows; a long option's value is its id.
enum OptionId : int {
  OptHelp = 'h',
  OptSpeed = 256,
  OptAngle,
  OptSpeeds,
  OptAngles,
  OptGrid,
  OptTrace,
  OptTicks,
  OptMaxTicks,
  OptSeparator,
  OptCsvSeparator,
  OptUnits,
  OptLang,
  OptVersion,
};

const option LongOptions[] = {
    {"help", no_argument, nullptr, OptHelp},
    {"version", no_argument, nullptr, OptVersion},
    {"speed", required_argument, nullptr, OptSpeed},
    {"angle", required_argument, nullptr, OptAngle},
    {"speeds", required_argument, nullptr, OptSpeeds},
    {"angles", required_argument, nullptr, OptAngles},
    {"grid", no_argument, nullptr, OptGrid},
    {"trace", no_argument, nullptr, OptTrace},
    {"ticks", required_argument, nullptr, OptTicks},
    {"max-ticks", required_argument, nullptr, OptMaxTicks},
    {"separator", required_argument, nullptr, OptSeparator},
    {"csv-separator", required_argument, nullptr, OptCsvSeparator},
    {"units", required_argument, nullptr, OptUnits},
    {"lang", required_argument, nullptr, OptLang},
    {nullptr, 0, nullptr, 0},
};

std::string OptionName(int id) {
  for (const option& o : LongOptions)
    if (o.name != nullptr && o.val == id) return std::string("--") + o.name;
  return "-" + std::string(1, static_cast<char>(id));
}

// A whole number option value; locale-free (from_chars), whole text only.
std::int64_t ParseCount(int id, std::string_view text, std::int32_t least) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least)
    throw UsageError{OptionName(id) + " needs a whole number from " + lab::FormatInt(least) +
                     " to 2147483647, not '" + std::string(text) + "'"};
  return value;
}

// The message for an option getopt_long refused ('?'): `refused` is its
// optopt (the option's id, a short option's letter, or 0 for a long option it
// did not recognize) and `element` the argument that held it.
std::string RefusedOption(std::string_view element, int refused) {
  if (refused == OptHelp || refused >= OptSpeed) return OptionName(refused) + " takes no value";
  if (refused != 0) return "unknown option '-" + std::string(1, static_cast<char>(refused)) + "'";
  std::string_view name = element.substr(std::min<size_t>(2, element.size()));
  name = name.substr(0, name.find('='));
  std::string candidates;
  int matches = 0;
  for (const option& o : LongOptions)
    if (o.name != nullptr && !name.empty() && std::string_view(o.name).starts_with(name))
      candidates += (matches++ > 0 ? ", --" : "--") + std::string(o.name);
  if (matches > 1)
    return "ambiguous option '--" + std::string(name) + "' (could be " + candidates + ")";
  return "unknown option '" + std::string(element.substr(0, element.find('='))) + "'";
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  std::vector<int> seen;
  opterr = 0;  // the messages are ours, each starting with the program's name
  optind = 1;
  for (;;) {
    const int id = getopt_long(argc, argv, ":h", LongOptions, nullptr);
    if (id == -1) break;
    if (id == ':') throw UsageError{OptionName(optopt) + " needs a value"};
    if (id == '?') throw UsageError{RefusedOption(argv[optind - 1], optopt)};
    if (std::find(seen.begin(), seen.end(), id) != seen.end())
      throw UsageError{OptionName(id) + " is given more than once"};
    seen.push_back(id);
    const std::string_view value = optarg != nullptr ? optarg : "";
    switch (id) {
      case OptHelp: options.help = true; break;
      case OptVersion: options.version = true; break;
      case OptGrid: options.mode = Mode::Grid; break;
      case OptTrace: options.mode = Mode::Trace; break;
      case OptSpeed: options.speedText = value; break;
      case OptAngle: options.angleText = value; break;
      case OptSpeeds: options.speedList = value; break;
      case OptAngles: options.angleList = value; break;
      case OptTicks: options.traceTicks = ParseCount(id, value, 0); break;
      case OptMaxTicks: options.maxTicks = ParseCount(id, value, 1); break;
      case OptSeparator:
        if (value != "." && value != ",")
          throw UsageError{"--separator must be '.' or ',', not '" + std::string(value) + "'"};
        options.separator = value;
        break;
      case OptCsvSeparator: {
        // One character that cannot be part of a number or a title: a tab, a
        // space or ASCII punctuation other than the quote.
        const bool ok = value.size() == 1 && value[0] != '"' &&
                        (value[0] == '\t' || value[0] == ' ' ||
                         (value[0] > ' ' && value[0] < 0x7f &&
                          !std::isalnum(static_cast<unsigned char>(value[0]))));
        if (!ok)
          throw UsageError{"--csv-separator must be one character such as ',' ';' or a tab, not '" +
                           std::string(value) + "'"};
        options.fieldSeparator = value[0];
        break;
      }
      case OptUnits:
        if (value != "px" && value != "ruler")
          throw UsageError{"--units must be 'px' or 'ruler', not '" + std::string(value) + "'"};
        options.units = value == "px" ? Units::Pixels : Units::Ruler;
        break;
      case OptLang:
        if (value != "en" && value != "ru")
          throw UsageError{"--lang must be 'en' or 'ru', not '" + std::string(value) + "'"};
        options.language = value == "en" ? Language::English : Language::Russian;
        break;
    }
  }
  if (optind < argc) throw UsageError{"unexpected argument '" + std::string(argv[optind]) + "'"};

  const auto given = [&](int id) { return std::find(seen.begin(), seen.end(), id) != seen.end(); };
  if (given(OptGrid) && given(OptTrace)) throw UsageError{"--grid and --trace exclude each other"};
  if (given(OptGrid) &&
      (given(OptSpeed) || given(OptAngle) || given(OptSpeeds) || given(OptAngles)))
    throw UsageError{"--grid runs its own speeds and angles; drop --speed, --angle and the lists"};
  if (given(OptTrace) && (given(OptSpeeds) || given(OptAngles)))
    throw UsageError{"--trace follows one flight; give --speed and --angle, not lists"};
  if (given(OptSpeed) && given(OptSpeeds))
    throw UsageError{"--speed and --speeds exclude each other"};
  if (given(OptAngle) && given(OptAngles))
    throw UsageError{"--angle and --angles exclude each other"};
  if (options.traceTicks && !given(OptTrace)) throw UsageError{"--ticks goes with --trace"};
  return options;
}

// The items of a --speeds or --angles text: separated by ';', and by ','
// too when ',' is not the decimal separator. Each is a number text to read.
std::vector<std::string> ListItems(const std::string& text, const std::string& separator) {
  const std::string delimiters = separator == "," ? ";" : ";,";
  std::vector<std::string> items(1);
  for (const char c : text) {
    if (delimiters.find(c) != std::string::npos) {
      items.emplace_back();
    } else {
      items.back() += c;
    }
  }
  return items;
}

// Writes CSV rows: fields are quoted when they hold the field separator, a
// quote or a line break.
class CsvWriter {
 public:
  CsvWriter(Output& out, char separator) : out_(out), separator_(separator) {}

  void Row(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) line += separator_;
      line += Field(fields[i]);
    }
    line += '\n';
    out_.Write(line);
    out_.EndRow();
  }

 private:
  std::string Field(const std::string& text) const {
    if (text.find_first_of(std::string{separator_, '"', '\r', '\n'}) == std::string::npos)
      return text;
    std::string quoted = "\"";
    for (const char c : text) {
      if (c == '"') quoted += '"';
      quoted += c;
    }
    return quoted + '"';
  }

  Output& out_;
  char separator_;
};

std::string FormatCount(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The reset the window's Reset button does, with the speed text read as a
// typed speed. Throws EConvertError for a bad speed or angle text.
void Launch(lab::FlightState& state, lab::PlainScene& scene, const std::string& speedText,
            const std::string& angleText) {
  lab::ResetFlight(state, scene, lab::ParseReal(speedText), angleText, /*clearReadout=*/false);
}

// The summary of the flight after a reset with the given texts, with the
// pupil's theory and the model's own parabola.
FlightRow Summarize(const std::string& speedText, const std::string& angleText,
                    std::int64_t maxTicks) {
  lab::FlightState state;
  lab::PlainScene scene;
  Launch(state, scene, speedText, angleText);
  FlightRow row;
  row.theory = lab::journal::TheoryOf(static_cast<double>(lab::ParseReal(speedText)),
                                      static_cast<double>(lab::ParseReal(angleText)));
  // The parabola through the model's own launch velocity and gravity, in
  // ticks.
  const lab::Extended vx = state.VelX, vyUp = -static_cast<lab::Extended>(state.VelY);
  const lab::Extended g = state.Gravity;
  lab::Extended ticks = 2 * vyUp / g;
  if (ticks < 0) ticks = 0;  // thrown downward: no flight; NaN stays NaN
  row.parabolaTimeS = ticks * scene.TimerInterval() / lab::MsPerSecond;
  row.parabolaRangePx = ticks == 0 ? 0 : vx * ticks;  // no 0 * inf for a zero-time flight
  const lab::Extended rise = vyUp < 0 ? 0 : vyUp;
  row.parabolaHeightPx = rise * rise / (2 * g);
  row.flight = lab::SummarizeFlight(state, scene, maxTicks);
  return row;
}

// Column titles: English, Russian.
struct Title {
  const char* english;
  const char* russian;
};

// The summary's columns: the launch; the landing clamp's tick (the
// reference the model's tests use); the ball first seen back on the cart
// (what a pupil stopping at the landing measures); the highest point; the
// pupil's theory; how far what the pupil sees lies from it; the parabola of
// the model's own launch velocity.
const Title SummaryTitlesPx[] = {
    {"speed", "начальная скорость, см/с"},
    {"angle", "угол бросания, °"},
    {"landing_tick", "такт, на котором тележка удержала тело"},
    {"time_s", "время на этом такте, с"},
    {"landing_left", "левый край тела на этом такте, пикс."},
    {"rest_tick", "такт, когда тело впервые лежит на тележке"},
    {"rest_time_s", "время полёта (тело на тележке), с"},
    {"rest_left", "дальность полёта (тело на тележке), пикс."},
    {"peak_tick", "такт наибольшей высоты"},
    {"peak_top", "верхний край тела в наивысшей точке, пикс."},
    {"peak_left", "левый край тела в наивысшей точке, пикс."},
    {"theory_time_s", "время полёта по теории, с"},
    {"theory_range_px", "дальность полёта по теории, пикс."},
    {"theory_height_px", "наибольшая высота по теории, пикс."},
    {"time_deviation_pct", "отклонение времени полёта от теории, %"},
    {"range_deviation_pct", "отклонение дальности от теории, %"},
    {"height_deviation_pct", "отклонение высоты от теории, %"},
    {"model_parabola_time_s", "парабола модели: время полёта, с"},
    {"model_parabola_range_px", "парабола модели: дальность, пикс."},
    {"model_parabola_height_px", "парабола модели: наибольшая высота, пикс."},
};

const Title SummaryTitlesRuler[] = {
    {"speed", "начальная скорость, см/с"},
    {"angle", "угол бросания, °"},
    {"landing_tick", "такт, на котором тележка удержала тело"},
    {"time_s", "время на этом такте, с"},
    {"landing_x_ruler", "дальность на этом такте, ед. линейки"},
    {"rest_tick", "такт, когда тело впервые лежит на тележке"},
    {"rest_time_s", "время полёта (тело на тележке), с"},
    {"rest_x_ruler", "дальность полёта (тело на тележке), ед. линейки"},
    {"peak_tick", "такт наибольшей высоты"},
    {"peak_height_ruler", "наибольшая высота, ед. линейки"},
    {"peak_x_ruler", "x в наивысшей точке, ед. линейки"},
    {"theory_time_s", "время полёта по теории, с"},
    {"theory_range_ruler", "дальность полёта по теории, ед. линейки"},
    {"theory_height_ruler", "наибольшая высота по теории, ед. линейки"},
    {"time_deviation_pct", "отклонение времени полёта от теории, %"},
    {"range_deviation_pct", "отклонение дальности от теории, %"},
    {"height_deviation_pct", "отклонение высоты от теории, %"},
    {"model_parabola_time_s", "парабола модели: время полёта, с"},
    {"model_parabola_range_ruler", "парабола модели: дальность, ед. линейки"},
    {"model_parabola_height_ruler", "парабола модели: наибольшая высота, ед. линейки"},
};

const Title TraceTitlesPx[] = {
    {"tick", "такт"},
    {"time_s", "время, с"},
    {"ball_left", "тело: левый край, пикс."},
    {"ball_top", "тело: верхний край, пикс."},
    {"cart_left", "тележка: левый край, пикс."},
    {"rear_wheel_left", "заднее колесо: левый край, пикс."},
    {"front_wheel_left", "переднее колесо: левый край, пикс."},
};

const Title TraceTitlesRuler[] = {
    {"tick", "такт"},
    {"time_s", "время, с"},
    {"ball_x_ruler", "тело: x, ед. линейки"},
    {"ball_height_ruler", "тело: высота, ед. линейки"},
    {"cart_x_ruler", "тележка: x, ед. линейки"},
    {"rear_wheel_x_ruler", "заднее колесо: x, ед. линейки"},
    {"front_wheel_x_ruler", "переднее колесо: x, ед. линейки"},
};

template <size_t N>
std::vector<std::string> Titles(const Title (&titles)[N], Language language) {
  std::vector<std::string> row;
  for (const Title& t : titles)
    row.push_back(language == Language::English ? t.english : t.russian);
  return row;
}

// A computed value (theory, parabola) rounded to 12 significant digits, as
// FormatReal prints it. The model's parabola goes through its launch
// velocity, whose angle is converted with the model's pi, 3.141592; that
// shifts the 45-degree range by 5e-14 of itself and would print 556.96 as
// 556.95999999997. Twelve digits keep every figure a measurement can be
// compared with and drop such tails.
std::string TheoryText(lab::Extended value) {
  if (!lab::IsFinite(value) || value == 0) return lab::FormatReal(value);
  const std::string digits(lab::ScientificText(lab::Abs(value), 11).Text());
  const lab::Extended rounded = lab::DecimalValue(digits);
  return lab::FormatReal(value < 0 ? -rounded : rounded);
}

// A value rounded half away from zero to one decimal, written as the table
// writes every number (FormatReal: '-' for a negative one, as other programs
// read it, and no trailing zeros).
std::string TenthsCell(double value) {
  const double rounded = std::round(value * 10) / 10;
  return lab::FormatReal(rounded == 0 ? 0.0 : rounded);
}

// A deviation in percent to one decimal, rounded as the journal rounds it;
// empty where there is none (nothing measured, or a theory of 0).
std::string DeviationCell(std::optional<double> percent) {
  return percent ? lab::FormatReal(lab::journal::RoundedDeviation(*percent)) : "";
}

// Prints rows in the chosen units: pixels as whole numbers, ruler units to a
// tenth, as a ruler is read, and computed values with 12 significant digits
// (FormatReal, the chosen decimal separator).
class TablePrinter {
 public:
  TablePrinter(Output& out, const Options& options)
      : csv_(out, options.fieldSeparator), units_(options.units), language_(options.language) {}

  void SummaryHeader() {
    csv_.Row(Titles(units_ == Units::Pixels ? SummaryTitlesPx : SummaryTitlesRuler, language_));
  }

  void Summary(const std::string& speedText, const std::string& angleText, const FlightRow& row) {
    const lab::FlightSummary& f = row.flight;
    const bool px = units_ == Units::Pixels;
    const auto x = [&](int left) { return px ? Px(left) : Ruler(left); };
    const auto computed = [&](lab::Extended pixels) {
      return TheoryText(px ? pixels : pixels / RulerUnit);
    };
    const int heightPx = f.restTop - f.peak.top;
    // What a pupil sees, against the pupil's theory, in cm and s.
    const std::optional<double> timeDeviation =
        f.rest
            ? lab::journal::DeviationPercent(
                  static_cast<double>(f.rest->tick) * lab::journal::TickSeconds, row.theory.timeS)
            : std::nullopt;
    const std::optional<double> rangeDeviation =
        f.rest ? lab::journal::DeviationPercent(f.rest->left / RulerUnit, row.theory.rangeCm)
               : std::nullopt;
    // The highest point is known to be passed once the ball is down.
    const std::optional<double> heightDeviation =
        f.rest ? lab::journal::DeviationPercent(heightPx / RulerUnit, row.theory.heightCm)
               : std::nullopt;
    csv_.Row({speedText,
              angleText,
              f.landing ? FormatCount(f.landing->tick) : "",
              f.landing ? f.landing->readout : "",
              f.landing ? x(f.landing->left) : "",
              f.rest ? FormatCount(f.rest->tick) : "",
              f.rest ? f.rest->readout : "",
              f.rest ? x(f.rest->left) : "",
              FormatCount(f.peak.tick),
              px ? Px(f.peak.top) : Ruler(heightPx),
              x(f.peak.left),
              TheoryText(row.theory.timeS),
              computed(row.theory.rangeCm * RulerUnit),
              computed(row.theory.heightCm * RulerUnit),
              DeviationCell(timeDeviation),
              DeviationCell(rangeDeviation),
              DeviationCell(heightDeviation),
              TheoryText(row.parabolaTimeS),
              computed(row.parabolaRangePx),
              computed(row.parabolaHeightPx)});
  }

  void TraceHeader() {
    csv_.Row(Titles(units_ == Units::Pixels ? TraceTitlesPx : TraceTitlesRuler, language_));
  }

  void TraceRow(std::int64_t tick, lab::PlainScene& scene) {
    const bool px = units_ == Units::Pixels;
    const int restTop = lab::RestTop(scene);
    const auto x = [&](int left) { return px ? Px(left) : Ruler(left); };
    csv_.Row({FormatCount(tick), scene.readout, x(scene.ball.Left()),
              px ? Px(scene.ball.Top()) : Ruler(restTop - scene.ball.Top()),
              x(scene.cartBody.Left()), x(scene.rearWheel.Left()), x(scene.frontWheel.Left())});
  }

 private:
  static std::string Px(int pixels) { return lab::FormatInt(pixels); }
  // A length read on a ruler: to its smallest division, a tenth of a unit.
  static std::string Ruler(int pixels) { return TenthsCell(pixels / RulerUnit); }

  CsvWriter csv_;
  Units units_;
  Language language_;
};

void RunTrace(const Options& options, TablePrinter& table) {
  std::int64_t lastTick;
  if (options.traceTicks) {
    lastTick = *options.traceTicks;
  } else {
    const FlightRow row = Summarize(options.speedText, options.angleText, options.maxTicks);
    lastTick = row.flight.landing ? row.flight.landing->tick + 3 : options.maxTicks;
  }

  lab::FlightState state;
  lab::PlainScene scene;
  Launch(state, scene, options.speedText, options.angleText);
  table.TraceHeader();
  table.TraceRow(0, scene);
  for (std::int64_t tick = 1; tick <= lastTick; ++tick) {
    lab::StepFlight(state, scene);
    table.TraceRow(tick, scene);
  }
}

void Run(const Options& options, Output& out) {
  TablePrinter table(out, options);
  switch (options.mode) {
    case Mode::Summary: {
      const std::vector<std::string> speeds = options.speedList
                                                  ? ListItems(*options.speedList, options.separator)
                                                  : std::vector<std::string>{options.speedText};
      const std::vector<std::string> angles = options.angleList
                                                  ? ListItems(*options.angleList, options.separator)
                                                  : std::vector<std::string>{options.angleText};
      // Every text is read before the first row, so a bad one prints nothing.
      for (const std::string& speed : speeds) lab::ParseReal(speed);
      for (const std::string& angle : angles) lab::ParseReal(angle);
      table.SummaryHeader();
      for (const std::string& speed : speeds)
        for (const std::string& angle : angles)
          table.Summary(speed, angle, Summarize(speed, angle, options.maxTicks));
      break;
    }
    case Mode::Grid:
      table.SummaryHeader();
      for (std::int32_t speed = 5; speed <= 40; ++speed)
        for (std::int32_t angle = 0; angle <= 90; ++angle) {
          const std::string speedText = lab::FormatInt(speed), angleText = lab::FormatInt(angle);
          table.Summary(speedText, angleText, Summarize(speedText, angleText, options.maxTicks));
        }
      break;
    case Mode::Trace:
      lab::ParseReal(options.speedText);
      lab::ParseReal(options.angleText);
      RunTrace(options, table);
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that closes the pipe ends the run quietly, by SIGPIPE, as it
  // ends the standard tools, also when the parent left SIGPIPE ignored (a
  // shell cannot undo that for its children).
  std::signal(SIGPIPE, SIG_DFL);
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << Program << ": " << e.message << '\n' << Usage;
    return ExitUsage;
  }
  Output out(STDOUT_FILENO);
  try {
    if (options.help) {
      out.Write(std::string(Help) + '\n' + Usage);
    } else if (options.version) {
      out.Write(std::string(Program) + " " + PROJECTILE_TABLE_VERSION + "\n");
    } else {
      lab::SetDecimalSeparator(options.separator);
      Run(options, out);
    }
    out.Flush();
    return 0;
  } catch (const lab::EConvertError& e) {
    std::cerr << Program << ": " << e.what() << '\n';
    return ExitConversion;
  } catch (const WriteError& e) {
    std::cerr << Program << ": write error: " << std::strerror(e.error) << '\n';
    return ExitWrite;
  }
}
