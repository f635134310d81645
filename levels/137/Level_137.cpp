#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/FinishContact.h"

// The cat will not walk into the box, so the box goes over the cat.
class Level_137 : public BaseLevel {
 public:
  // The box has met the finish mark on the cat's spot.
  void CheckRightAnswer() {
    isDone = true;
    boxDrag->isCanActive = false;
    end->SetActive(false);
    tween::Move(boxDrag, end->Children().front()->Position(), 1).Then([this] { RightAnswer(); });
  }

  bool isDone = false;

 private:
  Ref<DragUI> boxDrag;
  Ref<Node> end;  // The finish mark; its first child is where the box comes to rest.
  Vec2 posStartBox{0};

  void Start() override {
    BaseLevel::Start();
    posStartBox = boxDrag->LocalPosition();
  }

  // Dragging the cat is wrong, and the box goes back to where it was as well.
  void WrongAnswer() override {
    if (isDone) return;
    BaseLevel::WrongAnswer();
    boxDrag->SetLocalPosition(posStartBox);
  }

  SCENE_FIELDS(boxDrag, end, isDone);
};
REGISTER_COMPONENT(Level_137);

class Level_137_Box : public FinishContact<Level_137, &Level_137::CheckRightAnswer> {};
REGISTER_COMPONENT(Level_137_Box);
