#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The loose brick, dropped at the mouse hole, slides in and shuts the mouse out.
class Level_195 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.2f;
  static constexpr float kSlideSeconds = 0.7f;  // Even while the game is paused.

  Ref<DragUI> gachDrag;  // The brick.
  Ref<Node> posEnd;      // The hole.
  bool isDone = false;

  // Once in place, the brick still takes touches, but a drop on it no longer counts.
  void OnEndDragGach() {
    if (!Arrives(isDone, Within(gachDrag, posEnd, kReach))) return;
    gachDrag->isCanActive = false;
    GlideTo(gachDrag, posEnd, kSlideSeconds).Unscaled().Then([this] { RightAnswer(); });
  }

  SCENE_FIELDS(gachDrag, posEnd);
  SCENE_METHODS(OnEndDragGach);
};
REGISTER_COMPONENT(Level_195);
