/*
 * Bind ties each balloon's number and ordinal text to Tap, which compares the number with the next
 * one due in orderNums. A right tap advances countClick and marks the balloon, and a wrong one
 * sends everything back to the start. countClick is thus both the progress and the index of the
 * next number.
 */
#include <array>

#include "engine/widgets/CanvasGroup.h"
#include "levels/common/Level.h"

// Nine balloons are tapped in the question's order, and after the second the question vanishes.
class Level_86 : public BaseLevel {
  static constexpr std::array orderNums{1, 6, 11, 45, 60, 33, 101, 7, 81};

  Ref<Button> num_1_Btn, num_6_Btn, num_11_Btn, num_45_Btn, num_60_Btn, num_33_Btn, num_101_Btn,
      num_7_Btn, num_81_Btn;
  Ref<Text> num_1_Txt, num_6_Txt, num_11_Txt, num_45_Txt, num_60_Txt, num_33_Txt, num_101_Txt,
      num_7_Txt, num_81_Txt;
  Ref<Node> fromMemory;  // Stands in for the question.
  std::vector<Ref<Text>> ordinals_;
  size_t countClick = 0;  // Right taps so far.

  void Start() override {
    BaseLevel::Start();
    Bind(1, num_1_Btn, num_1_Txt);
    Bind(6, num_6_Btn, num_6_Txt);
    Bind(11, num_11_Btn, num_11_Txt);
    Bind(45, num_45_Btn, num_45_Txt);
    Bind(60, num_60_Btn, num_60_Txt);
    Bind(33, num_33_Btn, num_33_Txt);
    Bind(101, num_101_Btn, num_101_Txt);
    Bind(7, num_7_Btn, num_7_Txt);
    Bind(81, num_81_Btn, num_81_Txt);
  }

  void Bind(int value, Button* button, Ref<Text> ordinal) {
    ordinals_.push_back(ordinal);
    button->onClick.AddListener(this, [this, value, ordinal] { Tap(value, ordinal); });
  }

  void Tap(int value, Text* ordinal) {
    // After the ninth right tap countClick is 9, one past the last index, so this test must come
    // before the lookup.
    if (countClick == orderNums.size()) return;
    // With 1 and 6 done, countClick is 2 and only 11 is right; tapping 6 again counts as a mistake
    // too.
    if (value != orderNums[countClick]) {
      WrongAnswer();
      StartOver();
      return;
    }
    Mark(ordinal, std::to_string(++countClick));
    if (countClick >= 2) ShowQuestion(false);
    if (countClick == orderNums.size()) RightAnswer();
  }

  void StartOver() {
    countClick = 0;
    for (Text* ordinal : ordinals_) Mark(ordinal, "");
    ShowQuestion(true);
  }

  // A balloon that has had its turn grows pale.
  static void Mark(Text* ordinal, const std::string& text) {
    ordinal->text = text;
    // Empty text means an unmarked balloon, so StartOver gets full opacity back through the same
    // call.
    ordinal->node()->GetInParent<CanvasGroup>()->alpha = text.empty() ? 1 : 0.45f;
  }

  void ShowQuestion(bool shown) {
    txtQuestion->SetActive(shown);
    fromMemory->SetActive(!shown);
  }

  SCENE_FIELDS(num_1_Btn, num_6_Btn, num_11_Btn, num_45_Btn, num_60_Btn, num_33_Btn, num_101_Btn,
               num_7_Btn, num_81_Btn, num_1_Txt, num_6_Txt, num_11_Txt, num_45_Txt, num_60_Txt,
               num_33_Txt, num_101_Txt, num_7_Txt, num_81_Txt, fromMemory);
};
REGISTER_COMPONENT(Level_86);
