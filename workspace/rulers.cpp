// The two rulers: the fixed horizontal one for the range and the vertical
// one for the height, which jumps to wherever the pupil presses on the field,
// or moves by the keys once Tab has brought the focus to it. Both are drawn
// once, into pictures, when the window is created. One unit of the rulers is
// 30 pixels: a mark every 3, a middle mark every 15, a long mark every 30.

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QKeyEvent>

#include "model/lab_layout.h"
#include "toolkit/image.h"
#include "workspace/form1.h"
#include "workspace/layout.h"

namespace lab {

namespace {

// The numbers stand under (or beside) their long marks. They are placed
// from the font's measured ink, not by runs of spaces in one caption, so
// they land on their marks with whatever sans-serif face stands in for the
// layout's font.
struct InkBox {
  double left, top, width, height;  // in the label's own pixels
};

InkBox InkOf(const QString& text) {
  const QFontMetrics metrics(TextFont());
  const QRect ink = metrics.tightBoundingRect(text);
  // A label draws its first line with the baseline one ascent below its top.
  return {double(ink.x()), double(ink.y() + metrics.ascent()), double(ink.width()),
          double(ink.height())};
}

int Nearest(double v) { return static_cast<int>(std::floor(v + 0.5)); }

TLabel* NewNumber(QWidget* parent, int left, int top, const QString& text) {
  TLabel* label = NewLabel(parent, left, top, text);
  label->SetTransparent(true);
  return label;
}

// Horizontal ruler: Image1 and Label3 both start 8 pixels into Panel1, so a
// distance from the ruler's zero is the same x in either.
constexpr int HorizontalNumbers[] = {5, 10, 15, 20};

// Vertical ruler, in Panel2's pixels: its zero is row 385 (the first row
// below the panel), its base line column 10, and the number column Label6
// spans columns 16 to 30.
constexpr int VerticalZeroRow = 385;
constexpr int VerticalBaseLine = 10;
constexpr int NumberColumnLeft = 16, NumberColumnWidth = 15;
constexpr int VerticalNumbers[] = {10, 5};

}  // namespace

void TForm1::CreateHorizontalRuler() {
  Panel1 = NewPanel(this, -10, 384, 650, 33);
  Image1 = new TImage(Panel1);
  Image1->SetBounds(8, 0, 640, 33);
  Image1->SetTransparent(true);

  Label3 = NewTextBox(Panel1, 8, 16, 613, 16, QString());
  Label3->SetWordWrap(false);
  Label3->SetTransparent(true);
  for (int units : HorizontalNumbers) {
    const QString text = QString::number(units);
    const InkBox ink = InkOf(text);
    const double markCentre = RulerUnitPx * units + 0.5;
    NewNumber(Label3, Nearest(markCentre - (ink.left + ink.width / 2)), 0, text);
  }
}

void TForm1::CreateVerticalRuler() {
  Panel2 = NewPanel(this, 600, -15, 33, 385);
  Image2 = new TImage(Panel2);
  Image2->SetBounds(0, 0, 17, 400);

  Label6 = NewTextBox(Panel2, NumberColumnLeft, 0, NumberColumnWidth, 400, QString());
  Label6->SetColor(clWindow);
  // The numbers lie over the column, centred in it, but a number wider than
  // the column keeps its ink within the white ground (the column and the
  // picture's margin right of the base line) and clear of the base line.
  const int whiteLeft = VerticalBaseLine + 2;
  const int whiteRight = NumberColumnLeft + NumberColumnWidth;  // one past the last column
  for (int units : VerticalNumbers) {
    const QString text = QString::number(units);
    const InkBox ink = InkOf(text);
    const double markCentre = VerticalZeroRow - RulerUnitPx * units + 0.5;
    const double columnCentre = NumberColumnLeft + NumberColumnWidth / 2.0;
    int left = Nearest(columnCentre - (ink.left + ink.width / 2));
    left = std::min(left, Nearest(whiteRight - (ink.left + ink.width)));
    left = std::max(left, Nearest(whiteLeft - ink.left));
    NewNumber(Panel2, left, Nearest(markCentre - (ink.top + ink.height / 2)), text);
  }

  // Tab reaches the ruler after the sliders; a click on it leaves the focus
  // where it was, so that the mouse works on it as it does without the keys.
  Panel2->setFocusPolicy(Qt::TabFocus);
  Panel2->setAccessibleName(LabText(texts::HeightRulerName));
  Panel2->setAccessibleDescription(LabText(texts::HeightRulerKeys));
  Panel2->OnKeyDown = [this](const QKeyEvent& key) {
    return Panel2KeyDown(key.key(), key.modifiers());
  };
  Panel2->ShowFocusMarkOverChildren();
  QWidget::setTabOrder(ScrollBar2, Panel2);
}

void TForm1::DrawRulers() {
  TCanvas& h = Image1->Canvas();
  TCanvas& v = Image2->Canvas();
  h.MoveTo(0, 10);
  h.LineTo(640, 10);  // base lines
  v.MoveTo(10, 0);
  v.LineTo(10, 640);
  for (int i = 0; i <= 220; ++i) {
    const int d = 3 * i;
    h.MoveTo(d, 10);
    h.LineTo(d, 5);
    v.MoveTo(10, d - 5);
    v.LineTo(5, d - 5);
    if (i % 10 == 0) h.LineTo(d, 0);
    if (i % 5 == 0) h.LineTo(d, 3);
    if (i % 10 == 0) v.LineTo(0, d - 5);
    if (i % 5 == 0) v.LineTo(3, d - 5);
  }
}

// The keys of the focused vertical ruler. It stays, as with the mouse, within
// the x of the client area: Left and Right move it by a pixel, Page Up and
// Page Down by a unit of the rulers, Home and End to the first and the last
// x, and Enter (the key that works a control everywhere in the window) to the
// ball's centre column, where a press would put it if the ball did not take
// the press: the marks then start at the column of the ball's top. Keys with
// Shift, Ctrl or Alt are not the ruler's.
bool TForm1::Panel2KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & ~Qt::KeypadModifier) return false;
  const int last = width() - 1;
  const int left = Panel2->Left();
  int to;
  switch (key) {
    case Qt::Key_Left: to = left - 1; break;
    case Qt::Key_Right: to = left + 1; break;
    case Qt::Key_PageUp: to = left - RulerUnitPx; break;
    case Qt::Key_PageDown: to = left + RulerUnitPx; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = last; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: to = Shape1->Left() + Shape1->Width() / 2; break;
    default: return false;
  }
  Panel2->SetLeft(std::clamp(to, 0, last));
  return true;
}

// Only presses on the window's bare surface arrive here: a figure's box, a
// panel, a group box or a control keeps its own presses.
void TForm1::FormMouseDown(TMouseButton button, TShiftState, int x, int) {
  if (button == TMouseButton::mbLeft) Panel2->SetLeft(x);
}

}  // namespace lab
