#include "levels/common/mechanisms/RaceLevel.h"

// The turtle wins while a finger holds the rabbit down.
class Level_51 : public RaceLevel {
  Ref<Node> posStartRabbit, posStartTurtle;
  bool isCanMoveRabbit = false, isCanMoveTurtle = false;

  void StartMove() override {
    isCanMoveRabbit = isCanMoveTurtle = true;
    RaceLevel::StartMove();
  }

  void MoveRacers() override {
    if (isCanMoveRabbit) Advance(theRabbit, speedRabbit);
    if (isCanMoveTurtle) Advance(theTurtle, speedTurtle);
  }

  void ReturnToStart() override {
    theRabbit->SetLocalPosition(posStartRabbit->LocalPosition());
    theTurtle->SetLocalPosition(posStartTurtle->LocalPosition());
  }

  void OnPointerDown() { isCanMoveRabbit = false; }
  // Before the start, this is a false start: the rabbit runs off alone.
  void OnPointerUp() { isCanMoveRabbit = true; }

  SCENE_FIELDS(posStartRabbit, posStartTurtle);
  SCENE_METHODS(OnPointerDown, OnPointerUp);
};
REGISTER_COMPONENT(Level_51);
