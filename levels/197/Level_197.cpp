#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/Floor.h"

// There is no green dog until the blue one and the yellow one are dropped together.
class Level_197 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.2f;
  // The grass in front of the hills, where a dog let go anywhere else comes down to stand.
  static constexpr Floor kFloor{.left = -240, .right = 240, .bottom = -400, .top = -200};

  Ref<Button> blueDog, yellowDog;
  Sprite greenDogSpr;
  bool isDone = false;

  // The dropped dog goes into the other, which turns green; one dropped anywhere else comes down
  // onto the grass.
  void OnEndDragDog(bool isBlueDog) {
    Button* dropped = isBlueDog ? blueDog.Pointer() : yellowDog.Pointer();
    Button* kept = isBlueDog ? yellowDog.Pointer() : blueDog.Pointer();
    if (!Arrives(isDone, Within(blueDog, yellowDog, kReach))) {
      return FallToFloor(dropped->node(), kFloor);
    }
    dropped->node()->SetActive(false);
    SetPicture(kept, greenDogSpr);
  }

  void OnClickDogDone() { Check(isDone); }

  SCENE_FIELDS(blueDog, yellowDog, greenDogSpr);
  SCENE_METHODS(OnEndDragDog, OnClickDogDone);
};
REGISTER_COMPONENT(Level_197);
