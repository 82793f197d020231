#pragma once
// The flight model's view of the window: its figures, its time readout and
// its timer, written through at once.

#include "model/flight_scene.h"
#include "toolkit/shape.h"

namespace lab {

class TForm1;

class ShapeFigure : public FlightFigure {
 public:
  ShapeFigure() = default;
  void Attach(TShape* shape) { shape_ = shape; }
  int Left() const override { return shape_->Left(); }
  int Top() const override { return shape_->Top(); }
  int Width() const override { return shape_->Width(); }
  int Height() const override { return shape_->Height(); }
  void SetLeft(int left) override { shape_->SetLeft(left); }
  void SetTop(int top) override { shape_->SetTop(top); }

 private:
  TShape* shape_ = nullptr;
};

class FormScene : public FlightScene {
 public:
  explicit FormScene(TForm1& form) : form_(form) {}
  // Binds the figures once they exist.
  void Attach();

  FlightFigure& Ball() override { return ball_; }
  FlightFigure& CartBody() override { return cartBody_; }
  FlightFigure& RearWheel() override { return rearWheel_; }
  FlightFigure& FrontWheel() override { return frontWheel_; }
  void SetReadout(const std::string& text) override;
  int TimerInterval() const override;

 private:
  TForm1& form_;
  ShapeFigure ball_, cartBody_, rearWheel_, frontWheel_;
};

}  // namespace lab
