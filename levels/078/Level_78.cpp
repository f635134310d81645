#include "levels/common/mechanisms/answers/BrokenKeypadLevel.h"

// The sum is the bus's number, which can be dragged into the display.
class Level_78 : public BrokenKeypadLevel {
  static constexpr float kReach = 0.5f;

  Ref<Node> the78, theTextAnswer;
  Vec2 posStartThe78{0};

  void Start() override {
    BrokenKeypadLevel::Start();
    posStartThe78 = the78->Position();
  }

  void EndDrag() {
    if (Distance(the78, theTextAnswer) > kReach) return the78->SetPosition(posStartThe78);
    the78->SetPosition(theTextAnswer->Position());
    RightAnswer();
  }

  SCENE_FIELDS(the78, theTextAnswer);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_78);
