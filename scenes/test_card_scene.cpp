/*
 * Lays out one screen by hand from small placing helpers: a grid of the library's sprites, a row
 * of dots that play sounds, and a sliced button. BuildTestCardScene makes the canvas and one
 * AudioSource on its root, then passes that source to the dots and the button. The grid is centred
 * on the screen, while the dots, button and footer are measured up from the bottom edge.
 */
#include "scenes/test_card_scene.h"

#include <algorithm>
#include <string>

#include "framework/audio_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/screen_background.h"

namespace ub {
namespace {

constexpr Color kCardWhite{0.95f, 0.96f, 0.98f, 1};
constexpr Color kCardBottom{0.07f, 0.09f, 0.16f, 1};  // about 20 % of the top's brightness
constexpr Color kCardTop{0.20f, 0.25f, 0.42f, 1};
constexpr int kColumns = 4;
constexpr float kCellWidth = 170, kCellHeight = 108, kIcon = 60, kNameSize = 28;

// A tall strip from dark at the bottom to lighter at the top, stretched over the screen.
// Plays a clip through the sound setting when pressed.
class PlayOnPress : public Component, public IPointerDownHandler {
 public:
  // Not owned. A press without a source does nothing.
  AudioSource* source = nullptr;
  ClipRef clip;
  void OnPointerDown(const PointerEventData&) override {
    if (source) AudioManager::PlaySound(*source, clip, true);
  }
};

// Expects an object that already has a RectTransform, such as a child added under the canvas root.
RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform& rt = *object.rectTransform();
  rt.Place(anchor, position, size);
  return rt;
}

Text& AddText(GameObject& parent, const std::string& name, const std::string& text, float size, FontStyle style,
              Vec2 anchor, Vec2 position, Vec2 box) {
  GameObject& object = parent.AddChild(name);
  Place(object, anchor, position, box);
  Text& t = object.AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.fontStyle = style;
  t.color = kCardWhite;
  return t;
}

// The sprite is taken by value and moved into the image, so a caller can pass a temporary or keep
// its own reference.
Image& AddImage(GameObject& parent, const std::string& name, SpriteRef sprite, Color color, Vec2 anchor,
                Vec2 position, Vec2 size) {
  GameObject& object = parent.AddChild(name);
  Place(object, anchor, position, size);
  Image& image = object.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

void AddSpriteGrid(GameObject& root, SpriteLibrary& sprites) {
  GameObject& grid = root.AddChild("Sprites");
  std::vector<SpriteId> ids = AllSpriteIds();
  // Rounds up, so a partly filled last row still gets its height: 9 sprites give 12 / 4 = 3 rows,
  // 8 give 11 / 4 = 2.
  const int rows = int(ids.size() + kColumns - 1) / kColumns;
  Place(grid, {0.5f, 0.5f}, {0, 60}, {kColumns * kCellWidth, rows * kCellHeight});
  for (size_t i = 0; i < ids.size(); ++i) {
    const int column = int(i) % kColumns, row = int(i) / kColumns;
    // Cell centres are measured from the grid's middle, with y pointing up. The four columns fall
    // at -255, -85, 85 and 255; with three rows, row 0 is at 108 and row 2 at -108.
    Vec2 centre{(column - (kColumns - 1) / 2.f) * kCellWidth, ((rows - 1) / 2.f - row) * kCellHeight};
    const std::string name = SpriteName(ids[i]);
    // In a cell 108 high the 60 icon, raised by 18, spans -12 to 48. The 36 name box, lowered by
    // 36, spans -54 to -18, so it ends at the cell's edge and stays 6 clear of the icon.
    Image& icon = AddImage(grid, name, sprites.Get(ids[i]), Color::White(), {0.5f, 0.5f}, centre + Vec2{0, 18},
                           {kIcon, kIcon});
    icon.preserveAspect = true;
    std::string label = name;
    std::replace(label.begin(), label.end(), '_', ' ');  // narrower, so long names keep apart
    AddText(grid, name + "_name", label, kNameSize, FontStyle::Regular, {0.5f, 0.5f}, centre + Vec2{0, -36},
            {kCellWidth, 36})
        .wrap = false;
  }
}

// Dots in colours that must read apart, with chevrons between them turned a quarter
// clockwise, not at all and a quarter anticlockwise: down, right, up.
void AddDots(GameObject& root, SpriteLibrary& sprites, AudioSource& speaker) {
  GameObject& row = root.AddChild("Dots");
  Place(row, {0.5f, 0.f}, {0, 298}, {640, 100});
  const Color colours[] = {Color::Bytes(255, 179, 0), Color::Bytes(0, 158, 229), Color::Bytes(230, 80, 120),
                           Color::Bytes(80, 200, 150)};
  for (int i = 0; i < 4; ++i) {
    // Dots stand at -240, -80, 80 and 240, and each chevron goes 80 further right, halfway to the
    // next dot.
    float x = -240 + i * 160.f;
    Image& dot = AddImage(row, "dot_" + std::to_string(i), sprites.Get(SpriteId::Circle), colours[i], {0.5f, 0.5f},
                          {x, 0}, {72, 72});
    auto& press = dot.gameObject().AddComponent<PlayOnPress>();  // the scale rises from left to right
    press.source = &speaker;
    // The dot's index picks its clip, so Connect() has to offer at least four; more dots would
    // need more clips.
    press.clip = root.engine().sounds().Connect()[size_t(i)];
    AddImage(row, "ring_" + std::to_string(i), sprites.Get(SpriteId::Ring), Color::White().WithAlpha(0.8f),
             {0.5f, 0.5f}, {x, 0}, {84, 84})
        .raycastTarget = false;  // presses reach the dot below
    // Four dots have three gaps, so the last one gets no chevron.
    if (i == 3) break;
    Image& chevron = AddImage(row, "chevron_" + std::to_string(i), sprites.Get(SpriteId::Chevron),
                              kCardWhite.WithAlpha(0.7f), {0.5f, 0.5f}, {x + 80, 0}, {44, 44});
    // Positive angles turn anticlockwise: the three chevrons get -90, 0 and 90 degrees.
    chevron.transform().SetLocalRotation(90.f * (i - 1));
  }
}

// Counted from the bottom edge, the footer spans 16 to 96, the button 116 to 220 and the dots 248
// to 348. A change of height or position here has to keep those gaps.
void AddButton(GameObject& root, SpriteLibrary& sprites, AudioSource& speaker) {
  GameObject& object = root.AddChild("Button");
  Place(object, {0.5f, 0.f}, {0, 168}, {420, 104});
  Image& image = object.AddComponent<Image>();
  image.sprite = sprites.Get(SpriteId::RoundedRect);
  image.type = Image::Type::Sliced;
  image.color = Color::Bytes(255, 179, 0);
  Button& button = object.AddComponent<Button>();  // tints the image when pressed
  // Its address is what gets used, as a key handed to Add beside the lambda; the value is not
  // read. Being static, it keeps the same address for the whole run.
  static const char kChord = 0;
  // Both captures refer to components under the same root, not to locals of this function, so they
  // are still valid after it returns.
  button.OnClick.Add(button, &kChord, [&speaker, &button] {
    AudioManager::PlaySound(speaker, button.engine().sounds().Completion(), true);
  });
  AddText(object, "Label", "Sliced button", 40, FontStyle::Bold, {0.5f, 0.5f}, {0, 0}, {400, 100}).color =
      Color::Bytes(40, 30, 10);
}

}  // namespace

void BuildTestCardScene(Scene& scene) {
  Engine& engine = scene.engine();
  SpriteLibrary& sprites = engine.sprites();

  // Every sound goes through the one sound setting; the first manager made lives on.
  engine.CreateObject("AudioManager", &scene).AddComponent<AudioManager>();

  GameObject& root = engine.CreateUIObject("TestCard", &scene);
  // One source serves the dots and the button alike, so it sits on the root they share.
  AudioSource& speaker = root.AddComponent<AudioSource>();
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>().referenceResolution = {720, 1280};

  AddScreenBackground(root, kCardTop, kCardBottom);

  AddText(root, "Title", "Unbroken", 96, FontStyle::Bold, {0.5f, 1.f}, {0, -120}, {640, 120});
  AddText(root, "Subtitle", "Test card: every picture the game draws", 30, FontStyle::Regular, {0.5f, 1.f},
          {0, -205}, {640, 44})
      .color = kCardWhite.WithAlpha(0.7f);
  AddSpriteGrid(root, sprites);
  AddDots(root, sprites, speaker);
  AddButton(root, sprites, speaker);
  AddText(root, "Footer", "Two lines of small text,\nleft aligned, to check wrapping and spacing.", 28,
          FontStyle::Regular, {0.5f, 0.f}, {0, 56}, {640, 80})
      .alignment = TextAnchor::MiddleLeft;
}

}  // namespace ub
