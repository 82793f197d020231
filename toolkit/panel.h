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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString caption_;
  TColor color_ = clBtnFace;
  TColor fontColor_ = clWindowText;
  ClickTracker click_;
};

}  // namespace lab
