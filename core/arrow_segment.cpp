/*
 * Judges moves along a one-way segment by their direction, and keeps a row of chevron images that
 * is laid out again after each setup or stroke change. The idle and filled looks recolour that
 * row, and the last colour is remembered so chevrons made by a later layout match the others.
 */
#include "core/arrow_segment.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ub {

// Positions are not compared, only directions: on a segment from (0, 0) to (10, 0) a move by (3,
// 1) gives 30 and passes, while a reversed or perpendicular one fails.
bool ArrowSegment::CanGo(Vec2 pStartPoint, Vec2 pEndPoint) const {
  if (!existPath()) return false;
  return (endPoint - startPoint).Dot(pEndPoint - pStartPoint) > 0;
}

void ArrowSegment::SetupSegment() {
  Segment::SetupSegment();
  LayoutChevrons();
}

void ArrowSegment::SetupStroke(float pStroke) {
  Segment::SetupStroke(pStroke);
  LayoutChevrons();
}

std::vector<Image*> ArrowSegment::chevrons() const {
  std::vector<Image*> shown;
  for (const Ref<Image>& c : chevrons_)
    if (c && c->gameObject().activeSelf()) shown.push_back(c.Get());
  return shown;
}

void ArrowSegment::ShowIdle() {
  Segment::ShowIdle();
  ColourChevrons(chevronIdleColor);
}

void ArrowSegment::ShowFilled() {
  Segment::ShowFilled();
  ColourChevrons(chevronFillColor);
}

// With length 100, height 10 and the default factors, spacing is 22 and usable 70, giving 4
// chevrons centred at 17, 39, 61 and 83. A zero length or height hides them all.
void ArrowSegment::LayoutChevrons() {
  const Vec2 size = rectTransform().size();
  const float length = size.x, height = size.y;
  int count = 0;
  float spacing = 0;
  if (length > 0 && height > 0) {
    spacing = std::max(height * chevronSpacing, 1e-3f);
    // As many as fit between the end margins, and always one in the middle, so even a
    // short arrow shows its way.
    const float usable = length - 2 * height * endMargin;
    count = usable > 0 ? int(usable / spacing) + 1 : 1;
  }
  // Dead references go first, because the placing loop dereferences every entry.
  std::erase_if(chevrons_, [](const Ref<Image>& c) { return !c; });
  while (int(chevrons_.size()) < count) {
    GameObject& o = gameObject().AddChild("chevron_" + std::to_string(chevrons_.size()));
    Image& img = o.AddComponent<Image>();
    img.raycastTarget = false;
    img.color = chevronColor_;
    chevrons_.emplace_back(&img);
  }
  const float side = height * chevronSize;
  for (int i = 0; i < int(chevrons_.size()); ++i) {
    Image& img = *chevrons_[size_t(i)];
    const bool shown = i < count;
    img.gameObject().SetActive(shown);
    if (!shown) continue;
    img.sprite = chevronSprite;
    RectTransform& rt = img.rectTransform();
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSize({side, side});
    rt.SetLocalRotation(0);
    rt.SetLocalScale(1);
    // Centred as a group on the middle of the line; the segment's pivot is its start.
    const float x = length * 0.5f + (float(i) - float(count - 1) * 0.5f) * spacing;
    rt.SetLocalPosition({x, 0, 0});
  }
}

void ArrowSegment::ColourChevrons(Color color) {
  chevronColor_ = color;
  for (const Ref<Image>& c : chevrons_)
    if (c) c->color = color;
}

}  // namespace ub
