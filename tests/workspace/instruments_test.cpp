// The lab window's instruments driven with real clicks and keys: slow motion
// counts the same flight tick for tick, single ticks are ticks, the path of
// the flight is exactly its points on the screen, the keys never take a
// field's character, and with every instrument off the window is the usual
// one, pixel for pixel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <array>
#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/number_text.h"
#include "tests/support/case_name.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"
#include "tests/support/timer_hold.h"
#include "tests/support/wait.h"
#include "toolkit/colors.h"
#include "toolkit/dot_trace.h"

namespace {

using lab::DotTrace;
using lab::InstrumentState;
using lab::TracePoint;
using lab_test::LabWindow;

// What the window shows after a tick, as projectile-table --trace prints it.
struct Frame {
  std::string readout;
  int ballLeft, ballTop, cartLeft, rearLeft, frontLeft;
  bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& f) {
  return out << f.readout << " ball " << f.ballLeft << "," << f.ballTop << " cart " << f.cartLeft
             << "/" << f.rearLeft << "/" << f.frontLeft;
}

Frame FrameOf(lab::TForm1& w) {
  return {w.Edit3->Text().toStdString(),
          w.Shape1->Left(),
          w.Shape1->Top(),
          w.Shape2->Left(),
          w.Shape3->Left(),
          w.Shape4->Left()};
}

// Splits a CSV line, honouring double-quoted fields.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

std::vector<std::vector<std::string>> RunTable(const std::string& args) {
  const std::string command = std::string("'") + PROJECTILE_TABLE_PATH + "' " + args;
  std::vector<std::vector<std::string>> rows;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return rows;
  std::string out;
  std::array<char, 4096> buffer{};
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    out.append(buffer.data(), n);
  EXPECT_EQ(pclose(pipe), 0) << command;
  std::istringstream in(out);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) rows.push_back(Fields(line));
  return rows;
}

// projectile-table --trace: the frame of every tick from 0 (just after the
// reset) to three ticks past the landing.
std::vector<Frame> TableTrace(int speed, const std::string& angle) {
  std::vector<Frame> frames;
  for (const auto& r : RunTable("--trace --separator , --speed " + std::to_string(speed) +
                                " --angle '" + angle + "'"))
    frames.push_back({r.at(1), std::stoi(r.at(2)), std::stoi(r.at(3)), std::stoi(r.at(4)),
                      std::stoi(r.at(5)), std::stoi(r.at(6))});
  return frames;
}

// projectile-table's one-row summary: the peak's and the landing's ball.
struct Summary {
  int landingTick, landingLeft, peakTop, peakLeft;
};
Summary TableSummary(int speed, const std::string& angle) {
  const auto rows =
      RunTable("--separator , --speed " + std::to_string(speed) + " --angle '" + angle + "'");
  const auto& r = rows.at(0);
  // Columns landing_tick, landing_left, peak_top, peak_left.
  return {std::stoi(r.at(2)), std::stoi(r.at(4)), std::stoi(r.at(9)), std::stoi(r.at(10))};
}

struct Flight {
  int speed;          // the speed slider's position
  const char* angle;  // the angle field's text
};
const Flight Flights[] = {{40, "45"}, {5, "80"}, {23, "30"}, {40, "0"}, {12, "90"}, {31, "62,5"}};

class InstrumentsTest : public ::testing::Test {
 protected:
  // A flight started by «пуск» ticks only when a test fires its timer: a
  // real expiry while events are processed on a loaded machine would add a
  // tick to one window and not to the other.
  std::unique_ptr<lab_test::TimerHold> hold_ = std::make_unique<lab_test::TimerHold>();

  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  // A key as the keyboard sends it, to the window's control with the focus
  // (or the window when none has it).
  static void Press(lab::TForm1& w, int key, Qt::KeyboardModifiers mods, const QString& text) {
    QWidget* to = w.focusWidget() ? w.focusWidget() : &w;
    QTest::sendKeyEvent(QTest::KeyAction::Press, to, Qt::Key(key), text, mods);
    QTest::sendKeyEvent(QTest::KeyAction::Release, to, Qt::Key(key), text, mods);
  }
  // A throw set up as the pupil would: the speed slider, the angle typed,
  // «начало».
  static void Throw(lab::TForm1& w, const Flight& f) {
    w.ScrollBar1->SetPosition(f.speed);
    lab_test::TypeInto(w.Edit2, QString::fromUtf8(f.angle));
    Click(w.Button2);
  }
};

// Every frame of the flight, ticked by `tick` until `frames` are seen.
template <class Tick>
std::vector<Frame> Fly(lab::TForm1& w, size_t frames, Tick tick) {
  std::vector<Frame> seen{FrameOf(w)};
  while (seen.size() < frames) {
    tick();
    seen.push_back(FrameOf(w));
  }
  return seen;
}

void PrintTo(const Flight& f, std::ostream* os) { *os << f.speed << " cm/s, " << f.angle << "°"; }

std::string FlightName(const Flight& f) {
  return "Speed" + std::to_string(f.speed) + "Angle" + lab_test::CaseName(f.angle);
}

class EverySlowdown : public InstrumentsTest,
                      public ::testing::WithParamInterface<std::tuple<Flight, int>> {};

TEST_P(EverySlowdown, FliesTheSameFramesPerTickAsTheTable) {
  const auto& [f, slowdown] = GetParam();
  const std::vector<Frame> table = TableTrace(f.speed, f.angle);
  ASSERT_GT(table.size(), 3u);
  LabWindow w;
  ASSERT_TRUE(w->Instruments().SetSlowdown(slowdown));
  Throw(*w, f);
  Click(w->Button1);                     // пуск
  EXPECT_EQ(w->Timer1->Interval(), 20);  // what the model counts per tick
  EXPECT_EQ(w->Timer1->RealInterval(), 20 * slowdown);
  EXPECT_EQ(Fly(*w, table.size(), [&] { w->Timer1->Fire(); }), table);
}

INSTANTIATE_TEST_SUITE_P(Flights, EverySlowdown,
                         ::testing::Combine(::testing::ValuesIn(Flights),
                                            ::testing::ValuesIn(lab::LabInstruments::Slowdowns)),
                         [](const auto& info) {
                           return FlightName(std::get<0>(info.param)) + "_Slowdown" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_F(InstrumentsTest, TheRealTimerSlowedDownStillCountsTwentyMillisecondsATick) {
  const std::vector<Frame> table = TableTrace(40, "45");
  hold_.reset();  // the real expiries, slowed down
  LabWindow w;
  w.LetTimerRun();
  w->Instruments().SetSlowdown(2);
  Click(w->Button1);
  ASSERT_TRUE(lab_test::WaitFor([&] { return w->Flight().ElapsedMs >= 60; }));
  Click(w->Button3);
  const double ms = w->Flight().ElapsedMs;
  ASSERT_GE(ms, 60.0);
  EXPECT_EQ(static_cast<long long>(ms) % 20, 0);
  const size_t tick = static_cast<size_t>(ms) / 20;
  ASSERT_LT(tick, table.size());
  EXPECT_EQ(FrameOf(*w), table[tick]);
}

TEST_F(InstrumentsTest, TheSpeedChangesWhileTheFlightRunsAndStaysInTheTitle) {
  LabWindow w;
  const QString title = w->Caption();
  Click(w->Button1);
  struct Step {
    int set;
    bool accepted;
    const char* suffix;
  } steps[] = {{4, true, " — замедление ×¼"},
               {3, false, " — замедление ×¼"},
               {10, true, " — замедление ×⅒"},
               {2, true, " — замедление ×½"},
               {1, true, ""},
               {0, false, ""}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set);
    EXPECT_EQ(w->Instruments().SetSlowdown(s.set), s.accepted);
    EXPECT_EQ(w->Caption(), title + QString::fromUtf8(s.suffix));
    EXPECT_EQ(w->Timer1->RealInterval(), 20 * w->Instruments().Slowdown());
    EXPECT_TRUE(w->Timer1->Enabled());
  }
}

TEST_F(InstrumentsTest, ASpeedChosenBeforeTheWorkspaceIsBuiltReachesItsTimer) {
  // The journal may set the speed while the title screen is still all
  // there is.
  lab::TForm1 form;
  ASSERT_FALSE(form.WorkspaceCreated());
  EXPECT_TRUE(form.Instruments().SetSlowdown(4));
  EXPECT_FALSE(form.Instruments().CanStep());
  EXPECT_EQ(form.Instruments().StepTicks(1), 0);
  form.CreateWorkspace();
  EXPECT_EQ(form.Timer1->Interval(), 20);
  EXPECT_EQ(form.Timer1->RealInterval(), 80);
  EXPECT_TRUE(form.Instruments().CanStep());
  EXPECT_TRUE(form.Caption().endsWith(QString::fromUtf8(" — замедление ×¼")));
}

TEST_F(InstrumentsTest, BracketKeysStepThroughTheSpeedsOnUsAndRussianLayouts) {
  LabWindow w;
  w->Button1->setFocus();
  // [ and ] on a US layout, х and ъ (the same keys) on a Russian one, with
  // and without Shift; each from the speed the one before left.
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    int slowdown;
  } cases[] = {
      {Qt::Key_BracketLeft, Qt::NoModifier, "[", 2},
      {0x0425, Qt::NoModifier, "х", 4},
      {Qt::Key_BraceLeft, Qt::ShiftModifier, "{", 10},
      {Qt::Key_BracketLeft, Qt::NoModifier, "[", 10},
      {0x042A, Qt::ShiftModifier, "Ъ", 4},
      {Qt::Key_BracketRight, Qt::NoModifier, "]", 2},
      {Qt::Key_BraceRight, Qt::ShiftModifier, "}", 1},
      {Qt::Key_BracketRight, Qt::NoModifier, "]", 1},
      {Qt::Key_BracketLeft, Qt::ControlModifier, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Press(*w, c.key, c.mods, QString::fromUtf8(c.text));
    EXPECT_EQ(w->Instruments().Slowdown(), c.slowdown);
    EXPECT_EQ(w->Timer1->RealInterval(), 20 * c.slowdown);
  }
}

TEST_F(InstrumentsTest, StepKeysRunOneOrTenTicksExactlyAsTheTimerDoes) {
  // Each key from the window the ones before left, against a second window
  // ticked by its timer; past the landing (tick 35), where the clamp holds
  // the ball.
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    int ticks;
  } cases[] = {
      {Qt::Key_Period, Qt::NoModifier, ".", 1},       // US and Russian `.`
      {Qt::Key_Greater, Qt::ShiftModifier, ">", 10},  // US Shift+.
      {Qt::Key_Period, Qt::ShiftModifier, ".", 10},   // a layout that keeps `.` with Shift
      {0x042E, Qt::NoModifier, "ю", 1},               // the US `.` key on a Russian layout
      {0x042E, Qt::ShiftModifier, "Ю", 10},           // and with Shift
      {Qt::Key_Comma, Qt::ShiftModifier, ",", 10},    // Shift with the Russian `.`
      {Qt::Key_Period, Qt::KeypadModifier, ".", 1},   // the keypad's separator
      {Qt::Key_Comma, Qt::KeypadModifier, ",", 1},    // the same, in a comma locale
      {Qt::Key_Comma, Qt::NoModifier, ",", 0},        // the US comma: not a step
      {Qt::Key_Period, Qt::ControlModifier, "", 0},   // nor with Ctrl
      {Qt::Key_Period, Qt::NoModifier, ".", 1},
  };
  LabWindow stepped, ticked;
  QApplication::setActiveWindow(stepped.get());
  stepped->Button1->setFocus();
  int total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " after " << total << " ticks");
    Press(*stepped, c.key, c.mods, QString::fromUtf8(c.text));
    for (int i = 0; i < c.ticks; ++i) ticked->Timer1->Fire();
    total += c.ticks;
    EXPECT_EQ(stepped->Flight().ElapsedMs, 20.0 * total);
    EXPECT_EQ(FrameOf(*stepped), FrameOf(*ticked));
    EXPECT_FALSE(stepped->Timer1->Enabled());
  }
  ASSERT_GT(total, 35);
  EXPECT_EQ(stepped->Shape1->Top(), 353);  // held on the ground by the clamp
  // The same pixels, once the focus (which only the stepped window had) is
  // off both.
  for (LabWindow* w : {&stepped, &ticked})
    if ((*w)->focusWidget()) (*w)->focusWidget()->clearFocus();
  Settle();
  EXPECT_EQ(stepped->grab().toImage(), ticked->grab().toImage());
}

TEST_F(InstrumentsTest, StepsRunOnlyWhileTheFlightIsStopped) {
  LabWindow w;
  std::vector<InstrumentState> told;
  w->Instruments().OnChange = [&](const InstrumentState& s) { told.push_back(s); };
  EXPECT_TRUE(w->Instruments().CanStep());
  EXPECT_EQ(w->Instruments().StepTicks(3), 3);
  Click(w->Button1);  // пуск
  EXPECT_FALSE(w->Instruments().CanStep());
  EXPECT_EQ(w->Instruments().StepTicks(3), 0);
  Press(*w, Qt::Key_Period, Qt::NoModifier, ".");
  EXPECT_EQ(w->Flight().ElapsedMs, 60.0);
  Click(w->Button3);  // стоп
  EXPECT_EQ(w->Instruments().StepTicks(2), 2);
  EXPECT_EQ(w->Flight().ElapsedMs, 100.0);
  w->Instruments().SetSlowdown(4);
  w->Instruments().SetTraceShown(true);
  w->Instruments().SetTraceShown(true);  // no change, no call
  w->Instruments().SetSlowdown(5);       // refused, no call
  EXPECT_EQ(told, (std::vector<InstrumentState>{
                      {1, false, false}, {1, false, true}, {4, false, true}, {4, true, true}}));
}

TEST_F(InstrumentsTest, NoInstrumentKeyTakesAFieldsCharacterOrWorksUnderAScreen) {
  LabWindow w;
  const std::vector<std::pair<int, const char*>> keys{{Qt::Key_Period, "."},
                                                      {Qt::Key_BracketLeft, "["},
                                                      {Qt::Key_BracketRight, "]"},
                                                      {Qt::Key_T, "t"},
                                                      {0x042E, "ю"},
                                                      {0x0425, "х"},
                                                      {0x0415, "е"}};
  for (lab::TEdit* field : {w->Edit1, w->Edit2, w->Edit3}) {
    SCOPED_TRACE(field->accessibleName().toStdString());
    lab_test::TypeInto(field, "");
    QString typed;
    for (const auto& [key, text] : keys) {
      Press(*w, key, Qt::NoModifier, QString::fromUtf8(text));
      typed += QString::fromUtf8(text);
    }
    Press(*w, Qt::Key_Greater, Qt::ShiftModifier, ">");
    EXPECT_EQ(field->Text(), typed + ">");
  }
  // Under the procedure screen nothing reaches the instruments either.
  Click(w->Button4);
  ASSERT_TRUE(w->Panel3->Visible());
  for (const auto& [key, text] : keys) Press(*w, key, Qt::NoModifier, QString::fromUtf8(text));
  EXPECT_EQ(w->Flight().ElapsedMs, 0.0);
  EXPECT_EQ(w->Instruments().State(), (InstrumentState{1, false, true}));
}

// Counts the key presses that reach a widget itself (not its children),
// but for the modifier keys' own.
class KeysReaching : public QObject {
 public:
  explicit KeysReaching(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt) ++count;
    return false;
  }

 private:
  QWidget* widget_;
};

// The window's own decision: an instrument key that a field does not take
// (one that types no character, as a key with no text on the layout in use
// gives) goes on to the window, which must leave it alone while a field has
// the focus. The same key from a focused button steps the flight, so the
// key does reach the window and means a step there.
TEST_F(InstrumentsTest, TheWindowLeavesAnInstrumentKeyAloneWhileAFieldHasTheFocus) {
  LabWindow w;
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
  } keys[] = {{Qt::Key_Period, Qt::NoModifier},      {Qt::Key_Period, Qt::ShiftModifier},
              {Qt::Key_BracketLeft, Qt::NoModifier}, {Qt::Key_BracketRight, Qt::NoModifier},
              {Qt::Key_T, Qt::NoModifier},           {0x042E, Qt::NoModifier},
              {Qt::Key_Comma, Qt::KeypadModifier}};
  KeysReaching reaching(w.get());
  for (lab::TEdit* field : {w->Edit1, w->Edit2, w->Edit3}) {
    SCOPED_TRACE(field->accessibleName().toStdString());
    field->setFocus();
    const QString text = field->Text();
    const int before = reaching.count;
    for (const auto& k : keys) Press(*w, k.key, k.mods, QString());
    EXPECT_EQ(reaching.count - before, static_cast<int>(std::size(keys)))
        << "the field took a key that types nothing";
    EXPECT_EQ(field->Text(), text);
    EXPECT_EQ(w->Flight().ElapsedMs, 0.0);
    EXPECT_EQ(w->Instruments().State(), (InstrumentState{1, false, true}));
  }
  w->Button1->setFocus();
  const int before = reaching.count;
  Press(*w, Qt::Key_Period, Qt::NoModifier, QString());
  EXPECT_EQ(reaching.count - before, 1);
  EXPECT_EQ(w->Flight().ElapsedMs, 20.0);
}

TEST_F(InstrumentsTest, TheFocusedControlsKeepTheirKeys) {
  // The slider's arrows, Space on a button: the control acts and no
  // instrument does.
  LabWindow w;
  w->ScrollBar2->setFocus();
  QTest::keyClick(w->ScrollBar2, Qt::Key_Right);
  EXPECT_EQ(w->ScrollBar2->Position(), 46);
  w->Button1->setFocus();
  QTest::keyClick(w->Button1, Qt::Key_Space);
  EXPECT_TRUE(w->Timer1->Enabled());
  EXPECT_EQ(w->Instruments().State(), (InstrumentState{1, false, false}));
  EXPECT_EQ(w->Flight().ElapsedMs, 0.0);
}

// The window's surface as it must look: the face colour, the dots and the
// crosses drawn from their points, wherever no figure and no control lies
// over it. Compares every such pixel of a grab.
void ExpectSurface(lab::TForm1& w, const std::vector<TracePoint>& dots,
                   const std::vector<TracePoint>& crosses) {
  QImage expected(w.size(), QImage::Format_RGB32);
  expected.fill(lab::clBtnFace);
  for (const TracePoint& d : dots)
    for (int y = d.y - 1; y <= d.y + 1; ++y)
      for (int x = d.x - 1; x <= d.x + 1; ++x)
        if (expected.rect().contains(x, y)) expected.setPixelColor(x, y, DotTrace::DotColor);
  for (const TracePoint& c : crosses)
    for (int i = -4; i <= 4; ++i) {
      if (expected.rect().contains(c.x + i, c.y))
        expected.setPixelColor(c.x + i, c.y, DotTrace::MarkerColor);
      if (expected.rect().contains(c.x, c.y + i))
        expected.setPixelColor(c.x, c.y + i, DotTrace::MarkerColor);
    }
  QRegion covered;
  for (auto* s : {w.Shape1, w.Shape2, w.Shape3, w.Shape4}) covered += s->BoundsRect();
  for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible()) covered += child->geometry();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const QImage grabbed = w.grab().toImage();
  int wrong = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (!covered.contains(QPoint(x, y)) &&
          grabbed.pixelColor(x, y) != expected.pixelColor(x, y) && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " is "
                      << grabbed.pixelColor(x, y).name().toStdString() << ", not "
                      << expected.pixelColor(x, y).name().toStdString();
  EXPECT_EQ(wrong, 0);
}

std::vector<TracePoint> Points(const std::vector<QPoint>& points) {
  std::vector<TracePoint> out;
  for (const QPoint& p : points) out.push_back({p.x(), p.y()});
  return out;
}

class ThePath : public InstrumentsTest, public ::testing::WithParamInterface<Flight> {};

TEST_P(ThePath, IsTheBallsCentreAtEveryTickWithCrossesWhereTheRulersRead) {
  const Flight& f = GetParam();
  const std::vector<Frame> table = TableTrace(f.speed, f.angle);
  const Summary summary = TableSummary(f.speed, f.angle);
  LabWindow w;
  Throw(*w, f);
  w->Instruments().SetTraceShown(true);
  w->Instruments().StepTicks(static_cast<int>(table.size()) - 1);
  // Every tick's centre from the table, once, where the desktop (the
  // largest the window can grow) holds it.
  const QSize desktop = w->screen()->virtualSize();
  std::vector<TracePoint> dots;
  for (const Frame& t : table) {
    const TracePoint centre{t.ballLeft + 8, t.ballTop + 8};
    if (centre.x + 1 >= 0 && centre.x - 1 < desktop.width() && centre.y + 1 >= 0 &&
        centre.y - 1 < desktop.height() && (dots.empty() || !(dots.back() == centre)))
      dots.push_back(centre);
  }
  EXPECT_EQ(Points(w->Instruments().Trace().Dots()), dots);
  // The crosses where the rulers read: the middle of the 17-pixel ball's
  // bottom at the peak, its bottom left corner on the cart (top 370) at the
  // landing.
  const TracePoint peak{summary.peakLeft + 8, summary.peakTop + 17};
  const TracePoint landing{summary.landingLeft, 370};
  ASSERT_TRUE(w->Instruments().Peak() && w->Instruments().Landing());
  EXPECT_EQ(*w->Instruments().Peak(), peak);
  EXPECT_EQ(*w->Instruments().Landing(), landing);
  ExpectSurface(*w, dots, {peak, landing});
}

INSTANTIATE_TEST_SUITE_P(Flights, ThePath, ::testing::ValuesIn(Flights),
                         [](const auto& info) { return FlightName(info.param); });

TEST_F(InstrumentsTest, ThePathIsKeptWhileHiddenAndDrawnOnlyWhenShown) {
  LabWindow w;
  w->Instruments().StepTicks(36);
  ExpectSurface(*w, {}, {});  // off: nothing on the surface but the figures
  ASSERT_FALSE(w->Instruments().Trace().Dots().empty());
  w->Button1->setFocus();
  Press(*w, Qt::Key_T, Qt::NoModifier, "t");  // on, with the flight so far
  EXPECT_TRUE(w->Instruments().TraceShown());
  ExpectSurface(*w, Points(w->Instruments().Trace().Dots()),
                {*w->Instruments().Peak(), *w->Instruments().Landing()});
  Press(*w, 0x0415, Qt::NoModifier, "е");  // off again, from a Russian layout
  EXPECT_FALSE(w->Instruments().TraceShown());
  ExpectSurface(*w, {}, {});
}

TEST_F(InstrumentsTest, StartAndANewThrowClearThePath) {
  LabWindow w;
  w->Instruments().SetTraceShown(true);
  w->Instruments().StepTicks(10);
  Click(w->Button2);  // начало
  EXPECT_TRUE(w->Instruments().Trace().Dots().empty());
  EXPECT_FALSE(w->Instruments().Peak());
  ExpectSurface(*w, {}, {});
  // A throw anew mid-air: the angle slider relaunches the ball from where it
  // is, and the path starts there.
  w->Instruments().StepTicks(20);  // past the peak (tick 17)
  ASSERT_TRUE(w->Instruments().Peak());
  const TracePoint from{w->Shape1->Left() + 8, w->Shape1->Top() + 8};
  lab_test::ClickSliderPart(w->ScrollBar2, QStyle::SC_ScrollBarAddLine);
  EXPECT_TRUE(w->Instruments().Trace().Dots().empty());
  EXPECT_FALSE(w->Instruments().Peak());
  w->Instruments().StepTicks(1);
  const TracePoint to{w->Shape1->Left() + 8, w->Shape1->Top() + 8};
  EXPECT_EQ(Points(w->Instruments().Trace().Dots()), (std::vector<TracePoint>{from, to}));
  ExpectSurface(*w, {from, to}, {});
}

TEST_F(InstrumentsTest, WithEveryInstrumentOffTheWindowIsTheUsualOnePixelForPixel) {
  // One window never touched, one whose instruments went on and off again;
  // the same flight in both, by the same clicks and ticks.
  LabWindow usual, used;
  const QString title = usual->Caption();
  used->Instruments().SetSlowdown(10);
  used->Instruments().SetTraceShown(true);
  used->Instruments().SetSlowdown(1);
  used->Instruments().SetTraceShown(false);
  EXPECT_EQ(used->Caption(), title);
  EXPECT_EQ(used->Timer1->RealInterval(), 20);
  for (LabWindow* w : {&usual, &used}) Click((*w)->Button1);
  for (int tick = 0; tick < 40; ++tick) {
    SCOPED_TRACE(tick);
    usual->Timer1->Fire();
    used->Timer1->Fire();
    ASSERT_EQ(FrameOf(*used), FrameOf(*usual));
    if (tick % 8 == 0 || tick == 35) {
      Settle();
      ASSERT_EQ(used->grab().toImage(), usual->grab().toImage());
    }
  }
}

}  // namespace
