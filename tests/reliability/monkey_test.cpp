// A monkey at the keyboard and mouse: tens of thousands of random real input
// events over the whole window, seeded and reproducible. Clicks, double
// clicks and presses of every button anywhere (controls, figures, the bare
// field, the screens), slider arrows, track clicks and thumb drags, wheel
// turns, keys, random text typed into the three fields (Cyrillic, digits,
// both separators, signs, exponents, garbage), the window resized, and the
// timer ticking in between and behind the error boxes, which are answered
// as a pupil would. After every event the program's invariants must hold;
// the first broken one fails the test with the seed and the event number.
//
// Targets are found generically (every visible widget of the window, and
// random points), so screens and controls added to the window are covered
// without changes here. Events go in through the window, as the window
// system would deliver them: the widget under the pointer gets them, screens
// cover what lies beneath, a pressed widget keeps the mouse until release.
//
// Ticks are the test's to give: the real expiries of the program's timer are
// held back, so a run depends on its seed alone. Reproduce a failure with
//   LAB_MONKEY_SEED=<seed> LAB_MONKEY_EVENTS=<event number + 1>
//   reliability_gui --gtest_filter='Seeds/MonkeyTest.*'

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <locale>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/conversion_error.h"
#include "model/flight_constants.h"
#include "model/flight_model.h"
#include "model/number_text.h"
#include "tests/support/error_box_watcher.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"
#include "tests/support/timer_hold.h"
#include "toolkit/application.h"
#include "toolkit/panel.h"

namespace {

using lab::TForm1;

uint64_t FromEnv(const char* name, uint64_t fallback) {
  const QByteArray value = qgetenv(name);
  return value.isEmpty() ? fallback : std::strtoull(value.constData(), nullptr, 0);
}

// The monkey's own reading of the rules, written apart from the code under
// test so that a fault there cannot hide by agreeing with itself.

// The number a field's text spells: spaces, an optional sign, digits with at
// most one decimal separator (the locale's; a separator alone reads as 0),
// an optional exponent (E or e, optional sign, digits that may be missing),
// spaces, and nothing else; none for any other text or a value too large.
std::optional<long double> SpelledNumber(const QString& text) {
  const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
  static const QString pattern =
      QStringLiteral("^ *([+-]?)([0-9]*)(%1([0-9]*))?(?:[eE]([+-]?[0-9]+)?)? *$");
  const QRegularExpressionMatch m = QRegularExpression(pattern.arg(separator)).match(text);
  if (!m.hasMatch() || (m.captured(2).isEmpty() && !m.hasCaptured(3))) return std::nullopt;
  const QString digits = (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2)) + "." +
                         (m.captured(4).isEmpty() ? QStringLiteral("0") : m.captured(4)) +
                         (m.captured(5).isEmpty() ? QString() : "e" + m.captured(5));
  std::istringstream in(digits.toStdString());
  in.imbue(std::locale::classic());
  long double value = 0;
  in >> value;
  if (in.fail() || std::isinf(value)) return std::nullopt;
  return m.captured(1) == QLatin1String("-") ? -value : value;
}

bool Parses(const QString& text) { return SpelledNumber(text).has_value(); }

// Where a figure stands for a model coordinate: the nearest pixel (halves to
// even), bounded to the figures' limit, and a NaN parked at the upper limit.
int FigurePosition(double value) {
  constexpr double Limit = lab::FigureCoordLimit;
  if (std::isnan(value) || value >= Limit) return lab::FigureCoordLimit;
  if (value <= -Limit) return -lab::FigureCoordLimit;
  return static_cast<int>(std::nearbyint(value));
}

// The time readout for a whole number of milliseconds, in whole-number
// arithmetic: seconds, then the separator and the digits of the fraction
// without trailing zeros.
QString ExpectedReadout(double ms) {
  const long whole = static_cast<long>(ms);
  QString text = QString::number(whole / 1000);
  QString fraction = QString::number(1000 + whole % 1000).mid(1);
  while (fraction.endsWith('0')) fraction.chop(1);
  if (!fraction.isEmpty()) text += QString::fromStdString(lab::DecimalSeparator()) + fraction;
  return text;
}

// The launch in the lab's units, worked out apart from the model: a speed
// in cm/s is 0,59 pixels per tick for each, and the lab's pi is 3,141592, so
// a whole number of degrees is degrees × 3141592 / 180000000 radians (the
// product exact, one rounding for the quotient).
double LaunchSpeed(long double cmPerS) { return static_cast<double>(cmPerS * 59 / 100); }
double SliderRadians(int degrees) {
  return static_cast<double>(degrees * 3141592.0L / 180000000.0L);
}

// The model rounds its own way (its constants are the nearest long doubles,
// not the decimals): for a typed speed its value is the one worked out here
// or a neighbour. (For every slider position the two are the same double.)
bool SameOrNext(double model, double expected) {
  if (std::isnan(model) || std::isnan(expected)) return std::isnan(model) && std::isnan(expected);
  return model == expected || std::nextafter(expected, model) == model;
}

QString BoxTextFor(const QString& fieldText) {
  return lab::TApplication::ErrorBoxText(lab::ConversionErrorMessage(fieldText.toStdString()));
}

// The offscreen platform warns that it cannot raise a window or grab the
// keyboard (for a field's context menu); that says nothing about the program.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

class Monkey {
 public:
  Monkey(uint64_t seed, long events) : seed_(seed), events_(events), rng_(seed) {
    previousHandler = qInstallMessageHandler(QuietHandler);
    QApplication::setQuitOnLastWindowClosed(false);  // "выход" is an event like any other
    watcher_.WhileShown = [this](QMessageBox& box) { WhileTheBoxIsUp(box); };
    Start();
  }
  ~Monkey() {
    QApplication::setQuitOnLastWindowClosed(true);
    qInstallMessageHandler(previousHandler);
  }

  // A fresh run of the program, on its title screen: at the start, and each
  // time "выход" has ended the previous run.
  void Start() {
    Record("start the program");
    window_.reset();
    window_ = std::make_unique<lab_test::LabWindow>(/*passTitleScreens=*/false);
    form_ = window_->get();
    titleGone_ = theoryGone_ = false;
    SnapshotScreens();
  }

  // Runs the events; returns the first broken invariant, or "" when none broke.
  std::string Run() {
    for (event_ = 0; event_ < events_; ++event_) {
      Before();
      Act();
      if (std::string broken = After(); !broken.empty()) return Report(broken);
      Count();
      if (!form_->isVisible()) {  // "выход" (checked above): the pupil starts it again
        ++exits_;
        Start();
      }
    }
    return {};
  }

  // What the run went through, for the test's record.
  std::string Coverage() const {
    std::ostringstream out;
    out << "events on the title screen " << onTitle_ << ", theory " << onTheory_ << ", procedure "
        << onProcedure_ << ", workspace " << onWorkspace_ << "; procedure opened "
        << procedureOpened_ << " times, explanation changed " << explanationChanges_
        << " times, ruler moved " << rulerMoves_ << " times (" << rulerKeys_
        << " keys on it), speed slider " << speedChanges_ << " and angle slider " << angleChanges_
        << " changes, " << launches_ << " launches";
    return out.str();
  }
  long RawEvents() const { return rawEvents_; }
  long Ticks() const { return ticks_; }
  long Boxes() const { return boxes_; }
  long Exits() const { return exits_; }

 private:
  // ---- randomness --------------------------------------------------------
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Uniform(0, 99) < percent; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
  }

  // ---- bookkeeping around each event --------------------------------------
  struct Press {
    QPoint at;  // window coordinates
    Qt::MouseButton button;
    bool bareField;  // nothing but the window's own surface under it
  };

  void Record(const std::string& what) {
    std::ostringstream line;
    line << "#" << event_ << " " << what;
    recent_.push_back(line.str());
    if (recent_.size() > 12) recent_.pop_front();
  }

  std::string Report(const std::string& broken) const {
    std::ostringstream out;
    out << "monkey seed " << seed_ << ", event " << event_ << " of " << events_ << ": " << broken
        << "\n  reproduce: LAB_MONKEY_SEED=" << seed_ << " LAB_MONKEY_EVENTS=" << event_ + 1
        << "\n  last events:";
    for (const std::string& line : recent_) out << "\n    " << line;
    return out.str();
  }

  void SnapshotScreens() {
    if (form_->Panel7 && !form_->Panel7->Visible()) titleGone_ = true;
    if (form_->Panel6 && !form_->Panel6->Visible()) theoryGone_ = true;
  }

  int VisibleExplanation() const {
    lab::TLabel* explanations[] = {form_->Label17, form_->Label18, form_->Label19,
                                   form_->Label20, form_->Label21, form_->Label22,
                                   form_->Label23, form_->Label24, form_->Label25};
    for (int i = 0; i < 9; ++i)
      if (explanations[i] != nullptr && explanations[i]->Visible()) return i;
    return -1;
  }

  void Count() {
    TForm1& f = *form_;
    if (f.Panel7->Visible())
      ++onTitle_;
    else if (f.Panel6->Visible())
      ++onTheory_;
    else if (f.Panel3->Visible())
      ++onProcedure_;
    else
      ++onWorkspace_;
    if (f.Panel3->Visible() && !procedureBefore_) ++procedureOpened_;
    if (VisibleExplanation() != explanationBefore_) ++explanationChanges_;
    if (f.Panel2->Left() != rulerBefore_) ++rulerMoves_;
    if (f.ScrollBar1->Position() != slider1Before_) ++speedChanges_;
    if (f.ScrollBar2->Position() != slider2Before_) ++angleChanges_;
    if (f.Timer1->Enabled() && !timerBefore_) ++launches_;
  }

  void Before() {
    // The window system sends keys only to the active window, and a pupil's
    // click activates it; offscreen, nothing does that by itself.
    if (QApplication::activeWindow() != form_) QApplication::setActiveWindow(form_);
    // Between two inputs the event loop runs: repaints, deferred deletions.
    QApplication::processEvents();
    presses_.clear();
    exitReachable_ = false;
    ticked_ = sliderDrag_ = pressedStart_ = false;
    ticksBefore_ = ticks_;
    boxesBefore_ = watcher_.Boxes().size();
    slider1Before_ = form_->ScrollBar1->Position();
    slider2Before_ = form_->ScrollBar2->Position();
    rulerBefore_ = rulerExpected_ = form_->Panel2->Left();
    cartBefore_ = form_->Shape2->Left();
    procedureBefore_ = form_->Panel3->Visible();
    explanationBefore_ = VisibleExplanation();
    timerBefore_ = form_->Timer1->Enabled();
  }

  // ---- delivering input ---------------------------------------------------
  QWindow* Window() { return form_->windowHandle(); }

  QPoint Clip(QPoint p) const {
    return QPoint(std::clamp(p.x(), 0, form_->width() - 1),
                  std::clamp(p.y(), 0, form_->height() - 1));
  }

  // Whether a press at p lands on the bare surface (no control, no figure).
  // An open popup (a field's context menu) takes the press instead: a press
  // outside it closes it and goes no further.
  bool BareField(QPoint p) const {
    if (QApplication::activePopupWidget() != nullptr) return false;
    if (form_->childAt(p) != nullptr) return false;
    for (const lab::TShape* s : {form_->Shape1, form_->Shape2, form_->Shape3, form_->Shape4})
      if (s->BoundsRect().contains(p)) return false;
    return true;
  }

  void NoteExitReachable(QPoint p) {
    if (form_->childAt(p) == form_->Button5) exitReachable_ = true;
  }

  void Pressed(QPoint p, Qt::MouseButton button) {
    presses_.push_back({p, button, BareField(p)});
    // A left press on the bare field brings the vertical ruler's left there.
    if (presses_.back().bareField && button == Qt::LeftButton) rulerExpected_ = p.x();
    NoteExitReachable(p);
  }

  // Where a key moves the focused vertical ruler from `left`: a pixel for the
  // arrows left and right, 30 for the page keys, the first and last x of the
  // client area for Home and End, the ball's middle column for Enter; never
  // out of the client area's columns; no key with Shift, Ctrl or Alt.
  int RulerAfterKey(int left, Qt::Key key, Qt::KeyboardModifiers mods) const {
    if (mods & ~Qt::KeypadModifier) return left;
    const int last = form_->width() - 1;
    int to;
    switch (key) {
      case Qt::Key_Left: to = left - 1; break;
      case Qt::Key_Right: to = left + 1; break;
      case Qt::Key_PageUp: to = left - 30; break;
      case Qt::Key_PageDown: to = left + 30; break;
      case Qt::Key_Home: to = 0; break;
      case Qt::Key_End: to = last; break;
      case Qt::Key_Return:
      case Qt::Key_Enter: to = form_->Shape1->Left() + 8; break;
      default: return left;
    }
    return std::clamp(to, 0, last);
  }

  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    p = Clip(p);
    Pressed(p, button);
    QTest::mouseClick(Window(), button, mods, p);
    rawEvents_ += 2;
  }

  // Two clicks in quick succession, which the window reads as a double
  // click. The first may change what lies under the second (a screen
  // closed by it), so each press is noted as it goes in.
  void DoubleClick(QPoint p, Qt::MouseButton button) {
    p = Clip(p);
    for (int i = 0; i < 2; ++i) {
      Pressed(p, button);
      QTest::mousePress(Window(), button, Qt::NoModifier, p);
      QTest::mouseRelease(Window(), button, Qt::NoModifier, p);
    }
    rawEvents_ += 4;
  }

  void Drag(QPoint from, int moves, int spread) {
    from = Clip(from);
    Pressed(from, Qt::LeftButton);
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, from);
    QPoint at = from;
    for (int i = 0; i < moves; ++i) {
      at = Clip(at + QPoint(Uniform(-spread, spread), Uniform(-spread / 3, spread / 3)));
      QTest::mouseMove(Window(), at);
    }
    NoteExitReachable(at);
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, at);
    rawEvents_ += 2 + moves;
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (form_->focusWidget() == form_->Button5 &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
      exitReachable_ = true;
    if (QApplication::activeModalWidget() == nullptr &&
        QApplication::focusWidget() == form_->Panel2) {
      rulerExpected_ = RulerAfterKey(rulerExpected_, key, mods);
      ++rulerKeys_;
    }
    QTest::keyClick(Window(), key, mods);
    rawEvents_ += 2;
  }

  void TypeChar(const QString& c) {
    QTest::sendKeyEvent(QTest::KeyAction::Press, Window(), Qt::Key_unknown, c, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Release, Window(), Qt::Key_unknown, c, Qt::NoModifier);
    rawEvents_ += 2;
  }

  void Wheel(QPoint p, int steps) {
    p = Clip(p);
    QWidget* target = form_->childAt(p);
    if (target == nullptr) target = form_;
    const QPoint local = target->mapFrom(form_, p);
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, 120 * steps),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    rawEvents_ += 1;
  }

  // A random point in the window's coordinates inside a random visible
  // widget of the window (the window itself included).
  QPoint PointOnAWidget(std::string& name) {
    std::vector<QWidget*> widgets{form_};
    for (QWidget* w : form_->findChildren<QWidget*>())
      if (w->isVisible() && w->window() == form_) widgets.push_back(w);
    QWidget* w = Pick(widgets);
    name = w->metaObject()->className();
    if (!w->objectName().isEmpty()) name += " " + w->objectName().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) name += " \"" + b->text().toStdString() + "\"";
    const QPoint local(Uniform(0, std::max(0, w->width() - 1)),
                       Uniform(0, std::max(0, w->height() - 1)));
    return Clip(w->mapTo(form_, local));
  }

  QPoint AnyPoint() {
    return QPoint(Uniform(0, form_->width() - 1), Uniform(0, form_->height() - 1));
  }

  QPoint InField(lab::TEdit* field) {
    return Clip(field->mapTo(
        form_, QPoint(Uniform(0, field->width() - 1), Uniform(0, field->height() - 1))));
  }

  QString RandomToken() {
    // clang-format off
    static const std::vector<QString> tokens = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ",", "+", "-", "e", "E", " ",
        "45", "90", "40", "-45", "1e300", "1e4000", "1e30", "30,5", "30.5", "1e-5000", "5e",
        "1e309",  // a speed no double holds: infinite velocities, NaN ones at 0°
        QString::fromUtf8("а"), QString::fromUtf8("я"), QString::fromUtf8("Ё"),
        QString::fromUtf8("щ"), QString::fromUtf8("°"), QString::fromUtf8("сорок"),
        "x", "!", "'", "%s", "NaN", "inf", "0x1F", "\\", QString::fromUtf8("٫"),
        QString::fromUtf8("\u00a0")};
    // clang-format on
    return Pick(tokens);
  }

  // ---- the events -----------------------------------------------------------
  void Act() {
    const int roll = Uniform(0, 99);
    std::string name;
    if (roll < 23) {  // a click somewhere on a widget
      const QPoint p = PointOnAWidget(name);
      const int b = Uniform(0, 19);
      const Qt::MouseButton button = b < 17   ? Qt::LeftButton
                                     : b < 19 ? Qt::RightButton
                                              : Qt::MiddleButton;
      if (Chance(6)) {
        Record("double click " + Where(p) + " on " + name);
        DoubleClick(p, button);
      } else {
        Record("click " + std::to_string(static_cast<int>(button)) + " " + Where(p) + " on " +
               name);
        Click(p, button, Chance(5) ? Qt::ShiftModifier : Qt::NoModifier);
      }
    } else if (roll < 30) {  // a click anywhere
      const QPoint p = AnyPoint();
      Record("click " + Where(p));
      Click(p);
    } else if (roll < 45) {  // a slider: arrows, track, thumb drag, wheel
      lab::TScrollBar* bar = Chance(50) ? form_->ScrollBar1 : form_->ScrollBar2;
      static const QStyle::SubControl parts[] = {
          QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage,
          QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarSlider};
      const QStyle::SubControl part = parts[Uniform(0, 4)];
      const QRect r = lab_test::SliderPart(bar, part);
      const QPoint local = r.isValid()
                               ? QPoint(Uniform(r.left(), r.right()), Uniform(r.top(), r.bottom()))
                               : bar->rect().center();
      const QPoint p = Clip(bar->mapTo(form_, local));
      const std::string which = bar == form_->ScrollBar1 ? "speed slider" : "angle slider";
      if (part == QStyle::SC_ScrollBarSlider || Chance(10)) {
        const int moves = Uniform(1, 10);
        Record("drag " + which + " from " + Where(p) + ", " + std::to_string(moves) + " moves");
        Drag(p, moves, 12);
        sliderDrag_ = true;
      } else if (Chance(8)) {
        const int steps = Uniform(-2, 2);
        Record("wheel " + std::to_string(steps) + " on " + which + " at " + Where(p));
        Wheel(p, steps);
      } else {
        Record("click " + which + " part " + std::to_string(part) + " " + Where(p));
        Click(p);
      }
    } else if (roll < 49) {  // a drag anywhere
      const QPoint p = PointOnAWidget(name);
      Record("drag from " + Where(p) + " on " + name);
      Drag(p, Uniform(1, 6), 80);
    } else if (roll < 60) {  // a key to whatever has the focus
      // clang-format off
      static const std::vector<Qt::Key> keys = {
          Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Space,  Qt::Key_Return, Qt::Key_Enter,
          Qt::Key_Escape, Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
          Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,    Qt::Key_Backspace,
          Qt::Key_Delete, Qt::Key_A,        Qt::Key_Z,      Qt::Key_X,      Qt::Key_V,
          Qt::Key_C,      Qt::Key_F1,       Qt::Key_F4,     Qt::Key_Insert, Qt::Key_5};
      // clang-format on
      const Qt::Key key = Pick(keys);
      const int m = Uniform(0, 9);
      const Qt::KeyboardModifiers mods = m < 6   ? Qt::NoModifier
                                         : m < 8 ? Qt::ControlModifier
                                         : m < 9 ? Qt::ShiftModifier
                                                 : Qt::AltModifier;
      Record("key " + QKeySequence(key).toString().toStdString() + " mods " +
             std::to_string(mods.toInt()) + " to " + FocusName());
      Key(key, mods);
    } else if (roll < 75) {  // type into a field
      lab::TEdit* fields[] = {form_->Edit1, form_->Edit2, form_->Edit3};
      lab::TEdit* field = fields[Uniform(0, 2)];
      const QPoint p = InField(field);
      Click(p);
      const bool clear = Chance(60);
      if (clear) {
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Delete);
      }
      QString typed;
      if (Chance(8)) {
        // A whole extreme value: a speed no double holds gives infinite
        // velocities, and NaN ones at 0°; a huge angle has no sine.
        static const std::vector<QString> extremes = {"1e309", "-1e309", "1e300",
                                                      "0",     "90",     "1e30"};
        typed = Pick(extremes);
        for (const QChar c : typed) TypeChar(QString(c));
      }
      for (int n = typed.isEmpty() ? Uniform(0, 5) : 0; n > 0; --n) {
        const QString token = RandomToken();
        typed += token;
        for (const QChar c : token) TypeChar(QString(c));
      }
      if (Chance(10)) Key(Qt::Key_Backspace);
      Record("type \"" + typed.toStdString() + "\"" + (clear ? " over" : " into") +
             " the field at " + Where(p) + " (focus " + FocusName() + ")");
    } else if (roll < 87) {  // time passes
      const int n = Chance(3) ? Uniform(500, 3000) : Uniform(1, 40);
      Record("wait " + std::to_string(n) + " ticks" +
             (form_->Timer1->Enabled() ? "" : " (timer off)"));
      for (int i = 0; i < n && form_->Timer1->Enabled(); ++i) Tick();
      ticked_ = form_->Timer1->Enabled();
    } else if (roll < 88) {  // the pupil resizes the window
      const QSize size = Chance(40) ? QSize(632, 446) : QSize(Uniform(120, 900), Uniform(90, 700));
      Record("resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
      form_->resize(size);
      QApplication::processEvents();
    } else if (roll < 89) {
      // A launch at the edges of the number range: a speed no double holds
      // typed, then the angle slider taken to an end, which launches with
      // the typed speed (infinite velocities; at 0° a NaN one).
      static const std::vector<QString> speeds = {"1e309", "-1e309", "1e300"};
      const QString speed = Pick(speeds);
      const QPoint field = InField(form_->Edit1);
      const QPoint bar = Clip(form_->ScrollBar2->mapTo(form_, form_->ScrollBar2->rect().center()));
      // Both must be in view (a window made small hides them): a click that
      // lands elsewhere would change what the event's checks expect.
      if (form_->childAt(field) != form_->Edit1 || form_->childAt(bar) != form_->ScrollBar2) {
        Record("no speed field and angle slider in view for an extreme launch");
        return;
      }
      Click(field);
      Key(Qt::Key_A, Qt::ControlModifier);
      Key(Qt::Key_Delete);
      for (const QChar c : speed) TypeChar(QString(c));
      const bool toZero = Chance(70);
      Record("type \"" + speed.toStdString() + "\" over the speed field at " + Where(field) +
             ", then the angle slider to " + (toZero ? "0" : "90"));
      Click(bar);
      Key(toZero ? Qt::Key_Home : Qt::Key_End);
    } else {  // press a button or a panel that acts as one, where it shows
      std::vector<QWidget*> buttons;
      for (QWidget* w : form_->findChildren<QWidget*>()) {
        const auto* panel = dynamic_cast<lab::TPanel*>(w);
        const bool pressable =
            qobject_cast<QAbstractButton*>(w) != nullptr || (panel && panel->OnClick);
        if (pressable && w->isVisible() && form_->childAt(w->mapTo(form_, w->rect().center())) == w)
          buttons.push_back(w);
      }
      if (buttons.empty()) {
        Record("no button to press");
        return;
      }
      QWidget* b = Pick(buttons);
      const QPoint center = b->mapTo(form_, b->rect().center());
      const QPoint p = Clip(center);
      // In a window made smaller than the button's place the press lands
      // elsewhere, and an open popup (a field's context menu) takes it.
      pressedStart_ =
          b == form_->Button2 && p == center && QApplication::activePopupWidget() == nullptr;
      const auto* ab = qobject_cast<QAbstractButton*>(b);
      Record("press the button \"" +
             (ab ? ab->text() : static_cast<lab::TPanel*>(b)->Caption()).toStdString() + "\" at " +
             Where(p));
      Click(p);
    }
  }

  void Tick() {
    form_->Timer1->Fire();  // what the timer's expiry runs
    ++ticks_;
  }

  // Behind the box the timer goes on; then the pupil answers it with the
  // mouse or a key. Each of these must close it.
  void WhileTheBoxIsUp(QMessageBox& box) {
    for (int n = Uniform(0, 3); n > 0 && form_->Timer1->Enabled(); --n) Tick();
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    // A window system makes the new box the active window (offscreen, the
    // test does), and keys go where its keyboard focus is.
    if (QApplication::activeWindow() != &box) QApplication::setActiveWindow(&box);
    QWidget* keys = box.focusWidget() != nullptr ? box.focusWidget() : &box;
    switch (Uniform(0, 3)) {
      case 0:
        boxAnswer_ = "a click on OK";
        if (ok != nullptr) QTest::mouseClick(ok, Qt::LeftButton);
        break;
      case 1:
        boxAnswer_ = "Enter";
        QTest::keyClick(keys, Qt::Key_Return);
        break;
      case 2:
        boxAnswer_ = "Escape";
        QTest::keyClick(keys, Qt::Key_Escape);
        break;
      default:
        boxAnswer_ = "Space";
        QTest::keyClick(keys, Qt::Key_Space);
        break;
    }
    rawEvents_ += 2;
    if (box.isVisible() && boxStuck_.empty()) boxStuck_ = boxAnswer_;
  }

  std::string Where(QPoint p) const {
    return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
  }

  std::string FocusName() const {
    QWidget* f = form_->focusWidget();
    if (f == nullptr) return "nothing";
    std::string name = f->metaObject()->className();
    if (f == form_->Edit1) name = "Edit1";
    if (f == form_->Edit2) name = "Edit2";
    if (f == form_->Edit3) name = "Edit3";
    if (f == form_->ScrollBar1) name = "ScrollBar1";
    if (f == form_->ScrollBar2) name = "ScrollBar2";
    if (f == form_->Panel2) name = "the vertical ruler";
    if (auto* b = qobject_cast<QAbstractButton*>(f)) name += " \"" + b->text().toStdString() + "\"";
    return name;
  }

  // ---- the invariants ---------------------------------------------------------
  std::string After() {
    TForm1& f = *form_;
    if (QApplication::activeModalWidget() != nullptr) return "a modal box is still open";
    if (!boxStuck_.empty()) return "the error box did not close on " + boxStuck_;

    // Error boxes: each named the text of a field that is not a number.
    for (size_t i = boxesBefore_; i < watcher_.Boxes().size(); ++i) {
      const lab_test::SeenBox& box = watcher_.Boxes()[i];
      ++boxes_;
      if (box.caption != QStringLiteral("projectile-lab"))
        return "error box caption " + box.caption.toStdString();
      if (box.icon != QMessageBox::Critical || !box.okOnly)
        return "error box is not an error with one OK";
      const bool namesSpeed = box.text == BoxTextFor(f.Edit1->Text()) && !Parses(f.Edit1->Text());
      const bool namesAngle = box.text == BoxTextFor(f.Edit2->Text()) && !Parses(f.Edit2->Text());
      if (!namesSpeed && !namesAngle)
        return "error box \"" + box.text.toStdString() +
               "\" names neither field's bad text (speed \"" + f.Edit1->Text().toStdString() +
               "\", angle \"" + f.Edit2->Text().toStdString() + "\")";
    }

    // The first error of a drag ends it: the thumb no longer follows the
    // mouse, so the same bad text does not raise a box at every move.
    if (sliderDrag_ && watcher_.Boxes().size() > boxesBefore_ + 1)
      return std::to_string(watcher_.Boxes().size() - boxesBefore_) + " error boxes from one drag";

    // "выход" closes the window, and nothing else does.
    if (!f.isVisible() && !exitReachable_) return "the window closed without \"выход\"";

    // Run controls.
    if (f.Button1->Visible() == f.Button3->Visible())
      return "not exactly one of \"пуск\"/\"стоп\" visible";
    if (f.Timer1->Enabled() != f.Button3->Visible())
      return "timer runs without \"стоп\" shown, or the reverse";

    // Explanations of the procedure screen, once they exist.
    lab::TLabel* explanations[] = {f.Label17, f.Label18, f.Label19, f.Label20, f.Label21,
                                   f.Label22, f.Label23, f.Label24, f.Label25};
    int made = 0, shown = 0;
    for (lab::TLabel* l : explanations)
      if (l != nullptr) {
        ++made;
        shown += l->Visible() ? 1 : 0;
      }
    if (made == 9 && shown != 1) return std::to_string(shown) + " explanations visible";

    // The title and theory screens never come back.
    if (titleGone_ && f.Panel7->Visible()) return "the title screen came back";
    if (theoryGone_ && f.Panel6->Visible()) return "the theory screen came back";
    SnapshotScreens();

    // Figures.
    const auto& s = f.Flight();
    constexpr int Limit = lab::FigureCoordLimit;
    const int restTop = f.Shape2->Top() - f.Shape1->Height();
    for (const lab::TShape* shape : {f.Shape1, f.Shape2, f.Shape3, f.Shape4})
      if (std::abs(shape->Left()) > Limit + 39 || std::abs(shape->Top()) > Limit)
        return "a figure beyond the bound";
    if (f.Shape2->Top() != 370 || f.Shape3->Top() != 375 || f.Shape4->Top() != 375)
      return "the cart left its row";
    if (f.Shape1->Top() > restTop) return "the ball below the top of the cart";
    if (f.Shape1->Left() != FigurePosition(s.PosX) ||
        f.Shape1->Top() != std::min(FigurePosition(s.PosY), restTop))
      return "the ball's figure is not where the model has it";
    if (f.Shape4->Left() != f.Shape3->Left() + 39 || f.Shape2->Left() != f.Shape3->Left())
      return "the wheels are not under the cart";
    // A reset stopped by a bad angle (its error box raised by this event)
    // has put the ball back but not yet the cart, which then stays where the
    // last tick left it, whatever happens to the angle field, until
    // something moves it.
    const bool ballAtStart = s.PosX == 0 && s.PosY == restTop && s.ElapsedMs == 0;
    const bool stoppedNow = !Parses(f.Edit2->Text()) && watcher_.Boxes().size() > boxesBefore_;
    cartLeftBehind_ =
        ballAtStart && (stoppedNow || (cartLeftBehind_ && f.Shape2->Left() == cartBefore_));
    const bool stoppedReset = cartLeftBehind_;
    // «начало» reads the angle field before it moves the cart: with a bad
    // angle the cart stays where it was (unless the timer ticked behind the
    // error box), with a good one it stands at the start under the ball.
    if (pressedStart_ && ticks_ == ticksBefore_) {
      if (!Parses(f.Edit2->Text()) && f.Shape2->Left() != cartBefore_)
        return "a reset with a bad angle moved the cart";
      if (Parses(f.Edit2->Text()) && f.Shape2->Left() != 0)
        return "a reset left the cart at " + std::to_string(f.Shape2->Left());
    }
    if (f.Shape2->Left() != f.Shape1->Left() && !stoppedReset)
      return "the cart is not under the ball";
    if (s.ElapsedMs < 0 || std::fmod(s.ElapsedMs, 20.0) != 0) return "the clock is not whole ticks";
    // A tick writes the time over whatever was typed into the readout.
    if (ticked_ && f.Edit3->Text() != ExpectedReadout(s.ElapsedMs))
      return "the readout shows \"" + f.Edit3->Text().toStdString() + "\" after " +
             std::to_string(static_cast<long>(s.ElapsedMs)) + " ms";

    // Sliders echo into their fields and relaunch.
    const int p1 = f.ScrollBar1->Position(), p2 = f.ScrollBar2->Position();
    if (p1 < 5 || p1 > 40 || p2 < 0 || p2 > 90) return "a slider outside its range";
    if (p2 != slider2Before_) {
      if (f.Edit2->Text() != QString::number(p2))
        return "the angle field does not show the angle slider";
      if (Parses(f.Edit1->Text())) {
        if (!SameOrNext(s.Speed, LaunchSpeed(*SpelledNumber(f.Edit1->Text()))) ||
            s.AngleRad != SliderRadians(p2))
          return "the angle slider did not relaunch from the speed field";
      }
    }
    if (p1 != slider1Before_) {
      if (f.Edit1->Text() != QString::number(p1))
        return "the speed field does not show the speed slider";
      if (s.Speed != LaunchSpeed(p1) && p2 == slider2Before_)
        return "the speed slider did not set the speed";
    }

    // The vertical ruler moves to a left press on the bare field, and by its
    // keys while it has the focus, only.
    const int ruler = rulerExpected_;
    if (f.Panel2->Left() != ruler)
      return "the vertical ruler is at " + std::to_string(f.Panel2->Left()) + ", not " +
             std::to_string(ruler);
    return {};
  }

  uint64_t seed_;
  long events_;
  long event_ = 0;
  std::mt19937_64 rng_;
  lab_test::ErrorBoxWatcher watcher_{1};
  lab_test::TimerHold hold_{watcher_.PollTimer()};
  std::unique_ptr<lab_test::LabWindow> window_;
  TForm1* form_ = nullptr;

  std::deque<std::string> recent_;
  std::vector<Press> presses_;
  bool exitReachable_ = false;
  bool titleGone_ = false, theoryGone_ = false;
  size_t boxesBefore_ = 0;
  int slider1Before_ = 0, slider2Before_ = 0, rulerBefore_ = 0, cartBefore_ = 0;
  int rulerExpected_ = 0;
  bool ticked_ = false, sliderDrag_ = false;
  bool cartLeftBehind_ = false;  // by a reset that a bad angle stopped
  bool pressedStart_ = false;    // this event pressed «начало»
  long ticksBefore_ = 0;
  std::string boxAnswer_, boxStuck_;
  bool procedureBefore_ = false, timerBefore_ = false;
  int explanationBefore_ = -1;
  long rawEvents_ = 0, ticks_ = 0, boxes_ = 0, exits_ = 0;
  long onTitle_ = 0, onTheory_ = 0, onProcedure_ = 0, onWorkspace_ = 0, procedureOpened_ = 0,
       explanationChanges_ = 0, rulerMoves_ = 0, rulerKeys_ = 0, speedChanges_ = 0,
       angleChanges_ = 0, launches_ = 0;
};

class MonkeyTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyTest, InvariantsHoldAfterEveryEvent) {
  const uint64_t seed = FromEnv("LAB_MONKEY_SEED", GetParam());
  const long events = static_cast<long>(FromEnv("LAB_MONKEY_EVENTS", 20000));
  Monkey monkey(seed, events);
  const std::string broken = monkey.Run();
  RecordProperty("seed", std::to_string(seed));
  RecordProperty("events", std::to_string(events));
  RecordProperty("raw_input_events", std::to_string(monkey.RawEvents()));
  RecordProperty("ticks", std::to_string(monkey.Ticks()));
  RecordProperty("error_boxes", std::to_string(monkey.Boxes()));
  RecordProperty("exits", std::to_string(monkey.Exits()));
  RecordProperty("coverage", monkey.Coverage());
  ASSERT_TRUE(broken.empty()) << broken;
  std::printf(
      "monkey seed %llu: %ld events (%ld raw input events), %ld ticks, %ld error boxes, "
      "%ld exits; %s\n",
      static_cast<unsigned long long>(seed), events, monkey.RawEvents(), monkey.Ticks(),
      monkey.Boxes(), monkey.Exits(), monkey.Coverage().c_str());
}

// Two seeds of 20000 events each, which ctest runs side by side.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(0x5eed0001u, 0x5eed0002u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
