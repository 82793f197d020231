// What a row may hold, how rows sort and which speeds they hold.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "journal/model/journal_column.h"
#include "journal/model/row_order.h"
#include "journal/model/speed_choice.h"
#include "journal/model/value_limits.h"
#include "tests/support/case_name.h"

namespace lab::journal {
namespace {

// Checks the bounds on a row's values, the order rows take when sorted by a column, and the speeds
// a journal holds. The bounds come from a table that feeds one parameterised test, whose case
// names are built from the quantity and the value. The sorting tests reorder the rows of their
// fixture in place and read the result back as a list of one column's values. NaN stands for an
// empty cell in those lists and is also one of the values no quantity may take.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct LimitCase {
  Quantity q;
  double value;
  bool allowed;
};

// Serves both the printed parameter and the test's name, so it returns plain letters only. The
// final return covers a value outside the enumerators.
std::string QuantityName(Quantity q) {
  switch (q) {
    case Quantity::Speed: return "Speed";
    case Quantity::Angle: return "Angle";
    case Quantity::Time: return "Time";
    case Quantity::Range: return "Range";
    case Quantity::Height: return "Height";
  }
  return "Unknown";
}

// The value to its last digit, as a name can spell it.
std::string ValueName(double value) {
  // 17 significant digits tell any two doubles apart: 1000 and the next double,
  // 1000.0000000000001, get different texts. The longest such text has 24 characters, so 32 bytes
  // hold it with its terminator.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return lab_test::CaseName(text);
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages instead of
// dumping the bytes.
void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << QuantityName(c.q) << " " << ValueName(c.value);
}

// Values on a bound are paired with values just past it, which tells an inclusive bound from an
// exclusive one. Speed excludes 0 but takes 1e-300, and includes 1000 but not the next double.
std::vector<LimitCase> LimitCases() {
  // clang-format off
  const LimitCase cases[] = {
      {Quantity::Speed, 0, false}, {Quantity::Speed, 1e-300, true},
      {Quantity::Speed, 1000, true}, {Quantity::Speed, std::nextafter(1000.0, 2000.0), false},
      {Quantity::Speed, -40, false},
      {Quantity::Angle, -90, true}, {Quantity::Angle, 90, true},
      {Quantity::Angle, std::nextafter(90.0, 100.0), false}, {Quantity::Angle, -90.5, false},
      {Quantity::Time, 0, true}, {Quantity::Time, -1e-300, false},
      {Quantity::Time, 1e6, true}, {Quantity::Time, 1e6 + 1e-6, false},
      {Quantity::Range, -1e6, true}, {Quantity::Range, 1e6, true},
      {Quantity::Range, -1e6 - 1e-6, false},
      {Quantity::Height, 1e6 + 1e-6, false}, {Quantity::Height, -3, true},
  };
  // clang-format on
  return {std::begin(cases), std::end(cases)};
}

class ValueLimitsAt : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ValueLimitsAt, AndBeyondEachBound) {
  // CheckValue returns the problem, so an empty result means the value is allowed.
  EXPECT_EQ(!CheckValue(GetParam().q, GetParam().value).has_value(), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Bounds, ValueLimitsAt, ::testing::ValuesIn(LimitCases()),
                         [](const auto& info) {
                           // The quantity is needed in the name: 1e6 is tried for both Time and
                           // Range, and names within a suite must be unique.
                           return QuantityName(info.param.q) + "_" + ValueName(info.param.value);
                         });

// Not a number, and the infinities: never a value of any quantity.
TEST(ValueLimits, NoQuantityTakesANaNOrAnInfinity) {
  // NaN compares false with every bound, so a check asking only "below or above?" would let it
  // through.
  for (Quantity q :
       {Quantity::Speed, Quantity::Angle, Quantity::Time, Quantity::Range, Quantity::Height})
    for (double bad : {NaN, Inf, -Inf}) EXPECT_TRUE(CheckValue(q, bad)) << bad;
}

TEST(ValueLimits, RowNamesItsFirstBadValueAndSkipsEmptyOnes) {
  EXPECT_FALSE(CheckRow({40, 45, 0.7, std::nullopt, std::nullopt}));
  // Both 95° and -1 s are out of bounds here; the message must name the angle, which comes first
  // in the row.
  const std::optional<std::string> problem = CheckRow({40, 95, -1, 19.5, std::nullopt});
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("Угол"), std::string::npos) << *problem;
  // The empty range must not end the check, since the height after it is beyond 1e6.
  EXPECT_TRUE(CheckRow({40, 45, 0.7, std::nullopt, 2e6}));
}

// Four rows whose values put them in different orders by each column.
class RowOrderTest : public ::testing::Test {
 protected:
  // Rows 0 and 3 share speed, angle and time, so only the range and height tell them apart.
  std::vector<Measurement> rows = {
      {40, 45, 0.70, 19.5, std::nullopt},  // 0
      {30, 60, 0.84, std::nullopt, 7.0},   // 1
      {40, 15, 0.28, 10.6, 1.0},           // 2
      {40, 45, 0.70, 19.0, 4.8},           // 3
  };
  std::vector<double> Column(JournalColumn c) const {
    std::vector<double> out;
    for (const Measurement& r : rows) out.push_back(ColumnValue(r, c).value_or(NaN));
    return out;
  }
  // NaN is unequal to itself, so comparing the vectors with == would fail wherever a cell is
  // empty.
  static bool SameList(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
  }
};

TEST_F(RowOrderTest, BothWaysWithEmptyCellsLast) {
  SortRows(rows, JournalColumn::Range, true);
  EXPECT_TRUE(SameList(Column(JournalColumn::Range), {10.6, 19.0, 19.5, NaN}));
  // Descending is not ascending reversed: the empty cell stays at the end.
  SortRows(rows, JournalColumn::Range, false);
  EXPECT_TRUE(SameList(Column(JournalColumn::Range), {19.5, 19.0, 10.6, NaN}));
  SortRows(rows, JournalColumn::Height, false);
  EXPECT_TRUE(SameList(Column(JournalColumn::Height), {7.0, 4.8, 1.0, NaN}));
}

TEST_F(RowOrderTest, EqualValuesKeepTheirOrder) {
  SortRows(rows, JournalColumn::Speed, true);
  EXPECT_TRUE(SameList(Column(JournalColumn::Range), {NaN, 19.5, 10.6, 19.0}));
  SortRows(rows, JournalColumn::Angle, false);  // 60, then the two 45s as they were, then 15
  // Reversing an ascending order would put 19.0 before 19.5, so a descending sort must keep ties
  // in place itself.
  EXPECT_TRUE(SameList(Column(JournalColumn::Range), {NaN, 19.5, 19.0, 10.6}));
}

TEST_F(RowOrderTest, ByDeviationSortsByTheDeviationNotTheValue) {
  // The deviations are about -1.0 % for 19.0, +1.6 % for 19.5 and +10.4 % for 10.6, while sorting
  // by value would put 10.6 first.
  SortRows(rows, JournalColumn::RangeDeviation, true);
  // Theory at 40 cm/s: 19.2 cm at 45°, 9.6 cm at 15°; row 1 has no range.
  EXPECT_TRUE(SameList(Column(JournalColumn::Range), {19.0, 19.5, 10.6, NaN}));
}

TEST(SpeedChoice, DistinctSpeedsAndTheDefault) {
  Journal journal;
  EXPECT_TRUE(DistinctSpeeds(journal).empty());
  EXPECT_FALSE(DefaultSpeed(journal));

  // 40 typed once, then read back as 40 plus a last bit: one speed.
  journal.rows = {{40, 45, 0.7, {}, {}},
                  {30, 45, 0.54, {}, {}},
                  {std::nextafter(40.0, 41.0), 30, 0.5, {}, {}},
                  {30, 60, 0.8, {}, {}},
                  {10, 45, 0.2, {}, {}}};
  EXPECT_EQ(DistinctSpeeds(journal), (std::vector<double>{10, 30, 40}));
  // The tie exists only if both forms of 40 are counted as one speed; counted apart, 30 would win
  // with two rows.
  EXPECT_EQ(*DefaultSpeed(journal), 40);  // two rows each: the higher speed
  journal.rows.push_back({30, 15, 0.3, {}, {}});
  EXPECT_EQ(*DefaultSpeed(journal), 30);  // the most rows
}

}  // namespace
}  // namespace lab::journal
