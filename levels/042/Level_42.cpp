#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

struct Torch {
  bool isFired = false;
  Ref<Node> posSetFire;  // Where the loose flame is dropped.
  Ref<Node> fire;

  RECORD_FIELDS(posSetFire, fire);
};

// One loose flame lights one torch, and a tilt passes its fire on. From either end it runs along
// the whole row, so only the middle torch can light exactly one other.
class Level_42 : public BaseLevel {
  static constexpr int kLeft = 0, kMiddle = 1, kRight = 2;
  static constexpr float kReach = 0.2f;
  static constexpr float kTiltThreshold = 0.5f;
  static constexpr float kTurnSeconds = 0.5f;

  std::vector<Torch> torchs;
  Ref<Node> fireObj;
  bool isEnd = false;
  bool isFired = false;
  int indexFired = 0;

  void OnDragFire() {
    for (int i = kLeft; i <= kRight && !isFired; ++i) {
      Torch& torch = torchs[i];
      if (torch.isFired || Distance(torch.posSetFire, fireObj) > kReach) continue;
      torch.isFired = isFired = true;
      torch.fire->SetActive(true);
      fireObj->SetActive(false);
      indexFired = i;
    }
  }

  void Update() override {
    if (isFired && !isEnd) ControllFire(indexFired, Tilt());
  }

  void ControllFire(int indexTorch, Vec3 dir) {
    const int side = dir.x >= kTiltThreshold ? 1 : dir.x <= -kTiltThreshold ? -1 : 0;
    const int neighbour = indexTorch + side;
    if (side != 0 && neighbour >= kLeft && neighbour <= kRight) {
      isEnd = true;
      Lean(indexTorch, side).Then([this, indexTorch, neighbour] { Pass(indexTorch, neighbour); });
    } else if (indexTorch != kMiddle) {
      Lean(indexTorch, side);
    }
  }

  // `side` is -1 for left, 1 for right and 0 for upright.
  Tween Lean(int indexTorch, int side) {
    Node* fire = torchs[indexTorch].fire;
    tween::Kill(fire);
    return tween::Rotate(fire, side * -90.f, kTurnSeconds);
  }

  void Pass(int from, int to) {
    const Tween straighten = Lean(from, 0);
    if (from == kMiddle) {
      torchs[to].fire->SetActive(true);
      RightAnswer();
      return;
    }
    for (const Torch& torch : torchs) torch.fire->SetActive(true);
    straighten.Then([this] {
      WrongAnswer();
      ResetLevel();
    });
  }

  SCENE_FIELDS(torchs, fireObj);
  SCENE_METHODS(OnDragFire);
};
REGISTER_COMPONENT(Level_42);
