/*
 * Builds three pieces of the menu under a given root: the two-column shape grid with its header
 * and footer, the fog, and the exit popup. Each builder creates the objects, sets the references
 * on a controlling component and returns that component; reacting to taps is left to the
 * components. The grid starts without rows: it gives its scroller a factory, and each call of that
 * factory runs AddShapeRow, which runs AddShapeIcon twice. Siblings are drawn in the order they
 * are added, so reordering the calls changes what covers what.
 */
#include <string>

#include "menu/menu_shape_play_btn.h"
#include "scenes/board_templates.h"
#include "scenes/menu_parts.h"
#include "scenes/ui_parts.h"

namespace ub {
namespace {

constexpr float kGridHeaderHeight = 150;
constexpr float kGridFooterHeight = 90;
// A 300 icon in a 330 row leaves 30 between the icons of one row and the next.
constexpr float kGridCellHeight = 330;
constexpr float kGridIconSize = 300;
// Icon centres lie this far left and right of the row's middle. At 300 wide they span -315 to -15
// and 15 to 315, which leaves 30 between them and 45 at each side of a 720 row.
constexpr float kGridIconX = 165;
// Shapes are laid out for the 600-unit board; a thumbnail shows them at this scale, with
// dots and edges a little bolder than on the board so they read small.
constexpr float kGridThumbScale = 0.4f;
constexpr Color kGridIconPlate{1, 1, 1, 0.10f};
constexpr Color kGridHeaderBand{0.1f, 0.12f, 0.2f, 0.55f};

// The plate is what the button listens through: the line picture and the lock laid over it ignore
// raycasts, so a tap on either still lands on the plate.
MenuShapesIcon& AddShapeIcon(GameObject& row, SpriteLibrary& sprites, const std::string& name, float x) {
  GameObject& object = PlaceElement(row, name, {0.5f, 0.5f}, {x, 0}, {kGridIconSize, kGridIconSize});
  Image& plate = object.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  plate.color = kGridIconPlate;
  auto& icon = object.AddComponent<MenuShapesIcon>();
  Image& lineBg = PlaceElement(object, "LineBg", {0.5f, 0.5f}, {0, 0}, {220, 220}).AddComponent<Image>();
  lineBg.color = Color{1, 1, 1, 0.06f};
  lineBg.preserveAspect = true;
  lineBg.raycastTarget = false;
  icon.lineBg = lineBg;
  GameObject& holder = PlaceElement(object, "ShapeHolder", {0.5f, 0.5f}, {0, 0}, {600, 600});
  // The 600 holder shrinks to 240 and so keeps 30 clear on each side of the 300 plate. The scale
  // reaches its children too: the dot size 64 set below shows as 25.6 and the edge stroke 30 as
  // 12.
  holder.transform().SetLocalScale(kGridThumbScale);
  StrokeShape& board = AddThumbnailBoard(holder, "Shape");
  board.dotSize = 64;
  board.edgeStrokeSize = 30;
  icon.shape = board;
  // Added after the shape, so the lock is drawn over it.
  Image& lock = PlaceElement(object, "LockIcon", {0.5f, 0.5f}, {0, 0}, {84, 84}).AddComponent<Image>();
  lock.sprite = sprites.Get(SpriteId::Lock);
  lock.color = Color{1, 1, 1, 0.55f};
  lock.preserveAspect = true;
  lock.raycastTarget = false;
  icon.lockIcon = lock;
  Text& number = AddLabel(object, "IndexNumber", 32, FontStyle::Bold, {0, 1}, {46, -34}, {80, 44});
  number.alignment = TextAnchor::MiddleLeft;
  icon.indexNumber = number;
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &plate;
  icon.button = button;
  return icon;
}

// The row hangs from the parent's top edge but is positioned by its centre: a y of -165 puts the
// top of the 330 row level with the top of the parent.
MenuShapesScrollCell& AddShapeRow(GameObject& parent, SpriteLibrary& sprites) {
  GameObject& object = parent.AddChild("MenuShapesScrollCell");
  RectTransform& rt = *object.rectTransform();
  rt.SetAnchors({0.5f, 1}, {0.5f, 1});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({720, kGridCellHeight});
  auto& cell = object.AddComponent<MenuShapesScrollCell>();
  cell.leftIcon = AddShapeIcon(object, sprites, "LeftIcon", -kGridIconX);
  cell.rightIcon = AddShapeIcon(object, sprites, "RightIcon", kGridIconX);
  return cell;
}

// The ring is added before the disc and in the same 120 box, so it lies behind the disc. None of
// the three pictures takes raycasts, so a tap on the pointer goes through to the icon under it.
GameObject& AddPlayPointer(GameObject& parent, SpriteLibrary& sprites) {
  GameObject& pointer = PlaceElement(parent, "PlayPointer", {0.5f, 0.5f}, {0, 0}, {120, 120});
  Image& ripple = PlaceElement(pointer, "ZoomEffect", {0.5f, 0.5f}, {0, 0}, {120, 120}).AddComponent<Image>();
  ripple.sprite = sprites.Get(SpriteId::Ring);
  ripple.color = kUiNearWhite;
  ripple.raycastTarget = false;
  Image& disc = PlaceElement(pointer, "Disc", {0.5f, 0.5f}, {0, 0}, {120, 120}).AddComponent<Image>();
  disc.sprite = sprites.Get(SpriteId::Circle);
  disc.color = Color::Bytes(69, 158, 140);
  disc.raycastTarget = false;
  Image& play = PlaceElement(pointer, "Play", {0.5f, 0.5f}, {6, 0}, {60, 60}).AddComponent<Image>();
  play.sprite = sprites.Get(SpriteId::Play);
  play.color = kUiNearWhite;
  play.preserveAspect = true;
  play.raycastTarget = false;
  auto& pulse = pointer.AddComponent<MenuShapePlayBtn>();
  pulse.zoomEffect = ripple;
  pulse.easyType = EasyType::OutQuad;
  pointer.SetActive(false);
  return pointer;
}

}  // namespace

// The list is added first, then the play pointer, then the header and footer, so the bars are
// drawn over both rows and pointer. The list area and the bars take their heights from the same
// two constants; a height changed in one place alone would make them disagree.
MenuShapesController& AddShapeGridPanel(GameObject& root) {
  Engine& engine = root.engine();
  SpriteLibrary& sprites = engine.sprites();
  GameObject& panel = root.AddChild("MenuShapes");
  panel.rectTransform()->Stretch();
  auto& shapes = panel.AddComponent<MenuShapesController>();

  const BoardTemplates templates = MakeBoardTemplates(sprites);
  SegmentGenerator& generator = AddSegmentGenerator(panel, templates);

  ListArea list = AddListArea(panel, kGridHeaderHeight, kGridFooterHeight);
  auto& scroller = list.viewport.AddComponent<MenuShapesScroller>();
  scroller.cellRoot = list.content;
  scroller.contentRoot = list.content;
  scroller.scrollRect = list.scroll;
  scroller.cellHeight = kGridCellHeight;
  scroller.offsetTop = 20;
  scroller.offsetBot = 20;
  scroller.segmentGenerator = generator;
  // The stated return type matters: without it the lambda would return a cell by value instead of
  // a reference to the one just built. The sprite library is captured by reference, so it must
  // outlive the scroller.
  scroller.cellPrefab = [&sprites](GameObject& parent) -> EndLessScrollCell& { return AddShapeRow(parent, sprites); };
  scroller.playPointer = AddPlayPointer(panel, sprites);
  shapes.scroller = scroller;

  GameObject& headerObject = AddEdgeBar(panel, "Header", BarEdge::Top, kGridHeaderHeight);
  Image& band = headerObject.AddComponent<Image>();
  band.color = kGridHeaderBand;
  auto& header = headerObject.AddComponent<MenuShapesHeader>();
  header.bg = band;
  // A 104 button centred 80 from the edge ends at 132. On a 720 header the 440 name box starts at
  // 140, so the two stay 8 apart.
  Button& back = AddRoundButton(headerObject, "BackButton", sprites, SpriteId::BoldChevron, {0, 0.5f}, {80, 0}, 104);
  // The child is looked up by name, so this line depends on AddRoundButton calling its picture
  // "icon".
  back.gameObject().FindChild("icon")->transform().SetLocalRotation(180);  // points back
  header.backButton = back;
  header.settingBtn = AddRoundButton(headerObject, "SettingBtn", sprites, SpriteId::Gear, {1, 0.5f}, {-80, 0}, 104);
  header.packName = AddLabel(headerObject, "PackName", 48, FontStyle::Bold, {0.5f, 0.5f}, {0, 0}, {440, 70});
  shapes.header = header;

  GameObject& footerObject = AddEdgeBar(panel, "Footer", BarEdge::Bottom, kGridFooterHeight);
  Image& footer = footerObject.AddComponent<Image>();
  shapes.footer = footer;
  return shapes;
}

// The component sits on the outer object, which stays active while the picture below it is off, so
// it can still switch that picture on.
MenuFog& AddMenuFog(GameObject& root) {
  GameObject& object = root.AddChild("MenuFog");
  object.rectTransform()->Stretch();
  auto& menuFog = object.AddComponent<MenuFog>();
  GameObject& fogObject = object.AddChild("Fog");
  StretchOverBars(*fogObject.rectTransform());
  Image& fog = fogObject.AddComponent<Image>();
  // With alpha 0 the fog shows nothing when it is switched on, until its alpha is raised.
  fog.color = Color{0.03f, 0.035f, 0.07f, 0};
  menuFog.fog = fog;
  fogObject.SetActive(false);
  return menuFog;
}

// Fog first, panel second, so the panel is drawn over the fog. The popup component is on their
// common parent and not on either of them, because both are switched off while the popup is
// closed.
MenuExitPopup& AddExitPopup(GameObject& root) {
  SpriteLibrary& sprites = root.engine().sprites();
  GameObject& object = root.AddChild("ExitPopup");
  object.rectTransform()->Stretch();
  GameObject& fogObject = object.AddChild("Fog");
  StretchOverBars(*fogObject.rectTransform());
  Image& fog = fogObject.AddComponent<Image>();
  fog.color = Color{0.02f, 0.02f, 0.05f, 1};
  GameObject& panel = PlaceElement(object, "RootTransform", {0.5f, 0.5f}, {0, 0}, {600, 440});
  Image& plate = panel.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  plate.color = Color{0.14f, 0.16f, 0.27f, 1};
  AddLabel(panel, "TitleText", 48, FontStyle::Bold, {0.5f, 1}, {0, -90}, {540, 70}).text = "Leave the game?";
  AddLabel(panel, "MessageText", 32, FontStyle::Regular, {0.5f, 1}, {0, -170}, {540, 50}).text =
      "Your progress is saved.";
  auto& popup = object.AddComponent<MenuExitPopup>();
  popup.rootTransform = panel;
  popup.fog = fog;
  // The 240 buttons at -135 and 135 span -255 to -15 and 15 to 255: 30 between them and 45 to each
  // side of the 600 panel.
  popup.cancelBtn = AddLabelButton(panel, "CancelBtn", sprites, "Stay", {-135, -120}, {240, 96},
                                   Color{0.27f, 0.62f, 0.55f, 1});
  popup.yesBtn = AddLabelButton(panel, "YesBtn", sprites, "Leave", {135, -120}, {240, 96}, Color{0.24f, 0.27f, 0.42f, 1});
  fogObject.SetActive(false);
  panel.SetActive(false);
  return popup;
}

}  // namespace ub
