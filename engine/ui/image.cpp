/*
 * Turns an image's rectangle into one textured mesh: a plain quad, a nine-part sliced picture or a
 * partly filled shape. Draw picks the shape, and the helpers compute points in the rectangle's
 * local units and convert them to screen pixels as they add vertices. Local y runs up while the
 * sprite's v runs down, so each helper flips v. An empty rectangle or a fill of zero adds nothing
 * to the list.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace ub {
namespace {

// Where a local point falls on the sprite, for a rect mapped onto the whole sprite.
Vec2 UvAt(const Rect& r, Vec2 p) {
  float u = r.width ? (p.x - r.x) / r.width : 0;
  float v = r.height ? (p.y - r.y) / r.height : 0;
  return {u, 1 - v};
}

// Shrinks r to the bitmap's shape and centres it. A square bitmap in a 200x100 rect has aspect 1
// against 2, so the width becomes 100 and x moves by 50. The height must not be zero; Draw returns
// earlier for empty rects.
Rect Fitted(const Rect& r, const Sprite* sprite) {
  if (!sprite || sprite->bitmap.width <= 0 || sprite->bitmap.height <= 0) return r;
  float aspect = float(sprite->bitmap.width) / float(sprite->bitmap.height);
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// Nine quads: corners keep their size, edges stretch one way, the middle both.
void AppendSliced(DrawMesh& mesh, const Affine2& m, const Rect& r, const Sprite& s, float multiplier, Color c) {
  float ppu = s.pixelsPerUnit * multiplier;
  if (!(ppu > 0)) ppu = 1;
  // Borders are in bitmap pixels, ordered left, bottom, right, top. A border of 20 at 2 pixels per
  // unit takes 10 local units.
  float l = s.border[0] / ppu, b = s.border[1] / ppu, rt = s.border[2] / ppu, t = s.border[3] / ppu;
  // A rect smaller than its borders shrinks them in proportion.
  if (l + rt > r.width && l + rt > 0) { float k = r.width / (l + rt); l *= k; rt *= k; }
  // Borders of 30 and 30 in a height of 40 are scaled by 2/3 to 20 each, so they meet without
  // overlapping.
  if (b + t > r.height && b + t > 0) { float k = r.height / (b + t); b *= k; t *= k; }
  float W = float(s.bitmap.width), H = float(s.bitmap.height);
  float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
  float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
  // Texture cuts come from the unshrunk borders, so a squeezed corner still shows its whole part
  // of the bitmap.
  float us[4] = {0, s.border[0] / W, 1 - s.border[2] / W, 1};
  float vs[4] = {1, 1 - s.border[1] / H, s.border[3] / H, 0};  // bitmap rows run down
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Rect q{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // Borders of zero, or ones that meet in the middle, leave empty cells.
      if (q.width <= 0 || q.height <= 0) continue;
      AppendQuad(mesh, m, q, {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, c);
    }
}

// Where a ray from the centre of r at `angle` (radians) leaves r.
Vec2 RayToEdge(const Rect& r, float angle) {
  Vec2 c = r.center();
  float dx = std::cos(angle), dy = std::sin(angle);
  // The distance to the vertical sides, then to the horizontal ones; the nearer is where the ray
  // leaves. A ray almost parallel to a pair of sides gets a huge distance, which avoids dividing
  // by zero.
  float tx = std::abs(dx) > 1e-6f ? (r.width / 2) / std::abs(dx) : 1e9f;
  float ty = std::abs(dy) > 1e-6f ? (r.height / 2) / std::abs(dy) : 1e9f;
  float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

// Builds a triangle fan from the centre to points along the edge. The amount must lie strictly
// between 0 and 1: zero would make the divisions by sweep fail, and Draw uses a plain quad for a
// full circle.
void AppendRadial(DrawMesh& mesh, const Affine2& m, const Rect& r, float amount, int origin, bool clockwise,
                  Color c) {
  // Origins 0 to 3 start at the bottom, right, top and left. With y up, a negative sweep turns
  // clockwise.
  constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
  float start = kStart[std::clamp(origin, 0, 3)];
  float sweep = amount * 2 * kPi * (clockwise ? -1.f : 1.f);
  // Sample the sweep finely and at every corner it passes, so corners stay sharp.
  std::vector<float> angles;
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) angles.push_back(start + sweep * float(i) / kSteps);
  Vec2 center = r.center();
  for (Vec2 corner : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
    float a = std::atan2(corner.y - center.y, corner.x - center.x);
    // atan2 gives angles from -pi to pi, but a sweep can run beyond that, for instance from pi
    // towards 3 pi. Trying whole turns either way finds the copy of the corner that lies inside
    // the sweep.
    for (int k = -2; k <= 2; ++k) {
      float ak = a + k * 2 * kPi;
      float f = (ak - start) / sweep;
      if (f > 0 && f < 1) angles.push_back(ak);
    }
  }
  // Sorts by progress along the sweep rather than by angle, so clockwise fills, whose angles fall,
  // are ordered too.
  std::sort(angles.begin(), angles.end(), [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
  int base = int(mesh.vertices.size());
  mesh.vertices.push_back({m.Apply(center), UvAt(r, center), c});
  for (float a : angles) {
    Vec2 p = RayToEdge(r, a);
    mesh.vertices.push_back({m.Apply(p), UvAt(r, p), c});
  }
  // The centre sits at base and the edge points at base + 1 onwards, so the last triangle ends on
  // the last point.
  for (int i = 1; i + 1 < int(angles.size()) + 1; ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(base + i);
    mesh.indices.push_back(base + i + 1);
  }
}

}  // namespace

void Image::Draw(std::vector<DrawItem>& out, float alpha) const {
  const RectTransform* rt = gameObject().rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (r.width <= 0 || r.height <= 0) return;
  Affine2 m = rt->LocalToWorldMatrix();
  Color c = DrawColor(alpha);
  DrawMesh mesh;
  mesh.sprite = sprite;
  bool bordered = sprite && (sprite->border[0] || sprite->border[1] || sprite->border[2] || sprite->border[3]);
  bool sliced = type == Type::Sliced && bordered;
  // A Sliced image ignores preserveAspect, even when it has no borders and ends up as a plain
  // quad.
  if (preserveAspect && type != Type::Sliced) r = Fitted(r, sprite.get());

  if (sliced) {
    AppendSliced(mesh, m, r, *sprite, pixelsPerUnitMultiplier, c);
  } else if (type == Type::Filled) {
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
      if (amount >= 1) AppendQuad(mesh, m, r, {0, 0, 1, 1}, c);
      else AppendRadial(mesh, m, r, amount, fillOrigin, fillClockwise, c);
    } else {
      bool horizontal = fillMethod == FillMethod::Horizontal;
      bool fromEnd = fillOrigin == 1;  // right, or top
      Rect part = r, uv{0, 0, 1, 1};
      if (horizontal) {
        part.width = r.width * amount;
        uv.width = amount;
        // Cuts rect and texture alike, so the picture is revealed, not squeezed: a width of 200 at
        // 0.25 from the right gives 50 units starting at 150, with u from 0.75.
        if (fromEnd) { part.x = r.x + r.width - part.width; uv.x = 1 - amount; }
      } else {
        // As v runs down, a fill from the bottom at 0.25 takes v from 0.75 to 1, while one from
        // the top starts at v = 0.
        part.height = r.height * amount;
        uv.height = amount;
        if (fromEnd) part.y = r.y + r.height - part.height;
        else uv.y = 1 - amount;
      }
      // A bar on a picture with borders (a capsule) keeps its round ends as it fills.
      if (bordered) AppendSliced(mesh, m, part, *sprite, pixelsPerUnitMultiplier, c);
      else AppendQuad(mesh, m, part, uv, c);
    }
  } else {
    AppendQuad(mesh, m, r, {0, 0, 1, 1}, c);
  }
  out.push_back({std::move(mesh), std::nullopt});
}

}  // namespace ub
