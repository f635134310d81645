#include "levels/common/Level.h"

// One dog has an umbrella, but the wet paw prints lead to another.
class Level_5 : public BaseLevel {
  Ref<Button> dog0, dog1, dog2, dog3, dog4, dog5;

  void Start() override {
    BaseLevel::Start();
    RightOnTap({dog0});
    WrongOnTap({dog1, dog2, dog3, dog4, dog5});
  }

  SCENE_FIELDS(dog0, dog1, dog2, dog3, dog4, dog5);
};
REGISTER_COMPONENT(Level_5);
