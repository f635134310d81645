#include "core/toolbox/Helper.h"
#include "levels/common/mechanisms/drags/DropTests.h"
#include "levels/common/mechanisms/words/WordLevel.h"

// A car drives round and round, until the question's "stop" is put in its way.
class Level_82 : public WordLevel {
  static constexpr float kOutOfSight = 150;  // Beyond the card's edge.
  static constexpr float kRoadBottom = -300, kRoadTop = -180;
  static constexpr float kReach = 0.5f;  // World units.
  static constexpr float kSignAhead = 150, kSignMargin = 50, kSignSeconds = 0.3f;

  Ref<Node> theCar, StopText;
  float speed = 0;    // World units a second.
  bool isEnd = true;  // The car stands, before it starts as well as after.
  Event<> onMiss;     // Also before the car starts, when no wrong mark is given.

  void Start() override {
    WordLevel::Start();
    StartRoutine(Helper::StartAction([this] { isEnd = false; }, 1));
  }

  void Update() override {
    if (isEnd) return;
    theCar->Translate({speed * Time::Delta(), 0});
    const Rect card = PlayArea();
    if (theCar->LocalPosition().x >= card.max.x + kOutOfSight) {
      theCar->SetLocalX(card.min.x - kOutOfSight);
    }
    CheckAnswer();
  }

  void EndDrag(Node*) {
    if (!isEnd) CheckAnswer();
  }

  void CheckAnswer() {
    const float y = StopText->LocalPosition().y;
    if (y >= kRoadBottom && y <= kRoadTop && Distance(theCar, StopText) <= kReach) RightAnswer();
  }

  void RightAnswer() override {
    isEnd = true;
    StandSignAhead();
    WordLevel::RightAnswer();
  }

  // The sign's post stands in the road just before the bumper, not through the car.
  void StandSignAhead() {
    const float ahead = theCar->LocalPosition().x + kSignAhead;
    tween::MoveLocalX(StopText, std::min(ahead, PlayArea().max.x - kSignMargin), kSignSeconds);
  }

  void WrongAnswer() override {
    if (!IsSolved()) onMiss.Invoke();
    if (!isEnd) WordLevel::WrongAnswer();
  }

  SCENE_FIELDS(theCar, StopText, speed, onMiss);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_82);
