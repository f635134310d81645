#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Night animals are wide awake; the boy walking in his sleep is the one to put to bed.
class Level_157 : public EndsOnWin<BaseLevel> {
  Ref<Node> childObj, houseObj;  // The boy, and the house's door.
  bool isIndoors = false;

  void Update() override {
    if (isEnd) return;
    if (!Arrives(isIndoors, Within(childObj, houseObj, 0.5f))) return;
    childObj->node()->SetActive(false);
    RightAnswer();  // Sets isEnd.
  }

 public:
  // A tap on an animal that is up at night on purpose.
  void WrongPlayer() { WrongAnswer(); }

  SCENE_FIELDS(childObj, houseObj);
  SCENE_METHODS(WrongPlayer);
};
REGISTER_COMPONENT(Level_157);
