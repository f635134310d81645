#include "levels/common/mechanisms/answers/StepperLevel.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Two feet stick out, but the boy shares his blanket with a dog: six legs.
class Level_176 : public StepperLevel {
 public:
  Level_176() : StepperLevel(6, Stepper::kSigned) {}

 private:
  static constexpr float kPulledBack = 0.05f;  // World units from where the blanket lay.

  Ref<Node> cheObj;  // The blanket.
  Vec2 posStartChe;
  bool isDone = false;

  void Start() override {
    StepperLevel::Start();
    posStartChe = cheObj->Position();
  }

  void Update() override {
    Arrives(isDone, glm::distance(posStartChe, cheObj->Position()) >= kPulledBack);
  }

  // Before the blanket has moved, any count is a guess.
  bool IsAllInView() const override { return isDone; }

  SCENE_FIELDS(cheObj);
};
REGISTER_COMPONENT(Level_176);
