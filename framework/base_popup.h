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

 protected:
  // From now until the popup closes or goes away, the device back closes it.
  void CloseOnBack();
  // A popup that goes away open must not leave its back listener behind.
  void OnDisable() override { StopClosingOnBack(); }
  void OnDestroy() override { StopClosingOnBack(); }

 private:
  void OnDeviceBack() { CloseDialog(nullptr); }
  void StopClosingOnBack();

  bool open_ = false;
};

}  // namespace ub
