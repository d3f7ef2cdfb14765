#include "core/segment.h"

#include <algorithm>
#include <cmath>

namespace ub {

Image& Segment::image() {
  if (!mImage) {
    Image* found = GetComponent<Image>();
    mImage = found ? found : &gameObject().AddComponent<Image>();
  }
  return *mImage;
}

void Segment::SetupColor(Color pFillColor) { fillColor = pFillColor; }

void Segment::SetupData(Vec2 pStartPoint, Vec2 pEndPoint, int32_t pCapacity) {
  capacity = pCapacity;
  startPoint = pStartPoint;
  endPoint = pEndPoint;
  pathCount = 0;
  ShowIdle();
  SetupSegment();
}

void Segment::SetupStroke(float pStroke) {
  RectTransform& rt = rectTransform();
  rt.SetSize({rt.size().x, float(antiAliasSize) + pStroke});
  FitSlices();
}

void Segment::Fill() {
  if (!existPath()) return;
  ++pathCount;
  ShowFilled();
}

void Segment::Erase() {
  pathCount = std::max(0, pathCount - 1);
  ShowIdle();
}

void Segment::SetupSegment() {
  RectTransform& rt = rectTransform();
  rt.SetPivot({0, 0.5f});  // the middle of the start side sits on the start point
  const Vec2 d = endPoint - startPoint;
  const float length = d.Length();
  rt.SetSize({length, rt.size().y});
  // A zero-length segment has no direction: it keeps the one it had.
  if (length > 0) {
    const float degrees = std::acos(std::clamp(d.x / length, -1.f, 1.f)) / kDegToRad;
    rt.SetLocalRotation(d.y < 0 ? -degrees : degrees);
  }
  rt.SetLocalPosition(Vec3(startPoint, rt.localPosition().z));
}

void Segment::SetupPoint(Vec2 pStartPoint, Vec2 pEndPoint) {
  startPoint = pStartPoint;
  endPoint = pEndPoint;
  SetupSegment();
}

void Segment::UpdateEndPoint(Vec2 pEndPoint) {
  endPoint = pEndPoint;
  SetupSegment();
}

bool Segment::CanGo(Vec2, Vec2) const { return existPath(); }

void Segment::ShowIdle() {
  image().color = idleColor;
  if (idleSprite) SetPicture(idleSprite);
}

void Segment::ShowFilled() {
  image().color = fillColor;
  if (fillSprite) SetPicture(fillSprite);
}

void Segment::SetPicture(const SpriteRef& sprite) {
  image().sprite = sprite;
  FitSlices();
}

void Segment::FitSlices() {
  Image& img = image();
  const float height = rectTransform().size().y;
  if (!img.sprite || img.sprite->bitmap.height <= 0 || !(height > 0)) return;
  // Borders drawn at the picture's height over the drawn height: the caps stay half
  // circles however thick the stroke is.
  const float pictureHeight = img.sprite->bitmap.height / std::max(img.sprite->pixelsPerUnit, 1e-6f);
  img.pixelsPerUnitMultiplier = pictureHeight / height;
}

}  // namespace ub
