#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// An 8 laid on its side is infinity, bigger than any number.
class Level_243 : public EndsOnWin<BaseLevel> {
 public:
  // The 8 is tapped: it turns a quarter, and the turn's end is the answer.
  void OnClickDone() {
    if (isTurning) return;
    isTurning = true;
    tween::Rotate(tfDone, kOnItsSide, kTurnSeconds).Then([this] { RightAnswer(); });
  }

  // The sums on the board only make a number bigger: they start the level again.
  void WrongAnswer() override {
    EndsOnWin::WrongAnswer();
    RestartSoon(kRestartSeconds);
  }

 private:
  static constexpr float kOnItsSide = -90;  // Degrees; the 8's parent is not turned.
  static constexpr float kTurnSeconds = 1;
  static constexpr float kRestartSeconds = 1;

  Ref<Node> tfDone;
  bool isTurning = false;

  SCENE_FIELDS(tfDone);
  SCENE_METHODS(OnClickDone);
};
REGISTER_COMPONENT(Level_243);
