#include "levels/common/mechanisms/BrokenKeypadLevel.h"
#include "levels/common/mechanisms/Ring.h"

// x is to be found, not worked out: it is right there on the blackboard.
class Level_89 : public BrokenKeypadLevel {
  Ref<Button> btX;
  Ref<Image> successImg;

  void Start() override {
    BrokenKeypadLevel::Start();
    btX->onClick.AddListener(this,
                             [this] { DrawRing(successImg).Then([this] { RightAnswer(); }); });
  }

  SCENE_FIELDS(btX, successImg);
};
REGISTER_COMPONENT(Level_89);
