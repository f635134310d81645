/*
 * Queues what is fed and turns it into one frame's InputState. BeginFrame first clears what lasts
 * a single frame, then applies fingers, copies the visible touches for the game, and applies keys.
 * A change that its finger or key cannot take in this frame stays queued, in order, for the next.
 * Scrolling does not wait for a frame but is dispatched at once.
 */
#include "engine/input/InputFeed.h"

#include <algorithm>
#include <utility>

#include "engine/controls/PointerDispatch.h"
#include "engine/host/Application.h"
#include "engine/input/InputState.h"

namespace {

struct FingerChange {
  int fingerId;
  TouchPhase phase;
  Vec2 position{0};
};

struct KeyboardChange {
  TextEdit edit;
  bool isRelease = false;
};

// What has been fed and does not show yet.
struct Pending {
  std::vector<FingerChange> fingers;
  std::vector<KeyboardChange> keyboard;
  std::optional<Vec3> acceleration;
};

Pending& Fed() { return RunState<Pending>(); }

void AddTouch(InputState& state, const FingerChange& change) {
  const bool isFirst = std::ranges::none_of(state.touches, &Touch::IsDown);
  // With multi-touch off a further finger is dropped, and so are its later moves and lift, since
  // Apply finds no touch for them.
  if (!isFirst && !Application::RunSettings().multiTouchEnabled) return;
  state.hiddenFingers.erase(change.fingerId);
  state.touches.push_back({change.fingerId, TouchPhase::Began, change.position});
  // A finger already down does not inherit the press; once the press finger is lifted, the next to
  // land takes it.
  if (state.pressFinger) return;
  state.pressFinger = change.fingerId;
  state.pressBegan = true;
  state.pressPosition = change.position;
}

void MoveTouch(InputState& state, Touch& touch, Vec2 position) {
  if (position == touch.position) return;
  touch.phase = TouchPhase::Moved;
  // Several moves in a frame add up: 10 to 12 to 15 gives a delta of 5.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  if (state.pressFinger == touch.fingerId) state.pressPosition = position;
}

void EndTouch(InputState& state, Touch& touch, TouchPhase phase) {
  touch.phase = phase;
  if (state.pressFinger != touch.fingerId) return;
  state.pressFinger.reset();
  state.pressEnded = true;
}

// False when it has to wait: a finger that came down or was lifted does nothing more in that frame.
bool Apply(InputState& state, const FingerChange& change) {
  const auto touch = std::ranges::find(state.touches, change.fingerId, &Touch::fingerId);
  if (touch == state.touches.end()) {
    if (change.phase == TouchPhase::Began) AddTouch(state, change);
  } else if (touch->phase == TouchPhase::Began || !touch->IsDown()) {
    // Down, move and up fed together show as Began in one frame, then as Ended with the move's
    // delta in the next. Everything later for this finger waits as well, so its order holds.
    return false;
  } else if (change.phase == TouchPhase::Began || change.phase == TouchPhase::Moved) {
    MoveTouch(state, *touch, change.position);
  } else {
    EndTouch(state, *touch, change.phase);
  }
  return true;
}

// False when it has to wait, since the key has changed in this frame already.
bool Apply(InputState& state, const KeyboardChange& change) {
  // Releases pass even with a focus, so a key held since before it does not stay stuck in
  // keysHeld.
  if (state.textFocus && !change.isRelease) {
    state.edits.push_back(change.edit);
    return true;
  }
  // Text without a focused field is dropped.
  if (change.edit.kind != TextEdit::Kind::KeyStroke) return true;
  const Key key = change.edit.key;
  if (state.keysPressed.contains(key) || state.keysReleased.contains(key)) return false;
  if (change.isRelease) {
    // The release of a key that is not held, such as one whose press became an edit, shows
    // nothing.
    if (state.keysHeld.erase(key)) state.keysReleased.insert(key);
  } else if (state.keysHeld.insert(key).second) {
    state.keysPressed.insert(key);
  }
  return true;
}

template <class Change>
void ApplyAll(InputState& state, std::vector<Change>& queue) {
  // The queue is emptied before the loop, so changes that must wait can be pushed back without
  // disturbing the iteration.
  for (const Change& change : std::exchange(queue, {})) {
    if (!Apply(state, change)) queue.push_back(change);
  }
}

void ForgetLastFrame(InputState& state) {
  std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : state.touches) {
    // Began becomes Stationary here, which lets through the changes that waited for this finger.
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0);
  }
  state.pressBegan = state.pressEnded = false;
  state.keysPressed.clear();
  state.keysReleased.clear();
  state.edits.clear();
}

}  // namespace

namespace InputFeed {

void FingerDown(int fingerId, Vec2 screenPoint) {
  Fed().fingers.push_back({fingerId, TouchPhase::Began, screenPoint});
}
void FingerMove(int fingerId, Vec2 screenPoint) {
  Fed().fingers.push_back({fingerId, TouchPhase::Moved, screenPoint});
}
void FingerUp(int fingerId) { Fed().fingers.push_back({fingerId, TouchPhase::Ended}); }
void FingerCancel(int fingerId) { Fed().fingers.push_back({fingerId, TouchPhase::Canceled}); }

bool Scroll(Vec2 screenPoint, float notches) {
  return PointerDispatch::Scroll(screenPoint, notches);
}

void SetAcceleration(Vec3 acceleration) { Fed().acceleration = acceleration; }

void KeyDown(Key key) { Fed().keyboard.push_back({{TextEdit::Kind::KeyStroke, "", key}}); }
void KeyUp(Key key) { Fed().keyboard.push_back({{TextEdit::Kind::KeyStroke, "", key}, true}); }
void TypeText(const std::string& utf8) {
  Fed().keyboard.push_back({{TextEdit::Kind::Insert, utf8}});
}
void Compose(const std::string& utf8) {
  Fed().keyboard.push_back({{TextEdit::Kind::Compose, utf8}});
}

void BeginFrame() {
  InputState& state = InputState::Current();
  ForgetLastFrame(state);
  ApplyAll(state, Fed().fingers);
  state.gameTouches = state.touches;
  std::erase_if(state.gameTouches,
                [&](const Touch& touch) { return state.hiddenFingers.contains(touch.fingerId); });
  ApplyAll(state, Fed().keyboard);
  state.acceleration = Fed().acceleration.value_or(state.acceleration);
}

}  // namespace InputFeed
