#include "levels/common/mechanisms/drags/DecoyLevel.h"

// Among the toys sits a real cat, which cannot keep its tail still.
class Level_54 : public DecoyLevel {
  Ref<Button> theCat;
  std::vector<Ref<Button>> theWrong;

  void Start() override {
    BaseLevel::Start();
    RightOnTap({theCat});
    WrongOnTap(theWrong);
  }

  // A toy stays wherever it is put.
  void EndDragWrong(Node* tran) override {
    if (HasMoved(tran)) WrongAnswer();
  }

  SCENE_FIELDS(theCat, theWrong);
};
REGISTER_COMPONENT(Level_54);
