#pragma once
// A board that shows a shape as dots and edge segments on the UI tree. This simple board
// draws every edge as a normal segment; the shape menu shows completed shapes with it.
//
// Layout: the board's element has two layers sharing its origin, `segmentRoot` and
// `dotRoot`. Dot v sits at the shape's point v times `ratioSize` in layer coordinates,
// and the board's element is turned by minus the shape's rotateZ, so everything on it
// turns together. Dots and segments are lent by a SegmentGenerator and go back when the
// board hides them.
#include <vector>

#include "core/segment.h"
#include "core/segment_generator.h"
#include "core/shape_data.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class StrokeShape : public Component {
 public:
  float dotSize = 50;
  float edgeStrokeSize = 20;
  float ratioSize = 1;
  Ref<GameObject> dotRoot;      // the board's own element when unset
  Ref<GameObject> segmentRoot;  // the board's own element when unset
  ShapeData mData;
  std::vector<Ref<Image>> listDots;     // index = dot id
  std::vector<Ref<Segment>> listEdges;  // here: normal, then arrow, then repeat edges

  // Shows or hides both layers.
  void SetVisible(bool pVisible);
  // Clears the board and shows the shape: a dot per vertex and a normal segment of one
  // pass per edge of every kind.
  virtual void SetupShape(const ShapeData& shapeData, SegmentGenerator& generator, Color dotColor, Color segColor);
  virtual void SetupRotate();
  virtual Image& CreateDot(SegmentGenerator& generator, Vec2 point, Color dotColor);
  virtual Segment& CreateEdge(SegmentGenerator& generator, Vec2 startPoint, Vec2 endPoint, Color segColor);
  // Puts a segment on the segment layer; the points are in shape units.
  virtual void SetupEdge(Segment& edge, Vec2 startPoint, Vec2 endPoint, Color segColor, int32_t capacity);
  // One pass on every segment: a completed thumbnail.
  virtual void FillAllEdge();
  // Out-of-range indices do nothing.
  virtual void FillEdge(int index);
  // Hides the dots and segments, which returns them to their pools.
  virtual void ClearAllObject();

  const ShapeData& data() const { return mData; }

 protected:
  GameObject& DotLayer() { return dotRoot ? *dotRoot : gameObject(); }
  GameObject& SegmentLayer() { return segmentRoot ? *segmentRoot : gameObject(); }
  // Moves an element onto a layer at a point in layer coordinates, unturned, unscaled.
  static void PutOnLayer(GameObject& element, GameObject& layer, Vec2 position);
};

}  // namespace ub
