// What the lab window tells its listener (the lab journal): each «стоп» with
// the launch, the readout and the moment of the flight, the single ticks
// stepped after it, Ctrl+J on every screen, and a close it may refuse.
// Without a listener nothing is reported and every close goes ahead.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "lab_contract/lab_listener.h"
#include "model/number_text.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"

namespace {

using lab_test::LabWindow;

class RecordingListener : public lab::LabListener {
 public:
  void FlightStopped(const lab::StoppedFlight& flight) override { stops.push_back(flight); }
  void FlightStepped(const lab::StoppedFlight& flight) override { steps.push_back(flight); }
  void JournalRequested() override { ++journalRequests; }
  bool LabMayClose() override {
    ++closeQuestions;
    return allowClose;
  }
  std::vector<lab::StoppedFlight> stops, steps;
  int journalRequests = 0;
  int closeQuestions = 0;
  bool allowClose = true;
};

class LabListenerTest : public ::testing::Test {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }
  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // A key of the workspace's instruments, to the control with the focus.
  static void Key(lab::TForm1& w, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    QWidget* to = w.focusWidget() ? w.focusWidget() : &w;
    QTest::sendKeyEvent(QTest::KeyAction::Press, to, key, text, mods);
    QTest::sendKeyEvent(QTest::KeyAction::Release, to, key, text, mods);
  }
  RecordingListener listener;
};

struct StopCase {
  const char* name;
  int speedSlider;    // speed slider position reached with its keys
  const char* angle;  // typed into the angle field before «начало»
  int ticks;
  double speed, angle_, timeS;
  const char* readout;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class LabListenerStops : public LabListenerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(LabListenerStops, EachStopReportsTheLaunchAndTheReadout) {
  const StopCase& c = GetParam();
  LabWindow w;
  w->SetListener(&listener);
  w->ScrollBar1->setFocus();
  for (int p = 40; p > c.speedSlider; --p) QTest::keyClick(w->ScrollBar1, Qt::Key_Left);
  lab_test::TypeInto(w->Edit2, QString::fromUtf8(c.angle));
  Click(w->Button2);  // начало
  Click(w->Button1);  // пуск
  for (int i = 0; i < c.ticks; ++i) w->Timer1->Fire();
  Click(w->Button3);  // стоп
  ASSERT_EQ(listener.stops.size(), 1u);
  EXPECT_EQ(listener.stops[0].speed, c.speed);
  EXPECT_EQ(listener.stops[0].angle, c.angle_);
  EXPECT_EQ(listener.stops[0].timeS, c.timeS);
  EXPECT_EQ(w->Edit3->Text(), QString::fromUtf8(c.readout));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, LabListenerStops,
    ::testing::Values(StopCase{"DefaultsAtTheLanding", 40, "45", 35, 40, 45, 0.7, "0,7"},
                      StopCase{"SlowerWithATypedAngle", 30, "30,5", 12, 30, 30.5, 0.24, "0,24"},
                      // As typed, to the last digit (no round trip through radians).
                      StopCase{"TypedAngleOfFifteenDigits", 40, "30,1234567890123", 12, 40,
                               30.1234567890123, 0.24, "0,24"},
                      StopCase{"AtOnce", 40, "90", 0, 40, 90, 0, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MomentCase {
  const char* name;
  int speedSlider;
  int ticks;
  lab::StopMoment moment;
};

class StopMomentTest : public LabListenerTest, public ::testing::WithParamInterface<MomentCase> {};

// The default flight's highest point is tick 17 (top 205), its landing tick
// 35; at 30 cm/s the ball lies on the cart at tick 26, a tick before the
// landing clamp acts (projectile-table's rest and landing ticks).
TEST_P(StopMomentTest, AStopTellsWhereTheBallIs) {
  const MomentCase& c = GetParam();
  LabWindow w;
  w->SetListener(&listener);
  w->ScrollBar1->setFocus();
  for (int p = 40; p > c.speedSlider; --p) QTest::keyClick(w->ScrollBar1, Qt::Key_Left);
  Click(w->Button2);  // начало
  Click(w->Button1);  // пуск
  for (int i = 0; i < c.ticks; ++i) w->Timer1->Fire();
  Click(w->Button3);  // стоп
  ASSERT_EQ(listener.stops.size(), 1u);
  EXPECT_EQ(listener.stops[0].moment, c.moment);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, StopMomentTest,
    ::testing::Values(MomentCase{"AtOnce", 40, 0, lab::StopMoment::InFlight},
                      MomentCase{"OnTheWayUp", 40, 15, lab::StopMoment::InFlight},
                      MomentCase{"ATickBeforeTheTop", 40, 16, lab::StopMoment::Top},
                      MomentCase{"AtTheTop", 40, 17, lab::StopMoment::Top},
                      MomentCase{"ATickAfterTheTop", 40, 18, lab::StopMoment::Top},
                      MomentCase{"OnTheWayDown", 40, 19, lab::StopMoment::InFlight},
                      MomentCase{"AtTheLanding", 40, 35, lab::StopMoment::Landing},
                      MomentCase{"RidingOnTheCart", 40, 38, lab::StopMoment::Landing},
                      MomentCase{"OnTheCartBeforeTheClamp", 30, 26, lab::StopMoment::Landing},
                      MomentCase{"ATickBeforeOnTheCart", 30, 25, lab::StopMoment::InFlight}),
    [](const auto& info) { return std::string(info.param.name); });

// Single ticks after «стоп» measure the stopped flight: each run of them
// (one «.», or ten with Shift+.) reports the new time and moment once.
TEST_F(LabListenerTest, SingleTicksAfterAStopReportTheNewTimeAndMoment) {
  LabWindow w;
  w->SetListener(&listener);
  Click(w->Button1);  // пуск
  for (int i = 0; i < 15; ++i) w->Timer1->Fire();
  Click(w->Button3);  // стоп at 0,3 s, on the way up
  ASSERT_EQ(listener.stops.size(), 1u);
  EXPECT_EQ(listener.stops[0].moment, lab::StopMoment::InFlight);
  Key(*w, Qt::Key_Period, Qt::NoModifier, ".");      // tick 16
  Key(*w, Qt::Key_Period, Qt::NoModifier, ".");      // tick 17, the top
  Key(*w, Qt::Key_Greater, Qt::ShiftModifier, ">");  // ticks 18 to 27
  w->Instruments().StepTicks(8);  // ticks 28 to 35, as the journal's tool bar runs them
  ASSERT_EQ(listener.steps.size(), 4u);
  const struct {
    double timeS;
    lab::StopMoment moment;
  } expected[] = {{0.32, lab::StopMoment::Top},
                  {0.34, lab::StopMoment::Top},
                  {0.54, lab::StopMoment::InFlight},
                  {0.7, lab::StopMoment::Landing}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(listener.steps[i].timeS, expected[i].timeS);
    EXPECT_EQ(listener.steps[i].moment, expected[i].moment);
    EXPECT_EQ(listener.steps[i].speed, 40);
    EXPECT_EQ(listener.steps[i].angle, 45);
  }
  EXPECT_EQ(listener.stops.size(), 1u);  // steps are no new stops
}

// Once the flight has been reset or thrown anew, single ticks no longer
// measure the stopped flight.
struct BetweenCase {
  const char* name;
  std::function<void(LabWindow&)> between;  // done after «стоп»
  double elapsedMsAfterATick;               // a reset starts from 0
};

void PrintTo(const BetweenCase& c, std::ostream* os) { *os << c.name; }

class TicksAfterAStop : public LabListenerTest,
                        public ::testing::WithParamInterface<BetweenCase> {};

TEST_P(TicksAfterAStop, ReportNothingOnceTheFlightIsResetOrThrownAnew) {
  const BetweenCase& c = GetParam();
  LabWindow w;
  w->SetListener(&listener);
  Click(w->Button1);
  for (int i = 0; i < 5; ++i) w->Timer1->Fire();
  Click(w->Button3);
  c.between(w);
  w->Button1->setFocus();
  Key(*w, Qt::Key_Period, Qt::NoModifier, ".");
  EXPECT_EQ(w->Flight().ElapsedMs, c.elapsedMsAfterATick);
  EXPECT_TRUE(listener.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Between, TicksAfterAStop,
    ::testing::Values(
        BetweenCase{"Reset", [](LabWindow& w) { QTest::mouseClick(w->Button2, Qt::LeftButton); },
                    20.0},
        BetweenCase{"AngleSlider",
                    [](LabWindow& w) {
                      lab_test::ClickSliderPart(w->ScrollBar2, QStyle::SC_ScrollBarAddLine);
                    },
                    120.0},
        BetweenCase{"SpeedSlider",
                    [](LabWindow& w) {
                      lab_test::ClickSliderPart(w->ScrollBar1, QStyle::SC_ScrollBarSubLine);
                    },
                    120.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Run again and stopped again: the ticks follow the new stop, not while the
// flight runs.
TEST_F(LabListenerTest, TicksAfterAFlightRunAgainFollowTheNextStop) {
  LabWindow w;
  w->SetListener(&listener);
  Click(w->Button1);
  w->Timer1->Fire();
  Click(w->Button3);
  Click(w->Button1);  // пуск: running again, no single ticks
  EXPECT_EQ(w->Instruments().StepTicks(1), 0);
  w->Timer1->Fire();
  Click(w->Button3);
  EXPECT_EQ(w->Instruments().StepTicks(1), 1);
  ASSERT_EQ(listener.steps.size(), 1u);
  EXPECT_DOUBLE_EQ(listener.steps[0].timeS, 0.06);
}

// A flight stepped from its reset, never stopped, reports nothing.
TEST_F(LabListenerTest, TicksOfAFlightNeverStoppedReportNothing) {
  LabWindow fresh;
  fresh->SetListener(&listener);
  EXPECT_EQ(fresh->Instruments().StepTicks(3), 3);
  EXPECT_TRUE(listener.steps.empty());
}

TEST_F(LabListenerTest, OnlyStopReportsAFlight) {
  LabWindow w;
  w->SetListener(&listener);
  Click(w->Button1);
  w->Timer1->Fire();
  Click(w->Button2);
  w->Timer1->Fire();
  EXPECT_TRUE(listener.stops.empty());
  Click(w->Button3);
  EXPECT_EQ(listener.stops.size(), 1u);
}

TEST_F(LabListenerTest, CtrlJAsksForTheJournalOnEveryScreen) {
  LabWindow w(/*passTitleScreens=*/false);
  w->SetListener(&listener);
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);  // title screen
  EXPECT_EQ(listener.journalRequests, 1);
  Click(w->Button7);  // описание работы: the theory screen
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);
  Click(w->Panel8);      // OK: the workspace
  w->Edit1->setFocus();  // also from inside a field
  QTest::keyClick(w->Edit1, Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(w->Edit1->Text(), "40");
  Click(w->Button4);  // ход работы: the procedure screen
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(listener.journalRequests, 4);
}

TEST_F(LabListenerTest, ARefusedCloseKeepsTheWindowOpen) {
  LabWindow w;
  w->SetListener(&listener);
  listener.allowClose = false;
  Click(w->Button5);  // выход
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(listener.closeQuestions, 1);
  listener.allowClose = true;
  Click(w->Button5);
  EXPECT_FALSE(w->isVisible());
}

// Every top-level window shown, but the lab's own.
int OtherWindowsShown(const QWidget* lab) {
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != lab && w->isVisible()) ++shown;
  return shown;
}

// A window that never had a listener, and one whose listener was taken
// away (the journal gone): a stop, Ctrl+J and a close reach nobody, nothing
// opens, and the close goes ahead.
class WithoutAListener : public LabListenerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WithoutAListener, NothingIsAskedOrReported) {
  LabWindow w;
  if (GetParam()) {
    w->SetListener(&listener);
    w->SetListener(nullptr);
  }
  listener.allowClose = false;  // it would keep the window open if asked
  const int othersBefore = OtherWindowsShown(w.get());
  Click(w->Button1);
  w->Timer1->Fire();
  Click(w->Button3);
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(OtherWindowsShown(w.get()), othersBefore);
  Click(w->Button5);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(listener.stops.empty());
  EXPECT_EQ(listener.journalRequests, 0);
  EXPECT_EQ(listener.closeQuestions, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WithoutAListener, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "ListenerTakenAway" : "NeverAListener");
});

}  // namespace
