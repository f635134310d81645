#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The cat's dinner lies under the sleeping dog: pull the dog out of the picture, then feed both.
class Level_215 : public EndsOnWin<BaseLevel> {
  static constexpr float kGoneY = -500;  // The card's bottom edge, in the level's units.
  static constexpr float kOutY = -700;
  static constexpr float kReach = 0.25f;

  Ref<Node> posEat;              // The cat's mouth.
  Ref<DragUI> dragUI1;           // The dog.
  Ref<DragUI> dragUI2, dragUI3;  // The fish and the milk, whose pictures start deaf to touches.
  Ref<Node> fishPeek, milkPeek;  // Over the dog where the dinner shows, until the dog has gone.
  Ref<Animator> cat;
  bool isDone1 = false, isDone2 = false;

  void Start() override {
    EndsOnWin::Start();
    StartRoutine(PullDogAway());
  }

  Routine PullDogAway() {
    co_await Until([this] { return dragUI1->node()->LocalPosition().y <= kGoneY; });
    dragUI1->SetActiveDrag(false);
    fishPeek->SetActive(false);
    milkPeek->SetActive(false);
    for (DragUI* item : {&*dragUI2, &*dragUI3}) item->node()->Get<Image>()->raycastTarget = true;
    tween::MoveLocalY(dragUI1, kOutY, 1);
  }

  void Update() override {
    Feed(dragUI2, isDone1, isDone2);
    Feed(dragUI3, isDone2, isDone1);
  }

  void Feed(DragUI* item, bool& isFed, bool isOtherFed) {
    if (!Arrives(isFed, Within(item, posEat, kReach))) return;
    item->SetActiveDrag(false);
    item->node()->SetActive(false);
    if (isOtherFed) return RightAnswer();
    cat->Play("eat");  // The first half of the dinner: it licks its lips and waits for more.
  }

  SCENE_FIELDS(posEat, dragUI1, dragUI2, dragUI3, fishPeek, milkPeek, cat);
};
REGISTER_COMPONENT(Level_215);
