/*
 * Measures points and segments with dot and cross products: dots give positions along a line,
 * crosses give crossings and angles.
 */
#include "tools/plane_geometry.h"

#include <algorithm>

namespace ub {

double Distance(Pt a, Pt b) { return (b - a).Length(); }

double DistanceToSegment(Pt p, Pt a, Pt b) {
  const Pt ab = b - a;
  const double len2 = ab.Dot(ab);
  // Without a length there is no direction to project on, and the division below would be by zero.
  if (len2 == 0) return Distance(p, a);
  const double t = std::clamp((p - a).Dot(ab) / len2, 0.0, 1.0);
  return Distance(p, a + ab * t);
}

std::optional<Pt> Crossing(Pt a, Pt b, Pt c, Pt d) {
  const Pt r = b - a, s = d - c;
  const double denom = r.Cross(s);
  if (std::abs(denom) < 1e-12 * r.Length() * s.Length()) return std::nullopt;
  const double t = (c - a).Cross(s) / denom;
  const double u = (c - a).Cross(r) / denom;
  constexpr double kInside = 1e-9;
  if (t <= kInside || t >= 1 - kInside || u <= kInside || u >= 1 - kInside) return std::nullopt;
  return a + r * t;
}

double LineAngleDegrees(Pt a, Pt b, Pt c, Pt d) {
  const Pt r = b - a, s = d - c;
  // The absolute values drop both segments' directions: (1, 0) against (-1, 1) gives atan2(1, 1),
  // 45 degrees rather than 135.
  const double angle = std::atan2(std::abs(r.Cross(s)), std::abs(r.Dot(s)));
  return angle * 180.0 / 3.14159265358979323846;
}

double SharedLength(Pt a, Pt b, Pt c, Pt d) {
  const Pt r = b - a;
  const double len = r.Length();
  if (len == 0) return 0;
  const Pt unit = r * (1 / len);
  double t0 = (c - a).Dot(unit), t1 = (d - a).Dot(unit);
  if (t0 > t1) std::swap(t0, t1);
  // Positions are along a-b: with len 10 and c-d from 4 to 12, the overlap is 10 - 4 = 6.
  return std::max(0.0, std::min(len, t1) - std::max(0.0, t0));
}

Pt Rotated(Pt p, double degrees) {
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const double cs = std::cos(a), sn = std::sin(a);
  return {p.x * cs - p.y * sn, p.x * sn + p.y * cs};
}

}  // namespace ub
