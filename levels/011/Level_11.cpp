#include "levels/common/Level.h"
#include "levels/common/mechanisms/DropTests.h"

// Neither the boat nor the log will do: the deer is simply carried over.
class Level_11 : public BaseLevel {
  Ref<Node> theRiver;  // Marks the far edge of the water.
  Ref<Node> theDeer;

  void CheckAnswer() {
    if (theRiver->LocalPosition().x < LocalBox(theDeer).min.x) RightAnswer();
  }

  SCENE_FIELDS(theRiver, theDeer);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_11);
