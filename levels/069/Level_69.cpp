#include "levels/common/mechanisms/drags/DecoyLevel.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// The cat is not afraid of a mouse, until that has been pinched larger.
class Level_69 : public DecoyLevel {
  Ref<Button> btMouse, btCat;
  float maxScale = 0.8f;
  float scaleWhenPressed = 0;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({btMouse, btCat});
    StartRoutine(WhenGrown(btMouse->node(), maxScale, [this] { RightAnswer(); }));
  }

  void OnDisable() override { StopAllRoutines(); }

  void OnPressMouse() { scaleWhenPressed = btMouse->LocalScale().x; }

  // The fingers of a pinch end drags too, but they have changed the mouse's size.
  void OnEndDragMouse() {
    if (btMouse->LocalScale().x == scaleWhenPressed) WrongAnswer();
  }

  SCENE_FIELDS(btMouse, btCat, maxScale);
  SCENE_METHODS(OnPressMouse, OnEndDragMouse);
};
REGISTER_COMPONENT(Level_69);
