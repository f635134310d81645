#include "engine/controls/PointerDispatch.h"
#include "engine/controls/PointerTarget.h"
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
    if (hasTwoFingers && !hadTwoFingers_ && IsPinchedHere(touches[0], touches[1])) pinch.Invoke();
    hadTwoFingers_ = hasTwoFingers;
  }

  // Between the fingers, neither of which is on something else that takes touches: two fingers on
  // two things that answer touches are holding those, not pinching this.
  bool IsPinchedHere(const Touch& one, const Touch& other) const {
    return Covers((one.position + other.position) / 2.f) && IsFree(one) && IsFree(other);
  }

  bool IsFree(const Touch& touch) const {
    using enum PointerEventType;
    const PointerTarget handler(PointerDispatch::TouchedAt(touch.position),
                                {Down, Click, BeginDrag});
    return !handler.node() || node()->Holds(handler.node());
  }

  bool Covers(Vec2 screenPoint) const {
    return node()->OwnRect().Contains(LocalToScreen(this).Inverse().Point(screenPoint));
  }

  SCENE_FIELDS(shake, flip, pinch);
};
REGISTER_COMPONENT(GestureRelay);
