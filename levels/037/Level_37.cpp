#include "levels/common/mechanisms/drags/DecoyLevel.h"
#include "levels/common/mechanisms/drags/DropTests.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// The key lies deep in a bottle, `theBox`, and falls out when the phone is turned over.
class Level_37 : public DecoyLevel {
  Ref<Button> theLock, theSaw, theHammer, theScissors, theBox;
  Ref<Node> TransformKey, TransformLock, EndKeyMove;
  Rect lockEdges;
  bool isEnd = false;  // The phone has been turned.

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({theLock, theSaw, theHammer, theScissors, theBox});
    lockEdges = LocalBox(TransformLock);
  }

  void Update() override {
    if (isEnd || !IsUpsideDown()) return;
    isEnd = true;
    tween::MoveLocal(TransformKey, EndKeyMove->LocalPosition(), 0.5f).SetEase(Ease::Linear);
  }

  void EndDrag(Node* /*tran*/) {
    if (lockEdges.Contains(TransformKey->LocalPosition())) RightAnswer();
  }

  SCENE_FIELDS(theLock, theSaw, theHammer, theScissors, theBox, TransformKey, TransformLock,
               EndKeyMove);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_37);
