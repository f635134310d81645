#include "levels/common/mechanisms/drags/DecoyLevel.h"

// The dog puts up with anything but losing its bone.
class Level_36 : public DecoyLevel {
  static constexpr float kOutOfReach = 50;  // In the level's units.

  Ref<Button> theDog, theRock, theSpeaker, theTennisBall;
  Ref<Node> transformSkull;  // The bone.
  Ref<Node> transformDog;    // Marks the dog's mouth.
  Sprite Dog_happy, Dog_angry;
  bool isEnd = false;

  void Start() override {
    BaseLevel::Start();
    SetPicture(theDog, Dog_happy);
    WrongOnTap({theRock, theSpeaker, theTennisBall, theDog});
  }

  void RightAnswer() override {
    SetPicture(theDog, Dog_angry);
    BaseLevel::RightAnswer();
  }

  void OnEndDrag() {
    const float gap = glm::distance(transformSkull->LocalPosition(), transformDog->LocalPosition());
    if (isEnd || gap < kOutOfReach) return;
    isEnd = true;
    RightAnswer();
  }

  SCENE_FIELDS(theDog, theRock, theSpeaker, theTennisBall, transformSkull, transformDog, Dog_happy,
               Dog_angry);
  SCENE_METHODS(OnEndDrag);
};
REGISTER_COMPONENT(Level_36);
