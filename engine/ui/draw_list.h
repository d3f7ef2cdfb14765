#pragma once
// One frame's picture as a list of draw items in back-to-front order: textured meshes and
// texts, in screen pixels with the origin at the bottom left and y up. The UI tree is
// turned into this list; each backend only draws it.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "../affine.h"
#include "../sprite.h"
#include "../transform.h"

namespace ub {

struct DrawVertex {
  Vec2 position;  // screen pixels
  Vec2 uv;        // 0..1 across the sprite, v = 0 at the top row of the bitmap
  Color color;    // straight alpha; multiplies the texture
};

struct DrawMesh {
  SpriteRef sprite;  // none: plain colour
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;  // triangles
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Regular, Bold };

struct DrawText {
  std::string text;         // UTF-8; "\n" breaks lines
  float fontSize = 28;      // in local units of the rect
  FontStyle style = FontStyle::Regular;
  Color color;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;         // break lines to the rect's width
  float lineSpacing = 1;    // multiple of the font's line height
  Rect rect;                // the text's rectangle in its local units
  Affine2 toScreen;         // local units to screen pixels (rotation and scale included)
};

struct DrawItem {
  std::variant<DrawMesh, DrawText> what;
  std::optional<Rect> clip;  // screen-pixel rectangle outside which nothing is drawn
};

struct DrawList {
  Color clearColor{0, 0, 0, 1};
  std::vector<DrawItem> items;
};

}  // namespace ub
