#include <utility>

#include "engine/base/RunState.h"
#include "levels/common/Level.h"

// The turtle reaches the flag by itself. Any help sends it back to the start.
class Level_98 : public BaseLevel {
  static constexpr float kReach = 0.34f;

  // Outlives the restart, so that the new turtle can say why it is back at the start.
  struct Fright {
    bool pending = false;
  };

  Ref<Node> turtleObj, finishObj, complaint;
  float speedTurtle = 0;  // World units a second.
  bool isRight = false;

  void Start() override {
    BaseLevel::Start();
    complaint->SetActive(std::exchange(RunState<Fright>().pending, false));
  }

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
    RunState<Fright>().pending = true;
    ResetLevel();
  }

  SCENE_FIELDS(turtleObj, finishObj, complaint, speedTurtle);
  SCENE_METHODS(OnClickEveryWhere);
};
REGISTER_COMPONENT(Level_98);
