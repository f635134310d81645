#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A match lights only when it is struck on the side of the matchbox at the left edge, and then
// lights the campfire. The torch starts the level again.
class Level_227 : public RestartsOnWrong<BaseLevel> {
  Ref<DragUI> dragUI1;  // The match.
  Ref<Node> tfCheck;    // The logs.
  Ref<Image> view1;
  Sprite sp1;  // The match alight.
  Ref<Node> fire;
  bool isDone1 = false, isDone2 = false;

  // The drag stays on throughout: the lit match springs back to its stone until it reaches the
  // logs.
  void Update() override {
    if (Arrives(isDone1, dragUI1->LocalPosition().x <= kStrip)) view1->sprite = sp1;
    if (!isDone1 || !Arrives(isDone2, Within(dragUI1, tfCheck, 0.25f))) return;
    fire->SetActive(true);
    RightAnswer();
  }

  static constexpr float kStrip = -350;  // The striking strip, along the card's left edge.

  SCENE_FIELDS(dragUI1, tfCheck, view1, sp1, fire);
};
REGISTER_COMPONENT(Level_227);
