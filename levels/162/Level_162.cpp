#include "engine/input/Input.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/answers/TypedNumberLevel.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// The chest stands on its lid, so it cannot open until the phone is turned over. Then its lid drops
// open and the key slides out, with its number on the tag; once the phone is the right way up
// again, the open chest turns over onto its feet, so that it is seen as a chest either way. The
// tick shows above the key, clear of its tag.
class Level_162 : public TicksAt<TypedNumberLevel> {
 public:
  Level_162() : TicksAt(12) {}

 private:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kRightingSeconds = 0.3f;

  Ref<Image> chestImg;
  Sprite iconChestOpen;
  Ref<Node> TransformKey, EndKeyMove;
  Event<> onTurned;    // The chest has come open, while the phone is still upside down.
  Vec3 dir{0};         // The last reading, no longer than 1.
  bool isEnd = false;  // The chest is open.
  bool isRighted = false;

  void Update() override {
    if (!isEnd) return Acceleration();
    if (!isRighted && !IsUpsideDown()) {
      isRighted = true;
      tween::Scale(chestImg->node(), Vec2{1}, kRightingSeconds).SetEase(Ease::InOutSine);
    }
  }

  void Acceleration() {
    dir = Tilt();
    if (!IsUpsideDown()) return;
    isEnd = true;
    chestImg->sprite = iconChestOpen;
    TransformKey->SetActive(true);
    tween::MoveLocal(TransformKey, EndKeyMove->LocalPosition(), kSlideSeconds)
        .SetEase(Ease::Linear);
    onTurned.Invoke();
  }

  // Before the key is out, the number is a guess.
  bool IsReady() const override { return isEnd; }

  SCENE_FIELDS(chestImg, iconChestOpen, TransformKey, EndKeyMove, onTurned);
};
REGISTER_COMPONENT(Level_162);
