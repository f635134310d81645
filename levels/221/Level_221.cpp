#include "game/interaction/ZoomObject.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/games/Walker.h"

// The banana lies deep in a hollow log whose hole is too low for the monkey's head. Pinched to
// half its size and let go, it walks straight in. While a finger is on it, or it is pinched, it
// floats where it is and neither walks nor jumps.
class Level_221 : public WalkingLevel<BaseLevel> {
 public:
  void JumpMonkey() override {
    if (!ZoomMonkey->isZooming) WalkingLevel::JumpMonkey();
  }

  void RightAnswer() override {
    ZoomMonkey->isCanZoom = false;
    WalkingLevel::RightAnswer();
  }

 private:
  // Held, it neither falls nor drifts: a monkey caught in mid-leap would rise for ever.
  void Play() override {
    const bool isHeld = ZoomMonkey->isZooming;
    monkeyRigi->gravityScale = isHeld ? 0 : 1;
    if (!isHeld) return Walk(headMonkey);
    monkeyRigi->velocity = Vec2(0);
    ShowGait(0);
  }

  Ref<Node> headMonkey;
  Ref<ZoomObject> ZoomMonkey;

  SCENE_FIELDS(headMonkey, ZoomMonkey);
};
REGISTER_COMPONENT(Level_221);
