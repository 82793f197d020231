// Shared helpers for the small program that draws the lab's pictures.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace lab::pictures {

inline constexpr double Pi = std::numbers::pi;

// Title picture of the lab: a field cannon on a black background.
QImage DrawTitle();
// Theory page picture: a portrait of Isaac Newton.
QImage DrawPortrait();

// Small deterministic generator (xorshift), so every run draws exactly the
// same picture.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}
  // The next number, evenly in [0, 1).
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffffu) / static_cast<double>(0x1000000);
  }
  double Range(double a, double b) { return a + (b - a) * Next(); }

 private:
  uint32_t state_;
};

inline double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double SmoothStep(double e0, double e1, double x) {
  const double t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0 - 2.0 * t);
}
inline QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(Lerp(a.redF(), b.redF(), t)),
                          static_cast<float>(Lerp(a.greenF(), b.greenF(), t)),
                          static_cast<float>(Lerp(a.blueF(), b.blueF(), t)),
                          static_cast<float>(Lerp(a.alphaF(), b.alphaF(), t)));
}
inline QColor Scaled(const QColor& c, double k) {
  return QColor::fromRgbF(static_cast<float>(Clamp01(c.redF() * k)),
                          static_cast<float>(Clamp01(c.greenF() * k)),
                          static_cast<float>(Clamp01(c.blueF() * k)), c.alphaF());
}
inline QColor WithAlpha(QColor c, double a) {
  c.setAlphaF(static_cast<float>(Clamp01(a)));
  return c;
}

}  // namespace lab::pictures
