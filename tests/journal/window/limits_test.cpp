// Every value the journal accepts draws at once: a journal opened with a
// row at one of the limits, and each limit typed into a cell, end with the
// four charts painted, their axes over the value and a handful of marks.
// A chart that makes a mark per old tick interval over a new range of a
// million never finishes painting: the fault shows as a test that never
// ends, which the test list's TIMEOUT stops.

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "journal/charts/graph_chart.h"
#include "journal/file/journal_file.h"
#include "journal/window/graph_panel.h"
#include "tests/journal/window/journal_fixture.h"

namespace lab_test {
namespace {

using lab::journal::GraphKind;
using lab::journal::JournalColumn;
using lab::journal::Measurement;

// A reading a pupil may write: 40 cm/s at 45°, the landing's L and the
// top's H near the theory.
const Measurement Plain{40, 45, 0.68, 19.5, 4.7};

struct LimitCase {
  const char* name;
  JournalColumn column;
  const char* typed;  // the limit as the pupil types it
  double value;
  // The graph that shows the value and the axis it lies on.
  GraphKind graph;
  Qt::Orientation axis;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.name; }

// clang-format off
const LimitCase Limits[] = {
    {"RangeMillion",         JournalColumn::Range,  "1000000",  1e6,  GraphKind::RangeByAngle,  Qt::Vertical},
    {"RangeMinusMillion",    JournalColumn::Range,  "-1000000", -1e6, GraphKind::RangeByAngle,  Qt::Vertical},
    {"RangeTypedWithMinus",  JournalColumn::Range,  "−1000000", -1e6, GraphKind::RangeBySpeed,  Qt::Vertical},
    {"HeightMillion",        JournalColumn::Height, "1000000",  1e6,  GraphKind::HeightByAngle, Qt::Vertical},
    {"HeightMinusMillion",   JournalColumn::Height, "-1000000", -1e6, GraphKind::HeightByAngle, Qt::Vertical},
    {"TimeMillion",          JournalColumn::Time,   "1000000",  1e6,  GraphKind::TimeByAngle,   Qt::Vertical},
    {"SpeedThousand",        JournalColumn::Speed,  "1000",     1000, GraphKind::RangeBySpeed,  Qt::Horizontal},
    {"SpeedTiny",            JournalColumn::Speed,  "1e-300",   1e-300, GraphKind::RangeBySpeed, Qt::Horizontal},
    {"AngleNinety",          JournalColumn::Angle,  "90",       90,   GraphKind::HeightByAngle, Qt::Horizontal},
    {"AngleMinusNinety",     JournalColumn::Angle,  "-90",      -90,  GraphKind::TimeByAngle,   Qt::Horizontal},
};
// clang-format on

// The value's quantity set to the limit in the plain row.
Measurement WithLimit(const LimitCase& c) {
  Measurement row = Plain;
  lab::journal::SetValue(row, lab::journal::ColumnQuantity(c.column), c.value);
  return row;
}

class LimitsTest : public JournalTest, public ::testing::WithParamInterface<LimitCase> {
 protected:
  // Lays out and paints every chart as the screen would show it now.
  void PaintCharts() {
    for (GraphKind kind : lab::journal::GraphKinds) {
      auto* view =
          qobject_cast<QChartView*>(Journal().Graphs()->Chart(kind)->scene()->views().value(0));
      ASSERT_NE(view, nullptr);
      EXPECT_FALSE(view->grab().isNull());
    }
  }

  void ExpectOnTheAxis(const LimitCase& c) {
    QChart* chart = Journal().Graphs()->Chart(c.graph);
    auto* axis = qobject_cast<QCategoryAxis*>(chart->axes(c.axis).value(0));
    ASSERT_NE(axis, nullptr);
    // The axis reaches the value (a round end past it at most ten times on).
    EXPECT_LE(axis->min(), c.value);
    EXPECT_GE(axis->max(), c.value);
    const double end = c.value < 0 ? -axis->min() : axis->max();
    EXPECT_LE(end, 10 * std::fabs(c.value));
    // A handful of marks, whatever the range.
    for (GraphKind kind : lab::journal::GraphKinds)
      for (QAbstractAxis* each : Journal().Graphs()->Chart(kind)->axes()) {
        const int marks = qobject_cast<QCategoryAxis*>(each)->count();
        EXPECT_LE(marks, 13) << "graph " << static_cast<int>(kind);
      }
  }
};

TEST_P(LimitsTest, AJournalOpenedAtTheLimitDrawsAtOnce) {
  const LimitCase& c = GetParam();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("limit.lab.json"));
  lab::journal::Journal journal;
  journal.rows = {WithLimit(c)};
  ASSERT_EQ(lab::journal::SaveJournal(journal, path), QString());
  ASSERT_TRUE(Journal().OpenFile(path));
  PaintCharts();
  ExpectOnTheAxis(c);
}

TEST_P(LimitsTest, TheLimitTypedIntoACellDrawsAtOnce) {
  const LimitCase& c = GetParam();
  lab::journal::Journal journal;
  journal.rows = {Plain};
  Journal().SetJournal(journal, QString(), false);
  PaintCharts();  // the plain row's ranges first: the limit changes them
  TypeIntoCell(0, c.column, QString::fromUtf8(c.typed));
  ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes()[0].text.toStdString();
  ASSERT_EQ(lab::journal::ValueOf(Journal().Model()->Rows().at(0),
                                  lab::journal::ColumnQuantity(c.column)),
            c.value);
  PaintCharts();
  ExpectOnTheAxis(c);
}

INSTANTIATE_TEST_SUITE_P(EveryLimit, LimitsTest, ::testing::ValuesIn(Limits),
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lab_test
