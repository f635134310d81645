#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A firework is lit at its tail: the candle's flame does it, not a launch button.
class Level_172 : public EndsOnWin<BaseLevel> {
  Ref<Node> fire, tfCheckDone, tfRocket;  // tfCheckDone is the rocket's tail.
  Ref<DragUI> dragFire;
  bool isDone = false;

  void Update() override {
    if (!Arrives(isDone, Within(tfCheckDone, fire, 0.5f))) return;
    dragFire->SetActiveDrag(false);
    GlideOnto(fire, tfCheckDone, 0.5f,
              [this] { tween::MoveLocalY(tfRocket, 100, 0.5f).Then([this] { RightAnswer(); }); });
  }

  SCENE_FIELDS(fire, tfCheckDone, tfRocket, dragFire);
};
REGISTER_COMPONENT(Level_172);
