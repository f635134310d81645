#include "engine/base/Random.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/taps/TapCount.h"

// Ten taps are wanted, and the counter leaves one of them out.
class Level_68 : public EndsOnWin<BaseLevel> {
  Ref<Button> theButton;
  Ref<Text> theText;
  int countCLick = 0;
  int numShow = 0;      // What the counter claims.
  int maxShowText = 0;  // The tap that it leaves out.

  void Start() override {
    BaseLevel::Start();
    ClearCount();
    theButton->onClick.AddListener(this, [this] { Tap(); });
  }

  void WrongAnswer() override {
    ClearCount();
    BaseLevel::WrongAnswer();
  }

  void Tap() {
    if (isEnd) return;
    if (++countCLick != maxShowText) ++numShow;
    theText->text = TapCountText(numShow);
  }

  void CheckAnswer() { countCLick == 10 ? RightAnswer() : WrongAnswer(); }

  void ClearCount() {
    countCLick = numShow = 0;
    maxShowText = Random::Range(6, 10);
    theText->text.clear();
  }

  SCENE_FIELDS(theButton, theText);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_68);
