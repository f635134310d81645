#include "levels/common/Level.h"

// A party for the ninety-ninth puzzle, at which every feeling is right.
class Level_100 : public BaseLevel {
  std::vector<Ref<Button>> emojjis;  // The faces on the balloons.

  void Start() override {
    BaseLevel::Start();
    for (const auto& face : emojjis) face->onClick.RemoveAllListeners();
    RightOnTap(emojjis);
  }

  SCENE_FIELDS(emojjis);
};
REGISTER_COMPONENT(Level_100);
