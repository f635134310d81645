#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A sheep will not go into the pen alone: led past the others, it gathers them into a flock that
// follows it, and a flock of five goes in. The wolf scatters them, and the level starts again.
class Level_222 : public RestartsOnWrong<BaseLevel> {
  Ref<Node> tfCheckDone;              // Inside the pen.
  std::vector<Ref<DragUI>> lsDragUI;  // The five sheep.
  bool isDone = false;
  int count = 0;  // Sheep gathered behind a leader.

  void Update() override {
    if (isDone || count > kFollowers) return;
    DragUI* leader = Dragged();
    if (!leader) return;
    for (const Ref<DragUI>& sheep : lsDragUI) {
      if (sheep == leader || !sheep->isCanActive || !Within(sheep, leader, kReach)) continue;
      sheep->SetActiveDrag(false);
      sheep->node()->SetParent(leader->node());  // Keeps its place in the world, behind the leader.
      ++count;
    }
    if (count < kFollowers || !Arrives(isDone, Within(leader, tfCheckDone, kReach))) return;
    leader->SetActiveDrag(false);
    RightAnswer();
  }

  // The first sheep of the list that is being dragged, if any.
  DragUI* Dragged() const {
    for (const Ref<DragUI>& sheep : lsDragUI) {
      if (sheep->isDraging) return sheep;
    }
    return nullptr;
  }

  static constexpr float kReach = 0.25f;  // World units, to join the flock and to enter the pen.
  static constexpr int kFollowers = 4;    // The leader and four more are the whole flock.

  SCENE_FIELDS(tfCheckDone, lsDragUI);
};
REGISTER_COMPONENT(Level_222);
