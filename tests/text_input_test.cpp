// The engine's text input: the field that has the keyboard gets the typed text, the
// editing keys and pastes; it takes what the font draws, up to its limit, and says why it
// refused the rest.
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/utf8.h"
#include "tests/ui_test_scene.h"

namespace ub {
namespace {

class TextInputTest : public testing::Test {
 protected:
  TextInputTest() {
    Canvas& canvas = test::MakeCanvas(world);
    Image& box = test::MakeImage(canvas.gameObject(), "NameInput", {0, 0}, {400, 80});
    field = &box.gameObject().AddComponent<InputField>();
    field->textComponent = box.gameObject().AddChild("Text").AddComponent<Text>();
    field->onRefused.Add(this, [this](const std::string& why) { refusals.push_back(why); });
    world.Frames(1);
  }
  void Keys(std::initializer_list<EditKey> keys) {
    for (EditKey k : keys) world.device.PressKey(k);
    world.Frames(1);
  }

  test::World world;
  InputField* field = nullptr;
  std::vector<std::string> refusals;
};

TEST_F(TextInputTest, ATapGivesTheKeyboardAndTypingGoesInAtTheCaret) {
  world.device.Type("ignored");
  world.Frames(1);
  EXPECT_EQ(field->text(), "") << "text reached a field without the focus";
  world.Tap(test::Screen(world));
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(world.device.textInputActive());

  world.device.Type("Zoë ");
  world.device.Compose("´");  // an accent in progress is shown, not yet part of the text
  world.Frames(1);
  EXPECT_EQ(field->text(), "Zoë ");
  EXPECT_EQ(field->textComponent->text, "Zoë ´|");
  world.device.Type("é");
  world.Frames(1);
  EXPECT_EQ(field->text(), "Zoë é");
  EXPECT_EQ(field->length(), 5);

  Keys({EditKey::Home, EditKey::Delete, EditKey::Right, EditKey::Right, EditKey::Backspace});
  EXPECT_EQ(field->text(), "o é");
  EXPECT_EQ(field->caret(), 1);
  EXPECT_EQ(field->textComponent->text, "o| é");
  world.device.SetClipboardText("Ü\nx");  // a pasted line break is dropped
  Keys({EditKey::End, EditKey::Paste});
  EXPECT_EQ(field->text(), "o éÜx");
  EXPECT_TRUE(refusals.empty());

  field->gameObject().SetActive(false);
  EXPECT_FALSE(world.device.textInputActive()) << "a hidden field kept the keyboard";
}

TEST_F(TextInputTest, RefusesWhatTheFontLacksAndWhatPassesTheLimit) {
  field->characterLimit = 4;
  field->ActivateInputField();
  // A CJK character and a Devanagari letter: the game's font has neither.
  world.device.Type("a\u6F22b\u0905");
  world.Frames(1);
  EXPECT_EQ(field->text(), "ab");
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0], "\"\u6F22\" cannot be shown");
  world.device.Type("cdef");
  world.Frames(1);
  EXPECT_EQ(field->text(), "abcd");
  EXPECT_EQ(field->lastRefusal(), "At most 4 characters");
  field->SetText("longer than four");
  EXPECT_EQ(field->text(), "long");
}

TEST(Utf8Test, DecodesValidTextAndDropsBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80"), (std::u32string{U'a', U'é', U'\u6F22', U'\U0001F600'}));
  EXPECT_EQ(DecodeUtf8("a\xC3"), U"a");              // cut short
  EXPECT_EQ(DecodeUtf8("\xC0\xAF" "b"), U"b");      // overlong form
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"");        // a surrogate
  EXPECT_EQ(EncodeUtf8(U"a\u00E9\u6F22\U0001F600"), "a\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace ub
