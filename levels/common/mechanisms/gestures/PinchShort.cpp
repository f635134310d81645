#include "levels/common/mechanisms/gestures/PinchShort.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"

REGISTER_COMPONENT(PinchShort);

namespace {

int FingersDown() {
  const std::vector<Touch>& touches = Input::Touches();
  return static_cast<int>(std::count_if(touches.begin(), touches.end(),
                                        [](const Touch& touch) { return touch.IsDown(); }));
}

}  // namespace

void PinchShort::Start() { start_ = node()->LocalScale().x; }

void PinchShort::OnDisable() { breath_.Complete(); }

void PinchShort::Update() {
  const bool twoDown = FingersDown() == 2;
  if (twoDown && !pinching_) {
    breath_.Complete();  // Back to where the last pinch left it, for the new one to go on from.
    pinching_ = true;
    pressed_ = node()->LocalScale().x;
  } else if (!twoDown && pinching_) {
    pinching_ = false;
    const float scale = node()->LocalScale().x;
    if (scale != pressed_ && IsShort(scale)) Breathe();
  }
}

bool PinchShort::IsShort(float scale) const { return (scale - start_) * (goal - scale) > 0; }

// Out and back along one arch of a sine, keeping the node's proportions.
void PinchShort::Breathe() {
  const Vec2 rest = node()->LocalScale();
  const float gap = goal - rest.x;
  const float reach = std::copysign(std::min(std::abs(gap) * share, rest.x * most), gap);
  breath_ = tween::Value(this, 0, 1, seconds, [this, rest, reach](float t) {
              const float swell = reach * std::sin(std::numbers::pi_v<float> * t);
              SetLocalScale(rest * ((rest.x + swell) / rest.x));
            }).SetEase(Ease::Linear);
}
