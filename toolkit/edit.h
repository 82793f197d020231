#pragma once
#include <QLineEdit>

#include "toolkit/colors.h"
#include "toolkit/control.h"

namespace lab {

// An edit field without border on the face colour, so that it reads as plain
// text, but it takes typing like any field.
class TEdit : public TControl<QLineEdit> {
 public:
  explicit TEdit(QWidget* parent);

  QString Text() const { return text(); }
  void SetText(const QString& text) { setText(text); }
  void SetFontColor(const TColor& color);

  // Narrows the field's font just enough (down to 70 % width) for `sample` to
  // fit the field's width. The substitute for the layout's font is wider than
  // the one the narrow angle field was laid out for; condensing the glyphs
  // keeps the field's bounds and the text whole.
  void FitFontTo(const QString& sample);

 protected:
  // The focus mark (the style's dotted frame round the box) goes over the
  // text and its selection, so that it shows on a field whose text is
  // selected as the focus arrives.
  //
  // A field at rest (no focus, no selection, its text short enough to stand
  // unscrolled) draws its text itself: the same pixels as QLineEdit's own
  // painting, for about a quarter less work. The time readout is such a
  // field and is repainted at every tick.
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where QLineEdit puts its text line (its left end and top) and the width
  // it gives it, in the field's pixels.
  struct LineBox {
    int left, top, width;
  };
  LineBox BoxOfLine() const;
  bool AtRest() const;

  // QLineEdit keeps a horizontal scroll offset from one paint to the next
  // and sets it back to zero whenever the whole text fits. It is known to be
  // zero until QLineEdit paints a text that does not fit, and again once it
  // has painted one that does; only then may this field draw its own text.
  bool scrollKnownZero_ = true;
};

}  // namespace lab
