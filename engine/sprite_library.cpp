/*
 * A lookup by id comes first; a miss draws the picture, fills a Sprite from it and stores that for
 * later calls.
 */
#include "engine/sprite_library.h"

#include <algorithm>
#include <memory>

namespace ub {

SpriteRef SpriteLibrary::Get(SpriteId id) {
  auto it = sprites_.find(id);
  if (it != sprites_.end()) return it->second;
  SpritePicture picture = DrawSprite(id, size_);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = SpriteName(id);
  sprite->bitmap = std::move(picture.bitmap);
  std::copy(std::begin(picture.border), std::end(picture.border), sprite->border);
  sprite->pixelsPerUnit = ppu_;
  // Stored once filled in, because SpriteRef points to a const Sprite.
  sprites_[id] = sprite;
  return sprite;
}

}  // namespace ub
