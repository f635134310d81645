#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// Five kittens go into the basket, and one of them is curled up like a ball of wool.
class Level_161 : public BaseLevel {
  static constexpr int kItems = 5;  // The scene binds exactly these to EndDrag.

  Ref<Node> theBox;
  std::vector<Ref<Node>> peeks;  // The faces seen in the basket, one for each kitten in it.
  Curve curve;                   // Of the basket's gulp; it ends at 0.
  Ref<Image> imgDone;
  Sprite spDone;  // The full basket.
  int countItems = 0;

  void EndDrag(Node* tran) {
    if (!IsOver(tran, theBox)) return;
    ++countItems;
    tran->SetActive(false);
    if (countItems <= std::ssize(peeks)) peeks[countItems - 1]->SetActive(true);
    Gulp();
    if (countItems < kItems) return;
    imgDone->sprite = spDone;
    RightAnswer();
  }

  // From its own size, or a gulp that interrupts another would leave the basket swollen.
  void Gulp() {
    tween::Kill(theBox);
    theBox->SetLocalScale(1);
    tween::Scale(theBox, 1.3f, 0.5f).SetEase(curve);
  }

  SCENE_FIELDS(theBox, peeks, curve, imgDone, spDone);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_161);
