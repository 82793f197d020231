// The lab window's instruments from the journal's tool bar: the speed of
// time, single ticks while the flight is stopped, the path of the flight;
// and the bar following what the lab window's own keys change.

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <ostream>
#include <string>

#include "journal/window/instruments_bar.h"
#include "tests/journal/window/journal_fixture.h"

namespace lab_test {
namespace {

class InstrumentsBarTest : public JournalTest {
 protected:
  lab::journal::InstrumentsBar& Bar() {
    auto* bar = Journal().findChild<lab::journal::InstrumentsBar*>();
    EXPECT_NE(bar, nullptr);
    return *bar;
  }
  // The pupil picks an entry of the speed list with the keyboard.
  void PickSpeed(int index) {
    QComboBox* speed = Bar().SpeedChoice();
    speed->setFocus();
    while (speed->currentIndex() < index) QTest::keyClick(speed, Qt::Key_Down);
    while (speed->currentIndex() > index) QTest::keyClick(speed, Qt::Key_Up);
  }
};

struct SpeedCase {
  const char* name;
  int index;
  const char* shown;
  int slowdown;
  const char* title;  // the end of the lab window's title; "" at ×1
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class SpeedOfTime : public InstrumentsBarTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedOfTime, SetsTheLabsTimerAndTitle) {
  const SpeedCase& c = GetParam();
  const QString plainTitle = Lab()->windowTitle();
  PickSpeed(3 - c.index);  // from elsewhere in the list
  PickSpeed(c.index);
  EXPECT_EQ(Bar().SpeedChoice()->currentText(), QString::fromUtf8(c.shown));
  EXPECT_EQ(Lab()->Instruments().Slowdown(), c.slowdown);
  EXPECT_EQ(Lab()->Timer1->Interval(), 20) << "the model still counts 20 ms a tick";
  EXPECT_EQ(Lab()->windowTitle(), plainTitle + QString::fromUtf8(c.title));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Speeds, SpeedOfTime, ::testing::Values(
    SpeedCase{"Quarter", 2, "×¼", 4, " — замедление ×¼"},
    SpeedCase{"Tenth", 3, "×⅒", 10, " — замедление ×⅒"},
    SpeedCase{"Half", 1, "×½", 2, " — замедление ×½"},
    SpeedCase{"RealTime", 0, "×1", 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(InstrumentsBarTest, TicksRunOnlyWhileTheFlightIsStopped) {
  Bar();
  QTest::mouseClick(Lab()->Button2, Qt::LeftButton);  // начало
  ASSERT_TRUE(Bar().OneTickAction()->isEnabled());
  Bar().OneTickAction()->trigger();
  EXPECT_EQ(Lab()->Flight().ElapsedMs, 20);
  EXPECT_EQ(Lab()->Edit3->Text(), QStringLiteral("0,02"));
  Bar().TenTicksAction()->trigger();
  EXPECT_EQ(Lab()->Flight().ElapsedMs, 220);

  QTest::mouseClick(Lab()->Button1, Qt::LeftButton);  // пуск
  EXPECT_FALSE(Bar().OneTickAction()->isEnabled());
  EXPECT_FALSE(Bar().TenTicksAction()->isEnabled());
  QTest::mouseClick(Lab()->Button3, Qt::LeftButton);  // стоп
  EXPECT_TRUE(Bar().OneTickAction()->isEnabled());
}

TEST_F(InstrumentsBarTest, TheBarFollowsTheLabsKeys) {
  Bar();
  QTest::mouseClick(Lab()->Button2, Qt::LeftButton);  // «начало» takes the focus
  // A key as the keyboard sends it to the lab's focused control.
  const auto press = [&](Qt::Key key, const char* text) {
    QWidget* to = Lab()->focusWidget();
    ASSERT_NE(to, nullptr);
    QTest::sendKeyEvent(QTest::KeyAction::Press, to, key, QString::fromUtf8(text), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Release, to, key, QString::fromUtf8(text),
                        Qt::NoModifier);
  };
  press(Qt::Key_BracketLeft, "[");  // slower
  EXPECT_EQ(Bar().SpeedChoice()->currentText(), QStringLiteral("×½"));
  press(Qt::Key_T, "t");
  EXPECT_TRUE(Bar().PathAction()->isChecked());
  EXPECT_TRUE(Lab()->Instruments().TraceShown());
  Bar().PathAction()->trigger();  // and back from the bar
  EXPECT_FALSE(Lab()->Instruments().TraceShown());
}

}  // namespace
}  // namespace lab_test
