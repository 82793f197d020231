#pragma once
// A FlightScene made of plain data, laid out like the window's figures.
// Used by projectile-table and by the model's tests.

#include <string>

#include "model/flight_constants.h"
#include "model/flight_scene.h"
#include "model/lab_layout.h"

namespace lab {

class PlainFigure : public FlightFigure {
 public:
  explicit PlainFigure(const FigureBox& box)
      : left_(box.left), top_(box.top), width_(box.width), height_(box.height) {}
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetLeft(int left) override { left_ = left; }
  void SetTop(int top) override { top_ = top; }

 private:
  int left_, top_, width_, height_;
};

class PlainScene : public FlightScene {
 public:
  // The figures where the window's layout puts them before the first reset.
  PlainFigure ball{BallBox};
  PlainFigure cartBody{CartBodyBox};
  PlainFigure rearWheel{RearWheelBox};
  PlainFigure frontWheel{FrontWheelBox};
  std::string readout = "0";
  int interval = TickMs;

  FlightFigure& Ball() override { return ball; }
  FlightFigure& CartBody() override { return cartBody; }
  FlightFigure& RearWheel() override { return rearWheel; }
  FlightFigure& FrontWheel() override { return frontWheel; }
  void SetReadout(const std::string& text) override { readout = text; }
  int TimerInterval() const override { return interval; }
};

}  // namespace lab
