/*
 * Builds the menu's pack list: one card for each pack in the master data, inside a scrolling area,
 * with a header bar over its top. AddPackItem makes a card and hands its parts to the
 * MenuPacksItem on it, and the MenuPacksController gathers the cards and places them in
 * Reposition. The cards and the measures therefore have to be set before Reposition is called. The
 * content's height is then worked out from the same measures, so the scroll range fits the cards.
 */
#include <string>

#include "online/leaderboard_button.h"
#include "player/data_manager.h"
#include "scenes/menu_parts.h"
#include "scenes/ui_parts.h"

namespace ub {
namespace {

constexpr float kPackListHeaderHeight = 230;
constexpr Vec2 kPackItemSize{620, 128};
constexpr Color kPackListHeaderBand{0.1f, 0.12f, 0.2f, 0.35f};
constexpr Color kPackLockShade{0.05f, 0.06f, 0.1f, 0.62f};

Image& AddPackPicture(GameObject& parent, const std::string& name, SpriteLibrary& sprites, SpriteId id, Vec2 anchor,
                  Vec2 position, Vec2 size, Color color) {
  Image& image = PlaceElement(parent, name, anchor, position, size).AddComponent<Image>();
  image.sprite = sprites.Get(id);
  image.color = color;
  image.preserveAspect = true;
  // Lets presses through to the card or button the picture lies on.
  image.raycastTarget = false;
  return image;
}

MenuPacksItem& AddPackItem(GameObject& content, SpriteLibrary& sprites, int packId) {
  GameObject& object = content.AddChild("MenuPacksItem");
  RectTransform& rt = *object.rectTransform();
  rt.SetAnchors({0.5f, 1}, {0.5f, 1});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta(kPackItemSize);
  Image& plate = object.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  auto& item = object.AddComponent<MenuPacksItem>();
  item.packId = packId;
  Outline& rim = object.AddComponent<Outline>();
  rim.effectColor = Color{1, 1, 1, 1};
  rim.effectDistance = {2, -2};
  item.outlines.emplace_back(&rim);

  // The ring and the icon share a centre 70 from the left edge, so the 116 wide ring shows 20
  // beyond the 76 wide icon on each side. The lock icon uses the same centre and lands on top of
  // both.
  item.decorateBg = AddPackPicture(object, "DecorateBg", sprites, SpriteId::Ring, {0, 0.5f}, {70, 0}, {116, 116},
                                   Color{1, 1, 1, 0.14f});
  item.packIcon = AddPackPicture(object, "PackIcon", sprites, SpriteId::Circle, {0, 0.5f}, {70, 0}, {76, 76},
                             Color::White());
  Text& name = AddLabel(object, "PackName", 36, FontStyle::Bold, {0, 0.5f}, {310, 0}, {360, 60});
  name.alignment = TextAnchor::MiddleLeft;
  item.packName = name;
  Text& progress = AddLabel(object, "PackProgressState", 36, FontStyle::Bold, {1, 0.5f}, {-80, 0}, {130, 56});
  progress.alignment = TextAnchor::MiddleRight;
  item.packProgressState = progress;
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &plate;
  item.button = button;

  // The lock: a shade over the whole item, the lock and the video that opens the pack.
  GameObject& lock = object.AddChild("LockRoot");
  lock.rectTransform()->Stretch();
  item.lockRoot = lock;
  // One group over the whole lock lets the shade, the icon and the video button fade together.
  item.lockCanvasGroup = lock.AddComponent<CanvasGroup>();
  Image& shade = PlaceElement(lock, "LockBg", {0.5f, 0.5f}, {0, 0}, kPackItemSize).AddComponent<Image>();
  shade.sprite = sprites.Get(SpriteId::RoundedRect);
  shade.type = Image::Type::Sliced;
  shade.color = kPackLockShade;
  // A press on the shade goes through to the card's own button; the video button, added after the
  // shade, still takes its own presses.
  shade.raycastTarget = false;
  item.lockBg = shade.gameObject();
  item.lockIcon = AddPackPicture(lock, "LockIcon", sprites, SpriteId::Lock, {0, 0.5f}, {70, 0}, {64, 64}, kUiNearWhite)
                      .gameObject();
  Button& video = AddRoundButton(lock, "RewardedVideoButton", sprites, SpriteId::Video, {1, 0.5f}, {-66, 0}, 96);
  item.rewardedVideoButton = video;
  Image& offline = AddPackPicture(video.gameObject(), "NoInternetIcon", sprites, SpriteId::Ring, {1, 1}, {-12, -12},
                              {36, 36}, Color::Bytes(255, 120, 100));
  item.noInternetIcon = offline;
  offline.gameObject().SetActive(false);
  return item;
}

}  // namespace

MenuPacksController& AddPackListPanel(GameObject& root) {
  Engine& engine = root.engine();
  SpriteLibrary& sprites = engine.sprites();
  GameObject& panel = root.AddChild("MenuPacks");
  panel.rectTransform()->Stretch();
  auto& packs = panel.AddComponent<MenuPacksController>();

  ListArea list = AddListArea(panel, kPackListHeaderHeight, 0);
  const DataManager* manager = DataManager::Instance();
  // Without a data manager no card is made and the list stays empty. Otherwise the cards follow
  // the order of packDatas.
  if (manager)
    for (const PackData& pack : manager->masterData.packDatas)
      packs.listPackItems.emplace_back(&AddPackItem(list.content, sprites, pack.packId));
  // Items turn and spring about their centres, so the first centre sits half an item lower.
  packs.itemHeight = kPackItemSize.y;
  // 36 + 128 / 2 = 100 puts the first card's centre 100 down, and so its top edge 36 below the
  // content's top.
  packs.offsetTop = 36 + kPackItemSize.y / 2;
  packs.Reposition();
  const float n = float(packs.listPackItems.size());
  // Each card counts for its height and one gap: three cards need 36 + 3 * 128 = 420 plus three
  // gaps, the last of them left free under the final card. An empty list comes to 36.
  list.content.rectTransform()->SetSizeDelta({0, 36 + n * (packs.offsetMid + packs.itemHeight)});

  // The header is drawn after the list, over anything that scrolls under it.
  GameObject& header = AddEdgeBar(panel, "HeaderRect", BarEdge::Top, kPackListHeaderHeight);
  Image& band = header.AddComponent<Image>();
  band.color = kPackListHeaderBand;
  packs.headerRect = header;
  Text& title = AddLabel(header, "TitleText", 64, FontStyle::Bold, {0.5f, 1}, {0, -70}, {680, 90});
  title.text = "Unbroken";
  packs.leaderboardBtn = AddRoundButton(header, "LeaderboardBtn", sprites, SpriteId::Cup, {0, 0}, {90, 70}, 104);
  // The same button is handed to two components: the pack controller above and the
  // LeaderboardButton placed on the button's own object.
  packs.leaderboardBtn->gameObject().AddComponent<LeaderboardButton>().button = packs.leaderboardBtn;
  packs.moreGameBtn = AddRoundButton(header, "MoreGameBtn", sprites, SpriteId::Star, {1, 0}, {-210, 70}, 104);
  packs.settingBtn = AddRoundButton(header, "SettingBtn", sprites, SpriteId::Gear, {1, 0}, {-90, 70}, 104);

  AudioSource& source = panel.AddComponent<AudioSource>();
  packs.audioSource = source;
  packs.unlockPackClip = engine.sounds().PackUnlocked();
  return packs;
}

}  // namespace ub
