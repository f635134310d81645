#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/gestures/FingersLevel.h"

// Twins, and neither may get her lollipop first: the two held-out hands are let go together. The
// tick shows between them, clear of the lollipops that land in their hands.
class Level_193 : public TicksAt<FingersLevel> {
 public:
  Level_193() : TicksAt(2) {}

 private:
  Ref<Node> objO1, objO2;  // A lollipop in each hand.
  std::vector<Ref<Animator>> hands, twins;

  void Pressed(int indexHold) override { hands[indexHold - 1]->Play("hold"); }
  // The twin whose hand was left empty sulks. Once won, the hands hop with their twins instead.
  void Lifted(int indexHold) override {
    if (isEnd) return;
    hands[indexHold - 1]->Stop();
    twins[2 - indexHold]->Play("frown");
  }
  void Succeed() override {
    objO1->SetActive(true);
    objO2->SetActive(true);
    RightAnswer();
  }

  SCENE_FIELDS(objO1, objO2, hands, twins);
};
REGISTER_COMPONENT(Level_193);
