#include "core/toolbox/Helper.h"
#include "game/interaction/DragUI.h"
#include "levels/common/mechanisms/stories/CowCrossingLevel.h"

// The question itself, pulled down into the gap, is the bridge.
class Level_58 : public CowCrossingLevel {
  static constexpr float kLowEnoughY = 100;
  static constexpr Vec2 kBridge{0, -124};

  Ref<Animator> arrCows1Anim, arrCows2Anim, arrCows3Anim;
  Ref<DragUI> dragQuestion;
  Ref<Node> land;

  void Start() override {
    BaseLevel::Start();
    StartRoutine(Helper::StartAction(
        [this] { LayBridge(); }, [this] { return txtQuestion->LocalPosition().y <= kLowEnoughY; }));
  }

  void LayBridge() {
    panelWaiting->SetActive(true);
    dragQuestion->SetActiveDrag(false);
    tween::MoveLocal(txtQuestion, kBridge, 1).Then([this] {
      txtQuestion->node()->SetParent(land);  // So that it stays put as the view follows the cows.
      MoveCows({arrCows1Anim, arrCows2Anim, arrCows3Anim});
    });
  }

  SCENE_FIELDS(arrCows1Anim, arrCows2Anim, arrCows3Anim, dragQuestion, land);
};
REGISTER_COMPONENT(Level_58);
