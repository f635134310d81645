#include "levels/common/mechanisms/gestures/HoldLevel.h"

// The cat drops off when its eyes are kept covered.
class Level_29 : public HoldLevel {
 public:
  Level_29() : HoldLevel(1) {}

 private:
  Ref<Image> theCat;
  Sprite theCatOpenEye, theCatCloseEye;

  void Start() override {
    BaseLevel::Start();
    theCat->sprite = theCatOpenEye;
  }

  void RightAnswer() override {
    theCat->sprite = theCatCloseEye;
    HoldLevel::RightAnswer();
  }

  SCENE_FIELDS(theCat, theCatOpenEye, theCatCloseEye);
};
REGISTER_COMPONENT(Level_29);
