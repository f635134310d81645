#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/drags/Floor.h"

// The customer eats his soup once the hair is out of it, wherever it was dropped. The tap that wins
// is on his face, so the tick shows beside him, clear of his smile.
class Level_198 : public TicksAt<EndsOnWin<BaseLevel>> {
  // Along the foot of the counter, where a hair let go anywhere ends up.
  static constexpr Floor kFloor{.left = -250, .right = 250, .bottom = -445, .top = -445};

  Ref<Node> hair;
  bool isHair = false;

  // Out of the card, and so above the whole scene; then down to the floor, so that it is neither
  // left over the buttons nor seen to cling to him.
  void OnEndDragHair() {
    hair->SetParent(node());
    hair->SetAsLastSibling();
    isHair = true;
    FallToFloor(hair, kFloor);
  }

  void CheckAnswer() { Check(isHair); }

  SCENE_FIELDS(hair);
  SCENE_METHODS(OnEndDragHair, CheckAnswer);
};
REGISTER_COMPONENT(Level_198);
