#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// Lets a scene answer a shake, a flip, or a pinch on this node, where that is not the solution.
class GestureRelay : public Component {
  static constexpr float kShakeThreshold = 10;

  Event<> shake, flip, pinch;  // Each fires as the gesture begins.
  bool wasShaken_ = false;
  bool wasUpsideDown_ = false;
  bool hadTwoFingers_ = false;

  void Update() override {
    const bool isShaken = IsShaken(kShakeThreshold);
    if (isShaken && !wasShaken_) shake.Invoke();
    wasShaken_ = isShaken;

    const bool isUpsideDown = IsUpsideDown();
    if (isUpsideDown && !wasUpsideDown_) flip.Invoke();
    wasUpsideDown_ = isUpsideDown;

    const std::vector<Touch>& touches = Input::Touches();
    const bool hasTwoFingers = touches.size() == 2;
    if (hasTwoFingers && !hadTwoFingers_ &&
        Covers((touches[0].position + touches[1].position) / 2.f)) {
      pinch.Invoke();
    }
    hadTwoFingers_ = hasTwoFingers;
  }

  bool Covers(Vec2 screenPoint) const {
    return node()->OwnRect().Contains(LocalToScreen(this).Inverse().Point(screenPoint));
  }

  SCENE_FIELDS(shake, flip, pinch);
};
REGISTER_COMPONENT(GestureRelay);
