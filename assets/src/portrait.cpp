// The portrait on the theory screen: Isaac Newton in his late forties, head
// and shoulders in three-quarter view, in the grey tones of a painted
// likeness inside a dark oval.
//
// The head, the neck, the wig's inner mass, the neckcloth and the coat are
// shapes given by signed distance functions; a ray is marched through every
// pixel to find them, and they are lit by a key light from the upper left with
// soft shadows and ambient occlusion, so the far cheek is lit and the near one
// falls into shadow. The wig is drawn lock by lock: each lock is a band of
// hair wound round a centre line that starts at the parting, runs over the cap
// and falls beside the face, and the band is drawn as a chain of small balls
// kept where they are nearest the viewer. Where a pixel lies much deeper than
// its neighbours (between curls, behind the cheek) it is darkened, which gives
// the dark gaps in the hair. Everything is drawn Super times larger than the
// picture and then reduced.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "assets/src/pictures.h"

namespace lab::pictures {
namespace {

constexpr int Width = 197;
constexpr int Height = 220;
constexpr int Super = 4;  // drawn four times larger, then reduced
constexpr int W = Width * Super;
constexpr int H = Height * Super;

// Picture pixels per unit of the model (a unit is about 10 cm), and where the
// head's origin (between the ears, at the height of the eyes) falls.
constexpr double Scale = 40.0;
constexpr double OriginX = 103.0;
constexpr double OriginY = 82.0;

// ---------------------------------------------------------------- vectors

struct Vec3 {
  double x = 0.0, y = 0.0, z = 0.0;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
Vec3 Normalized(Vec3 a) {
  const double l = Length(a);
  return l > 1e-12 ? a * (1.0 / l) : Vec3{0.0, 0.0, 1.0};
}
Vec3 Mirrored(Vec3 p) { return {std::abs(p.x), p.y, p.z}; }

// A turned frame: its axes in camera space (x right, y up, z toward the
// viewer).
struct Frame {
  Vec3 ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};
  Vec3 ToCamera(Vec3 l) const { return ex * l.x + ey * l.y + ez * l.z; }
  Vec3 ToLocal(Vec3 c) const { return {Dot(c, ex), Dot(c, ey), Dot(c, ez)}; }
};

// Rolled about the line of sight, then bowed forward, then turned about the
// vertical; positive `turn` turns the face to the viewer's left.
Frame Turned(double turn, double bow, double roll) {
  auto rotate = [&](Vec3 v) {
    v = {v.x * std::cos(roll) - v.y * std::sin(roll), v.x * std::sin(roll) + v.y * std::cos(roll),
         v.z};
    v = {v.x, v.y * std::cos(bow) - v.z * std::sin(bow), v.y * std::sin(bow) + v.z * std::cos(bow)};
    return Vec3{v.x * std::cos(turn) - v.z * std::sin(turn), v.y,
                v.x * std::sin(turn) + v.z * std::cos(turn)};
  };
  return {rotate({1, 0, 0}), rotate({0, 1, 0}), rotate({0, 0, 1})};
}

// The head turned 28 degrees to the viewer's left, bowed a little; the body
// turned a little further.
const Frame HeadFrame = Turned(28.0 * Pi / 180.0, 4.0 * Pi / 180.0, -2.0 * Pi / 180.0);
const Frame BodyFrame = Turned(36.0 * Pi / 180.0, 0.0, 0.0);

// The lights, in camera space: the key light from the upper left and in
// front, and a weak fill from the right (the room's light from above is
// added in Shade).
const Vec3 Key = Normalized({-0.75, 0.5, 0.45});
const Vec3 Fill = Normalized({0.7, 0.1, 0.7});

// ---------------------------------------------------------------- noise

double Hash(int i) {
  uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h & 0xffffffu) / static_cast<double>(0xffffff);
}
double Smooth(double f) { return f * f * (3.0 - 2.0 * f); }
double Noise2(double x, double y) {
  const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  const double sx = Smooth(x - i), sy = Smooth(y - j);
  auto h = [](int a, int b) { return Hash(a * 7919 + b * 104729); };
  return Lerp(Lerp(h(i, j), h(i + 1, j), sx), Lerp(h(i, j + 1), h(i + 1, j + 1), sx), sy);
}

// ---------------------------------------------------------------- shapes

double Sphere(Vec3 p, double r) { return Length(p) - r; }
double Ellipsoid(Vec3 p, Vec3 r) {
  const double k0 = Length({p.x / r.x, p.y / r.y, p.z / r.z});
  const double k1 = Length({p.x / (r.x * r.x), p.y / (r.y * r.y), p.z / (r.z * r.z)});
  if (k1 < 1e-12) return -std::min({r.x, r.y, r.z});
  return k0 * (k0 - 1.0) / k1;
}
double Capsule(Vec3 p, Vec3 a, Vec3 b, double r) {
  const Vec3 pa = p - a, ba = b - a;
  const double h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
  return Length(pa - ba * h) - r;
}
// A cone with rounded ends of radius r1 at a and r2 at b.
double RoundCone(Vec3 p, Vec3 a, Vec3 b, double r1, double r2) {
  const Vec3 ba = b - a;
  const double l2 = Dot(ba, ba);
  const double rr = r1 - r2;
  const double a2 = l2 - rr * rr;
  const double il2 = 1.0 / l2;
  const Vec3 pa = p - a;
  const double y = Dot(pa, ba);
  const double z = y - l2;
  const Vec3 w = pa * l2 - ba * y;
  const double x2 = Dot(w, w);
  const double y2 = y * y * l2;
  const double z2 = z * z * l2;
  const double k = (rr > 0 ? 1.0 : -1.0) * rr * rr * x2;
  if ((z > 0 ? 1.0 : -1.0) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - r2;
  if ((y > 0 ? 1.0 : -1.0) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - r1;
  return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}
// Smooth union and smooth difference over a blend width k.
double SMin(double a, double b, double k) {
  const double h = std::max(k - std::abs(a - b), 0.0) / k;
  return std::min(a, b) - h * h * k * 0.25;
}
double SMax(double a, double b, double k) { return -SMin(-a, -b, k); }

// ---------------------------------------------------------------- the head

// Head coordinates: x to the viewer's right when the face looks straight at
// the viewer, y up, z out of the face; the origin lies between the ears at
// the height of the eyes.
constexpr double EyeX = 0.31;
const Vec3 EyeCentre{EyeX, 0.0, 0.69};
constexpr double EyeR = 0.125;

// The eye opening in the coordinates of one eye (u outward from the nose, v
// up, both from the eye's centre): negative inside the opening.
double EyeOpening(double u, double v) {
  const double half = 0.155;
  const double t = std::clamp(u / half, -1.2, 1.2);
  // The upper lid is heavy and covers the top of the iris; the opening is
  // highest a little toward the nose.
  const double upper = 0.046 * (1.0 - t * t) * (1.0 - 0.25 * t) - 0.008;
  const double lower = -0.046 * (1.0 - t * t) * (1.0 + 0.2 * t) + 0.006 * t;
  return std::max(v - upper, lower - v) * 0.8;
}

// The face narrows from the cheekbones to the chin.
double FaceMass(Vec3 p) {
  const double narrow = 1.0 + 0.32 * SmoothStep(-0.25, -1.15, p.y);
  return Ellipsoid({p.x * narrow, p.y + 0.42, p.z - 0.36}, {0.6, 0.72, 0.58}) / narrow;
}

double Skin(Vec3 p) {
  const Vec3 q = Mirrored(p);
  // Skull, and the mass of the face below it.
  double d = Ellipsoid(p - Vec3{0.0, 0.32, -0.08}, {0.74, 0.9, 0.98});
  d = SMin(d, FaceMass(p), 0.3);
  // Jaw: from below the ears to the chin, and the chin itself.
  d = SMin(d, Capsule(q, {0.54, -0.72, 0.02}, {0.15, -1.07, 0.76}, 0.11), 0.18);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -1.0, 0.82}, {0.24, 0.15, 0.15}), 0.1);
  // Brows, eye sockets, cheekbones.
  d = SMin(d, Ellipsoid(q - Vec3{0.25, 0.21, 0.85}, {0.21, 0.09, 0.12}), 0.15);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, 0.19, 0.9}, {0.1, 0.08, 0.06}), 0.08);
  d = SMax(d, -Ellipsoid(q - Vec3{0.31, 0.02, 0.9}, {0.17, 0.12, 0.2}), 0.12);
  d = SMin(d, Ellipsoid(q - Vec3{0.4, -0.15, 0.6}, {0.15, 0.1, 0.17}), 0.16);
  // The slight bags under the eyes of a man near fifty.
  d = SMin(d, Ellipsoid(q - Vec3{0.31, -0.115, 0.775}, {0.13, 0.04, 0.05}), 0.04);
  // Nose: a long straight ridge, the lobe of its tip, its wings and nostrils.
  d = SMin(d, RoundCone({p.x * 1.15, p.y, p.z}, {0.0, 0.06, 0.88}, {0.0, -0.38, 1.09}, 0.055, 0.07),
           0.06);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.3, 0.92}, {0.13, 0.2, 0.12}), 0.08);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.41, 1.09}, {0.06, 0.06, 0.06}), 0.06);
  d = SMin(d, Ellipsoid(q - Vec3{0.1, -0.44, 0.96}, {0.065, 0.055, 0.06}), 0.07);
  d = SMax(d, -Ellipsoid(q - Vec3{0.05, -0.5, 1.02}, {0.025, 0.011, 0.03}), 0.015);
  // Cheeks, and the fold from the nose to the corner of the mouth.
  d = SMin(d, Ellipsoid(q - Vec3{0.3, -0.5, 0.8}, {0.12, 0.16, 0.1}), 0.06);
  // Mouth: the arch of the teeth, the lips, the line between them, the
  // corners, the hollow below.
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.73, 0.74}, {0.3, 0.26, 0.3}), 0.15);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.675, 0.985}, {0.2, 0.05, 0.06}), 0.04);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.79, 0.975}, {0.17, 0.055, 0.065}), 0.04);
  d = SMax(d, -Ellipsoid(p - Vec3{0.0, -0.735, 1.02}, {0.22, 0.008, 0.1}), 0.012);
  d = SMax(d, -Sphere(q - Vec3{0.23, -0.74, 0.88}, 0.02), 0.03);
  d = SMax(d, -Ellipsoid(p - Vec3{0.0, -0.885, 0.99}, {0.14, 0.025, 0.05}), 0.05);
  // Eyelids: a shell round each eyeball, open where the eye shows.
  const Vec3 e = q - EyeCentre;
  const double lids = std::max(Sphere(e, EyeR + 0.018), -EyeOpening(e.x, e.y));
  d = SMin(d, lids, 0.03);
  // Neck.
  d = SMin(d, Capsule(p, {0.0, -0.6, -0.22}, {0.0, -2.4, -0.25}, 0.4), 0.25);
  return d;
}

double Eyes(Vec3 p) { return Sphere(Mirrored(p) - EyeCentre, EyeR); }

// ---------------------------------------------------------------- the body

// Body coordinates: like the head's, turned further. A dark coat with broad
// shoulders, cut off by the bottom of the picture.
double Coat(Vec3 b) {
  double d = Ellipsoid(b - Vec3{0.0, -3.2, -0.25}, {2.0, 1.45, 0.85});
  d = SMin(d, Capsule(b, {-1.45, -2.2, -0.3}, {1.45, -2.2, -0.3}, 0.4), 0.55);
  // The slope from the neck to the shoulders.
  const Vec3 m = Mirrored(b);
  d = SMin(d, Capsule(m, {0.0, -1.55, -0.3}, {1.25, -2.1, -0.3}, 0.36), 0.35);
  d = SMin(d, Capsule(b, {0.0, -2.0, -0.2}, {0.0, -3.6, -0.2}, 0.62), 0.3);
  // Soft folds of the cloth, running down from the shoulders.
  d += 0.03 * (Noise2(b.x * 3.2 + 5.0, b.y * 0.7 + 2.0) - 0.5);
  // The opening round the neck.
  return SMax(d, 0.5 - std::hypot(b.x, b.z + 0.2), 0.1);
}

// The white neckcloth: wound round the throat, knotted under the chin, its
// two ends falling over the chest with soft folds.
double Linen(Vec3 b) {
  const double wound = Ellipsoid(b - Vec3{0.0, -1.45, -0.15}, {0.5, 0.34, 0.52});
  const double knot = Ellipsoid(b - Vec3{0.0, -1.72, 0.36}, {0.15, 0.12, 0.08});
  // The ends: a thin layer on the coat's front, a little apart, widening
  // down.
  const double widen = 1.0 + 0.45 * Clamp01((-1.7 - b.y) / 0.8);
  const double across = std::abs(std::abs(b.x) / widen - 0.11) - 0.1;
  const double folds = 0.006 * std::sin(b.x / widen * 45.0);
  const double ends =
      std::max({Coat(b) - 0.035 + folds, across, std::abs(b.y + 2.0) - 0.5, -b.z}) - 0.005;
  return SMin(SMin(wound, knot, 0.08), ends, 0.06);
}

// ---------------------------------------------------------------- the wig

// The wig's dark inner mass, in head coordinates: a cap over the skull and a
// fall of hair on either side of the face down to the shoulders, cut off in
// front of the hairline. The locks lie over it; it shows in the gaps between
// them.
constexpr Vec3 CapCentre{0.0, 0.36, -0.1};
constexpr Vec3 CapRadii{0.83, 0.99, 1.04};

// Head z of the hairline's plane at the height y: the wig comes forward to
// the top of the forehead and leaves the temples and cheeks free.
double HairlineZ(double y) { return std::max(0.76 + 1.2 * (y - 0.7), 0.05); }

double WigMass(Vec3 p) {
  const Vec3 q = Mirrored(p);
  double d = Ellipsoid(p - CapCentre, CapRadii);
  d = SMin(d, RoundCone(q, {0.6, 0.0, -0.25}, {0.92, -2.2, -0.2}, 0.28, 0.24), 0.35);
  return SMax(d, p.z - HairlineZ(p.y), 0.08);
}

enum class Material : uint8_t { None, Skin, Eye, Wig, Lock, Coat, Linen };

struct SceneHit {
  double d;
  Material material;
};

SceneHit Scene(Vec3 c) {
  const Vec3 h = HeadFrame.ToLocal(c);
  const Vec3 b = BodyFrame.ToLocal(c);
  SceneHit hit{Skin(h), Material::Skin};
  auto take = [&hit](double d, Material m) {
    if (d < hit.d) hit = {d, m};
  };
  take(Eyes(h), Material::Eye);
  take(WigMass(h), Material::Wig);
  take(Linen(b), Material::Linen);
  take(Coat(b), Material::Coat);
  return hit;
}

double SceneDistance(Vec3 c) { return Scene(c).d; }

// Distance to what the locks rest on: the face, the neck and the clothes.
double BodyDistance(Vec3 c) {
  const Vec3 h = HeadFrame.ToLocal(c);
  const Vec3 b = BodyFrame.ToLocal(c);
  return std::min({Skin(h), Coat(b), Linen(b)});
}

// The direction in which a distance grows fastest.
Vec3 Gradient(double (*f)(Vec3), Vec3 c) {
  const double e = 0.002;
  return Normalized({f(c + Vec3{e, 0, 0}) - f(c - Vec3{e, 0, 0}),
                     f(c + Vec3{0, e, 0}) - f(c - Vec3{0, e, 0}),
                     f(c + Vec3{0, 0, e}) - f(c - Vec3{0, 0, e})});
}

Vec3 SceneNormal(Vec3 c) {
  const double e = 0.0015;
  const Vec3 k1{1, -1, -1}, k2{-1, -1, 1}, k3{-1, 1, -1}, k4{1, 1, 1};
  return Normalized(k1 * SceneDistance(c + k1 * e) + k2 * SceneDistance(c + k2 * e) +
                    k3 * SceneDistance(c + k3 * e) + k4 * SceneDistance(c + k4 * e));
}

// Soft shadow toward the light: 1 in full light, 0 in full shadow.
double SoftShadow(Vec3 from, Vec3 dir, double k) {
  double res = 1.0, t = 0.02;
  for (int i = 0; i < 64 && t < 4.0; ++i) {
    const double h = SceneDistance(from + dir * t);
    res = std::min(res, k * h / t);
    if (res < 0.001) return 0.0;
    t += std::clamp(h, 0.01, 0.2);
  }
  return Clamp01(res);
}

// How open a point is to the room: 1 on open surfaces, less in hollows.
double Occlusion(Vec3 c, Vec3 n) {
  double occ = 0.0, weight = 1.0;
  for (int i = 1; i <= 5; ++i) {
    const double h = 0.02 + 0.05 * i;
    occ += (h - SceneDistance(c + n * h)) * weight;
    weight *= 0.7;
  }
  return Clamp01(1.0 - 2.2 * occ);
}

// ---------------------------------------------------------------- the picture

// How much light the materials give back: skin, the wig's inner mass (dark,
// seen only in the gaps), the coat's dark cloth and the white linen.
constexpr double SkinBaseAlbedo = 0.66;
constexpr double WigMassAlbedo = 0.08;
constexpr double CoatBaseAlbedo = 0.1;
constexpr double LinenBaseAlbedo = 0.82;

// What a pixel of the large picture shows.
struct Sample {
  Material material = Material::None;
  double depth = -1e9;  // camera z
  Vec3 point, normal;
  Vec3 tangent;  // a lock's direction of the hair
  Vec3 form;     // a lock's outward direction of the wig's whole mass
  double albedo = 0.0;
  double shadow = 1.0;  // soft shadow from the key light
  double open = 1.0;    // ambient occlusion
};

constexpr double PixelsPerUnit = Scale * Super;

// Camera position of the centre of a pixel of the large picture, at depth z.
Vec3 PixelPoint(int x, int y, double z) {
  return {((x + 0.5) / Super - OriginX) / Scale, (OriginY - (y + 0.5) / Super) / Scale, z};
}

// Runs fn(y) for every row of the large picture, spread over a few threads;
// each row is computed alone, so the result does not depend on the split.
template <typename Fn>
void ForEachRow(Fn fn) {
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  std::vector<std::thread> pool;
  for (int k = 0; k < threads; ++k)
    pool.emplace_back([&, k] {
      for (int y = k; y < H; y += threads) fn(y);
    });
  for (std::thread& t : pool) t.join();
}

// ---------------------------------------------------------------- locks

// One lock of the wig: a band of hair wound round a centre line that starts
// at the parting, runs over the cap and falls down beside the face. Near the
// parting the band only waves; lower down it winds into a ringlet.
struct Lock {
  std::vector<Vec3> axis;  // camera space, AxisStep apart
  double capLength = 0.0;  // length of the part over the cap
  double coil = 0.0;       // radius of the winding round the axis
  double tube = 0.0;       // radius of the band of hair
  double pitch = 0.0;      // drop of one turn
  double phase = 0.0;
  double hand = 1.0;         // direction of the winding
  double tone = 0.0;         // lightness of the hair
  bool fromParting = false;  // starts at the parting, full width
  int id = 0;
};

constexpr double AxisStep = 0.01;
constexpr double CapEndAngle = 1.72;  // where the cap part ends, from the top

// Points on the cap: the slice of the shell at head depth z, at the angle a
// from the top toward the side.
Vec3 CapPoint(double side, double a, double z, double lift) {
  const Vec3 r{CapRadii.x + lift, CapRadii.y + lift, CapRadii.z + lift};
  const double slice = std::sqrt(std::max(0.0, 1.0 - std::pow((z - CapCentre.z) / r.z, 2)));
  return CapCentre + Vec3{side * r.x * slice * std::sin(a), r.y * slice * std::cos(a), 0.0} +
         Vec3{0, 0, z - CapCentre.z};
}

// No lock comes in front of the hairline: the front ones follow it. The
// deepest slice not beyond `z` whose cap point lies behind the hairline (the
// further forward the slice, the lower its point and the further back the
// hairline there), found by halving.
double BehindHairline(double side, double a, double z, double lift) {
  auto behind = [&](double depth) {
    return depth <= HairlineZ(CapPoint(side, a, depth, lift).y) - 0.03;
  };
  if (behind(z)) return z;
  double lo = CapCentre.z, hi = z;
  for (int k = 0; k < 30; ++k) {
    const double mid = 0.5 * (lo + hi);
    (behind(mid) ? lo : hi) = mid;
  }
  return lo;
}

// The centre line of a lock in head coordinates, and the length of its part
// over the cap.
struct LockLine {
  std::vector<Vec3> points;
  double capLength = 0.0;
};

// A lock's centre line: over the cap from `start` (an angle from the top) at
// head depth `z`, then falling `fall` units, swelling outward like the wig's
// full sides and swaying by up to `wander`.
LockLine LockPath(double side, double start, double z, double lift, double fall, double wander) {
  LockLine line;
  std::vector<Vec3>& path = line.points;
  const double back = 0.45 * std::max(0.0, z + 0.15);  // front locks sweep back
  for (double a = start; a <= CapEndAngle; a += 0.01) {
    const double t = (a - start) / (CapEndAngle - start + 1e-9);
    path.push_back(CapPoint(side, a, BehindHairline(side, a, z - back * t, lift), lift));
  }
  for (size_t i = 1; i < path.size(); ++i) line.capLength += Length(path[i] - path[i - 1]);
  const Vec3 end = path.back();
  for (double d = 0.01; d <= fall; d += 0.01) {
    const double swell = 0.3 * (1.0 - std::exp(-d / 0.6)) + 0.15 * lift * d;
    const double sway = wander * (Noise2(d * 1.3, side * 7.0 + z * 11.0 + lift * 5.0) - 0.5);
    const double drift = wander * (Noise2(d * 1.1 + 40.0, z * 13.0 + lift * 3.0) - 0.5);
    // At the shoulders the front locks fall forward over them onto the
    // chest, the back ones behind them.
    const double overShoulder = SmoothStep(1.0, 2.0, d) * (z > -0.35 ? 0.5 : -0.4);
    path.push_back(end + Vec3{side * (swell + sway), -d, 0.8 * drift + overShoulder});
  }
  return line;
}

// Moves the centre line of a lock out of the face, the neck and the clothes
// so the hair rests on them, and resamples it evenly in camera space.
std::vector<Vec3> Settled(const std::vector<Vec3>& headPath, double clearance) {
  std::vector<Vec3> raw;
  raw.reserve(headPath.size());
  for (const Vec3& h : headPath) {
    Vec3 c = HeadFrame.ToCamera(h);
    for (int k = 0; k < 4; ++k) {
      const double d = BodyDistance(c);
      if (d >= clearance) break;
      c = c + Gradient(BodyDistance, c) * (clearance - d + 0.002);
    }
    raw.push_back(c);
  }
  // Even spacing along the settled line.
  std::vector<Vec3> even{raw.front()};
  double carried = 0.0;
  for (size_t i = 1; i < raw.size(); ++i) {
    const Vec3 step = raw[i] - raw[i - 1];
    const double len = Length(step);
    double at = AxisStep - carried;
    while (at <= len) {
      even.push_back(raw[i - 1] + step * (at / len));
      at += AxisStep;
    }
    carried = len - (at - AxisStep);
  }
  return even;
}

// The wig's locks: several tiers on each side, from the parting down to the
// shoulders, every lock with its own size of curl, tightness and length.
std::vector<Lock> WigLocks() {
  std::vector<Lock> locks;
  Rng rng(1689);
  int id = 0;
  for (double side : {-1.0, 1.0}) {
    // Tier 0 starts at the parting, the outer tiers lower down the cap.
    for (int tier = 0; tier < 3; ++tier) {
      const double lift = 0.04 + 0.11 * tier;
      const double start = tier == 0 ? 0.06 : 0.55 + 0.35 * tier;
      const int count = tier == 0 ? 22 : 16 - 4 * tier;
      for (int k = 0; k < count; ++k) {
        const double z = Lerp(1.0 - 0.35 * tier, -0.95, (k + rng.Range(0.2, 0.8)) / count);
        Lock lock;
        lock.coil = rng.Range(0.04, 0.09);
        lock.tube = rng.Range(0.06, 0.095);
        lock.pitch = lock.tube * rng.Range(1.8, 2.4);
        lock.phase = rng.Range(0.0, 2.0 * Pi);
        lock.hand = rng.Next() < 0.5 ? -1.0 : 1.0;
        lock.tone = rng.Range(0.36, 0.52);
        lock.id = id++;
        lock.fromParting = tier == 0;
        // Every other lock of the first tier covers the cap and ends soon
        // below it, so the falls keep gaps between their curls.
        const bool shortLock = tier == 0 && k % 2 == 1;
        const double fall = shortLock ? rng.Range(0.2, 0.7) : rng.Range(2.0, 2.9) - 0.25 * tier;
        // One draw at a time: the order of a call's arguments is the
        // compiler's choice.
        const double root = start + rng.Range(-0.04, 0.08);
        const double wander = rng.Range(0.1, 0.25);
        const LockLine line = LockPath(side, root, z, lift, fall, wander);
        lock.capLength = line.capLength;
        lock.axis = Settled(line.points, lock.coil + lock.tube * 0.8);
        locks.push_back(std::move(lock));
      }
    }
  }
  return locks;
}

// Draws every lock into the large picture as a chain of small balls along
// the wound band, keeping the nearest surface in each pixel.
std::vector<Sample> SplatLocks(const std::vector<Lock>& locks) {
  std::vector<Sample> hair(static_cast<size_t>(W) * H);
  for (const Lock& lock : locks) {
    const size_t n = lock.axis.size();
    double phi = lock.phase, along = 0.0;
    Vec3 previous = lock.axis.front();
    for (size_t i = 0; i + 1 < n; ++i) {
      const double u = AxisStep * static_cast<double>(i);
      const double length = AxisStep * static_cast<double>(n);
      const Vec3 a = lock.axis[i];
      const Vec3 t = Normalized(lock.axis[i + 1] - a);
      const Vec3 e1 = Normalized(Cross(t, {0, 0, 1}));
      const Vec3 e2 = Cross(e1, t);
      // Curls swell and shrink along a lock, no two alike.
      const double swell = 0.75 + 0.5 * Noise2(u * 1.7, lock.id * 3.3);
      // Waves over the cap, a ringlet below; thinner toward the end.
      const double wound = SmoothStep(lock.capLength - 0.1, lock.capLength + 0.4, u);
      const double coil =
          Lerp(0.022, lock.coil * swell, wound) * (1.0 - 0.4 * SmoothStep(length - 0.5, length, u));
      const double pitch = Lerp(0.45, lock.pitch, wound) * (1.0 + 0.3 * SmoothStep(0.0, length, u));
      const double tube = lock.tube * swell * (1.0 - 0.55 * SmoothStep(length - 0.4, length, u)) *
                          (lock.fromParting ? 1.0 : Lerp(0.4, 1.0, SmoothStep(0.0, 0.3, u)));
      // Sub-steps so the balls overlap well along the winding.
      // The winding tightens and loosens unevenly, as hair does.
      const double turnSpeed =
          2.0 * Pi / pitch * (0.7 + 0.6 * Noise2(u * 2.3 + 11.0, lock.id * 1.7));
      const double pathPerAxis = std::sqrt(1.0 + std::pow(coil * turnSpeed, 2));
      const int subSteps =
          std::max(1, static_cast<int>(std::ceil(AxisStep * pathPerAxis / (0.3 * tube))));
      for (int s = 0; s < subSteps; ++s) {
        const double f = (s + 0.5) / subSteps;
        const Vec3 axisPoint = a + (lock.axis[i + 1] - a) * f;
        const double angle = phi + lock.hand * turnSpeed * AxisStep * f;
        const Vec3 centre = axisPoint + (e1 * std::cos(angle) + e2 * std::sin(angle)) * coil;
        const Vec3 direction = Normalized(centre - previous);
        along += Length(centre - previous);
        previous = centre;
        const Vec3 form = Normalized(HeadFrame.ToCamera(
            Vec3{HeadFrame.ToLocal(axisPoint).x, 0.3, HeadFrame.ToLocal(axisPoint).z + 0.1}));
        const double cx = (OriginX + centre.x * Scale) * Super;
        const double cy = (OriginY - centre.y * Scale) * Super;
        const double rp = tube * PixelsPerUnit;
        const Vec3 across = Normalized(Cross(direction, {0, 0, 1}));
        for (int y = std::max(0, static_cast<int>(cy - rp));
             y <= std::min(H - 1, static_cast<int>(cy + rp)); ++y)
          for (int x = std::max(0, static_cast<int>(cx - rp));
               x <= std::min(W - 1, static_cast<int>(cx + rp)); ++x) {
            const double dx = (x + 0.5 - cx) / PixelsPerUnit;
            const double dy = -(y + 0.5 - cy) / PixelsPerUnit;
            const double dd = tube * tube - dx * dx - dy * dy;
            if (dd <= 0.0) continue;
            const double dz = std::sqrt(dd);
            Sample& h = hair[static_cast<size_t>(y) * W + x];
            if (centre.z + dz <= h.depth) continue;
            h.material = Material::Lock;
            h.depth = centre.z + dz;
            h.normal = Vec3{dx, dy, dz} * (1.0 / tube);
            h.point = centre + h.normal * tube;
            h.tangent = direction;
            h.form = form;
            // Strands along the band: fine stripes across it.
            const double stripe = Noise2(Dot(h.normal, across) * 6.0 + lock.id * 31.7, along * 1.5);
            h.albedo = lock.tone * (0.65 + 0.6 * stripe);
          }
      }
      phi += lock.hand * turnSpeed * AxisStep;
    }
  }
  return hair;
}

double SkinAlbedo(Vec3 h) {
  const Vec3 q = Mirrored(h);
  double a = SkinBaseAlbedo;
  // Lips a little darker.
  const double lips = std::exp(-std::pow((h.y + 0.745) / 0.07, 2) - std::pow(h.x / 0.21, 4));
  a *= 1.0 - 0.18 * lips * SmoothStep(0.85, 0.95, h.z);
  // Eyebrows: short hairs along the brow ridge, thicker toward the nose.
  const double t = (q.x - 0.1) / 0.42;
  if (t > -0.1 && t < 1.1 && h.z > 0.5) {
    const double centre = 0.175 + 0.05 * std::sin(Pi * Clamp01(t) * 0.9) - 0.02 * t;
    const double half = 0.045 * (1.0 - 0.55 * Clamp01(t));
    const double across = std::abs(h.y - centre) / half;
    const double hairs = 0.6 + 0.4 * Noise2(q.x * 160.0 + h.y * 60.0, h.y * 30.0);
    const double brow = (1.0 - SmoothStep(0.6, 1.2, across)) * SmoothStep(-0.1, 0.08, t) *
                        (1.0 - SmoothStep(0.95, 1.1, t));
    a *= 1.0 - 0.62 * brow * hairs;
  }
  // A shaved beard shows as a faint shade on the jaw, the chin and above the
  // lip.
  const double beard = SmoothStep(-0.5, -0.75, h.y) * SmoothStep(0.15, 0.45, h.z) * (1.0 - lips) *
                       (0.75 + 0.25 * Noise2(h.x * 90.0, h.y * 90.0 + h.z * 40.0));
  a *= 1.0 - 0.16 * beard;
  // The folds from the wings of the nose past the corners of the mouth.
  {
    const double ax = 0.15, ay = -0.46, bx = 0.28, by = -0.82;
    const double along = Clamp01(((q.x - ax) * (bx - ax) + (h.y - ay) * (by - ay)) /
                                 ((bx - ax) * (bx - ax) + (by - ay) * (by - ay)));
    const double off = std::hypot(q.x - Lerp(ax, bx, along), h.y - Lerp(ay, by, along));
    a *= 1.0 - 0.22 * std::exp(-std::pow(off / 0.025, 2)) * (1.0 - along * 0.6) *
                   SmoothStep(0.55, 0.7, h.z);
  }
  // The line between the lips, turning down a little at the firm corners.
  const double corner = q.x / 0.2;
  const double parting = std::exp(-std::pow((h.y + 0.735 + 0.025 * corner * corner) / 0.012, 2));
  a *= 1.0 - 0.55 * parting * (1.0 - SmoothStep(0.9, 1.15, corner)) * SmoothStep(0.8, 0.9, h.z);
  // The lashes darken the edge of the upper lid.
  const Vec3 e = q - EyeCentre;
  if (e.z > 0.0 && std::abs(e.x) < 0.18 && e.y > -0.02) {
    const double edge = EyeOpening(e.x, e.y);
    a *= 1.0 - 0.6 * std::exp(-std::pow(edge / 0.012, 2));
  }
  return a;
}

double EyeAlbedo(Vec3 h, Vec3 gaze) {
  const Vec3 q = Mirrored(h);
  const Vec3 g = h.x < 0 ? Vec3{-gaze.x, gaze.y, gaze.z} : gaze;
  const double c = Dot(Normalized(q - EyeCentre), g);
  if (c > 0.992) return 0.04;                                   // pupil
  if (c > 0.89) return 0.14 + 0.06 * SmoothStep(0.9, 0.98, c);  // iris
  if (c > 0.87) return 0.12;                                    // its dark rim
  return 0.5;                                                   // the white, in the lids' shade
}

// The coat's cloth: dark, with the soft light and dark of its folds.
double CoatAlbedo(Vec3 b) {
  const double folds = Noise2(b.x * 2.2 + 3.0, b.y * 0.9 + b.z * 1.5);
  // The coat's two fronts meet down the middle below the neckcloth: a shade
  // where one laps over the other, and a light along its edge.
  double front = 1.0;
  if (b.z > 0.0 && b.y < -2.3) {
    const double x = b.x + 0.03 * (b.y + 2.3);
    front += 0.6 * std::exp(-std::pow((x + 0.05) / 0.025, 2)) -
             0.6 * std::exp(-std::pow((x - 0.01) / 0.03, 2));
  }
  return CoatBaseAlbedo * (0.7 + 0.6 * folds) * front;
}

// Ray-marches the head, the wig's mass and the clothes through every pixel
// of the large picture.
std::vector<Sample> RenderFigure() {
  std::vector<Sample> samples(static_cast<size_t>(W) * H);
  // The eyes look at the viewer.
  const Vec3 gazeLocal = Normalized(HeadFrame.ToLocal(Normalized({0.05, -0.02, 1.0})));
  ForEachRow([&](int y) {
    for (int x = 0; x < W; ++x) {
      Sample& s = samples[static_cast<size_t>(y) * W + x];
      const Vec3 start = PixelPoint(x, y, 3.0);
      if (start.y > 1.8 || std::abs(start.x) > 2.7) continue;
      double t = 0.0;
      SceneHit hit{1.0, Material::None};
      for (int i = 0; i < 160 && t < 6.0; ++i) {
        hit = Scene(start - Vec3{0, 0, t});
        if (hit.d < 0.0007) break;
        t += hit.d * 0.8;
      }
      if (hit.d >= 0.0007) continue;
      const Vec3 c = start - Vec3{0, 0, t};
      s.material = hit.material;
      s.depth = c.z;
      s.point = c;
      s.normal = SceneNormal(c);
      const Vec3 h = HeadFrame.ToLocal(c);
      switch (hit.material) {
        case Material::Skin: s.albedo = SkinAlbedo(h); break;
        case Material::Eye: s.albedo = EyeAlbedo(h, gazeLocal); break;
        case Material::Wig: s.albedo = WigMassAlbedo; break;
        case Material::Coat: s.albedo = CoatAlbedo(BodyFrame.ToLocal(c)); break;
        case Material::Linen: s.albedo = LinenBaseAlbedo; break;
        default: break;
      }
      s.shadow = SoftShadow(c + s.normal * 0.004, Key, 7.0);
      s.open = Occlusion(c, s.normal);
    }
  });
  return samples;
}

// Puts the locks in front of what they hide and finds their shadows.
void AddLocks(std::vector<Sample>& samples, const std::vector<Sample>& hair) {
  ForEachRow([&](int y) {
    for (int x = 0; x < W; ++x) {
      const size_t i = static_cast<size_t>(y) * W + x;
      if (hair[i].material != Material::Lock || hair[i].depth <= samples[i].depth) continue;
      samples[i] = hair[i];
      samples[i].shadow = SoftShadow(hair[i].point + hair[i].normal * 0.01, Key, 6.0);
    }
  });
}

// Shade of hollows seen in the depth of the picture: a pixel much deeper
// than its neighbourhood lies in a gap (between curls, beside the cheek).
std::vector<double> DepthOcclusion(const std::vector<Sample>& samples) {
  constexpr int Radius = 3 * Super;
  constexpr double Floor = -1.5;  // depth given to the background
  // Gaps deeper than this are no darker: hair far behind the cheek is shaded,
  // not outlined in black.
  constexpr double Deepest = 0.13;
  std::vector<double> depth(samples.size()), across(samples.size()), out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    depth[i] = samples[i].material == Material::None ? Floor : std::max(samples[i].depth, Floor);
  auto at = [](const std::vector<double>& v, int x, int y) {
    return v[static_cast<size_t>(std::clamp(y, 0, H - 1)) * W + std::clamp(x, 0, W - 1)];
  };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double sum = 0.0;
      for (int k = -Radius; k <= Radius; ++k) sum += at(depth, x + k, y);
      across[static_cast<size_t>(y) * W + x] = sum / (2 * Radius + 1);
    }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double sum = 0.0;
      for (int k = -Radius; k <= Radius; ++k) sum += at(across, x, y + k);
      const size_t i = static_cast<size_t>(y) * W + x;
      const double deeper = sum / (2 * Radius + 1) - depth[i];
      out[i] = Clamp01(1.0 - 4.5 * std::clamp(deeper, 0.0, Deepest));
    }
  return out;
}

// Light reflected toward the viewer by a sample, in linear units.
double Shade(const Sample& s, double hollow) {
  const Vec3 n = s.normal;
  const Vec3 view{0, 0, 1};
  const double ndl = Dot(n, Key);
  switch (s.material) {
    case Material::Skin:
    case Material::Eye: {
      // Light scattered in the skin wraps a little round into the shadow.
      const double wrap = Clamp01((ndl + 0.25) / 1.25);
      const double key = wrap * Lerp(0.08, 1.0, s.shadow) * 1.25;
      const double fill = std::max(0.0, Dot(n, Fill)) * 0.1;
      const double sky = (0.5 + 0.5 * n.y) * 0.11 * s.open;
      const Vec3 half = Normalized(Key + view);
      const double gloss = s.material == Material::Eye
                               ? std::pow(std::max(0.0, Dot(n, half)), 120.0) * 3.0
                               : std::pow(std::max(0.0, Dot(n, half)), 18.0) * 0.1;
      return (s.albedo * (key + fill + sky) * Lerp(0.55, 1.0, s.open) + gloss * s.shadow) *
             Lerp(0.6, 1.0, hollow);
    }
    case Material::Lock: {
      // The ball's own roundness, softened by the round of the whole wig.
      const Vec3 m = Normalized(n * 0.45 + s.form * 0.55);
      const double wrap = Clamp01((Dot(m, Key) + 0.15) / 1.15);
      const double key = wrap * Lerp(0.1, 1.0, s.shadow) * 1.1;
      const double sky = (0.5 + 0.5 * m.y) * 0.12;
      // The sheen of hair runs across the strands (Kajiya and Kay).
      const Vec3 half = Normalized(Key + view);
      const double th = Dot(s.tangent, half);
      const double sheen = std::pow(std::sqrt(std::max(0.0, 1.0 - th * th)), 50.0) * 0.25 *
                           s.shadow * Clamp01(ndl * 3.0);
      return (s.albedo * (key + sky) + sheen) * hollow;
    }
    case Material::Wig: return s.albedo * (0.2 + 0.5 * std::max(0.0, ndl) * s.shadow) * hollow;
    case Material::Coat: {
      const double key = std::max(0.0, ndl) * Lerp(0.1, 1.0, s.shadow);
      const double sky = (0.5 + 0.5 * n.y) * 0.15 * s.open;
      // A light from behind catches the shoulders' edge.
      const double rim =
          std::pow(1.0 - std::max(0.0, n.z), 4.0) * SmoothStep(-0.4, 0.3, n.y) * 0.65 * s.open;
      return (s.albedo * (key + sky) * Lerp(0.6, 1.0, s.open) + rim) * Lerp(0.5, 1.0, hollow);
    }
    case Material::Linen: {
      // White linen stays light even in the head's shadow: the room's light
      // and the light it passes on inside its folds.
      const double key = Clamp01((ndl + 0.2) / 1.2) * Lerp(0.35, 1.0, s.shadow);
      const double sky = (0.6 + 0.4 * n.y) * 0.3 * s.open;
      return s.albedo * (key + sky) * Lerp(0.6, 1.0, s.open) * Lerp(0.6, 1.0, hollow);
    }
    default: return 0.0;
  }
}

// The ground behind the sitter: dark, a little lighter behind the shadowed
// side of the head.
double Background(double x, double y) {
  const double glow = std::exp(-(std::pow((x - 140.0) / 70.0, 2) + std::pow((y - 70.0) / 80.0, 2)));
  return 0.025 + 0.075 * glow;
}

// The painted oval: the picture inside, a dark spandrel outside.
double Vignette(double x, double y) {
  const double dx = (x - Width * 0.5) / (Width * 0.5 - 4.0);
  const double dy = (y - Height * 0.5) / (Height * 0.5 - 3.0);
  const double r = std::sqrt(dx * dx + dy * dy);
  return 1.0 - 0.85 * SmoothStep(0.9, 1.0, r);
}

}  // namespace

QImage DrawPortrait() {
  std::vector<Sample> samples = RenderFigure();
  AddLocks(samples, SplatLocks(WigLocks()));
  const std::vector<double> hollow = DepthOcclusion(samples);
  std::vector<double> light(samples.size());
  ForEachRow([&](int y) {
    for (int x = 0; x < W; ++x) {
      const size_t i = static_cast<size_t>(y) * W + x;
      const double px = (x + 0.5) / Super, py = (y + 0.5) / Super;
      const double v =
          samples[i].material == Material::None ? Background(px, py) : Shade(samples[i], hollow[i]);
      light[i] = v * Vignette(px, py);
    }
  });
  // Reduce to the picture's size, averaging the light, then to grey levels.
  QImage out(Width, Height, QImage::Format_RGB32);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      double sum = 0.0;
      for (int j = 0; j < Super; ++j)
        for (int i = 0; i < Super; ++i)
          sum += light[static_cast<size_t>(y * Super + j) * W + x * Super + i];
      const double v = sum / (Super * Super);
      // Linear light to display levels, with a soft shoulder for the highlights.
      const double display = std::pow(Clamp01(v / (1.0 + 0.35 * v)), 1.0 / 2.2);
      const int g = static_cast<int>(std::lround(Clamp01(display) * 255.0));
      out.setPixel(x, y, qRgb(g, g, g));
    }
  return out;
}

}  // namespace lab::pictures
