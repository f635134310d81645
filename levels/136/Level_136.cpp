#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/gestures/FingersLevel.h"

// Each child smiles only while it is tickled, and the photo is taken when a finger lets go. The
// tick shows beside the camera, clear of the children.
class Level_136 : public TicksAt<FingersLevel> {
 public:
  Level_136() : TicksAt(3) {}

 private:
  std::vector<Ref<Animator>> kids;  // Tickled by fingers 1, 2 and 3.

  void Pressed(int indexHold) override { kids[indexHold - 1]->Play("smile"); }
  void Lifted(int indexHold) override {
    if (!isEnd) kids[indexHold - 1]->Play("frown");
  }

  SCENE_FIELDS(kids);
};
REGISTER_COMPONENT(Level_136);
