#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// Nothing is ready to eat until the pasta has been served on the plate.
class Level_15 : public BaseLevel {
  Ref<Button> Pasta, Plate, Clock, Brush;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({Pasta, Plate, Clock, Brush});
  }

  void CheckAnswer() {
    if (SettleOn(Pasta, Plate->node())) RightAnswer();
  }

  SCENE_FIELDS(Pasta, Plate, Clock, Brush);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_15);
