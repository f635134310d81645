#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// 15 + 3 = 8 comes true when its first digit is slid off the card.
class Level_26 : public BaseLevel {
  static constexpr float kSlideBackSeconds = 0.25f;

  Ref<Node> Ques;      // The sum.
  Ref<Node> posCheck;  // Its child, at the right edge of the 1.

  void CheckAnswer() {
    const float x = Ques->LocalPosition().x;
    if (PlayArea().min.x > x + posCheck->LocalPosition().x) {
      RightAnswer();
    } else if (x > 0) {
      // Or it could be lost beyond the right edge.
      tween::MoveLocalX(Ques, 0, kSlideBackSeconds);
    }
  }

  SCENE_FIELDS(Ques, posCheck);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_26);
