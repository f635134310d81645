#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The rooster wakes at sunrise, and the sun cannot rise with a brick on it.
class Level_170 : public EndsOnWin<BaseLevel> {
  Ref<Node> gach, checkGachOut;  // The brick, and where it lies on the sun.
  Ref<DragUI> sun;
  Ref<Node> checkSun;  // The height of sunrise.
  Ref<Node> chickenIdle, chickenWakeUp;
  bool isGachOut = false;

  void Start() override {
    EndsOnWin::Start();
    sun->isCanActive = false;  // Held down until the brick is off.
  }

  void Update() override {
    if (isEnd || sun->node()->Position().y < checkSun->Position().y) return;
    RightAnswer();  // Sets isEnd.
    chickenIdle->SetActive(false);
    chickenWakeUp->SetActive(true);
  }

 public:
  // At each step of the brick's drag.
  void GachOutHanlde() {
    if (!Beyond(gach, checkGachOut, 0.15f)) return;
    isGachOut = true;
    sun->isCanActive = true;
  }

  SCENE_FIELDS(gach, checkGachOut, sun, checkSun, chickenIdle, chickenWakeUp);
  SCENE_METHODS(GachOutHanlde);
};
REGISTER_COMPONENT(Level_170);
