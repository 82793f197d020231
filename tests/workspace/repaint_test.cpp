// What a tick repaints, and how the figures look and stack on the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <map>

#include "tests/support/lab_window.h"
#include "toolkit/colors.h"
#include "toolkit/dot_trace.h"

namespace {

using lab_test::LabWindow;

// Records the region of every paint event that reaches the watched widgets.
class PaintRecorder : public QObject {
 public:
  void Watch(QWidget* widget) { widget->installEventFilter(this); }
  std::map<QObject*, QRegion> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted[watched] += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

class RepaintTest : public ::testing::Test {
 protected:
  RepaintTest() {
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    // The flight runs, but its ticks come from Fire() alone: a real expiry
    // during Settle() on a loaded machine would move the figures twice.
    w->Timer1->SetEnabled(false);
    Settle();
  }
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  QRegion Figures() const {
    QRegion r;
    for (auto* s : {w->Shape1, w->Shape2, w->Shape3, w->Shape4}) r += s->BoundsRect();
    return r;
  }
  LabWindow w;
};

TEST_F(RepaintTest, ATickRepaintsOnlyTheAreasTheFiguresLeftAndEntered) {
  for (int tick = 0; tick < 40; ++tick) {
    SCOPED_TRACE(tick);
    PaintRecorder recorder;
    recorder.Watch(w.get());
    for (QWidget* other :
         std::initializer_list<QWidget*>{w->Panel1, w->Panel2, w->GroupBox1, w->GroupBox2})
      recorder.Watch(other);
    const QRegion before = Figures();
    w->Timer1->Fire();
    const QRegion expected = before + Figures();
    Settle();
    const QRegion painted = recorder.painted[w.get()];
    EXPECT_TRUE((painted - expected).isEmpty()) << "painted outside the figures' boxes: " << [&] {
      std::string s;
      for (const QRect& r : painted - expected)
        s += std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
             "x" + std::to_string(r.height()) + "; ";
      return s;
    }();
    // All of the figures' boxes not covered by a control was repainted.
    QRegion uncovered = expected & w->rect();
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) uncovered -= child->geometry();
    EXPECT_TRUE((uncovered - painted).isEmpty()) << "a figure's old or new box was not repainted";
    for (QWidget* other :
         std::initializer_list<QWidget*>{w->Panel1, w->Panel2, w->GroupBox1, w->GroupBox2})
      EXPECT_FALSE(recorder.painted.count(other))
          << other->metaObject()->className() << " at " << other->x() << "," << other->y();
  }
}

// The path of the flight shown: a tick repaints what it did without the
// path, and the new dot and cross only. The dots lie in the ball's new box;
// the cross at the peak lies where the ball was a tick before, the one at the
// landing under the ball.
TEST_F(RepaintTest, WithThePathShownATickAddsOnlyItsNewDotAndCross) {
  w->Instruments().SetTraceShown(true);
  Settle();
  const lab::DotTrace& trace = w->Instruments().Trace();
  int crosses = 0;
  for (int tick = 0; tick < 40; ++tick) {
    SCOPED_TRACE(tick);
    PaintRecorder recorder;
    recorder.Watch(w.get());
    const QRegion before = Figures();
    const size_t dots = trace.Dots().size(), markers = trace.Markers().size();
    w->Timer1->Fire();
    QRegion added;
    for (size_t i = dots; i < trace.Dots().size(); ++i)
      added += lab::DotTrace::DotBox(trace.Dots()[i]);
    for (size_t i = markers; i < trace.Markers().size(); ++i)
      added += lab::DotTrace::MarkerBox(trace.Markers()[i]);
    crosses += static_cast<int>(trace.Markers().size() - markers);
    const QRegion expected = before + Figures() + added;
    Settle();
    const QRegion painted = recorder.painted[w.get()];
    EXPECT_TRUE((painted - expected).isEmpty()) << "painted beyond the figures and the new dot";
    QRegion uncovered = added & w->rect();
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) uncovered -= child->geometry();
    EXPECT_TRUE((uncovered - painted).isEmpty()) << "the new dot or cross was not repainted";
  }
  EXPECT_EQ(crosses, 2);  // the peak (tick 17) and the landing (tick 35)
}

TEST_F(RepaintTest, ShowingAndHidingThePathRepaintsOnlyItsArea) {
  for (int tick = 0; tick < 20; ++tick) w->Timer1->Fire();
  Settle();
  QRegion area;
  for (const QPoint& dot : w->Instruments().Trace().Dots()) area += lab::DotTrace::DotBox(dot);
  for (const QPoint& cross : w->Instruments().Trace().Markers())
    area += lab::DotTrace::MarkerBox(cross);
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    PaintRecorder recorder;
    recorder.Watch(w.get());
    w->Instruments().SetTraceShown(shown);
    Settle();
    const QRegion painted = recorder.painted[w.get()];
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_TRUE((painted - area.boundingRect()).isEmpty());
  }
}

// «начало» with the path shown clears it: every dot and cross of the old
// path is repainted away (a grab would repaint everything, so only what is
// repainted tells), the ball and the cart where they were and are.
TEST_F(RepaintTest, StartWithThePathShownRepaintsTheOldPathAway) {
  w->Instruments().SetTraceShown(true);
  for (int tick = 0; tick < 40; ++tick) w->Timer1->Fire();  // past the landing
  Settle();
  const lab::DotTrace& trace = w->Instruments().Trace();
  ASSERT_FALSE(trace.Dots().empty());
  ASSERT_EQ(trace.Markers().size(), 2u);
  QRegion path;
  for (const QPoint& dot : trace.Dots()) path += lab::DotTrace::DotBox(dot);
  for (const QPoint& cross : trace.Markers()) path += lab::DotTrace::MarkerBox(cross);
  const QRegion figuresBefore = Figures();

  PaintRecorder recorder;
  recorder.Watch(w.get());
  QTest::mouseClick(w->Button2, Qt::LeftButton);  // начало
  Settle();
  EXPECT_TRUE(trace.Dots().empty());
  QRegion uncovered = (path + figuresBefore + Figures()) & w->rect();
  for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible()) uncovered -= child->geometry();
  const QRegion left = uncovered - recorder.painted[w.get()];
  EXPECT_TRUE(left.isEmpty()) << "not repainted: " << left.rectCount() << " rectangles, within "
                              << left.boundingRect().x() << "," << left.boundingRect().y() << " "
                              << left.boundingRect().width() << "x" << left.boundingRect().height();
}

TEST_F(RepaintTest, FiguresAreWhiteWithABlackOutlineAndTheCartOverTheBall) {
  QTest::mouseClick(w->Button3, Qt::LeftButton);  // stop at rest on the cart
  const QImage image = w->grab().toImage();
  // Ball 0,353 17×17: white centre, black outline at its top and sides.
  EXPECT_EQ(image.pixelColor(8, 361), lab::clWhite);
  EXPECT_EQ(image.pixelColor(8, 353), lab::clBlack);
  // Cart body 0,370 49×6: outline on every edge, white inside, the face outside.
  EXPECT_EQ(image.pixelColor(25, 370), lab::clBlack);
  EXPECT_EQ(image.pixelColor(25, 375), lab::clBlack);
  EXPECT_EQ(image.pixelColor(48, 372), lab::clBlack);
  EXPECT_EQ(image.pixelColor(25, 372), lab::clWhite);
  EXPECT_EQ(image.pixelColor(60, 372), lab::clBtnFace);
  // The rear wheel (0,375 10×10) is drawn after the cart body and covers
  // the body's bottom outline where they overlap, with its white fill.
  EXPECT_EQ(image.pixelColor(5, 375), lab::clBlack);  // wheel's top outline
  EXPECT_EQ(image.pixelColor(5, 378), lab::clWhite);
}

TEST_F(RepaintTest, TheBallDisappearsBehindTheControlGroups) {
  // Place the ball inside the run controls' group (456,2 129×143).
  w->Shape1->SetLeft(500);
  w->Shape1->SetTop(60);
  Settle();
  const QImage image = w->grab().toImage();
  for (int y = 60; y < 77; ++y)
    for (int x = 500; x < 517; ++x)
      ASSERT_NE(image.pixelColor(x, y), lab::clWhite) << x << "," << y;
  w->Shape1->SetLeft(300);  // in the open: visible
  Settle();
  EXPECT_EQ(w->grab().toImage().pixelColor(308, 68), lab::clWhite);
}

}  // namespace
