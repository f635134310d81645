#pragma once

#include "engine/controls/PointerHandler.h"

// The answer of a thing that is held where it is, as a hand held out for a hold: while a finger is
// on it, it leans a little way towards `toward` (when given) and strains after the finger as that
// moves, on a short lead; when the finger lifts it goes back. It moves the node only by what it
// adds itself, so a clip that bobs the node meanwhile goes on as before, and it answers nothing.
// Put it beside the node's PointerRelay:
//   PointerRelay: {down: OnPointDown(1), up: OnPointUp(1)}
//   Reach: {toward: jar}
class Reach : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;
  void Update() override;

  OptionalRef<Node> toward;
  float lean = 0.12f;  // World units that it leans towards `toward` while held.
  float lead = 0.15f;  // World units that it strains after the finger, at the most.

 private:
  void Let();

  int finger_ = -1;  // The finger that holds it, if any.
  Vec2 pressed_{0};  // Where that finger came down, in the world.
  Vec2 leaning_{0};  // Towards `toward`, while held.
  Vec2 target_{0};   // The offset it is heading for.
  Vec2 shown_{0};    // The offset it has now.

  SCENE_FIELDS(toward, lean, lead);
};
