/*
 * Restarts a shake by killing the running tween, restoring rest and only then punching.
 */
#include "levels/common/mechanisms/taps/Knock.h"

#include <cmath>

namespace {

// A punch is given in swings a second.
int SwingsPerSecond(int swings, float seconds) { return std::lround(swings / seconds); }

}  // namespace

Tween SwingFromRest(SceneObject* thing, float degrees, float seconds, int swings) {
  // Killed first, or the old tween could move it off rest again.
  tween::Kill(thing);
  thing->SetLocalAngle(0);
  return tween::PunchRotation(thing, degrees, seconds, SwingsPerSecond(swings, seconds));
}

Tween JoltFromRest(SceneObject* thing, Vec2 rest, Vec2 punch, float seconds, int swings,
                   int times) {
  tween::Kill(thing);
  thing->SetPosition(rest);
  return tween::PunchPosition(thing, punch, seconds, SwingsPerSecond(swings, seconds))
      .SetLoops(times);
}
