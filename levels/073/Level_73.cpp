/*
 * Makes one crocodile the right answer during play: all of them start as wrong taps, and the first
 * drop that lands on one recolours it and changes what its tap does.
 */
#include "levels/common/mechanisms/words/WordLevel.h"

// Every crocodile is green until the question's "red" is dropped on one.
class Level_73 : public WordLevel {
  std::vector<Ref<Button>> theCrocodiles;
  Sprite sprRed;
  Event<> onColoured;
  bool isRed = false;

  void Start() override {
    WordLevel::Start();
    WrongOnTap(theCrocodiles);
  }

  void EndDrag(Node* tran) {
    const auto index = DroppedOn(tran, theCrocodiles);
    if (isRed || !index) return;
    isRed = true;
    const Ref<Button>& crocodile = theCrocodiles[*index];
    // The wrong-tap listener from Start must go before RightOnTap adds its own, or one tap would
    // count as both.
    crocodile->onClick.RemoveAllListeners();
    RightOnTap({crocodile});
    SetPicture(crocodile, sprRed);
    tween::PunchScale(crocodile, Vec2(0.12f), 0.4f, 4);
    onColoured.Invoke();
  }

  SCENE_FIELDS(theCrocodiles, sprRed, onColoured);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_73);
