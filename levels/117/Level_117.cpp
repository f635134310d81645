#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/Floor.h"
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

  // Off the turtle, the hat lies in the level and goes with it. Let go above the track or beside
  // the stand, it stays; let go where the racers would run through it, it falls onto the grass
  // beside the start button, clear of them and well away from the turtle.
  void LeaveHatOnTrack() {
    if (theMu->Parent() != node()) theMu->SetParent(node());
    const float y = theMu->LocalPosition().y;
    if (y > kGrassTop && y < kTrackTop) FallToFloor(theMu, kGrass);
  }

  // The hat's middle between these heights puts it over a racer.
  static constexpr float kTrackTop = 130, kGrassTop = -400;
  static constexpr Floor kGrass{.left = 230, .right = 250, .bottom = -420, .top = kGrassTop};

  SCENE_FIELDS(theMu, disRight);
  SCENE_METHODS(DropHat);
};
REGISTER_COMPONENT(Level_117);
