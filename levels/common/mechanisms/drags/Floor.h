#pragma once

#include "engine/scene/Node.h"

// The floor that a thing let go of comes to rest on, so that nothing is left hanging in the air or
// lying off the card: a band of floor seen from the front, in the local units of the thing's parent
// (the level's, for a child of the level). Let go above `top`, the thing falls onto the band; let
// go beside it, or below `bottom` (over the buttons under the card), it slides back onto its edge;
// let go on it, it stays. It lies over its siblings, and takes no touch until it has landed.
//   A wrong drop:  FallToFloor(piece, {.left = -300, .right = 300, .bottom = -440, .top = -250});
struct Floor {
  float left, right, bottom, top;
};
void FallToFloor(Node* thing, const Floor& floor);
