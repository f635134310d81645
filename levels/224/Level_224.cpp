#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The drinks machine is dark until its plug goes in, tapped or carried to the socket. Then the cup
// fits under the spout, and only then can the cocoa and the milk go into it: the first makes half a
// drink, the second a whole one. The pour button before the plug, or the hot-water tap before the
// cup, starts the level again.
class Level_224 : public RestartsOnWrong<BaseLevel> {
  Ref<Node> tfCheckDone;         // Under the spout.
  Ref<DragUI> dragUI1;           // The cup.
  Ref<DragUI> dragUI2, dragUI3;  // The cocoa and the milk, locked until the cup is in place.
  Ref<Node> obj1, obj2;          // The loose plug and the dark panel.
  Ref<Node> objDone;             // The plug in its socket and the lit panel.
  Ref<Node> socket;
  Ref<Image> viewCoffe;  // The drink in the cup.
  Sprite sp1, sp2;       // Half made, done.
  bool isDone1 = false, isDone2 = false, isDone3 = false, isDone4 = false;

  void OnclickPower() {
    obj1->SetActive(false);
    obj2->SetActive(false);
    objDone->SetActive(true);
    isDone1 = true;
  }
  // A plug let go of at the socket goes in; anywhere else it springs back.
  void DropPlug() {
    if (Within(obj1, socket, kReach)) OnclickPower();
  }
  // The pour button: wrong while the machine is dark.
  void CheckAnswer1() {
    if (!isDone1) WrongAnswer();
  }
  // The hot-water tap: wrong until there is a cup under it.
  void CheckAnswer2() {
    if (!isDone1 || !isDone2) WrongAnswer();
  }

  void Update() override {
    if (!isDone1) return;
    if (Arrives(isDone2, Within(dragUI1, tfCheckDone, kReach))) {
      dragUI1->SetActiveDrag(false);
      SeatOn(dragUI1, tfCheckDone);
      dragUI2->SetActiveDragNew(true);
      dragUI3->SetActiveDragNew(true);
    }
    if (!isDone2) return;
    AddWhenIn(dragUI2, isDone3, isDone4);
    AddWhenIn(dragUI3, isDone4, isDone3);
  }

  // Pours an ingredient into the cup once it is brought there; the second one finishes the drink.
  void AddWhenIn(DragUI* ingredient, bool& isAdded, bool isOtherAdded) {
    if (!Arrives(isAdded, Within(ingredient, tfCheckDone, kReach))) return;
    ingredient->SetActiveDrag(false);
    ingredient->node()->SetActive(false);
    viewCoffe->sprite = isOtherAdded ? sp2 : sp1;
    if (isOtherAdded) RightAnswer();
  }

  static constexpr float kReach = 0.25f;  // World units, for the cup and each ingredient.

  SCENE_FIELDS(tfCheckDone, dragUI1, dragUI2, dragUI3, obj1, obj2, objDone, socket, viewCoffe, sp1,
               sp2);
  SCENE_METHODS(OnclickPower, DropPlug, CheckAnswer1, CheckAnswer2);
};
REGISTER_COMPONENT(Level_224);
