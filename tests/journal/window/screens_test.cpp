// The journal on the fake screen of the test list's run (the offscreen
// platform's screen configuration gives its size and the desktop's scale):
// opened with Ctrl+J beside the lab, both frames are on the screen, the lab is
// not covered where the screen has the room for both (nor its controls where
// it has the room for the journal beside them), and the whole journal shows
// and is usable: no part smaller than it needs, no label, heading, title,
// menu or tool bar button cut short.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>

#include "journal/charts/graph_chart.h"
#include "journal/window/chart_view.h"
#include "journal/window/graph_panel.h"
#include "model/lab_layout.h"
#include "tests/journal/window/journal_fixture.h"

namespace lab_test {
namespace {

using lab::journal::GraphKind;

class ScreensTest : public JournalTest {
 protected:
  void SetUp() override {
    lab::journal::Journal journal;
    // Two speeds, so that every part shows: the speed list too.
    journal.rows = {{40, 45, 0.68, 19.5, 4.7},
                    {40, 30, 0.48, 16.5, std::nullopt},
                    {30, 45, 0.52, 10.7, 2.7},
                    {40, -30, 0.1, -2.5, std::nullopt}};
    Journal().SetJournal(journal, QString(), false);
    QCoreApplication::processEvents();
  }

  QRect Available() { return Lab()->screen()->availableGeometry(); }
  QRect LabControls() {
    return QRect(Lab()->mapToGlobal(QPoint(lab::ControlsBox.left, lab::ControlsBox.top)),
                 QSize(lab::ControlsBox.width, lab::ControlsBox.height));
  }
  // The journal's smallest frame: its one-column arrangement's, framed as
  // the lab is.
  QSize NarrowestFrame() {
    const QSize frame = Lab()->frameGeometry().size() - Lab()->size();
    return Journal().ArrangementMinimums()[2] + frame;
  }
};

TEST_F(ScreensTest, BothWindowsAreOnTheScreenAndTheLabInViewWhereThereIsRoom) {
  const QRect available = Available();
  const QRect lab = Lab()->frameGeometry();
  const QRect journal = Journal().frameGeometry();
  SCOPED_TRACE(testing::Message() << "screen " << available.width() << " x " << available.height()
                                  << ", lab at " << lab.x() << "," << lab.y() << ", journal "
                                  << journal.x() << "," << journal.y() << " " << journal.width()
                                  << " x " << journal.height());
  EXPECT_TRUE(available.contains(lab));
  EXPECT_TRUE(available.contains(journal));
  const QSize narrowest = NarrowestFrame();
  const bool roomBeside = available.width() >= lab.width() + narrowest.width();
  const bool roomUnder = available.bottom() - lab.bottom() >= narrowest.height() ||
                         lab.top() - available.top() >= narrowest.height();
  const bool roomBesideControls = LabControls().left() - available.left() >= narrowest.width();
  if (roomBeside || roomUnder) {
    EXPECT_FALSE(journal.intersects(lab)) << "the journal covers the lab";
  } else if (roomBesideControls) {
    EXPECT_FALSE(journal.intersects(LabControls())) << "the journal covers the lab's controls";
  }
  // The lab's controls as the lab lays them out: its two group boxes.
  EXPECT_EQ(Lab()->GroupBox1->geometry().united(Lab()->GroupBox2->geometry()),
            QRect(lab::ControlsBox.left, lab::ControlsBox.top, lab::ControlsBox.width,
                  lab::ControlsBox.height));
}

TEST_F(ScreensTest, TheWholeJournalShowsAndNothingIsCutShort) {
  lab::journal::JournalWindow& journal = Journal();
  const auto minimum = journal.ArrangementMinimums()[static_cast<size_t>(journal.Arrangement())];
  EXPECT_GE(journal.width(), minimum.width());
  EXPECT_GE(journal.height(), minimum.height());

  // The parts a pupil works with are there.
  const QWidget* parts[] = {
      journal.PupilField(), journal.ClassField(),       journal.Table(),
      journal.Summary(),    journal.ConclusionsField(), journal.Graphs()->SpeedChoice()};
  for (const QWidget* part : parts) {
    SCOPED_TRACE(part->metaObject()->className());
    EXPECT_TRUE(part->isVisible());
    EXPECT_GE(part->width(), part->minimumSizeHint().width());
  }
  // Labels in one line show all of their text.
  for (QLabel* label : journal.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->wordWrap()) continue;
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_GE(label->width(), label->sizeHint().width());
  }
  // Each heading of the table is whole, with its sort arrow beside it.
  QHeaderView* header = journal.Table()->horizontalHeader();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const int arrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
  for (int section = 0; section < header->count(); ++section) {
    const QString text = journal.Model()->headerData(section, Qt::Horizontal).toString();
    SCOPED_TRACE(text.toStdString());
    EXPECT_GE(header->sectionSize(section),
              header->fontMetrics().horizontalAdvance(text) + 3 * margin + arrow);
  }
  // Every menu and every tool bar button is on the screen, none behind an
  // extension button.
  for (QAction* menu : journal.menuBar()->actions()) {
    SCOPED_TRACE(menu->text().toStdString());
    const QRect at = journal.menuBar()->actionGeometry(menu);
    EXPECT_TRUE(journal.menuBar()->rect().contains(at) && !at.isEmpty());
  }
  for (QToolBar* bar : journal.findChildren<QToolBar*>()) {
    if (!bar->isVisible()) continue;
    for (QAction* action : bar->actions()) {
      if (action->isSeparator()) continue;
      SCOPED_TRACE(action->text().toStdString());
      QWidget* button = bar->widgetForAction(action);
      EXPECT_TRUE(button != nullptr && button->isVisible());
    }
  }
  // Each chart's title, line by line, and its axes' titles fit the chart.
  for (GraphKind kind : lab::journal::GraphKinds) {
    lab::journal::ChartView* view = journal.Graphs()->View(kind);
    QChart* chart = view->chart();
    SCOPED_TRACE(chart->title().toStdString());
    if (journal.Graphs()->Tabbed())
      journal.Graphs()->Tabs()->setCurrentWidget(view);  // a tab shows its chart
    ASSERT_TRUE(view->isVisible());
    QCoreApplication::processEvents();
    // The chart lays its title out within its layout's and its own margins.
    const QFontMetrics titleFont(chart->titleFont());
    qreal left = 0, top = 0, right = 0, bottom = 0;
    chart->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const double room =
        chart->size().width() - left - right - chart->margins().left() - chart->margins().right();
    // The title, as a text document of its lines in the title's font (the
    // document's margins too), fits; each line of it on its own too.
    QTextDocument title;
    title.setDefaultFont(chart->titleFont());
    title.setHtml(chart->title());
    EXPECT_LE(title.idealWidth(), room);
    const lab::journal::GraphData graph =
        MakeGraph(kind, journal.CurrentJournal(), journal.Graphs()->ShownSpeed());
    QStringList lines = lab::journal::TitleLines(graph);
    lines << QString::fromStdString(graph.shows);
    for (const QString& line : lines)
      EXPECT_LE(titleFont.horizontalAdvance(line), room) << line.toStdString();
    const QRectF plot = chart->plotArea();
    auto* x = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* y = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(x && y);
    EXPECT_LE(QFontMetrics(x->titleFont()).horizontalAdvance(x->titleText()), plot.width());
    EXPECT_LE(QFontMetrics(y->titleFont()).horizontalAdvance(y->titleText()), plot.height());
  }
  // The tabs, where the graphs are in tabs: each whole, none scrolled away.
  if (journal.Graphs()->Tabbed()) {
    QTabBar* tabs = journal.Graphs()->Tabs()->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
      SCOPED_TRACE(tabs->tabText(i).toStdString());
      EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i)));
      EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
    }
  }
}

TEST_F(ScreensTest, AResizeTakesTheWidestArrangementThatFits) {
  lab::journal::JournalWindow& journal = Journal();
  const auto minimum = journal.ArrangementMinimums();
  using lab::journal::JournalArrangement;
  struct Case {
    QSize size;
    JournalArrangement arrangement;
  } cases[] = {
      {minimum[0], JournalArrangement::Wide},
      {minimum[0] - QSize(1, 0), JournalArrangement::Medium},
      {minimum[1], JournalArrangement::Medium},
      {minimum[1] - QSize(0, 1), JournalArrangement::Narrow},
      {minimum[2], JournalArrangement::Narrow},
      {minimum[0] + QSize(200, 100), JournalArrangement::Wide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
    journal.resize(c.size);
    QCoreApplication::processEvents();
    EXPECT_EQ(journal.Arrangement(), c.arrangement);
    // The graphs in tabs but in the widest; one column only in the narrowest.
    EXPECT_EQ(journal.Graphs()->Tabbed(), c.arrangement != JournalArrangement::Wide);
    EXPECT_TRUE(journal.Table()->isVisible());
    EXPECT_TRUE(journal.Graphs()->View(GraphKind::RangeByAngle)->isVisible());
  }
  // The window is never smaller than its one-column arrangement.
  EXPECT_EQ(journal.minimumSize(), minimum[2]);
}

}  // namespace
}  // namespace lab_test
