// Which rows each graph shows, its curve and its axes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include "journal/graphs/graph_data.h"
#include "model/number_text.h"

namespace lab::journal {

// The graphs by name, for the rows' names and messages.
std::string KindName(GraphKind kind) {
  switch (kind) {
    case GraphKind::RangeByAngle: return "RangeByAngle";
    case GraphKind::TimeByAngle: return "TimeByAngle";
    case GraphKind::HeightByAngle: return "HeightByAngle";
    case GraphKind::RangeBySpeed: return "RangeBySpeed";
  }
  return "Unknown";
}
void PrintTo(GraphKind kind, std::ostream* os) { *os << KindName(kind); }

namespace {

// Rows at three speeds, as a pupil's steps 2 to 8 leave them.
Journal PupilRows() {
  Journal j;
  j.rows = {
      {40, 45, 0.70, 19.5, 4.9},                   // 0
      {40, 30, 0.50, 17.0, std::nullopt},          // 1 landing only
      {40, 60, 0.42, std::nullopt, 14.5},          // 2 stopped at the top
      {30, 45, 0.54, 11.3, std::nullopt},          // 3
      {40, 75, 0.94, 9.6, 15.0},                   // 4
      {20, 45, 0.36, std::nullopt, std::nullopt},  // 5 nothing read yet
  };
  return j;
}

class GraphDataTest : public ::testing::Test {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }

  Journal journal = PupilRows();
};

struct RowsCase {
  const char* name;
  GraphKind kind;
  std::optional<double> speed;
  std::vector<GraphPoint> points;
  const char* shows;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class GraphRows : public ::testing::TestWithParam<RowsCase> {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }
};

TEST_P(GraphRows, HoldTheRowsThatBelongAndHaveTheValue) {
  const RowsCase& c = GetParam();
  const Journal journal = PupilRows();
  const GraphData g = MakeGraph(c.kind, journal, c.speed);
  EXPECT_EQ(g.points, c.points);
  EXPECT_EQ(g.leftOut, static_cast<int>(journal.rows.size() - c.points.size()));
  EXPECT_EQ(g.shows, c.shows);
  EXPECT_EQ(g.speeds, (std::vector<double>{20, 30, 40}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Graphs, GraphRows, ::testing::Values(
    RowsCase{"RangeByAngleAtTheCommonSpeed", GraphKind::RangeByAngle, std::nullopt, {{45, 19.5}, {30, 17.0}, {75, 9.6}}, "при Vo = 40 см/с"},
    // The time of a stop at the top is the rise's: not on t(α).
    RowsCase{"TimeByAngleWithoutTheStopAtTheTop", GraphKind::TimeByAngle, std::nullopt, {{45, 0.70}, {30, 0.50}, {75, 0.94}}, "при Vo = 40 см/с"},
    RowsCase{"HeightByAngleAtTheCommonSpeed", GraphKind::HeightByAngle, std::nullopt, {{45, 4.9}, {60, 14.5}, {75, 15.0}}, "при Vo = 40 см/с"},
    RowsCase{"RangeByAngleAtAPickedSpeed", GraphKind::RangeByAngle, 30.0, {{45, 11.3}}, "при Vo = 30 см/с"},
    RowsCase{"TimeByAngleAtAPickedSpeed", GraphKind::TimeByAngle, 20.0, {{45, 0.36}}, "при Vo = 20 см/с"},
    RowsCase{"HeightByAngleAtASpeedWithoutRows", GraphKind::HeightByAngle, 25.5, {}, "при Vo = 25,5 см/с"},
    // Against the speed: the 45° rows of every speed, the picked one aside.
    RowsCase{"RangeBySpeedAtFortyFiveDegrees", GraphKind::RangeBySpeed, 30.0, {{40, 19.5}, {30, 11.3}}, "при α = 45°"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The theory's value on each graph, written out for g = 250/3 cm/s²: at
// 40 cm/s t = 0,96 sin α s, L = 19,2 sin 2α cm, H = 9,6 sin² α cm; at 45°
// L = 0,012 Vo² cm. Thrown along or into the ground, nothing.
double TheoryOnGraph(GraphKind kind, double x) {
  const double a = x * std::numbers::pi / 180;
  switch (kind) {
    case GraphKind::TimeByAngle: return x > 0 ? 0.96 * std::sin(a) : 0;
    case GraphKind::HeightByAngle: return x > 0 ? 9.6 * std::sin(a) * std::sin(a) : 0;
    case GraphKind::RangeByAngle: return x > 0 ? 19.2 * std::sin(2 * a) : 0;
    case GraphKind::RangeBySpeed: return 0.012 * x * x;
  }
  return 0;
}

class GraphCurve : public ::testing::TestWithParam<GraphKind> {};

// The curve runs over the whole horizontal axis, ascending, with the theory's
// values, and the vertical axis holds the curve and every point.
TEST_P(GraphCurve, SpansTheAxisAndBothFitTheVerticalAxis) {
  const GraphKind kind = GetParam();
  Journal journal = PupilRows();
  journal.rows.push_back({40, 45, 0.7, 30.0, std::nullopt});  // a range far above the theory
  const GraphData g = MakeGraph(kind, journal);
  ASSERT_GE(g.curve.size(), 90u);
  EXPECT_EQ(g.curve.front().x, g.x.min);
  EXPECT_EQ(g.curve.back().x, g.x.max);
  EXPECT_TRUE(std::is_sorted(g.curve.begin(), g.curve.end(),
                             [](const GraphPoint& a, const GraphPoint& b) { return a.x < b.x; }));
  int wrong = 0;
  for (const GraphPoint& p : g.curve) {
    const double expected = TheoryOnGraph(kind, p.x);
    if (std::abs(p.y - expected) > 1e-12 * (1 + std::abs(expected)) && ++wrong <= 3)
      ADD_FAILURE() << "at " << p.x << " the curve is " << p.y << ", the theory " << expected;
  }
  EXPECT_EQ(wrong, 0);
  for (const std::vector<GraphPoint>* list : {&g.points, &g.curve})
    for (const GraphPoint& p : *list) {
      EXPECT_GE(p.x, g.x.min);
      EXPECT_LE(p.x, g.x.max);
      EXPECT_GE(p.y, g.y.min);
      EXPECT_LE(p.y, g.y.max);
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, GraphCurve, ::testing::ValuesIn(GraphKinds),
                         [](const auto& info) { return KindName(info.param); });

TEST_F(GraphDataTest, AxesTakeTheirEndsFromTheCurveAndThePoints) {
  journal.rows.push_back({40, 45, 0.7, 30.0, std::nullopt});  // a range far above the theory
  EXPECT_EQ(MakeGraph(GraphKind::RangeByAngle, journal).x, (AxisRange{0, 90}));
  EXPECT_EQ(MakeGraph(GraphKind::RangeByAngle, journal).y, (AxisRange{0, 50}));  // 30 → 50
  EXPECT_EQ(MakeGraph(GraphKind::RangeBySpeed, journal).x, (AxisRange{0, 50}));  // 40 → 50
}

TEST_F(GraphDataTest, BelowTheHorizonTheAxesGrowDownwards) {
  journal.rows = {{40, -30, 0.1, -2.0, std::nullopt}, {40, 45, 0.7, 19.5, std::nullopt}};
  const GraphData g = MakeGraph(GraphKind::RangeByAngle, journal);
  EXPECT_EQ(g.x, (AxisRange{-90, 90}));
  EXPECT_EQ(g.y.min, -2);
  EXPECT_EQ(g.curve.front().y, 0);  // thrown into the ground, it flies nowhere
}

TEST(GraphData, WithoutRows) {
  const Journal empty;
  const GraphData byAngle = MakeGraph(GraphKind::TimeByAngle, empty);
  EXPECT_FALSE(byAngle.speed);
  EXPECT_TRUE(byAngle.curve.empty());
  EXPECT_EQ(byAngle.shows, "измерений пока нет");
  EXPECT_EQ(byAngle.title, "Зависимость времени полёта t от угла бросания α");
  EXPECT_EQ(byAngle.yTitle, "Время t, с");
  // A speed picked without rows still has its curve; the speed graph always does.
  EXPECT_FALSE(MakeGraph(GraphKind::TimeByAngle, empty, 40.0).curve.empty());
  const GraphData bySpeed = MakeGraph(GraphKind::RangeBySpeed, empty);
  EXPECT_EQ(bySpeed.angle, 45);
  EXPECT_EQ(bySpeed.x, (AxisRange{0, 50}));
  EXPECT_DOUBLE_EQ(bySpeed.curve.back().y, 2500 / (250.0 / 3));
}

struct TicksCase {
  const char* name;
  AxisRange range;
  bool angles;
  std::vector<double> values;  // the multiples of the step, worked out by hand
  std::vector<const char*> texts;
};

std::ostream& operator<<(std::ostream& out, const TicksCase& c) { return out << c.name; }

class AxisTicksTest : public GraphDataTest, public ::testing::WithParamInterface<TicksCase> {};

// clang-format off
const TicksCase TickCases[] = {
    {"AnglesEveryFifteen", {0, 90}, true, {0, 15, 30, 45, 60, 75, 90},
     {"0", "15", "30", "45", "60", "75", "90"}},
    {"AnglesBelowTheHorizon", {-90, 90}, true, {-90, -60, -30, 0, 30, 60, 90},
     {"−90", "−60", "−30", "0", "30", "60", "90"}},
    // A fifth of 20 is 4: up to 5.
    {"Twenty", {0, 20}, false, {0, 5, 10, 15, 20}, {"0", "5", "10", "15", "20"}},
    {"One", {0, 1}, false, {0, 0.2, 0.4, 0.6, 0.8, 1}, {"0", "0,2", "0,4", "0,6", "0,8", "1"}},
    {"TwoAndAHalf", {0, 2.5}, false, {0, 0.5, 1, 1.5, 2, 2.5},
     {"0", "0,5", "1", "1,5", "2", "2,5"}},
    {"Quarter", {0, 0.25}, false, {0, 0.05, 0.1, 0.15, 0.2, 0.25},
     {"0", "0,05", "0,1", "0,15", "0,2", "0,25"}},
    // A fifth of 52 is 10,4: up to 20, from 0; −2 itself is not a multiple.
    {"FromBelowZero", {-2, 50}, false, {0, 20, 40}, {"0", "20", "40"}},
    {"Million", {0, 1e6}, false, {0, 2e5, 4e5, 6e5, 8e5, 1e6},
     {"0", "200000", "400000", "600000", "800000", "1000000"}},
    {"BothWaysAMillion", {-1e6, 1e6}, false, {-1e6, -5e5, 0, 5e5, 1e6},
     {"−1000000", "−500000", "0", "500000", "1000000"}},
    {"NoLength", {3, 3}, false, {}, {}},
    {"Infinite", {0, std::numeric_limits<double>::infinity()}, false, {}, {}},
};
// clang-format on

TEST_P(AxisTicksTest, MarksTheMultiplesOfARoundStep) {
  const TicksCase& c = GetParam();
  const std::vector<AxisTick> ticks = AxisTicks(c.range, c.angles);
  ASSERT_EQ(ticks.size(), c.values.size());
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_NEAR(ticks[i].value, c.values[i], 1e-9 * std::max(1.0, std::fabs(c.values[i])));
    EXPECT_EQ(ticks[i].text, c.texts[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Axes, AxisTicksTest, ::testing::ValuesIn(TickCases),
                         [](const ::testing::TestParamInfo<TicksCase>& info) {
                           return std::string(info.param.name);
                         });

// However long or short the axis, a dozen marks at most, all on it, rising.
TEST(GraphData, AxisTicksStayFewOnEveryRange) {
  for (double end : {1e-320, 1e-300, 1e-5, 0.7, 3.0, 19.2, 1e4, 1e6, 1e300}) {
    for (const AxisRange range : {AxisRange{0, end}, AxisRange{-end, end}, AxisRange{-end, 0}}) {
      SCOPED_TRACE(testing::Message() << range.min << " .. " << range.max);
      const std::vector<AxisTick> ticks = AxisTicks(range, false);
      EXPECT_LE(ticks.size(), 13u);
      for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_GE(ticks[i].value, range.min);
        EXPECT_LE(ticks[i].value, range.max);
        if (i > 0) {
          EXPECT_LT(ticks[i - 1].value, ticks[i].value);
        }
      }
    }
  }
}

// The count of points in words, as Russian says it, and a long list cut at
// twenty with the rest counted.
TEST_F(GraphDataTest, TheDescriptionCountsThePointsInWords) {
  const std::pair<int, const char*> counts[] = {
      {1, "1 точка:"},   {2, "2 точки:"},   {4, "4 точки:"},     {5, "5 точек:"},
      {11, "11 точек:"}, {12, "12 точек:"}, {14, "14 точек:"},   {21, "21 точка:"},
      {22, "22 точки:"}, {25, "25 точек:"}, {111, "111 точек:"}, {102, "102 точки:"}};
  for (auto [count, words] : counts) {
    SCOPED_TRACE(count);
    Journal j;
    for (int i = 0; i < count; ++i) j.rows.push_back({40, 45, 0.68, 19.0 + i, std::nullopt});
    const std::string text = GraphDescription(MakeGraph(GraphKind::RangeByAngle, j));
    EXPECT_EQ(text.rfind(words, 0), 0u) << text;
    const size_t listed = std::count(text.begin(), text.end(), ';');  // points after the first
    EXPECT_EQ(listed, static_cast<size_t>(std::min(count, 20)) + (count > 20 ? 1 : 0)) << text;
    if (count > 20) {
      EXPECT_NE(text.find("; и ещё " + std::to_string(count - 20) + "; теория"), std::string::npos)
          << text;
    }
  }
  // No rows: no points, and no theory without a speed to draw it for.
  EXPECT_EQ(GraphDescription(MakeGraph(GraphKind::TimeByAngle, Journal{})), "нет точек");
}

struct AxisEndCase {
  const char* name;
  double value, end;
};

void PrintTo(const AxisEndCase& c, std::ostream* os) { *os << c.value << " -> " << c.end; }

class NiceAxisEnds : public ::testing::TestWithParam<AxisEndCase> {};

TEST_P(NiceAxisEnds, AreOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen) {
  EXPECT_DOUBLE_EQ(NiceAxisEnd(GetParam().value), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NiceAxisEnds,
    ::testing::Values(AxisEndCase{"Zero", 0, 1}, AxisEndCase{"Negative", -3, 1},
                      AxisEndCase{"BelowOne", 0.7, 1}, AxisEndCase{"One", 1, 1},
                      AxisEndCase{"JustAboveOne", 1.01, 2}, AxisEndCase{"TwoAndAHalf", 2.2, 2.5},
                      AxisEndCase{"Five", 3, 5}, AxisEndCase{"Twenty", 19.2, 20},
                      AxisEndCase{"TwentyFiveItself", 25, 25}, AxisEndCase{"Hundred", 51, 100},
                      AxisEndCase{"Thousand", 960, 1000}, AxisEndCase{"Million", 1e6, 1e6},
                      AxisEndCase{"SmallFraction", 0.012, 0.02},
                      AxisEndCase{"Subnormal", 1e-320, 1e-320}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab::journal
