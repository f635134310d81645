/*
 * Counts the taps on one button, shows the cigarette's sprite for that count and wins at the
 * third. The other three buttons are wrong answers.
 */
#include <algorithm>

#include "levels/common/Level.h"

// The cigarette has to be stubbed three times.
class Level_20 : public BaseLevel {
  static constexpr int resultAnswer = 3;

  Ref<Button> no1, no2, no3, checkBtn;
  Ref<Image> cigarette;
  std::vector<Sprite> clicks;  // The cigarette after that many taps.
  int numberClick = 0;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({no1, no2, no3});
    checkBtn->onClick.AddListener(this, [this] { CheckAnswer(); });
  }

  void CheckAnswer() {
    ++numberClick;
    // Stays on the last sprite when taps run past the list: with four sprites, taps 3 and 4 both
    // show index 3.
    cigarette->sprite = clicks.at(std::min<size_t>(numberClick, clicks.size() - 1));
    if (numberClick >= resultAnswer) RightAnswer();
  }

  SCENE_FIELDS(no1, no2, no3, checkBtn, cigarette, clicks);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_20);
