// The title picture: an old field gun, barrel raised, on a black background.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <iterator>
#include <vector>

#include "assets/src/pictures.h"

namespace lab::pictures {
namespace {

// Draws a gun on its carriage into one QImage, using a 314 by 238 unit coordinate system that is
// enlarged by Super while drawing and reduced at the end. The barrel is computed pixel by pixel in
// a separate layer from a radius profile, while the other parts are QPainter shapes filled with
// gradients. DrawTitle calls the parts from back to front, so a later part covers an earlier one.
// GroundY, Wheel and TrunnionCentre tie the positions together. A single random generator runs
// through the wheels and cheeks, so the number and order of its draws decide the grain that
// follows.
constexpr int Width = 314;
constexpr int Height = 238;
constexpr int Super = 3;  // drawn three times larger, then reduced: smooth edges

// y grows downward. The wheel centre sits one radius above this line, at 215 - 58 = 157, so the
// near tyre just touches the ground.
constexpr double GroundY = 215.0;

// Layout of the gun.
const QPointF Wheel(160.0, GroundY - 58.0);
constexpr double WheelR = 58.0;
constexpr double Angle = 27.0 * Pi / 180.0;  // barrel elevation
// Must stay below Wheel, because constants in one source file are initialised from top to bottom.
// It works out to (161, 124.52), which is 32.48 above the axle.
const QPointF TrunnionCentre(Wheel.x() + 1.0, Wheel.y() - 0.56 * WheelR);
constexpr double BarrelLen = 236.0;              // from the breech face to the muzzle
constexpr double TrunnionAt = 0.40 * BarrelLen;  // trunnion position along the barrel

// The wood and iron base colours are mostly passed through Scaled with a shade factor, so the far
// wheel and far cheek can reuse them in darker form.
const QColor WoodLight(164, 110, 64);
const QColor Wood(108, 66, 36);
const QColor WoodDark(46, 26, 12);
const QColor IronLight(120, 118, 114);
const QColor IronColour(52, 50, 48);
const QColor IronDark(16, 15, 14);

// ---------------------------------------------------------------- barrel

// Radius of the barrel at distance u from the breech face (u < 0: the cascabel).
double BarrelRadius(double u) {
  // The key table is written for a barrel 225 long. Dividing u by k maps the real length onto it,
  // so BarrelLen can change without touching the keys: u = 236 gives us = 225, the last key.
  const double k = BarrelLen / 225.0;
  struct Key {
    double u, r;
  };
  // Breech to muzzle; neighbouring keys close together make the edges of the rings.
  static const Key Keys[] = {
      {0.0, 20.5},   {4.5, 20.5},   {5.5, 19.3},   {8.0, 19.0},   {78.0, 17.9},  {79.0, 18.8},
      {80.5, 18.8},  {81.5, 19.8},  {86.0, 19.8},  {87.0, 17.2},  {121.0, 16.4}, {122.0, 17.6},
      {126.0, 17.6}, {127.0, 14.6}, {189.0, 12.3}, {190.0, 13.6}, {193.5, 13.6}, {194.5, 11.9},
      {203.0, 11.9}, {211.0, 13.6}, {216.0, 15.4}, {217.0, 16.7}, {224.0, 16.7}, {225.0, 16.0},
  };
  // Stays 0 outside the profile, and RenderBarrel takes a radius near 0 as "nothing here".
  double r = 0.0;
  const double us = u / k;
  if (us >= 0.0 && us <= 225.0) {
    for (size_t i = 0; i + 1 < std::size(Keys); ++i) {
      // Finds the first segment whose end reaches us. The u values of the keys must strictly
      // increase, or the division below could be by zero. For us = 86.5 the segment runs from 86
      // to 87, t is 0.5 and r is 18.5, halfway between 19.8 and 17.2.
      if (us <= Keys[i + 1].u) {
        const double t = (us - Keys[i].u) / (Keys[i + 1].u - Keys[i].u);
        r = Lerp(Keys[i].r, Keys[i + 1].r, SmoothStep(0.0, 1.0, t));
        break;
      }
    }
  }
  // Rounded back of the breech, the neck and the knob of the cascabel.
  if (u < 0.0 && u > -7.5) r = std::max(r, 19.5 * std::sqrt(1.0 - (u / 7.5) * (u / 7.5)));
  // The pieces behind the breech overlap and the larger radius wins, which joins them without
  // gaps. These distances are in picture units and are not divided by k.
  if (u <= -4.0 && u >= -13.0) r = std::max(r, 3.6);
  const double knob = -15.0, knobR = 5.6;
  // Dividing by 0.86 cancels the factor in the return below, so the knob stays a true circle of
  // radius 5.6 instead of being flattened. It ends at u = -20.6.
  if (std::abs(u - knob) < knobR)
    r = std::max(r, std::sqrt(knobR * knobR - (u - knob) * (u - knob)) / 0.86);
  // One factor slims the whole profile: the breech key of 20.5 becomes a radius of 17.63.
  return r * 0.86;
}

// Walks back from the trunnion along the barrel axis to the centre of the breech face, where u is
// 0. The axis is (cos, -sin) because y points down. With the present numbers the result is about
// (76.9, 167.4).
QPointF BarrelBase() {
  return TrunnionCentre - QPointF(std::cos(Angle), -std::sin(Angle)) * TrunnionAt;
}

// Renders the bronze barrel pixel by pixel as a surface of revolution, lit from the upper left.
QImage RenderBarrel() {
  // The layer has the full enlarged size of the title image, so DrawTitle can lay it on at (0, 0)
  // without scaling.
  QImage layer(Width * Super, Height * Super, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  const QPointF base = BarrelBase();
  const double ca = std::cos(Angle), sa = std::sin(Angle);
  // Light direction (x right, y down, z toward the viewer).
  double lx = -0.55, ly = -0.78, lz = 0.62;
  // The light vector is brought to length 1, because the dot products below are used directly as
  // cosines.
  const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= ll;
  ly /= ll;
  lz /= ll;
  // A separate generator with a fixed seed keeps the patina independent of the draws made for wood
  // grain.
  Rng rng(7);
  std::vector<double> tarnish(512);
  for (double& t : tarnish) t = rng.Range(-1.0, 1.0);
  for (int py = 0; py < layer.height(); ++py) {
    auto* row = reinterpret_cast<QRgb*>(layer.scanLine(py));
    for (int px = 0; px < layer.width(); ++px) {
      // Takes the centre of the enlarged pixel and converts it to picture units.
      const double x = (px + 0.5) / Super, y = (py + 0.5) / Super;
      const double dx = x - base.x(), dy = y - base.y();
      // Rotates the pixel into barrel coordinates: u runs along the axis toward the muzzle, v
      // across it and positive on the lower side.
      const double u = dx * ca - dy * sa;
      const double v = dx * sa + dy * ca;
      // The lower limit leaves room for the knob, which reaches back to u = -20.6.
      if (u < -21.0 || u > BarrelLen + 1.0) continue;
      const double r = BarrelRadius(u);
      // Also protects the division v / r further down.
      if (r <= 0.05) continue;
      // Edge smoothing over one enlarged pixel: a pixel centre exactly on the outline gets 0.5,
      // and half a pixel further in gets full cover. The next line does the same for the muzzle
      // end.
      double cover = Clamp01((r - std::abs(v)) * Super + 0.5);
      cover *= Clamp01((BarrelLen - u) * Super + 0.5);
      if (cover <= 0.0) continue;
      // Slope of the profile, measured across 0.16 units around u. It tilts the normal along the
      // axis, which makes the rings and the swell of the muzzle catch the light.
      const double dr = (BarrelRadius(u + 0.08) - BarrelRadius(u - 0.08)) / 0.16;
      const double q = std::clamp(v / r, -1.0, 1.0);
      // Normal in barrel coordinates. Across the barrel the section is a circle, so q is the
      // sideways part and the square root the part toward the viewer: 1 on the centre line, 0 at
      // the outline.
      double nu = -dr, nv = q, nw = std::sqrt(std::max(0.0, 1.0 - q * q));
      const double nl = std::sqrt(nu * nu + nv * nv + nw * nw);
      nu /= nl;
      nv /= nl;
      nw /= nl;
      // Turns the normal back into picture axes, the inverse of the rotation that gave u and v,
      // since the light is given in those axes.
      const double nx = nu * ca + nv * sa;
      const double ny = -nu * sa + nv * ca;
      const double nz = nw;
      // Surfaces turned away from the light get 0 rather than a negative brightness.
      const double diff = std::max(0.0, nx * lx + ny * ly + nz * lz);
      // Reflected view ray, for the highlight and a simple studio surrounding.
      const double rx = 2 * nz * nx, ry = 2 * nz * ny, rz = 2 * nz * nz - 1.0;
      const double shine = std::pow(std::max(0.0, rx * lx + ry * ly + rz * lz), 28.0);
      // ry is negative where the reflection points upward, so -ry grows toward the sky.
      const double sky = SmoothStep(-0.2, 0.75, -ry);
      // A bright streak of reflected light running along the upper side of the barrel.
      const double streak = std::exp(-std::pow((-ry - 0.62) / 0.13, 2.0));
      // Strongest near the outline, where nz is small, and only where the normal leans toward the
      // muzzle or upward.
      const double rim = std::pow(1.0 - nz, 2.5) * std::max(0.0, 0.75 * nx - 0.35 * ny);
      // Uneven patina along the barrel.
      const double tu = (u + 21.0) / 1.6;
      // The upper limit of 510 keeps ti + 1 inside the 512 entries. At the present length u = 237
      // gives tu = 161.25, so only the first part of the table is read.
      const int ti = std::clamp(static_cast<int>(tu), 0, 510);
      const double patina = 1.0 + 0.07 * Lerp(tarnish[ti], tarnish[ti + 1], tu - ti);
      double cr = 0.54, cg = 0.36, cb = 0.17;
      const double body = (0.05 + 0.72 * diff + 0.22 * sky + 0.55 * streak) * patina;
      double red = cr * body + 1.00 * shine * 0.95 + 0.55 * rim + 0.25 * streak;
      double green = cg * body + 0.86 * shine * 0.95 + 0.42 * rim + 0.19 * streak;
      double blue = cb * body + 0.62 * shine * 0.95 + 0.30 * rim + 0.12 * streak;
      red = Clamp01(red);
      green = Clamp01(green);
      blue = Clamp01(blue);
      const int a = static_cast<int>(std::lround(cover * 255));
      // The layer format is premultiplied, so the colours are multiplied by alpha here. Clamping
      // them to 1 first keeps a channel from exceeding its alpha.
      row[px] = qRgba(static_cast<int>(red * a), static_cast<int>(green * a),
                      static_cast<int>(blue * a), a);
    }
  }
  return layer;
}

// The muzzle face and the bore, drawn in the barrel's own coordinates.
void DrawMuzzle(QPainter& p) {
  p.save();
  p.translate(BarrelBase());
  // Qt turns clockwise for positive angles when y points down, so the elevation is negated to
  // raise the barrel. After this the x axis is u, and the muzzle centre is (BarrelLen, 0).
  p.rotate(-Angle * 180.0 / Pi);
  const double end = BarrelLen;
  const double rFace = 16.2;
  QRadialGradient face(QPointF(end - 1.0, -6.0), 18.0);
  face.setColorAt(0.0, QColor(196, 142, 78));
  face.setColorAt(0.6, QColor(130, 86, 40));
  face.setColorAt(1.0, QColor(62, 38, 16));
  p.setPen(QPen(QColor(40, 24, 10), 0.5));
  p.setBrush(face);
  // The round face is seen almost from the side, so it becomes a narrow ellipse, 4.6 along the
  // barrel and 16.2 across it.
  p.drawEllipse(QPointF(end, 0.0), 4.6, rFace);
  QRadialGradient bore(QPointF(end + 0.6, 1.5), 9.0);
  bore.setColorAt(0.0, QColor(0, 0, 0));
  bore.setColorAt(0.7, QColor(10, 6, 2));
  bore.setColorAt(1.0, QColor(50, 30, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(bore);
  p.drawEllipse(QPointF(end + 0.5, 0.5), 2.8, 9.0);
  p.restore();
}

// ---------------------------------------------------------------- wood and iron

// Fills a wooden part: light from above, darker below, with grain lines running along `along`
// (degrees).
void FillWood(QPainter& p, const QPainterPath& path, QPointF lightSide, QPointF darkSide,
              double along, double shade, Rng& rng) {
  p.save();
  // Set before the painter is moved and turned, so the clip stays on the part while the grain is
  // drawn in rotated coordinates.
  p.setClipPath(path);
  QLinearGradient g(lightSide, darkSide);
  g.setColorAt(0.0, Scaled(WoodLight, shade));
  g.setColorAt(0.25, Scaled(Mix(WoodLight, Wood, 0.5), shade));
  g.setColorAt(0.7, Scaled(Wood, shade));
  g.setColorAt(1.0, Scaled(WoodDark, shade));
  p.fillPath(path, g);
  const QRectF box = path.boundingRect().adjusted(-4, -4, 4, 4);
  // A square with the diagonal as its side covers the box at any rotation, so the lines can reach
  // the whole part whatever `along` is.
  const double diag = std::hypot(box.width(), box.height());
  p.translate(box.center());
  p.rotate(along);
  // The number of lines follows the size of the part. Changing a wooden outline therefore changes
  // how many random numbers are used, and with them the grain of parts drawn later.
  const int lines = static_cast<int>(diag * 1.3);
  for (int i = 0; i < lines; ++i) {
    const double y0 = rng.Range(-diag / 2, diag / 2);
    const double amp = rng.Range(0.1, 0.9), len = rng.Range(20.0, 90.0), ph = rng.Range(0, 2 * Pi);
    QPainterPath grain;
    const double x0 = rng.Range(-diag / 2 - 20, diag / 2);
    grain.moveTo(x0, y0);
    for (double x = x0; x <= x0 + len; x += 2.0)
      grain.lineTo(x, y0 + amp * std::sin(x * 0.07 + ph) + 0.4 * std::sin(x * 0.23 + ph * 2));
    const bool darkLine = rng.Next() < 0.7;
    QColor c = darkLine ? Scaled(QColor(40, 20, 8), shade) : Scaled(QColor(205, 150, 92), shade);
    // Either branch makes one draw, so dark and light lines advance the generator in the same way.
    c.setAlphaF(static_cast<float>(darkLine ? rng.Range(0.15, 0.45) : rng.Range(0.08, 0.22)));
    p.setPen(QPen(c, rng.Range(0.25, 0.7)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grain);
  }
  p.restore();
}

void DrawBolt(QPainter& p, QPointF c, double r) {
  QRadialGradient g(c + QPointF(-0.35 * r, -0.4 * r), r * 1.3);
  g.setColorAt(0.0, QColor(170, 166, 158));
  g.setColorAt(0.45, IronColour);
  g.setColorAt(1.0, IronDark);
  p.setPen(QPen(QColor(8, 6, 4), 0.35));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// An iron band drawn along a path: dark edge, body, and a thin light line on the upper edge.
void StrokeIron(QPainter& p, const QPainterPath& path, double width, double shade = 1.0) {
  // Also keeps drawPath from filling curved or closed paths such as the hoops of the hub. The
  // brush stays off for the caller.
  p.setBrush(Qt::NoBrush);
  // The extra 0.8 leaves a dark edge of 0.4 on both sides once the body is drawn over it.
  p.setPen(QPen(Scaled(IronDark, shade), width + 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(Scaled(IronColour, shade), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(Scaled(WithAlpha(IronLight, 0.8), shade), width * 0.3, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  p.drawPath(path.translated(-width * 0.18, -width * 0.25));
}

// ---------------------------------------------------------------- carriage

QPainterPath CheekPath() {
  const QPointF trunnion = TrunnionCentre;
  const QPointF wheel = Wheel;
  QPainterPath s;
  s.moveTo(wheel.x() + 30.0, trunnion.y() + 3.0);  // front top
  s.lineTo(trunnion.x() + 8.0, trunnion.y() + 2.0);
  // A negative sweep runs clockwise in Qt: from the right side of the circle through its bottom to
  // the left, which leaves a hollow for the trunnion.
  s.arcTo(QRectF(trunnion.x() - 7.5, trunnion.y() - 7.5, 15.0, 15.0), 0.0,
          -180.0);  // bed of the trunnion
  s.lineTo(trunnion.x() - 16.0, trunnion.y() + 3.0);
  s.lineTo(trunnion.x() - 20.0, trunnion.y() + 8.0);  // step of the cheek
  s.lineTo(trunnion.x() - 43.0, trunnion.y() + 18.0);
  s.lineTo(trunnion.x() - 47.0, trunnion.y() + 23.0);  // second step
  // The trail end uses fixed coordinates, while the front follows the wheel and trunnion. Moving
  // the wheel therefore stretches the trail instead of shifting it.
  s.lineTo(50.0, 194.0);                               // along the trail
  s.quadTo(37.0, 200.0, 39.0, 209.0);                  // rounded trail end
  s.quadTo(40.0, 214.0, 50.0, 214.0);
  s.lineTo(66.0, 213.0);
  s.quadTo(100.0, 196.0, wheel.x() - 34.0, wheel.y() + 17.0);  // underside of the trail
  s.lineTo(wheel.x() + 26.0, wheel.y() + 13.0);                // under the axle
  s.quadTo(wheel.x() + 38.0, wheel.y() + 4.0, wheel.x() + 36.0, wheel.y() - 12.0);
  s.quadTo(wheel.x() + 35.0, trunnion.y() + 8.0, wheel.x() + 30.0, trunnion.y() + 3.0);
  s.closeSubpath();
  return s;
}

void DrawCheek(QPainter& p, QPointF offset, double shade, Rng& rng) {
  const QPainterPath cheek = CheekPath().translated(offset);
  // Direction of the upper trail edge, taken from the second step and the point (50, 194) in
  // CheekPath; keep these numbers in step with that outline. It is about 144 degrees, and adding
  // 180 turns the grain to point up toward the front.
  const double slope =
      std::atan2(194.0 - (TrunnionCentre.y() + 23.0), 50.0 - (TrunnionCentre.x() - 47.0)) * 180.0 /
      Pi;
  FillWood(p, cheek, QPointF(100, 150) + offset + QPointF(-5, -12),
           QPointF(100, 150) + offset + QPointF(8, 24), slope + 180.0, shade, rng);
  // Light along the top edge, dark outline.
  p.save();
  // The outline is stroked slightly down and to the right. The clip keeps the part that falls
  // inside the upper edges and removes what falls below the lower ones.
  p.setClipPath(cheek);
  p.setPen(QPen(WithAlpha(Scaled(QColor(230, 180, 120), shade), 0.55), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cheek.translated(0.6, 0.9));
  p.restore();
  p.setPen(QPen(Scaled(QColor(24, 12, 4), shade), 0.7));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cheek);
}

// Takes no offset or shade, as it fits only the cheek drawn at its original place. It has to
// follow that cheek, or the wood would cover the iron.
void DrawCheekIronwork(QPainter& p) {
  const QPointF trunnion = TrunnionCentre;
  // Band round the trail end.
  QPainterPath band;
  band.moveTo(51.0, 193.6);
  band.quadTo(38.6, 199.6, 40.6, 208.8);
  band.quadTo(41.6, 212.8, 50.0, 212.8);
  StrokeIron(p, band, 2.2);
  // Ring for hooking the gun to the limber.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(IronDark, 2.0));
  p.drawEllipse(QPointF(62.0, 186.5), 3.6, 3.0);
  p.setPen(QPen(IronLight, 0.7));
  // Qt measures arc angles in sixteenths of a degree, counter-clockwise. This lights the top of
  // the ring from 40 to 160 degrees.
  p.drawArc(QRectF(58.4, 183.5, 7.2, 6.0), 40 * 16, 120 * 16);
  // Strap along the upper edge of the trail.
  QPainterPath strap;
  strap.moveTo(trunnion.x() - 46.0, trunnion.y() + 25.0);
  strap.lineTo(59.0, 190.5);
  StrokeIron(p, strap, 1.3);
  // Bolt heads.
  const QPointF bolts[] = {{trunnion.x() - 13.0, trunnion.y() + 8.0},
                           {trunnion.x() - 34.0, trunnion.y() + 22.0},
                           {trunnion.x() - 40.0, trunnion.y() + 40.0},
                           {92.0, 188.0},
                           {72.0, 200.0},
                           {trunnion.x() - 62.0, trunnion.y() + 47.0},
                           {trunnion.x() + 20.0, trunnion.y() + 12.0}};
  for (const QPointF& b : bolts) DrawBolt(p, b, 1.5);
  // Trunnion end and the cap square over it.
  QRadialGradient tg(trunnion + QPointF(-2.0, -2.5), 8.0);
  tg.setColorAt(0.0, QColor(222, 172, 104));
  tg.setColorAt(0.55, QColor(142, 94, 44));
  tg.setColorAt(1.0, QColor(58, 36, 14));
  p.setPen(QPen(QColor(36, 22, 8), 0.6));
  p.setBrush(tg);
  p.drawEllipse(trunnion, 6.2, 6.2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(QColor(60, 36, 14), 0.8), 0.5));
  p.drawEllipse(trunnion, 4.4, 4.4);
  QPainterPath cap;
  cap.moveTo(trunnion.x() - 13.0, trunnion.y() + 3.0);
  cap.lineTo(trunnion.x() - 8.5, trunnion.y() + 1.5);
  // Runs clockwise from the left over the top to the right, completing the circle begun by the bed
  // in CheekPath. Its radius of 8.5 leaves the trunnion end of 6.2 visible inside.
  cap.arcTo(QRectF(trunnion.x() - 8.5, trunnion.y() - 8.5, 17.0, 17.0), 180.0, -180.0);
  cap.lineTo(trunnion.x() + 14.0, trunnion.y() + 3.0);
  StrokeIron(p, cap, 2.6);
  DrawBolt(p, QPointF(trunnion.x() - 12.0, trunnion.y() + 3.2), 1.4);
  DrawBolt(p, QPointF(trunnion.x() + 13.0, trunnion.y() + 3.2), 1.4);
}

// ---------------------------------------------------------------- wheel

void DrawWheel(QPainter& p, QPointF c, double radius, double shade, Rng& rng) {
  const double tyre = 3.6;    // iron tyre
  const double felloe = 9.0;  // wooden rim
  const double hubR = 12.5;
  // Inner edge of the rim: 58 - 3.6 - 9 = 45.4 for the near wheel.
  const double rIn = radius - tyre - felloe;

  // Spokes first, so the hub and the rim cover their ends.
  const int spokes = 12;
  for (int i = 0; i < spokes; ++i) {
    // The quarter step turns the first spoke to 7.5 degrees, so no spoke stands exactly upright or
    // level.
    const double a = (i + 0.25) * 2.0 * Pi / spokes;
    const QPointF d(std::cos(a), std::sin(a));
    const QPointF n(-d.y(), d.x());
    const double w0 = 3.2, w1 = 2.0;
    QPainterPath sp;
    // The ends run 2 units under the hub and the rim, so no gap shows at the joints. w0 and w1 are
    // half widths, so the spoke narrows from 6.4 to 4.
    sp.moveTo(c + d * (hubR - 2.0) + n * w0);
    sp.lineTo(c + d * (rIn + 2.0) + n * w1);
    sp.lineTo(c + d * (rIn + 2.0) - n * w1);
    sp.lineTo(c + d * (hubR - 2.0) - n * w0);
    sp.closeSubpath();
    // Each spoke is a rounded bar: lit on the side facing the upper left.
    const QPointF light(-0.6, -0.8);
    const double side = n.x() * light.x() + n.y() * light.y();
    const QPointF mid = c + d * (radius * 0.45);
    // The sign of `side` tells which flank faces the light. The gradient starts on that flank, so
    // spokes on opposite sides of the hub are both lit from the upper left.
    QLinearGradient g(mid + n * (side > 0 ? 3.0 : -3.0), mid - n * (side > 0 ? 3.0 : -3.0));
    const double facing = 0.75 + 0.25 * std::abs(side);
    g.setColorAt(0.0, Scaled(WoodLight, shade * facing * 1.05));
    g.setColorAt(0.45, Scaled(Wood, shade * facing));
    g.setColorAt(1.0, Scaled(WoodDark, shade * facing));
    p.setPen(QPen(Scaled(QColor(26, 14, 5), shade), 0.5));
    p.setBrush(g);
    p.drawPath(sp);
    p.save();
    p.setClipPath(sp);
    for (int k = 0; k < 3; ++k) {
      const double off = rng.Range(-1.5, 1.5);
      p.setPen(QPen(WithAlpha(Scaled(QColor(40, 20, 8), shade), rng.Range(0.2, 0.45)), 0.35));
      p.drawLine(c + d * hubR + n * off, c + d * rIn + n * (off * 0.7));
    }
    p.restore();
  }

  // Wooden rim (felloe), in six pieces.
  QPainterPath ring;
  // Reaches 0.3 under the tyre, which is drawn later and hides the overlap; without it a thin seam
  // could show.
  ring.addEllipse(c, radius - tyre + 0.3, radius - tyre + 0.3);
  QPainterPath inner;
  inner.addEllipse(c, rIn, rIn);
  ring = ring.subtracted(inner);
  QRadialGradient rg(c, radius - tyre);
  // A radial gradient counts from the centre, so the stops for the rim must lie between t0 and 1.
  // For the near wheel t0 is 45.4 / 54.4, about 0.83.
  const double t0 = rIn / (radius - tyre);
  rg.setColorAt(0.0, Scaled(Wood, shade));
  rg.setColorAt(t0, Scaled(WoodDark, shade));
  rg.setColorAt(t0 + (1.0 - t0) * 0.35, Scaled(Wood, shade));
  rg.setColorAt(t0 + (1.0 - t0) * 0.7, Scaled(WoodLight, shade * 0.95));
  rg.setColorAt(1.0, Scaled(Wood, shade * 0.9));
  p.setPen(Qt::NoPen);
  p.setBrush(rg);
  p.drawPath(ring);
  p.save();
  p.setClipPath(ring);
  for (int i = 0; i < 90; ++i) {
    const double rr = rng.Range(rIn + 0.5, radius - tyre - 0.3);
    const double a0 = rng.Range(0, 360), span = rng.Range(15, 60);
    // Drawn one by one: the order of the draws must not be left to the compiler.
    const double width = rng.Range(0.25, 0.6);
    const double alpha = rng.Range(0.12, 0.4);
    p.setPen(QPen(WithAlpha(Scaled(QColor(40, 20, 8), shade), alpha), width));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), static_cast<int>(a0 * 16),
              static_cast<int>(span * 16));
  }
  for (int i = 0; i < 6; ++i) {
    // Joints of the six pieces, 60 degrees apart. The 14 degree start places them 6.5 degrees past
    // a spoke.
    const double a = (i * 60.0 + 14.0) * Pi / 180.0;
    const QPointF d(std::cos(a), std::sin(a));
    p.setPen(QPen(Scaled(QColor(22, 10, 3), shade), 0.6));
    p.drawLine(c + d * rIn, c + d * (radius - tyre));
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Scaled(QColor(24, 12, 4), shade), 0.6));
  p.drawEllipse(c, rIn, rIn);

  // Iron tyre.
  QPainterPath tyrePath;
  tyrePath.addEllipse(c, radius, radius);
  QPainterPath tyreIn;
  tyreIn.addEllipse(c, radius - tyre, radius - tyre);
  tyrePath = tyrePath.subtracted(tyreIn);
  QLinearGradient tg(c + QPointF(-radius * 0.6, -radius * 0.8),
                     c + QPointF(radius * 0.6, radius * 0.8));
  tg.setColorAt(0.0, Scaled(QColor(150, 146, 140), shade));
  tg.setColorAt(0.35, Scaled(IronColour, shade));
  tg.setColorAt(0.8, Scaled(IronDark, shade));
  tg.setColorAt(1.0, Scaled(QColor(60, 56, 50), shade));
  p.setPen(QPen(Scaled(QColor(6, 5, 4), shade), 0.5));
  p.setBrush(tg);
  p.drawPath(tyrePath);
  for (int i = 0; i < 12; ++i) {  // nails of the tyre
    const double a = (i + 0.6) * 2.0 * Pi / 12;
    const QPointF d(std::cos(a), std::sin(a));
    DrawBolt(p, c + d * (radius - tyre * 0.5), 0.75);
  }

  // Hub with its iron hoops and the axle end.
  QRadialGradient hg(c + QPointF(-4, -5), hubR * 1.5);
  hg.setColorAt(0.0, Scaled(QColor(196, 138, 80), shade));
  hg.setColorAt(0.5, Scaled(Wood, shade));
  hg.setColorAt(1.0, Scaled(WoodDark, shade));
  p.setPen(QPen(Scaled(QColor(24, 12, 4), shade), 0.6));
  p.setBrush(hg);
  p.drawEllipse(c, hubR, hubR);
  QPainterPath hoop;
  hoop.addEllipse(c, hubR - 1.0, hubR - 1.0);
  StrokeIron(p, hoop, 1.6, shade);
  QPainterPath hoop2;
  hoop2.addEllipse(c, 7.0, 7.0);
  StrokeIron(p, hoop2, 1.4, shade);
  QRadialGradient ag(c + QPointF(-1.5, -1.8), 6.0);
  ag.setColorAt(0.0, Scaled(QColor(160, 156, 148), shade));
  ag.setColorAt(0.5, Scaled(IronColour, shade));
  ag.setColorAt(1.0, Scaled(IronDark, shade));
  p.setPen(QPen(Scaled(IronDark, shade), 0.5));
  p.setBrush(ag);
  p.drawEllipse(c, 4.6, 4.6);
  p.setPen(QPen(Scaled(IronDark, shade), 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-1.5, -6.8), c + QPointF(1.5, -9.6));  // linchpin
  DrawBolt(p, c, 1.3);

  // Overall light from the upper left, shadow toward the lower right.
  QPainterPath disc;
  disc.addEllipse(c, radius + 0.5, radius + 0.5);
  QLinearGradient over(c + QPointF(-radius * 0.7, -radius * 0.7),
                       c + QPointF(radius * 0.7, radius * 0.7));
  over.setColorAt(0.0, QColor(255, 240, 220, 36));
  over.setColorAt(0.5, QColor(0, 0, 0, 0));
  over.setColorAt(1.0, QColor(0, 0, 0, 90));
  p.setPen(Qt::NoPen);
  p.setBrush(over);
  // Limits the tint to the tyre and the rim, so the spokes, the hub and the openings between the
  // spokes are left as they are.
  p.drawPath(disc.intersected(tyrePath.united(ring)));
}

// ---------------------------------------------------------------- ground

void DrawGround(QPainter& p) {
  // A dim patch of lit ground, fading into the black.
  p.save();
  p.translate(165.0, GroundY);
  // Flattens a circle and its gradient together into an ellipse 150 by 16.5. The last stop is
  // black like the background, so the patch has no visible border.
  p.scale(1.0, 0.11);
  QRadialGradient floor(QPointF(0, 0), 150.0);
  floor.setColorAt(0.0, QColor(46, 38, 30));
  floor.setColorAt(0.5, QColor(22, 18, 14));
  floor.setColorAt(1.0, QColor(0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(floor);
  p.drawEllipse(QPointF(0, 0), 150.0, 150.0);
  p.restore();
  // Soft shadows where the gun stands; the light comes from the left, so they lean right.
  auto shadow = [&](QPointF c, double rx, double ry, double alpha) {
    p.save();
    p.translate(c);
    // Squeezes the circle of radius rx to the height ry, so the gradient fades evenly along both
    // axes.
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0.0, QColor(0, 0, 0, static_cast<int>(alpha * 255)));
    g.setColorAt(0.6, QColor(0, 0, 0, static_cast<int>(alpha * 160)));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
  };
  shadow(QPointF(192.0, GroundY + 0.5), 78.0, 6.5, 0.85);
  shadow(QPointF(100.0, GroundY), 70.0, 4.0, 0.7);
  shadow(QPointF(Wheel.x(), GroundY + 0.3), 26.0, 2.6, 0.95);
  shadow(QPointF(46.0, GroundY - 0.5), 14.0, 2.2, 0.9);
}

// A few iron shot lying on the ground beside the gun.
void DrawShot(QPainter& p) {
  const double r = 6.6;
  // Two balls lie side by side, and the third rests above the gap: x = 264.7 is midway between 258
  // and 271.4. It comes last so that it covers the lower two.
  const QPointF balls[] = {
      {258.0, GroundY - r}, {271.4, GroundY - r + 0.3}, {264.7, GroundY - r - 11.2}};
  for (const QPointF& c : balls) {
    // The shadows get a loop of their own before the balls, otherwise the shadow of one ball could
    // fall over another already drawn.
    p.save();
    p.translate(c.x() + 3.0, GroundY);
    p.scale(1.0, 0.28);
    QRadialGradient sh(QPointF(0, 0), r * 1.6);
    sh.setColorAt(0.0, QColor(0, 0, 0, 230));
    sh.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.drawEllipse(QPointF(0, 0), r * 1.6, r * 1.6);
    p.restore();
  }
  for (const QPointF& c : balls) {
    QRadialGradient g(c + QPointF(-2.4, -2.8), r * 1.45);
    g.setColorAt(0.0, QColor(190, 186, 178));
    g.setColorAt(0.18, QColor(96, 93, 88));
    g.setColorAt(0.55, QColor(40, 38, 36));
    g.setColorAt(1.0, QColor(6, 6, 5));
    p.setPen(QPen(QColor(0, 0, 0), 0.4));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Faint light from the lit ground on the lower edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 96, 70, 70), 0.6));
    // From 200 to 300 degrees counter-clockwise, which passes through the bottom of the ball at
    // 270.
    p.drawArc(QRectF(c.x() - r + 0.7, c.y() - r + 0.7, 2 * r - 1.4, 2 * r - 1.4), 200 * 16,
              100 * 16);
  }
}

}  // namespace

QImage DrawTitle() {
  QImage img(Width * Super, Height * Super, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  // The fixed seed gives the same sequence on each call. Adding, removing or reordering calls that
  // use rng changes the grain of the parts after them.
  Rng rng(20240917);
  const QImage barrel = RenderBarrel();
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Super, Super);
    DrawGround(p);
    // Smaller, darker and set up and to the right, the far wheel ends near y = 206, above the
    // ground line, which reads as distance.
    DrawWheel(p, Wheel + QPointF(20.0, -7.0), WheelR * 0.97, 0.42,
              rng);                               // far wheel, seen past the near one
    DrawCheek(p, QPointF(12.0, -5.0), 0.5, rng);  // far cheek
    p.save();
    // The barrel layer is already in enlarged pixels; with the scale still on, it would be
    // enlarged a second time. The restore brings the scale back for the parts that follow.
    p.resetTransform();
    p.drawImage(0, 0, barrel);
    p.restore();
    // Must come after the barrel layer, whose end it covers, and before the near carriage parts.
    DrawMuzzle(p);
    DrawCheek(p, QPointF(0, 0), 1.0, rng);
    DrawCheekIronwork(p);
    DrawWheel(p, Wheel, WheelR, 1.0, rng);
    DrawShot(p);
  }
  // The painter's block has ended here, so painting on img is finished before it is read. The
  // image started as opaque black, so the format without alpha suits the result.
  return img.scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace lab::pictures
