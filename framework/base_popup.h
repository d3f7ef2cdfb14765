#pragma once
// A panel that pops in over a darkening fog and pops out again when closed.
#include <functional>

#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace ub {

class BasePopup : public Component {
 public:
  Ref<GameObject> rootTransform;  // the panel
  Ref<Image> fog;
  float fogAlphaMax = 0.9f;

  virtual void OpenPopup();
  virtual void OnOpened() {}
  virtual void CloseDialog(std::function<void()> callback);
  void SetFogAlpha(float pAlpha);
  bool isOpen() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace ub
