#pragma once
// What a person sees on the screen, as the scenario language asks it: which objects of a
// name are shown, in reading order, what takes a tap at a point, and the texts they read.
// Positions are canvas reference units from the top left with y down; the engine works in
// screen pixels from the bottom left.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/scenario_parser.h"
#include "engine/math.h"
#include "engine/transform.h"

namespace ub {

class Engine;
class GameObject;

struct ShownObject {
  GameObject* object = nullptr;
  Rect rect;          // bounding box in canvas units, x and y its top-left corner
  Vec2 centreScreen;  // where a tap goes, in screen pixels
  int drawIndex = 0;  // later is drawn above
  int nameIndex = 0;  // K of NAME#K when several of the name are shown (Tappable only)
};

class SceneQuery {
 public:
  // A view of the engine's current frame; build a new one after the world has moved.
  explicit SceneQuery(Engine& engine);

  // Every shown object of the name, in reading order (top to bottom, then left to right).
  std::vector<ShownObject> Shown(const std::string& name) const;
  // NAME is the topmost shown one, NAME#K the K-th in reading order; when there is none,
  // nullopt and `why` says what was found instead.
  std::optional<ShownObject> Find(const ObjectName& name, std::string& why) const;
  // The element that takes a press at a screen point, or nullptr.
  GameObject* HitAt(Vec2 screen) const;
  // The shown objects that answer taps or drags, in reading order.
  std::vector<ShownObject> Tappable() const;

  Vec2 ToScreen(Vec2 canvasPoint) const;
  // The text of the object, or else the first active text under it.
  static std::optional<std::string> TextOf(const GameObject& object);
  static bool IsSelfOrUnder(const GameObject* object, const GameObject& root);

 private:
  struct Entry {
    GameObject* object;
    float alpha;
    float scale;  // screen pixels per canvas unit
  };
  std::optional<ShownObject> Evaluate(const Entry& entry, std::string* whyNot) const;
  std::string WhyNotFound(const std::string& name) const;

  Engine& engine_;
  std::vector<Entry> entries_;  // every UI object on an active canvas, in draw order
  std::unordered_map<const GameObject*, int> drawIndex_;
  float topScale_ = 1;  // of the screen canvas drawn last, for points given in canvas units
  std::optional<Vec2> topLeft_;  // its top-left corner on the screen
};

}  // namespace ub
