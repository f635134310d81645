#include "levels/common/mechanisms/stories/PrincessLevel.h"

// The princess wakes when both curtains are open, or when the clock is wound on past half past
// nine.
class Level_64 : public PrincessLevel {
  static constexpr float kLateMorning = 70;  // The short hand's angle.

  Ref<Button> theWater;
  Ref<Node> AA;  // Marks the direction in which the clock was last wound.

  void Start() override {
    PrincessLevel::Start();
    WrongOnTap({theWater});
  }

  void LateUpdate() override {
    const std::optional<Vec2> direction = WindClock(0.3f);
    if (!direction) return;
    AA->SetPosition(-(center->Position() + *direction));
    if (kimNgan->Angle() <= kLateMorning) Wake();
  }

  void OnEndDrag(bool isLeft) override {
    PrincessLevel::OnEndDrag(isLeft);
    if (countSwipe > 1) Wake();
  }

  void Wake() {
    GetUp();
    RightAnswer();
  }

  SCENE_FIELDS(theWater, AA);
};
REGISTER_COMPONENT(Level_64);
