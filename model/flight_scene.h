#pragma once
// What the flight model sees of the window: the four figures, the time
// readout and the timer's interval. The window implements it over its real
// controls (every write shows at once, so whatever the model changed before a
// conversion error stays visible); tests and projectile-table implement it
// with plain data.

#include <string>

namespace lab {

class FlightFigure {
 public:
  virtual ~FlightFigure() = default;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetLeft(int left) = 0;
  virtual void SetTop(int top) = 0;
  // Left, then top; a figure that can take both at once overrides it.
  virtual void MoveTo(int left, int top) {
    SetLeft(left);
    SetTop(top);
  }
};

class FlightScene {
 public:
  virtual ~FlightScene() = default;
  virtual FlightFigure& Ball() = 0;                      // Shape1
  virtual FlightFigure& CartBody() = 0;                  // Shape2
  virtual FlightFigure& RearWheel() = 0;                 // Shape3
  virtual FlightFigure& FrontWheel() = 0;                // Shape4
  virtual void SetReadout(const std::string& text) = 0;  // Edit3.Text
  virtual int TimerInterval() const = 0;                 // Timer1.Interval, ms
};

}  // namespace lab
