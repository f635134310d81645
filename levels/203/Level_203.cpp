#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/DecoyLevel.h"

// Among the ducklings one is a chick, and it belongs with the hen. Dragging a duckling is wrong.
class Level_203 : public EndsOnWin<DecoyLevel> {
  Ref<Node> tfPlayer, tfCheckDone;
  Ref<DragUI> dragPlayer;
  bool isDone = false;

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!Arrives(isDone, Within(tfPlayer, tfCheckDone, 0.75f))) return;
    dragPlayer->SetActiveDrag(false);
    GlideTo(tfPlayer, tfCheckDone, 0.3f);  // Under the hen's wing.
    RightAnswer();
  }

  SCENE_FIELDS(tfPlayer, tfCheckDone, dragPlayer);
};
REGISTER_COMPONENT(Level_203);
