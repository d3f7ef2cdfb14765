/*
 * Assembles the promotion popup in code: a persistent canvas that holds the data loader and the
 * controller, and under it a fog and a panel with a paged list, two arrows, a play and a close
 * button. Everything is created between BeginBuild and EndBuild, so the components find their
 * references set when they wake. The list gets a factory for its pages and a table of pictures
 * keyed by app id. The arrows drive the pager directly; the other buttons are handed to the
 * controller, which is returned.
 */
#include "scenes/cross_pr_popup.h"

#include <memory>
#include <string>

#include "crosspromo/cross_pr_controller.h"
#include "framework/page_rect.h"
#include "framework/scroll_rect_controller.h"
#include "framework/scroll_rect_editor_support.h"
#include "platform/pictures.h"
#include "scenes/ui_parts.h"

namespace ub {
namespace {

constexpr int kPromoSortingOrder = 600;  // over every screen, under the ads and the scene fade
constexpr Color kPromoFogColor{0.02f, 0.02f, 0.05f, 1};
constexpr Color kPromoPanelColor{0.14f, 0.16f, 0.27f, 1};
constexpr Color kPromoPlayColor{0.27f, 0.62f, 0.55f, 1};
constexpr Vec2 kPromoPanelSize{680, 1080};
constexpr Vec2 kPromoPageSize{480, 720};
constexpr Vec2 kPromoBannerSize{440, 220};
// Used for both banner and icon: a 440 by 220 banner is drawn at 660 by 330 pixels and a 110 icon
// at 165, so they stay sharp on a canvas scaled up to that factor.
constexpr float kPromoPictureScale = 1.5f;  // pixels per canvas unit of the pictures

// The maker's apps that have pictures, with the colours of their banners.
struct PromoAppLook {
  int appId;
  Color top, bottom;
};
// The ids need not be consecutive: 5 has no entry here and so gets no pictures.
constexpr PromoAppLook kPromoApps[] = {
    {1, {0.36f, 0.55f, 0.86f, 1}, {0.18f, 0.27f, 0.55f, 1}}, {2, {0.93f, 0.55f, 0.33f, 1}, {0.62f, 0.25f, 0.20f, 1}},
    {3, {0.40f, 0.75f, 0.60f, 1}, {0.16f, 0.42f, 0.38f, 1}}, {4, {0.78f, 0.48f, 0.85f, 1}, {0.40f, 0.22f, 0.55f, 1}},
    {6, {0.95f, 0.78f, 0.35f, 1}, {0.70f, 0.42f, 0.15f, 1}}, {7, {0.45f, 0.80f, 0.90f, 1}, {0.15f, 0.42f, 0.60f, 1}},
};

SpriteRef MakePromoSprite(std::string name, Bitmap bitmap) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->bitmap = std::move(bitmap);
  return sprite;
}

std::vector<CrossPrScroller::AppRes> PromoAppPictures() {
  std::vector<CrossPrScroller::AppRes> out;
  for (const PromoAppLook& app : kPromoApps) {
    // Ids start at 1 and motifs at 0, so app 7 uses motif 6.
    const int motif = app.appId - 1;
    const std::string id = std::to_string(app.appId);
    out.push_back({app.appId,
                   MakePromoSprite("promo_banner_" + id,
                              PromoPictures::Banner(motif, int(kPromoBannerSize.x * kPromoPictureScale),
                                                    int(kPromoBannerSize.y * kPromoPictureScale), app.top, app.bottom)),
                   MakePromoSprite("promo_icon_" + id, PromoPictures::Icon(motif, int(110 * kPromoPictureScale)))});
  }
  return out;
}

// Slicing keeps the rounded corners in shape at different sizes. The plate takes no hits, so a
// drag begun on a page still reaches the list.
Image& AddPromoPlate(GameObject& parent, const std::string& name, SpriteLibrary& sprites, Vec2 anchor, Vec2 position,
                Vec2 size, Color color) {
  Image& plate = PlaceElement(parent, name, anchor, position, size).AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  plate.color = color;
  plate.raycastTarget = false;
  return plate;
}

// One page: the app's colour behind its banner, its icon on a tile, its title and text.
CrossPrCell& BuildPromoCell(GameObject& parent, SpriteLibrary& sprites) {
  GameObject& object = PlaceElement(parent, "CrossPrCell", {0.5f, 0.5f}, {}, kPromoPageSize);
  CrossPrCell& cell = object.AddComponent<CrossPrCell>();
  // Sixteen units narrower than the page, which leaves 8 at each side and a visible gap of 16
  // between two neighbouring pages.
  cell.bg = AddPromoPlate(object, "Bg", sprites, {0.5f, 0.5f}, {}, kPromoPageSize - Vec2{16, 0}, Color::White());
  // Hung from the page's top edge: half the height is added to the margin because the position is
  // that of the centre, so y is -20 - 110 = -130 and 20 units stay free above.
  Image& banner = PlaceElement(object, "Banner", {0.5f, 1}, {0, -20 - kPromoBannerSize.y / 2}, kPromoBannerSize).AddComponent<Image>();
  banner.raycastTarget = false;
  cell.banner = banner;
  cell.iconBg = AddPromoPlate(object, "IconBg", sprites, {0.5f, 0.5f}, {0, 20}, {150, 150}, Color::White());
  Image& icon = PlaceElement(object, "Icon", {0.5f, 0.5f}, {0, 20}, {110, 110}).AddComponent<Image>();
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  cell.icon = icon;
  Text& title = AddLabel(object, "Title", 42, FontStyle::Bold, {0.5f, 0.5f}, {0, -110}, {420, 60});
  cell.title = title;
  Text& info = AddLabel(object, "InfoText", 30, FontStyle::Regular, {0.5f, 0.5f}, {0, -230}, {410, 160});
  info.wrap = true;
  info.alignment = TextAnchor::UpperCenter;
  cell.infoText = info;
  return cell;
}

// A round button with a glyph: the sprite, turned by `degrees`.
Button& AddPromoArrow(GameObject& parent, const std::string& name, SpriteLibrary& sprites, Vec2 position, float degrees) {
  Button& button = AddRoundButton(parent, name, sprites, SpriteId::Chevron, {0.5f, 0.5f}, position, 96);
  // Only the glyph turns, not the button. One chevron sprite can so serve both directions, at 180
  // for back and 0 for next.
  if (GameObject* icon = button.gameObject().FindChild("icon")) icon->transform().SetLocalRotation(degrees);
  return button;
}

}  // namespace

CrossPrController& CreateCrossPrObjects(Engine& engine, BackendClient* backend) {
  SpriteLibrary& sprites = engine.sprites();
  engine.BeginBuild();
  GameObject& root = engine.CreateUIObject("CrossPrPopup", &engine.persistentScene());
  root.AddComponent<Canvas>().sortingOrder = kPromoSortingOrder;
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {720, 1280};
  scaler.keepWhole = true;

  CrossPrDataLoader& loader = root.AddComponent<CrossPrDataLoader>();
  loader.backend = backend;

  GameObject& fogObject = root.AddChild("Fog");
  StretchOverBars(*fogObject.rectTransform());
  Image& fog = fogObject.AddComponent<Image>();  // takes every tap meant for what it covers
  fog.color = kPromoFogColor;

  GameObject& panel = PlaceElement(root, "Root", {0.5f, 0.5f}, {0, 0}, kPromoPanelSize);
  Image& plate = panel.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  plate.color = kPromoPanelColor;
  AddLabel(panel, "TitleText", 48, FontStyle::Bold, {0.5f, 1}, {0, -70}, {460, 70}).text = "More games";

  // The paged list: a page per app, one flick a page.
  GameObject& list = PlaceElement(panel, "CrossPrScroller", {0.5f, 0.5f}, {0, 30}, kPromoPageSize);
  list.AddComponent<Image>().color = Color::Clear();  // takes the drags between pictures
  list.AddComponent<RectMask2D>();
  GameObject& content = list.AddChild("Content");
  ScrollRectExtend& scroll = list.AddComponent<ScrollRectExtend>();
  scroll.content = content;
  scroll.horizontal = true;
  scroll.vertical = false;
  ScrollRectController& pager = list.AddComponent<ScrollRectController>();
  pager.mScrollRect = scroll;
  pager.isPage = true;
  // The page size equals the list's own size, so one page fills the view; both come from one
  // constant and must stay equal.
  pager.SetupCellSize(kPromoPageSize);
  ScrollRectEditorSupport& editor = list.AddComponent<ScrollRectEditorSupport>();
  CrossPrScroller& scroller = list.AddComponent<CrossPrScroller>();
  scroller.contentRoot = content;
  scroller.scrollEditor = editor;
  scroller.listAppRes = PromoAppPictures();
  // The factory keeps a reference to the engine's sprite library, so it may only run while the
  // engine lives.
  scroller.cellPrefab = [&sprites](GameObject& parent) -> CrossPrCell& { return BuildPromoCell(parent, sprites); };

  Button& back = AddPromoArrow(panel, "BackArrow", sprites, {-290, 30}, 180);
  Button& next = AddPromoArrow(panel, "NextArrow", sprites, {290, 30}, 0);
  pager.mBackArrow = back.gameObject();
  pager.mNextArrow = next.gameObject();
  // The listeners hold a Ref and look the pager up on each click, so a click after the pager is
  // gone does nothing.
  Ref<ScrollRectController> pagerRef = pager;
  // Only their addresses are used, as two distinct keys beside the same owner; the equal values do
  // not matter.
  static const char kBack = 0, kNext = 0;
  back.OnClick.Add(pager, &kBack, [pagerRef] {
    if (ScrollRectController* p = pagerRef.Get()) p->ScrollBack();
  });
  next.OnClick.Add(pager, &kNext, [pagerRef] {
    if (ScrollRectController* p = pagerRef.Get()) p->ScrollNext();
  });
  back.gameObject().SetActive(false);
  next.gameObject().SetActive(false);

  Button& play = AddLabelButton(panel, "PlayGameBtn", sprites, "Play", {0, -430}, {360, 110}, kPromoPlayColor);
  Button& close = AddRoundButton(panel, "CloseBtn", sprites, SpriteId::Circle, {1, 1}, {-64, -64}, 96);
  // The round button comes with an icon child; it is switched off and a text cross is put in its
  // place.
  if (GameObject* icon = close.gameObject().FindChild("icon")) {
    icon->SetActive(false);
    Text& cross = AddLabel(close.gameObject(), "Cross", 64, FontStyle::Bold, {0.5f, 0.5f}, {0, 4}, {96, 96});
    cross.text = "\xC3\x97";
    close.extraGraphics.push_back(&cross);
  }

  CrossPrController& controller = root.AddComponent<CrossPrController>();
  controller.fog = fog;
  controller.root = panel;
  controller.canvasTransform = root;
  controller.closeBtn = close;
  controller.playGameBtn = play;
  controller.dataLoader = loader;
  controller.scroller = scroller;
  // Only the fog and the panel are switched off. The root stays active, so the loader and the
  // controller on it wake at EndBuild although nothing shows.
  fogObject.SetActive(false);
  panel.SetActive(false);
  engine.EndBuild();
  return controller;
}

}  // namespace ub
