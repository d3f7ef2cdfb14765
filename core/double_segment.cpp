#include "core/double_segment.h"

namespace ub {

void DoubleSegment::Fill() {
  if (!existPath()) return;
  ++pathCount;
  ShowFilled();
  if (pathCount == capacity) SetPicture(fullSegmentSprite);
}

void DoubleSegment::Erase() {
  if (pathCount == 0) return;
  --pathCount;
  SetPicture(segmentSprite);
  // With a pass still drawn the segment keeps the drawn colour.
  if (pathCount == 0) ShowIdle();
}

void DoubleSegment::ShowIdle() {
  Segment::ShowIdle();
  SetPicture(segmentSprite);
}

}  // namespace ub
