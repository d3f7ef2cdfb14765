#pragma once
// What a UI element may answer of the pointer. A component takes part by deriving from
// the handler kinds it needs; the event goes to the nearest object up from the hit that
// has a handler of its kind.
#include "../math.h"
#include "../object.h"

namespace ub {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 delta;          // since the last event of this pointer
  Vec2 pressPosition;  // where the press began
  bool dragging = false;
  Ref<GameObject> pressTarget;  // what received the press
  Vec2 scrollDelta;  // wheel notches of a scroll event: y > 0 away from the user, x > 0 right
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(const PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(const PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(const PointerEventData&) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(const PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(const PointerEventData&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(const PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(const PointerEventData&) = 0; };
// Told at the press, before any drag: a scroll view stops its glide under the finger.
struct IInitializePotentialDragHandler { virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(const PointerEventData&) = 0; };
// The mouse wheel (or a two-finger pan of a touchpad) over the element.
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(const PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(const PointerEventData&) = 0; };

}  // namespace ub
