#pragma once
// One visual edge of a board: a rectangle from its start point towards its end point,
// which counts the passes drawn over it and shows the idle or the drawn look.
#include <cstdint>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class Segment : public Component {
 public:
  Ref<Image> mImage;      // the element's own image, found or added on first use
  Vec2 startPoint{};      // layer coordinates
  Vec2 endPoint{};
  Color idleColor{0.5f, 0.5f, 0.5f, 1};
  int32_t antiAliasSize = 0;  // added to the stroke width
  Color fillColor{1, 0, 0, 1};
  int32_t capacity = 1;
  int32_t pathCount = 0;
  // Pictures of the two looks, so a drawn edge can read wider than an idle one without a
  // change of geometry; empty keeps the image's picture.
  SpriteRef idleSprite;
  SpriteRef fillSprite;

  virtual void SetupColor(Color pFillColor);
  virtual void SetupData(Vec2 pStartPoint, Vec2 pEndPoint, int32_t pCapacity);
  virtual void SetupStroke(float pStroke);
  virtual void Fill();
  virtual void Erase();
  // Recomputes the rectangle from the points.
  virtual void SetupSegment();
  virtual void SetupPoint(Vec2 pStartPoint, Vec2 pEndPoint);
  void UpdateEndPoint(Vec2 pEndPoint);
  virtual bool CanGo(Vec2 pStartPoint, Vec2 pEndPoint) const;
  bool existPath() const { return pathCount < capacity; }

  Image& image();

 protected:
  void Awake() override { image(); }
  virtual void ShowIdle();
  virtual void ShowFilled();
  // Swaps the picture and keeps sliced caps round at the current height.
  void SetPicture(const SpriteRef& sprite);
  void FitSlices();
};

}  // namespace ub
