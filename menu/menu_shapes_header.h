#pragma once
// The shape list's header: the pack's name on a band of its colour, back and settings.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class MenuShapesHeader : public Component {
 public:
  Listeners<> OnBackPressListener;
  Ref<Text> packName;
  Ref<Button> backButton;
  Ref<Button> settingBtn;
  Ref<Image> bg;  // the header's own band

  template <class C, class M> void AddBackPressListener(C& o, M m) { OnBackPressListener.Add(o, m); }
  template <class C, class M> void AddSettingClick(C& o, M m) {
    if (Button* b = settingBtn.Get()) b->OnClick.Add(o, m);
  }
  void SetupPackTitle(const std::string& pName, Color color);
  void OnBackClick() { OnBackPressListener.Raise(); }

 protected:
  void Start() override {
    if (Button* b = backButton.Get()) b->OnClick.Add(*this, &MenuShapesHeader::OnBackClick);
  }
};

}  // namespace ub
