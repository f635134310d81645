#include "engine/controls/PointerRelay.h"
#include "levels/common/mechanisms/stories/RaceLevel.h"

// The turtle wins when the two bikes are swapped before the start.
class Level_80 : public RaceLevel {
 public:
  Level_80() { isEnd = true; }

 private:
  static constexpr float kReach = 0.5f;

  Ref<Node> bikeRabbit, bikeTurtle;
  Ref<Node> currTransform;  // The bike that is being dragged.
  Vec2 posStartRabbit{0}, posStartTurtle{0}, posStartBikeRabbit{0}, posStartBikeTurtle{0};
  bool isRightSwitch = false;  // The bikes are swapped.

  void Start() override {
    RaceLevel::Start();
    posStartRabbit = theRabbit->Position();
    posStartTurtle = theTurtle->Position();
    posStartBikeRabbit = bikeRabbit->Position();
    posStartBikeTurtle = bikeTurtle->Position();
  }

  void StartMove() override {
    if (currTransform) EndDrag();  // Another finger may still hold a bike.
    RaceLevel::StartMove();
    AllowDragging(false);
  }

  void MoveRacers() override {
    Advance(theRabbit, isRightSwitch ? speedTurtle : speedRabbit);
    Advance(bikeRabbit, speedRabbit);
    Advance(theTurtle, isRightSwitch ? speedRabbit : speedTurtle);
    Advance(bikeTurtle, speedTurtle);
  }

  void ReturnToStart() override {
    theRabbit->SetPosition(posStartRabbit);
    theTurtle->SetPosition(posStartTurtle);
    ParkBikes(false);
    AllowDragging(true);
  }

  void BeginDrag(Node* tran) { currTransform = tran; }

  // A drop anywhere but on the other rider gives both their own bikes back.
  void EndDrag() {
    if (!currTransform) return;
    const Ref<Node>& partner = currTransform->Name() == "BikeRabbit" ? theTurtle : theRabbit;
    ParkBikes(Distance(currTransform, partner) <= kReach);
    currTransform = nullptr;
  }

  void ParkBikes(bool swapped) {
    isRightSwitch = swapped;
    bikeRabbit->SetPosition(swapped ? posStartBikeTurtle : posStartBikeRabbit);
    bikeTurtle->SetPosition(swapped ? posStartBikeRabbit : posStartBikeTurtle);
  }

  void AllowDragging(bool allowed) {
    bikeRabbit->Get<PointerRelay>()->SetEnabled(allowed);
    bikeTurtle->Get<PointerRelay>()->SetEnabled(allowed);
  }

  SCENE_FIELDS(bikeRabbit, bikeTurtle);
  SCENE_METHODS(BeginDrag, EndDrag);
};
REGISTER_COMPONENT(Level_80);
