#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The elephant cries over a thorn in its foot; pulled well away, the thorn is out. Bananas, a
// bucket and a ball start the level again.
class Level_234 : public RestartsOnWrong<BaseLevel> {
  Ref<DragUI> dragUI1;    // The thorn.
  Ref<Node> tfCheckLock;  // Where it sticks in the foot.
  bool isDone1 = false;

  // While the thorn may still be dragged.
  void Update() override {
    if (!dragUI1->isCanActive || !Arrives(isDone1, Away(dragUI1, tfCheckLock, 0.5f))) return;
    dragUI1->SetActiveDrag(false);
    RightAnswer();
  }

  SCENE_FIELDS(dragUI1, tfCheckLock);
};
REGISTER_COMPONENT(Level_234);
