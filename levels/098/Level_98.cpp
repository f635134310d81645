#include "levels/common/Level.h"

// The turtle reaches the flag by itself. Any help sends it back to the start.
class Level_98 : public BaseLevel {
  static constexpr float kReach = 0.34f;

  Ref<Node> turtleObj, finishObj;
  float speedTurtle = 0;  // World units a second.
  bool isRight = false;

  void Update() override {
    if (isRight) return;
    turtleObj->Translate({speedTurtle * Time::Delta(), 0});
    if (Distance(turtleObj, finishObj) <= kReach) RightAnswer();
  }

  void RightAnswer() override {
    BaseLevel::RightAnswer();
    isRight = true;
  }

  void OnClickEveryWhere() {
    if (isRight) return;  // A restart now would throw the win away.
    WrongAnswer();
    ResetLevel();
  }

  SCENE_FIELDS(turtleObj, finishObj, speedTurtle);
  SCENE_METHODS(OnClickEveryWhere);
};
REGISTER_COMPONENT(Level_98);
