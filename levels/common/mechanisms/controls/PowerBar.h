#pragma once

#include "engine/base/Event.h"
#include "engine/controls/PointerHandler.h"

// A tall gauge that the finger pushes up and down: 0 at the bottom, exactly 1 at the top. Left
// alone, it pulses between `low` and `high`, which a level keeps below 1, so that only the finger
// fills it; a press stops the pulse, which starts again when the finger lifts unless the gauge is
// full. Every change of `value` runs `onValueChanged`. The node needs a graphic to be pressed; the
// filled part is `fill`, stretched from the bottom, and `knob` rides on its top edge.
class PowerBar : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;
  void Start() override;
  void Update() override;

  bool IsFull() const { return value >= 1; }

  Ref<Node> fill;
  OptionalRef<Node> knob;
  float value = 0;
  float low = 0.2f, high = 0.85f;  // Of the gauge, the ends of the pulse.
  float pulseSeconds = 1.4f;       // From `low` to `high`.
  Event<> onValueChanged;

 private:
  void SetValue(float newValue);
  void Show();

  bool held_ = false;
  bool rising_ = true;

  SCENE_FIELDS(fill, knob, value, low, high, pulseSeconds, onValueChanged);
};
