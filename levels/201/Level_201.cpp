#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A penguin cools down in the freezer, not in front of the fan.
class Level_201 : public EndsOnWin<BaseLevel> {
  Ref<Node> tfPlayer, tfCheckDone;
  Ref<Image> viewPlayer;
  Ref<DragUI> dragPlayer;
  Sprite spPlayerDone;
  bool isDone = false;

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!Arrives(isDone, Within(tfPlayer, tfCheckDone, 0.25f))) return;
    dragPlayer->SetActiveDrag(false);
    viewPlayer->sprite = spPlayerDone;
    GlideTo(tfPlayer, tfCheckDone, 0.3f);  // Right in among the ice.
    RightAnswer();
  }

  SCENE_FIELDS(tfPlayer, tfCheckDone, viewPlayer, dragPlayer, spPlayerDone);
};
REGISTER_COMPONENT(Level_201);
