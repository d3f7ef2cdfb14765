/*
 * Works out which UI objects a person could see and tap in the engine's current frame. The
 * constructor walks the active root canvases in draw order and records each UI object it reaches
 * with the alpha and scale in force there. Evaluate tests one such entry for size, screen bounds,
 * alpha, masks and cover, and the lookups by name and the list of tappable objects are built on
 * its verdict. Positions and hits are read live while the entries hold raw object pointers, so a
 * query has to be dropped once the scene changes.
 */
#include "app/scene_query.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"

namespace ub {
namespace {

// Answers a press, a click or a drag (the event system sends them up from the hit).
bool AnswersPointer(const GameObject& object) {
  // Handlers are recognised by interface, so one enabled component of whatever type is enough.
  for (const auto& c : object.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (dynamic_cast<IPointerDownHandler*>(c.get()) || dynamic_cast<IPointerClickHandler*>(c.get()) ||
        dynamic_cast<IBeginDragHandler*>(c.get()) || dynamic_cast<IDragHandler*>(c.get()))
      return true;
  }
  return false;
}

// Looks at the object's own graphic only: a handler that gets its hits through a child's graphic
// does not pass, and Tappable leaves it out.
bool TakesHits(const GameObject& object) {
  const Graphic* graphic = object.GetComponent<Graphic>();
  return graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget && GroupStateOf(object).blocksRaycasts;
}

// Reading order: top to bottom, then left to right, by centres in whole units.
bool ReadsBefore(const ShownObject& a, const ShownObject& b) {
  // Rounding puts centres at 99.8 and 100.2 on one row, so x decides between them. Comparing with
  // a tolerance instead would not give the consistent ordering that sorting needs.
  const float ay = std::round(a.rect.y + a.rect.height / 2), by = std::round(b.rect.y + b.rect.height / 2);
  if (ay != by) return ay < by;
  return a.rect.x + a.rect.width / 2 < b.rect.x + b.rect.width / 2;
}

// Parents come before their children, and inactive objects are visited too, which lets WhyNotFound
// report them.
void ForEachObject(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) ForEachObject(*child, visit);
}

}  // namespace

SceneQuery::SceneQuery(Engine& engine) : engine_(engine) {
  // Only canvases on root objects are collected. One nested deeper is walked as an ordinary child,
  // with the scale and draw position of its root canvas.
  std::vector<Canvas*> canvases;
  for (const auto& scene : engine.scenes())
    for (const auto& root : scene->roots())
      if (Canvas* canvas = root->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled())
        canvases.push_back(canvas);
  // The same order the UI draws and hit-tests in.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  // The group state is passed by value, so what a canvas group changes reaches its descendants but
  // not its siblings.
  std::function<void(GameObject&, GroupState, float)> walk = [&](GameObject& o, GroupState state, float scale) {
    // Leaving here skips the whole subtree, so nothing below an inactive object gets a draw index.
    if (!o.activeSelf() || o.isDestroying()) return;
    if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (g->ignoreParentGroups) state = GroupState{};
      state.Apply(*g);
    }
    if (o.rectTransform()) {
      // The draw index is also the position in entries_; WhyNotFound relies on the two being
      // equal.
      drawIndex_[&o] = int(entries_.size());
      entries_.push_back({&o, state.alpha, scale});
    }
    for (const auto& child : o.children()) walk(*child, state, scale);
  };
  for (Canvas* canvas : canvases) {
    // Evaluate divides by the scale, so a factor of zero or less is replaced by 1.
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    walk(canvas->gameObject(), GroupState{}, scale);
    // Points in canvas units are meant for the screens' canvases, not the overlay of
    // the scene changes, which has no scaler.
    if (!canvas->GetComponent<CanvasScaler>()) continue;
    topScale_ = scale;
    Vec2 corners[4];
    canvas->rectTransform().GetWorldCorners(corners);
    Vec2 topLeft = corners[0];
    // Screen y points up, so the top-left corner is the smallest x with the largest y. Later
    // canvases overwrite earlier ones, which leaves the values of the one drawn last.
    for (const Vec2& c : corners) topLeft = {std::min(topLeft.x, c.x), std::max(topLeft.y, c.y)};
    topLeft_ = topLeft;
  }
}

bool SceneQuery::IsSelfOrUnder(const GameObject* object, const GameObject& root) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// With a scale of 2 and the canvas corner at (0, 1280), the canvas point (10, 20) becomes (20,
// 1240) on the screen. Without a scaled canvas the screen's own top left is the origin.
Vec2 SceneQuery::ToScreen(Vec2 p) const {
  if (!topLeft_) return {p.x * topScale_, float(engine_.screenSize().y) - p.y * topScale_};
  return {topLeft_->x + p.x * topScale_, topLeft_->y - p.y * topScale_};
}

// The last hit in the list is taken as the topmost.
GameObject* SceneQuery::HitAt(Vec2 screen) const {
  std::vector<RaycastHit> hits = engine_.eventSystem().RaycastAll(screen);
  return hits.empty() ? nullptr : hits.back().object;
}

// The checks run in a fixed order and the first that fails supplies the reason. `whyNot` may be
// null, and it is left untouched when the object is shown.
std::optional<ShownObject> SceneQuery::Evaluate(const Entry& entry, std::string* whyNot) const {
  auto no = [&](std::string why) -> std::optional<ShownObject> {
    if (whyNot) *whyNot = std::move(why);
    return std::nullopt;
  };
  Vec2 corners[4];
  entry.object->rectTransform()->GetWorldCorners(corners);
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  const Int2 screen = engine_.screenSize();
  ShownObject shown;
  shown.object = entry.object;
  shown.drawIndex = drawIndex_.at(entry.object);
  // Corners 0 and 2 lie on a diagonal, so their midpoint is the centre even of a rotated
  // rectangle, whose bounding box is taken separately.
  shown.centreScreen = (corners[0] + corners[2]) * 0.5f;
  // Flips y and scales: on a screen 1280 high with scale 2, a top edge at 1200 gives y = (1280 -
  // 1200) / 2 = 40.
  shown.rect = {low.x / entry.scale, (float(screen.y) - high.y) / entry.scale, (high.x - low.x) / entry.scale,
                (high.y - low.y) / entry.scale};
  // Written as a negated test so that a NaN size is refused as well.
  if (!(shown.rect.width > 0.5f && shown.rect.height > 0.5f)) return no("has no size");
  const Vec2 c = shown.centreScreen;
  if (c.x < 0 || c.y < 0 || c.x > float(screen.x) || c.y > float(screen.y)) return no("is off the screen");
  if (entry.alpha <= 0) return no("is transparent (its canvas group's alpha is 0)");
  // Scrolled out of a list's view: the mask above hides it.
  for (const GameObject* o = entry.object->parent(); o; o = o->parent())
    if (const RectMask2D* mask = o->GetComponent<RectMask2D>(); mask && mask->enabled() && !mask->ScreenRect().Contains(c))
      return no("is clipped away by " + o->name());
  // What takes the hit at the centre and is drawn above it (and is not part of it) covers it.
  if (GameObject* top = HitAt(c); top && !IsSelfOrUnder(top, *entry.object)) {
    // A hit with a lower index does not cover: when a label of index 7 lets hits through to a
    // button of index 6, the label still counts as shown. A hit on an object outside the snapshot
    // is ignored.
    auto at = drawIndex_.find(top);
    if (at != drawIndex_.end() && at->second > shown.drawIndex) return no("is covered by " + top->name());
  }
  return shown;
}

std::vector<ShownObject> SceneQuery::Shown(const std::string& name) const {
  std::vector<ShownObject> shown;
  for (const Entry& entry : entries_)
    if (entry.object->name() == name)
      if (std::optional<ShownObject> s = Evaluate(entry, nullptr)) shown.push_back(*s);
  std::stable_sort(shown.begin(), shown.end(), ReadsBefore);
  return shown;
}

std::string SceneQuery::WhyNotFound(const std::string& name) const {
  std::vector<std::string> reasons;
  for (const auto& scene : engine_.scenes())
    for (const auto& root : scene->roots())
      ForEachObject(*root, [&](const GameObject& o) {
        if (o.name() != name) return;
        std::string why = "is not on a canvas";
        if (o.isDestroying()) {
          why = "is being destroyed";
        } else if (!o.activeInHierarchy()) {
          why = "is inactive";
        } else if (auto at = drawIndex_.find(&o); at != drawIndex_.end()) {
          // Called for its reason alone. The preset text would survive if the object were shown,
          // but Find comes here only after Shown returned nothing.
          Evaluate(entries_[size_t(at->second)], &why);
        }
        reasons.push_back(why);
      });
  if (reasons.empty()) return "no object named " + name;
  std::string text = name + " " + reasons.front();
  // At most four reasons are spelled out: six matches give the first, three more, and "and 2
  // more".
  for (size_t i = 1; i < reasons.size() && i < 4; ++i) text += "; another " + reasons[i];
  if (reasons.size() > 4) text += "; and " + std::to_string(reasons.size() - 4) + " more";
  return text;
}

std::optional<ShownObject> SceneQuery::Find(const ObjectName& name, std::string& why) const {
  std::vector<ShownObject> shown = Shown(name.name);
  if (shown.empty()) {
    why = WhyNotFound(name.name);
    return std::nullopt;
  }
  // Index 0 stands for a plain NAME without #K.
  if (name.index == 0)
    return *std::max_element(shown.begin(), shown.end(),
                             [](const ShownObject& a, const ShownObject& b) { return a.drawIndex < b.drawIndex; });
  // K counts from 1, so #3 with two shown fails with "2 shown". A negative index turns into a huge
  // unsigned value and fails here too.
  if (size_t(name.index) > shown.size()) {
    why = std::to_string(shown.size()) + " shown";
    return std::nullopt;
  }
  return shown[size_t(name.index - 1)];
}

// Collects distinct names first and then asks Shown for each, so that numbers are given among all
// shown objects of the name, just as Find counts them. If the second of three does not answer
// taps, the others are still listed as 1 and 3.
std::vector<ShownObject> SceneQuery::Tappable() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_)
    if (AnswersPointer(*entry.object) && TakesHits(*entry.object) &&
        std::find(names.begin(), names.end(), entry.object->name()) == names.end())
      names.push_back(entry.object->name());
  std::vector<ShownObject> all;
  for (const std::string& name : names) {
    std::vector<ShownObject> shown = Shown(name);
    for (size_t i = 0; i < shown.size(); ++i) {
      if (!AnswersPointer(*shown[i].object) || !TakesHits(*shown[i].object)) continue;
      if (shown.size() > 1) shown[i].nameIndex = int(i) + 1;
      all.push_back(shown[i]);
    }
  }
  std::stable_sort(all.begin(), all.end(), ReadsBefore);
  return all;
}

// Searches depth first. The object's own Text wins even when its string is empty, and inactive
// children are skipped with all that is under them.
std::optional<std::string> SceneQuery::TextOf(const GameObject& object) {
  if (const Text* text = object.GetComponent<Text>()) return text->text;
  for (const auto& child : object.children()) {
    if (!child->activeSelf()) continue;
    if (std::optional<std::string> text = TextOf(*child)) return text;
  }
  return std::nullopt;
}

}  // namespace ub
