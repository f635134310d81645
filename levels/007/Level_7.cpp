#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "levels/common/Level.h"

// No blot of paint is as dark as the question itself.
class Level_7 : public BaseLevel {
  void Start() override {
    BaseLevel::Start();
    RightOnTap({txtQuestion->node()->Get<Button>()});
    for (const Node* blot : Scene::FindAllWithTag("Color_Level_7"))
      blot->Get<Image>()->color = RandomBrown();
  }

  // From dark chocolate to bright orange.
  static Color RandomBrown() {
    const int red = Random::Range(100, 255);
    return Color::FromBytes(red, red / 2, red / 3);
  }
};
REGISTER_COMPONENT(Level_7);
