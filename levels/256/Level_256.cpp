#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The fox's cup game: guessing loses, so lift the cups off the ball and hand it back to the puppy.
class Level_256 : public EndsOnWin<BaseLevel> {
  static constexpr float kClear = 0.5f;  // From each cup, for the ball to be out.

  Ref<DragUI> dragUI1;                    // The ball.
  Ref<DragUI> dragUI2, dragUI3, dragUI4;  // The cups.
  Ref<Node> posEnd;                       // The puppy's paws.
  bool isDone = false;

  void Update() override {
    const bool isOut = !Within(dragUI1, dragUI2, kClear) && !Within(dragUI1, dragUI3, kClear) &&
                       !Within(dragUI1, dragUI4, kClear);
    if (Arrives(isDone, isOut)) {
      for (DragUI* cup : {dragUI2, dragUI3, dragUI4}) cup->SetActiveDrag(false);
    }
    if (!isDone || !dragUI1->isCanActive || !Within(dragUI1, posEnd, 0.25f)) return;
    dragUI1->SetPosition(posEnd->Position());
    RightAnswer();
    dragUI1->SetActiveDrag(false);
  }

  // A tapped cup is a guess, and the fox plays again, until the ball is back.
  void WrongAnswer() override {
    EndsOnWin::WrongAnswer();
    RestartSoon();
  }

  SCENE_FIELDS(dragUI1, dragUI2, dragUI3, dragUI4, posEnd);
};
REGISTER_COMPONENT(Level_256);
