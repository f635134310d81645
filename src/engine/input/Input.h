#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in this frame. Positions are screen pixels from the bottom left corner.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 deltaPosition{0};  // Since the last frame.

  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// Escape is the phone's back key.
enum class Key {
  Escape,
  Enter,
  Backspace,
  Delete,
  Tab,
  Home,
  End,
  Left,
  Right,
  Up,
  Down,
  Space,
  A,
  B,
  M,
  Period,
  Comma,
  Slash
};

// By the names above, in either case, and "Back" for Escape.
std::optional<Key> KeyNamed(std::string_view name);

// The state of the input in this frame.
namespace Input {

// In the order in which they came down. A lifted finger is listed for one more frame.
const std::vector<Touch>& Touches();

// The press is the first finger: it begins in one frame, is held from that frame on, and ends in a
// later one.
bool PressBegan();
bool PressHeld();
bool PressEnded();
// Where the press is or last was; while a pointer event is handled, where that event's finger is.
Vec2 PointerPosition();

// In units of gravity, in the screen's axes: (0, -1, 0) for a phone held upright.
Vec3 Acceleration();

// All false while a text field has the focus.
bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

}  // namespace Input
