// The title and theory screens over the workspace: how the window opens, the
// stacking of the three screens, every way through them and that none leads
// back, and presses on the screens that must reach nothing beneath.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/lab_window.h"

namespace {

using lab_test::LabWindow;

enum class Screen { Title, Theory, Procedure, Workspace };

const char* Name(Screen s) {
  switch (s) {
    case Screen::Title: return "title";
    case Screen::Theory: return "theory";
    case Screen::Procedure: return "procedure";
    case Screen::Workspace: return "workspace";
  }
  return "?";
}
void PrintTo(Screen s, std::ostream* os) { *os << Name(s); }

class GuideScreensTest : public ::testing::Test {
 protected:
  LabWindow w{/*passTitleScreens=*/false};

  // The screen the pupil sees: whatever the window shows at its centre.
  Screen Seen() {
    QWidget* at = w->childAt(316, 223);
    auto within = [at](QWidget* panel) { return at && (at == panel || panel->isAncestorOf(at)); };
    if (within(w->Panel7)) return Screen::Title;
    if (within(w->Panel6)) return Screen::Theory;
    if (within(w->Panel3)) return Screen::Procedure;
    return Screen::Workspace;
  }

  void Click(QWidget* control) {
    ASSERT_TRUE(control->isVisible()) << "a pupil cannot click a hidden control";
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
  }
  // A real press at a window point, delivered to whatever lies there.
  void PressAt(QPoint at) {
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  }
};

TEST_F(GuideScreensTest, TheWindowOpensOnTheTitleScreenOverTheTheoryScreen) {
  EXPECT_EQ(Seen(), Screen::Title);
  EXPECT_TRUE(w->Panel7->Visible());
  EXPECT_TRUE(w->Panel6->Visible());
  EXPECT_FALSE(w->Panel3->Visible());
  for (lab::TPanel* screen : {w->Panel3, w->Panel6, w->Panel7})
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 640, 480));
  // The workspace beneath is ready: ball on the cart, timer off.
  EXPECT_FALSE(w->Timer1->Enabled());
  EXPECT_EQ(w->Shape1->Left(), 0);
  EXPECT_EQ(w->Shape1->Top(), 353);
}

// Title over theory over procedure over the vertical ruler: with all three
// screens shown, hiding them from the top uncovers them in that order.
TEST_F(GuideScreensTest, ScreensStackTitleOverTheoryOverProcedureOverWorkspace) {
  w->Panel3->SetVisible(true);
  EXPECT_EQ(Seen(), Screen::Title);
  w->Panel7->SetVisible(false);
  EXPECT_EQ(Seen(), Screen::Theory);
  w->Panel6->SetVisible(false);
  EXPECT_EQ(Seen(), Screen::Procedure);
  w->Panel3->SetVisible(false);
  EXPECT_EQ(Seen(), Screen::Workspace);
  // The procedure screen also covers the vertical ruler, wherever it stands.
  w->Panel3->SetVisible(true);
  QWidget* at = w->childAt(w->Panel2->Left() + 5, 200);
  EXPECT_TRUE(at == w->Panel3 || w->Panel3->isAncestorOf(at));
}

// The way through the theory, with real clicks on what is shown.
TEST_F(GuideScreensTest, DescriptionThenOkLeadsThroughTheTheoryToTheWorkspace) {
  EXPECT_EQ(Seen(), Screen::Title);
  Click(w->Button7);  // "описание работы"
  EXPECT_EQ(Seen(), Screen::Theory);
  EXPECT_FALSE(w->Panel7->Visible());
  EXPECT_TRUE(w->Panel6->Visible());
  Click(w->Panel8);  // "OK"
  EXPECT_EQ(Seen(), Screen::Workspace);
  EXPECT_FALSE(w->Panel6->Visible());
}

TEST_F(GuideScreensTest, ExperimentGoesStraightToTheWorkspaceAndSkipsTheTheoryForGood) {
  Click(w->Button8);  // "эксперимент"
  EXPECT_EQ(Seen(), Screen::Workspace);
  EXPECT_FALSE(w->Panel7->Visible());
  EXPECT_FALSE(w->Panel6->Visible());
  // Going through the procedure screen and back does not bring it up either.
  Click(w->Button4);
  EXPECT_EQ(Seen(), Screen::Procedure);
  Click(w->Button6);
  EXPECT_EQ(Seen(), Screen::Workspace);
  EXPECT_FALSE(w->Panel6->Visible());
}

// No handler shows the title or theory screen again: after each way into the
// workspace, every handler of the guide runs (those of hidden controls too,
// which no pupil could reach) and both screens stay hidden.
// A way from the title screen to the workspace: its handlers in turn.
struct WayToWork {
  const char* name;
  std::vector<std::function<void(lab::TForm1&)>> steps;
};

void PrintTo(const WayToWork& c, std::ostream* os) { *os << c.name; }

class NoWayLeadsBack : public ::testing::TestWithParam<WayToWork> {};

TEST_P(NoWayLeadsBack, ToTheTitleOrTheoryScreen) {
  const std::vector<std::pair<const char*, std::function<void(lab::TForm1&)>>> handlers = {
      {"Button7Click", [](lab::TForm1& f) { f.Button7Click(); }},
      {"Button8Click", [](lab::TForm1& f) { f.Button8Click(); }},
      {"Panel8Click", [](lab::TForm1& f) { f.Panel8Click(); }},
      {"Button4Click", [](lab::TForm1& f) { f.Button4Click(); }},
      {"Button6Click", [](lab::TForm1& f) { f.Button6Click(); }},
      {"Label8Click", [](lab::TForm1& f) { f.Label8Click(); }},
      {"Label12Click", [](lab::TForm1& f) { f.Label12Click(); }},
      {"Label16Click", [](lab::TForm1& f) { f.Label16Click(); }},
      {"Button2Click", [](lab::TForm1& f) { f.Button2Click(); }},
  };
  LabWindow fresh{/*passTitleScreens=*/false};
  for (const auto& step : GetParam().steps) step(*fresh);
  // Every handler in turn, each from where the ones before left the window.
  for (const auto& [handlerName, handler] : handlers) {
    handler(*fresh);
    EXPECT_FALSE(fresh->Panel7->Visible()) << "then " << handlerName;
    EXPECT_FALSE(fresh->Panel6->Visible()) << "then " << handlerName;
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, NoWayLeadsBack,
                         ::testing::Values(WayToWork{"Experiment",
                                                     {[](lab::TForm1& f) { f.Button8Click(); }}},
                                           WayToWork{"DescriptionThenOk",
                                                     {[](lab::TForm1& f) { f.Button7Click(); },
                                                      [](lab::TForm1& f) { f.Panel8Click(); }}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Presses anywhere on the title and theory screens but their buttons change
// nothing: no screen goes, and the vertical ruler beneath stays put (a press
// on the bare field would move it there).
TEST_F(GuideScreensTest, PressesOnTheScreensReachNothingBeneath) {
  const int rulerLeft = w->Panel2->Left();
  // Window points over the bare field of the workspace, on the screens'
  // empty areas, texts and pictures.
  const std::vector<QPoint> title = {{300, 60},  {100, 200}, {400, 140},
                                     {400, 215}, {400, 320}, {20, 430}};
  for (const QPoint at : title) {
    PressAt(at);
    EXPECT_EQ(Seen(), Screen::Title) << at.x() << "," << at.y();
  }
  Click(w->Button7);
  const std::vector<QPoint> theory = {{300, 20}, {100, 150}, {100, 320}, {400, 200}, {300, 440}};
  for (const QPoint at : theory) {
    PressAt(at);
    EXPECT_EQ(Seen(), Screen::Theory) << at.x() << "," << at.y();
  }
  EXPECT_EQ(w->Panel2->Left(), rulerLeft);
  // The same presses once the workspace shows do move the ruler: the points
  // lie on the bare field.
  Click(w->Panel8);
  PressAt({300, 200});
  EXPECT_EQ(w->Panel2->Left(), 300);
}

// The "OK" panel reacts to a click (press and release on it), not to a press
// that is released elsewhere, nor to the right button.
TEST_F(GuideScreensTest, TheTheoryOkPanelNeedsALeftClickOnIt) {
  Click(w->Button7);
  QTest::mouseClick(w->Panel8, Qt::RightButton, Qt::NoModifier, QPoint(10, 8));
  EXPECT_EQ(Seen(), Screen::Theory);
  QTest::mousePress(w->Panel8, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
  QTest::mouseRelease(w->Panel8, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
  EXPECT_EQ(Seen(), Screen::Theory);
  QTest::mouseClick(w->Panel8, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
  EXPECT_EQ(Seen(), Screen::Workspace);
}

// The buttons of the title screen also work from the keyboard.
TEST_F(GuideScreensTest, TitleButtonsWorkWithTheKeyboard) {
  w->Button8->setFocus();
  QTest::keyClick(w->Button8, Qt::Key_Space);
  EXPECT_EQ(Seen(), Screen::Workspace);
}

}  // namespace
