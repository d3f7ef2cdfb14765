#pragma once
// The playing board of the game screen: normal, arrow and repeat segments with their
// passes, the dot under a touch, the edge a step may draw, and the dot effects (the
// entrance, the pulse of the current dot, the burst when the shape is complete).
#include <functional>
#include <utility>
#include <vector>

#include "core/segment_type.h"
#include "core/stroke_shape.h"
#include "core/ui_template.h"

namespace ub {

class ComplexLineShape : public StrokeShape {
 public:
  Listeners<> OnCompletedEffectFinishListener;  // the completion burst has ended
  UITemplate dotEffectPrefab;                   // an image drawn at a dot (a ring)
  std::vector<Ref<Image>> dotEffects;           // index = dot id
  // Index = index of the pair in the shape's list of that kind; listEdges holds the
  // normal edges only.
  std::vector<Ref<Segment>> listArrowEdges;
  std::vector<Ref<Segment>> listRepeatEdges;
  Ref<Image> curReachedDot;  // the effect pulsing now; clearing it ends the pulse

  void SetupShape(const ShapeData& shapeData, SegmentGenerator& generator, Color dotColor, Color segColor) override;
  // Also returns the arrow and repeat segments and drops the dot effects, so a board
  // may be set up again.
  void ClearAllObject() override;

  // Adding the same callback again keeps one registration.
  template <class C, class M>
  void AddCompletedEffectListener(C& owner, M method) {
    OnCompletedEffectFinishListener.Add(owner, method);
  }
  void AddCompletedEffectListener(const Object& owner, const void* key, std::function<void()> callback) {
    OnCompletedEffectFinishListener.Add(owner, key, std::move(callback));
  }

  // Dots start 2.5 times their size and bounce down to it over a second after `delay`.
  void PlayCreateAnimation(float delay);
  // The dot's effect becomes the current one: one large ripple, then a smaller one every
  // second while it stays current.
  void ReachDotEffect(int dotId);
  // No dot is current; the running ripple finishes its cycle and hides.
  void StopReachedDotAnimation() { curReachedDot.Reset(); }
  // A burst from every dot over a second; then the effects hide and the listeners hear.
  void CompletedEffect();

  using StrokeShape::FillEdge;
  // One pass on the segment, which moves in front of every other segment.
  void FillEdge(Segment& edge);
  // On the segment at `index` of the list of that kind; out-of-range indices do nothing.
  virtual void FillEdge(SegmentType type, int index);
  virtual void EraseEdge(SegmentType type, int index);
  // The segment a step from dot `start` to dot `end` may draw (normal, then arrow in its
  // direction only, then repeat), or null when none has a pass left.
  Segment* FindDrawableEdge(int start, int end) const;
  // Takes back one pass of the edge between two dots and sends it behind the others.
  void EraseEdge(int start, int end);
  // The dot under a touch: of the dots the UI ray cast hits at `screenPos`, the one
  // nearest `localPos` (the touch in layer coordinates), the lower id on a tie; -1 if none.
  int GetDotTouched(Vec2 screenPos, Vec2 localPos) const;
  Vec2 DotPos(int dotId) const { return mData.PointAt(dotId) * ratioSize; }
  // True when no segment of any kind has a pass left.
  bool IsCompletedFilling() const;
  // The dots' rectangles in dot order.
  std::vector<RectTransform*> allDots() const;
  const std::vector<Ref<Segment>>& ListEdgeOfType(SegmentType type) const;

 private:
  std::vector<Ref<Segment>>& ListOfType(SegmentType type);
  void DoReachedDotAnimation();
  // Runs one ripple on an effect; when it ends, another one while the effect is still
  // current, else the effect hides.
  void Ripple(Image& effect, float toScale);
};

}  // namespace ub
