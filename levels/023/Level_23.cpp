#include "levels/common/Level.h"
#include "levels/common/mechanisms/taps/Ring.h"

// The dot of the duck's question mark is smaller than any bubble.
class Level_23 : public BaseLevel {
  Ref<Button> theDot;
  Ref<Image> successImg;

  void Start() override {
    BaseLevel::Start();
    theDot->onClick.AddListener(this,
                                [this] { DrawRing(successImg).Then([this] { RightAnswer(); }); });
  }

  SCENE_FIELDS(theDot, successImg);
};
REGISTER_COMPONENT(Level_23);
