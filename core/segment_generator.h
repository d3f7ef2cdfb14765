#pragma once
// Pools of dots and segments shared by the boards of a screen. A pooled object is free
// exactly when it is not shown (it, or a layer above it, is hidden): a board returns its
// objects by hiding them, and a board that is hidden lends its objects back as well.
// Objects are never destroyed by the pools; one destroyed with its board is dropped.
// Each pooled object tells its pool when it is hidden, so taking one costs the same
// however large the pool has grown.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "core/segment.h"
#include "core/segment_type.h"
#include "core/ui_template.h"

namespace ub {

// The objects of a pool hidden since they were last lent, in the order hidden (some may be
// shown or gone again), and where the slow look over the whole pool goes on. The list is shared
// with the pool's objects, which add themselves when hidden.
using HiddenObjects = std::deque<Ref<GameObject>>;
struct FreedObjects {
  std::shared_ptr<HiddenObjects> hidden = std::make_shared<HiddenObjects>();
  size_t lap = 0;
};

struct SegmentPool {
  SegmentType type = SegmentType::Normal;
  UITemplate prefab;  // makes a Segment, an ArrowSegment or a DoubleSegment for the type
  std::vector<Ref<Segment>> pool;
  FreedObjects freed;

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

 private:
  FreedObjects freedDots_;
};

// On every pooled object: adds it to its pool's hidden objects when it is hidden.
class PoolMember : public Component {
 public:
  std::weak_ptr<HiddenObjects> hidden;

 protected:
  void OnDisable() override;
};

}  // namespace ub
