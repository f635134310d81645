#pragma once

#include "engine/math/Vec.h"

class Node;

// Turns fingers into the events of PointerHandler.h.
namespace PointerDispatch {

// The node whose graphic a finger at that point would touch; null where nothing takes touches.
Node* TouchedAt(Vec2 screenPoint);
// Whether a finger came down in this frame on `node` or below it.
bool PressedWithin(const Node* node);

// False when nothing at that point scrolls.
bool Scroll(Vec2 screenPoint, float notches);

// The engine's: sends this frame's events.
void Step();

}  // namespace PointerDispatch
