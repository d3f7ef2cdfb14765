/*
 * Carries a tap from either icon up to the row's listeners as a shape id, and keeps what is needed
 * to fill the row again when its cell is reused.
 */
#pragma once
// One row of the shape grid: the shapes at 2 x row and 2 x row + 1.
#include "core/pack_data.h"
#include "core/segment_generator.h"
#include "framework/end_less_scroll_cell.h"
#include "menu/menu_shapes_icon.h"
#include "player/pack_state.h"

namespace ub {

class MenuShapesScrollCell : public EndLessScrollCell {
 public:
  Listeners<int> OnShapeSelectedListener;
  Ref<MenuShapesIcon> leftIcon;
  Ref<MenuShapesIcon> rightIcon;
  Ref<SegmentGenerator> segmentGenerator;
  // MenuShapesScroller reads this before and after a setup: when it goes from true to false, the
  // row with the pointer has left this cell and the pointer is hidden.
  bool havePlayBtn = false;

  template <class C, class M> void AddShapeSelectedListener(C& o, M m) { OnShapeSelectedListener.Add(o, m); }
  template <class C, class M> void RemoveShapeSelectedListener(C& o, M m) { OnShapeSelectedListener.Remove(o, m); }
  // Stores the row number only; the icons change with the next SetupShapeIcon.
  void SetupVisibleIndex(int index) override { visibleIndex = index; }
  void SetupGenerator(SegmentGenerator& generator) { segmentGenerator = generator; }
  void SetupShapeIcon(PackData& packData, const PackState* packState, GameObject& playPointer);
  void OnIconSelected(int shapeId) { OnShapeSelectedListener.Raise(shapeId); }

 protected:
  void Start() override;
  void OnDisable() override;
};

}  // namespace ub
