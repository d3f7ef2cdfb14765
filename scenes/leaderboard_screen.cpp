/*
 * Builds the whole board screen in one go, from the background to the option list, and returns its
 * root switched off. The scroller receives the scroll view, three finished medal rows and a
 * factory for ordinary rows; NimboLeaderboardUI receives the scroller, the chooser, the player's
 * own row and the buttons. Every kind of row gets its labels from AddCellTexts, so the columns are
 * laid out alike. Later children are drawn over earlier ones, so the list has to come before the
 * bar, the bar before the header, and the options last.
 */
#include "scenes/leaderboard_screen.h"

#include "ads/banner_space.h"
#include "online/nimbo_leaderboard_loading.h"
#include "online/nimbo_leaderboard_scroller.h"
#include "online/nimbo_leaderboard_ui.h"
#include "online/nimbo_leaderboard_ui_cell.h"
#include "scenes/screen_background.h"
#include "scenes/type_name_dialog.h"
#include "scenes/ui_parts.h"

namespace ub {
namespace {

constexpr int kBoardSortingOrder = 600;  // above the menus, below the name dialog's own canvas and the fade
constexpr Color kBoardBandColor{0.10f, 0.12f, 0.21f, 1};
constexpr Color kBoardRowColor{0.16f, 0.18f, 0.30f, 1};
constexpr Color kBoardMedalRowColor{0.20f, 0.23f, 0.38f, 1};
constexpr Color kBoardOwnRowColor{0.27f, 0.62f, 0.55f, 1};
constexpr Color kBoardButtonColor{0.24f, 0.27f, 0.42f, 1};
constexpr Color kBoardMedalColors[3] = {{0.95f, 0.77f, 0.25f, 1}, {0.78f, 0.80f, 0.85f, 1}, {0.80f, 0.52f, 0.30f, 1}};
constexpr Color kBoardMedalText{0.10f, 0.10f, 0.14f, 1};

constexpr float kBoardHeaderHeight = 150;
constexpr float kBoardBarHeight = 110;
constexpr float kBoardOwnRowHeight = 170;
constexpr float kBoardMedalRowHeight = 120;
constexpr float kBoardNormalRowHeight = 96;
constexpr float kBoardRowWidth = 660;

Image& AddPlate(GameObject& object, SpriteLibrary& sprites, Color color) {
  Image& plate = object.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  // Sliced drawing keeps the rounded corners at their own size while the middle stretches, so one
  // sprite serves rows and buttons of different sizes.
  plate.type = Image::Type::Sliced;
  plate.color = color;
  return plate;
}

// A row's texts: rank at the left, the name, the score at the right.
NimboLeaderboardUICell& AddCellTexts(GameObject& row, float height, float fontSize, bool medal, int medalIndex,
                                     SpriteLibrary& sprites) {
  NimboLeaderboardUICell& cell = row.AddComponent<NimboLeaderboardUICell>();
  // For a medal row, medalIndex picks the disc's colour and has to be 0, 1 or 2; for other rows it
  // is not read.
  cell.isMedal = medal;
  if (medal) {
    GameObject& disc = PlaceElement(row, "Medal", {0, 0.5f}, {70, 0}, {84, 84});
    Image& picture = disc.AddComponent<Image>();
    picture.sprite = sprites.Get(SpriteId::Circle);
    picture.color = kBoardMedalColors[medalIndex];
    Text& rank = AddLabel(disc, "PositionText", 40, FontStyle::Bold, {0.5f, 0.5f}, {0, 0}, {84, 84});
    rank.color = kBoardMedalText;
    cell.positionText = rank;
  } else {
    Text& rank = AddLabel(row, "PositionText", fontSize, FontStyle::Bold, {0, 0.5f}, {70, 0}, {120, height});
    cell.positionText = rank;
  }
  // The name box is centred 140 + 180 = 320 from the row's left edge and is 360 wide, so it starts
  // at 140. That clears the medal disc, which ends at 70 + 42 = 112, and the plain rank box, which
  // ends at 130.
  Text& name = AddLabel(row, "NameText", fontSize, medal ? FontStyle::Bold : FontStyle::Regular, {0, 0.5f},
                        {140 + 180, 0}, {360, height});
  name.alignment = TextAnchor::MiddleLeft;
  cell.nameText = name;
  Text& score = AddLabel(row, "ScoreText", fontSize, FontStyle::Bold, {1, 0.5f}, {-110, 0}, {190, height});
  score.alignment = TextAnchor::MiddleRight;
  cell.scoreText = score;
  return cell;
}

NimboLeaderboardUICell& BuildNormalRow(GameObject& parent, SpriteLibrary& sprites) {
  GameObject& row = parent.AddChild("LeaderboardCell");
  RectTransform& rt = *row.rectTransform();
  rt.SetAnchors({0.5f, 1}, {0.5f, 1});
  rt.SetPivot({0.5f, 1});
  // The row is 96 - 8 = 88 high, while the scroller is told 96 per row, which leaves a gap of 8
  // between neighbours. The position is not set here.
  rt.SetSizeDelta({kBoardRowWidth, kBoardNormalRowHeight - 8});
  AddPlate(row, sprites, kBoardRowColor);
  return AddCellTexts(row, kBoardNormalRowHeight - 8, 32, false, 0, sprites);
}

}  // namespace

GameObject& CreateLeaderboardScreen(Engine& engine, BackendClient* backend) {
  SpriteLibrary& sprites = engine.sprites();
  // The root is switched off before the matching EndBuild, so by the time the build ends the
  // references are set and the board is hidden.
  engine.BeginBuild();
  GameObject& root = engine.CreateUIObject("NimboLeaderboardUI", &engine.persistentScene());
  root.AddComponent<Canvas>().sortingOrder = kBoardSortingOrder;
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  // The sizes below are in units of this canvas, which is why the bar is 720 wide.
  scaler.referenceResolution = {720, 1280};
  scaler.keepWhole = true;
  StretchOverBars(*AddScreenBackground(root, kScreenTop, kScreenBottom).gameObject().rectTransform());

  // What the screen draws sits above the banner while one shows.
  GameObject& area = root.AddChild("SafeArea");
  area.rectTransform()->Stretch();
  area.AddComponent<BannerSpace>();

  // The list, between the header and the own row; the bar lies over its top.
  GameObject& view = area.AddChild("LeaderboardScroller");
  RectTransform& viewRt = *view.rectTransform();
  viewRt.SetAnchors({0, 0}, {1, 1});
  // The view gives up 150 at the top and 170 at the bottom, 320 in all. About a centred pivot that
  // would take 160 from each end, so the next line shifts it up by (170 - 150) / 2 = 10 to get the
  // two margins right.
  viewRt.SetSizeDelta({0, -(kBoardHeaderHeight + kBoardOwnRowHeight)});
  viewRt.SetAnchoredPosition({0, (kBoardOwnRowHeight - kBoardHeaderHeight) / 2});
  view.AddComponent<Image>().color = Color::Clear();  // takes the drags between rows
  view.AddComponent<RectMask2D>();
  GameObject& content = view.AddChild("Content");
  RectTransform& contentRt = *content.rectTransform();
  contentRt.SetAnchors({0, 1}, {1, 1});
  // With the pivot at the top, a change of height grows the content downwards and the rows
  // anchored to its top keep their places.
  contentRt.SetPivot({0.5f, 1});
  contentRt.SetSizeDelta({0, 1000});
  contentRt.SetAnchoredPosition({0, 0});
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.content = content;
  scroll.vertical = true;
  scroll.horizontal = false;

  NimboLeaderboardScroller& scroller = view.AddComponent<NimboLeaderboardScroller>();
  scroller.scrollRect = scroll;
  scroller.contentRoot = content;
  scroller.normalCellHeight = kBoardNormalRowHeight;
  for (int k = 0; k < 3; ++k) {
    GameObject& row = content.AddChild("MedalCell" + std::to_string(k + 1));
    RectTransform& rt = *row.rectTransform();
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({kBoardRowWidth, kBoardMedalRowHeight - 10});
    // The first row starts 110 down, leaving room for the bar that lies over the list's top; the
    // next two start at 230 and 350. Each is 110 high in a step of 120, so 10 stays free between
    // them.
    rt.SetAnchoredPosition({0, -kBoardBarHeight - kBoardMedalRowHeight * float(k)});
    AddPlate(row, sprites, kBoardMedalRowColor);
    scroller.topThreeCells[k] = AddCellTexts(row, kBoardMedalRowHeight - 10, 36, true, k, sprites);
    row.SetActive(false);
  }
  // Ordinary rows start below the medal rows, at -110 - 360 - 6 = -476. The body behind them
  // starts 4 higher, at -472, and is 20 wider, so it reaches 10 past the rows on each side. Both
  // heights are 0 at this point.
  const float normalTop = -kBoardBarHeight - 3 * kBoardMedalRowHeight - 6;
  GameObject& body = content.AddChild("BodyBackground");
  RectTransform& bodyRt = *body.rectTransform();
  bodyRt.SetAnchors({0.5f, 1}, {0.5f, 1});
  bodyRt.SetPivot({0.5f, 1});
  bodyRt.SetSizeDelta({kBoardRowWidth + 20, 0});
  bodyRt.SetAnchoredPosition({0, normalTop + 4});
  Image& bodyImage = body.AddComponent<Image>();
  bodyImage.color = Color{1, 1, 1, 0.03f};
  bodyImage.raycastTarget = false;
  scroller.bodyBackground = bodyImage;
  GameObject& rows = content.AddChild("NormalCellRoot");
  RectTransform& rowsRt = *rows.rectTransform();
  rowsRt.SetAnchors({0.5f, 1}, {0.5f, 1});
  rowsRt.SetPivot({0.5f, 1});
  rowsRt.SetSizeDelta({kBoardRowWidth, 0});
  rowsRt.SetAnchoredPosition({0, normalTop});
  scroller.normalCellRoot = rows;
  scroller.cellPrefab = [&sprites](GameObject& parent) -> NimboLeaderboardUICell& {
    return BuildNormalRow(parent, sprites);
  };

  // The waiting indicator, over the list's bottom.
  GameObject& loading = PlaceElement(area, "LoadingText", {0.5f, 0}, {0, kBoardOwnRowHeight + 50}, {300, 64});
  AddPlate(loading, sprites, kBoardBandColor);
  Text& loadingLabel = AddLabel(loading, "Label", 30, FontStyle::Regular, {0.5f, 0.5f}, {0, 0}, {280, 60});
  loadingLabel.text = "Loading";
  loading.AddComponent<NimboLeaderboardLoading>().loadingText = loadingLabel;
  scroller.loadingText = loading;

  // The bar with the chooser and the name button slides under the header as the list moves.
  GameObject& barHolder = PlaceElement(area, "SettingBarHolder", {0.5f, 1}, {0, -kBoardHeaderHeight - kBoardBarHeight / 2},
                                       {720, kBoardBarHeight});
  // The holder keeps the place under the header and the bar rests at zero inside it. The scroller
  // gets the inner object, so a shift of the bar is measured from that rest position.
  GameObject& bar = PlaceElement(barHolder, "SettingBar", {0.5f, 0.5f}, {0, 0}, {720, kBoardBarHeight});
  bar.AddComponent<Image>().color = kBoardBandColor;
  scroller.settingBar = bar;
  GameObject& chooser = PlaceElement(bar, "DropDown", {0.5f, 0.5f}, {-130, 0}, {400, 84});
  AddPlate(chooser, sprites, kBoardButtonColor);
  Dropdown& dropDown = chooser.AddComponent<Dropdown>();
  // Has to be filled before the option buttons are made further down, as they read their labels
  // from it by index. The number of entries and that loop's count of three have to agree.
  dropDown.options = {"Today", "This week", "All time"};
  Text& caption = AddLabel(chooser, "Label", 36, FontStyle::Bold, {0.5f, 0.5f}, {-20, 0}, {320, 80});
  dropDown.captionText = caption;
  GameObject& arrow = PlaceElement(chooser, "Arrow", {1, 0.5f}, {-36, 0}, {34, 34});
  Image& arrowImage = arrow.AddComponent<Image>();
  arrowImage.sprite = sprites.Get(SpriteId::Triangle);
  arrowImage.color = kUiNearWhite;
  arrowImage.raycastTarget = false;
  arrow.rectTransform()->SetLocalRotation(-90);  // pointing down
  Button& editName = AddLabelButton(bar, "EditNameButton", sprites, "Edit name", {210, 0}, {240, 84}, kBoardButtonColor);

  // The header, drawn over the bar when it slides up.
  GameObject& header = PlaceElement(area, "Header", {0.5f, 1}, {0, -kBoardHeaderHeight / 2}, {720, kBoardHeaderHeight});
  StretchOverBars(*header.rectTransform());
  // These calls replace the placing done just before: the header becomes a strip along the top
  // edge, 150 high and 6000 wider than the area, so it runs 3000 past each side.
  header.rectTransform()->SetAnchors({0, 1}, {1, 1});
  header.rectTransform()->SetPivot({0.5f, 1});
  header.rectTransform()->SetSizeDelta({6000, kBoardHeaderHeight});
  header.rectTransform()->SetAnchoredPosition({0, 0});
  header.AddComponent<Image>().color = kBoardBandColor;
  AddLabel(area, "TitleText", 48, FontStyle::Bold, {0.5f, 1}, {-80, -kBoardHeaderHeight / 2}, {420, 70}).text =
      "Leaderboard";
  Button& close = AddLabelButton(area, "CloseButton", sprites, "Close", {240, 0}, {190, 84}, kBoardButtonColor);
  // AddLabelButton takes no anchor, so the button is placed again here, measured from the top
  // centre like the title.
  close.gameObject().rectTransform()->Place({0.5f, 1}, {240, -kBoardHeaderHeight / 2}, {190, 84});

  // The player's own row.
  GameObject& own = PlaceElement(area, "PlayerCell", {0.5f, 0}, {0, kBoardOwnRowHeight / 2}, {kBoardRowWidth, 120});
  AddPlate(own, sprites, kBoardOwnRowColor);
  NimboLeaderboardUICell& playerCell = AddCellTexts(own, 120, 36, false, 0, sprites);
  // AddCellTexts gives the same label names to every row; the new ones tell the player's own
  // labels apart.
  playerCell.nameText->gameObject().SetName("PlayerNameText");
  playerCell.scoreText->gameObject().SetName("PlayerScoreText");
  playerCell.positionText->gameObject().SetName("PlayerPositionText");

  // The chooser's options, over everything but the dialog.
  GameObject& options = PlaceElement(area, "DropDownList", {0.5f, 1}, {-130, -kBoardHeaderHeight - kBoardBarHeight - 140},
                                     {420, 290});
  AddPlate(options, sprites, kBoardBandColor);
  // The buttons are centred at 94, 0 and -94; at 84 high they leave 10 between them.
  for (int i = 0; i < 3; ++i)
    dropDown.optionButtons.push_back(&AddLabelButton(options, "Option" + std::to_string(i), sprites,
                                                     dropDown.options[size_t(i)], {0, 94 - 94.f * float(i)},
                                                     {400, 84}, kBoardButtonColor));
  dropDown.list = options;

  NimboLeaderboardUI& ui = root.AddComponent<NimboLeaderboardUI>();
  ui.dropDown = dropDown;
  ui.scroller = scroller;
  ui.playerCell = playerCell;
  ui.closeButton = close;
  ui.editNameButton = editName;
  GameObject* rootPtr = &root;
  // The dialog is not built until the UI asks for it, and then goes under this root. The backend
  // pointer is only passed on, so it has to stay valid for as long as the board can open the
  // dialog.
  ui.typeNameUIPrefabs = [rootPtr, backend] { return &AddTypeNameDialog(*rootPtr, backend); };
  root.SetActive(false);
  engine.EndBuild();
  return root;
}

}  // namespace ub
