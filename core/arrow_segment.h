#pragma once
// A segment that may be drawn one way only. Chevrons along it point that way, in both
// looks, so its direction reads by shape and not by colour. They are child images placed
// along the line, because a stretched picture would stretch them too.
#include <vector>

#include "core/segment.h"

namespace ub {

class ArrowSegment : public Segment {
 public:
  SpriteRef chevronSprite;  // pointing along +x
  Color chevronIdleColor = Color::White();
  Color chevronFillColor = Color::Black();
  // In multiples of the segment's height, so the chevrons follow the stroke width.
  float chevronSize = 1.15f;
  float chevronSpacing = 2.2f;  // between chevron centres
  float endMargin = 1.5f;       // kept clear at each end, where the dots sit

  bool CanGo(Vec2 pStartPoint, Vec2 pEndPoint) const override;
  void SetupSegment() override;
  void SetupStroke(float pStroke) override;

  // The chevrons shown now, from the start towards the end.
  std::vector<Image*> chevrons() const;

 protected:
  void ShowIdle() override;
  void ShowFilled() override;

 private:
  void LayoutChevrons();
  void ColourChevrons(Color color);

  std::vector<Ref<Image>> chevrons_;  // made as needed, the spare ones hidden
  Color chevronColor_ = Color::White();
};

}  // namespace ub
