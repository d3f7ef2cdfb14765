#pragma once
// The game's procedural pictures, each drawn on first use and then shared, so every
// image showing it uses one texture.
#include <map>

#include "procedural_sprites.h"
#include "sprite.h"

namespace ub {

class SpriteLibrary {
 public:
  // Pictures are drawn at `pixelSize` and shown at `pixelSize / pixelsPerUnit` canvas
  // units when sliced.
  explicit SpriteLibrary(int pixelSize = 128, float pixelsPerUnit = 2) : size_(pixelSize), ppu_(pixelsPerUnit) {}
  SpriteRef Get(SpriteId id);

 private:
  int size_;
  float ppu_;
  std::map<SpriteId, SpriteRef> sprites_;
};

}  // namespace ub
