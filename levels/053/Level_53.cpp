#include "levels/common/Level.h"

// The slash of "2 + 2 ≠ 4" is a crayon, which has to be taken clear of the sum.
class Level_53 : public BaseLevel {
  static constexpr float kClearance = 0.65f;

  Ref<Node> theLine, theGCheck, theGCheck_2;
  Vec2 posStartLine{0};

  void Start() override {
    BaseLevel::Start();
    posStartLine = theLine->Position();
  }

  void WrongAnswer() override {
    theLine->SetPosition(posStartLine);
    BaseLevel::WrongAnswer();
  }

  void EndDrag(Node* tran) {
    if (Distance(tran, theGCheck) >= kClearance && Distance(tran, theGCheck_2) >= kClearance) {
      RightAnswer();
    } else {
      WrongAnswer();
    }
  }

  SCENE_FIELDS(theLine, theGCheck, theGCheck_2);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_53);
