#pragma once
// The full-screen background of every screen: a soft vertical gradient, dark at the bottom.
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

// A tall strip from `top` to `bottom`, stretched over its element.
SpriteRef VerticalGradient(Color top, Color bottom);
// A stretched child of `root` showing the gradient, drawn before the root's other children.
Image& AddScreenBackground(GameObject& root, Color top, Color bottom);

}  // namespace ub
