// Shared helpers for the small program that draws the lab's pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pictures {

// Title picture of the lab: a field cannon on a black background.
QImage drawTitle();
// Theory page picture: a portrait of Isaac Newton.
QImage drawPortrait();

// Small deterministic generator, so every run draws exactly the same picture.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xffffffu) / double(0x1000000);
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    uint32_t state_;
};

inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}
inline QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF(), t)), float(lerp(a.greenF(), b.greenF(), t)),
                            float(lerp(a.blueF(), b.blueF(), t)), float(lerp(a.alphaF(), b.alphaF(), t)));
}
inline QColor scaled(const QColor& c, double k)
{
    return QColor::fromRgbF(float(clamp01(c.redF() * k)), float(clamp01(c.greenF() * k)),
                            float(clamp01(c.blueF() * k)), c.alphaF());
}
inline QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(float(clamp01(a)));
    return c;
}

// Approximate gaussian blur (three box passes) of a premultiplied ARGB image.
void blur(QImage& img, double radius);

} // namespace pictures
