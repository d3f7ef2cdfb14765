// The name dialog: which buttons an opening shows, what OK sends, one request at a time,
// the backend's refusal shown in the dialog and only in the opening it belongs to.
#include <gtest/gtest.h>

#include "online/backend_client.h"
#include "online/nimbo_type_name_ui.h"
#include "scenes/type_name_dialog.h"
#include "tests/board_script_backend.h"
#include "tests/ui_test_scene.h"

namespace ub {
namespace {

class TypeNameDialogTest : public testing::Test {
 protected:
  TypeNameDialogTest() : dialog(AddTypeNameDialog(test::MakeCanvas(world).gameObject(), &client)) {
    world.Frames(1);
    dialog.OnUpdatedNameListener.Add(this, [this](const std::string& name) { told.push_back(name); });
  }
  bool Shown(const Ref<Button>& b) const { return b->gameObject().activeInHierarchy(); }
  bool ErrorShown() const { return dialog.errorText->gameObject().activeInHierarchy(); }
  void Type(const std::string& text) {
    world.device.Type(text);
    world.Frames(1);
  }
  void Ok() { dialog.okButton_2->OnClick.Raise(); }

  test::World world;
  test::BoardScriptBackend backend{world.engine.mainQueue()};
  BackendClient client{backend};
  NimboTypeNameUI& dialog;
  std::vector<std::string> told;
};

TEST_F(TypeNameDialogTest, AnOpeningShowsItsButtonsAndKeepsTheLastTextWithoutAName) {
  dialog.OpenUI(false);
  EXPECT_TRUE(Shown(dialog.okButton));
  EXPECT_FALSE(Shown(dialog.okButton_2));
  EXPECT_FALSE(Shown(dialog.cancelButton));
  EXPECT_TRUE(dialog.inputField->isFocused()) << "the player must be able to type at once";
  Type("Zo");
  EXPECT_EQ(dialog.lengthText->text, "2/25");
  dialog.OnCancelPress();
  dialog.OpenUI(true);
  EXPECT_TRUE(Shown(dialog.okButton_2) && Shown(dialog.cancelButton));
  EXPECT_FALSE(Shown(dialog.okButton));
  EXPECT_EQ(dialog.inputField->text(), "Zo");
  dialog.OpenUI(true, "Ann");
  EXPECT_EQ(dialog.inputField->text(), "Ann");
}

TEST_F(TypeNameDialogTest, OkSendsTheTextAsTypedOnceAndASuccessClosesAndTellsOnce) {
  dialog.OpenUI(true);
  Type("   ");
  Ok();
  EXPECT_TRUE(backend.names.empty()) << "a name of spaces was sent";
  Type(" Zoë");
  Ok();
  Ok();  // pressed again while the first request runs
  dialog.okButton->OnClick.Raise();
  ASSERT_EQ(backend.names.size(), 1u);
  EXPECT_EQ(backend.names[0].request.DisplayName, "    Zoë");
  EXPECT_FALSE(dialog.okButton_2->interactable());
  backend.Answer(backend.names, 0, DisplayNameResult{"Zoë"});
  world.Frames(1);
  EXPECT_FALSE(dialog.gameObject().activeSelf());
  EXPECT_EQ(told, (std::vector<std::string>{"Zoë"}));
  EXPECT_TRUE(world.log.Contains("NimboLeaderboard:/NimboTypeName: Update result "));
}

TEST_F(TypeNameDialogTest, ARefusalShowsInItsOpeningOnly) {
  dialog.OpenUI(true);
  Type("Ann");
  Ok();
  backend.Refuse(backend.names, 0, {BackendErrorCode::NameNotAvailable, "Another player has this name"});
  world.Frames(1);
  EXPECT_TRUE(dialog.gameObject().activeSelf()) << "a refusal closed the dialog";
  ASSERT_TRUE(ErrorShown());
  EXPECT_EQ(dialog.errorText->text, "Error: Another player has this name");
  EXPECT_EQ(dialog.inputField->text(), "Ann");
  Type("e");
  EXPECT_FALSE(ErrorShown()) << "the refusal stayed while the player changed the name";

  // Sent, then cancelled: the late refusal shows neither now nor at the next opening.
  Ok();
  dialog.OnCancelPress();
  backend.Refuse(backend.names, 0, {BackendErrorCode::InvalidDisplayName, "bad"});
  world.Frames(1);
  dialog.OpenUI(true);
  EXPECT_FALSE(ErrorShown());
  EXPECT_TRUE(told.empty());
  // A character the font lacks is refused in the dialog.
  Type("\u6F22");
  ASSERT_TRUE(ErrorShown());
  EXPECT_EQ(dialog.errorText->text, "\"\u6F22\" cannot be shown");
}

}  // namespace
}  // namespace ub
