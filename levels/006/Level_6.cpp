#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// The square is the one shape with right angles, and has to be pushed off the card.
class Level_6 : public BaseLevel {
  Ref<Button> theSquare, theTriangle, theCircle, theStar, theCapsual;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({theSquare, theTriangle, theCircle, theCapsual, theStar});
  }

  void ChechAnswer() {
    if (CrossesPlayArea(theSquare)) RightAnswer();
  }

  SCENE_FIELDS(theSquare, theTriangle, theCircle, theStar, theCapsual);
  SCENE_METHODS(ChechAnswer);
};
REGISTER_COMPONENT(Level_6);
