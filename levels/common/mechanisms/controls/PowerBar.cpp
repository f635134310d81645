/*
 * Moves a gauge from two sources: the finger's height while it is held, and a pulse in Update
 * otherwise. Both go through SetValue, which clamps, redraws and then tells the listeners; Start
 * only draws.
 */
#include "levels/common/mechanisms/controls/PowerBar.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/widgets/Camera.h"

REGISTER_COMPONENT(PowerBar);

bool PowerBar::Handles(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Drag ||
         type == PointerEventType::Up;
}

// The gauge follows the finger's height over it, so a press at the top fills it at once.
void PowerBar::OnPointer(const PointerEvent& event) {
  held_ = event.type != PointerEventType::Up;
  if (!held_) {
    // Let go at 0.9 with `high` 0.85, it falls first; let go at 0.1, it rises.
    rising_ = value < high;
    return;
  }
  const Vec2 world = Camera::Main()->ScreenToWorldPoint(event.position);
  const Vec2 local = node()->LocalToWorld().Inverse().Point(world);
  const Rect track = node()->OwnRect();
  SetValue((local.y - track.min.y) / track.Size().y);
}

void PowerBar::Start() { Show(); }

void PowerBar::Update() {
  if (held_ || IsFull() || pulseSeconds <= 0) return;
  // With the defaults, a frame of 0.02 s moves it 0.65 / 1.4 * 0.02, about 0.0093.
  const float step = (high - low) / pulseSeconds * Time::Delta();
  float next = value + (rising_ ? step : -step);
  if (rising_ && next >= high) {
    next = high;
    rising_ = false;
  } else if (!rising_ && next <= low) {
    next = low;
    rising_ = true;
  }
  SetValue(next);
}

void PowerBar::SetValue(float newValue) {
  newValue = std::clamp(newValue, 0.f, 1.f);
  // A finger held still, or dragged on past the top, raises no further events.
  if (newValue == value) return;
  value = newValue;
  Show();
  onValueChanged.Invoke();
}

void PowerBar::Show() {
  fill->rect.anchorMin = {0, 0};
  fill->rect.anchorMax = {1, value};
  if (knob) knob->rect.anchorMin = knob->rect.anchorMax = {0.5f, value};
}
