#include "levels/common/Level.h"

// The quiz master looks stern, but accepts any reply.
class Level_10 : public BaseLevel {
  Ref<Button> veryGood, veryCool, goodGood, betterThan;

  void Start() override {
    BaseLevel::Start();
    RightOnTap({veryGood, veryCool, goodGood, betterThan});
  }

  SCENE_FIELDS(veryGood, veryCool, goodGood, betterThan);
};
REGISTER_COMPONENT(Level_10);
