#pragma once
#include <functional>

#include <QPushButton>

#include "toolkit/control.h"

namespace lab {

// A push button; OnClick runs when it is clicked (mouse, Space, or Enter
// while it has the focus).
class TButton : public TControl<QPushButton> {
 public:
  explicit TButton(QWidget* parent);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);

  std::function<void()> OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lab
