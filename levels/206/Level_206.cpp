#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The sun will not set, but a sun with a bite out of it is a moon.
class Level_206 : public EndsOnWin<BaseLevel> {
  Ref<DragUI> dragSun;
  Ref<Image> bgHide, viewSun;
  Sprite spMoon;
  Ref<Node> tfCheckDone;  // The dinosaur's open mouth.
  bool isDone = false;
  Vec2 posSun{0};

  void Start() override {
    BaseLevel::Start();
    posSun = dragSun->Position();
  }

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!Arrives(isDone, Within(dragSun, tfCheckDone, 0.15f))) return;
    dragSun->SetActiveDrag(false);
    viewSun->sprite = spMoon;
    viewSun->SetNativeSize();
    tween::Move(dragSun, posSun, 1).Then([this] {
      bgHide->color = Color{0, 0, 0, 0.5f};
      RightAnswer();
    });
  }

  SCENE_FIELDS(dragSun, bgHide, viewSun, spMoon, tfCheckDone);
};
REGISTER_COMPONENT(Level_206);
