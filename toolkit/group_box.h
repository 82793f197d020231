#pragma once
#include <QWidget>

#include "toolkit/control.h"

namespace lab {

// A group box without caption: an etched frame on the face colour.
class TGroupBox : public TControl<QWidget> {
 public:
  explicit TGroupBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace lab
