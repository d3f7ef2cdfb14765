#include "engine/procedural_icons.h"

#include <array>
#include <cmath>

#include "engine/sdf.h"
#include "engine/shape_canvas.h"

namespace ub::ProceduralIcons {
namespace {

// Icons are laid out on a 100 x 100 grid, y downwards.
ShapeCanvas IconCanvas(int sizePx) { return ShapeCanvas(sizePx, sizePx, 100); }

constexpr Vec2 kMid{50, 50};

// A filled arrow head whose tip is at `tip`, pointing along `dir` (unit length).
float ArrowHead(Vec2 p, Vec2 tip, Vec2 dir, float length, float halfWidth) {
  const Vec2 side{-dir.y, dir.x};
  const Vec2 back = tip - dir * length;
  return Sdf::Triangle(p, tip, back + side * halfWidth, back - side * halfWidth) - 1.5f;
}

// Direction of travel along a circle at `angle`, going clockwise on screen or not.
Vec2 Tangent(float angle, bool clockwise) {
  const Vec2 cw{-std::sin(angle), std::cos(angle)};
  return clockwise ? cw : -cw;
}

}  // namespace

Bitmap Hand(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  auto index = [](Vec2 p) { return Sdf::Segment(p, {38, 12}, {38, 58}, 16); };
  auto middle = [](Vec2 p) { return Sdf::Segment(p, {53, 46}, {53, 60}, 15); };
  auto ring = [](Vec2 p) { return Sdf::Segment(p, {67, 50}, {67, 62}, 14); };
  auto little = [](Vec2 p) { return Sdf::Segment(p, {80, 55}, {80, 64}, 12); };
  auto thumb = [](Vec2 p) { return Sdf::Segment(p, {38, 72}, {23, 60}, 16); };
  c.Add([](Vec2 p) { return Sdf::Box(p, {57, 72}, {27, 18}, 11); });  // palm
  // Fingers overlap the palm from back to front, each outlined by a thin gap so the
  // knuckles and the thumb read apart.
  for (auto finger : {+little, +ring, +middle, +index, +thumb}) {
    c.Cut([&](Vec2 p) { return std::abs(finger(p)) - 1.4f; });
    c.Add(finger);
  }
  // The cuff at the wrist.
  c.Add([](Vec2 p) { return Sdf::Box(p, {57, 95}, {24, 6}, 2); });
  c.Cut([](Vec2 p) { return Sdf::Box(p, {57, 89}, {30, 1.6f}); });
  return c.ToBitmap();
}

Bitmap Lock(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  c.Add([](Vec2 p) {
    const float arc = Sdf::Arc(p, {50, 36}, 17, kPi, kPi, 10);
    const float legs = std::min(Sdf::Segment(p, {33, 36}, {33, 50}, 10), Sdf::Segment(p, {67, 36}, {67, 50}, 10));
    return std::min(arc, legs);
  });
  c.Add([](Vec2 p) { return Sdf::Box(p, {50, 68}, {32, 25}, 8); });
  c.Cut([](Vec2 p) { return std::min(Sdf::Circle(p, {50, 63}, 7), Sdf::Segment(p, {50, 63}, {50, 78}, 6)); });
  return c.ToBitmap();
}

Bitmap Coin(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  c.Add([](Vec2 p) { return Sdf::Circle(p, kMid, 46); });
  c.Cut([](Vec2 p) { return Sdf::Ring(p, kMid, 37, 4); });
  // The mark: a small star stamped out of the face.
  std::array<Vec2, 10> star;
  for (int i = 0; i < 10; ++i) {
    star[i] = Sdf::AtAngle({50, 52}, i % 2 ? 9.f : 21.f, -kPi / 2 + i * kPi / 5);
  }
  c.Cut([&](Vec2 p) { return Sdf::Polygon(p, star) - 1; });
  return c.ToBitmap();
}

Bitmap Star(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  std::array<Vec2, 10> points;
  for (int i = 0; i < 10; ++i) {
    points[i] = Sdf::AtAngle({50, 53}, i % 2 ? 18.f : 44.f, -kPi / 2 + i * kPi / 5);
  }
  c.Add([&](Vec2 p) { return Sdf::Polygon(p, points) - 3; });
  return c.ToBitmap();
}

Bitmap Chest(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  c.Add([](Vec2 p) { return Sdf::Box(p, {50, 36}, {42, 18}, 12); });  // lid
  c.Add([](Vec2 p) { return Sdf::Box(p, {50, 68}, {42, 22}, 5); });   // body
  c.Cut([](Vec2 p) { return Sdf::Box(p, {50, 50}, {46, 2}); });        // seam under the lid
  for (float x : {25.f, 75.f}) {
    c.Dim([x](Vec2 p) { return Sdf::Box(p, {x, 60}, {4, 44}); }, 0.55f);  // iron bands
  }
  // The lock plate sits in a cut-out frame with a keyhole.
  c.Cut([](Vec2 p) { return Sdf::Box(p, {50, 54}, {11, 13}, 4); });
  c.Add([](Vec2 p) { return Sdf::Box(p, {50, 54}, {7.5f, 9.5f}, 2.5f); });
  c.Cut([](Vec2 p) { return std::min(Sdf::Circle(p, {50, 52}, 2.8f), Sdf::Segment(p, {50, 52}, {50, 58}, 2.5f)); });
  return c.ToBitmap();
}

Bitmap Cup(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  c.Add([](Vec2 p) {
    const float rim = Sdf::Box(p, {50, 22}, {27, 10});
    const float bowl = Sdf::Intersect(Sdf::Circle(p, {50, 28}, 27), 12 - p.y);
    return std::min(rim, bowl);
  });
  c.Add([](Vec2 p) { return Sdf::Arc(p, {24, 30}, 11, kPi / 2, kPi, 6); });
  c.Add([](Vec2 p) { return Sdf::Arc(p, {76, 30}, 11, -kPi / 2, kPi, 6); });
  c.Add([](Vec2 p) { return Sdf::Box(p, {50, 64}, {5, 10}); });  // stem
  c.Add([](Vec2 p) { return Sdf::Box(p, {50, 76}, {13, 4}, 2); });
  c.Add([](Vec2 p) { return Sdf::Box(p, {50, 86}, {24, 7}, 3); });  // base
  c.Dim([](Vec2 p) { return Sdf::Arc(p, {50, 28}, 18, kPi * 0.6f, kPi * 0.3f, 4.5f); }, 0.5f);  // shine
  return c.ToBitmap();
}

Bitmap Gear(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  // Eight teeth: one box at the top, turned into place by a precomputed rotation each.
  std::array<Vec2, 8> turns;
  for (int i = 0; i < 8; ++i) turns[i] = {std::cos(i * kPi / 4), std::sin(i * kPi / 4)};
  c.Add([&](Vec2 p) {
    float d = Sdf::Circle(p, kMid, 32);
    const Vec2 q = p - kMid;
    for (Vec2 t : turns) {
      d = std::min(d, Sdf::Box(kMid + Vec2{q.x * t.x + q.y * t.y, q.y * t.x - q.x * t.y}, {50, 12}, {8, 10}, 2.5f));
    }
    return d;
  });
  c.Cut([](Vec2 p) { return Sdf::Circle(p, kMid, 13); });
  return c.ToBitmap();
}

Bitmap Undo(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  // A hook: along the top to the right, round and down, with the head pointing left.
  const Vec2 centre{56, 54};
  const float r = 24;
  c.Add([&](Vec2 p) {
    const float arc = Sdf::Arc(p, centre, r, -kPi / 2, kPi * 0.85f, 11);
    const float top = Sdf::Segment(p, {34, centre.y - r}, {56, centre.y - r}, 11);
    return std::min(arc, top);
  });
  c.Add([&](Vec2 p) { return ArrowHead(p, {12, centre.y - r}, {-1, 0}, 24, 17); });
  return c.ToBitmap();
}

Bitmap Restart(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  const Vec2 centre{50, 54};
  const float r = 29;
  // Clockwise from the upper right round to the top, where the head points on to the right.
  const float gap = 1.0f;
  const float start = -kPi / 2 + gap, sweep = 2 * kPi - gap;
  c.Add([&](Vec2 p) { return Sdf::Arc(p, centre, r, start, sweep, 11); });
  // The head's base sits on the end of the stroke, pointing on along the circle.
  const float end = start + sweep;
  const Vec2 dir = Tangent(end, true);
  const Vec2 tip = Sdf::AtAngle(centre, r, end) + dir * 18;
  c.Add([&](Vec2 p) { return ArrowHead(p, tip, dir, 22, 17); });
  return c.ToBitmap();
}

Bitmap Bulb(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  c.Add([](Vec2 p) {
    const float glass = Sdf::Circle(p, {50, 38}, 29);
    const float neck = Sdf::Polygon(p, std::array<Vec2, 4>{{{33, 54}, {67, 54}, {61, 72}, {39, 72}}}) - 2;
    return std::min(glass, neck);
  });
  c.Add([](Vec2 p) { return Sdf::Box(p, {50, 80}, {12, 3.5f}, 3); });
  c.Add([](Vec2 p) { return Sdf::Box(p, {50, 88}, {10, 3}, 3); });
  c.Add([](Vec2 p) { return Sdf::Segment(p, {46, 94.5f}, {54, 94.5f}, 4); });
  c.Dim([](Vec2 p) { return Sdf::Arc(p, {50, 38}, 19, kPi * 1.1f, kPi * 0.35f, 5); }, 0.45f);  // shine
  return c.ToBitmap();
}

Bitmap Play(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  // Shifted right so the triangle's weight, not its box, sits in the middle.
  c.Add([](Vec2 p) { return Sdf::Triangle(p, {32, 20}, {82, 50}, {32, 80}) - 5; });
  return c.ToBitmap();
}

Bitmap Video(int sizePx) {
  ShapeCanvas c = IconCanvas(sizePx);
  c.Add([](Vec2 p) { return Sdf::Box(p, {39, 50}, {30, 22}, 7); });
  c.Add([](Vec2 p) { return Sdf::Polygon(p, std::array<Vec2, 4>{{{73, 44}, {92, 31}, {92, 69}, {73, 56}}}) - 2.5f; });
  return c.ToBitmap();
}

}  // namespace ub::ProceduralIcons
