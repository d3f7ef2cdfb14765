/*
 * Builds the dialog in which a player types a name, closed and fully wired, and can also give it a
 * canvas of its own. AddTypeNameDialog works under an existing parent; CreateTypeNameOverlay first
 * makes a canvas in the persistent scene and then calls it. Checking the text and talking to the
 * backend are left to NimboTypeNameUI, which gets the field, the labels and the buttons.
 */
#include "scenes/type_name_dialog.h"

#include "online/nimbo_type_name_ui.h"
#include "scenes/ui_parts.h"

namespace ub {
namespace {

constexpr Color kDialogPanel{0.14f, 0.16f, 0.27f, 1};
constexpr Color kDialogFog{0.02f, 0.02f, 0.05f, 0.75f};
constexpr Color kFieldPlate{0.06f, 0.07f, 0.13f, 1};
constexpr Color kOkColor{0.27f, 0.62f, 0.55f, 1};
constexpr Color kCancelColor{0.24f, 0.27f, 0.42f, 1};
constexpr Color kErrorColor{1.0f, 0.62f, 0.55f, 1};
constexpr int kTypeNameSortingOrder = 900;  // above screens and popups, below the fade
constexpr Color kHintColor{0.95f, 0.96f, 0.98f, 0.45f};

}  // namespace

NimboTypeNameUI& AddTypeNameDialog(GameObject& parent, BackendClient* backend) {
  Engine& engine = parent.engine();
  SpriteLibrary& sprites = engine.sprites();
  engine.BeginBuild();  // wired before the dialog wakes
  GameObject& root = parent.AddChild("TypeNameUI");
  root.rectTransform()->Stretch();
  GameObject& fogObject = root.AddChild("Fog");
  StretchOverBars(*fogObject.rectTransform());
  fogObject.AddComponent<Image>().color = kDialogFog;  // takes the taps meant for what it covers

  GameObject& panel = PlaceElement(root, "Panel", {0.5f, 0.5f}, {0, 60}, {640, 560});
  Image& plate = panel.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  plate.color = kDialogPanel;
  AddLabel(panel, "TitleText", 46, FontStyle::Bold, {0.5f, 1}, {0, -70}, {560, 64}).text = "Your name";
  AddLabel(panel, "InfoText", 28, FontStyle::Regular, {0.5f, 1}, {0, -124}, {560, 40}).text =
      "Shown to other players on the boards";

  // The typed text and the hint share one box and one font size, so one takes the place of the
  // other without a shift. Their 520 width leaves 20 on each side of the 560 field.
  GameObject& fieldObject = PlaceElement(panel, "NameInput", {0.5f, 0.5f}, {0, 30}, {560, 96});
  Image& fieldPlate = fieldObject.AddComponent<Image>();
  fieldPlate.sprite = sprites.Get(SpriteId::RoundedRect);
  fieldPlate.type = Image::Type::Sliced;
  fieldPlate.color = kFieldPlate;
  InputField& field = fieldObject.AddComponent<InputField>();
  Text& typed = AddLabel(fieldObject, "Text", 38, FontStyle::Regular, {0.5f, 0.5f}, {0, 0}, {520, 80});
  typed.alignment = TextAnchor::MiddleLeft;
  field.textComponent = typed;
  Text& hint = AddLabel(fieldObject, "Placeholder", 38, FontStyle::Regular, {0.5f, 0.5f}, {0, 0}, {520, 80});
  hint.alignment = TextAnchor::MiddleLeft;
  hint.color = kHintColor;
  hint.text = "Tap to type a name";
  field.placeholder = hint;

  // Right aligned in a 160 box centred at 200, the text ends at 280, level with the field's right
  // edge. The error box below starts at -280, level with its left edge.
  Text& length = AddLabel(panel, "LengthText", 28, FontStyle::Regular, {0.5f, 0.5f}, {200, -44}, {160, 40});
  length.alignment = TextAnchor::MiddleRight;
  Text& error = AddLabel(panel, "ErrorText", 28, FontStyle::Regular, {0.5f, 0.5f}, {-60, -84}, {440, 80});
  error.alignment = TextAnchor::UpperLeft;
  error.wrap = true;
  error.color = kErrorColor;
  // The error line takes no part in the dialog until it is switched on.
  error.gameObject().SetActive(false);

  NimboTypeNameUI& dialog = root.AddComponent<NimboTypeNameUI>();
  dialog.backend = backend;
  dialog.inputField = field;
  dialog.errorText = error;
  dialog.lengthText = length;
  // There are two button layouts in one row: a single OK in the middle, or OK beside Cancel. The
  // single one spans -140 to 140 and would overlap the pair, which covers -265 to -15 and 15 to
  // 265, so the dialog must show one layout at a time.
  dialog.okButton = AddLabelButton(panel, "OkButton", sprites, "OK", {0, -200}, {280, 96}, kOkColor);
  dialog.okButton_2 = AddLabelButton(panel, "OkButton2", sprites, "OK", {140, -200}, {250, 96}, kOkColor);
  dialog.cancelButton = AddLabelButton(panel, "CancelButton", sprites, "Cancel", {-140, -200}, {250, 96}, kCancelColor);
  // Switched off while the batch is still open, so the caller gets a closed dialog and has to open
  // it.
  root.SetActive(false);
  engine.EndBuild();
  return dialog;
}

// The canvas belongs to the persistent scene, so a scene change does not take the dialog away
// while a name is being typed. Each call makes another canvas, so a caller that wants to reuse the
// dialog should keep the returned reference.
NimboTypeNameUI& CreateTypeNameOverlay(Engine& engine, BackendClient* backend) {
  GameObject& root = engine.CreateUIObject("TypeNameCanvas", &engine.persistentScene());
  root.AddComponent<Canvas>().sortingOrder = kTypeNameSortingOrder;
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {720, 1280};
  scaler.keepWhole = true;
  return AddTypeNameDialog(root, backend);
}

}  // namespace ub
