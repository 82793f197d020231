#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

namespace lab {

class TShape;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState {
  bool shift = false, ctrl = false, alt = false;
};

// A top-level window. It paints its figures on its own surface, below all
// its child controls, later figures over earlier ones, and reports a press
// on its bare surface (not on a figure, not on a control) as OnMouseDown
// with client coordinates.
class TForm : public QWidget {
 public:
  TForm();
  ~TForm() override;

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  void SetClientSize(int width, int height) { resize(width, height); }

  std::function<void(TMouseButton, TShiftState, int, int)> OnMouseDown;

  // Called by TShape on construction: the window owns its figures, which
  // paint in the order they were made.
  void AddFigure(TShape* figure);

  // Called by TShape when it first moves within a handler: the window
  // invalidates the figure's old and new boxes once the handler is done.
  void FigureMoved(TShape* figure);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void InvalidateMovedFigures();

  std::vector<std::unique_ptr<TShape>> figures_;
  std::vector<TShape*> moved_;  // figures with a move not yet invalidated
};

}  // namespace lab
