#include "engine/scene/Node.h"

// Hides its node a fixed time after each showing.
class DisableMe : public Component {
  float timeLife = 1;  // Seconds.
  float timer = 0;

  void OnEnable() override { timer = 0; }

  void Update() override {
    timer += Time::Delta();
    if (timer >= timeLife) SetActive(false);
  }

  SCENE_FIELDS(timeLife);
};
REGISTER_COMPONENT(DisableMe);
