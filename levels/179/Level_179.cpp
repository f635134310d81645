#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/stories/RaceLevel.h"

// The finish slides down its post. With its top below the rabbit, the rabbit bounds on over it and
// only the turtle crosses.
class Level_179 : public TicksAt<RaceLevel> {
  static constexpr float kLowest = -250, kHighest = 75;  // The line's local heights.
  static constexpr float kReach = 0.1f;       // World units across which a racer crosses the line.
  static constexpr float kRabbitStops = 290;  // Local x where a rabbit that missed the line halts.

  Ref<Node> posEnd_Top;
  bool rabbitPast_ = false;  // The rabbit has gone by the line without crossing it.

  void StartMove() override {
    isCanMoveRabbit = isCanMoveTurtle = true;
    RaceLevel::StartMove();
  }

  void MoveRacers() override {
    RaceLevel::MoveRacers();
    posEnd->SetLocalY(std::clamp(posEnd->LocalPosition().y, kLowest, kHighest));
    if (isCanMoveRabbit && theRabbit->LocalPosition().x >= kRabbitStops) {
      isCanMoveRabbit = false;
      theRabbit->Get<Animator>()->Play("tire");
    }
  }

  // Once the rabbit has gone by, the line may be raised again: the turtle's crossing still counts.
  void CheckAnswer() override {
    const float line = posEnd->Position().x;
    const bool acrossRabbitLane = posEnd_Top->Position().y >= theRabbit->Position().y;
    if (theRabbit->Position().x > line + kReach) rabbitPast_ = true;
    if (acrossRabbitLane && !rabbitPast_ && std::abs(theRabbit->Position().x - line) <= kReach) {
      isEnd = true;
      WrongAnswer();
    } else if ((!acrossRabbitLane || rabbitPast_) &&
               std::abs(theTurtle->Position().x - line) <= kReach) {
      isEnd = true;
      RightAnswer();
    }
  }

  void AfterLoss() override { ResetLevel(); }

  SCENE_FIELDS(posEnd_Top);
};
REGISTER_COMPONENT(Level_179);
