/*
 * Builds the board from a ShapeData and then answers for it: which edge a step may draw, which dot
 * is touched, whether any pass is left. SetupShape fills one segment list per kind in the order of
 * the pairs in mData, so an index found in mData addresses a segment directly. FillEdge and
 * EraseEdge change the passes that FindDrawableEdge and IsCompletedFilling read. Tweens run on the
 * board's element under the addresses of listDots and dotEffects, so the entrance and the burst
 * can be stopped separately. curReachedDot decides whether a finished ripple starts another.
 */
#include "core/complex_line_shape.h"

#include <algorithm>
#include <string>

#include "platform/tween.h"

namespace ub {
namespace {

constexpr float kEntranceScale = 2.5f;
constexpr float kFirstRippleScale = 5.4f;
constexpr float kRippleScale = 2.5f;
constexpr float kBurstStartScale = 0.01f;
constexpr float kBurstScale = 8.1f;
constexpr float kEffectSeconds = 1;

// PairName("edge_", {0, 3}) gives "edge_[0-3]".
std::string PairName(const char* prefix, Int2 pair) {
  return std::string(prefix) + "[" + std::to_string(pair.x) + "-" + std::to_string(pair.y) + "]";
}

// Gives null for an index outside the list, which covers the negative result of a failed edge
// lookup, as well as for an entry whose object is gone.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < int(list.size()) ? list[size_t(index)].Get() : nullptr;
}

// Two calls because a ripple scales the transform but fades the image, and each tween is bound to
// its own target.
void StopEffect(Image& effect) {
  KillTweens(effect.transform());
  KillTweens(effect);
}

}  // namespace

void ComplexLineShape::SetupShape(const ShapeData& shapeData, SegmentGenerator& generator, Color dotColor,
                                  Color segColor) {
  // Must come first: the loops below append to the lists, and leftovers would shift every index
  // away from its dot id or pair.
  ClearAllObject();
  mData = shapeData;
  for (int i = 0; i < mData.nPoint(); ++i) {
    const Vec2 point = mData.PointAt(i);
    GameObject& o = dotEffectPrefab ? dotEffectPrefab(DotLayer()) : DotLayer().AddChild("dot_eff");
    Image* effect = o.GetComponent<Image>();
    if (!effect) effect = &o.AddComponent<Image>();
    o.SetName("dot_eff[" + std::to_string(i) + "]");
    PutOnLayer(o, DotLayer(), point * ratioSize);
    o.rectTransform()->SetSize({dotSize, dotSize});
    effect->color = dotColor;
    dotEffects.emplace_back(effect);
    CreateDot(generator, point, dotColor).gameObject().SetName("dot_[" + std::to_string(i) + "]");
  }
  // The effects wait hidden until ReachDotEffect or CompletedEffect shows them.
  for (const Ref<Image>& effect : dotEffects) effect->gameObject().SetActive(false);

  for (Int2 pair : mData.edges)
    CreateEdge(generator, mData.PointAt(pair.x), mData.PointAt(pair.y), segColor).gameObject().SetName(
        PairName("edge_", pair));
  // Appends one segment per pair without skipping any, so position i in the list stays pair i in
  // mData. The capacity is the number of passes: one for an arrow, two for a repeat edge.
  auto addEdges = [&](const std::vector<Int2>& pairs, SegmentType type, int32_t capacity, const char* prefix,
                      std::vector<Ref<Segment>>& list) {
    for (Int2 pair : pairs) {
      Segment& edge = generator.GenNewSegment(type);
      SetupEdge(edge, mData.PointAt(pair.x), mData.PointAt(pair.y), segColor, capacity);
      edge.gameObject().SetName(PairName(prefix, pair));
      list.emplace_back(&edge);
    }
  };
  addEdges(mData.arrowEdges, SegmentType::Arrow, 1, "arrow edge_", listArrowEdges);
  addEdges(mData.repeatEdges, SegmentType::Repeat, 2, "repeat edge_", listRepeatEdges);
  SetupRotate();
}

// Segments are only switched off, since they go back to the generator's pool, while the effects
// belong to this board and are destroyed.
void ComplexLineShape::ClearAllObject() {
  StrokeShape::ClearAllObject();
  for (auto* list : {&listArrowEdges, &listRepeatEdges}) {
    for (const Ref<Segment>& edge : *list)
      if (edge) edge->gameObject().SetActive(false);
    list->clear();
  }
  for (const Ref<Image>& effect : dotEffects) {
    if (!effect) continue;
    effect->gameObject().SetActive(false);
    engine().Destroy(effect->gameObject());
  }
  dotEffects.clear();
  curReachedDot.Reset();
  // The entrance and burst callbacks read the lists afresh on every tick, so a tween left running
  // would scale or fade the objects of the next setup.
  KillTweens(gameObject(), &listDots);
  KillTweens(gameObject(), &dotEffects);
}

void ComplexLineShape::PlayCreateAnimation(float delay) {
  // Tweens on the board's element hold the board by handle: the component may go first.
  auto setScale = [self = Ref<ComplexLineShape>(this)](float s) {
    if (!self) return;
    for (const Ref<Image>& dot : self->listDots)
      if (dot) dot->transform().SetLocalScale(s);
  };
  KillTweens(gameObject(), &listDots);
  // Applied at once so that the dots already have their large size while the delay runs.
  setScale(kEntranceScale);
  DoValue(gameObject(), kEntranceScale, 1, kEffectSeconds, setScale, &listDots)
      .SetEase(Ease::OutBounce)
      .SetDelay(delay);
}

// The previous current effect needs no stop here: when its ripple ends it finds itself no longer
// current and hides. An id without an effect leaves the current one unchanged.
void ComplexLineShape::ReachDotEffect(int dotId) {
  Image* effect = At(dotEffects, dotId);
  if (!effect) return;
  curReachedDot = effect;
  effect->gameObject().SetActive(true);
  Ripple(*effect, kFirstRippleScale);
}

void ComplexLineShape::DoReachedDotAnimation() {
  if (Image* effect = curReachedDot.Get()) Ripple(*effect, kRippleScale);
}

// Running tweens are stopped and alpha and scale put back before the new ones start, so a dot
// reached again in mid-ripple begins from full opacity and normal size. A current dot grows from 1
// to 5.4 in its first second, then from 1 to 2.5 in each following one.
void ComplexLineShape::Ripple(Image& effect, float toScale) {
  StopEffect(effect);
  effect.color.a = 1;
  effect.transform().SetLocalScale(1);
  DoFade(effect, 0, kEffectSeconds).SetEase(Ease::OutQuad);
  // The tween belongs to the effect; the board may be gone by the time it ends.
  DoScale(effect.transform(), toScale, kEffectSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([self = Ref<ComplexLineShape>(this), ref = Ref<Image>(&effect)] {
        if (!self || !ref) return;
        if (self->curReachedDot == ref) self->DoReachedDotAnimation();
        else ref->gameObject().SetActive(false);
      });
}

// Ripples are stopped on every effect first; otherwise they would write the same scale and alpha
// as the burst.
void ComplexLineShape::CompletedEffect() {
  for (const Ref<Image>& effect : dotEffects) {
    if (!effect) continue;
    StopEffect(*effect);
    effect->gameObject().SetActive(true);
    effect->transform().SetLocalScale(kBurstStartScale);
    effect->color.a = 1;
  }
  KillTweens(gameObject(), &dotEffects);
  // One value drives all the effects together. At f = 0.5 the scale is 0.01 + 8.09 * 0.5 = 4.055
  // and the alpha is 0.5.
  DoValue(
      gameObject(), 0, 1, kEffectSeconds,
      [self = Ref<ComplexLineShape>(this)](float f) {
        if (!self) return;
        for (const Ref<Image>& effect : self->dotEffects) {
          if (!effect) continue;
          effect->transform().SetLocalScale(kBurstStartScale + (kBurstScale - kBurstStartScale) * f);
          effect->color.a = 1 - f;
        }
      },
      &dotEffects)
      .SetEase(Ease::OutQuad)
      .OnComplete([self = Ref<ComplexLineShape>(this)] {
        if (!self) return;
        for (const Ref<Image>& effect : self->dotEffects)
          if (effect) effect->gameObject().SetActive(false);
        // Raised last, after the effects are hidden, so a listener finds the burst finished.
        self->OnCompletedEffectFinishListener.Raise();
      });
}

void ComplexLineShape::FillEdge(Segment& edge) {
  edge.Fill();
  edge.transform().SetAsLastSibling();
}

// Unlike the overload above, this one leaves the drawing order of the segments alone.
void ComplexLineShape::FillEdge(SegmentType type, int index) {
  if (Segment* edge = At(ListOfType(type), index)) edge->Fill();
}

void ComplexLineShape::EraseEdge(SegmentType type, int index) {
  if (Segment* edge = At(ListOfType(type), index)) edge->Erase();
}

// A kind whose segment is full is passed over and the next kind is tried, so the result depends on
// the passes already drawn as well as on the shape.
Segment* ComplexLineShape::FindDrawableEdge(int start, int end) const {
  auto drawable = [](const std::vector<Ref<Segment>>& list, int index) -> Segment* {
    Segment* edge = At(list, index);
    return edge && edge->existPath() ? edge : nullptr;
  };
  if (Segment* e = drawable(listEdges, mData.IsNormalEdge(start, end))) return e;
  if (Segment* e = drawable(listArrowEdges, mData.IsArrowEdge(start, end))) return e;
  return drawable(listRepeatEdges, mData.IsRepeatEdge(start, end));
}

// The kind is chosen by the pair's presence in mData and not by passes left, because the edge to
// take back may well be full.
void ComplexLineShape::EraseEdge(int start, int end) {
  Segment* edge = nullptr;
  if (int i = mData.IsNormalEdge(start, end); i >= 0) edge = At(listEdges, i);
  else if (int j = mData.IsArrowEdge(start, end); j >= 0) edge = At(listArrowEdges, j);
  else if (int k = mData.IsRepeatEdge(start, end); k >= 0) edge = At(listRepeatEdges, k);
  if (!edge) return;
  edge->Erase();
  edge->transform().SetAsFirstSibling();
}

// The ray cast decides which dots count as touched; distance only ranks them. Hits on other
// graphics are ignored, and the strict comparison keeps the lower id on a tie.
int ComplexLineShape::GetDotTouched(Vec2 screenPos, Vec2 localPos) const {
  const std::vector<RaycastHit> hits = engine().eventSystem().RaycastAll(screenPos);
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < int(listDots.size()); ++i) {
    const Image* dot = listDots[size_t(i)].Get();
    if (!dot || std::none_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.graphic == dot; }))
      continue;
    const float distance = Vec2::Distance(DotPos(i), localPos);
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// A board without segments counts as complete.
bool ComplexLineShape::IsCompletedFilling() const {
  for (const auto* list : {&listEdges, &listArrowEdges, &listRepeatEdges})
    for (const Ref<Segment>& edge : *list)
      if (edge && edge->existPath()) return false;
  return true;
}

// A dot that is gone is left out, and the later entries then no longer sit at their dot ids.
std::vector<RectTransform*> ComplexLineShape::allDots() const {
  std::vector<RectTransform*> rects;
  for (const Ref<Image>& dot : listDots)
    if (dot) rects.push_back(dot->gameObject().rectTransform());
  return rects;
}

const std::vector<Ref<Segment>>& ComplexLineShape::ListEdgeOfType(SegmentType type) const {
  switch (type) {
    case SegmentType::Repeat: return listRepeatEdges;
    case SegmentType::Arrow: return listArrowEdges;
    default: return listEdges;
  }
}

std::vector<Ref<Segment>>& ComplexLineShape::ListOfType(SegmentType type) {
  switch (type) {
    case SegmentType::Repeat: return listRepeatEdges;
    case SegmentType::Arrow: return listArrowEdges;
    default: return listEdges;
  }
}

}  // namespace ub
