// The moment a row records and what it compares with the theory: at the
// landing the whole flight, at the top the rise (time) and the height, in
// flight nothing; a row without a moment of its own (a version 1 file) takes
// the one its values tell. The graphs take a row's point where its moment
// compares that value.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "journal/graphs/graph_data.h"
#include "journal/model/deviation.h"
#include "journal/model/journal_column.h"
#include "journal/model/theory.h"

namespace lab::journal {
namespace {

// At 40 cm/s and 45°: t = 0.67882 s (the rise 0.33941 s), L = 19.2 cm,
// H = 4.8 cm. Each row holds 0.7 s, 19.5 cm and 4.9 cm where measured:
// +3.12 % of the flight or +106.2 % of the rise, +1.56 %, +2.08 %.
struct MomentCase {
  const char* name;
  std::optional<double> rangeCm, heightCm;
  std::optional<StopMoment> moment;
  StopMoment recorded;
  std::optional<double> time, range, height;  // the deviations, %
};

class RowMomentTest : public testing::TestWithParam<MomentCase> {};

TEST_P(RowMomentTest, TheDeviationsOfItsMoment) {
  const MomentCase& c = GetParam();
  const Measurement row{40, 45, 0.7, c.rangeCm, c.heightCm, c.moment};
  EXPECT_EQ(MomentOf(row), c.recorded);
  const std::optional<double> expected[] = {c.time, c.range, c.height};
  const Quantity quantities[] = {Quantity::Time, Quantity::Range, Quantity::Height};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::optional<double> d = RowDeviation(row, quantities[i]);
    ASSERT_EQ(d.has_value(), expected[i].has_value());
    if (d) {
      EXPECT_NEAR(*d, *expected[i], 0.01);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowMomentTest,
    testing::Values(MomentCase{"Landing", 19.5, 4.9, StopMoment::Landing, StopMoment::Landing, 3.12,
                               1.56, 2.08},
                    // Stopped at the landing with only H typed: the flight's time still.
                    MomentCase{"LandingWithOnlyAHeight", std::nullopt, 4.9, StopMoment::Landing,
                               StopMoment::Landing, 3.12, std::nullopt, 2.08},
                    MomentCase{"Top", std::nullopt, 4.9, StopMoment::Top, StopMoment::Top, 106.24,
                               std::nullopt, 2.08},
                    // A range typed at the top is no range of the flight.
                    MomentCase{"TopWithARange", 19.5, 4.9, StopMoment::Top, StopMoment::Top, 106.24,
                               std::nullopt, 2.08},
                    MomentCase{"InFlight", 19.5, 4.9, StopMoment::InFlight, StopMoment::InFlight,
                               std::nullopt, std::nullopt, std::nullopt},
                    // Version 1 rows: a height and no range was the top, else the landing.
                    MomentCase{"OldRowHeightOnly", std::nullopt, 4.9, std::nullopt, StopMoment::Top,
                               106.24, std::nullopt, 2.08},
                    MomentCase{"OldRowBoth", 19.5, 4.9, std::nullopt, StopMoment::Landing, 3.12,
                               1.56, 2.08},
                    MomentCase{"OldRowNeither", std::nullopt, std::nullopt, std::nullopt,
                               StopMoment::Landing, 3.12, std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<MomentCase>& info) { return std::string(info.param.name); });

TEST(MomentText, TheThreeWordsBothWays) {
  const std::pair<StopMoment, const char*> words[] = {{StopMoment::Landing, "падение"},
                                                      {StopMoment::Top, "верхняя точка"},
                                                      {StopMoment::InFlight, "в полёте"}};
  for (const auto& [moment, word] : words) {
    EXPECT_EQ(MomentText(moment), word);
    EXPECT_EQ(ReadMomentText(word), moment);
    EXPECT_EQ(ReadMomentText(std::string("  ") + word + " "), moment);
  }
  for (const char* other : {"", "   ", "верх", "Падение", "top", "падение."})
    EXPECT_FALSE(ReadMomentText(other)) << other;
}

// Rows at 40 cm/s: the time of flight graph takes the landing's rows only,
// the range graph too, the height graph the landing's and the top's.
TEST(MomentGraphs, APointWhereTheMomentComparesTheValue) {
  Journal journal;
  journal.rows = {{40, 15, 0.28, 10.6, 0.7, StopMoment::Landing},
                  {40, 30, 0.24, 17, 2.5, StopMoment::Top},
                  {40, 60, 0.5, 16, 7, StopMoment::InFlight}};
  const auto xs = [&](GraphKind kind) {
    std::vector<double> x;
    for (const GraphPoint& p : MakeGraph(kind, journal).points) x.push_back(p.x);
    return x;
  };
  EXPECT_EQ(xs(GraphKind::TimeByAngle), (std::vector<double>{15}));
  EXPECT_EQ(xs(GraphKind::RangeByAngle), (std::vector<double>{15}));
  EXPECT_EQ(xs(GraphKind::HeightByAngle), (std::vector<double>{15, 30}));
}

}  // namespace
}  // namespace lab::journal
