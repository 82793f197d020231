#pragma once
#include <functional>
#include <memory>

#include <QString>
#include <QWidget>

#include "toolkit/figure_layer.h"
#include "toolkit/screen_focus.h"

class QPainter;
class QRegion;

namespace lab {

class TShape;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState {
  bool shift = false, ctrl = false, alt = false;
};

// A top-level window. Its three jobs, each in a part of its own:
// - its figures (FigureLayer), painted on its own surface below all its
//   child controls, and under them whatever PaintBelowFigures paints;
// - presses on its bare surface (not on a figure, not on a control),
//   reported as OnMouseDown with client coordinates;
// - the keyboard on the screen on show (ScreenFocus).
class TForm : public QWidget {
 public:
  TForm();
  ~TForm() override;

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  void SetClientSize(int width, int height) { resize(width, height); }

  // Puts the window's frame (title bar and border) with its top-left corner
  // at `wanted` on the screen, or as near it as keeps the frame within the
  // screen's available area (FramePosition). Until the window is shown the
  // frame is only its client area; once the frame is first known, the window
  // is placed again by its real size.
  void PlaceFrameAt(QPoint wanted);

  std::function<void(TMouseButton, TShiftState, int, int)> OnMouseDown;

  // Paints on the window's surface before the figures, for the region being
  // repainted (a path of the flight); none by default.
  std::function<void(QPainter&, const QRegion&)> PaintBelowFigures;

  // Takes a figure; later figures paint over earlier ones.
  TShape* AddFigure(std::unique_ptr<TShape> figure) { return figures_.Add(std::move(figure)); }

  // Registers a full-window screen (see ScreenFocus).
  void AddScreen(QWidget* screen) { screens_.AddScreen(screen); }
  QWidget* TopScreen() const { return screens_.TopScreen(); }

  // Controls are visible unless set otherwise, but Qt leaves a child made
  // after its window was shown hidden: this shows every child of the window
  // that has not been hidden on purpose.
  void ShowCreatedControls();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void PlaceFrame();
  void PlaceAgainOnceTheFrameIsKnown();

  QPoint wantedFrameCorner_;
  bool placementWaitsForFrame_ = false;
  FigureLayer figures_{*this};
  ScreenFocus screens_{*this};
};

}  // namespace lab
