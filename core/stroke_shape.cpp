/*
 * Builds a board from lent dots and segments and gives them back. SetupShape clears the board,
 * copies the shape, creates dots and then edges, and turns the whole element last. Whatever is
 * created is put on its layer and recorded in listDots or listEdges, and filling and clearing work
 * through those lists alone.
 */
#include "core/stroke_shape.h"

namespace ub {

void StrokeShape::SetVisible(bool pVisible) {
  DotLayer().SetActive(pVisible);
  SegmentLayer().SetActive(pVisible);
}

void StrokeShape::SetupShape(const ShapeData& shapeData, SegmentGenerator& generator, Color dotColor,
                             Color segColor) {
  // Hiding the former objects first frees them, so the same ones can be lent again for the new
  // shape.
  ClearAllObject();
  mData = shapeData;
  for (int i = 0; i < mData.nPoint(); ++i) CreateDot(generator, mData.PointAt(i), dotColor);
  // This order fixes the indices FillEdge takes: with 3 normal and 2 arrow edges, the first repeat
  // edge is index 5.
  for (const auto* pairs : {&mData.edges, &mData.arrowEdges, &mData.repeatEdges})
    for (Int2 pair : *pairs) CreateEdge(generator, mData.PointAt(pair.x), mData.PointAt(pair.y), segColor);
  SetupRotate();
}

void StrokeShape::SetupRotate() { transform().SetLocalRotation(-float(mData.rotateZ)); }

Image& StrokeShape::CreateDot(SegmentGenerator& generator, Vec2 point, Color dotColor) {
  Image& dot = generator.GenNewDot();
  PutOnLayer(dot.gameObject(), DotLayer(), point * ratioSize);
  listDots.emplace_back(&dot);
  dot.color = dotColor;
  dot.rectTransform().SetSize({dotSize, dotSize});
  return dot;
}

Segment& StrokeShape::CreateEdge(SegmentGenerator& generator, Vec2 startPoint, Vec2 endPoint, Color segColor) {
  Segment& edge = generator.GenNewSegment(SegmentType::Normal);
  SetupEdge(edge, startPoint, endPoint, segColor, 1);
  listEdges.emplace_back(&edge);
  return edge;
}

void StrokeShape::SetupEdge(Segment& edge, Vec2 startPoint, Vec2 endPoint, Color segColor, int32_t capacity) {
  PutOnLayer(edge.gameObject(), SegmentLayer(), startPoint * ratioSize);
  edge.SetupStroke(edgeStrokeSize);
  edge.SetupColor(segColor);
  edge.SetupData(startPoint * ratioSize, endPoint * ratioSize, capacity);
}

void StrokeShape::FillAllEdge() {
  for (const Ref<Segment>& edge : listEdges)
    if (edge) edge->Fill();
}

void StrokeShape::FillEdge(int index) {
  if (index < 0 || index >= int(listEdges.size()) || !listEdges[size_t(index)]) return;
  listEdges[size_t(index)]->Fill();
}

void StrokeShape::ClearAllObject() {
  for (const Ref<Image>& dot : listDots)
    if (dot) dot->gameObject().SetActive(false);
  for (const Ref<Segment>& edge : listEdges)
    if (edge) edge->gameObject().SetActive(false);
  // The references must go once the objects are hidden: they may be lent to another board, and a
  // later clear here would hide them there.
  listDots.clear();
  listEdges.clear();
}

void StrokeShape::PutOnLayer(GameObject& element, GameObject& layer, Vec2 position) {
  Transform& t = element.transform();
  // A pooled element may still carry the placement of its last board, so every local value is set
  // anew.
  t.SetParent(&layer.transform(), false);
  t.SetLocalScale(1);
  t.SetLocalRotation(0);
  t.SetLocalPosition(Vec3(position));
}

}  // namespace ub
