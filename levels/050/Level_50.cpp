#include "levels/common/Level.h"

// The cleverest one here is the player, whose seat is in the front row.
class Level_50 : public BaseLevel {
  static constexpr float kReach = 0.35f;

  Ref<Node> theTextYou;

  void EndDrag(Node* tran) {
    if (Distance(tran, theTextYou) <= kReach) {
      RightAnswer();
    } else {
      WrongAnswer();
    }
  }

  SCENE_FIELDS(theTextYou);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_50);
