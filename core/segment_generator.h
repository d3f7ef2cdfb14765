#pragma once
// Pools of dots and segments shared by the boards of a screen. A pooled object is free
// exactly when it is not shown (it, or a layer above it, is hidden): a board returns its
// objects by hiding them, and a board that is hidden lends its objects back as well.
// Objects are never destroyed by the pools; one destroyed with its board is dropped.
#include <vector>

#include "core/segment.h"
#include "core/segment_type.h"
#include "core/ui_template.h"

namespace ub {

struct SegmentPool {
  SegmentType type = SegmentType::Normal;
  UITemplate prefab;  // makes a Segment, an ArrowSegment or a DoubleSegment for the type
  std::vector<Ref<Segment>> pool;

  // The first free segment, shown; else a new one made from the template under `holder`.
  Segment& GenNewSegment(GameObject& holder);
};

class SegmentGenerator : public Component {
 public:
  UITemplate dotPrefab;  // makes an element with an Image
  std::vector<Ref<Image>> dotPool;
  std::vector<SegmentPool> listPools;  // at least one; in practice one per type

  // New objects are made under the generator's own element until a board takes them.
  Image& GenNewDot();
  Segment& GenNewSegment(SegmentType type);
  // The first pool of the type, else the first pool.
  SegmentPool& GetPool(SegmentType type);
};

}  // namespace ub
