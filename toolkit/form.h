#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <QPointer>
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
//
// The keyboard works on what the pupil sees: while a screen (a child that
// covers the whole client area) is shown, the focus and Tab stay among the
// topmost screen's controls and never reach the covered ones. A screen that
// comes up takes the focus to its first control; when it goes, the focus
// returns to the control that had it before.
class TForm : public QWidget {
 public:
  TForm();
  ~TForm() override;

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  void SetClientSize(int width, int height) { resize(width, height); }

  std::function<void(TMouseButton, TShiftState, int, int)> OnMouseDown;

  // Controls are visible unless set otherwise, but Qt leaves a child made
  // after its window was shown hidden: this shows every child of the window
  // that has not been hidden on purpose.
  void ShowCreatedControls();

  // Called by TShape on construction: the window owns its figures, which
  // paint in the order they were made.
  void AddFigure(TShape* figure);

  // Called by TShape when it first moves within a handler: the window
  // invalidates the figure's old and new boxes once the handler is done.
  void FigureMoved(TShape* figure);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void InvalidateMovedFigures();

  QWidget* TopScreen() const;
  bool TakesTab(QWidget* widget) const;  // with the screens as they are now
  QWidget* NextTabStop(QWidget* from, bool next) const;
  void KeepFocusOnTopScreen(QWidget* preferred = nullptr);
  QPointer<QWidget> focusBeforeScreen_;

  std::vector<std::unique_ptr<TShape>> figures_;
  std::vector<TShape*> moved_;  // figures with a move not yet invalidated
};

}  // namespace lab
