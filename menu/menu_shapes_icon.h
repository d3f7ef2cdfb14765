#pragma once
// One shape of the grid: completed (its finished picture, selectable), playable (the play
// pointer, selectable) or locked (a lock over a random background).
#include "core/segment_generator.h"
#include "core/shape_data.h"
#include "core/stroke_shape.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class MenuShapesIcon : public Component {
 public:
  Listeners<int> OnSelectListener;
  Ref<StrokeShape> shape;
  Ref<Button> button;
  Ref<Text> indexNumber;
  Ref<Image> lineBg;
  Ref<Image> lockIcon;
  int mId = 0;

  template <class C, class M> void AddSelectListener(C& o, M m) { OnSelectListener.Add(o, m); }
  // A shape not completed: playable when `isCanOpen`, which also takes the play pointer.
  void Setup(const ShapeData& shapeData, int index, bool isCanOpen, GameObject& playPointer);
  // A completed shape, drawn whole.
  void Setup(const ShapeData& shapeData, SegmentGenerator& generator, int index);
  void HideSegment();
  void OnClick();

 protected:
  void Start() override;
};

}  // namespace ub
