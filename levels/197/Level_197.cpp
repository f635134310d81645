#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// There is no green dog until the blue one and the yellow one are dropped together.
class Level_197 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.2f;

  Ref<Button> blueDog, yellowDog;
  Sprite greenDogSpr;
  bool isDone = false;

  // The dropped dog goes into the other, which turns green.
  void OnEndDragDog(bool isBlueDog) {
    if (!Arrives(isDone, Within(blueDog, yellowDog, kReach))) return;
    Button* dropped = isBlueDog ? blueDog.Pointer() : yellowDog.Pointer();
    Button* kept = isBlueDog ? yellowDog.Pointer() : blueDog.Pointer();
    dropped->node()->SetActive(false);
    SetPicture(kept, greenDogSpr);
  }

  void OnClickDogDone() { Check(isDone); }

  SCENE_FIELDS(blueDog, yellowDog, greenDogSpr);
  SCENE_METHODS(OnEndDragDog, OnClickDogDone);
};
REGISTER_COMPONENT(Level_197);
