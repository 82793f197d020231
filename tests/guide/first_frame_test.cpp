// How the window comes up: the title screen alone goes into the first frame,
// the workspace and the other screens are built under it right after that
// frame without any input, and a title screen button pressed before then
// still leads to a finished window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/wait.h"
#include "workspace/form1.h"

namespace {

// Watches the title screen's paints and keeps, from the first one, whether
// the workspace existed yet.
class FirstPaintWatcher : public QObject {
 public:
  explicit FirstPaintWatcher(lab::TForm1& form) : form_(form) {
    form.Panel7->installEventFilter(this);
  }
  bool Painted() const { return painted_; }
  bool WorkspaceAtFirstPaint() const { return workspaceAtFirstPaint_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      workspaceAtFirstPaint_ = form_.WorkspaceCreated();
    }
    return false;
  }

 private:
  lab::TForm1& form_;
  bool painted_ = false;
  bool workspaceAtFirstPaint_ = true;
};

class FirstFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { form_ = std::make_unique<lab::TForm1>(); }
  void TearDown() override {
    if (form_->Timer1) form_->Timer1->SetEnabled(false);
  }
  lab::TForm1& Form() { return *form_; }

 private:
  std::unique_ptr<lab::TForm1> form_;
};

TEST_F(FirstFrameTest, TheTitleScreenIsPaintedAloneAndTheRestFollowsWithoutInput) {
  lab::TForm1& f = Form();
  ASSERT_FALSE(f.WorkspaceCreated());
  EXPECT_EQ(f.Button1, nullptr);
  EXPECT_EQ(f.Panel6, nullptr);
  EXPECT_EQ(f.Timer1, nullptr);

  FirstPaintWatcher watcher(f);
  f.show();
  ASSERT_TRUE(lab_test::WaitForExposed(&f));
  ASSERT_TRUE(lab_test::WaitFor([&] { return watcher.Painted(); }));
  EXPECT_FALSE(watcher.WorkspaceAtFirstPaint()) << "the first frame waited for the workspace";
  const QImage firstFrame = f.grab().toImage();

  ASSERT_TRUE(lab_test::WaitFor([&] { return f.WorkspaceCreated(); }));
  ASSERT_NE(f.Timer1, nullptr);
  // Built under the title screen, the workspace changes nothing in view.
  EXPECT_EQ(f.grab().toImage(), firstFrame);

  // The stacking is that of the layout: ruler strip, the two groups, the
  // vertical ruler, then the procedure, theory and title screens.
  std::vector<QObject*> stacked;
  for (QObject* child : f.children())
    if (child->isWidgetType()) stacked.push_back(child);
  const std::vector<QObject*> layout{f.Panel1, f.GroupBox1, f.GroupBox2, f.Panel2,
                                     f.Panel3, f.Panel6,    f.Panel7};
  EXPECT_EQ(stacked, layout);

  // Shown as laid out: every control but the procedure screen, which waits
  // for «ход работы».
  for (QWidget* control :
       std::vector<QWidget*>{f.Panel1, f.GroupBox1, f.GroupBox2, f.Panel2, f.Panel6, f.Panel7})
    EXPECT_TRUE(control->isVisible()) << control->accessibleName().toStdString();
  EXPECT_FALSE(f.Panel3->isVisible());
  EXPECT_TRUE(f.Button1->isVisible());
  EXPECT_FALSE(f.Button3->isVisible());
}

// A press on a title screen button that comes before the workspace exists
// (a window that was never painted, say) builds it first.
struct EarlyPress {
  const char* button;
  lab::TButton* lab::TForm1::*press;
  bool theoryShown;  // "описание работы" leads to the theory screen
};

void PrintTo(const EarlyPress& c, std::ostream* os) { *os << c.button; }

class ATitleButtonPressed : public ::testing::TestWithParam<EarlyPress> {};

TEST_P(ATitleButtonPressed, BeforeTheWorkspaceExistsFindsItBuilt) {
  const EarlyPress& c = GetParam();
  auto form = std::make_unique<lab::TForm1>();
  form->show();  // no event is processed: nothing has been painted yet
  ASSERT_FALSE(form->WorkspaceCreated());
  QTest::mouseClick((*form).*c.press, Qt::LeftButton);
  ASSERT_TRUE(form->WorkspaceCreated());
  EXPECT_FALSE(form->Panel7->isVisible());
  EXPECT_EQ(form->Panel6->isVisible(), c.theoryShown);
  EXPECT_TRUE(form->Button1->isVisible());
  // Set up as at any start: the ball on the cart.
  EXPECT_EQ(form->Shape1->Left(), form->Shape2->Left());
  form->Timer1->SetEnabled(false);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ATitleButtonPressed,
                         ::testing::Values(EarlyPress{"описание работы", &lab::TForm1::Button7,
                                                      true},
                                           EarlyPress{"эксперимент", &lab::TForm1::Button8, false}),
                         [](const auto& info) {
                           return std::string(info.param.theoryShown ? "Description"
                                                                     : "Experiment");
                         });

}  // namespace
