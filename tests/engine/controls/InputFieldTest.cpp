/*
 * Drives a text field with simulated taps, typed text and key presses, and checks its text, caret,
 * selection, focus and phone keyboard. The fixture taps the field once, so every test begins with
 * it focused. Type and Press feed the input and then call Step, after which the tests compare
 * field->text, the value, with label->text, what is shown.
 */
#include "engine/controls/InputField.h"
#include "tests/support/TouchTest.h"

namespace {

constexpr Vec2 kSpot(300, 300);

class InputFieldTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    field = Box("field", kSpot, 200)->Add<InputField>();
    field->textComponent = label = Box("label", kSpot, 200, field->node())->Add<Text>();
    field->placeholder = Node::Create("placeholder", field->node())->Add<Text>();
    Tap(kSpot);
  }

  void Type(const std::string& text) { InputFeed::TypeText(text), Step(); }
  void Press(std::initializer_list<Key> keys) {
    // All the keys go in before the one Step, so the field has to handle several presses at once
    // and in their order.
    for (Key key : keys) InputFeed::KeyDown(key), InputFeed::KeyUp(key);
    Step();
  }
  Node* Caret() const { return label->node()->Find("caret"); }

  InputField* field = nullptr;
  Text* label = nullptr;
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaretWithinTheLimit) {
  field->characterLimit = 4;
  // The newline is not kept, which leaves a答é. Left puts the caret before é, and Backspace then
  // removes all three bytes of 答.
  Type("a答\né");
  Press({Key::Left, Key::Backspace});
  EXPECT_EQ(field->text, "aé");
  // The caret stands after the a and two of the four characters are taken, so ไ and ท fit and ย is
  // dropped.
  Type("ไทย");
  EXPECT_EQ(field->text, "aไทé");
  // Backspace at the start and Right at the end do nothing, so only the a and the é go.
  Press({Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Right, Key::Backspace});
  EXPECT_EQ(label->text, "ไท");
  EXPECT_FALSE(field->placeholder->Enabled());

  field->text = "";
  Press({Key::Backspace});
  EXPECT_TRUE(field->placeholder->Enabled());
}

TEST_F(InputFieldTest, WhatIsTypedOverASelectionReplacesIt) {
  const struct {
    std::function<void()> edit;
    const char* text;
  } cases[] = {{[this] { Type("7"); }, "7"},
               {[this] { Press({Key::Backspace}); }, ""},
               {[this] {
                  Press({Key::Right, Key::Backspace});
                },
                "1"},
               {[this] { Tap(kSpot + Vec2(90, 0)), Type("5"); }, "125"}};
  // With 12 selected, Right drops the selection and puts the caret at its end, so Backspace
  // removes just the 2. A tap right of the text also leaves the caret at the end, so 5 is added.
  for (const auto& [edit, text] : cases) {
    field->text = "12";
    Step();
    field->DeactivateInputField();
    field->SelectAll();
    Step();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(label->node()->Find("selection")->ActiveInHierarchy());
    edit();
    EXPECT_EQ(field->text, text);
    EXPECT_FALSE(label->node()->Find("selection")->ActiveInHierarchy());
  }
}

TEST_F(InputFieldTest, APasteOfAnySizeIsCutToTheLimitAtOnce) {
  field->characterLimit = 24;
  Type("ab");
  std::string paste;
  while (paste.size() < 100'000) paste += "猫x";
  const auto start = std::chrono::steady_clock::now();
  Type(paste);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // The limit of 24 leaves room for 22 characters, which is 11 pairs of 猫 and x at 3 + 1 bytes
  // each.
  EXPECT_EQ(field->text, "ab" + paste.substr(0, 11 * 4));
}

TEST_F(InputFieldTest, ACompositionShowsButCountsOnlyWhenFinished) {
  Type("1");
  InputFeed::Compose("か");
  // During a composition these keys do not reach the text or end the focus, so the finished 火 can
  // still replace か.
  Press({Key::Backspace, Key::Enter});
  EXPECT_EQ(label->text, "1か");
  EXPECT_EQ(field->text, "1");
  Type("火");
  EXPECT_EQ(label->text, "1火");
  EXPECT_EQ(field->text, "1火");
}

TEST_F(InputFieldTest, LongTextStaysInsideAndFollowsTheCaret) {
  // The label holds the part around the caret that fits, not the whole line.
  Type("start of a very long line and its end");
  EXPECT_THAT(label->text, testing::EndsWith("end"));
  EXPECT_LE(label->Layout()->Size().x, 200);
  EXPECT_GT(Caret()->Position().x, kSpot.x + 70);
  Press({Key::Home});
  EXPECT_THAT(label->text, testing::StartsWith("start"));
  EXPECT_LT(Caret()->Position().x, kSpot.x - 70);

  EXPECT_TRUE(Caret()->ActiveInHierarchy());
  RunFor(0.7f);
  EXPECT_FALSE(Caret()->ActiveInHierarchy());
}

TEST_F(InputFieldTest, TheFocusEndsWithoutTheGameSeeingTheKey) {
  int submits = 0;
  field->onSubmit.AddListener(field, [&] { ++submits; });
  const std::function<void()> endings[] = {[&] { Press({Key::Escape}); },
                                           [&] { Press({Key::Enter}); },
                                           [&] {
                                             Tap({600, 900});
                                           },
                                           [&] { field->SetActive(false); }};
  // Only Enter submits, hence one submit in all. Hiding the field has to come last, since a hidden
  // field could not be tapped again.
  for (const auto& end : endings) {
    Tap(kSpot);
    ASSERT_TRUE(field->IsFocused());
    end();
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::Enter));
    Type("lost");
  }
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(field->text, "");
}

TEST_F(InputFieldTest, APhoneOffersTheKeyboardThatSuitsTheField) {
  const struct {
    bool negative, words;
    TypedKind kind;
  } cases[] = {{false, false, TypedKind::Number},
               {true, false, TypedKind::SignedNumber},
               {false, true, TypedKind::Words}};
  for (const auto& [negative, words, kind] : cases) {
    field->DeactivateInputField();
    EXPECT_FALSE(host->keyboard);
    // Set before the tap, because the tap is what brings up the keyboard.
    field->negative = negative, field->words = words;
    Tap(kSpot);
    EXPECT_EQ(host->keyboard, kind);
  }
}

}  // namespace
