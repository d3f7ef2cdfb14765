#pragma once
// The game's pictures, drawn by code at start-up at the pixel size they will be shown:
// white shapes on transparent with smooth edges, tinted by the game when drawn.
#include <vector>

#include "bitmap.h"

namespace ub {

// A picture with the borders to keep unstretched when drawn 9-sliced.
struct SpritePicture {
  Bitmap bitmap;
  int border[4] = {0, 0, 0, 0};  // left, bottom, right, top in pixels; 0 = that side not sliced
};

namespace ProceduralSprites {

Bitmap Circle(int diameterPx);
Bitmap Ring(int diameterPx, float thicknessPx);
// Radial glow: alpha falls smoothly from full at the centre to zero at the rim.
Bitmap SoftGlow(int diameterPx);
// A filled rounded rectangle, sliced so the corners keep their shape at any size.
SpritePicture RoundedRect(int widthPx, int heightPx, float radiusPx);
// A horizontal line with round caps in a lengthPx x thicknessPx picture. Its caps are the
// left and right borders, so stretching it along x keeps them round. Every line picture
// leaves a few clear rows above and below, so the sides of the rectangle it is drawn on
// never cut through its edge.
SpritePicture Capsule(int lengthPx, int thicknessPx);
// A round-capped line thinner than the capsule, centred across its picture, so it can
// share a rectangle with a capsule and read thinner.
SpritePicture ThinLine(int lengthPx, int heightPx, float thicknessPx);
// Two round-capped lines along the top and the bottom of the picture, clear between them.
SpritePicture DoubleLine(int lengthPx, int heightPx, float thicknessPx);
// Pointing right (+x), centred in a square canvas.
Bitmap Chevron(int sizePx);
// A bolder chevron filling nearly the whole height of its square, pointing right: it
// marks a line's direction inside the line's own width.
Bitmap BoldChevron(int sizePx);
Bitmap Triangle(int sizePx);

}  // namespace ProceduralSprites

enum class SpriteId {
  Circle, Ring, Glow, RoundedRect, Capsule, Chevron, Triangle, ThinLine, DoubleLine, BoldChevron,
  Hand, Lock, Coin, Star, Chest, Cup, Gear, Undo, Restart, Bulb, Play, Video
};

const char* SpriteName(SpriteId id);  // "circle", "ring", "glow", "rounded_rect", ...
std::vector<SpriteId> AllSpriteIds();
// Whether the sprite is a horizontal line: sizePx long and sizePx / 2 high when drawn.
bool IsLineSprite(SpriteId id);
// Every sprite at one size: a sizePx square, except the lines, which are
// sizePx long and sizePx / 2 high.
SpritePicture DrawSprite(SpriteId id, int sizePx);

}  // namespace ub
