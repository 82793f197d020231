#pragma once
#include <functional>

#include <QScrollBar>

#include "toolkit/control.h"

namespace lab {

// A horizontal slider. OnChange fires for every change of position the user
// makes (arrow 1, track SmallChange/LargeChange, every position of a thumb
// drag, keyboard arrows, page keys, Home, End, a notch of the wheel), never
// for positions set from code. Right, Down and Page Down increase it; Left, Up and Page Up decrease
// it.
class TScrollBar : public TControl<QScrollBar> {
 public:
  explicit TScrollBar(QWidget* parent);
  ~TScrollBar() override;

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetRange(int min, int max) { setRange(min, max); }
  void SetPosition(int position) { setValue(position); }
  void SetSmallChange(int step) { setSingleStep(step); }
  void SetLargeChange(int step) { setPageStep(step); }

  std::function<void()> OnChange;

  // Ends a thumb drag or a held arrow/track press in progress, so the user's
  // mouse is free when a modal box comes up.
  static void CancelCapture();

 protected:
  bool event(QEvent* event) override;
  // A notch of the wheel (up or left increases) is one small step.
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool TranslateKey(QEvent* event);
  void ValueChanged();
  int userEventDepth_ = 0;
  int wheelEighths_ = 0;  // a part of a notch not yet turned into a step
};

}  // namespace lab
