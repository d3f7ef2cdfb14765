#pragma once
// A scroll view: sits on the viewport object and moves its `content` child by drag, fling,
// wheel or code. Past an edge the content stretches back elastically (or stops, or goes
// on, by movementType). The viewport clips its children when it also has a RectMask2D.
//
// Positions are the content's anchored position, in the viewport's local units; the
// normalized position is 0..1 along each axis of the part that can be scrolled
// (vertical 1 = top, horizontal 0 = left).
#include "../component.h"
#include "../listeners.h"
#include "../object.h"
#include "../transform.h"
#include "pointer_events.h"

namespace ub {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  static constexpr MovementType Unrestricted = MovementType::Unrestricted;
  static constexpr MovementType Elastic = MovementType::Elastic;
  static constexpr MovementType Clamped = MovementType::Clamped;

  Ref<GameObject> content;
  // The rectangle the content is shown in; none: this object's own.
  Ref<GameObject> viewport;
  bool horizontal = false, vertical = true;
  MovementType movementType = Elastic;
  float elasticity = 0.1f;          // seconds the content takes to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the velocity kept after one second
  float scrollSensitivity = 50;     // viewport units per wheel notch
  Vec2 velocity;                    // viewport units per second
  // The normalized position, whenever the content moves or the bounds change.
  Listeners<Vec2> onValueChanged;

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  void StopMovement() { velocity = {}; }
  bool dragging() const { return dragging_; }

  RectTransform* viewRect() const;
  RectTransform* contentRect() const;
  // Where the content would go by `delta` is brought back inside the viewport by the
  // returned offset (zero when it stays inside on the axes that scroll).
  Vec2 CalculateOffset(Vec2 delta) const;
  // Moves the content on the axes that scroll; tells onValueChanged when it moved.
  void SetContentAnchoredPosition(Vec2 position);

  void OnInitializePotentialDrag(const PointerEventData&) override;
  void OnBeginDrag(const PointerEventData&) override;
  void OnDrag(const PointerEventData&) override;
  void OnEndDrag(const PointerEventData&) override;
  void OnScroll(const PointerEventData&) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Inertia and the elastic return, and onValueChanged for moves made from outside.
  void Update() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds(const Bounds& view) const;  // padded to the view where smaller
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  bool LocalCursor(Vec2 screen, Vec2& out) const;
  void NotifyIfChanged();

  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStart_;
  Vec2 prevPosition_;
  Bounds prevView_, prevContent_;
};

}  // namespace ub
