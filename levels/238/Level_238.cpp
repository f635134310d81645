#include <utility>

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Nobody is home and the dog sleeps on the key: fed, it wakes, trots off and leaves the key for the
// door.
class Level_238 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.2f;
  static constexpr float kOnDog = 0.55f;  // From the dog's middle: a drop anywhere on it feeds it.

  Ref<DragUI> dragUI1, dragUI2;  // The key; the bone.
  Ref<Node> tfCheckEat, tfCheckLock, tfCheckEnd;
  Ref<Node> sit, objKey;
  Ref<Node> zzz;  // The dog's snores, which stop when it wakes.
  Ref<Image> dogLook;
  Sprite dogAwake;
  bool isDone1 = false, isDone2 = false, isFed = false;

  void Update() override {
    if (!isDone1) {
      // Held to its mouth is enough; anywhere else on the dog, the bone must be let go.
      if (dragUI2->isCanActive && Within(dragUI2, tfCheckEat, kReach)) Feed();
      return;
    }
    if (!dragUI1->isCanActive) return;
    if (!Arrives(isDone2, Within(dragUI1, tfCheckLock, kReach))) return;
    dragUI1->SetActiveDrag(false);
    RightAnswer();
  }

  void Feed() {
    if (std::exchange(isFed, true)) return;
    SeatOn(dragUI2, tfCheckEat);  // In its mouth, and carried off with it.
    dragUI2->SetActiveDrag(false);
    zzz->SetActive(false);
    if (auto* animator = sit->Get<Animator>()) animator->Stop();  // No snore to undo the walk.
    dogLook->sprite = dogAwake;
    tween::MoveLocal(sit, tfCheckEnd->LocalPosition(), 1);
    tween::Scale(sit, 0.25f, 1).Then([this] {
      objKey->SetActive(true);
      isDone1 = true;
    });
  }

  // The bell and the knocker find nobody home, and the street starts over, until the door opens.
  void WrongAnswer() override {
    EndsOnWin::WrongAnswer();
    RestartSoon();
  }

 public:
  // Let go of anywhere on the dog, the bone is taken all the same.
  void DropBone() {
    if (!isFed && Within(dragUI2, sit, kOnDog)) Feed();
  }

 private:
  SCENE_FIELDS(dragUI1, dragUI2, tfCheckEat, tfCheckLock, tfCheckEnd, sit, objKey, zzz, dogLook,
               dogAwake);
  SCENE_METHODS(DropBone);
};
REGISTER_COMPONENT(Level_238);
