/*
 * Merges holes by hiding the dropped one on top of its target, which then swells and returns to
 * its starting scale.
 */
#include "levels/217/Level_217_Ground.h"

#include "engine/motion/Tween.h"

REGISTER_COMPONENT(Level_217_Ground);

void Level_217_Ground::Start() { startScale = LocalScale().x; }

void Level_217_Ground::Scale() {
  SetLocalScale(startScale);
  tween::Kill(this);
  tween::Sequence(this)
      .Append(tween::Scale(this, startScale + kSwell, kSwellSeconds))
      .Append(tween::Scale(this, startScale, kSwellSeconds));
}

void Level_217_Ground::MergeInto(const Level_217_Ground* other) {
  dragUI->isCanActive = false;
  SetPosition(other->Position());
  CanvasGroup* group = Group();
  group->alpha = 0;
  // IsOpen() reads this flag, so clearing it drops the hole from the level's next OpenHoles().
  group->interactable = false;
  group->blocksRaycasts = false;
}
