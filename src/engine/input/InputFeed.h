#pragma once

#include <string>

#include "engine/input/Input.h"

// The one way in for input: mouse, touch screen and scripts all arrive here as fingers, keys and
// sensors. What is fed shows in the next frame; a press and its release never share a frame.
namespace InputFeed {

void FingerDown(int fingerId, Vec2 screenPoint);
void FingerMove(int fingerId, Vec2 screenPoint);
void FingerUp(int fingerId);
// Lifts the finger without a click.
void FingerCancel(int fingerId);
// Turns the wheel over a point; positive is away from the user. False when nothing there scrolls.
bool Scroll(Vec2 screenPoint, float notches);

// Holds until the next call.
void SetAcceleration(Vec3 acceleration);

void KeyDown(Key key);
void KeyUp(Key key);
// For the focused text field: finished text, and what an input method is still composing.
void TypeText(const std::string& utf8);
void Compose(const std::string& utf8);

// The engine's: turns what was fed into this frame's state.
void BeginFrame();

}  // namespace InputFeed
