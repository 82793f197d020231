#pragma once
// A FlightScene made of plain data, laid out like the window's figures.
// Used by projectile-table and by the model's tests.

#include <string>

#include "model/flight_scene.h"

namespace lab {

class PlainFigure : public FlightFigure {
 public:
  PlainFigure(int left, int top, int width, int height)
      : left_(left), top_(top), width_(width), height_(height) {}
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
  PlainFigure ball{0, 362, 17, 17};
  PlainFigure cartBody{105, 370, 49, 6};
  PlainFigure rearWheel{104, 375, 10, 10};
  PlainFigure frontWheel{144, 375, 10, 10};
  std::string readout = "0";
  int interval = 20;

  FlightFigure& Ball() override { return ball; }
  FlightFigure& CartBody() override { return cartBody; }
  FlightFigure& RearWheel() override { return rearWheel; }
  FlightFigure& FrontWheel() override { return frontWheel; }
  void SetReadout(const std::string& text) override { readout = text; }
  int TimerInterval() const override { return interval; }
};

}  // namespace lab
