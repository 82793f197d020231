// projectile-table run as a real process: its rows must be the model's flights,
// and bad input must end with status 2 and a message.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "reference_flights.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Arguments are passed through a shell, so tests quote them themselves.
ToolRun RunTable(const std::string& args) {
  // One stderr file per process: ctest runs these tests in parallel.
  const std::string errFile =
      ::testing::TempDir() + "projectile_table_err_" + std::to_string(getpid()) + ".txt";
  const std::string command =
      std::string("'") + PROJECTILE_TABLE_PATH + "' " + args + " 2>'" + errFile + "'";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (FILE* err = fopen(errFile.c_str(), "r")) {
    while ((n = fread(buffer.data(), 1, buffer.size(), err)) > 0) run.err.append(buffer.data(), n);
    fclose(err);
  }
  std::remove(errFile.c_str());
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits a CSV line, honouring double-quoted fields.
std::vector<std::string> Fields(const std::string& line) {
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
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

const char kSummaryHeader[] =
    "speed,angle,landing_tick,time_s,landing_left,peak_tick,peak_top,peak_left,theory_time_s,"
    "theory_range_px,theory_height_px";

TEST(ProjectileTable, ReferenceFlights) {
  for (const auto& f : lab_test::kReferenceFlights) {
    SCOPED_TRACE(std::to_string(f.speed) + " / " + std::to_string(f.angle));
    const ToolRun run =
        RunTable("--speed " + std::to_string(f.speed) + " --angle " + std::to_string(f.angle));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], kSummaryHeader);
    const auto row = Fields(lines[1]);
    ASSERT_EQ(row.size(), 11u);
    EXPECT_EQ(row[0], std::to_string(f.speed));
    EXPECT_EQ(row[1], std::to_string(f.angle));
    EXPECT_EQ(row[2], std::to_string(f.landingTick));
    EXPECT_EQ(row[3], f.readout);
    EXPECT_EQ(row[4], std::to_string(f.landingLeft));
    EXPECT_EQ(row[5], std::to_string(f.peakTick));
    EXPECT_EQ(row[6], std::to_string(f.peakTop));
    EXPECT_EQ(row[7], std::to_string(f.peakLeft));
  }
}

TEST(ProjectileTable, DefaultsAreTheDefaultFlightWithItsTheory) {
  const ToolRun run = RunTable("");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto row = Fields(Lines(run.out).at(1));
  ASSERT_EQ(row.size(), 11u);
  EXPECT_EQ(row[0], "40");
  EXPECT_EQ(row[1], "45");
  EXPECT_EQ(row[2], "35");
  // The continuous parabola of the default launch: 2·vy/g = 33.4 ticks of
  // 20 ms, range vx·t ≈ 557 px, height vy²/2g ≈ 139 px.
  EXPECT_NEAR(std::stod(row[8]), 0.6675, 0.001);
  EXPECT_NEAR(std::stod(row[9]), 557.0, 0.5);
  EXPECT_NEAR(std::stod(row[10]), 139.2, 0.1);
}

TEST(ProjectileTable, CommaSeparatorGovernsOutputAndAngleParsing) {
  const ToolRun comma = RunTable("--separator , --angle 45,0");
  ASSERT_EQ(comma.status, 0) << comma.err;
  const auto row = Fields(Lines(comma.out).at(1));
  ASSERT_EQ(row.size(), 11u);
  EXPECT_EQ(row[1], "45,0");
  EXPECT_EQ(row[3], "0,7");
  EXPECT_NE(row[8].find(','), std::string::npos);

  const ToolRun point = RunTable("--angle 45,0");
  EXPECT_EQ(point.status, 2);
  EXPECT_EQ(point.err, "'45,0' is not a valid floating point value\n");
  EXPECT_EQ(point.out, "");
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
  EXPECT_EQ(lines[0], kSummaryHeader);
  EXPECT_EQ(Fields(lines[1])[0], "5");
  EXPECT_EQ(Fields(lines[1])[1], "0");
  EXPECT_EQ(Fields(lines[91])[1], "90");
  EXPECT_EQ(Fields(lines[92])[0], "6");
  EXPECT_EQ(Fields(lines.back())[0], "40");
  EXPECT_EQ(Fields(lines.back())[1], "90");
  // The reference flights appear in the grid exactly as in single runs.
  for (const auto& f : lab_test::kReferenceFlights) {
    const auto row = Fields(lines.at(1 + (f.speed - 5) * 91 + f.angle));
    EXPECT_EQ(row[2], std::to_string(f.landingTick)) << f.speed << "/" << f.angle;
    EXPECT_EQ(row[4], std::to_string(f.landingLeft)) << f.speed << "/" << f.angle;
  }
}

TEST(ProjectileTable, UnlandedFlightLeavesTheLandingColumnsEmpty) {
  const ToolRun run = RunTable("--max-ticks 10");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto row = Fields(Lines(run.out).at(1));
  ASSERT_EQ(row.size(), 11u);
  EXPECT_EQ(row[2], "");
  EXPECT_EQ(row[3], "");
  EXPECT_EQ(row[4], "");
  EXPECT_EQ(row[5], "10");  // still rising at tick 10
}

TEST(ProjectileTable, SpeedTakesAnyNumberText) {
  const ToolRun run = RunTable("--speed ' 4e1 ' --angle 45");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Fields(Lines(run.out).at(1))[2], "35");
}

struct BadInput {
  const char* args;
  const char* errorStart;
};

TEST(ProjectileTable, BadInputExitsWithStatusTwo) {
  const BadInput cases[] = {
      {"--angle ''", "'' is not a valid floating point value"},
      {"--angle 45°", "'45°' is not a valid floating point value"},
      {"--speed fast", "'fast' is not a valid floating point value"},
      {"--trace --speed 1e99999", "'1e99999' is not a valid floating point value"},
      {"--bogus", "projectile-table: unknown option"},
      {"--speed", "projectile-table: --speed needs a value"},
      {"--separator ';'", "projectile-table: --separator"},
      {"--max-ticks 0", "projectile-table: --max-ticks"},
      {"--max-ticks 12x", "projectile-table: --max-ticks"},
      {"--ticks 3", "projectile-table: --ticks goes with --trace"},
      {"--grid --trace", "projectile-table:"},
      {"--grid --angle 3", "projectile-table:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = RunTable(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind(c.errorStart, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(ProjectileTable, HelpDescribesTheOptions) {
  const ToolRun run = RunTable("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* word : {"--speed", "--angle", "--separator", "--grid", "--trace", "--ticks",
                           "--max-ticks", "landing_tick", "theory_range_px"})
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

}  // namespace
