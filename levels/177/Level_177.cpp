#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/stories/RaceLevel.h"

// The turtle wins once the sand pit in the rabbit's lane has been dug into a hole, since a rabbit
// cannot pass a hole without diving in.
class Level_177 : public RaceLevel {
  static constexpr int kTapsToDig = 3;
  static constexpr float kCatchReach = 0.15f;  // From the rabbit's middle to the hole's mouth.

  Ref<Image> imgTrap;
  std::vector<Sprite> sprTraps;  // From flat sand to the open hole.
  Ref<Node> rabbitInHole;
  int countTrap = 0;

  void Start() override {
    RaceLevel::Start();
    imgTrap->node()->Get<Button>()->onClick.AddListener(this, [this] { OnClickTrap(); });
    ShowTrap();
  }

  // A rabbit in the hole stays there.
  void StartMove() override {
    isCanMoveRabbit = theRabbit->ActiveSelf();
    isCanMoveTurtle = true;
    RaceLevel::StartMove();
  }

  // Taps beyond the open hole still count, and change nothing.
  void OnClickTrap() {
    ++countTrap;
    if (countTrap < static_cast<int>(sprTraps.size())) ShowTrap();
  }

  void ShowTrap() { imgTrap->sprite = sprTraps[countTrap]; }

  void CheckAnswer() override {
    if (countTrap >= kTapsToDig && isCanMoveRabbit && Within(theRabbit, imgTrap, kCatchReach)) {
      isCanMoveRabbit = false;
      theRabbit->SetActive(false);
      rabbitInHole->SetActive(true);
    }
    RaceLevel::CheckAnswer();
  }

  // A lost race fills the hole in again.
  void ReturnToStart() override {
    RaceLevel::ReturnToStart();
    countTrap = 0;
    ShowTrap();
  }

  SCENE_FIELDS(imgTrap, sprTraps, rabbitInHole);
};
REGISTER_COMPONENT(Level_177);
