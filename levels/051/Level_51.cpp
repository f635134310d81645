#include "levels/common/mechanisms/stories/RaceLevel.h"

// The turtle wins while a finger holds the rabbit down.
class Level_51 : public RaceLevel {
  bool isHeld_ = false;  // A finger is on the rabbit, perhaps since before the start.

  void StartMove() override {
    isCanMoveRabbit = !isHeld_;
    isCanMoveTurtle = true;
    RaceLevel::StartMove();
  }

  void OnPointerDown() {
    isHeld_ = true;
    isCanMoveRabbit = false;
  }

  // Before the start, this is a false start: the rabbit runs off alone.
  void OnPointerUp() {
    isHeld_ = false;
    isCanMoveRabbit = true;
  }

  SCENE_METHODS(OnPointerDown, OnPointerUp);
};
REGISTER_COMPONENT(Level_51);
