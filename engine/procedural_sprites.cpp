#include "engine/procedural_sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/procedural_icons.h"
#include "engine/sdf.h"
#include "engine/shape_canvas.h"

namespace ub {
namespace ProceduralSprites {
namespace {

// Basic shapes are laid out in pixels; their outline sits half a pixel inside the canvas
// so the edge pixels are half covered and scaling blends them smoothly.
ShapeCanvas PixelCanvas(int w, int h) { return ShapeCanvas(w, h, float(std::max(w, 0))); }

Vec2 Middle(int w, int h) { return {w * 0.5f, h * 0.5f}; }

// Line pictures keep clear rows above and below their strokes, about a sixteenth of their
// height: a line is drawn from a mipmap level of up to two texels a pixel, so its
// rectangle's long sides then fall on clear texels and a turned line fades out smoothly
// instead of ending in the stair steps of the rectangle's edge.
float LineMargin(int heightPx) { return std::max(1.f, std::round(heightPx / 16.f)); }

}  // namespace

Bitmap Circle(int diameterPx) {
  ShapeCanvas canvas = PixelCanvas(diameterPx, diameterPx);
  const Vec2 c = Middle(diameterPx, diameterPx);
  canvas.Add([&](Vec2 p) { return Sdf::Circle(p, c, c.x - 0.5f); });
  return canvas.ToBitmap();
}

Bitmap Ring(int diameterPx, float thicknessPx) {
  ShapeCanvas canvas = PixelCanvas(diameterPx, diameterPx);
  const Vec2 c = Middle(diameterPx, diameterPx);
  const float outer = std::max(c.x - 0.5f, 0.5f);
  const float t = std::clamp(thicknessPx, 1.f, std::max(outer, 1.f));
  canvas.Add([&](Vec2 p) { return Sdf::Ring(p, c, outer - t * 0.5f, t); });
  return canvas.ToBitmap();
}

Bitmap SoftGlow(int diameterPx) {
  ShapeCanvas canvas = PixelCanvas(diameterPx, diameterPx);
  const Vec2 c = Middle(diameterPx, diameterPx);
  const float radius = std::max(c.x, 0.5f);
  canvas.Paint([&](Vec2 p) {
    // (1 - r)^2 (1 + 2r): flat at the centre and at the rim, so no visible peak or edge.
    const float r = std::min((p - c).Length() / radius, 1.f);
    return (1 - r) * (1 - r) * (1 + 2 * r);
  });
  return canvas.ToBitmap();
}

SpritePicture RoundedRect(int widthPx, int heightPx, float radiusPx) {
  ShapeCanvas canvas = PixelCanvas(widthPx, heightPx);
  const Vec2 c = Middle(widthPx, heightPx);
  const Vec2 half{std::max(c.x - 0.5f, 0.f), std::max(c.y - 0.5f, 0.f)};
  const float r = std::clamp(radiusPx, 0.f, std::min(half.x, half.y));
  canvas.Add([&](Vec2 p) { return Sdf::Box(p, c, half, r); });
  // The corner plus its smooth edge must stay inside the border, with at least one
  // stretchable row and column left in the middle.
  const int border = int(std::ceil(r + 1));
  const int bx = std::clamp(border, 0, std::max((widthPx - 1) / 2, 0));
  const int by = std::clamp(border, 0, std::max((heightPx - 1) / 2, 0));
  return {canvas.ToBitmap(), {bx, by, bx, by}};
}

SpritePicture Capsule(int lengthPx, int thicknessPx) {
  const int length = std::max(lengthPx, thicknessPx);
  ShapeCanvas canvas = PixelCanvas(length, thicknessPx);
  const float r = thicknessPx * 0.5f;
  const float width = std::max(thicknessPx - 1 - 2 * LineMargin(thicknessPx), 1.f);
  canvas.Add([&](Vec2 p) { return Sdf::Segment(p, {r, r}, {length - r, r}, width); });
  const int cap = std::min(int(std::ceil(r)), std::max((length - 1) / 2, 0));
  return {canvas.ToBitmap(), {cap, 0, cap, 0}};
}

SpritePicture ThinLine(int lengthPx, int heightPx, float thicknessPx) {
  const int length = std::max(lengthPx, heightPx);
  ShapeCanvas canvas = PixelCanvas(length, heightPx);
  const float r = heightPx * 0.5f;
  const float t = std::clamp(thicknessPx, 1.f, std::max(heightPx - 2 * LineMargin(heightPx), 1.f));
  canvas.Add([&](Vec2 p) { return Sdf::Segment(p, {r, r}, {length - r, r}, t - 1); });
  const int cap = std::min(int(std::ceil(r)), std::max((length - 1) / 2, 0));
  return {canvas.ToBitmap(), {cap, 0, cap, 0}};
}

SpritePicture DoubleLine(int lengthPx, int heightPx, float thicknessPx) {
  const int length = std::max(lengthPx, heightPx);
  ShapeCanvas canvas = PixelCanvas(length, heightPx);
  const float r = heightPx * 0.5f;
  // Each line's outer side sits where the capsule's does.
  const float m = LineMargin(heightPx);
  const float t = std::clamp(thicknessPx, 1.f, std::max(heightPx * 0.5f - m, 1.f));
  for (float y : {m + t * 0.5f, heightPx - m - t * 0.5f})
    canvas.Add([&](Vec2 p) { return Sdf::Segment(p, {r, y}, {length - r, y}, t - 1); });
  const int cap = std::min(int(std::ceil(r)), std::max((length - 1) / 2, 0));
  return {canvas.ToBitmap(), {cap, 0, cap, 0}};
}

Bitmap Chevron(int sizePx) {
  ShapeCanvas canvas(sizePx, sizePx, 100);
  canvas.Add([](Vec2 p) {
    return std::min(Sdf::Segment(p, {36, 18}, {68, 50}, 17), Sdf::Segment(p, {68, 50}, {36, 82}, 17));
  });
  return canvas.ToBitmap();
}

Bitmap BoldChevron(int sizePx) {
  ShapeCanvas canvas(sizePx, sizePx, 100);
  canvas.Add([](Vec2 p) {
    // Narrower than a right angle, so it reads as pointing even when small.
    return std::min(Sdf::Segment(p, {28, 20}, {72, 50}, 26), Sdf::Segment(p, {72, 50}, {28, 80}, 26));
  });
  return canvas.ToBitmap();
}

Bitmap Triangle(int sizePx) {
  ShapeCanvas canvas(sizePx, sizePx, 100);
  // Slightly rounded corners read softer and survive being drawn small.
  canvas.Add([](Vec2 p) { return Sdf::Triangle(p, {26, 16}, {80, 50}, {26, 84}) - 4; });
  return canvas.ToBitmap();
}

}  // namespace ProceduralSprites

const char* SpriteName(SpriteId id) {
  switch (id) {
    case SpriteId::Circle: return "circle";
    case SpriteId::Ring: return "ring";
    case SpriteId::Glow: return "glow";
    case SpriteId::RoundedRect: return "rounded_rect";
    case SpriteId::Capsule: return "capsule";
    case SpriteId::Chevron: return "chevron";
    case SpriteId::Triangle: return "triangle";
    case SpriteId::ThinLine: return "thin_line";
    case SpriteId::DoubleLine: return "double_line";
    case SpriteId::BoldChevron: return "bold_chevron";
    case SpriteId::Hand: return "hand";
    case SpriteId::Lock: return "lock";
    case SpriteId::Coin: return "coin";
    case SpriteId::Star: return "star";
    case SpriteId::Chest: return "chest";
    case SpriteId::Cup: return "cup";
    case SpriteId::Gear: return "gear";
    case SpriteId::Undo: return "undo";
    case SpriteId::Restart: return "restart";
    case SpriteId::Bulb: return "bulb";
    case SpriteId::Play: return "play";
    case SpriteId::Video: return "video";
  }
  return "unknown";
}

std::vector<SpriteId> AllSpriteIds() {
  std::vector<SpriteId> ids;
  for (int i = 0; i <= int(SpriteId::Video); ++i) ids.push_back(SpriteId(i));
  return ids;
}

bool IsLineSprite(SpriteId id) {
  return id == SpriteId::Capsule || id == SpriteId::ThinLine || id == SpriteId::DoubleLine;
}

SpritePicture DrawSprite(SpriteId id, int sizePx) {
  namespace S = ProceduralSprites;
  namespace I = ProceduralIcons;
  if (sizePx <= 0) return {};
  const int line = std::max(sizePx / 2, 1);  // height of the line sprites
  const float stroke = line - 2 * S::LineMargin(line);  // the capsule's visible thickness
  switch (id) {
    case SpriteId::Circle: return {S::Circle(sizePx)};
    case SpriteId::Ring: return {S::Ring(sizePx, std::max(sizePx / 12.f, 1.5f))};
    case SpriteId::Glow: return {S::SoftGlow(sizePx)};
    case SpriteId::RoundedRect: return S::RoundedRect(sizePx, sizePx, sizePx / 4.f);
    case SpriteId::Capsule: return S::Capsule(sizePx, line);
    case SpriteId::Chevron: return {S::Chevron(sizePx)};
    case SpriteId::Triangle: return {S::Triangle(sizePx)};
    // Proportions of the board's lines: an idle line 5/6 as thick as a drawn one, and a
    // double line of two strokes a third of the height each.
    case SpriteId::ThinLine: return S::ThinLine(sizePx, line, stroke * 5 / 6.f);
    case SpriteId::DoubleLine: return S::DoubleLine(sizePx, line, stroke / 3.f);
    case SpriteId::BoldChevron: return {S::BoldChevron(sizePx)};
    case SpriteId::Hand: return {I::Hand(sizePx)};
    case SpriteId::Lock: return {I::Lock(sizePx)};
    case SpriteId::Coin: return {I::Coin(sizePx)};
    case SpriteId::Star: return {I::Star(sizePx)};
    case SpriteId::Chest: return {I::Chest(sizePx)};
    case SpriteId::Cup: return {I::Cup(sizePx)};
    case SpriteId::Gear: return {I::Gear(sizePx)};
    case SpriteId::Undo: return {I::Undo(sizePx)};
    case SpriteId::Restart: return {I::Restart(sizePx)};
    case SpriteId::Bulb: return {I::Bulb(sizePx)};
    case SpriteId::Play: return {I::Play(sizePx)};
    case SpriteId::Video: return {I::Video(sizePx)};
  }
  return {};
}

}  // namespace ub
