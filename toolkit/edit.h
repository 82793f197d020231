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
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lab
