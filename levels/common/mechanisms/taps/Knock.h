#pragma once

#include "engine/motion/Tween.h"

// The knock family: each tap on a thing (a tree, a table) shakes it afresh, and the level counts
// the taps to decide what the shaking brings down:
//   void ShakeTree() {
//     SwingFromRest(treeObj, 20, 0.3f, 10);
//     if (++numShakeTree >= 3) DropKey();
//   }
// A shake that is still running is stopped and the thing put back at rest first, so taps in quick
// succession never leave it tilted or shifted. `swings` counts the swings of one shake in all.

// Rocks the thing about its pivot, from upright, by `degrees` at first.
Tween SwingFromRest(SceneObject* thing, float degrees, float seconds, int swings);

// Jolts the thing from `rest`, a world position, by `punch` canvas units at first, `times` times
// over.
Tween JoltFromRest(SceneObject* thing, Vec2 rest, Vec2 punch, float seconds, int swings,
                   int times = 1);
