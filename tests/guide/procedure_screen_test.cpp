// The procedure screen driven with real clicks: which explanation shows after
// the click sequences that matter, the choice kept across closing and
// reopening, clicks that must do nothing, and a flight going on beneath.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/lab_window.h"
#include "tests/support/wait.h"
#include "workspace/form_instruments.h"

namespace {

using lab_test::LabWindow;

// In step order: the step labels keep their layout names, which do not
// follow the steps; the explanations do.
std::array<lab::TLabel*, 9> StepsOf(lab::TForm1& f) {
  return {f.Label8,  f.Label9,  f.Label10, f.Label11, f.Label13,
          f.Label15, f.Label14, f.Label12, f.Label16};
}
std::array<lab::TLabel*, 9> ExplanationsOf(lab::TForm1& f) {
  return {f.Label17, f.Label18, f.Label19, f.Label20, f.Label21,
          f.Label22, f.Label23, f.Label24, f.Label25};
}

// A real click at a point of the window, delivered to whatever lies there.
void ClickAt(lab::TForm1& f, QPoint at) {
  QTest::mouseClick(f.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}
void ClickOn(lab::TForm1& f, QWidget* control) {
  ClickAt(f, control->mapTo(&f, control->rect().center()));
}

class ProcedureScreenTest : public ::testing::Test {
 protected:
  LabWindow w;

  // The step whose explanation is shown; 0 unless exactly one is.
  int Shown() {
    int shown = 0, count = 0;
    const auto boxes = ExplanationsOf(*w);
    for (int i = 0; i < 9; ++i)
      if (boxes[i]->Visible()) shown = i + 1, ++count;
    return count == 1 ? shown : 0;
  }

  void ClickAt(QPoint at) { ::ClickAt(*w, at); }
  void ClickOn(QWidget* control) { ::ClickOn(*w, control); }
  void ClickStep(int step) { ClickOn(StepsOf(*w)[step - 1]); }
  void Open() { ClickOn(w->Button4); }   // "ход работы"
  void Close() { ClickOn(w->Button6); }  // "ОК"
};

TEST_F(ProcedureScreenTest, OpeningTheFirstTimeShowsStepOnesExplanation) {
  EXPECT_FALSE(w->Panel3->Visible());
  Open();
  EXPECT_TRUE(w->Panel3->Visible());
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(w->Label17->isVisible());
}

struct ClickSequence {
  std::vector<int> clicks;  // the steps clicked, in order
  int shown;
};

void PrintTo(const ClickSequence& c, std::ostream* os) {
  for (int step : c.clicks) *os << step << " ";
}

std::vector<ClickSequence> ClickSequences() {
  std::vector<ClickSequence> cases;
  // Each step on its own: the label of step k (whatever its name) shows
  // the explanation of step k.
  for (int k = 1; k <= 9; ++k) cases.push_back({{k}, k});
  cases.push_back({{8, 8}, 8});     // the shown step again
  cases.push_back({{5, 7, 6}, 6});  // the labels named out of order
  cases.push_back({{9, 1}, 1});     // back to the first
  cases.push_back({{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9});
  cases.push_back({{9, 8, 7, 6, 5, 4, 3, 2, 1, 4}, 4});
  return cases;
}

class ExplanationShown : public ::testing::TestWithParam<ClickSequence> {};

TEST_P(ExplanationShown, AfterTheClicks) {
  const ClickSequence& c = GetParam();
  LabWindow fresh;
  ::ClickOn(*fresh, fresh->Button4);
  for (int step : c.clicks) ::ClickOn(*fresh, StepsOf(*fresh)[step - 1]);
  const auto boxes = ExplanationsOf(*fresh);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(boxes[i]->isVisible(), i + 1 == c.shown) << "box of step " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Sequences, ExplanationShown, ::testing::ValuesIn(ClickSequences()),
                         [](const auto& info) {
                           std::string name = "Steps";
                           for (int step : info.param.clicks) name += "_" + std::to_string(step);
                           return name;
                         });

TEST_F(ProcedureScreenTest, TheChoiceSurvivesClosingAndReopening) {
  Open();
  ClickStep(8);
  Close();
  EXPECT_FALSE(w->Panel3->Visible());
  EXPECT_EQ(Shown(), 8);
  Open();
  EXPECT_TRUE(w->Panel3->Visible());
  EXPECT_EQ(Shown(), 8);
  EXPECT_TRUE(w->Label24->isVisible());
}

// The heading, the explanation box and the empty parts of the screen do not
// react; in particular a click there does not move the vertical ruler that
// lies beneath the screen's empty area.
TEST_F(ProcedureScreenTest, ClicksOnTheHeadingTheExplanationOrEmptyAreaDoNothing) {
  Open();
  ClickStep(4);
  const int rulerLeft = w->Panel2->Left();
  ClickOn(w->Label7);
  ClickOn(w->Label20);
  ClickAt(w->Label20->mapTo(w.get(), QPoint(430, 90)));  // the box's blank corner
  for (const QPoint at :
       {QPoint(40, 40), QPoint(300, 20), QPoint(50, 250), QPoint(560, 200), QPoint(300, 430)})
    ClickAt(at);
  // Beside a step label, on its line: the label ends where its text does.
  ClickAt(QPoint(w->Label8->Left() + w->Label8->Width() + 15, w->Label8->Top() + 5));
  EXPECT_TRUE(w->Panel3->Visible());
  EXPECT_EQ(Shown(), 4);
  EXPECT_EQ(w->Panel2->Left(), rulerLeft);
}

// Opening and closing the screen leaves the workspace as it was, and a
// flight under way goes on beneath it.
TEST_F(ProcedureScreenTest, AFlightGoesOnBeneathTheScreen) {
  ClickOn(w->Button1);  // пуск
  for (int i = 0; i < 5; ++i) w->Timer1->Fire();
  const QPoint ball(w->Shape1->Left(), w->Shape1->Top());
  Open();
  EXPECT_TRUE(w->Timer1->Enabled());
  EXPECT_EQ(QPoint(w->Shape1->Left(), w->Shape1->Top()), ball);
  for (int i = 0; i < 5; ++i) w->Timer1->Fire();
  EXPECT_DOUBLE_EQ(w->Flight().ElapsedMs, 200.0);
  EXPECT_NE(QPoint(w->Shape1->Left(), w->Shape1->Top()), ball);
  // The real timer keeps ticking while the screen is open.
  const double before = w->Flight().ElapsedMs;
  w.LetTimerRun();
  EXPECT_TRUE(lab_test::WaitFor([&] { return w->Flight().ElapsedMs > before; }));
  Close();
  EXPECT_TRUE(w->Timer1->Enabled());
  EXPECT_TRUE(w->Button3->Visible());  // "стоп" still shown
  EXPECT_FALSE(w->Button1->Visible());
}

TEST_F(ProcedureScreenTest, OpeningAndClosingChangeNothingInAStoppedWorkspace) {
  ClickOn(w->Button1);
  for (int i = 0; i < 7; ++i) w->Timer1->Fire();
  ClickOn(w->Button3);  // стоп, mid-air
  const QPoint ball(w->Shape1->Left(), w->Shape1->Top());
  const int cart = w->Shape2->Left();
  const QString readout = w->Edit3->Text();
  Open();
  Close();
  EXPECT_FALSE(w->Timer1->Enabled());
  EXPECT_TRUE(w->Button1->Visible());
  EXPECT_EQ(QPoint(w->Shape1->Left(), w->Shape1->Top()), ball);
  EXPECT_EQ(w->Shape2->Left(), cart);
  EXPECT_EQ(w->Edit3->Text(), readout);
}

// Steps 2 and 3 tell which point of the ball the rulers are read at (its
// left edge for the range, its bottom for the height) and name the keys that
// help to catch the moment; each key named does what the text says when
// pressed in the workspace: «[» slows the flight, «]» speeds it up again,
// «.» runs one tick of a stopped flight.
struct ReadingStep {
  const char* name;
  int step;           // as numbered on the screen
  const char* point;  // where on the ball the step says to read
};

void PrintTo(const ReadingStep& c, std::ostream* os) { *os << c.name; }

class ReadingStepText : public ::testing::TestWithParam<ReadingStep> {};

TEST_P(ReadingStepText, SaysWhereToReadAndWhichKeysHelp) {
  const ReadingStep& c = GetParam();
  LabWindow fresh;
  const QString text = ExplanationsOf(*fresh)[c.step - 1]->Caption();
  SCOPED_TRACE(text.toStdString());
  EXPECT_TRUE(text.contains(QString::fromUtf8(c.point)));
  QStringList keys;
  const QRegularExpression quoted(QString::fromUtf8("«(.)»"));
  for (auto match = quoted.globalMatch(text); match.hasNext();) keys << match.next().captured(1);
  EXPECT_EQ(keys, (QStringList{"[", "]", "."}));

  fresh->Button2->setFocus();  // no field has the focus
  const auto press = [&](Qt::Key key, const QString& character) {
    QTest::sendKeyEvent(QTest::KeyAction::Press, fresh->Button2, key, character, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Release, fresh->Button2, key, character, Qt::NoModifier);
  };
  press(Qt::Key_BracketLeft, keys.value(0));
  EXPECT_EQ(fresh->Instruments().Slowdown(), 2);
  press(Qt::Key_BracketRight, keys.value(1));
  EXPECT_EQ(fresh->Instruments().Slowdown(), 1);
  press(Qt::Key_Period, keys.value(2));
  EXPECT_DOUBLE_EQ(fresh->Flight().ElapsedMs, 20.0);  // one tick
}

INSTANTIATE_TEST_SUITE_P(Steps, ReadingStepText,
                         ::testing::Values(ReadingStep{"TwoTheRange", 2, "у левого края тела"},
                                           ReadingStep{"ThreeTheHeight", 3, "у нижнего края тела"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
