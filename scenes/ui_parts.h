#pragma once
// The pieces every screen is laid out with: a portrait canvas kept whole in any window,
// placed elements, labels and round icon buttons, in the game's colours.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

inline constexpr Color kUiNearWhite{0.95f, 0.96f, 0.98f, 1};
inline constexpr Color kScreenBottom{0.06f, 0.07f, 0.13f, 1};  // about 20 % brightness
inline constexpr Color kScreenTop{0.17f, 0.20f, 0.34f, 1};
inline constexpr float kRoundButtonSize = 120;

// A screen's root: a canvas at the portrait reference resolution that keeps the whole
// design on screen (bars at the sides of a wide window), over the screen gradient, which
// also fills the bars. Tagged as a scene root named `name`.
GameObject& AddScreenRoot(Scene& scene, const std::string& name);
// Stretched over its parent and on past its sides into the bars of a wide window.
void StretchOverBars(RectTransform& rt);
// A bar across the whole width of its parent, `height` units tall, along its top or bottom.
enum class BarEdge { Top, Bottom };
GameObject& AddEdgeBar(GameObject& parent, const std::string& name, BarEdge edge, float height);

GameObject& PlaceElement(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
Text& AddLabel(GameObject& parent, const std::string& name, float size, FontStyle style, Vec2 anchor, Vec2 position,
               Vec2 box);
// A round translucent disc with an icon; the icon is tinted with the button.
Button& AddRoundButton(GameObject& parent, const std::string& name, SpriteLibrary& sprites, SpriteId icon,
                       Vec2 anchor, Vec2 position, float size = kRoundButtonSize);
// A wide rounded button with a label.
Button& AddLabelButton(GameObject& parent, const std::string& name, SpriteLibrary& sprites, const std::string& label,
                       Vec2 position, Vec2 size, Color fill);

}  // namespace ub
