#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// A lost button is sewn back on: put in its place, then stitched with the needle.
class Level_147 : public EndsOnWin<BaseLevel> {
  Ref<Node> coat;
  Ref<Node> tfO, posODone;  // The button, and its place on the coat.
  Ref<DragUI> dragO;
  Ref<Image> imgX;  // The cross of thread, faint until it is sewn.
  bool isDone = false;

  void Update() override {
    if (!Arrives(isDone, Within(tfO, posODone, 0.5f))) return;
    imgX->node()->SetActive(true);
    GlideTo(tfO, posODone, 0.5f);
    dragO->SetActiveDrag(false);
  }

 public:
  // The needle: nothing until the button is in place, and it sews only once.
  void OnclickDone() {
    if (!isDone || isEnd) return;
    tween::Tint(imgX, Color(1, 1, 1, 1), 1).Then([this] { RightAnswer(); });
  }

  // The needle let go over the coat sews as its tap does. Both lie on the card.
  void OnDropNeedle(Node* needle) {
    if (IsOver(needle, coat)) OnclickDone();
  }

  SCENE_FIELDS(coat, tfO, posODone, dragO, imgX);
  SCENE_METHODS(OnclickDone, OnDropNeedle);
};
REGISTER_COMPONENT(Level_147);
