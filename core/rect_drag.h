#pragma once
// The drawing area's input surface: forwards the pointer events of its element with their
// pointer ids, so the drawing rules can let one finger own the stroke.
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class RectDrag : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  Listeners<int, Vec2> OnPointerDownListener;  // pointer id, screen position in pixels
  Listeners<int, Vec2> OnBeginDragListener;
  Listeners<int, Vec2> OnDraggingListener;
  Listeners<int> OnFinishDragListener;  // pointer id
  Listeners<int> OnPointerUpListener;
  Listeners<int> OnPointerExitListener;

  template <class C, class M>
  void AddPointerDownListener(C& owner, M method) { OnPointerDownListener.Add(owner, method); }
  template <class C, class M>
  void AddBeginDragListener(C& owner, M method) { OnBeginDragListener.Add(owner, method); }
  template <class C, class M>
  void AddDraggingListener(C& owner, M method) { OnDraggingListener.Add(owner, method); }
  template <class C, class M>
  void AddFinishDragListener(C& owner, M method) { OnFinishDragListener.Add(owner, method); }
  template <class C, class M>
  void AddPointerUpListener(C& owner, M method) { OnPointerUpListener.Add(owner, method); }
  template <class C, class M>
  void AddPointerExitListener(C& owner, M method) { OnPointerExitListener.Add(owner, method); }

  void OnPointerDown(const PointerEventData& e) override { OnPointerDownListener.Raise(e.pointerId, e.position); }
  void OnBeginDrag(const PointerEventData& e) override { OnBeginDragListener.Raise(e.pointerId, e.position); }
  void OnDrag(const PointerEventData& e) override { OnDraggingListener.Raise(e.pointerId, e.position); }
  void OnEndDrag(const PointerEventData& e) override { OnFinishDragListener.Raise(e.pointerId); }
  void OnPointerUp(const PointerEventData& e) override { OnPointerUpListener.Raise(e.pointerId); }
  void OnPointerExit(const PointerEventData& e) override { OnPointerExitListener.Raise(e.pointerId); }
};

}  // namespace ub
