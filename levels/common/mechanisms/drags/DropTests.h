#pragma once

#include "engine/scene/Node.h"

// Where something has been dropped. These compare local positions, so whatever is compared must be
// a child of the level, or of a parent with the level's coordinates. For a reach, see Distance.

// The object's rectangle about its local position, whatever its scale and angle.
Rect LocalBox(const SceneObject* object);
// Whether the object's centre is strictly inside the target's rectangle.
bool IsOver(const SceneObject* object, const SceneObject* target);

// The object's own rectangle in the world, as it is scaled and turned: the upright box round it.
// Unlike the others here, it holds whatever the object's parent.
Rect WorldBox(const SceneObject* object);

// Centres the object on the target if it lies over it, whatever their parents. Says whether it did.
bool SettleOn(SceneObject* object, const Node* target);

// The card, as the game view's bound markers give it.
Rect PlayArea();
// Whether any edge of the object is beyond the card's.
bool CrossesPlayArea(const SceneObject* object);
