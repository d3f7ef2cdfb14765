/*
 * Builds the settings popup in its closed state: a fog that doubles as a button, and over it a
 * panel with a column of buttons. The parts are handed to one InGamePausePopup on their common
 * parent, which stays active while the fog and the panel are off.
 */
#include "scenes/settings_popup.h"

#include "scenes/ui_parts.h"

namespace ub {
namespace {

constexpr Color kPanelColor{0.14f, 0.16f, 0.27f, 1};
constexpr Color kResumeColor{0.27f, 0.62f, 0.55f, 1};
constexpr Color kFogColor{0.02f, 0.02f, 0.05f, 1};

constexpr Color kRowColor{0.24f, 0.27f, 0.42f, 1};
// Rows sit 120 apart, so at 96 tall they leave gaps of 24. The lowest, centred at -300, ends at
// -348, inside the panel's edge at -380.
constexpr Vec2 kRowSize{420, 96};

}  // namespace

InGamePausePopup& AddSettingsPopup(GameObject& root) {
  SpriteLibrary& sprites = root.engine().sprites();
  GameObject& object = root.AddChild("PausePopup");
  object.rectTransform()->Stretch();

  GameObject& fogObject = object.AddChild("Fog");
  StretchOverBars(*fogObject.rectTransform());
  Image& fog = fogObject.AddComponent<Image>();
  fog.color = kFogColor;
  // The fog takes every tap meant for what it covers, and a tap on it closes the popup.
  Button& fogButton = fogObject.AddComponent<Button>();
  // A button normally tints its graphic when pressed; here that would change the colour of the
  // whole fog on each tap.
  fogButton.transition = Button::Transition::None;
  fogObject.SetName("FogButton");

  GameObject& panel = PlaceElement(object, "RootTransform", {0.5f, 0.5f}, {0, 0}, {600, 760});
  Image& plate = panel.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  plate.color = kPanelColor;
  AddLabel(panel, "TitleText", 52, FontStyle::Bold, {0.5f, 1}, {0, -80}, {520, 70}).text = "Settings";

  auto& popup = object.AddComponent<InGamePausePopup>();
  popup.rootTransform = panel;
  popup.fog = fog;
  popup.fogButton = fogButton;
  // The sound row reads the state it is in; pressing it switches to the other.
  popup.soundOnBtn = AddLabelButton(panel, "SoundOnBtn", sprites, "Sound: on", {0, 180}, kRowSize, kRowColor);
  // It has the same place and size as the "on" button, so the two must not be shown together.
  popup.soundOffBtn = AddLabelButton(panel, "SoundOffBtn", sprites, "Sound: off", {0, 180}, kRowSize, kRowColor);
  popup.rateBtn = AddLabelButton(panel, "RateBtn", sprites, "Rate", {0, 60}, kRowSize, kRowColor);
  popup.likeUsBtn = AddLabelButton(panel, "LikeUsBtn", sprites, "Like us", {0, -60}, kRowSize, kRowColor);
  popup.shareBtn = AddLabelButton(panel, "ShareBtn", sprites, "Share", {0, -180}, kRowSize, kRowColor);
  popup.resumeBtn = AddLabelButton(panel, "ResumeBtn", sprites, "Resume", {0, -300}, kRowSize, kResumeColor);
  fogObject.SetActive(false);
  panel.SetActive(false);
  return popup;
}

}  // namespace ub
