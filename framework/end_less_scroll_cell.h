#pragma once
// The base of a row's cell in an EndLessScroller: it remembers which row it shows.
#include "platform/engine.h"

namespace ub {

class EndLessScrollCell : public Component {
 public:
  // The row shown; meaningful only while the cell is active. An override must still store
  // it: the scroller knows which rows are shown by this field alone.
  int visibleIndex = 0;

  virtual void SetupVisibleIndex(int index) { visibleIndex = index; }
  RectTransform& mRectTransform() {
    if (!_rectTransform) _rectTransform = &rectTransform();
    return *_rectTransform;
  }

 private:
  RectTransform* _rectTransform = nullptr;  // the cell's own rectangle, found on first use
};

}  // namespace ub
