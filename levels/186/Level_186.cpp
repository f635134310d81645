#include "engine/input/Input.h"
#include "levels/common/mechanisms/stories/PenaltyLevel.h"

// The bear saves every kick, diving whichever way the ball goes, unless a finger on its tummy
// keeps it giggling on the spot. The middle is always saved.
class Level_186 : public PenaltyLevel {
  static constexpr float kGiggleAfterSeconds = 0.6f;
  Ref<Node> toPosLeft, toPosCenter, toPosRight;
  Ref<Image> imgLeft, imgCenter, imgRight;
  bool isDone = false;         // The bear is held.
  bool isHoleDenfend = false;  // It was held when the ball was kicked.

  void Update() override {
    PenaltyLevel::Update();
    if (Input::KeyPressed(Key::A)) OnPointDown();
    if (Input::KeyReleased(Key::A)) OnPointUp();
  }

  void OnPointDown() { Hold(true); }
  void OnPointUp() { Hold(false); }

  // A tap, too short to see the giggle, still leaves the bear giggling a moment: the clue.
  void Hold(bool held) {
    if (isDone == held) return;
    isDone = held;
    Animator* keeper = imgCenter->node()->Get<Animator>();
    if (held) return keeper->Play("giggle");
    After(kGiggleAfterSeconds, [this, keeper] {
      if (!isDone) keeper->Play("sway");
    });
  }

  void OnclickShoot(int index) {
    if (index < 0 || index > 2 || !TakeKick()) return;
    if (index == 1) return Kick(toPosCenter, false);
    isHoleDenfend = isDone;
    Image* side = index == 0 ? imgLeft : imgRight;
    if (!isHoleDenfend) {
      imgCenter->color = {1, 1, 1, 0};
      side->color = {1, 1, 1, 1};
      side->node()->Get<Animator>()->Play("dive");
    }
    Kick(index == 0 ? toPosLeft : toPosRight, isHoleDenfend);
  }

  SCENE_FIELDS(toPosLeft, toPosCenter, toPosRight, imgLeft, imgCenter, imgRight);
  SCENE_METHODS(OnPointDown, OnPointUp, OnclickShoot);
};
REGISTER_COMPONENT(Level_186);
