#include <algorithm>

#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Clouds bring the rain: once every one of them is far from the sun, it stops.
class Level_151 : public EndsOnWin<BaseLevel> {
  std::vector<Ref<Node>> clouds;
  Ref<Node> sun;
  Ref<Image> rain, player;
  std::vector<Ref<Image>> showers;  // The rain under the other clouds, which stops with it.
  Sprite spSmilePlayer;
  bool isSun = false;

  // No cloud less than 1.5 from the sun.
  bool AllFarFromSun() const {
    return std::ranges::none_of(
        clouds, [this](const Ref<Node>& cloud) { return Distance(cloud, sun) < 1.5f; });
  }

  void Update() override {
    if (!Arrives(isSun, AllFarFromSun())) return;
    for (Ref<Image>& shower : showers) tween::Fill(shower, 0, 1);
    tween::Fill(rain, 0, 1).Then([this] {
      player->sprite = spSmilePlayer;
      RightAnswer();
    });
  }

  SCENE_FIELDS(clouds, sun, rain, showers, player, spSmilePlayer);
};
REGISTER_COMPONENT(Level_151);
