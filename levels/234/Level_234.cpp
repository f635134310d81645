#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/Floor.h"

// The elephant cries over a thorn in its foot; pulled well away, the thorn is out and drops onto
// the grass, and the tick shows on the foot. Bananas, a bucket and a ball start the level again.
class Level_234 : public RestartsOnWrong<BaseLevel> {
 public:
  void RightAnswer() override {
    if (!isEnd) WrongRightEffect::Instance()->NextAt(tfCheckLock->Position());
    RestartsOnWrong::RightAnswer();
  }

 private:
  Ref<DragUI> dragUI1;    // The thorn.
  Ref<Node> tfCheckLock;  // Where it sticks in the foot.
  bool isDone1 = false;

  // The grass in front of the elephant, below its feet.
  static constexpr Floor kGrass{.left = -330, .right = 330, .bottom = -460, .top = -175};

  // While the thorn may still be dragged.
  void Update() override {
    if (!dragUI1->isCanActive || !Arrives(isDone1, Away(dragUI1, tfCheckLock, 0.5f))) return;
    dragUI1->SetActiveDrag(false);
    FallToFloor(dragUI1->node(), kGrass);
    RightAnswer();
  }

  SCENE_FIELDS(dragUI1, tfCheckLock);
};
REGISTER_COMPONENT(Level_234);
