#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace ub {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a finger that pulls it `over` units past an edge: less and
// less the further it goes, never more than the view's size.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return over;
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring from `current` to `target` over about `smoothTime` seconds,
// carrying its speed between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // overshot: stop on the target
    out = target;
    speed = 0;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (GameObject* v = viewport.Get()) return v->rectTransform();
  return gameObject().rectTransform();
}

RectTransform* ScrollRect::contentRect() const {
  GameObject* c = content.Get();
  return c ? c->rectTransform() : nullptr;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* view = viewRect();
  if (!view) return {};
  Rect r = view->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds(const Bounds& view) const {
  RectTransform* c = contentRect();
  RectTransform* v = viewRect();
  if (!c || !v) return view;
  Vec2 corners[4];
  c->GetWorldCorners(corners);
  const Affine2 toView = v->LocalToWorldMatrix().Inverse();
  Vec2 lo = toView.Apply(corners[0]), hi = lo;
  for (const Vec2& w : corners) {
    Vec2 p = toView.Apply(w);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // A content smaller than the view counts as the view's size, placed by its pivot, so
  // that it rests where its pivot says instead of sliding about.
  Vec2 size = hi - lo, center = (lo + hi) * 0.5f;
  const Vec2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = At(view.size(), axis) - At(size, axis);
    if (excess > 0) {
      At(center, axis) -= excess * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(view.size(), axis);
    }
  }
  return {center - size * 0.5f, center + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == Unrestricted) return offset;
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds(view);
  Vec2 lo = c.min, hi = c.max;
  if (horizontal) {
    lo.x += delta.x;
    hi.x += delta.x;
    if (lo.x > view.min.x) offset.x = view.min.x - lo.x;
    else if (hi.x < view.max.x) offset.x = view.max.x - hi.x;
  }
  if (vertical) {
    lo.y += delta.y;
    hi.y += delta.y;
    if (hi.y < view.max.y) offset.y = view.max.y - hi.y;
    else if (lo.y > view.min.y) offset.y = view.min.y - lo.y;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = contentRect();
  if (!c) return;
  const Vec2 now = c->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  c->SetAnchoredPosition(position);
  NotifyIfChanged();
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds(view);
  const float hidden = At(c.size(), axis) - At(view.size(), axis);
  if (hidden <= 0.001f) return At(view.min, axis) > At(c.min, axis) ? 1.f : 0.f;
  return (At(view.min, axis) - At(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = contentRect();
  if (!c) return;
  const Bounds view = ViewBounds();
  const Bounds b = ContentBounds(view);
  const float hidden = At(b.size(), axis) - At(view.size(), axis);
  const float wantedMin = At(view.min, axis) - value * hidden;
  Vec2 position = c->anchoredPosition();
  const float target = At(position, axis) + wantedMin - At(b.min, axis);
  if (std::abs(At(position, axis) - target) <= 0.01f) return;
  At(position, axis) = target;
  At(velocity, axis) = 0;
  c->SetAnchoredPosition(position);
  NotifyIfChanged();
}

bool ScrollRect::LocalCursor(Vec2 screen, Vec2& out) const {
  RectTransform* view = viewRect();
  if (!view) return false;
  out = view->InverseTransformPoint(screen);
  return std::isfinite(out.x) && std::isfinite(out.y);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  RectTransform* c = contentRect();
  if (!c || !LocalCursor(e.position, pointerStartLocal_)) return;
  contentStart_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = contentRect();
  Vec2 local;
  if (!dragging_ || !c || !LocalCursor(e.position, local)) return;
  Vec2 position = contentStart_ + (local - pointerStartLocal_);
  const Vec2 offset = CalculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movementType == Elastic) {
    const Vec2 viewSize = ViewBounds().size();
    // Past an edge the content lags behind the finger, further the further it is pulled.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
  RectTransform* c = contentRect();
  if (!c || dragging_) return;
  // Content movement per notch: the wheel turned away from the user brings the top into
  // view, a push to the right the right side. A list that scrolls one way only takes
  // either as going back or forth along its axis.
  Vec2 delta{-e.scrollDelta.x, -e.scrollDelta.y};
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = -delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
    delta.y = 0;
  }
  StopMovement();
  Vec2 position = c->anchoredPosition() + delta * scrollSensitivity;
  // The wheel stops at the edges: a desktop list does not bounce under it.
  if (movementType != Unrestricted) position += CalculateOffset(position - c->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
  if (RectTransform* c = contentRect()) prevPosition_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollRect::Update() {
  RectTransform* c = contentRect();
  if (!c) return;
  const float dt = engine().time().unscaledDeltaTime;
  const Vec2 offset = CalculateOffset({});
  if (dt > 0) {
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
      Vec2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        float& v = At(velocity, axis);
        const float off = At(offset, axis);
        if (movementType == Elastic && off != 0) {
          const float from = At(position, axis);
          At(position, axis) = SmoothDamp(from, from + off, v, elasticity, dt);
          if (std::abs(v) < 1) {
            v = 0;
            // Close enough to rest: land on the edge itself rather than creep towards it.
            if (std::abs(from + off - At(position, axis)) < 0.5f) At(position, axis) = from + off;
          }
        } else if (inertia) {
          v *= std::pow(decelerationRate, dt);
          if (std::abs(v) < 1) v = 0;
          At(position, axis) += v * dt;
        } else {
          v = 0;
        }
      }
      if (movementType == Clamped) position += CalculateOffset(position - c->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      const Vec2 measured = (c->anchoredPosition() - prevPosition_) / dt;
      velocity = Vec2::Lerp(velocity, measured, std::min(1.f, dt * 10));
    }
  }
  prevPosition_ = c->anchoredPosition();
  NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
  RectTransform* c = contentRect();
  if (!c) return;
  const Bounds view = ViewBounds();
  const Bounds b = ContentBounds(view);
  if (view == prevView_ && b == prevContent_) return;
  // Stored first, so a listener that moves the content again is told of that move too.
  prevView_ = view;
  prevContent_ = b;
  onValueChanged.Raise(normalizedPosition());
}

}  // namespace ub
