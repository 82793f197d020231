#pragma once
// The keyboard on what the pupil sees. A window's screens are children that
// cover its whole client area; while one is shown, the focus and Tab stay
// among the controls of the topmost screen shown and never reach the covered
// ones. A screen that comes up takes the focus to its first control; when it
// goes, the focus returns to the control that had it before.

#include <vector>

#include <QObject>
#include <QPointer>

class QWidget;

namespace lab {

class ScreenFocus : public QObject {
 public:
  explicit ScreenFocus(QWidget& window) : window_(window) {}

  // A child of the window that covers its client area. Screens stack as
  // the window's children do: later ones, and raised ones, higher.
  void AddScreen(QWidget* screen);

  // The topmost screen shown, or null when the workspace itself is in view.
  QWidget* TopScreen() const;

  // The focus to the next (or previous) control the pupil can reach; false
  // when there is none.
  bool MoveFocus(bool next);

  // The focus on a control that the pupil can see and reach: where it is, or
  // else `preferred`, or else the next control after it, or none when the top
  // screen has no control at all.
  void KeepFocusOnTopScreen(QWidget* preferred = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TakesTab(QWidget* widget) const;  // with the screens as they are now
  QWidget* NextTabStop(QWidget* from, bool next) const;

  QWidget& window_;
  std::vector<QWidget*> screens_;
  QPointer<QWidget> focusBeforeScreen_;
};

}  // namespace lab
