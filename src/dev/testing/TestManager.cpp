#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "game/data/StringHelper.h"

// Logs the phone's acceleration in every frame.
class TestManager : public Component {
  static constexpr float kShakeSquared = 5;

  void Update() override { Acceleration(); }

  void Acceleration() {
    dir = Input::Acceleration();
    if (glm::dot(dir, dir) > 1) dir = glm::normalize(dir);
    Debug::Info("({:.2f}, {:.2f}, {:.2f})", dir.x, dir.y, dir.z);
  }

  void CheckShakeTrigger() {
    shakeDir = Input::Acceleration();
    const float squared = glm::dot(shakeDir, shakeDir);
    if (squared < kShakeSquared) return;
    StringHelper::LogInColor("---- shake ----", ColorString::red);
    StringHelper::LogInColor(fmt::format("{}", squared), ColorString::yellow);
  }

  Vec3 shakeDir{0};
  Vec3 dir{0};

  SCENE_METHODS(CheckShakeTrigger);
};
REGISTER_COMPONENT(TestManager);
