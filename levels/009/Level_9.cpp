#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// The owl wakes when the sun is pulled down to the hills.
class Level_9 : public BaseLevel {
  Ref<Button> theSun;
  Ref<Image> theOwl, themeDark, dusk;
  Ref<DragUI> dragOwl;
  Ref<Node> snore;
  Sprite theOwlSleep, theOwlNotSleep;
  bool isEnd = false;
  Vec2 noon{0};  // Where the sun starts.

  void Start() override {
    BaseLevel::Start();
    theOwl->sprite = theOwlSleep;
    themeDark->SetActive(false);
    noon = theSun->LocalPosition();
  }

  // The sky reddens as the sun sinks, which tells the player to keep going.
  void LateUpdate() override {
    const float sunk = noon.y - theSun->LocalPosition().y;
    dusk->color.a = glm::clamp(sunk / (noon.y - Horizon()), 0.f, 1.f);
  }

  // The top of the card's bottom quarter.
  static float Horizon() { return glm::mix(PlayArea().max.y, PlayArea().min.y, 0.75f); }

  void CatchSun() {
    if (!isEnd) tween::Kill(theSun);
  }

  void CheckAnswer() {
    if (isEnd) return;
    if (LocalBox(theSun).min.y >= Horizon()) {
      tween::MoveLocal(theSun, noon, 0.6f);
      return;
    }
    isEnd = true;
    theOwl->sprite = theOwlNotSleep;
    snore->SetActive(false);
    themeDark->SetActive(true);
    dragOwl->SetActiveDrag(false);
    tween::Kill(theSun);
    tween::MoveLocalY(theSun, PlayArea().min.y, 0.5f).Then([this] { RightAnswer(); });
  }

  SCENE_FIELDS(theSun, theOwl, themeDark, dusk, dragOwl, snore, theOwlSleep, theOwlNotSleep);
  SCENE_METHODS(CatchSun, CheckAnswer);
};
REGISTER_COMPONENT(Level_9);
