#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/taps/Knock.h"

// Houses of cards on a table: each bang on the table brings one down, and once all three are flat
// the cards go off the table and the cat may jump up.
class Level_165 : public EndsOnWin<BaseLevel> {
  static constexpr int kHouses = 3;

  Ref<Node> map;      // The table.
  Event<> onCleared;  // The last house has come down.
  std::vector<Ref<Image>> lsHouse;
  std::vector<Sprite> lsSprite;  // Each house fallen.
  int coutDestroy = 0;
  Vec2 posStart{0};

  void Start() override {
    EndsOnWin::Start();
    coutDestroy = 0;
    posStart = map->Position();
  }

  void ShakeBG() {
    Wobble();
    if (coutDestroy >= kHouses) return;
    lsHouse[coutDestroy]->sprite = lsSprite[coutDestroy];
    if (++coutDestroy == kHouses) onCleared.Invoke();
  }

  // A jolt that brings nothing down, as the phone shaken does.
  void Wobble() { JoltFromRest(map, posStart, {30, 30}, 0.2f, 10, 2); }

  void CheckAnswer() { Check(coutDestroy >= kHouses); }

  SCENE_FIELDS(map, onCleared, lsHouse, lsSprite);
  SCENE_METHODS(ShakeBG, Wobble, CheckAnswer);
};
REGISTER_COMPONENT(Level_165);
