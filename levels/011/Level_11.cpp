#include "engine/animation/Animator.h"
#include "engine/widgets/effects/ParticleSystem.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// Neither the boat nor the log will do: the deer is simply carried over.
class Level_11 : public BaseLevel {
  Ref<Node> theRiver;  // Marks the far edge of the water.
  Ref<Node> theDeer, water;
  Ref<Animator> boat;
  Ref<ParticleSystem> splash;

  void CheckAnswer() {
    if (theRiver->LocalPosition().x < LocalBox(theDeer).min.x) {
      RightAnswer();
    } else if (IsOver(theDeer, water)) {
      Splash();
    }
  }

  void Splash() {
    splash->SetLocalPosition(theDeer->LocalPosition());
    splash->Play();
    if (IsOver(theDeer, boat)) boat->PlayDefault();
  }

  SCENE_FIELDS(theRiver, theDeer, water, boat, splash);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_11);
