#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Mum drives off once the boy in the back has done up his belt. The horn and the start button
// start the level again.
class Level_233 : public RestartsOnWrong<BaseLevel> {
  Ref<DragUI> dragUI1;    // The buckle.
  Ref<Node> tfCheckLock;  // The clip beside the boy.
  bool isDone1 = false;

  void Update() override {
    if (!dragUI1->isCanActive || !Arrives(isDone1, Within(dragUI1, tfCheckLock, 0.2f))) return;
    dragUI1->SetPosition(tfCheckLock->Position());
    dragUI1->SetActiveDrag(false);
    RightAnswer();
  }

  SCENE_FIELDS(dragUI1, tfCheckLock);
};
REGISTER_COMPONENT(Level_233);
