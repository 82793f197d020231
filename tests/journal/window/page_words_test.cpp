// The desktop journal and the web page say the same: the page's core
// (web/core/journal_api.h, as the page calls it) is asked about the journal
// the desktop window shows, and every text of the window's table, summary
// and charts is held to its answer. A word changed on one side only, or a
// sentence put together again in the window, fails here.

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "journal/file/journal_file.h"
#include "journal/format/json_reader.h"
#include "journal/graphs/graph_data.h"
#include "journal/window/chart_view.h"
#include "journal/window/graph_panel.h"
#include "tests/journal/window/journal_fixture.h"
#include "web/core/journal_api.h"

namespace lab_test {
namespace {

using lab::journal::GraphKind;
using lab::journal::GraphKinds;
using lab::journal::JsonValue;

// A journal of each kind of cell: a landing, a top, a flight stopped in the
// air, negative values, an empty cell.
constexpr const char* JournalJson =
    R"({"format": "projectile-lab-journal", "version": 2, "pupil": "", "class": "",
        "conclusions": "", "rows": [
        {"speed": 40, "angle": 45, "time_s": 0.7, "range_cm": 19.5, "height_cm": null,
         "moment": "landing"},
        {"speed": 40, "angle": 30, "time_s": 0.25, "range_cm": null, "height_cm": 2.5,
         "moment": "top"},
        {"speed": 40, "angle": -30, "time_s": 0.1, "range_cm": 3.5, "height_cm": -1.5,
         "moment": "in_flight"},
        {"speed": 12.5, "angle": 45, "time_s": 0.2, "range_cm": 1.75, "height_cm": null,
         "moment": "landing"}]})";

class PageWordsTest : public JournalTest {
 protected:
  void SetUp() override {
    const lab::journal::JsonReadResult journal = lab::journal::ReadJson(JournalJson);
    ASSERT_TRUE(journal.value) << journal.problem;
    journal_ = *journal.value;
    const lab::journal::LoadResult opened =
        lab::journal::ParseJournal(QByteArray(JournalJson), QStringLiteral("a.lab.json"));
    ASSERT_TRUE(opened.journal) << opened.error.toStdString();
    Journal().SetJournal(*opened.journal, QString(), false);
  }

  // The page's core's answer to a call, with the journal above.
  JsonValue Ask(const std::string& call) {
    const std::string request =
        R"({"call": ")" + call + R"(", "journal": )" + std::string(JournalJson) + "}";
    const lab::journal::JsonReadResult answer =
        lab::journal::ReadJson(lab::web::JournalCall(request));
    EXPECT_TRUE(answer.value) << answer.problem;
    EXPECT_EQ(answer.value->Find("fault"), nullptr) << answer.value->Find("fault")->text;
    return *answer.value;
  }

  static QString Text(const JsonValue& value) { return QString::fromStdString(value.text); }

  JsonValue journal_;
};

TEST_F(PageWordsTest, TheTableSaysWhatThePageSays) {
  const JsonValue view = Ask("view");
  const JsonValue texts = Ask("texts");
  QTableView* table = Journal().Table();
  QAbstractItemModel* model = table->model();
  const std::vector<JsonValue>& headings = texts.Find("headings")->items;
  ASSERT_EQ(static_cast<int>(headings.size()), model->columnCount());
  for (int c = 0; c < model->columnCount(); ++c)
    EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), Text(headings[c]));

  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
  ASSERT_NE(cells, nullptr);
  const std::vector<JsonValue>& rows = view.Find("rows")->items;
  ASSERT_EQ(static_cast<int>(rows.size()), model->rowCount());
  for (int r = 0; r < model->rowCount(); ++r) {
    for (int c = 0; c < model->columnCount(); ++c) {
      SCOPED_TRACE("row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1));
      const QModelIndex index = model->index(r, c);
      EXPECT_EQ(index.data(Qt::DisplayRole).toString(), Text(rows[r].Find("cells")->items[c]));
      EXPECT_EQ(cells->cellAt(r, c)->text(QAccessible::Name),
                Text(rows[r].Find("spoken")->items[c]));
      const JsonValue& tip = rows[r].Find("tips")->items[c];
      if (tip.kind == JsonValue::Kind::Null)
        EXPECT_FALSE(index.data(Qt::ToolTipRole).isValid());
      else
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), Text(tip));
    }
  }
  EXPECT_EQ(Journal().Summary()->text(), Text(*view.Find("summaryText")));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Journal().Summary())->text(QAccessible::Name),
            Text(*texts.Find("summaryName")));
}

TEST_F(PageWordsTest, TheChartsSayWhatThePageSays) {
  const JsonValue view = Ask("view");
  const std::vector<JsonValue>& graphs = view.Find("graphs")->items;
  ASSERT_EQ(graphs.size(), GraphKinds.size());
  for (std::size_t g = 0; g < GraphKinds.size(); ++g) {
    SCOPED_TRACE(graphs[g].Find("kind")->text);
    QAccessibleInterface* chart =
        QAccessible::queryAccessibleInterface(Journal().Graphs()->View(GraphKinds[g]));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name), Text(*graphs[g].Find("name")));
    EXPECT_EQ(chart->text(QAccessible::Description), Text(*graphs[g].Find("description")));
  }
}

}  // namespace
}  // namespace lab_test
