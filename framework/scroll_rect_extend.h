#pragma once
// The engine's scroll view kept to one axis, telling listeners when a drag begins and ends
// (and, for a pager, while it drags inside a page).
#include <functional>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class ScrollRectExtend : public ScrollRect {
 public:
  using PointerListener = std::function<void(const PointerEventData&)>;

  Listeners<const PointerEventData&> OnBeginDragListener;  // after the view's own handling
  Listeners<const PointerEventData&> OnDraggingListener;   // told by a pager dragging inside a page
  Listeners<const PointerEventData&> OnEndDragListener;    // after the view's own handling

  // Horizontal only when it scrolls horizontally or not vertically; else vertical only.
  virtual void InitOrientation();
  // Adding the same key again replaces the listener.
  virtual void AddBeginDragListener(const void* key, PointerListener l) { OnBeginDragListener.Add(key, std::move(l)); }
  virtual void RemoveBeginDragListener(const void* key) { OnBeginDragListener.Remove(key); }
  virtual void AddDraggingListener(const void* key, PointerListener l) { OnDraggingListener.Add(key, std::move(l)); }
  virtual void RemoveDraggingListener(const void* key) { OnDraggingListener.Remove(key); }
  virtual void AddEndDragListener(const void* key, PointerListener l) { OnEndDragListener.Add(key, std::move(l)); }
  virtual void RemoveEndDragListener(const void* key) { OnEndDragListener.Remove(key); }

  void OnBeginDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void Start() override { InitOrientation(); }
};

}  // namespace ub
