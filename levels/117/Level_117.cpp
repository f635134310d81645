#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/stories/RaceLevel.h"

// The turtle plods while its hat covers its eyes. With the hat taken well away before the start,
// it sees the flag and overtakes the rabbit.
class Level_117 : public RaceLevel {
 public:
  Level_117() { isEnd = true; }

 private:
  static constexpr float kSpringSeconds = 0.25f;

  Ref<Node> theMu;
  float disRight = 1;  // World units between the hat and the turtle for the hat to be off.
  Vec2 hatOnHead_{0};  // The hat's place on the turtle.

  void Start() override {
    RaceLevel::Start();
    hatOnHead_ = theMu->LocalPosition();
  }

  // The hat is judged at each start: one taken off during a race counts from the next.
  void StartMove() override {
    isCanMoveTurtle = true;
    if (Beyond(theMu, theTurtle, disRight)) {
      LeaveHatOnTrack();
      isCanMoveTurtle = false;
    }
    RaceLevel::StartMove();
  }

  void MoveRacers() override {
    Advance(theRabbit, speedRabbit);
    Advance(theTurtle, isCanMoveTurtle ? speedTurtle : speedTurtle + 2 * speedRabbit);
  }

  // A hat dropped well away stays there; one dropped near the turtle slips back onto its head.
  void DropHat() {
    if (Beyond(theMu, theTurtle, disRight)) return LeaveHatOnTrack();
    tween::Kill(theMu);
    theMu->SetParent(theTurtle);
    tween::MoveLocal(theMu, hatOnHead_, kSpringSeconds);
  }

  // Off the turtle, the hat lies in the level, where it stays as it looks, and goes with it.
  void LeaveHatOnTrack() {
    if (theMu->Parent() != node()) theMu->SetParent(node());
  }

  SCENE_FIELDS(theMu, disRight);
  SCENE_METHODS(DropHat);
};
REGISTER_COMPONENT(Level_117);
