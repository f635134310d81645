#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Grandpa's glasses are pushed up on his forehead; pulled down onto his nose, they settle there and
// he can read. The script answers nothing itself: the reveal that `objDone` plays once it is shown
// calls RightAnswer at its end. A drawer, a cushion and a vase are wrong to search.
class Level_223 : public EndsOnWin<BaseLevel> {
  Ref<DragUI> dragGlass;
  Ref<Node> tfCheckDone;  // On his nose.
  Ref<Node> objDone;
  Ref<Node> markAt;  // Beside his head, so that the tick leaves the glasses in sight.
  bool isDone = false;

  void Update() override {
    if (!Arrives(isDone, Within(dragGlass, tfCheckDone, 0.25f))) return;
    dragGlass->SetActiveDrag(false);
    SeatOn(dragGlass, tfCheckDone);
    objDone->SetActive(true);
    WrongRightEffect::Instance()->NextAt(markAt->Position());
  }

  SCENE_FIELDS(dragGlass, tfCheckDone, objDone, markAt);
};
REGISTER_COMPONENT(Level_223);
