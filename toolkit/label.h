#pragma once
#include <functional>

#include <QLabel>

#include "toolkit/click.h"
#include "toolkit/colors.h"
#include "toolkit/control.h"

namespace lab {

// A static text. By default it sizes itself to its text (AutoSize) and paints
// its background in the face colour of the panels it sits on; it can instead
// keep fixed bounds, wrap words, be transparent or have a colour of its own.
class TLabel : public TControl<QLabel> {
 public:
  explicit TLabel(QWidget* parent);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
  void SetAutoSize(bool autoSize);
  void SetWordWrap(bool wrap);
  void SetTransparent(bool transparent);
  void SetColor(const TColor& color);
  void SetFontColor(const TColor& color);
  void SetLayoutFont(const QFont& font);

  std::function<void()> OnClick;

  // A clickable label that works from the keyboard too: Tab reaches it (a
  // click gives it the focus as well), it shows the focus mark round its
  // text, Enter or Space runs OnClick, and the arrow keys move the focus to
  // the previous (Up, Left) or next (Down, Right) such label of its parent.
  void SetTabStop(bool tabStop);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToText();
  bool autoSize_ = true;
  ClickTracker click_;
};

}  // namespace lab
