#pragma once

#include "engine/scene/Node.h"

// A finger that comes down gives Enter and Down. Once it has moved past a small threshold it gives
// BeginDrag, and Drag in each frame in which it moves. Lifting gives Up, Click (if it is still over
// what it pressed, has not dragged something else and was not pinching), EndDrag and Exit. Dragging
// something else gives the Up early. Two fingers on one thing pinch it and begin no drag, and a
// node stays entered while any finger is on it.
enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

// Positions are screen pixels.
struct PointerEvent {
  PointerEventType type = PointerEventType::Down;
  int fingerId = 0;
  Vec2 position{0};
  Vec2 delta{0};  // For Scroll, y holds the notches of the wheel.
  Vec2 pressPosition{0};
};

// Hears fingers on the graphics of its node and of the nodes below it. An event goes to all enabled
// handlers on the nearest node, from the touched one upwards, that has one for it. Up, EndDrag and
// Exit still reach a node that has been hidden since, and EndDrag even a disabled handler.
class PointerHandler : public Component {
 public:
  virtual bool Handles(PointerEventType type) const = 0;
  virtual void OnPointer(const PointerEvent& event) = 0;
};
