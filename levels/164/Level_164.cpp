#include "engine/input/Input.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// Two people at a jeweller's counter, and the ring is gone. The masked man only looks the part: a
// shake of the phone knocks the ring out of the sweet lady's hat.
class Level_164 : public EndsOnWin<BaseLevel> {
 public:
  // The answer of a tap on the lady or her hat.
  void CheckAnswer() { Check(isShake); }

 private:
  static constexpr float kFallTo = -360;  // The ring's local y on the counter.
  static constexpr float kFallSeconds = 1;

  Ref<Button> thief, thief_2;
  Ref<Node> ring;
  Event<> onShake;  // The hat and the sack sway, as each shake begins.
  Vec3 shakeDir{0};
  bool isShake = false;
  bool wasShaken = false;

  void Start() override {
    BaseLevel::Start();
    thief_2->onClick.AddListener(this, [this] { WrongAnswer(); });
    thief->onClick.AddListener(this, [this] { CheckAnswer(); });
  }

  void Update() override {
    if (!isEnd) CheckShakeTrigger();
  }

  // Each frame of a shake sends the ring on towards the counter, at its full size.
  void CheckShakeTrigger() {
    shakeDir = Input::Acceleration();
    const bool shaken = IsShaken(kShake);
    if (shaken && !wasShaken) onShake.Invoke();
    wasShaken = shaken;
    if (!shaken) return;
    isShake = true;
    ring->SetActive(true);
    tween::Kill(ring);
    tween::MoveLocalY(ring, kFallTo, kFallSeconds);
    tween::Scale(ring, 1, kFallSeconds);
  }

  SCENE_FIELDS(thief, thief_2, ring, onShake);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_164);
