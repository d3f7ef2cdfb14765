/*
 * Builds the screens a local ad network shows, a banner strip, an interstitial and a rewarded
 * video, as one tree of UI objects under its own canvas in the persistent scene.
 * BuildAdNetworkViews makes the root first, then hands it to a builder per ad, which attaches its
 * hidden panel and stores references to it in the AdNetworkViews that is returned. Showing, hiding
 * and button handling are left to the holder of those references. While a video runs,
 * ShowVideoProgress redraws its countdown and bar from the time left.
 */
#include "services/ad_network_views.h"

#include <cmath>
#include <string>

#include "engine/procedural_sprites.h"
#include "engine/ui/canvas.h"

namespace ub {
namespace {

constexpr Color kNearWhite{0.95f, 0.96f, 0.98f, 1};
constexpr Color kBackdrop{0.03f, 0.04f, 0.07f, 0.96f};
constexpr Color kCard{0.13f, 0.15f, 0.24f, 1};
constexpr Color kAccent = {0.36f, 0.62f, 0.95f, 1};
constexpr Color kMuted{0.70f, 0.74f, 0.82f, 1};

// Relies on the new child having a RectTransform, which is why the parents passed in this code all
// descend from the canvas root.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& object = parent.AddChild(name);
  object.rectTransform()->Place(anchor, position, size);
  return object;
}

// The near-white default suits the dark panels; the banner title and the badge label sit on light
// backgrounds and pass a dark colour instead.
Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, float size, FontStyle style,
               Vec2 anchor, Vec2 position, Vec2 box, Color color = kNearWhite) {
  Text& t = Place(parent, name, anchor, position, box).AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.fontStyle = style;
  t.color = color;
  return t;
}

// A null sprite is allowed and leaves a plain coloured rectangle, as the video's progress fill
// uses. Sliced is asked for where a rounded shape is stretched to the size of a card, badge or
// track.
Image& AddPicture(GameObject& object, SpriteRef sprite, Color color, bool sliced = false) {
  Image& image = object.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  if (sliced) image.type = Image::Type::Sliced;
  return image;
}

// A full-screen panel that takes every tap, so nothing of the game under it can be hit.
GameObject& AddFullScreen(GameObject& root, const std::string& name) {
  GameObject& panel = root.AddChild(name);
  panel.rectTransform()->Stretch();
  // This Image both draws the backdrop and catches the taps, so its raycastTarget keeps its
  // default, unlike the decorative pictures that switch theirs off.
  panel.AddComponent<Image>().color = kBackdrop;
  panel.SetActive(false);
  return panel;
}

// Both full-screen ads get a button of the same name, so a search by kAdCloseButton has to start
// from the panel that is meant.
Button& AddCloseButton(GameObject& panel, SpriteLibrary& sprites) {
  GameObject& object = Place(panel, kAdCloseButton, {1, 1}, {-76, -76}, {96, 96});
  AddPicture(object, sprites.Get(SpriteId::Circle), Color{1, 1, 1, 0.18f});
  Text& cross = AddLabel(object, "Cross", "\xC3\x97", 64, FontStyle::Bold, {0.5f, 0.5f}, {0, 4}, {96, 96});
  // The cross covers the whole circle; without this it would be hit in place of the object that
  // carries the Button.
  cross.raycastTarget = false;
  Button& button = object.AddComponent<Button>();
  button.extraGraphics.push_back(&cross);
  return button;
}

// The "Ad" mark every ad carries, so a player never takes it for the game.
void AddAdBadge(GameObject& parent, Vec2 anchor, Vec2 position) {
  GameObject& badge = Place(parent, "AdBadge", anchor, position, {72, 44});
  AddPicture(badge, parent.engine().sprites().Get(SpriteId::RoundedRect), Color::Bytes(255, 200, 60), true)
      .raycastTarget = false;
  AddLabel(badge, "Label", "Ad", 28, FontStyle::Bold, {0.5f, 0.5f}, {0, 0}, {72, 44}, Color::Bytes(40, 30, 10));
}

void BuildBanner(GameObject& root, AdNetworkViews& views) {
  SpriteLibrary& sprites = root.engine().sprites();
  GameObject& banner = root.AddChild("BannerAd");
  RectTransform& rt = *banner.rectTransform();
  // Anchored to both bottom corners with a width delta of 0, the strip spans the canvas at
  // whatever width it has. The pivot on the bottom edge makes its height of kBannerHeightUnits
  // grow upwards from there.
  rt.SetAnchors({0, 0}, {1, 0});
  rt.SetPivot({0.5f, 0});
  rt.SetSizeDelta({0, kBannerHeightUnits});
  rt.SetAnchoredPosition({0, 0});
  banner.AddComponent<Image>().color = Color{0.92f, 0.93f, 0.96f, 1};
  AddAdBadge(banner, {0, 0.5f}, {56, 0});
  GameObject& icon = Place(banner, "Icon", {0, 0.5f}, {140, 0}, {64, 64});
  AddPicture(icon, sprites.Get(SpriteId::Star), kAccent).raycastTarget = false;
  Text& title = AddLabel(banner, "Title", "Sample banner ad", 30, FontStyle::Bold, {0, 0.5f}, {440, 0}, {520, 60},
                         Color{0.12f, 0.14f, 0.22f, 1});
  title.alignment = TextAnchor::MiddleLeft;
  title.wrap = false;
  banner.SetActive(false);
  views.banner = banner;
}

void BuildInterstitial(GameObject& root, AdNetworkViews& views) {
  SpriteLibrary& sprites = root.engine().sprites();
  GameObject& panel = AddFullScreen(root, "InterstitialAd");
  GameObject& card = Place(panel, "Card", {0.5f, 0.5f}, {0, 0}, {600, 760});
  AddPicture(card, sprites.Get(SpriteId::RoundedRect), kCard, true);
  AddAdBadge(card, {0, 1}, {70, -50});
  GameObject& art = Place(card, "Picture", {0.5f, 0.5f}, {0, 110}, {260, 260});
  AddPicture(art, sprites.Get(SpriteId::Star), kAccent).raycastTarget = false;
  AddLabel(card, "Title", "Sample interstitial", 44, FontStyle::Bold, {0.5f, 0.5f}, {0, -100}, {560, 64});
  Text& body = AddLabel(card, "Body", "Shown by the local ad network. Close it to go back to the game.", 30,
                        FontStyle::Regular, {0.5f, 0.5f}, {0, -210}, {520, 120}, kMuted);
  body.wrap = true;
  views.interstitial = panel;
  views.interstitialClose = AddCloseButton(panel, sprites);
}

void BuildVideo(GameObject& root, AdNetworkViews& views) {
  SpriteLibrary& sprites = root.engine().sprites();
  GameObject& panel = AddFullScreen(root, "RewardedVideoAd");
  AddAdBadge(panel, {0, 1}, {66, -76});
  GameObject& screen = Place(panel, "Video", {0.5f, 0.5f}, {0, 120}, {640, 360});
  AddPicture(screen, sprites.Get(SpriteId::RoundedRect), kCard, true);
  GameObject& play = Place(screen, "Picture", {0.5f, 0.5f}, {0, 0}, {150, 150});
  AddPicture(play, sprites.Get(SpriteId::Play), kAccent).raycastTarget = false;
  AddLabel(panel, "Title", "Sample rewarded video", 44, FontStyle::Bold, {0.5f, 0.5f}, {0, -140}, {640, 64});
  // Empty until the first ShowVideoProgress call, which supplies the wording.
  views.videoCountdown =
      AddLabel(panel, "Countdown", "", 34, FontStyle::Regular, {0.5f, 0.5f}, {0, -220}, {640, 56}, kMuted);
  GameObject& track = Place(panel, "ProgressTrack", {0.5f, 0.5f}, {0, -300}, {560, 16});
  AddPicture(track, sprites.Get(SpriteId::Capsule), Color{1, 1, 1, 0.15f}, true).raycastTarget = false;
  GameObject& fill = track.AddChild("ProgressFill");
  // The fill has the full size of the track; progress shows through fillAmount, from 0 to 1, and
  // not by resizing the rectangle.
  fill.rectTransform()->Stretch();
  Image& bar = AddPicture(fill, nullptr, kAccent);
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.fillAmount = 0;
  bar.raycastTarget = false;
  views.videoProgress = bar;
  views.video = panel;
  views.videoClose = AddCloseButton(panel, sprites);
}

}  // namespace

// Falls back to 1 when the root is gone, has no Canvas or reports a factor that is not positive,
// so a caller can multiply or divide by the result. At a factor of 1.5 the 100-unit banner is 150
// pixels high.
float AdNetworkViews::scaleFactor() const {
  const GameObject* r = root.Get();
  const Canvas* canvas = r ? r->GetComponent<Canvas>() : nullptr;
  return canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
}

AdNetworkViews BuildAdNetworkViews(Engine& engine) {
  AdNetworkViews views;
  GameObject& root = engine.CreateUIObject(kAdNetworkRoot, &engine.persistentScene());
  root.AddComponent<Canvas>().sortingOrder = kAdCanvasOrder;
  // The sizes and offsets in the builders are in units of this 720 by 1280 reference, so changing
  // it rescales all three ads.
  root.AddComponent<CanvasScaler>().referenceResolution = {720, 1280};
  views.root = root;
  BuildBanner(root, views);
  BuildInterstitial(root, views);
  BuildVideo(root, views);
  return views;
}

// Does nothing for a label or bar whose reference no longer resolves, so it may be called after
// the views are destroyed.
void ShowVideoProgress(const AdNetworkViews& views, double left, double length) {
  if (Text* text = views.videoCountdown.Get()) {
    // Rounded up so the reward text waits for the very end: 4.2 seconds left reads 5, 0.1 reads 1,
    // and 0 or less switches to the closing message.
    const int seconds = int(std::ceil(std::max(0.0, left)));
    text->text = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned: close the video";
  }
  // With 3.75 of 15 seconds left the bar stands at 0.75. A length of 0 counts as finished, which
  // also avoids dividing by zero.
  if (Image* bar = views.videoProgress.Get()) bar->fillAmount = length > 0 ? float(1 - std::max(0.0, left) / length) : 1;
}

}  // namespace ub
