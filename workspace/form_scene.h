#pragma once
// The flight model's view of the window: its four figures, its time readout
// and its timer, written through at once, so whatever the model changed
// before a conversion error stays in view.

#include "model/flight_scene.h"
#include "toolkit/edit.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

namespace lab {

class ShapeFigure : public FlightFigure {
 public:
  explicit ShapeFigure(TShape& shape) : shape_(shape) {}
  int Left() const override { return shape_.Left(); }
  int Top() const override { return shape_.Top(); }
  int Width() const override { return shape_.Width(); }
  int Height() const override { return shape_.Height(); }
  void SetLeft(int left) override { shape_.SetLeft(left); }
  void SetTop(int top) override { shape_.SetTop(top); }
  void MoveTo(int left, int top) override { shape_.MoveTo(left, top); }

 private:
  TShape& shape_;
};

class FormScene : public FlightScene {
 public:
  FormScene(TShape& ball, TShape& cartBody, TShape& rearWheel, TShape& frontWheel, TEdit& readout,
            const TTimer& timer)
      : ball_(ball),
        cartBody_(cartBody),
        rearWheel_(rearWheel),
        frontWheel_(frontWheel),
        readout_(readout),
        timer_(timer) {}

  FlightFigure& Ball() override { return ball_; }
  FlightFigure& CartBody() override { return cartBody_; }
  FlightFigure& RearWheel() override { return rearWheel_; }
  FlightFigure& FrontWheel() override { return frontWheel_; }
  void SetReadout(const std::string& text) override {
    readout_.SetText(QString::fromStdString(text));
  }
  int TimerInterval() const override { return timer_.Interval(); }

 private:
  ShapeFigure ball_, cartBody_, rearWheel_, frontWheel_;
  TEdit& readout_;
  const TTimer& timer_;
};

}  // namespace lab
