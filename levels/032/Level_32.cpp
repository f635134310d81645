#include "engine/input/Input.h"
#include "levels/common/mechanisms/gestures/FingersLevel.h"

// The two socks of the pair are to be pressed together. The space bar stands in for one finger.
class Level_32 : public FingersLevel {
 public:
  Level_32() : FingersLevel(2) {}

 private:
  void Update() override {
    if (Input::KeyPressed(Key::Space)) OnPointDown(1);
    if (Input::KeyReleased(Key::Space)) OnPointUp(1);
  }
};
REGISTER_COMPONENT(Level_32);
