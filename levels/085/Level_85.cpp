#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// Only the real bat lets go when the phone is turned over.
class Level_85 : public BaseLevel {
  Ref<Node> batReal;
  std::vector<Ref<Node>> batsFake;  // The first is the real one, keeping still.
  bool isEnd = false;               // The phone has been turned.

  void Update() override {
    if (isEnd || !IsUpsideDown()) return;
    isEnd = true;
    batReal->SetActive(true);
    batsFake.at(0)->SetActive(false);
  }

  void ChoiceWrong() { WrongAnswer(); }
  void ChoiceBatReal() { RightAnswer(); }

  SCENE_FIELDS(batReal, batsFake);
  SCENE_METHODS(ChoiceWrong, ChoiceBatReal);
};
REGISTER_COMPONENT(Level_85);
