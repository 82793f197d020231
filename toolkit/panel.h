#pragma once
#include <functional>

#include <QString>
#include <QWidget>

#include "toolkit/click.h"
#include "toolkit/colors.h"
#include "toolkit/control.h"

namespace lab {

// A panel: a face-coloured rectangle with a raised one-pixel bevel and an
// optional centred caption. Full-window screens and the rulers are panels.
class TPanel : public TControl<QWidget> {
 public:
  explicit TPanel(QWidget* parent);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  void SetColor(const TColor& color);
  void SetFontColor(const TColor& color);

  // Runs on a click: press and release of the left button inside the panel.
  std::function<void()> OnClick;

  // A panel used as a button: Tab reaches it, it shows the focus mark inside
  // its edge, and Enter or Space runs OnClick.
  void SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus); }

  // Runs first for each key pressed while the panel has the focus; returns
  // true when it took the key, false to leave it to the panel.
  std::function<bool(const QKeyEvent&)> OnKeyDown;

  // For a panel that its children cover: the focus mark is drawn over them,
  // two pixels inside the part of the panel in view in its window. Call it
  // once the children are made; presses still go to whatever lies beneath.
  void ShowFocusMarkOverChildren();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* focusMarkLayer_ = nullptr;  // over the children, or none
  QString caption_;
  TColor color_ = clBtnFace;
  TColor fontColor_ = clWindowText;
  ClickTracker click_;
};

}  // namespace lab
