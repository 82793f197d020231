#include "toolkit/edit.h"

#include "toolkit/focus_mark.h"
#include "toolkit/palette.h"

#include <algorithm>
#include <optional>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace lab {

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent) {
  setFrame(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // QLineEdit keeps a fixed two-pixel margin inside its frame; a borderless
  // field shows its text from its very edge, as plain text would stand.
  setTextMargins(-2, 0, -2, 0);
  QPalette p = palette();
  p.setColor(QPalette::Base, clBtnFace);
  p.setColor(QPalette::Window, clBtnFace);
  setPalette(p);
  // The field fills its whole box, so a new readout repaints the field alone
  // and not the group behind it.
  setAutoFillBackground(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TEdit::SetFontColor(const TColor& color) { SetPaletteColor(*this, QPalette::Text, color); }

namespace {

// Whether the text fits a field of the given width unscrolled: QLineEdit's
// own test, the text's width rounded and one pixel for the cursor.
bool FitsWidth(const QFont& font, const QString& text, int width) {
  return qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 <= width;
}

// The height in pixels of the text's ink as it is drawn.
int InkHeight(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 4, metrics.height() + 4, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 2 + metrics.ascent(), text);
  }
  int top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        top = std::min(top, y);
        bottom = y;
      }
  return bottom - top + 1;
}

// The family's condensed face of the same weight, or none.
std::optional<QFont> CondensedFace(const QFont& font) {
  const QString style = QFontInfo(font).styleName();
  const QString condensed = style == QLatin1String("Book") || style == QLatin1String("Regular")
                                ? QStringLiteral("Condensed")
                                : QStringLiteral("Condensed ") + style;
  if (!QFontDatabase::styles(font.family()).contains(condensed)) return std::nullopt;
  QFont face = font;
  face.setStyleName(condensed);
  return face;
}

}  // namespace

void TEdit::FitFontTo(const QString& sample) {
  const QFont own = font();
  if (FitsWidth(own, sample, width())) return;
  if (std::optional<QFont> condensed = CondensedFace(own)) {
    // A face's hinting can round its digits one pixel taller or shorter than
    // the regular face's at the same size; the hinting that keeps them as
    // tall as the field's own font is taken.
    const int height = InkHeight(own, sample);
    for (QFont::HintingPreference hinting :
         {own.hintingPreference(), QFont::PreferVerticalHinting, QFont::PreferNoHinting}) {
      condensed->setHintingPreference(hinting);
      if (InkHeight(*condensed, sample) == height) break;
    }
    if (!FitsWidth(*condensed, sample, width()))
      condensed->setLetterSpacing(QFont::AbsoluteSpacing, -1);
    setFont(*condensed);
    return;
  }
  // The widest stretch, from 95 % down to 70 % in steps of 5, at which the
  // sample fits. Every stretch measured loads a font of its own, which is
  // slow, so the width at 100 % gives the first guess and a step either way
  // confirms it, instead of trying each stretch from the top.
  QFont f = own;
  const int full = QFontMetrics(f).horizontalAdvance(sample);
  const auto fits = [&](int stretch) {
    f.setStretch(stretch);
    return QFontMetrics(f).horizontalAdvance(sample) <= width();
  };
  int stretch = std::clamp(width() * 100 / full / 5 * 5, 70, 95);
  while (stretch > 70 && !fits(stretch)) stretch -= 5;
  while (stretch < 95 && fits(stretch + 5)) stretch += 5;
  f.setStretch(stretch);
  setFont(f);
}

// QLineEdit's fixed inner margins: its text line starts this far inside the
// contents rectangle (less the text margins), and, aligned to the top, this
// far below it.
constexpr int LineEditHorizontalMargin = 2;
constexpr int LineEditVerticalMargin = 1;

TEdit::LineBox TEdit::BoxOfLine() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  return {contents.x() + LineEditHorizontalMargin, contents.y() + LineEditVerticalMargin,
          contents.width() - 2 * LineEditHorizontalMargin};
}

// Nothing but the text to draw: no cursor, selection, placeholder or input
// method text; left-to-right, at the top left, on a borderless field; and
// printable ASCII only, all of it in the field's own font, so that the
// text's line has that font's ascent (a fallback font's would move it).
bool TEdit::AtRest() const {
  if (hasFocus() || hasSelectedText() || text().isEmpty() || !isEnabled()) return false;
  if (echoMode() != Normal || !inputMask().isEmpty() || hasFrame()) return false;
  if (alignment() != (Qt::AlignLeft | Qt::AlignTop) || layoutDirection() != Qt::LeftToRight)
    return false;
  const QString shown = text();
  return std::all_of(shown.begin(), shown.end(),
                     [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

void TEdit::paintEvent(QPaintEvent* event) {
  // QLineEdit scrolls its text only when it is wider than the line (its
  // width, rounded, and one pixel for the cursor) and the cursor is not at
  // its start; otherwise it draws the text from the line's left end.
  if (AtRest()) {
    const LineBox box = BoxOfLine();
    const QFontMetricsF metrics(font());
    const bool fits = qRound(metrics.horizontalAdvance(text())) + 1 <= box.width;
    if (fits || cursorPosition() == 0) {
      QPainter painter(this);
      painter.fillRect(rect(), palette().base());
      painter.setPen(palette().text().color());
      painter.drawText(QPointF(box.left, box.top + metrics.ascent()), text());
      return;
    }
  }
  QLineEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusMark(*this, painter, rect());
}

}  // namespace lab
