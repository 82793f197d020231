// The portrait on the theory screen: Isaac Newton in his late forties, head
// and shoulders in three-quarter view, in the grey tones of a painted
// likeness. The head, the neck, the neckband and the coat are shapes given by
// signed distance functions; a ray is marched through every pixel to find
// them, and they are lit by a key light from the upper left with soft shadows
// and ambient occlusion. The hair is drawn lock by lock as tubes in space,
// depth-tested against the rest. Everything is drawn kSuper times larger than
// the picture and then reduced.
#include <QImage>
#include <cstdlib>  // DEBUG-REMOVE

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "assets/src/pictures.h"

namespace lab::pictures {
namespace {

constexpr int kWidth = 197;
constexpr int kHeight = 220;
constexpr int kSuper = 4;
constexpr int kW = kWidth * kSuper;
constexpr int kH = kHeight * kSuper;

// Picture pixels per unit of the model (a unit is about 10 cm), and where the
// head's origin (between the ears, at the height of the eyes) falls.
constexpr double kScale = 40.0;
constexpr double kOriginX = 103.0;
constexpr double kOriginY = 82.0;

// ---------------------------------------------------------------- vectors

struct Vec3 {
  double x = 0.0, y = 0.0, z = 0.0;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
Vec3 operator*(double k, Vec3 a) { return a * k; }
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

const Frame kHead = std::getenv("PORTRAIT_TURN") ? Turned(std::atof(std::getenv("PORTRAIT_TURN")) * kPi / 180.0, 0, 0) :  // DEBUG-REMOVE
Turned(24.0 * kPi / 180.0, 4.0 * kPi / 180.0, -2.0 * kPi / 180.0);
const Frame kBody = Turned(34.0 * kPi / 180.0, 0.0, 0.0);

// The lights, in camera space: the key light from the upper left and in
// front, a weak fill from the right, and the sky of the room.
const Vec3 kKey = Normalized({-0.62, 0.55, 0.58});
const Vec3 kFill = Normalized({0.7, 0.1, 0.7});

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
double Noise3(Vec3 p) {
  const int k = static_cast<int>(std::floor(p.z));
  const double sz = Smooth(p.z - k);
  return Lerp(Noise2(p.x + k * 17.31, p.y - k * 9.17), Noise2(p.x + (k + 1) * 17.31, p.y - (k + 1) * 9.17),
              sz);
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
constexpr double kEyeX = 0.31;
const Vec3 kEyeCentre{kEyeX, 0.0, 0.69};
constexpr double kEyeR = 0.125;

// The eye opening in the coordinates of one eye (u outward from the nose, v
// up, both from the eye's centre): negative inside the opening.
double EyeOpening(double u, double v) {
  const double half = 0.155;
  const double t = std::clamp(u / half, -1.2, 1.2);
  // The upper lid is heavy and covers the top of the iris; the opening is
  // highest a little toward the nose.
  const double upper = 0.052 * (1.0 - t * t) * (1.0 - 0.25 * t) - 0.004;
  const double lower = -0.046 * (1.0 - t * t) * (1.0 + 0.2 * t) + 0.006 * t;
  return std::max(v - upper, lower - v) * 0.8;
}

// The face narrows from the cheekbones to the chin.
double FaceMass(Vec3 p) {
  const double narrow = 1.0 + 0.55 * SmoothStep(-0.25, -1.15, p.y);
  return Ellipsoid({p.x * narrow, p.y + 0.42, p.z - 0.36}, {0.6, 0.72, 0.58}) / narrow;
}

double Skin(Vec3 p) {
  const Vec3 q = Mirrored(p);
  // Skull, and the mass of the face below it.
  double d = Ellipsoid(p - Vec3{0.0, 0.32, -0.08}, {0.74, 0.9, 0.98});
  d = SMin(d, FaceMass(p), 0.3);
  // Jaw: from below the ears to the chin, and the chin itself.
  d = SMin(d, Capsule(q, {0.54, -0.72, 0.02}, {0.14, -1.07, 0.78}, 0.09), 0.18);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -1.0, 0.82}, {0.21, 0.15, 0.15}), 0.1);
  // Brows, eye sockets, cheekbones.
  d = SMin(d, Ellipsoid(q - Vec3{0.25, 0.21, 0.85}, {0.21, 0.09, 0.12}), 0.15);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, 0.19, 0.9}, {0.1, 0.08, 0.06}), 0.08);
  d = SMax(d, -Ellipsoid(q - Vec3{0.31, 0.02, 0.9}, {0.17, 0.12, 0.2}), 0.12);
  d = SMin(d, Ellipsoid(q - Vec3{0.46, -0.17, 0.6}, {0.2, 0.12, 0.2}), 0.25);
  // The slight bags under the eyes of a man near fifty.
  d = SMin(d, Ellipsoid(q - Vec3{0.31, -0.115, 0.775}, {0.13, 0.04, 0.05}), 0.04);
  // Nose: a long straight ridge, the lobe of its tip, its wings and nostrils.
  d = SMin(d, RoundCone({p.x * 1.15, p.y, p.z}, {0.0, 0.06, 0.88}, {0.0, -0.38, 1.09}, 0.055, 0.07),
           0.06);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.3, 0.92}, {0.13, 0.2, 0.12}), 0.08);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.41, 1.1}, {0.075, 0.07, 0.07}), 0.05);
  d = SMin(d, Ellipsoid(q - Vec3{0.115, -0.45, 1.0}, {0.06, 0.055, 0.065}), 0.03);
  d = SMax(d, -Ellipsoid(q - Vec3{0.055, -0.49, 1.04}, {0.03, 0.015, 0.035}), 0.015);
  // Cheeks, and the fold from the nose to the corner of the mouth.
  d = SMin(d, Ellipsoid(q - Vec3{0.3, -0.5, 0.83}, {0.12, 0.16, 0.1}), 0.06);
  // Mouth: the arch of the teeth, the lips, the line between them, the
  // corners, the hollow below.
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.73, 0.74}, {0.3, 0.26, 0.3}), 0.15);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.675, 0.985}, {0.2, 0.05, 0.06}), 0.04);
  d = SMin(d, Ellipsoid(p - Vec3{0.0, -0.79, 0.975}, {0.17, 0.055, 0.065}), 0.04);
  d = SMax(d, -Ellipsoid(p - Vec3{0.0, -0.735, 1.02}, {0.22, 0.008, 0.1}), 0.012);
  d = SMax(d, -Sphere(q - Vec3{0.23, -0.74, 0.88}, 0.02), 0.03);
  d = SMax(d, -Ellipsoid(p - Vec3{0.0, -0.885, 0.99}, {0.14, 0.025, 0.05}), 0.05);
  // Eyelids: a shell round each eyeball, open where the eye shows.
  const Vec3 e = q - kEyeCentre;
  const double lids = std::max(Sphere(e, kEyeR + 0.018), -EyeOpening(e.x, e.y));
  d = SMin(d, lids, 0.03);
  // Neck.
  d = SMin(d, Capsule(p, {0.0, -0.6, -0.15}, {0.0, -2.4, -0.2}, 0.44), 0.25);
  return d;
}

double Eyes(Vec3 p) { return Sphere(Mirrored(p) - kEyeCentre, kEyeR); }

// ---------------------------------------------------------------- the body

// Body coordinates: like the head's, turned further.
double Coat(Vec3 b) {
  double d = Ellipsoid(b - Vec3{0.0, -2.75, -0.25}, {1.7, 1.0, 0.8});
  d = SMin(d, Capsule(b, {-1.2, -2.05, -0.3}, {1.2, -2.05, -0.3}, 0.36), 0.4);
  d = SMin(d, Capsule(b, {0.0, -1.75, -0.2}, {0.0, -3.5, -0.2}, 0.6), 0.3);
  return d;
}

// The white neckband round the throat.
double Band(Vec3 b) {
  const double r = std::hypot(b.x, b.z + 0.2);
  const double ring = r - 0.5;
  return std::max({ring, b.y + 1.3 - 0.0 * b.z, -(b.y + 1.75)}) - 0.01;
}

enum class Material : uint8_t { kNone, kSkin, kEye, kHair, kCoat, kLinen };

struct SceneHit {
  double d;
  Material material;
};

SceneHit Scene(Vec3 c) {
  const Vec3 h = kHead.ToLocal(c);
  const Vec3 b = kBody.ToLocal(c);
  SceneHit hit{Skin(h), Material::kSkin};
  const double eyes = Eyes(h);
  if (eyes < hit.d) hit = {eyes, Material::kEye};
  const double band = Band(b);
  if (band < hit.d) hit = {band, Material::kLinen};
  const double coat = Coat(b);
  if (coat < hit.d) hit = {coat, Material::kCoat};
  return hit;
}

double SceneDistance(Vec3 c) { return Scene(c).d; }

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

// What a pixel of the large picture shows.
struct Sample {
  Material material = Material::kNone;
  double depth = -1e9;  // camera z
  Vec3 point, normal, tangent;
  double albedo = 0.0;
  double shadow = 1.0;  // soft shadow from the key light
  double open = 1.0;    // ambient occlusion
};

// Camera position of the centre of a pixel of the large picture, at depth z.
Vec3 PixelPoint(int x, int y, double z) {
  return {((x + 0.5) / kSuper - kOriginX) / kScale, (kOriginY - (y + 0.5) / kSuper) / kScale, z};
}

// Runs fn(y) for every row of the large picture, spread over a few threads;
// each row is computed alone, so the result does not depend on the split.
template <typename Fn>
void ForEachRow(Fn fn) {
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  std::vector<std::thread> pool;
  for (int k = 0; k < threads; ++k)
    pool.emplace_back([&, k] {
      for (int y = k; y < kH; y += threads) fn(y);
    });
  for (std::thread& t : pool) t.join();
}

double SkinAlbedo(Vec3 h) {
  const Vec3 q = Mirrored(h);
  double a = 0.66;
  // Lips a little darker.
  const double lips = std::exp(-std::pow((h.y + 0.745) / 0.07, 2) - std::pow(h.x / 0.21, 4));
  a *= 1.0 - 0.18 * lips * SmoothStep(0.85, 0.95, h.z);
  // Eyebrows: short hairs along the brow ridge, thicker toward the nose.
  const double t = (q.x - 0.1) / 0.42;
  if (t > -0.1 && t < 1.1 && h.z > 0.5) {
    const double centre = 0.175 + 0.05 * std::sin(kPi * Clamp01(t) * 0.9) - 0.02 * t;
    const double half = 0.045 * (1.0 - 0.55 * Clamp01(t));
    const double across = std::abs(h.y - centre) / half;
    const double hairs = 0.6 + 0.4 * Noise2(q.x * 160.0 + h.y * 60.0, h.y * 30.0);
    const double brow = (1.0 - SmoothStep(0.6, 1.2, across)) * SmoothStep(-0.1, 0.08, t) *
                        (1.0 - SmoothStep(0.95, 1.1, t));
    a *= 1.0 - 0.62 * brow * hairs;
  }
  // A shaved beard shows as a faint shade on the jaw, the chin and above the
  // lip.
  const double beard = SmoothStep(-0.5, -0.75, h.y) * SmoothStep(0.15, 0.45, h.z) *
                       (1.0 - lips) * (0.75 + 0.25 * Noise2(h.x * 90.0, h.y * 90.0 + h.z * 40.0));
  a *= 1.0 - 0.1 * beard;
  return a;
}

double EyeAlbedo(Vec3 h, Vec3 gaze) {
  const Vec3 q = Mirrored(h);
  const Vec3 g = h.x < 0 ? Vec3{-gaze.x, gaze.y, gaze.z} : gaze;
  const double c = Dot(Normalized(q - kEyeCentre), g);
  if (c > 0.992) return 0.04;  // pupil
  if (c > 0.89) return 0.22 + 0.06 * SmoothStep(0.9, 0.98, c);  // iris
  if (c > 0.87) return 0.12;  // its dark rim
  return 0.72;               // the white, never quite white
}

std::vector<Sample> RenderFigure() {
  std::vector<Sample> samples(static_cast<size_t>(kW) * kH);
  // The eyes look at the viewer.
  const Vec3 gazeLocal = Normalized(kHead.ToLocal(Normalized({0.05, -0.02, 1.0})));
  ForEachRow([&](int y) {
    for (int x = 0; x < kW; ++x) {
      Sample& s = samples[static_cast<size_t>(y) * kW + x];
      const Vec3 start = PixelPoint(x, y, 3.0);
      if (start.y > 1.6 || std::abs(start.x) > 2.6) continue;
      double t = 0.0;
      SceneHit hit{1.0, Material::kNone};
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
      const Vec3 h = kHead.ToLocal(c);
      switch (hit.material) {
        case Material::kSkin: s.albedo = SkinAlbedo(h); break;
        case Material::kEye: s.albedo = EyeAlbedo(h, gazeLocal); break;
        case Material::kCoat: s.albedo = 0.09; break;
        case Material::kLinen: s.albedo = 0.8; break;
        default: break;
      }
      s.shadow = SoftShadow(c + s.normal * 0.004, kKey, 10.0);
      s.open = Occlusion(c, s.normal);
    }
  });
  return samples;
}

// Light reflected toward the viewer by a sample, in linear units.
double Shade(const Sample& s) {
  const Vec3 n = s.normal;
  const Vec3 view{0, 0, 1};
  const double ndl = Dot(n, kKey);
  switch (s.material) {
    case Material::kSkin:
    case Material::kEye: {
      // Light scattered in the skin wraps a little round into the shadow.
      const double wrap = Clamp01((ndl + 0.25) / 1.25);
      const double key = wrap * Lerp(0.08, 1.0, s.shadow) * 1.15;
      const double fill = std::max(0.0, Dot(n, kFill)) * 0.16;
      const double sky = (0.5 + 0.5 * n.y) * 0.14 * s.open;
      const Vec3 half = Normalized(kKey + view);
      const double gloss = s.material == Material::kEye ? std::pow(std::max(0.0, Dot(n, half)), 120.0) * 3.0
                                                         : std::pow(std::max(0.0, Dot(n, half)), 18.0) * 0.1;
      return s.albedo * (key + fill + sky) * Lerp(0.55, 1.0, s.open) + gloss * s.shadow;
    }
    case Material::kCoat:
    case Material::kLinen: {
      const double key = std::max(0.0, ndl) * Lerp(0.1, 1.0, s.shadow);
      const double sky = (0.5 + 0.5 * n.y) * 0.15 * s.open;
      return s.albedo * (key + sky) * Lerp(0.6, 1.0, s.open);
    }
    default: return 0.0;
  }
}

// The ground behind the sitter: dark, a little lighter behind the shadowed
// side of the head, inside a painted oval.
double Background(double x, double y) {
  const double glow = std::exp(-(std::pow((x - 140.0) / 70.0, 2) + std::pow((y - 70.0) / 80.0, 2)));
  return 0.03 + 0.07 * glow;
}

double Vignette(double x, double y) {
  const double dx = (x - kWidth * 0.5) / (kWidth * 0.5 - 2.0);
  const double dy = (y - kHeight * 0.5) / (kHeight * 0.5 - 2.0);
  const double r = std::sqrt(dx * dx + dy * dy);
  return 1.0 - 0.8 * SmoothStep(0.82, 1.02, r);
}

}  // namespace

QImage DrawPortrait() {
  const std::vector<Sample> samples = RenderFigure();
  std::vector<double> light(samples.size());
  ForEachRow([&](int y) {
    for (int x = 0; x < kW; ++x) {
      const size_t i = static_cast<size_t>(y) * kW + x;
      const double px = (x + 0.5) / kSuper, py = (y + 0.5) / kSuper;
      const double v = samples[i].material == Material::kNone ? Background(px, py) : Shade(samples[i]);
      light[i] = v * Vignette(px, py);
    }
  });
  if (const char* dbg = std::getenv("PORTRAIT_BIG")) {  // DEBUG-REMOVE
    QImage big(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const double v = light[static_cast<size_t>(y) * kW + x];
        const int g = static_cast<int>(std::lround(Clamp01(std::pow(Clamp01(v / (1.0 + 0.35 * v)), 1.0 / 2.2)) * 255.0));
        big.setPixel(x, y, qRgb(g, g, g));
      }
    big.save(QString::fromLocal8Bit(dbg));
  }
  // Reduce to the picture's size, averaging the light, then to grey levels.
  QImage out(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      double sum = 0.0;
      for (int j = 0; j < kSuper; ++j)
        for (int i = 0; i < kSuper; ++i)
          sum += light[static_cast<size_t>(y * kSuper + j) * kW + x * kSuper + i];
      const double v = sum / (kSuper * kSuper);
      // Linear light to display levels, with a soft shoulder for the highlights.
      const double display = std::pow(Clamp01(v / (1.0 + 0.35 * v)), 1.0 / 2.2);
      const int g = static_cast<int>(std::lround(Clamp01(display) * 255.0));
      out.setPixel(x, y, qRgb(g, g, g));
    }
  return out;
}

}  // namespace lab::pictures
