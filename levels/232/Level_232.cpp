#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The joey is too tired to hop, and its mother will not leave it: once it is in her pouch, she can
// be taken across the creek to the family. The skateboard starts the level again.
class Level_232 : public RestartsOnWrong<BaseLevel> {
 public:
  // The joey dropped on the skateboard: it will not ride it, and the board only rolls a little.
  void OnEndDragJoey() {
    if (dragUI2->isCanActive && Within(dragUI2, skateboard, kReach)) onJoeyOnBoard.Invoke();
  }

  // The tick shows in the sky above the family, so that the mother coming home is seen.
  void RightAnswer() override {
    if (!isEnd) WrongRightEffect::Instance()->NextAt(markAt->Position());
    RestartsOnWrong::RightAnswer();
  }

 private:
  Ref<DragUI> dragUI1;  // The mother, locked until the joey is in her pouch.
  Ref<DragUI> dragUI2;  // The joey.
  Ref<DragUI> dragUI3;  // Home, under the tree.
  Ref<Image> viewBaby;
  Sprite spBaby;  // The mother with the joey in her pouch.
  Ref<Image> viewDone;
  Sprite spDone;  // The family with the two of them back.
  Ref<Node> skateboard;
  Ref<Node> markAt;
  Event<> onPouched;  // The joey is in: for the scene to show that she is ready to go.
  Event<> onJoeyOnBoard;
  bool isDone1 = false, isDone2 = false;

  void Update() override {
    if (dragUI2->isCanActive && Arrives(isDone1, Within(dragUI1, dragUI2, kReach))) {
      dragUI3->SetActiveDrag(false);
      dragUI2->SetActiveDrag(false);
      dragUI1->SetActiveDragNew(true);
      dragUI2->SetActive(false);
      viewBaby->sprite = spBaby;
      viewBaby->SetNativeSize();
      onPouched.Invoke();
    }
    if (!isDone1 || !Arrives(isDone2, Within(dragUI1, dragUI3, kReach))) return;
    dragUI1->SetActive(false);
    viewDone->sprite = spDone;
    viewDone->SetNativeSize();
    RightAnswer();
  }

  static constexpr float kReach = 0.5f;  // World units, for both steps and the skateboard.

  SCENE_FIELDS(dragUI1, dragUI2, dragUI3, viewBaby, spBaby, viewDone, spDone, skateboard, markAt,
               onPouched, onJoeyOnBoard);
  SCENE_METHODS(OnEndDragJoey);
};
REGISTER_COMPONENT(Level_232);
