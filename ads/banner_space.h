#pragma once
// Keeps what a screen draws clear of the banner: the element it sits on (stretched over
// its parent) gives up the banner's height at the bottom while ads may show one.
#include "platform/engine.h"

namespace ub {

class BannerSpace : public Component {
 public:
  float bottomInset() const { return inset_; }  // canvas units

 protected:
  void Start() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
  float inset_ = -1;
};

}  // namespace ub
