#include "levels/common/mechanisms/DecoyLevel.h"
#include "levels/common/mechanisms/Pinch.h"

// The cat is not afraid of a mouse, until that has been pinched larger.
class Level_69 : public DecoyLevel {
  Ref<Button> btMouse, btCat;
  float maxScale = 0.8f;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({btMouse, btCat});
    StartRoutine(WhenGrown(btMouse->node(), maxScale, [this] { RightAnswer(); }));
  }

  void OnDisable() override { StopAllRoutines(); }

  SCENE_FIELDS(btMouse, btCat, maxScale);
};
REGISTER_COMPONENT(Level_69);
