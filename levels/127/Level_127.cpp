#include <algorithm>

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// Fifty thousand presses are a job for a woodpecker. The button stops counting once it is won.
class Level_127 : public EndsOnWin<BaseLevel> {
  static constexpr int kGoal = 50000;

  Ref<Text> numTxt;
  Ref<Animator> woodpecker;
  float firstPeck = 0;  // Seconds into the `peck` clip at which the beak first meets the button.
  int numClick = 0;
  double wokenAt_ = -1;  // Time::Now() of the tap that woke the woodpecker; negative before.

  void Start() override {
    EndsOnWin::Start();
    numTxt->text = "0";
  }

  // While the beak hammers, the board races towards the goal, faster and faster, but only its
  // text: the count itself jumps to the goal when the clip ends.
  void Update() override {
    if (isEnd || wokenAt_ < 0) return;
    const float pecking = woodpecker->LengthOf("peck") - firstPeck;
    const float done =
        std::clamp(static_cast<float>(Time::Now() - wokenAt_ - firstPeck) / pecking, 0.f, 1.f);
    numTxt->text = std::to_string(std::min(kGoal - 1, static_cast<int>(kGoal * done * done)));
  }

 public:
  void Click_Add_1() {
    if (isEnd) return;
    Show(numClick + 1);
  }
  // The tap that sends the woodpecker down to the button.
  void Wake() { wokenAt_ = Time::Now(); }
  // The woodpecker's hammering, at the end of its clip.
  void Click_Add_50000() { Show(kGoal); }

 private:
  void Show(int count) {
    numClick = count;
    numTxt->text = std::to_string(numClick);
    if (numClick >= kGoal) RightAnswer();
  }

  SCENE_FIELDS(numTxt, woodpecker, firstPeck);
  SCENE_METHODS(Click_Add_1, Wake, Click_Add_50000);
};
REGISTER_COMPONENT(Level_127);
