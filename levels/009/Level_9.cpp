#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/DropTests.h"

// The owl wakes when the sun is pulled down to the hills.
class Level_9 : public BaseLevel {
  Ref<Button> theSun;
  Ref<Image> theOwl, themeDark;
  Ref<DragUI> dragOwl;
  Ref<Node> snore;
  Sprite theOwlSleep, theOwlNotSleep;
  bool isEnd = false;

  void Start() override {
    BaseLevel::Start();
    theOwl->sprite = theOwlSleep;
    themeDark->SetActive(false);
  }

  // Its lower edge is in the bottom quarter of the card.
  bool HasSunSet() const {
    const Rect card = PlayArea();
    return LocalBox(theSun).min.y < glm::mix(card.max.y, card.min.y, 0.75f);
  }

  void CheckAnswer() {
    if (isEnd || !HasSunSet()) return;
    isEnd = true;
    theOwl->sprite = theOwlNotSleep;
    snore->SetActive(false);
    themeDark->SetActive(true);
    dragOwl->SetActiveDrag(false);
    tween::Kill(theSun);
    tween::MoveLocalY(theSun, PlayArea().min.y, 0.5f).Then([this] { RightAnswer(); });
  }

  SCENE_FIELDS(theSun, theOwl, themeDark, dragOwl, snore, theOwlSleep, theOwlNotSleep);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_9);
