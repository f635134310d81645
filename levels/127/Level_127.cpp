#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// Fifty thousand presses are a job for a woodpecker. The button stops counting once it is won.
class Level_127 : public EndsOnWin<BaseLevel> {
  static constexpr int kGoal = 50000;

  Ref<Text> numTxt;
  int numClick = 0;

  void Start() override {
    EndsOnWin::Start();
    numTxt->text = "0";
  }

 public:
  void Click_Add_1() {
    if (isEnd) return;
    Show(numClick + 1);
  }
  // The woodpecker's hammering, at the end of its clip.
  void Click_Add_50000() { Show(kGoal); }

 private:
  void Show(int count) {
    numClick = count;
    numTxt->text = std::to_string(numClick);
    if (numClick >= kGoal) RightAnswer();
  }

  SCENE_FIELDS(numTxt);
  SCENE_METHODS(Click_Add_1, Click_Add_50000);
};
REGISTER_COMPONENT(Level_127);
