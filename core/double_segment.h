#pragma once
// A segment that takes two passes: a double line while a pass is left and one thick line
// once both are drawn, so "done twice" reads by shape and not by colour.
#include "core/segment.h"

namespace ub {

class DoubleSegment : public Segment {
 public:
  SpriteRef segmentSprite;      // while a pass is left
  SpriteRef fullSegmentSprite;  // once every pass is drawn

  void Fill() override;
  void Erase() override;

 protected:
  // Idle is always the double line: a segment set up again from the pool starts over.
  void ShowIdle() override;
};

}  // namespace ub
