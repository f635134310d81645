#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/drags/HomePlaces.h"
#include "levels/common/mechanisms/gestures/FingersLevel.h"

// The treasure room's three keys must turn together, one finger on each. The crowbar and the drill
// are no use: a wrong answer carries them back against the wall, from wherever they were dropped.
// The tick of the win shows on the floor below the door, clear of the locks that the fingers were
// on.
class Level_213 : public TicksAt<FingersLevel> {
 public:
  Level_213() : TicksAt(3) {}

  void WrongAnswer() override {
    lsPos.GlideBack(kHomeSeconds);  // Even once the door is open, a tool goes back to the wall.
    if (isEnd) return;
    FingersLevel::WrongAnswer();
  }
  void RightAnswer() override {
    imgLight->sprite = spLight;
    imgLight->SetNativeSize();
    TicksAt::RightAnswer();
  }

 private:
  static constexpr float kHomeSeconds = 0.7f;

  std::vector<Ref<Node>> lsTFObject;  // The crowbar and the drill.
  HomePlaces lsPos;
  Ref<Image> imgLight;
  Sprite spLight;
  std::vector<Ref<Animator>> keys;  // Turned by fingers 1, 2 and 3.

  void Start() override {
    FingersLevel::Start();
    lsPos.Remember(lsTFObject);
  }
  // A key alone is stuck: it rattles in its lock while it is held.
  void Pressed(int indexHold) override { keys[indexHold - 1]->Play("rattle"); }
  void Lifted(int indexHold) override {
    if (!isEnd) keys[indexHold - 1]->Stop();
  }

  SCENE_FIELDS(lsTFObject, imgLight, spLight, keys);
};
REGISTER_COMPONENT(Level_213);
