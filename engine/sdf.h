#pragma once
// Signed distances to simple shapes: negative inside, positive outside, in the units of
// the point given. Pictures are built by combining these and turning distance into
// pixel coverage, which gives smooth edges at any size.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "math.h"

namespace ub::Sdf {

inline float Circle(Vec2 p, Vec2 centre, float radius) { return (p - centre).Length() - radius; }

// A circle outline of the given thickness.
inline float Ring(Vec2 p, Vec2 centre, float radius, float thickness) {
  return std::abs((p - centre).Length() - radius) - thickness * 0.5f;
}

// A straight stroke from a to b with round caps: a capsule.
inline float Segment(Vec2 p, Vec2 a, Vec2 b, float thickness) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = ba.Dot(ba);
  const float t = len2 > 0 ? std::clamp(pa.Dot(ba) / len2, 0.f, 1.f) : 0.f;
  return (pa - ba * t).Length() - thickness * 0.5f;
}

// An axis-aligned box with rounded corners; halfSize includes the rounding.
inline float Box(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius = 0) {
  const float r = std::min({cornerRadius, halfSize.x, halfSize.y});
  const Vec2 q{std::abs(p.x - centre.x) - halfSize.x + r, std::abs(p.y - centre.y) - halfSize.y + r};
  const Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.f) - r;
}

// A closed polygon of any winding, convex or not.
template <class Points>
float Polygon(Vec2 p, const Points& points) {
  const auto begin = std::begin(points), end = std::end(points);
  if (begin == end) return 1e9f;
  float dist2 = 1e18f;
  bool inside = false;
  Vec2 prev = *(end - 1);
  for (auto it = begin; it != end; ++it) {
    const Vec2 cur = *it;
    const Vec2 edge = cur - prev, w = p - prev;
    const float len2 = edge.Dot(edge);
    const float t = len2 > 0 ? std::clamp(w.Dot(edge) / len2, 0.f, 1.f) : 0.f;
    const Vec2 d = w - edge * t;
    dist2 = std::min(dist2, d.Dot(d));
    // Even-odd crossing test on a ray towards +x.
    if ((prev.y > p.y) != (cur.y > p.y) &&
        p.x < prev.x + (p.y - prev.y) * (cur.x - prev.x) / (cur.y - prev.y)) {
      inside = !inside;
    }
    prev = cur;
  }
  const float d = std::sqrt(dist2);
  return inside ? -d : d;
}

inline float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) { return Polygon(p, std::initializer_list<Vec2>{a, b, c}); }

// A stroked circular arc with round ends, running from startAngle through sweep (radians,
// positive = clockwise on screen, since y grows downwards; angle 0 points to +x).
inline float Arc(Vec2 p, Vec2 centre, float radius, float startAngle, float sweep, float thickness) {
  if (sweep < 0) {
    startAngle += sweep;
    sweep = -sweep;
  }
  const Vec2 d = p - centre;
  float along = std::atan2(d.y, d.x) - startAngle;
  along -= std::floor(along / (2 * kPi)) * 2 * kPi;  // 0..2pi from the start
  if (along <= sweep) return std::abs(d.Length() - radius) - thickness * 0.5f;
  auto end = [&](float angle) { return centre + Vec2{std::cos(angle), std::sin(angle)} * radius; };
  const float toStart = (p - end(startAngle)).Length();
  const float toEnd = (p - end(startAngle + sweep)).Length();
  return std::min(toStart, toEnd) - thickness * 0.5f;
}

// The point at an angle on a circle (angle 0 = +x, growing clockwise on screen).
inline Vec2 AtAngle(Vec2 centre, float radius, float angle) {
  return centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }

}  // namespace ub::Sdf
