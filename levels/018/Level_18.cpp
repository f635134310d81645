#include "levels/common/Level.h"

// Only the ant fits on a screen at its real size, and a ruler proves it.
class Level_18 : public BaseLevel {
  Ref<Button> theDeer, theSun, thePyramid, theUFO, theAnt;
  Ref<Node> panelEnd;

  void Start() override {
    BaseLevel::Start();
    RightOnTap({theAnt});
    WrongOnTap({theDeer, theSun, thePyramid, theUFO});
    panelEnd->SetActive(false);
  }

  void RightAnswer() override {
    panelEnd->SetActive(true);
    After(0.5f, [this] { BaseLevel::RightAnswer(); });
  }

  SCENE_FIELDS(theDeer, theSun, thePyramid, theUFO, theAnt, panelEnd);
};
REGISTER_COMPONENT(Level_18);
