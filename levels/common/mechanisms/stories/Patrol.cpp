/*
 * Steps towards the current checkpoint each frame and picks the next once within reach.
 */
#include "levels/common/mechanisms/stories/Patrol.h"

#include "engine/base/Time.h"
#include "engine/math/Vec.h"
#include "engine/scene/Node.h"

void Patrol::Update() {
  if (isDie || checkPoints.empty()) return;
  const Vec2 target = checkPoints[currentCheckPoint]->Position();
  const Vec2 now = MoveTowards(Position(), target, speed * Time::Delta());
  SetPosition(now);
  if (glm::distance(now, target) <= kReach) {
    // Of three points, index 2 gives 3 % 3 = 0.
    currentCheckPoint = (currentCheckPoint + 1) % int(checkPoints.size());
  }
}
