// The portrait on the theory screen: Isaac Newton, head and shoulders, in the
// grey tones of an old engraved or painted likeness. The face is a relief lit
// from the upper left; the long hair is drawn lock by lock from strands.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <vector>

#include "assets/src/pictures.h"

namespace lab::pictures {
namespace {

constexpr int kWidth = 197;
constexpr int kHeight = 220;
constexpr int kSuper = 3;  // drawn three times larger, then reduced
constexpr int kW = kWidth * kSuper;
constexpr int kH = kHeight * kSuper;

// Light from the upper left, toward the viewer.
struct Vec3 {
  double x, y, z;
};
Vec3 Normalized(Vec3 v) {
  const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / l, v.y / l, v.z / l};
}
const Vec3 kLight = Normalized({-0.55, -0.62, 0.85});

double Gauss(double x, double y, double x0, double y0, double sx, double sy) {
  const double dx = (x - x0) / sx, dy = (y - y0) / sy;
  return std::exp(-0.5 * (dx * dx + dy * dy));
}

QColor Grey(double v, double alpha = 1.0) {
  const double g = Clamp01(v);
  return QColor::fromRgbF(static_cast<float>(g), static_cast<float>(g), static_cast<float>(g),
                          static_cast<float>(Clamp01(alpha)));
}

// A scalar field over the supersampled picture.
struct Field {
  std::vector<float> v = std::vector<float>(static_cast<size_t>(kW) * kH, 0.0f);
  float& At(int x, int y) { return v[static_cast<size_t>(y) * kW + x]; }
  float At(int x, int y) const {
    return v[static_cast<size_t>(std::clamp(y, 0, kH - 1)) * kW + std::clamp(x, 0, kW - 1)];
  }
  // Value at a point given in picture pixels.
  float Sample(double x, double y) const {
    return At(static_cast<int>(x * kSuper), static_cast<int>(y * kSuper));
  }
};

// Three box passes: nearly a gaussian of the given radius (picture pixels).
Field Blurred(const Field& f, double radius) {
  Field out = f;
  const int r = std::max(1, static_cast<int>(std::lround(radius * kSuper * 0.85)));
  std::vector<float> line(std::max(kW, kH));
  auto pass = [&](int count, const std::function<float&(int)>& ref) {
    for (int i = 0; i < count; ++i) line[i] = ref(i);
    double sum = 0;
    auto itemAt = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
    for (int i = -r; i <= r; ++i) sum += itemAt(i);
    const double n = 2 * r + 1;
    for (int i = 0; i < count; ++i) {
      ref(i) = static_cast<float>(sum / n);
      sum += itemAt(i + r + 1) - itemAt(i - r);
    }
  };
  for (int k = 0; k < 3; ++k) {
    for (int y = 0; y < kH; ++y) pass(kW, [&](int i) -> float& { return out.At(i, y); });
    for (int x = 0; x < kW; ++x) pass(kH, [&](int i) -> float& { return out.At(x, i); });
  }
  return out;
}

// Coverage of a path (in picture pixels) as a field.
Field MaskOf(const QPainterPath& path) {
  QImage img(kW, kH, QImage::Format_Grayscale8);
  img.fill(0);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSuper, kSuper);
    p.fillPath(path, Qt::white);
  }
  Field f;
  for (int y = 0; y < kH; ++y) {
    const uchar* row = img.constScanLine(y);
    for (int x = 0; x < kW; ++x) f.At(x, y) = row[x] / 255.0f;
  }
  return f;
}

// A smooth curve through the points (Catmull-Rom), as a path.
QPainterPath CurveThrough(const std::vector<QPointF>& pts, bool closed = false) {
  QPainterPath path;
  const int n = static_cast<int>(pts.size());
  auto itemAt = [&](int i) {
    if (closed) return pts[static_cast<size_t>((i % n + n) % n)];
    return pts[static_cast<size_t>(std::clamp(i, 0, n - 1))];
  };
  path.moveTo(pts[0]);
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const QPointF p0 = itemAt(i - 1), p1 = itemAt(i), p2 = itemAt(i + 1), p3 = itemAt(i + 2);
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  if (closed) path.closeSubpath();
  return path;
}

// Point on a Catmull-Rom curve at t in [0, 1].
QPointF PointOn(const std::vector<QPointF>& pts, double t) {
  const int n = static_cast<int>(pts.size());
  const double f = Clamp01(t) * (n - 1);
  const int i = std::min(static_cast<int>(f), n - 2);
  const double u = f - i;
  auto itemAt = [&](int k) { return pts[static_cast<size_t>(std::clamp(k, 0, n - 1))]; };
  const QPointF p0 = itemAt(i - 1), p1 = itemAt(i), p2 = itemAt(i + 1), p3 = itemAt(i + 2);
  const double u2 = u * u, u3 = u2 * u;
  return 0.5 * ((2.0 * p1) + (-p0 + p2) * u + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * u2 +
                (-p0 + 3.0 * p1 - 3.0 * p2 + p3) * u3);
}

// ---------------------------------------------------------------- background

void DrawBackground(QPainter& p) {
  // A plain dark ground, lit behind the head on the side the light comes from.
  QRadialGradient g(QPointF(62, 58), 200);
  g.setColorAt(0.0, Grey(0.56));
  g.setColorAt(0.40, Grey(0.36));
  g.setColorAt(1.0, Grey(0.12));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
}

// The surface normal of a relief at a pixel, its light (the cosine to the
// key light) and the height of the light's reflection, for the highlight.
struct Lit {
  Vec3 n;
  double ndl, hz;
};

Lit LitAt(const Field& height, int x, int y) {
  const double hx = (height.At(x + 1, y) - height.At(x - 1, y)) * 0.5 * kSuper;
  const double hy = (height.At(x, y + 1) - height.At(x, y - 1)) * 0.5 * kSuper;
  const Vec3 n = Normalized({-hx, -hy, 1.0});
  const double ndl = n.x * kLight.x + n.y * kLight.y + n.z * kLight.z;
  return {n, ndl, n.z * 2.0 * ndl - kLight.z};
}

// Lays grey `v` over a grey pixel with coverage `a`.
void BlendGrey(QRgb& pixel, double v, float a) {
  const double u = qRed(pixel) / 255.0;
  const int g = static_cast<int>(std::lround(Clamp01(Lerp(u, Clamp01(v), a)) * 255));
  pixel = qRgb(g, g, g);
}

// Fills a mask with a lit relief: `height` in picture pixels, shaded with
// the light in tones from `dark` to `light`.
void ShadeRelief(QImage& img, const Field& mask, const Field& height, double dark, double light,
                 double specular = 0.0, const Field* albedo = nullptr) {
  for (int y = 1; y < kH - 1; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 1; x < kW - 1; ++x) {
      const float a = mask.At(x, y);
      if (a <= 0.0f) continue;
      const Lit lit = LitAt(height, x, y);
      const double diff = SmoothStep(-0.3, 1.0, lit.ndl);
      const double shine = std::pow(std::max(0.0, lit.hz), 16.0) * specular;
      double v = Lerp(dark, light, diff);
      if (albedo) v *= albedo->At(x, y);
      v += shine;
      BlendGrey(row[x], v, a);
    }
  }
}

// Height of a field made by blurring a mask: a soft rounded relief.
Field DomeOf(const Field& mask, double radius, double depth) {
  Field h = Blurred(mask, radius);
  for (float& v : h.v) v = static_cast<float>(depth * std::sqrt(std::max(0.0f, v)));
  return h;
}

// Smooth value noise in one and two dimensions, for strands and cloth.
double Hash1(int i) {
  uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h & 0xffffff) / static_cast<double>(0xffffff);
}
double Noise1(double x) {
  const int i = static_cast<int>(std::floor(x));
  const double f = x - i;
  return Lerp(Hash1(i), Hash1(i + 1), f * f * (3 - 2 * f));
}
double Noise2(double x, double y) {
  const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  const double fx = x - i, fy = y - j;
  auto h = [](int a, int b) { return Hash1(a * 7919 + b * 104729); };
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  return Lerp(Lerp(h(i, j), h(i + 1, j), sx), Lerp(h(i, j + 1), h(i + 1, j + 1), sx), sy);
}

// ---------------------------------------------------------------- coat

QPainterPath CoatPath() {
  QPainterPath s;
  s.moveTo(-5, 192);
  s.cubicTo(12, 176, 44, 160, 76, 152);
  s.lineTo(122, 152);
  s.cubicTo(154, 160, 186, 176, 202, 192);
  s.lineTo(202, 225);
  s.lineTo(-5, 225);
  s.closeSubpath();
  return s;
}

void DrawCoat(QImage& img) {
  const Field mask = MaskOf(CoatPath());
  Field h = DomeOf(mask, 16.0, 22.0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double px = (x + 0.5) / kSuper, py = (y + 0.5) / kSuper;
      // Soft folds of heavy cloth, and the edges of the coat's front.
      double fold = 1.6 * Gauss(px, py, 30, 214, 5, 18) - 1.2 * Gauss(px, py, 44, 212, 4, 16);
      fold += 1.4 * Gauss(px, py, 168, 214, 5, 18) - 1.0 * Gauss(px, py, 154, 212, 4, 16);
      fold += 2.0 * Gauss(px, py, 78, 200, 3.0, 30) + 2.0 * Gauss(px, py, 121, 200, 3.0, 30);
      h.At(x, y) += static_cast<float>(fold);
    }
  ShadeRelief(img, mask, h, 0.05, 0.34, 0.05);
}

// ---------------------------------------------------------------- face

// Height of the face relief at a point, and its outline.
struct Face {
  double cx = 99.0, cy = 86.0;
  double a0 = 28.0, bTop = 43.0, bBot = 39.0;
  double fx = 97.5;  // the face is turned a little to the viewer's left

  double Outline(double x, double y) const {
    const double dy = y - cy;
    const double t = dy / (dy < 0 ? bTop : bBot);
    const double ax = a0 * (dy > 0 ? 1.0 - 0.36 * t * t : 1.0 - 0.12 * t * t);
    const double dx = (x - cx) / ax;
    return dx * dx + t * t;  // < 1 inside
  }

  double Height(double x, double y) const {
    const double r2 = Outline(x, y);
    double h = 22.0 * std::sqrt(std::max(0.0, 1.0 - r2));
    // Brow ridge and forehead.
    h += 2.2 * Gauss(x, y, fx - 12, 72.5, 8, 3) + 2.2 * Gauss(x, y, fx + 12, 72.5, 8, 3);
    h += 1.2 * Gauss(x, y, fx, 72, 4, 4);
    // Eye sockets with the eyeballs in them.
    for (double ex : {fx - 12.0, fx + 12.0}) {
      h -= 4.8 * Gauss(x, y, ex, 79.5, 6.0, 3.8);
      h += 2.0 * Gauss(x, y, ex, 80.2, 3.8, 2.6);
      h += 1.0 * Gauss(x, y, ex + 0.5, 85.0, 4.5, 1.4);  // bag under the eye
    }
    // Nose: ridge, tip and wings.
    const double along = SmoothStep(74, 96, y) * (1.0 - SmoothStep(97, 101, y));
    h += (2.0 + 4.5 * along) *
         std::exp(-0.5 * std::pow((x - fx - 0.3) / (2.6 + 0.6 * along), 2.0)) *
         SmoothStep(71, 77, y) * (1.0 - SmoothStep(97, 101, y));
    h += 3.2 * Gauss(x, y, fx + 0.3, 96.5, 3.3, 3.4);
    h += 1.3 * Gauss(x, y, fx - 4.3, 97.5, 2.3, 2.3) + 1.3 * Gauss(x, y, fx + 4.8, 97.5, 2.3, 2.3);
    h -= 0.4 * Gauss(x, y, fx + 0.3, 100.8, 3.5, 0.9);  // under the nose
    // Cheeks, and the folds from the nose to the corners of the mouth.
    h += 2.6 * Gauss(x, y, fx - 15, 92, 6.5, 6) + 2.2 * Gauss(x, y, fx + 15, 92, 6.5, 6);
    h -= 1.0 * Gauss(x, y, fx - 8.0 - 0.35 * (y - 100), y, 1.4, 100) *
         Gauss(x, y, fx, 104, 100, 4.5);
    h -= 1.0 * Gauss(x, y, fx + 8.5 + 0.35 * (y - 100), y, 1.4, 100) *
         Gauss(x, y, fx, 104, 100, 4.5);
    // Hollows under the cheekbones: a face of middle age.
    h -= 1.2 * Gauss(x, y, fx - 18, 104, 4, 5) + 1.2 * Gauss(x, y, fx + 18, 104, 4, 5);
    // Mouth: upper and lower lip, the line between them, the hollow below.
    h += 1.3 * Gauss(x, y, fx, 105.3, 6.0, 1.5);
    h += 1.7 * Gauss(x, y, fx, 109.2, 5.0, 1.7);
    h -= 1.2 * Gauss(x, y, fx, 107.4, 6.5, 0.65);
    h -= 1.1 * Gauss(x, y, fx, 113.0, 5.0, 1.5);
    // Chin.
    h += 2.6 * Gauss(x, y, fx, 118.5, 7, 4.2);
    return h;
  }
};

QPainterPath FaceOutline(const Face& face) {
  std::vector<QPointF> pts;
  for (int i = 0; i < 120; ++i) {
    const double a = i * 2.0 * kPi / 120;
    // Walk outward along the ray to the outline.
    double lo = 0, hi = 60;
    for (int k = 0; k < 40; ++k) {
      const double mid = 0.5 * (lo + hi);
      if (face.Outline(face.cx + mid * std::cos(a), face.cy + mid * std::sin(a)) < 1.0)
        lo = mid;
      else
        hi = mid;
    }
    pts.emplace_back(face.cx + lo * std::cos(a), face.cy + lo * std::sin(a));
  }
  return CurveThrough(pts, true);
}

void DrawFace(QImage& img, const Face& face) {
  Field h;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      h.At(x, y) = static_cast<float>(face.Height((x + 0.5) / kSuper, (y + 0.5) / kSuper));
  const Field mask = MaskOf(FaceOutline(face));
  const Field soft = Blurred(h, 1.8);
  for (int y = 1; y < kH - 1; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 1; x < kW - 1; ++x) {
      const float a = mask.At(x, y);
      if (a <= 0.0f) continue;
      const Lit lit = LitAt(h, x, y);
      const Vec3& n = lit.n;
      // Soft falloff into the shadow side, like light in skin.
      const double diff = SmoothStep(-0.45, 1.0, lit.ndl);
      const double shine = std::pow(std::max(0.0, lit.hz), 12.0);
      // Hollows (eye sockets, the line of the mouth) get less light.
      const double cavity =
          std::clamp(static_cast<double>(soft.At(x, y) - h.At(x, y)) * 0.14, -0.05, 0.16);
      // A weak fill light from the lower right keeps the shadows open.
      const double fill = std::max(0.0, n.x * 0.45 + n.y * 0.35 + n.z * 0.82);
      const double v = 0.10 + 0.58 * diff + 0.12 * fill + 0.06 * shine - cavity;
      BlendGrey(row[x], v, a);
    }
  }
}

// Eyes, brows, lips and nostrils, painted over the relief.
void DrawFeatures(QPainter& p, const Face& face, Rng& rng) {
  const double fx = face.fx;
  for (int side = 0; side < 2; ++side) {
    const double ex = side == 0 ? fx - 12.0 : fx + 12.0;
    const double ey = 80.4;
    const double hw = 5.0;  // half width of the eye opening
    // The opening: an almond between the lids, the upper one heavy.
    QPainterPath opening;
    opening.moveTo(ex - hw, ey + 0.4);
    opening.cubicTo(ex - 2.6, ey - 2.5, ex + 2.4, ey - 2.6, ex + hw, ey - 0.1);
    opening.cubicTo(ex + 2.5, ey + 2.0, ex - 2.5, ey + 2.1, ex - hw, ey + 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Grey(side == 0 ? 0.66 : 0.54));
    p.drawPath(opening);
    p.save();
    p.setClipPath(opening);
    // Iris, pupil, and the glint of the light.
    const QPointF iris(ex - 0.7, ey - 0.1);
    QRadialGradient ig(iris, 2.7);
    ig.setColorAt(0.0, Grey(0.08));
    ig.setColorAt(0.5, Grey(0.24));
    ig.setColorAt(0.85, Grey(0.32));
    ig.setColorAt(1.0, Grey(0.16));
    p.setBrush(ig);
    p.drawEllipse(iris, 2.7, 2.7);
    p.setBrush(Grey(0.04));
    p.drawEllipse(iris, 1.1, 1.1);
    // The upper lid throws a shadow on the eyeball.
    QLinearGradient lid(QPointF(ex, ey - 2.8), QPointF(ex, ey + 0.6));
    lid.setColorAt(0.0, Grey(0.0, 0.6));
    lid.setColorAt(1.0, Grey(0.0, 0.0));
    p.setBrush(lid);
    p.drawRect(QRectF(ex - hw, ey - 3, 2 * hw, 4));
    p.restore();
    p.setBrush(Grey(0.97, 0.9));
    p.drawEllipse(QPointF(iris.x() - 0.9, iris.y() - 0.9), 0.5, 0.5);
    // Upper lid line, the fold of the lid above it, the lower lid.
    QPainterPath upper;
    upper.moveTo(ex - hw - 0.3, ey + 0.5);
    upper.cubicTo(ex - 2.6, ey - 2.7, ex + 2.4, ey - 2.8, ex + hw + 0.5, ey + 0.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Grey(0.08, 0.9), 0.85, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(upper);
    QPainterPath fold;
    fold.moveTo(ex - hw + 0.2, ey - 1.4);
    fold.cubicTo(ex - 2.2, ey - 4.4, ex + 2.6, ey - 4.6, ex + hw + 0.8, ey - 1.2);
    p.setPen(QPen(Grey(0.12, 0.45), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fold);
    QPainterPath lower;
    lower.moveTo(ex - hw + 0.8, ey + 1.0);
    lower.cubicTo(ex - 2.0, ey + 2.6, ex + 2.6, ey + 2.5, ex + hw - 0.2, ey + 0.5);
    p.setPen(QPen(Grey(0.22, 0.35), 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lower);
    // Eyebrow: short grey hairs along an arch, thicker toward the nose.
    const double dir = side == 0 ? -1.0 : 1.0;
    for (int i = 0; i < 90; ++i) {
      const double t = rng.Next();
      const double bx = ex - dir * 5.5 + dir * 12.5 * t;
      const double by =
          ey - 6.0 - 1.8 * std::sin(t * kPi * 0.9) + 0.8 * t + rng.Range(-0.7, 0.7) * (1.2 - t);
      const double len = rng.Range(1.3, 2.6);
      const double ang = 0.25 + 0.35 * t + rng.Range(-0.2, 0.2);
      const double width = rng.Range(0.3, 0.6);
      const double tone = rng.Range(0.10, 0.32);
      p.setPen(QPen(Grey(tone, (1.0 - 0.55 * t) * 0.65), width, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(bx, by),
                 QPointF(bx + dir * len * std::cos(ang), by - len * std::sin(ang) * 0.45));
    }
  }
  // Nostrils.
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(0.10, 0.35));
  p.drawEllipse(QPointF(fx - 2.5, 99.4), 1.2, 0.6);
  p.drawEllipse(QPointF(fx + 3.2, 99.4), 1.2, 0.6);
  // Lips: a little darker than the skin, and the line between them.
  QPainterPath lips;
  lips.moveTo(fx - 6.0, 107.4);
  lips.cubicTo(fx - 3, 105.0, fx - 1, 104.6, fx, 105.2);
  lips.cubicTo(fx + 1, 104.6, fx + 3, 105.0, fx + 6.0, 107.4);
  lips.cubicTo(fx + 3, 111.0, fx - 3, 111.0, fx - 6.0, 107.4);
  p.setBrush(Grey(0.22, 0.22));
  p.drawPath(lips);
  QPainterPath line;
  line.moveTo(fx - 6.5, 107.2);
  line.cubicTo(fx - 3, 108.1, fx + 3, 108.1, fx + 6.5, 107.1);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Grey(0.08, 0.85), 0.7, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(line);
}

// ---------------------------------------------------------------- neck and neckcloth

void DrawNeck(QImage& img) {
  QPainterPath neck =
      CurveThrough({{80, 100}, {118, 100}, {117, 125}, {119, 160}, {79, 160}, {81, 125}}, true);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kSuper, kSuper);
  QLinearGradient g(QPointF(82, 0), QPointF(116, 0));
  g.setColorAt(0.0, Grey(0.50));
  g.setColorAt(1.0, Grey(0.26));
  p.fillPath(neck, g);
  // The jaw's shadow on the neck.
  QLinearGradient s(QPointF(0, 118), QPointF(0, 132));
  s.setColorAt(0.0, Grey(0.0, 0.45));
  s.setColorAt(1.0, Grey(0.0, 0.05));
  p.fillPath(neck, s);
}

void DrawNeckcloth(QImage& img) {
  // A plain white neckcloth wound round the throat, its ends hanging down.
  QPainterPath cloth;
  cloth.moveTo(81, 137);
  cloth.cubicTo(90, 142, 108, 142, 117, 136);
  cloth.cubicTo(119, 145, 116, 151, 111, 155);
  cloth.cubicTo(114, 166, 114, 178, 110, 190);
  cloth.cubicTo(104, 193, 95, 193, 89, 190);
  cloth.cubicTo(85, 178, 85, 166, 88, 155);
  cloth.cubicTo(83, 151, 79, 145, 81, 137);
  cloth.closeSubpath();
  const Field mask = MaskOf(cloth);
  Field h = DomeOf(mask, 3.0, 6.0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double px = (x + 0.5) / kSuper, py = (y + 0.5) / kSuper;
      // The band round the throat, the knot, and loose folds below it.
      double fold = 1.6 * Gauss(px, py, 99.5, 149.5, 5.5, 3.6);
      fold += 1.0 * Gauss(px, py, 90, 141, 5, 2) + 1.0 * Gauss(px, py, 109, 141, 5, 2);
      fold += 0.5 * std::sin((px - 88 - 0.08 * (py - 150)) * 0.55 + 0.8 * Noise1(py * 0.08)) *
              SmoothStep(155, 168, py);
      h.At(x, y) += static_cast<float>(fold);
    }
  ShadeRelief(img, mask, h, 0.28, 0.84, 0.06);
  // The two hanging ends part a little below the knot.
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kSuper, kSuper);
  p.setPen(QPen(Grey(0.30, 0.7), 0.6));
  p.drawLine(QPointF(99.6, 156), QPointF(99.3, 191));
}

// ---------------------------------------------------------------- hair

// What the hair leaves open: the face, the neck and the front of the coat.
QPainterPath FaceOpening() {
  return CurveThrough(
      {{99, 46},   {110, 48},  {118, 54},  {123, 62},  {125, 76}, {125, 92}, {122, 106}, {118, 116},
       {115, 126}, {115, 142}, {117, 170}, {120, 230}, {78, 230}, {81, 170}, {83, 142},  {83, 126},
       {80, 116},  {76, 106},  {73, 92},   {73.5, 76}, {75, 62},  {80, 54},  {88, 48}},
      true);
}

// The hair on the back of the head, in shadow behind the locks.
void DrawBackHair(QImage& img) {
  QPainterPath back = CurveThrough({{99, 22},
                                    {124, 25},
                                    {144, 40},
                                    {154, 70},
                                    {158, 110},
                                    {160, 150},
                                    {150, 170},
                                    {120, 160},
                                    {99, 150},
                                    {78, 160},
                                    {48, 170},
                                    {38, 150},
                                    {40, 110},
                                    {44, 70},
                                    {54, 40},
                                    {74, 25}},
                                   true);
  const Field mask = MaskOf(back);
  Field h = DomeOf(mask, 12.0, 18.0);
  Field albedo;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      albedo.At(x, y) =
          static_cast<float>(0.8 + 0.4 * Noise2(x / (kSuper * 1.5), y / (kSuper * 8.0)));
  ShadeRelief(img, mask, h, 0.06, 0.40, 0.0, &albedo);
}

// One lock of hair: a band that waves along a centre line and tapers to a
// rounded tip, shaded as a bundle of strands, casting a soft shadow on what
// lies beneath it.
struct Lock {
  std::vector<QPointF> centre;
  double width0, width1;  // at the root and toward the tip
  double waveAmp, waveLen, phase;
  double tone;
  double seed;
};

void DrawLock(QImage& img, const Lock& lock) {
  const int m = 240;
  std::vector<QPointF> base(m + 1), pts(m + 1), tan(m + 1), nor(m + 1);
  std::vector<double> arc(m + 1, 0.0), half(m + 1);
  for (int i = 0; i <= m; ++i)
    base[static_cast<size_t>(i)] = PointOn(lock.centre, static_cast<double>(i) / m);
  for (int i = 1; i <= m; ++i)
    arc[static_cast<size_t>(i)] =
        arc[static_cast<size_t>(i - 1)] +
        std::hypot(base[static_cast<size_t>(i)].x() - base[static_cast<size_t>(i - 1)].x(),
                   base[static_cast<size_t>(i)].y() - base[static_cast<size_t>(i - 1)].y());
  auto normalsOf = [&](const std::vector<QPointF>& c) {
    for (int i = 0; i <= m; ++i) {
      const QPointF d =
          c[static_cast<size_t>(std::min(i + 1, m))] - c[static_cast<size_t>(std::max(i - 1, 0))];
      const double l = std::max(1e-9, std::hypot(d.x(), d.y()));
      tan[static_cast<size_t>(i)] = d / l;
      nor[static_cast<size_t>(i)] = QPointF(-d.y() / l, d.x() / l);
    }
  };
  normalsOf(base);
  for (int i = 0; i <= m; ++i) {
    const double t = static_cast<double>(i) / m;
    const double env = SmoothStep(0.05, 0.35, t);
    pts[static_cast<size_t>(i)] =
        base[static_cast<size_t>(i)] +
        nor[static_cast<size_t>(i)] *
            (lock.waveAmp * env *
             std::sin(2 * kPi * arc[static_cast<size_t>(i)] / lock.waveLen + lock.phase));
    double w = Lerp(lock.width0, lock.width1, SmoothStep(0.0, 0.4, t)) * 0.5;
    if (t > 0.8) w *= std::sqrt(std::max(0.0, 1.0 - std::pow((t - 0.8) / 0.2, 2.0)));
    half[static_cast<size_t>(i)] = w;
  }
  normalsOf(pts);

  QRectF box;
  for (const QPointF& q : pts) box |= QRectF(q - QPointF(12, 12), q + QPointF(12, 12));
  const int x0 = std::max(0, static_cast<int>(box.left() * kSuper)),
            x1 = std::min(kW - 1, static_cast<int>(box.right() * kSuper));
  const int y0 = std::max(0, static_cast<int>(box.top() * kSuper)),
            y1 = std::min(kH - 1, static_cast<int>(box.bottom() * kSuper));
  for (int y = y0; y <= y1; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = x0; x <= x1; ++x) {
      const QPointF X((x + 0.5) / kSuper, (y + 0.5) / kSuper);
      int best = 0;
      double bestD = 1e18;
      for (int i = 0; i <= m; i += 4) {
        const double d = std::pow(X.x() - pts[static_cast<size_t>(i)].x(), 2) +
                         std::pow(X.y() - pts[static_cast<size_t>(i)].y(), 2);
        if (d < bestD) {
          bestD = d;
          best = i;
        }
      }
      for (int i = std::max(0, best - 4); i <= std::min(m, best + 4); ++i) {
        const double d = std::pow(X.x() - pts[static_cast<size_t>(i)].x(), 2) +
                         std::pow(X.y() - pts[static_cast<size_t>(i)].y(), 2);
        if (d < bestD) {
          bestD = d;
          best = i;
        }
      }
      const size_t i = static_cast<size_t>(best);
      const double dist = std::sqrt(bestD);
      const double hw = half[i];
      const double t = static_cast<double>(best) / m;
      if (dist > hw + 3.0) continue;
      double under = qRed(row[x]) / 255.0;
      // The lock's shadow on what lies beneath.
      const double rootFade = SmoothStep(0.0, 0.10, t);
      under *= 1.0 - 0.45 * rootFade * (1.0 - SmoothStep(hw - 1.0, hw + 3.0, dist));
      double out = under;
      const double cover = Clamp01((hw - dist) * kSuper + 0.5) * rootFade;
      if (cover > 0.0) {
        const QPointF rel = X - pts[i];
        const double across = std::clamp(
            (rel.x() * nor[i].x() + rel.y() * nor[i].y()) / std::max(hw, 0.3), -1.0, 1.0);
        const double nz = std::sqrt(std::max(0.0, 1.0 - across * across));
        const double tilt = 0.55 * std::cos(2 * kPi * arc[i] / lock.waveLen + lock.phase) *
                            SmoothStep(0.05, 0.35, t);
        const Vec3 n = Normalized({nor[i].x() * across * 0.85 + tan[i].x() * tilt,
                                   nor[i].y() * across * 0.85 + tan[i].y() * tilt, nz + 0.15});
        const double ndl = n.x * kLight.x + n.y * kLight.y + n.z * kLight.z;
        const double hz = n.z * 2.0 * ndl - kLight.z;
        const double shine = std::pow(std::max(0.0, hz), 10.0);
        // Strands: fine light and dark lines that follow the lock.
        const double coarse = Noise2(across * 5.0 + lock.seed, arc[i] / 12.0);
        const double fine = Noise2(across * 13.0 + lock.seed * 3, arc[i] / 6.0);
        const double finer = Noise2(across * 27.0 + lock.seed * 7, arc[i] / 4.0);
        const double albedo = 0.60 + 0.30 * coarse + 0.25 * fine + 0.18 * finer;
        double v = lock.tone * albedo * (0.10 + 0.86 * SmoothStep(-0.35, 1.0, ndl)) +
                   0.07 * shine * albedo;
        v *= 0.72 + 0.28 * nz;
        out = Lerp(under, Clamp01(v), cover);
      }
      const int g = static_cast<int>(std::lround(Clamp01(out) * 255));
      row[x] = qRgb(g, g, g);
    }
  }
}

// Long locks from the parting over the head and down to the chest, on both
// sides; the outer ones first, so that those nearest the face lie on top.
std::vector<Lock> HairLocks(Rng& rng) {
  std::vector<Lock> locks;
  const int perSide = 7;
  for (int k = perSide - 1; k >= 0; --k) {
    for (int side = 0; side < 2; ++side) {
      const double s = side == 0 ? -1.0 : 1.0;
      const double q = static_cast<double>(k) / (perSide - 1);
      Lock l;
      const double len = rng.Range(-8, 10);
      l.centre = {{99 + s * (1.5 + 4 * q), 36 - 9 * q},
                  {99 + s * (10 + 14 * q), 42 - 13 * q},
                  {99 + s * (20 + 20 * q), 53 - 10 * q},
                  {99 + s * (28 + 22 * q), 68 - 4 * q},
                  {99 + s * (31 + 24 * q), 92 + 4 * q},
                  {99 + s * (32 + 27 * q), 122 + 4 * q},
                  {99 + s * (34 + 28 * q), 150 + 6 * q + len * 0.5},
                  {99 + s * (37 + 27 * q), 176 + len}};
      l.width0 = 8.0 + 3 * q + rng.Range(-0.8, 0.8);
      l.width1 = 13.0 + 3 * q + rng.Range(-1.5, 1.5);
      l.waveAmp = rng.Range(2.0, 3.2);
      l.waveLen = rng.Range(19.0, 24.0);
      l.phase = rng.Range(0, 2 * kPi);
      // The light comes from the left: the right side of the head is darker.
      l.tone = (side == 0 ? 0.95 : 0.80) * (0.88 + 0.12 * rng.Next()) * (1.0 - 0.12 * q);
      l.seed = rng.Range(0, 100);
      locks.push_back(l);
    }
  }
  return locks;
}

}  // namespace

QImage DrawPortrait() {
  Rng rng(1687);
  QImage img(kW, kH, QImage::Format_RGB32);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSuper, kSuper);
    DrawBackground(p);
  }
  DrawCoat(img);
  DrawBackHair(img);
  DrawNeck(img);
  DrawNeckcloth(img);
  const Face face;
  {
    QImage faceLayer = img.copy();
    DrawFace(faceLayer, face);
    {
      QPainter p(&faceLayer);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(kSuper, kSuper);
      p.setClipPath(FaceOutline(face));
      DrawFeatures(p, face, rng);
    }
    // The face is seen only through the opening in the hair.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSuper, kSuper);
    p.setClipPath(FaceOpening());
    p.scale(1.0 / kSuper, 1.0 / kSuper);
    p.drawImage(0, 0, faceLayer);
  }
  for (const Lock& lock : HairLocks(rng)) DrawLock(img, lock);
  // Reduce to the picture's size; the result is grey in all three components.
  const QImage small = img.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage out(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int g = qGray(small.pixel(x, y));
      out.setPixel(x, y, qRgb(g, g, g));
    }
  return out;
}

}  // namespace lab::pictures
