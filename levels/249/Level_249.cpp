#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/FinishPieces.h"

// A baby dragon breathes fire only after spicy food: six chillies light the candles.
class Level_249 : public EndsOnWin<BaseLevel> {
 public:
  // The fire after the chilli that makes `eaten` of them.
  // Each of the first chillies puffs the smoke bigger and warmer, so that more plainly helps.
  void Feed(int eaten) {
    if (eaten > kFull) return;
    tween::Kill(viewFire);
    tween::Kill(viewFire->node());
    if (eaten <= kWarm) {
      const float warmth = float(eaten) / kWarm;
      viewFire->node()->SetLocalScale(kPuffScale + (1 - kPuffScale) * warmth);
      tween::PunchScale(viewFire->node(), Vec2(kPuff), kPuffSeconds, 4);
      tween::Tint(viewFire, Lerp(smokeColor_, Color(), warmth), kPuffSeconds);
      return;
    }
    viewFire->color = Color();
    viewFire->node()->SetLocalScale(1);
    const Sprite* fires[] = {&spFire1, &spFire2, &spFire3};
    viewFire->sprite = *fires[eaten - kWarm - 1];
    viewFire->SetNativeSize();
    if (eaten == kFull) RightAnswer();
  }

 private:
  static constexpr int kWarm = 3;             // The chilli at which the smoke turns to sparks.
  static constexpr int kFull = 6;             // The chilli whose flame reaches the candles.
  static constexpr float kPuffScale = 0.55f;  // Of the warm smoke's size, after the first chilli.
  static constexpr float kPuff = 0.25f;
  static constexpr float kPuffSeconds = 0.35f;

  void Start() override {
    EndsOnWin::Start();
    smokeColor_ = viewFire->color;
  }

  Color smokeColor_;

  Ref<Image> viewFire;
  Sprite spFire1, spFire2, spFire3;

  SCENE_FIELDS(viewFire, spFire1, spFire2, spFire3);
};
REGISTER_COMPONENT(Level_249);

// The dragon's mouth. Each chilli is eaten at its first touch, and counts once.
class Level_249_Fire : public FinishPieces {
  void Arrive(Node* piece) override {
    piece->SetActive(false);
    onEat.Invoke();
    level->Feed(++count);
  }

  Ref<Level_249> level;
  Event<> onEat;  // For the scene: the dragon chews.
  int count = 0;

  SCENE_FIELDS(level, onEat);
};
REGISTER_COMPONENT(Level_249_Fire);
