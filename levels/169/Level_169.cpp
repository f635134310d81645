#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The strongman lifts one barbell; lifting both of ours above his line beats him.
class Level_169 : public EndsOnWin<BaseLevel> {
  Ref<Node> barbell1, barbell2, checkPoint;  // Siblings, so their local heights compare.
  Event<> onLifted1, onLifted2;              // For the scene to show that a lift counted.
  bool isDone1 = false, isDone2 = false;     // Never cleared when a barbell is let go.

  void Update() override {
    const float line = checkPoint->LocalPosition().y;
    if (Arrives(isDone1, barbell1->LocalPosition().y > line)) onLifted1.Invoke();
    if (Arrives(isDone2, barbell2->LocalPosition().y > line)) onLifted2.Invoke();
  }

 public:
  // The bell: right once both have been up, and only once.
  void OnclickCheckAnswer() {
    if (isEnd) return;
    if (isDone1 && isDone2) return RightAnswer();
    WrongAnswer();
  }

  // Scene nodes are flat, so a node already has no depth to clear; x and y stay.
  void SetZObj(Node* tfCheck) { tfCheck->SetLocalPosition(tfCheck->LocalPosition()); }

  SCENE_FIELDS(barbell1, barbell2, checkPoint, onLifted1, onLifted2);
  SCENE_METHODS(OnclickCheckAnswer, SetZObj);
};
REGISTER_COMPONENT(Level_169);
