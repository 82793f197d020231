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
  // A text set by the program shows from its start, with the cursor before
  // its first character: a readout wider than its field shows "10,7" of
  // 10,74, never "0,74", which would look like another time.
  void SetText(const QString& text) {
    setText(text);
    setCursorPosition(0);
  }
  void SetFontColor(const TColor& color);

  // Makes `sample` fit the field's width, for a field laid out narrower than
  // the face that stands in for the layout's font sets its widest text (the
  // angle field's "90"). The family's designed condensed face comes first, at
  // the same pixel size, hinted so that its digits stand as tall as the
  // field's own font sets them, and with its letters one pixel closer where
  // it is still too wide. Only where the family has no condensed face is the
  // font stretched instead (down to 70 %).
  void FitFontTo(const QString& sample);

 protected:
  // The focus mark (the style's dotted frame round the box) goes over the
  // text and its selection, so that it shows on a field whose text is
  // selected as the focus arrives.
  //
  // A field at rest (no focus, no selection, its text standing unscrolled:
  // it fits, or the cursor is at its start) draws its text itself: the same
  // pixels as QLineEdit's own painting, for about a quarter less work. The
  // time readout is such a field and is repainted at every tick
  // (bench/README.md has what it buys).
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where QLineEdit puts its text line (its left end and top) and the width
  // it gives it, in the field's pixels.
  struct LineBox {
    int left, top, width;
  };
  LineBox BoxOfLine() const;
  bool AtRest() const;
};

}  // namespace lab
