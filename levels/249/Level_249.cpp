#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/FinishPieces.h"

// A baby dragon breathes fire only after spicy food: six chillies light the candles.
class Level_249 : public EndsOnWin<BaseLevel> {
 public:
  // The fire after the chilli that makes `eaten` of them.
  void Feed(int eaten) {
    if (eaten == kWarm) viewFire->color = Color();  // The grey smoke shows its sparks.
    if (eaten <= kWarm || eaten > kFull) return;
    const Sprite* fires[] = {&spFire1, &spFire2, &spFire3};
    viewFire->sprite = *fires[eaten - kWarm - 1];
    viewFire->SetNativeSize();
    if (eaten == kFull) RightAnswer();
  }

 private:
  static constexpr int kWarm = 3;  // The chilli at which the smoke turns to sparks.
  static constexpr int kFull = 6;  // The chilli whose flame reaches the candles.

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
