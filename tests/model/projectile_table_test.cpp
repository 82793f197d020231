// projectile-table run as a real process: its rows must be the model's flights,
// bad input must end with status 2 and a message, and output that cannot be
// written with status 1 and a message.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/flight_model.h"
#include "model/flight_state.h"
#include "model/number_text.h"
#include "model/plain_scene.h"
#include "reference_flights.h"
#include "tests/support/case_name.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// One stderr file per process: ctest runs these tests in parallel.
std::string ErrFile() {
  return ::testing::TempDir() + "projectile_table_err_" + std::to_string(getpid()) + ".txt";
}

std::string ReadAndRemove(const std::string& path) {
  std::string text;
  if (FILE* file = fopen(path.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), file)) > 0) text.append(buffer.data(), n);
    fclose(file);
  }
  std::remove(path.c_str());
  return text;
}

// Arguments are passed through a shell, so tests quote them themselves. A
// watchdog kills a run that does not end within minutes (status 137), so a
// hang fails the test instead of stalling the suite.
ToolRun RunTable(const std::string& args) {
  const std::string errFile = ErrFile();
  const std::string command = std::string("timeout -s KILL 300 '") + PROJECTILE_TABLE_PATH + "' " +
                              args + " 2>'" + errFile + "'";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = ReadAndRemove(errFile);
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits a CSV line, honouring double-quoted fields.
std::vector<std::string> Fields(const std::string& line, char separator = ',') {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

const char SummaryHeader[] =
    "speed,angle,landing_tick,time_s,landing_left,rest_tick,rest_time_s,rest_left,peak_tick,"
    "peak_top,peak_left,theory_time_s,theory_range_px,theory_height_px,time_deviation_pct,"
    "range_deviation_pct,height_deviation_pct,model_parabola_time_s,model_parabola_range_px,"
    "model_parabola_height_px";

const std::vector<std::string> SummaryColumns = Fields(SummaryHeader);

// The place of a summary column (pixel units' names) in a row.
size_t Col(const std::string& name) {
  for (size_t i = 0; i < SummaryColumns.size(); ++i)
    if (SummaryColumns[i] == name) return i;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

class ProjectileTableReference : public ::testing::TestWithParam<lab_test::ReferenceFlight> {};

TEST_P(ProjectileTableReference, FlightIsTheLabsOwn) {
  const lab_test::ReferenceFlight& f = GetParam();
  const ToolRun run =
      RunTable("--speed " + std::to_string(f.speed) + " --angle " + std::to_string(f.angle));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], SummaryHeader);
  const auto row = Fields(lines[1]);
  ASSERT_EQ(row.size(), SummaryColumns.size());
  EXPECT_EQ(row[0], std::to_string(f.speed));
  EXPECT_EQ(row[1], std::to_string(f.angle));
  EXPECT_EQ(row[Col("landing_tick")], std::to_string(f.landingTick));
  EXPECT_EQ(row[Col("time_s")], f.readout);
  EXPECT_EQ(row[Col("landing_left")], std::to_string(f.landingLeft));
  EXPECT_EQ(row[Col("peak_tick")], std::to_string(f.peakTick));
  EXPECT_EQ(row[Col("peak_top")], std::to_string(f.peakTop));
  EXPECT_EQ(row[Col("peak_left")], std::to_string(f.peakLeft));
}

INSTANTIATE_TEST_SUITE_P(Flights, ProjectileTableReference,
                         ::testing::ValuesIn(lab_test::ReferenceFlights), [](const auto& info) {
                           return "Speed" + std::to_string(info.param.speed) + "Angle" +
                                  std::to_string(info.param.angle);
                         });

TEST(ProjectileTable, DefaultsAreTheDefaultFlightWithItsTheory) {
  const ToolRun run = RunTable("");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto row = Fields(Lines(run.out).at(1));
  ASSERT_EQ(row.size(), SummaryColumns.size());
  EXPECT_EQ(row[0], "40");
  EXPECT_EQ(row[1], "45");
  EXPECT_EQ(row[2], "35");
  // The pupil's theory: the speed as set, 40 cm/s, and g = 2500/30 cm/s^2,
  // 30 px to a cm:
  //   time   2 * 40 * sin 45° / g = 80 * 0.70710678118655 * 0.012 s
  //          = 0.678822509939 s
  //   range  40^2 * sin 90° / g = 1600 * 0.012 cm = 19.2 cm = 576 px
  //   height 40^2 * sin^2 45° / 2g = 800 * 0.006 cm = 4.8 cm = 144 px
  EXPECT_EQ(row[Col("theory_time_s")], "0.678822509939");
  EXPECT_EQ(row[Col("theory_range_px")], "576");
  EXPECT_EQ(row[Col("theory_height_px")], "144");
  // The continuous parabola of the model's default launch, to 12 significant
  // digits. Speed S = 40 * 0.59 = 23.6 px/tick, angle t = 45 / 180 * 3.141592
  // rad, the model's pi being 3.141592 (pi/4 - t = 1.634e-7), g = 1 px/tick^2:
  //   time   2 S sin t / g ticks of 20 ms = 0.667508849 * (1 - 1.634e-7) s
  //          = 0.667508692370857 s
  //   range  S^2 sin 2t / g = 556.96 * cos(3.268e-7) = 556.96 * (1 - 5.34e-14)
  //          = 556.959999999970 px, which 15 digits would print in full
  //   height S^2 sin^2 t / 2g = 278.48 * (1 - 3.268e-7) = 139.239954497079 px
  EXPECT_EQ(row[Col("model_parabola_time_s")], "0.667508692371");
  EXPECT_EQ(row[Col("model_parabola_range_px")], "556.96");
  EXPECT_EQ(row[Col("model_parabola_height_px")], "139.239954497");
}

TEST(ProjectileTable, CommaSeparatorGovernsOutputAndAngleParsing) {
  const ToolRun comma = RunTable("--separator , --angle 45,0");
  ASSERT_EQ(comma.status, 0) << comma.err;
  const auto row = Fields(Lines(comma.out).at(1));
  ASSERT_EQ(row.size(), SummaryColumns.size());
  EXPECT_EQ(row[1], "45,0");
  EXPECT_EQ(row[Col("time_s")], "0,7");
  EXPECT_EQ(row[Col("theory_time_s")], "0,678822509939");
  EXPECT_EQ(row[Col("time_deviation_pct")], "3,1");
  EXPECT_EQ(row[Col("model_parabola_time_s")], "0,667508692371");
  EXPECT_EQ(row[Col("model_parabola_range_px")], "556,96");

  const ToolRun point = RunTable("--angle 45,0");
  EXPECT_EQ(point.status, 2);
  EXPECT_EQ(point.err, "projectile-table: '45,0' is not a valid floating point value\n");
  EXPECT_EQ(point.out, "");
}

// The ball as the pupil sees it come down: the first tick from the highest
// point on at which it lies on the cart (top 353), against the tick on which
// the landing clamp first acts, and what a pupil who stops there and reads
// exactly measures against the pupil's theory. From a reset, after n ticks
// PosY = 353 + n vy + n (n - 1) / 2 with vy = -0.59 v sin a, PosX = n vx:
struct SeenLanding {
  const char* name;
  const char* speed;
  const char* angle;
  const char* landingTick;
  const char* restTick;
  const char* restTime;
  const char* restLeft;
  const char* deviations[3];  // t, L, H in % of the theory
};

void PrintTo(const SeenLanding& c, std::ostream* out) {
  *out << c.speed << " cm/s at " << c.angle << "°";
}

class ProjectileTableSeenLanding : public testing::TestWithParam<SeenLanding> {};

TEST_P(ProjectileTableSeenLanding, RestTickAndDeviations) {
  const SeenLanding& c = GetParam();
  const ToolRun run = RunTable(std::string("--speed ") + c.speed + " --angle " + c.angle);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto row = Fields(Lines(run.out).at(1));
  ASSERT_EQ(row.size(), SummaryColumns.size());
  EXPECT_EQ(row[Col("landing_tick")], c.landingTick);
  EXPECT_EQ(row[Col("rest_tick")], c.restTick);
  EXPECT_EQ(row[Col("rest_time_s")], c.restTime);
  EXPECT_EQ(row[Col("rest_left")], c.restLeft);
  EXPECT_EQ(row[Col("time_deviation_pct")], c.deviations[0]);
  EXPECT_EQ(row[Col("range_deviation_pct")], c.deviations[1]);
  EXPECT_EQ(row[Col("height_deviation_pct")], c.deviations[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Flights, ProjectileTableSeenLanding,
    testing::Values(
        // vy = -16.688: tick 34 at 346.6, tick 35 at 363.9, clamped. Theory
        // 0.67882 s, 19.2 cm, 4.8 cm; seen 0.7 s, 584 / 30 = 19.467 cm and
        // (353 - 205) / 30 = 4.933 cm.
        SeenLanding{"Default", "40", "45", "35", "35", "0.7", "584", {"3.1", "1.4", "2.8"}},
        // vy = -12.5158: tick 26 at 352.59, shown at 353 on the cart, where
        // the clamp does not act; tick 27 at 365.2 is clamped. Left 26 *
        // 12.5158 = 325.4. Theory 0.50912 s, 10.8 cm, 2.7 cm; seen 0.52 s,
        // 10.833 cm and (353 - 268) / 30 = 2.833 cm.
        SeenLanding{"ClampATickLate", "30", "45", "27", "26", "0.52", "325", {"2.1", "0.3", "4.9"}},
        // vy = -4.1719: tick 9 at 351.45, tick 10 at 356.3. Theory 0.16971 s,
        // 1.2 cm, 0.3 cm; seen 0.2 s, 42 / 30 = 1.4 cm, 11 / 30 = 0.367 cm.
        SeenLanding{
            "SlowestOfTheProcedure", "10", "45", "10", "10", "0.2", "42", {"17.9", "16.7", "22.2"}},
        // vy = -0.2571: ticks 1 and 2 at 352.74 and 353.49, both shown at 353
        // (never off the cart), tick 3 at 355.2. Left round(2.9388) = 3.
        // Theory 0.010459 s and 0.052095 cm: seen 0.02 s and 0.1 cm, +91 %
        // and +92 %; height 0 against 0.00114 cm, -100 %.
        SeenLanding{"NeverOffTheCart", "5", "5", "3", "1", "0.02", "3", {"91.2", "92", "-100"}},
        // Straight up: no range in the theory, so no deviation of it. vy =
        // -23.6: tick 48 at 353 - 1132.8 + 1128 = 348.2, tick 49 at 365.6.
        // Theory 0.96 s, height 9.6 cm; seen 0.98 s and (353 - 63) / 30 cm.
        SeenLanding{"StraightUp", "40", "90", "49", "49", "0.98", "0", {"2.1", "", "0.7"}}),
    [](const testing::TestParamInfo<SeenLanding>& info) { return std::string(info.param.name); });

// The trace of a flight shows the ball on the cart on the rest tick, at the
// rest's left, and above the cart between the highest point and that tick.
struct RestFlight {
  int speed, angle;
};

void PrintTo(const RestFlight& f, std::ostream* os) { *os << f.speed << " cm/s at " << f.angle; }

class ProjectileTableRestTick : public ::testing::TestWithParam<RestFlight> {};

TEST_P(ProjectileTableRestTick, IsTheFirstTickTheTraceShowsOnTheCart) {
  const std::string flight = "--speed " + std::to_string(GetParam().speed) + " --angle " +
                             std::to_string(GetParam().angle);
  const ToolRun summary = RunTable(flight);
  ASSERT_EQ(summary.status, 0) << summary.err;
  const auto row = Fields(Lines(summary.out).at(1));
  const int peak = std::stoi(row[Col("peak_tick")]);
  const int rest = std::stoi(row[Col("rest_tick")]);
  const ToolRun trace = RunTable("--trace " + flight);
  ASSERT_EQ(trace.status, 0) << trace.err;
  const auto lines = Lines(trace.out);
  ASSERT_GT(lines.size(), static_cast<size_t>(rest) + 1);
  for (int tick = peak; tick < rest; ++tick)
    EXPECT_NE(Fields(lines[1 + tick])[3], "353") << "tick " << tick;
  EXPECT_EQ(Fields(lines[1 + rest])[3], "353");
  EXPECT_EQ(Fields(lines[1 + rest])[2], row[Col("rest_left")]);
}

INSTANTIATE_TEST_SUITE_P(Flights, ProjectileTableRestTick,
                         ::testing::Values(RestFlight{30, 45}, RestFlight{40, 15},
                                           RestFlight{17, 33}, RestFlight{5, 5}),
                         [](const auto& info) {
                           return "Speed" + std::to_string(info.param.speed) + "Angle" +
                                  std::to_string(info.param.angle);
                         });

// Over the whole grid the ball is seen on the cart from its highest point
// on and at most two ticks before the clamp holds it.
TEST(ProjectileTable, OverTheGridTheRestTickComesAtMostTwoTicksBeforeTheClamp) {
  const ToolRun grid = RunTable("--grid");
  ASSERT_EQ(grid.status, 0) << grid.err;
  const auto lines = Lines(grid.out);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto row = Fields(lines[i]);
    const int peak = std::stoi(row[Col("peak_tick")]);
    const int rest = std::stoi(row[Col("rest_tick")]);
    const int landing = std::stoi(row[Col("landing_tick")]);
    EXPECT_LE(peak, rest) << lines[i];
    EXPECT_LE(rest, landing) << lines[i];
    EXPECT_LE(landing, rest + 2) << lines[i];
  }
}

TEST(ProjectileTable, TraceStartsAtTheResetAndEndsThreeTicksAfterLanding) {
  const ToolRun run = RunTable("--trace");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u + 35 + 3 + 1);
  EXPECT_EQ(lines[0], "tick,time_s,ball_left,ball_top,cart_left,rear_wheel_left,front_wheel_left");
  const std::vector<std::string> expected[] = {
      {"0", "0", "0", "353", "0", "0", "39"},
      {"1", "0.02", "17", "336", "17", "17", "56"},
      {"2", "0.04", "33", "321", "33", "33", "72"},
      {"3", "0.06", "50", "306", "50", "50", "89"},
  };
  for (int tick = 0; tick < 4; ++tick) EXPECT_EQ(Fields(lines[tick + 1]), expected[tick]);
  EXPECT_EQ(Fields(lines[36]),
            (std::vector<std::string>{"35", "0.7", "584", "353", "584", "584", "623"}));
  EXPECT_EQ(Fields(lines[37])[2], "601");
  EXPECT_EQ(Fields(lines[38])[2], "617");
  EXPECT_EQ(Fields(lines[39])[2], "634");
}

TEST(ProjectileTable, TraceTicksOption) {
  const ToolRun run = RunTable("--trace --ticks 2 --angle 0");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  // A horizontal throw: still at 353 after the first tick, clamped from the second on.
  EXPECT_EQ(Fields(lines[2])[3], "353");
  EXPECT_EQ(Fields(lines[3])[3], "353");
}

TEST(ProjectileTable, GridCoversEverySpeedAndAngle) {
  const ToolRun run = RunTable("--grid");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u + 36 * 91);
  EXPECT_EQ(lines[0], SummaryHeader);
  EXPECT_EQ(Fields(lines[1])[0], "5");
  EXPECT_EQ(Fields(lines[1])[1], "0");
  EXPECT_EQ(Fields(lines[91])[1], "90");
  EXPECT_EQ(Fields(lines[92])[0], "6");
  EXPECT_EQ(Fields(lines.back())[0], "40");
  EXPECT_EQ(Fields(lines.back())[1], "90");
  // The reference flights appear in the grid exactly as in single runs.
  for (const auto& f : lab_test::ReferenceFlights) {
    const auto row = Fields(lines.at(1 + (f.speed - 5) * 91 + f.angle));
    EXPECT_EQ(row[Col("landing_tick")], std::to_string(f.landingTick)) << f.speed << "/" << f.angle;
    EXPECT_EQ(row[Col("landing_left")], std::to_string(f.landingLeft)) << f.speed << "/" << f.angle;
  }
}

TEST(ProjectileTable, UnlandedFlightLeavesTheLandingColumnsEmpty) {
  const ToolRun run = RunTable("--max-ticks 10");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto row = Fields(Lines(run.out).at(1));
  ASSERT_EQ(row.size(), SummaryColumns.size());
  for (const char* empty :
       {"landing_tick", "time_s", "landing_left", "rest_tick", "rest_time_s", "rest_left",
        "time_deviation_pct", "range_deviation_pct", "height_deviation_pct"})
    EXPECT_EQ(row[Col(empty)], "") << empty;
  EXPECT_EQ(row[Col("peak_tick")], "10");                  // still rising at tick 10
  EXPECT_EQ(row[Col("theory_time_s")], "0.678822509939");  // the theory is the launch's
}

TEST(ProjectileTable, SpeedTakesAnyNumberText) {
  const ToolRun run = RunTable("--speed ' 4e1 ' --angle 45");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Fields(Lines(run.out).at(1))[2], "35");
}

struct BadInput {
  const char* args;
  const char* message;  // the first line of stderr
};

// clang-format off
const BadInput BadInputs[] = {
      // Texts that are not numbers, as the fields would reject them.
      {"--angle ''", "projectile-table: '' is not a valid floating point value"},
      {"--angle 45°", "projectile-table: '45°' is not a valid floating point value"},
      {"--speed fast", "projectile-table: 'fast' is not a valid floating point value"},
      {"--speed=", "projectile-table: '' is not a valid floating point value"},
      {"--trace --speed 1e99999",
       "projectile-table: '1e99999' is not a valid floating point value"},
      {"--angles 15,x,45", "projectile-table: 'x' is not a valid floating point value"},
      {"--angles 15,,45", "projectile-table: '' is not a valid floating point value"},
      {"--speeds 10,20,", "projectile-table: '' is not a valid floating point value"},
      {"--separator , --angles '22,5,45'",
       "projectile-table: '22,5,45' is not a valid floating point value"},
      // Options getopt_long refuses.
      {"--bogus", "projectile-table: unknown option '--bogus'"},
      {"--bogus=3", "projectile-table: unknown option '--bogus'"},
      {"-x", "projectile-table: unknown option '-x'"},
      {"--spe 30", "projectile-table: ambiguous option '--spe' (could be --speed, --speeds)"},
      {"--speed", "projectile-table: --speed needs a value"},
      {"--angle", "projectile-table: --angle needs a value"},
      {"--grid=1", "projectile-table: --grid takes no value"},
      {"--help=yes", "projectile-table: --help takes no value"},
      {"30", "projectile-table: unexpected argument '30'"},
      {"--speed 30 -- 45", "projectile-table: unexpected argument '45'"},
      // An option given twice, in either spelling.
      {"--speed 30 --speed 40", "projectile-table: --speed is given more than once"},
      {"--speed=30 --speed 30", "projectile-table: --speed is given more than once"},
      {"--grid --grid", "projectile-table: --grid is given more than once"},
      {"-h --help", "projectile-table: --help is given more than once"},
      {"--version --version", "projectile-table: --version is given more than once"},
      {"--lang ru --lang ru", "projectile-table: --lang is given more than once"},
      {"--max-ticks 5 --max-ticks 5", "projectile-table: --max-ticks is given more than once"},
      // Bad values.
      {"--separator ';'", "projectile-table: --separator must be '.' or ',', not ';'"},
      {"--csv-separator ''",
       "projectile-table: --csv-separator must be one character such as ',' ';' or a tab, not ''"},
      {"--csv-separator ';;'",
       "projectile-table: --csv-separator must be one character such as ',' ';' or a tab, not "
       "';;'"},
      {"--csv-separator x",
       "projectile-table: --csv-separator must be one character such as ',' ';' or a tab, not "
       "'x'"},
      {"--csv-separator 7",
       "projectile-table: --csv-separator must be one character such as ',' ';' or a tab, not "
       "'7'"},
      {"--csv-separator '\"'",
       "projectile-table: --csv-separator must be one character such as ',' ';' or a tab, not "
       "'\"'"},
      {"--units cm", "projectile-table: --units must be 'px' or 'ruler', not 'cm'"},
      {"--lang de", "projectile-table: --lang must be 'en' or 'ru', not 'de'"},
      {"--max-ticks 0",
       "projectile-table: --max-ticks needs a whole number from 1 to 2147483647, not '0'"},
      {"--max-ticks 12x",
       "projectile-table: --max-ticks needs a whole number from 1 to 2147483647, not '12x'"},
      {"--max-ticks 2147483648",
       "projectile-table: --max-ticks needs a whole number from 1 to 2147483647, not "
       "'2147483648'"},
      {"--trace --ticks -1",
       "projectile-table: --ticks needs a whole number from 0 to 2147483647, not '-1'"},
      // Options that do not go together.
      {"--ticks 3", "projectile-table: --ticks goes with --trace"},
      {"--grid --trace", "projectile-table: --grid and --trace exclude each other"},
      {"--grid --angle 3",
       "projectile-table: --grid runs its own speeds and angles; drop --speed, --angle and the "
       "lists"},
      {"--grid --speeds 10,20",
       "projectile-table: --grid runs its own speeds and angles; drop --speed, --angle and the "
       "lists"},
      {"--trace --angles 15,30",
       "projectile-table: --trace follows one flight; give --speed and --angle, not lists"},
      {"--speed 30 --speeds 10,20", "projectile-table: --speed and --speeds exclude each other"},
      {"--angles 15,30 --angle 45", "projectile-table: --angle and --angles exclude each other"},
};
// clang-format on

void PrintTo(const BadInput& c, std::ostream* os) { *os << lab_test::CaseName(c.args); }

class ProjectileTableBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(ProjectileTableBadInput, ExitsWithStatusTwo) {
  const BadInput& c = GetParam();
  const ToolRun run = RunTable(c.args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, ProjectileTableBadInput, ::testing::ValuesIn(BadInputs),
                         [](const auto& info) { return lab_test::CaseName(info.param.args); });

TEST(ProjectileTable, OptionValuesMayFollowAnEqualsSign) {
  const ToolRun spaced = RunTable("--speed 30 --angle 60 --max-ticks 100");
  ASSERT_EQ(spaced.status, 0) << spaced.err;
  for (const char* args :
       {"--speed=30 --angle=60 --max-ticks=100", "--angle=60 --speed 30 --max=100"}) {
    SCOPED_TRACE(args);
    const ToolRun run = RunTable(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, spaced.out);
  }
  // A value that starts with a minus sign is still the option's value.
  const ToolRun negative = RunTable("--angle -30");
  ASSERT_EQ(negative.status, 0) << negative.err;
  EXPECT_EQ(Fields(Lines(negative.out).at(1))[2], "1");  // thrown downward: lands on tick 1
}

TEST(ProjectileTable, HelpDescribesTheOptions) {
  const ToolRun run = RunTable("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* word : {"--speed",
                           "--angle",
                           "--speeds",
                           "--angles",
                           "--separator",
                           "--csv-separator",
                           "--units",
                           "--lang",
                           "--grid",
                           "--trace",
                           "--ticks",
                           "--max-ticks",
                           "--version",
                           "-h",
                           "landing_tick",
                           "rest_tick",
                           "theory_range_px",
                           "range_deviation_pct",
                           "model_parabola_height_px",
                           "landing_x_ruler",
                           "rest_x_ruler",
                           "model_parabola_range_ruler",
                           "ball_height_ruler"})
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  const ToolRun shortForm = RunTable("-h");
  EXPECT_EQ(shortForm.status, 0);
  EXPECT_EQ(shortForm.out, run.out);
}

TEST(ProjectileTable, VersionIsTheProjectVersion) {
  const ToolRun run = RunTable("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("projectile-table ") + PROJECT_VERSION + "\n");
  EXPECT_EQ(run.err, "");
}

// Output that cannot be written is an error in every mode, whether it is one
// line or thousands.
TEST(ProjectileTable, FullDiskIsAnErrorInEveryMode) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  for (const char* args :
       {"", "--grid", "--trace", "--trace --ticks 0", "--help", "-h", "--version",
        "--angles 15,30,45 --units ruler --lang ru", "--speed 1e300 --max-ticks 2147483647"}) {
    SCOPED_TRACE(args);
    const ToolRun run = RunTable(std::string(args) + " >/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "projectile-table: write error: No space left on device\n");
  }
}

struct PipeRun {
  bool exited = false;  // within the watchdog's minutes
  int status = -1;      // its exit status, -1 when a signal ended it
  int signal = 0;       // the signal that ended it, 0 when it exited
  std::string firstLine;
  std::string err;
};

// Starts the tool with SIGPIPE ignored or at its default, as a parent may
// leave it, reads the first line of its output, closes the pipe and waits
// for the tool to end. The watchdog only turns a hang into a failure: how
// soon it ends is not measured.
PipeRun RunIntoClosedPipe(const std::vector<std::string>& args, bool sigpipeIgnored) {
  PipeRun run;
  std::vector<std::string> words{PROJECTILE_TABLE_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const std::string errFile = ErrFile();

  int fds[2];
  if (pipe(fds) != 0) return run;
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    signal(SIGPIPE, sigpipeIgnored ? SIG_IGN : SIG_DFL);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) dup2(err, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') run.firstLine += c;
  close(fds[0]);

  int raw = 0;
  for (int i = 0; i < 3000 && !run.exited; ++i) {
    if (waitpid(pid, &raw, WNOHANG) == pid) {
      run.exited = true;
    } else {
      usleep(100 * 1000);
    }
  }
  if (!run.exited) {
    kill(pid, SIGKILL);
    waitpid(pid, &raw, 0);
  }
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  run.err = ReadAndRemove(errFile);
  return run;
}

struct PipeCase {
  const char* name;
  std::vector<std::string> args;
  bool sigpipeIgnored;
};

void PrintTo(const PipeCase& c, std::ostream* os) { *os << c.name; }

class ClosedPipe : public ::testing::TestWithParam<PipeCase> {};

// A reader that stops reading (head) ends a long run at the next write, at
// once and quietly, by SIGPIPE as it ends the standard tools: no message,
// and the same end where the parent left SIGPIPE ignored.
TEST_P(ClosedPipe, EndsTheRunQuietlyBySigpipe) {
  const PipeRun run = RunIntoClosedPipe(GetParam().args, GetParam().sigpipeIgnored);
  EXPECT_NE(run.firstLine, "");
  ASSERT_TRUE(run.exited) << "still running after the pipe was closed";
  EXPECT_EQ(run.signal, SIGPIPE) << "exit status " << run.status;
  EXPECT_EQ(run.err, "");
}

const std::vector<std::string> LongTrace = {"--trace", "--speed", "1e300", "--max-ticks",
                                            "2147483647"};  // 2^31 rows
const std::vector<std::string> TickedTrace = {"--trace", "--ticks", "2147483647"};
const std::vector<std::string> Grid = {"--grid"};

INSTANTIATE_TEST_SUITE_P(Runs, ClosedPipe,
                         ::testing::Values(PipeCase{"LongTrace", LongTrace, false},
                                           PipeCase{"LongTraceSigpipeIgnored", LongTrace, true},
                                           PipeCase{"TickedTrace", TickedTrace, false},
                                           PipeCase{"TickedTraceSigpipeIgnored", TickedTrace, true},
                                           PipeCase{"Grid", Grid, false},
                                           PipeCase{"GridSigpipeIgnored", Grid, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The summary's columns 2..7 (landing tick, readout, landing left, peak
// tick, top, left) with every tick up to maxTicks counted: the definition the
// tool's early stop must agree with.
std::vector<std::string> CountedSummary(const std::string& speed, const std::string& angle,
                                        std::int64_t maxTicks) {
  lab::SetDecimalSeparator(".");
  lab::FlightState state;
  lab::PlainScene scene;
  lab::ResetFlight(state, scene, lab::ParseReal(speed), angle, false);
  std::vector<std::string> fields(6);
  int peakTop = 0;
  for (std::int64_t tick = 1; tick <= maxTicks; ++tick) {
    lab::StepFlight(state, scene);
    if (tick == 1 || scene.ball.Top() < peakTop) {
      peakTop = scene.ball.Top();
      fields[3] = std::to_string(tick);
      fields[4] = std::to_string(peakTop);
      fields[5] = std::to_string(scene.ball.Left());
    }
    if (lab::LandingClampActs(state, scene)) {
      fields[0] = std::to_string(tick);
      fields[1] = scene.readout;
      fields[2] = std::to_string(scene.ball.Left());
      break;
    }
  }
  return fields;
}

struct ExtremeFlight {
  const char* speed;
  const char* angle;
  std::int32_t maxTicks;      // given to the tool
  std::int32_t countedTicks;  // counted here: the same row, but few enough to count
  bool lands;
};

// Flights that rise beyond the figures' limit, or never land at all, end at
// once even at the top of the --max-ticks range, with the row that counting
// every tick gives.
constexpr std::int32_t Top = 2147483647;
// clang-format off
const ExtremeFlight ExtremeFlights[] = {
      // Certain never to land: VelY is -inf, or so large that adding gravity
      // leaves it unchanged; the figure is parked at the top limit from tick 1.
      {"1e300", "45", Top, 2000, false},
      {"1e4000", "45", Top, 2000, false},  // speed inf: VelY -inf
      {"1e300", "90", Top, 2000, false},
      {"1e300", "180", Top, 2000, false},  // VelX -5.9e299: parked at the left limit
      // Would land, but only after more than 2^31 ticks: VelY -4.2e9.
      {"1e10", "45", Top, 2000, false},
      // Extreme texts whose flights land at once.
      {"1e300", "1e30", Top, 2000, true},  // the angle's sine and cosine are 0
      {"1e4000", "0", Top, 2000, true},    // VelY inf * 0 = NaN: lands on tick 1
      {"1e300", "-45", Top, 2000, true},
      // Above the figures' limit from tick 553 to 3620, then down on tick 4173.
      {"5000", "45", Top, 5000, true},
      // Stopped while still rising, peak reached or not yet.
      {"1200000", "45", 10, 10, false},
      {"5000", "45", 1500, 1500, false},
      {"5000", "45", 4172, 4172, false},
      {"5000", "45", 4173, 4173, true},
      {"1e10", "45", 3, 3, false},
};
// clang-format on

void PrintTo(const ExtremeFlight& c, std::ostream* os) {
  *os << c.speed << " / " << c.angle << " / " << c.maxTicks;
}

class ProjectileTableExtreme : public ::testing::TestWithParam<ExtremeFlight> {};

TEST_P(ProjectileTableExtreme, FlightEndsWithTheCountedRow) {
  const ExtremeFlight& c = GetParam();
  const ToolRun run = RunTable(std::string("--speed ") + c.speed + " --angle " + c.angle +
                               " --max-ticks " + std::to_string(c.maxTicks));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto row = Fields(Lines(run.out).at(1));
  ASSERT_EQ(row.size(), SummaryColumns.size());
  std::vector<std::string> shown;
  for (const char* name :
       {"landing_tick", "time_s", "landing_left", "peak_tick", "peak_top", "peak_left"})
    shown.push_back(row[Col(name)]);
  EXPECT_EQ(shown, CountedSummary(c.speed, c.angle, c.countedTicks));
  EXPECT_EQ(row[2] != "", c.lands);
}

INSTANTIATE_TEST_SUITE_P(Flights, ProjectileTableExtreme, ::testing::ValuesIn(ExtremeFlights),
                         [](const auto& info) {
                           return "Speed" + lab_test::CaseName(info.param.speed) + "_Angle" +
                                  lab_test::CaseName(info.param.angle) + "_MaxTicks" +
                                  std::to_string(info.param.maxTicks);
                         });

TEST(ProjectileTable, TraceOfAFlightThatNeverLandsStartsAtOnce) {
  // Without --ticks the trace first looks for the landing; with a flight
  // certain never to land that must not take 2^31 ticks.
  const ToolRun run = RunTable("--trace --speed 1e300 --max-ticks 2147483647 | head -n 3");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Fields(lines[2]), (std::vector<std::string>{"1", "0.02", "1000000", "-1000000",
                                                        "1000000", "1000000", "1000039"}));
}

// --units ruler: lengths in units of the rulers, 30 px each, counted from the
// ball at rest (left 0, top 353): to the right and upward.
TEST(ProjectileTable, RulerUnits) {
  const ToolRun run = RunTable("--units ruler");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "speed,angle,landing_tick,time_s,landing_x_ruler,rest_tick,rest_time_s,rest_x_ruler,"
            "peak_tick,peak_height_ruler,peak_x_ruler,theory_time_s,theory_range_ruler,"
            "theory_height_ruler,time_deviation_pct,range_deviation_pct,height_deviation_pct,"
            "model_parabola_time_s,model_parabola_range_ruler,model_parabola_height_ruler");
  // Measured lengths to a tenth, as a ruler is read: the landing's and the
  // rest's left 584 / 30 = 19.47; the peak's top 205, 148 px above 353,
  // 148 / 30 = 4.93; the peak's left 284 / 30 = 9.47. Computed ones to 12
  // digits: the theory's 19.2 cm and 4.8 cm, the model's parabola 556.96 / 30
  // and 139.239954497 / 30. The deviations do not depend on the units.
  EXPECT_EQ(Fields(lines[1]), (std::vector<std::string>{"40",
                                                        "45",
                                                        "35",
                                                        "0.7",
                                                        "19.5",
                                                        "35",
                                                        "0.7",
                                                        "19.5",
                                                        "17",
                                                        "4.9",
                                                        "9.5",
                                                        "0.678822509939",
                                                        "19.2",
                                                        "4.8",
                                                        "3.1",
                                                        "1.4",
                                                        "2.8",
                                                        "0.667508692371",
                                                        "18.5653333333",
                                                        "4.64133181657"}));

  const ToolRun trace = RunTable("--trace --ticks 1 --units ruler --separator ,");
  ASSERT_EQ(trace.status, 0) << trace.err;
  const auto rows = Lines(trace.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0],
            "tick,time_s,ball_x_ruler,ball_height_ruler,cart_x_ruler,rear_wheel_x_ruler,"
            "front_wheel_x_ruler");
  // At rest: the front wheel's left is 39 px, 1.3. Tick 1: left 17, top
  // 336, 17 px up: 0.567 to a tenth; the front wheel 56 px, 1.867.
  EXPECT_EQ(rows[1], "0,0,0,0,0,0,\"1,3\"");
  EXPECT_EQ(Fields(rows[2]),
            (std::vector<std::string>{"1", "0,02", "0,6", "0,6", "0,6", "0,6", "1,9"}));
}

struct TitlesCase {
  const char* args;
  std::vector<std::string> titles;
};

void PrintTo(const TitlesCase& c, std::ostream* os) { *os << c.args; }

class ProjectileTableRussian : public ::testing::TestWithParam<TitlesCase> {};

TEST_P(ProjectileTableRussian, ColumnTitles) {
  const TitlesCase& c = GetParam();
  const ToolRun run = RunTable(c.args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(Fields(lines[0]), c.titles);
  // The rows are the same numbers as with English titles.
  const ToolRun english = RunTable(std::string(c.args).replace(0, 9, ""));
  EXPECT_EQ(lines[1], Lines(english.out).at(1));
}

// clang-format off
const TitlesCase RowsProjectileTableRussian[] = {
      {"--lang ru",
       {"начальная скорость, см/с",
        "угол бросания, °",
        "такт, на котором тележка удержала тело",
        "время на этом такте, с",
        "левый край тела на этом такте, пикс.",
        "такт, когда тело впервые лежит на тележке",
        "время полёта (тело на тележке), с",
        "дальность полёта (тело на тележке), пикс.",
        "такт наибольшей высоты",
        "верхний край тела в наивысшей точке, пикс.",
        "левый край тела в наивысшей точке, пикс.",
        "время полёта по теории, с",
        "дальность полёта по теории, пикс.",
        "наибольшая высота по теории, пикс.",
        "отклонение времени полёта от теории, %",
        "отклонение дальности от теории, %",
        "отклонение высоты от теории, %",
        "парабола модели: время полёта, с",
        "парабола модели: дальность, пикс.",
        "парабола модели: наибольшая высота, пикс."}},
      {"--lang ru --units ruler",
       {"начальная скорость, см/с",
        "угол бросания, °",
        "такт, на котором тележка удержала тело",
        "время на этом такте, с",
        "дальность на этом такте, ед. линейки",
        "такт, когда тело впервые лежит на тележке",
        "время полёта (тело на тележке), с",
        "дальность полёта (тело на тележке), ед. линейки",
        "такт наибольшей высоты",
        "наибольшая высота, ед. линейки",
        "x в наивысшей точке, ед. линейки",
        "время полёта по теории, с",
        "дальность полёта по теории, ед. линейки",
        "наибольшая высота по теории, ед. линейки",
        "отклонение времени полёта от теории, %",
        "отклонение дальности от теории, %",
        "отклонение высоты от теории, %",
        "парабола модели: время полёта, с",
        "парабола модели: дальность, ед. линейки",
        "парабола модели: наибольшая высота, ед. линейки"}},
      {"--lang ru --trace --ticks 0",
       {"такт", "время, с", "тело: левый край, пикс.", "тело: верхний край, пикс.",
        "тележка: левый край, пикс.", "заднее колесо: левый край, пикс.",
        "переднее колесо: левый край, пикс."}},
      {"--lang ru --trace --ticks 0 --units ruler",
       {"такт", "время, с", "тело: x, ед. линейки", "тело: высота, ед. линейки",
        "тележка: x, ед. линейки", "заднее колесо: x, ед. линейки",
        "переднее колесо: x, ед. линейки"}}};
INSTANTIATE_TEST_SUITE_P(Tables, ProjectileTableRussian, ::testing::ValuesIn(RowsProjectileTableRussian),
    [](const auto& info) { return lab_test::CaseName(info.param.args); });
// clang-format on

TEST(ProjectileTable, CsvSeparator) {
  // A spreadsheet with a decimal comma expects ';' between the fields: no
  // quotes are needed then, also in the Russian titles.
  const ToolRun semicolon = RunTable("--separator , --csv-separator ';' --lang ru");
  ASSERT_EQ(semicolon.status, 0) << semicolon.err;
  const auto lines = Lines(semicolon.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].find('"'), std::string::npos);
  EXPECT_EQ(Fields(lines[0], ';').size(), SummaryColumns.size());
  EXPECT_EQ(lines[1],
            "40;45;35;0,7;584;35;0,7;584;17;205;284;0,678822509939;576;144;3,1;1,4;2,8;"
            "0,667508692371;556,96;139,239954497");

  const ToolRun tab = RunTable("--csv-separator \"$(printf '\\t')\" --trace --ticks 0");
  ASSERT_EQ(tab.status, 0) << tab.err;
  EXPECT_EQ(Lines(tab.out).at(1), "0\t0\t0\t353\t0\t0\t39");

  // A field holding the field separator is quoted, whatever that separator is.
  const ToolRun space = RunTable("--csv-separator ' ' --speed ' 4e1 '");
  ASSERT_EQ(space.status, 0) << space.err;
  EXPECT_EQ(Lines(space.out).at(1).substr(0, 14), "\" 4e1 \" 45 35 ");
}

struct ListCase {
  const char* args;
  std::vector<std::pair<std::string, std::string>> flights;  // speed, angle of each row
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.args; }

// --speeds and --angles: a row for every pair, speeds outer, angles inner,
// each the row a single run of that pair prints.
class ProjectileTableLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(ProjectileTableLists, GiveEachPairsRow) {
  const ListCase& c = GetParam();
  const ToolRun run = RunTable(c.args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1 + c.flights.size());
  EXPECT_EQ(lines[0], SummaryHeader);
  const bool comma = std::string(c.args).find("--separator ,") != std::string::npos;
  for (size_t i = 0; i < c.flights.size(); ++i) {
    const auto& [speed, angle] = c.flights[i];
    const ToolRun single = RunTable(std::string(comma ? "--separator , " : "") + "--speed '" +
                                    speed + "' --angle '" + angle + "'");
    EXPECT_EQ(lines[1 + i], Lines(single.out).at(1)) << i;
  }
}

// clang-format off
const ListCase RowsProjectileTableLists[] = {
      // The procedure's angles at the recommended speed.
      {"--angles 15,30,45,60,75",
       {{"40", "15"}, {"40", "30"}, {"40", "45"}, {"40", "60"}, {"40", "75"}}},
      // The procedure's speeds at 45 degrees.
      {"--speeds 10,20,30,40 --angle 45", {{"10", "45"}, {"20", "45"}, {"30", "45"}, {"40", "45"}}},
      {"--speeds 10,20 --angles '30;60'", {{"10", "30"}, {"10", "60"}, {"20", "30"}, {"20", "60"}}},
      {"--speed 30 --angles ' 1e1 ,45'", {{"30", " 1e1 "}, {"30", "45"}}},
      {"--separator , --angles '22,5;45'", {{"40", "22,5"}, {"40", "45"}}},
      {"--angles 45", {{"40", "45"}}}};
INSTANTIATE_TEST_SUITE_P(Lists, ProjectileTableLists, ::testing::ValuesIn(RowsProjectileTableLists),
    [](const auto& info) { return lab_test::CaseName(info.param.args); });
// clang-format on

// The procedure's rows are the reference flights.
TEST(ProjectileTable, TheProceduresAnglesGiveTheReferenceFlights) {
  const ToolRun angles = RunTable("--angles 15,30,45,60,75");
  const auto lines = Lines(angles.out);
  for (const auto& f : lab_test::ReferenceFlights) {
    if (f.speed != 40 || f.angle == 90) continue;
    const auto row = Fields(lines.at(1 + (f.angle / 15 - 1)));
    EXPECT_EQ(row[1], std::to_string(f.angle));
    EXPECT_EQ(row[Col("landing_tick")], std::to_string(f.landingTick));
    EXPECT_EQ(row[Col("landing_left")], std::to_string(f.landingLeft));
  }
}

}  // namespace
