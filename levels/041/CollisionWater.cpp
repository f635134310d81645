#include "engine/physics/Collider2D.h"
#include "levels/041/Level_41.h"

// A drop. While it is dragged it merges with any that it touches, and the larger of the two stays.
class CollisionWater : public Component {
  static constexpr float kGrowth = 0.1f;
  static constexpr float kGrowSeconds = 0.25f;

  Ref<Level_41> controller;
  int currentChoice = 0;  // Its own index among the level's drops.

  void OnTriggerEnter2D(Collider2D* other) override {
    if (currentChoice != controller->currentChoice) return;
    if (LocalScale().x >= other->LocalScale().x) {
      Absorb(this, other);
    } else {
      Absorb(other, this);
    }
    controller->WaterUnify();
  }

  static void Absorb(SceneObject* larger, SceneObject* smaller) {
    tween::Kill(smaller);
    smaller->SetActive(false);
    tween::Kill(larger);
    tween::Scale(larger, larger->LocalScale() + kGrowth, kGrowSeconds).SetEase(Ease::InBack);
  }

  SCENE_FIELDS(controller, currentChoice);
};
REGISTER_COMPONENT(CollisionWater);
