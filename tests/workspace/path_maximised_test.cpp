// The path of the flight is kept in the window's coordinates, so a window
// maximised (or made larger) after the flight shows the whole path, also
// where the ball went outside the window as it was: no gap past its old
// edge.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRegion>
#include <QTest>

#include "model/number_text.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"
#include "tests/support/wait.h"
#include "toolkit/dot_trace.h"

namespace {

using lab_test::LabWindow;

TEST(PathMaximised, ShowsThePathWhereTheBallLeftTheSmallerWindow) {
  lab::SetDecimalSeparator(",");
  LabWindow w;
  const int oldWidth = w->width();
  // 40 cm/s at 45°: after the landing (tick 35) the ball runs on along
  // the floor, past the window's right edge (tick 38) and on.
  w->ScrollBar1->SetPosition(40);
  lab_test::TypeInto(w->Edit2, "45");
  QTest::mouseClick(w->Button2, Qt::LeftButton);  // начало
  w->Instruments().SetTraceShown(true);
  // The ball's centre after every tick, as the window moved it.
  std::vector<QPoint> centres{{w->Shape1->Left() + 8, w->Shape1->Top() + 8}};
  for (int tick = 0; tick < 45; ++tick) {
    ASSERT_EQ(w->Instruments().StepTicks(1), 1);
    const QPoint centre{w->Shape1->Left() + 8, w->Shape1->Top() + 8};
    if (centre != centres.back()) centres.push_back(centre);
  }
  ASSERT_GT(centres.back().x() - 1, oldWidth) << "the flight stays within the window";
  EXPECT_EQ(w->Instruments().Trace().Dots(), centres);

  w->showMaximized();
  ASSERT_TRUE(lab_test::WaitFor([&] { return w->width() > centres.back().x() + 1; }))
      << "maximised to " << w->width();
  QRegion covered;
  // The crosses at the peak and the landing lie over their dots.
  for (const QPoint& m : w->Instruments().Trace().Markers()) covered += lab::DotTrace::MarkerBox(m);
  for (auto* s : {w->Shape1, w->Shape2, w->Shape3, w->Shape4}) covered += s->BoundsRect();
  for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible()) covered += child->geometry();
  const QImage grabbed = w->grab().toImage();
  int beyond = 0;
  for (const QPoint& c : centres) {
    if (covered.contains(c) || c.y() < 0 || c.y() >= grabbed.height()) continue;
    EXPECT_EQ(grabbed.pixelColor(c).name().toStdString(),
              lab::DotTrace::DotColor.name().toStdString())
        << c.x() << "," << c.y();
    if (c.x() >= oldWidth) ++beyond;
  }
  EXPECT_GT(beyond, 0) << "no dot of the path beyond the old edge is in view";
  lab::SetDecimalSeparator(".");
}

}  // namespace
