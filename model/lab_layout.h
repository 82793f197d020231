#pragma once
// Where the lab's figures stand before the first reset and how long a unit
// of its rulers is, in window pixels (x to the right, y downward): the
// window's figures, the plain scene of projectile-table and the tests, and
// the browser page's canvas are laid out from here.

namespace lab {

// A figure's box: left and top relative to the window's client area.
struct FigureBox {
  int left, top, width, height;
};

inline constexpr FigureBox BallBox{0, 362, 17, 17};          // Shape1, a circle
inline constexpr FigureBox CartBodyBox{105, 370, 49, 6};     // Shape2, a rectangle
inline constexpr FigureBox RearWheelBox{104, 375, 10, 10};   // Shape3, a circle
inline constexpr FigureBox FrontWheelBox{144, 375, 10, 10};  // Shape4, a circle

// The lab's controls in its client area: the run controls' group box
// (456, 2, 129, 143) and the launch panel's under it (456, 146, 129, 65).
// The journal's window keeps clear of them where it must cover the lab.
inline constexpr FigureBox ControlsBox{456, 2, 129, 209};

// One unit of the rulers (the texts' 1 cm), pixels.
inline constexpr int RulerUnitPx = 30;

}  // namespace lab
