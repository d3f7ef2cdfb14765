#pragma once
// Plane geometry for the level checks and the generator, in double precision.
#include <cmath>
#include <optional>

#include "platform/engine.h"

namespace ub {

struct Pt {
  double x = 0, y = 0;
  constexpr Pt() = default;
  constexpr Pt(double x_, double y_) : x(x_), y(y_) {}
  explicit Pt(Vec2 v) : x(v.x), y(v.y) {}
  constexpr Pt operator+(Pt o) const { return {x + o.x, y + o.y}; }
  constexpr Pt operator-(Pt o) const { return {x - o.x, y - o.y}; }
  constexpr Pt operator*(double s) const { return {x * s, y * s}; }
  constexpr double Dot(Pt o) const { return x * o.x + y * o.y; }
  constexpr double Cross(Pt o) const { return x * o.y - y * o.x; }
  double Length() const { return std::sqrt(x * x + y * y); }  // board sizes: no overflow to guard
  Vec2 ToVec2() const { return {float(x), float(y)}; }
  static Pt Polar(double radius, double degrees) {
    const double a = degrees * 3.14159265358979323846 / 180.0;
    return {radius * std::cos(a), radius * std::sin(a)};
  }
};

double Distance(Pt a, Pt b);
// Distance from p to the segment a-b (to the nearer end beyond them).
double DistanceToSegment(Pt p, Pt a, Pt b);
// Where the segments a-b and c-d cross strictly inside both; none when they only touch,
// meet at an end, or are parallel.
std::optional<Pt> Crossing(Pt a, Pt b, Pt c, Pt d);
// The smaller angle between the two segments' lines, 0 to 90 degrees.
double LineAngleDegrees(Pt a, Pt b, Pt c, Pt d);
// The length of the stretch the two segments share when laid on each other's line,
// 0 when their extents along the first one do not overlap.
double SharedLength(Pt a, Pt b, Pt c, Pt d);
// The point turned by `degrees` counter-clockwise about the origin.
Pt Rotated(Pt p, double degrees);

}  // namespace ub
