#pragma once
// The shape grid of one pack, two shapes a row, in an endless list.
#include "core/pack_data.h"
#include "core/segment_generator.h"
#include "framework/end_less_scroller.h"
#include "menu/menu_shapes_scroll_cell.h"
#include "player/pack_state.h"

namespace ub {

class MenuShapesScroller : public EndLessScroller {
 public:
  Listeners<int> OnShapeSelectedListener;
  PackData* packData = nullptr;  // owned by the data manager for the whole run
  Ref<SegmentGenerator> segmentGenerator;
  Ref<GameObject> playPointer;
  const PackState* packState = nullptr;

  template <class C, class M> void AddShapeSelectedListener(C& o, M m) { OnShapeSelectedListener.Add(o, m); }
  void SetupPackData(PackData& pData);
  void OnShapeSelected(int shapeId) { OnShapeSelectedListener.Raise(shapeId); }

  EndLessScrollCell& GenFreshCell() override;
  void SetupCell(EndLessScrollCell& cell, int index) override;
};

}  // namespace ub
