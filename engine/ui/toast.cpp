#include "toast.h"

#include <algorithm>

#include "../engine.h"
#include "../game_object.h"
#include "../procedural_sprites.h"
#include "canvas.h"
#include "canvas_group.h"
#include "image.h"
#include "text.h"

namespace ub {
namespace {

constexpr int kToastOrder = 32000;  // above every screen and ad
constexpr float kFadeSeconds = 0.25f;

// Counts real time, so a paused game still lets the toast go; fades out at the end.
class ToastLife : public Component {
 public:
  float seconds = kToastSeconds;
  Ref<CanvasGroup> group;

 protected:
  void Update() override {
    shown_ += engine().time().unscaledDeltaTime;
    const float left = seconds - shown_;
    if (CanvasGroup* g = group.Get()) g->alpha = left < kFadeSeconds ? std::max(0.f, left / kFadeSeconds) : 1.f;
    if (left <= 0) engine().Destroy(gameObject());
  }

 private:
  float shown_ = 0;
};

}  // namespace

void ShowToast(Engine& engine, const std::string& text, float seconds) {
  Scene& scene = engine.persistentScene();
  for (const auto& root : scene.roots())
    if (root->name() == kToastName && !root->isDestroying()) engine.Destroy(*root);
  GameObject& root = engine.CreateUIObject(kToastName, &scene);
  root.AddComponent<Canvas>().sortingOrder = kToastOrder;
  root.AddComponent<CanvasScaler>().referenceResolution = {720, 1280};
  CanvasGroup& group = root.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;  // a message, never in the way of a tap

  GameObject& panel = root.AddChild("ToastPanel");
  RectTransform& rt = *panel.rectTransform();
  rt.SetAnchors({0.5f, 0}, {0.5f, 0});
  rt.SetPivot({0.5f, 0});
  rt.SetSizeDelta({560, 84});
  rt.SetAnchoredPosition({0, 120});  // under the popups' panels, which share and sign-in notes come from
  Image& back = panel.AddComponent<Image>();
  back.sprite = engine.sprites().Get(SpriteId::RoundedRect);
  back.type = Image::Type::Sliced;
  back.color = Color{0.08f, 0.09f, 0.12f, 0.92f};
  back.raycastTarget = false;

  GameObject& label = panel.AddChild("ToastText");
  label.rectTransform()->Stretch();
  label.rectTransform()->SetSizeDelta({-40, 0});
  Text& t = label.AddComponent<Text>();
  t.text = text;
  t.fontSize = 30;
  t.color = Color{0.95f, 0.96f, 0.98f, 1};
  t.wrap = true;

  ToastLife& life = root.AddComponent<ToastLife>();
  life.seconds = seconds;
  life.group = group;
}

}  // namespace ub
