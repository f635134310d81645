#include "engine/controls/Toggle.h"
#include "levels/common/Level.h"

// The robot lets anyone pass who ticks a box, whichever it is.
class Level_95 : public BaseLevel {
  std::vector<Ref<Toggle>> toggles;

  void Start() override {
    BaseLevel::Start();
    for (const auto& toggle : toggles)
      toggle->onValueChanged.AddListener(this, [this](bool) { RightAnswer(); });
  }

  SCENE_FIELDS(toggles);
};
REGISTER_COMPONENT(Level_95);
