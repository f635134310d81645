#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The snowman can take his ice cream only once his head is back on.
class Level_181 : public EndsOnWin<BaseLevel> {
  static constexpr Vec2 kMouth{0, 0};  // The scene puts his mouth at the world origin.

  Ref<DragUI> tfCream, tfHead;
  Ref<Node> tfCheckDone;  // The top of his body.
  bool isDone = false;

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!Arrives(isDone, Within(tfHead, tfCheckDone, 0.25f))) return;
    SeatOn(tfHead, tfCheckDone);
    tfHead->SetActiveDrag(false);
    tfCream->SetActiveDrag(false);
    tween::Move(tfCream, kMouth, 0.5f).Then([this] { RightAnswer(); });
  }

  SCENE_FIELDS(tfCream, tfHead, tfCheckDone);
};
REGISTER_COMPONENT(Level_181);
