/*
 * Builds the common pieces of a screen as objects with their components already attached and set,
 * and hands back the part a caller goes on to configure. Labels and both kinds of button are
 * placed through PlaceElement, while the screen root and the edge bars set up their rects on their
 * own.
 */
#include "scenes/ui_parts.h"

#include "scenes/screen_background.h"

namespace ub {
namespace {
// Canvas units a bar may reach past the design's side: enough for a 5:1 window.
constexpr float kBarReach = 6000;
}  // namespace

// The size delta comes on top of the parent's width. At the 720 x 1280 reference a 5:1 window is
// 6400 units wide, and 720 + 6000 = 6720 covers it.
void StretchOverBars(RectTransform& rt) {
  rt.Stretch();
  rt.SetSizeDelta({kBarReach, 0});
}

GameObject& AddEdgeBar(GameObject& parent, const std::string& name, BarEdge edge, float height) {
  GameObject& bar = parent.AddChild(name);
  RectTransform& rect = *bar.rectTransform();
  // Anchors and pivot share this y, so the bar grows inward from its edge: at Top, y = 1 pins its
  // upper side to the parent's upper side and the height extends downward.
  const float y = edge == BarEdge::Top ? 1.f : 0.f;
  rect.SetAnchors({0, y}, {1, y});
  rect.SetPivot({0.5f, y});
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, 0});
  return bar;
}

GameObject& AddScreenRoot(Scene& scene, const std::string& name) {
  Engine& engine = scene.engine();
  GameObject& root = engine.CreateUIObject(name, &scene);
  root.SetTag("scene_root");
  root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {720, 1280};
  scaler.keepWhole = true;
  Image& background = AddScreenBackground(root, kScreenTop, kScreenBottom);
  StretchOverBars(*background.gameObject().rectTransform());
  return root;
}

GameObject& PlaceElement(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& object = parent.AddChild(name);
  object.rectTransform()->Place(anchor, position, size);
  return object;
}

Text& AddLabel(GameObject& parent, const std::string& name, float size, FontStyle style, Vec2 anchor, Vec2 position,
               Vec2 box) {
  Text& text = PlaceElement(parent, name, anchor, position, box).AddComponent<Text>();
  text.fontSize = size;
  text.fontStyle = style;
  text.color = kUiNearWhite;
  text.wrap = false;
  return text;
}

Button& AddRoundButton(GameObject& parent, const std::string& name, SpriteLibrary& sprites, SpriteId icon,
                       Vec2 anchor, Vec2 position, float size) {
  GameObject& object = PlaceElement(parent, name, anchor, position, {size, size});
  Image& disc = object.AddComponent<Image>();
  disc.sprite = sprites.Get(SpriteId::Circle);
  disc.color = Color{1, 1, 1, 0.16f};
  GameObject& glyph = PlaceElement(object, "icon", {0.5f, 0.5f}, {0, 0}, {size * 0.55f, size * 0.55f});
  Image& picture = glyph.AddComponent<Image>();
  picture.sprite = sprites.Get(icon);
  picture.color = kUiNearWhite;
  picture.preserveAspect = true;
  // The glyph lies over the disc, so it must let pointer hits through to the object that carries
  // the Button.
  picture.raycastTarget = false;
  Button& button = object.AddComponent<Button>();
  // The button tints its extra graphics too; without this the icon would keep its colour while the
  // disc changes.
  button.extraGraphics.push_back(&picture);
  return button;
}

Button& AddLabelButton(GameObject& parent, const std::string& name, SpriteLibrary& sprites, const std::string& label,
                       Vec2 position, Vec2 size, Color fill) {
  GameObject& object = PlaceElement(parent, name, {0.5f, 0.5f}, position, size);
  Image& plate = object.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  plate.color = fill;
  Text& text = AddLabel(object, "Label", 38, FontStyle::Bold, {0.5f, 0.5f}, {0, 0}, size);
  text.text = label;
  Button& button = object.AddComponent<Button>();
  button.extraGraphics.push_back(&text);
  return button;
}

}  // namespace ub
