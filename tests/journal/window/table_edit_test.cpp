// The journal's table with real keys and clicks: typed values follow the
// locale's decimal separator, a value that is not a number of its column or
// lies outside the limits is refused in place with a Russian box and the
// cell keeps its value; the headings sort the rows, Delete removes one.

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <QRegularExpression>
#include <ostream>
#include <string>

#include "journal/charts/graph_chart.h"
#include "journal/window/graph_panel.h"
#include "journal/window/journal_table_model.h"
#include "model/number_text.h"
#include "tests/journal/window/journal_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/input.h"

namespace lab_test {
namespace {

using lab::journal::JournalColumn;
using lab::journal::Measurement;

class TableEditTest : public JournalTest {
 protected:
  void Show(std::vector<Measurement> rows) {
    lab::journal::Journal journal;
    journal.rows = std::move(rows);
    Journal().SetJournal(journal, QString(), false);
  }
};

struct TypedCase {
  const char* separator;
  JournalColumn column;
  const char* typed;
  bool accepted;
  std::optional<double> value;  // what the cell holds after
  const char* shown;            // what the cell shows after
};

// The columns a pupil types into, by name.
std::string ColumnName(JournalColumn column) {
  switch (column) {
    case JournalColumn::Speed: return "Speed";
    case JournalColumn::Angle: return "Angle";
    case JournalColumn::Time: return "Time";
    case JournalColumn::Range: return "Range";
    case JournalColumn::Height: return "Height";
    default: return "Column" + std::to_string(static_cast<int>(column));
  }
}

void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << ColumnName(c.column) << " " << CaseName(c.typed) << " with " << c.separator;
}

const std::optional<double> none;
const TypedCase TypedCases[] = {
    {",", JournalColumn::Range, "19,5", true, 19.5, "19,5"},
    {".", JournalColumn::Range, "19.5", true, 19.5, "19.5"},
    {",", JournalColumn::Height, " 4,70 ", true, 4.7, "4,7"},
    {",", JournalColumn::Range, "-0,5", true, -0.5, "−0,5"},  // shown with the minus sign
    {",", JournalColumn::Range, "−0,5", true, -0.5, "−0,5"},  // and read back
    {",", JournalColumn::Range, "", true, none, ""},          // not measured after all
    {",", JournalColumn::Angle, "30", true, 30, "30"},
    {",", JournalColumn::Range, "19.5", false, 19, "19"},  // the other separator
    {".", JournalColumn::Range, "19,5", false, 19, "19"},
    {",", JournalColumn::Range, "девятнадцать", false, 19, "19"},
    {",", JournalColumn::Range, "2000000", false, 19, "19"},
    {",", JournalColumn::Time, "", false, 0.7, "0,7"},  // t is always known
    {",", JournalColumn::Speed, "0", false, 40, "40"},
    {",", JournalColumn::Angle, "-91", false, 45, "45"},
};

class TypedValue : public TableEditTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedValue, FollowsTheSeparatorOrIsRefusedInPlace) {
  const TypedCase& c = GetParam();
  lab::SetDecimalSeparator(c.separator);
  Show({{40, 45, 0.7, 19, std::nullopt}});
  const QString deviationBefore = CellText(0, JournalColumn::RangeDeviation);
  boxes_.Clear();
  TypeIntoCell(0, c.column, QString::fromUtf8(c.typed));
  const Measurement& row = Journal().Model()->Rows().at(0);
  const lab::journal::Quantity q = lab::journal::ColumnQuantity(c.column);
  EXPECT_EQ(lab::journal::ValueOf(row, q), c.value);
  EXPECT_EQ(CellText(0, c.column), QString::fromUtf8(c.shown));
  EXPECT_EQ(Journal().isWindowModified(), c.accepted);
  if (c.accepted) {
    EXPECT_TRUE(boxes_.Boxes().empty());
  } else {
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const SeenBox& box = boxes_.Boxes()[0];
    EXPECT_EQ(box.caption, "Журнал измерений");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.okOnly);
    // A Russian sentence, not an empty box or Qt's English.
    EXPECT_TRUE(box.text.contains(QRegularExpression("[А-Яа-я]{4}"))) << box.text.toStdString();
    EXPECT_EQ(CellText(0, JournalColumn::RangeDeviation), deviationBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, TypedValue, ::testing::ValuesIn(TypedCases), [](const auto& info) {
  return ColumnName(info.param.column) + (*info.param.separator == ',' ? "_Comma_" : "_Point_") +
         CaseName(info.param.typed);
});

TEST_F(TableEditTest, ANewAngleMovesTheRowsDeviation) {
  lab::SetDecimalSeparator(",");
  // 19 cm at 45° is 0.7 % off, at 30° more.
  Show({{40, 45, 0.7, 19, std::nullopt}});
  const QString at45 = CellText(0, JournalColumn::RangeDeviation);
  TypeIntoCell(0, JournalColumn::Angle, "30");
  EXPECT_NE(CellText(0, JournalColumn::RangeDeviation), at45);
}

TEST_F(TableEditTest, DeviationsAreComputedNotTyped) {
  Show({{40, 45, 0.7, 19, std::nullopt}});
  QTableView* table = Journal().Table();
  const QModelIndex cell = Cell(0, JournalColumn::RangeDeviation);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(cell).center());
  QTest::keyClick(table, Qt::Key_F2);
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  EXPECT_FALSE(CellText(0, JournalColumn::RangeDeviation).isEmpty());
  EXPECT_EQ(CellText(0, JournalColumn::HeightDeviation), "");  // H not measured
}

std::vector<double> Angles(const lab::journal::JournalWindow& journal) {
  std::vector<double> out;
  for (const Measurement& row : journal.CurrentJournal().rows) out.push_back(row.angle);
  return out;
}

TEST_F(TableEditTest, HeadingsSortTheRowsAndDeleteRemovesOne) {
  Show({{40, 45, 0.7, 19, std::nullopt},
        {40, 30, 0.48, 16, std::nullopt},
        {40, 60, 0.83, 16.5, std::nullopt}});
  QTableView* table = Journal().Table();
  QHeaderView* header = table->horizontalHeader();
  const int angle = static_cast<int>(JournalColumn::Angle);
  auto clickHeading = [&] {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(angle) + 5, header->height() / 2));
  };
  clickHeading();
  const std::vector<double> ascending = Angles(Journal());
  clickHeading();
  const std::vector<double> descending = Angles(Journal());
  EXPECT_EQ(ascending, (std::vector<double>{30, 45, 60}));
  EXPECT_EQ(descending, (std::vector<double>{60, 45, 30}));
  EXPECT_TRUE(Journal().isWindowModified());  // the order is the file's

  // Delete on the row of 45°.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(Cell(1, JournalColumn::Speed)).center());
  QTest::keyClick(table, Qt::Key_Delete);
  EXPECT_EQ(Angles(Journal()), (std::vector<double>{60, 30}));
  // The graphs follow: two points left on L(α).
  EXPECT_EQ(
      lab::journal::MeasuredSeries(Journal().Graphs()->Chart(lab::journal::GraphKind::RangeByAngle))
          ->count(),
      2);
}

}  // namespace
}  // namespace lab_test
