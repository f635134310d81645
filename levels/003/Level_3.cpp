#include "levels/common/mechanisms/taps/TutorialLevel.h"

// Four small cars drive to and fro. The big one is parked, so it burns nothing.
class Level_3 : public TutorialLevel {
  using Path = std::vector<Ref<Node>>;  // The near end, then the far end, as the car's siblings.

  Ref<Button> car0, car1, car2, car3, car4;
  Path moveCar1, moveCar2, moveCar3, moveCar4;

  void Start() override {
    BaseLevel::Start();
    RightOnTap({car0});
    WrongOnTap({car1, car2, car3, car4});
  }

  void StartLevel() override {
    BaseLevel::StartLevel();
    Shuttle(car1, moveCar1[1], moveCar1[0], 2);
    Shuttle(car2, moveCar2[1], moveCar2[0], 3);
    Shuttle(car3, moveCar3[1], moveCar3[0], 3);
    Shuttle(car4, moveCar4[1], moveCar4[0], 4);
    KeepPointingAt(car0);
  }

  // Drives to one end, turns round and makes for the other, for ever.
  static void Shuttle(Ref<Button> car, Ref<Node> ahead, Ref<Node> behind, float legSeconds) {
    tween::MoveLocal(car, ahead->LocalPosition(), legSeconds).Then([=] {
      car->SetLocalScale(car->LocalScale() * Vec2(-1, 1));
      Shuttle(car, behind, ahead, legSeconds);
    });
  }

  SCENE_FIELDS(car0, car1, car2, car3, car4, moveCar1, moveCar2, moveCar3, moveCar4);
};
REGISTER_COMPONENT(Level_3);
