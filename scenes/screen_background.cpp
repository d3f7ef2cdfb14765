/*
 * Paints a gradient into a small bitmap and stretches it behind a screen's other content; each
 * call makes a new bitmap.
 */
#include "scenes/screen_background.h"

#include <memory>

namespace ub {

SpriteRef VerticalGradient(Color top, Color bottom) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "screen_gradient";
  sprite->bitmap = Bitmap(2, 256);
  for (int y = 0; y < 256; ++y) {
    // Dividing by 255, not 256, makes the last row exactly `bottom`. Two columns suffice because
    // the colour changes by row alone.
    Color c = Color::Lerp(top, bottom, y / 255.f);  // row 0 is the top
    for (int x = 0; x < 2; ++x) sprite->bitmap.Set(x, y, c);
  }
  return sprite;
}

Image& AddScreenBackground(GameObject& root, Color top, Color bottom) {
  GameObject& background = root.AddChild("Background");
  background.rectTransform()->Stretch();
  background.transform().SetAsFirstSibling();
  Image& image = background.AddComponent<Image>();
  image.sprite = VerticalGradient(top, bottom);
  return image;
}

}  // namespace ub
