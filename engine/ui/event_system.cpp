#include "engine/ui/event_system.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

namespace ub {
namespace {

// The nearest object from `from` upwards with a live handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    for (auto& c : o->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return o;
  return nullptr;
}

// Calls every handler of kind H on the object (the object may go away meanwhile).
template <class H, class F>
void Send(const Ref<GameObject>& target, F&& call) {
  GameObject* o = target.Get();
  if (!o) return;
  std::vector<Ref<Component>> components;
  for (auto& c : o->components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (H* h = dynamic_cast<H*>(c)) call(*h);
  }
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screen) const {
  std::vector<RaycastHit> hits;
  ForEachGraphicInDrawOrder(engine_, [&](Graphic& g, const GroupState& state) {
    // A part clipped away by a mask above is not there for the pointer either.
    if (g.raycastTarget && state.blocksRaycasts && (!state.clip || state.clip->Contains(screen)) && g.HitTest(screen))
      hits.push_back({&g, &g.gameObject()});
  });
  return hits;
}

void EventSystem::OnPointer(const InputEvent& e) {
  lastPosition_ = e.position;
  PointerState& p = pointers_[e.pointerId];
  p.data.pointerId = e.pointerId;
  p.data.delta = e.position - p.data.position;
  p.data.position = e.position;
  switch (e.kind) {
    case InputKind::PointerDown: Down(p); break;
    case InputKind::PointerMove: Move(p); break;
    case InputKind::PointerUp:
      Up(p);
      pointers_.erase(e.pointerId);
      break;
    default: break;
  }
}

void EventSystem::OnWheel(const InputEvent& e) {
  lastPosition_ = e.position;
  auto hits = RaycastAll(e.position);
  GameObject* top = hits.empty() ? nullptr : hits.back().object;
  PointerEventData data;
  data.pointerId = e.pointerId;
  data.position = data.pressPosition = e.position;
  data.scrollDelta = e.scroll;
  Send<IScrollHandler>(Ref<GameObject>(FindHandler<IScrollHandler>(top)), [&](auto& h) { h.OnScroll(data); });
}

void EventSystem::SetHover(PointerState& p, GameObject* object) {
  if (p.hover.Get() == object) return;
  Ref<GameObject> old = p.hover;
  p.hover = object;
  auto isAncestorOrSelf = [](GameObject* a, GameObject* of) {
    for (GameObject* o = of; o; o = o->parent())
      if (o == a) return true;
    return false;
  };
  // Only what the pointer really leaves gets an exit, and only what it newly enters an
  // enter: moving onto a child does not leave the parent.
  for (GameObject* o = old.Get(); o && !isAncestorOrSelf(o, object); o = o->parent())
    Send<IPointerExitHandler>(Ref<GameObject>(o), [&](auto& h) { h.OnPointerExit(p.data); });
  for (GameObject* o = object; o && !isAncestorOrSelf(o, old.Get()); o = o->parent())
    Send<IPointerEnterHandler>(Ref<GameObject>(o), [&](auto& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Down(PointerState& p) {
  auto hits = RaycastAll(p.data.position);
  GameObject* top = hits.empty() ? nullptr : hits.back().object;
  p.data.pressPosition = p.data.position;
  p.data.delta = {};
  p.data.dragging = false;
  p.press = FindHandler<IPointerDownHandler>(top);
  p.click = FindHandler<IPointerClickHandler>(top);
  p.drag = FindHandler<IDragHandler>(top);
  p.data.pressTarget = p.press ? p.press : Ref<GameObject>(top);
  SetHover(p, top);
  Send<IPointerDownHandler>(p.press, [&](auto& h) { h.OnPointerDown(p.data); });
  Send<IInitializePotentialDragHandler>(p.drag, [&](auto& h) { h.OnInitializePotentialDrag(p.data); });
}

void EventSystem::Move(PointerState& p) {
  auto hits = RaycastAll(p.data.position);
  SetHover(p, hits.empty() ? nullptr : hits.back().object);
  if (!p.drag) return;
  if (!p.data.dragging) {
    if (Vec2::Distance(p.data.position, p.data.pressPosition) < dragThreshold) return;
    p.data.dragging = true;
    Send<IBeginDragHandler>(p.drag, [&](auto& h) { h.OnBeginDrag(p.data); });
  }
  Send<IDragHandler>(p.drag, [&](auto& h) { h.OnDrag(p.data); });
}

void EventSystem::Up(PointerState& p) {
  auto hits = RaycastAll(p.data.position);
  GameObject* top = hits.empty() ? nullptr : hits.back().object;
  Send<IPointerUpHandler>(p.press, [&](auto& h) { h.OnPointerUp(p.data); });
  // A click needs the release over the element pressed, and no drag in between.
  if (p.click && !p.data.dragging && FindHandler<IPointerClickHandler>(top) == p.click.Get())
    Send<IPointerClickHandler>(p.click, [&](auto& h) { h.OnPointerClick(p.data); });
  if (p.data.dragging) Send<IEndDragHandler>(p.drag, [&](auto& h) { h.OnEndDrag(p.data); });
  p.data.dragging = false;
  SetHover(p, nullptr);  // a finger that lifts leaves what it touched
}

}  // namespace ub
