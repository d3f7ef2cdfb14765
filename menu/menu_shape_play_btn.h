#pragma once
// The play pointer's pulse: an image that grows while it fades out, once a period.
#include "framework/easy_type.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class MenuShapePlayBtn : public Component {
 public:
  Ref<Image> zoomEffect;
  float duration = 1;
  EasyType easyType = EasyType::OutQuad;
  float time = 0;
  float startZoom = 0.01f;
  float endZoom = 1.8f;

  void UpdateZoom(float ratio);
  void UpdateTime();
  static void SetAlpha(Image& image, float alpha) { image.color.a = alpha; }

 protected:
  void Update() override;
};

}  // namespace ub
