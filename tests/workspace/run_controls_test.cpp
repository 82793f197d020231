// The run controls driven with real clicks: the run state, the reset, the
// ticks and the readout, the way out, and the reset's failure on a bad angle.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "model/number_text.h"
#include "tests/support/error_box_watcher.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"
#include "tests/support/wait.h"

namespace {

using lab_test::LabWindow;

class RunControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }

  void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) w->Timer1->Fire();
  }
  QPoint Ball() const { return {w->Shape1->Left(), w->Shape1->Top()}; }
  std::vector<int> Cart() const {
    return {w->Shape2->Left(), w->Shape3->Left(), w->Shape4->Left()};
  }
  bool Running() const {
    const bool stopShown = w->Button3->Visible();
    EXPECT_NE(stopShown, w->Button1->Visible()) << "exactly one of пуск/стоп is shown";
    EXPECT_EQ(stopShown, w->Timer1->Enabled()) << "the timer runs exactly when стоп is shown";
    return stopShown;
  }

  LabWindow w;
};

TEST_F(RunControlsTest, StartsStoppedWithTheBallOnTheCartAtTheLeft) {
  EXPECT_FALSE(Running());
  EXPECT_EQ(Ball(), QPoint(0, 353));
  EXPECT_EQ(Cart(), (std::vector<int>{0, 0, 39}));
  EXPECT_EQ(w->Edit3->Text(), "0");
  EXPECT_EQ(w->Timer1->Interval(), 20);
  EXPECT_EQ(w->Flight().ElapsedMs, 0.0);
  EXPECT_DOUBLE_EQ(w->Flight().Speed, 23.6);
}

TEST_F(RunControlsTest, StartStopStartContinuesTheSameFlight) {
  Click(w->Button1);  // пуск
  EXPECT_TRUE(Running());
  Ticks(3);
  EXPECT_EQ(Ball(), QPoint(50, 306));
  EXPECT_EQ(w->Edit3->Text(), "0,06");

  Click(w->Button3);  // стоп
  EXPECT_FALSE(Running());
  EXPECT_EQ(Ball(), QPoint(50, 306));
  EXPECT_EQ(w->Edit3->Text(), "0,06");

  Click(w->Button1);  // пуск again: on from where it stopped
  EXPECT_TRUE(Running());
  Ticks(2);
  EXPECT_EQ(w->Edit3->Text(), "0,1");
  EXPECT_EQ(w->Flight().ElapsedMs, 100.0);
}

TEST_F(RunControlsTest, TheDefaultFlightLandsOnTickThirtyFiveAndRidesOn) {
  Click(w->Button1);
  Ticks(35);
  EXPECT_EQ(Ball(), QPoint(584, 353));
  EXPECT_EQ(w->Edit3->Text(), "0,7");
  Ticks(3);
  EXPECT_EQ(Ball(), QPoint(634, 353));
  EXPECT_EQ(Cart(), (std::vector<int>{634, 634, 673}));
  EXPECT_EQ(w->Edit3->Text(), "0,76");
}

class ResetKeepsTheRunState : public RunControlsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ResetKeepsTheRunState, AndRestartsAtOnce) {
  const bool running = GetParam();
  if (running) Click(w->Button1);
  Ticks(10);
  Click(w->Button2);  // начало
  EXPECT_EQ(Running(), running);
  EXPECT_EQ(Ball(), QPoint(0, 353));
  EXPECT_EQ(Cart(), (std::vector<int>{0, 0, 39}));
  EXPECT_EQ(w->Edit3->Text(), "0");
  Ticks(1);
  EXPECT_EQ(Ball(), QPoint(17, 336));
  EXPECT_EQ(w->Edit3->Text(), "0,02");
}

INSTANTIATE_TEST_SUITE_P(States, ResetKeepsTheRunState, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "Running" : "Stopped");
});

// The readout for a whole number of milliseconds, in whole-number
// arithmetic: seconds, a comma and the digits of the fraction without
// trailing zeros.
QString ReadoutOf(long long ms) {
  QString text = QString::number(ms / 1000);
  QString fraction = QString::number(1000 + ms % 1000).mid(1);
  while (fraction.endsWith('0')) fraction.chop(1);
  return fraction.isEmpty() ? text : text + "," + fraction;
}

TEST_F(RunControlsTest, TheRealTimerDrivesTheFlightAndStopHaltsIt) {
  w.LetTimerRun();
  Click(w->Button1);
  ASSERT_TRUE(lab_test::WaitFor([&] { return w->Flight().ElapsedMs >= 60; }));
  Click(w->Button3);
  const double ms = w->Flight().ElapsedMs;
  EXPECT_GE(ms, 60.0);
  // The readout counts ticks of exactly 20 ms, whatever the real time was.
  EXPECT_EQ(static_cast<long long>(ms) % 20, 0);
  EXPECT_EQ(w->Edit3->Text(), ReadoutOf(static_cast<long long>(ms)));
  // Stopped: while a timer of the same interval expires five times, the
  // flight's does not once.
  const QPoint at = Ball();
  QTimer probe;
  int expiries = 0;
  QObject::connect(&probe, &QTimer::timeout, [&] { ++expiries; });
  probe.start(w->Timer1->RealInterval());
  ASSERT_TRUE(lab_test::WaitFor([&] { return expiries >= 5; }));
  EXPECT_EQ(Ball(), at);
  EXPECT_EQ(w->Flight().ElapsedMs, ms);
}

TEST_F(RunControlsTest, ResetWithABadAngleStopsHalfway) {
  lab_test::ErrorBoxWatcher boxes;
  Click(w->Button1);
  Ticks(5);
  const lab::FlightState before = w->Flight();
  const std::vector<int> cartBefore = Cart();
  lab_test::TypeInto(w->Edit2, QString::fromUtf8("45°"));
  QTest::mouseClick(w->ScrollBar1, Qt::LeftButton, Qt::NoModifier,
                    lab_test::SliderPart(w->ScrollBar1, QStyle::SC_ScrollBarSubLine).center());
  boxes.Clear();  // the slider's own change failed on the angle too
  const lab::FlightState afterSlider = w->Flight();

  Click(w->Button2);  // начало
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, QString::fromUtf8("'45°' is not a valid floating point value."));
  EXPECT_EQ(boxes.Boxes()[0].caption, "projectile-lab");
  // Done before the conversion: readout, ball, clock, speed from the slider.
  EXPECT_EQ(w->Edit3->Text(), "0");
  EXPECT_EQ(Ball(), QPoint(0, 353));
  EXPECT_EQ(w->Flight().PosX, 0.0);
  EXPECT_EQ(w->Flight().PosY, 353.0);
  EXPECT_EQ(w->Flight().ElapsedMs, 0.0);
  EXPECT_DOUBLE_EQ(w->Flight().Speed, 39 * 0.59);
  // Not done: the angle, the launch velocity, the cart.
  EXPECT_EQ(w->Flight().AngleRad, before.AngleRad);
  EXPECT_EQ(w->Flight().VelX, afterSlider.VelX);
  EXPECT_EQ(w->Flight().VelY, afterSlider.VelY);
  EXPECT_EQ(Cart(), cartBefore);
  EXPECT_TRUE(Running());
}

TEST_F(RunControlsTest, ProcedureScreenCoversTheWorkspaceWhileTheFlightGoesOn) {
  Click(w->Button1);
  Click(w->Button4);  // ход работы
  EXPECT_TRUE(w->Panel3->Visible());
  EXPECT_TRUE(Running());
  Ticks(2);
  EXPECT_EQ(Ball(), QPoint(33, 321));
}

class EndingTheProgram : public RunControlsTest, public ::testing::WithParamInterface<bool> {};

// «выход» and the close box (what the window manager's close request does)
// end the program's event loop in flight.
TEST_P(EndingTheProgram, ClosesTheWindowAndEndsTheLoop) {
  const bool viaButton = GetParam();
  w->hide();  // only the window under test is open
  LabWindow window;
  window.LetTimerRun();                                // the program's own loop, ticks and all
  QTest::mouseClick(window->Button1, Qt::LeftButton);  // in flight
  // Run the event loop as the program does; closing the window must end it.
  bool endedByClose = true;
  QTimer::singleShot(0, [&] {
    if (viaButton) {
      QTest::mouseClick(window->Button5, Qt::LeftButton);
    } else {
      window->close();
    }
  });
  QTimer giveUp;  // ends the loop if the close did not (a hang, not a budget)
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [&] {
    endedByClose = false;
    QApplication::quit();
  });
  giveUp.start(lab_test::HangBoundMs);
  QApplication::exec();
  EXPECT_TRUE(endedByClose);
  EXPECT_FALSE(window->isVisible());
  w->show();
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingTheProgram, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "ExitButton" : "CloseBox");
});

TEST_F(RunControlsTest, SpaceStartsAndStopsAndTheFocusFollowsTheSwap) {
  w->Button1->setFocus();
  QTest::keyClick(w->Button1, Qt::Key_Space);
  EXPECT_TRUE(Running());
  EXPECT_EQ(QApplication::focusWidget(), w->Button3);
  QTest::keyClick(w->Button3, Qt::Key_Space);
  EXPECT_FALSE(Running());
  EXPECT_EQ(QApplication::focusWidget(), w->Button1);
}

TEST_F(RunControlsTest, TypingIntoTheReadoutIsOverwrittenAtTheNextTick) {
  lab_test::TypeInto(w->Edit3, "abc");
  EXPECT_EQ(w->Edit3->Text(), "abc");
  Click(w->Button1);
  Ticks(1);
  EXPECT_EQ(w->Edit3->Text(), "0,02");
}

}  // namespace
