/*
 * Waits in a routine until the tree has grown enough, then locks the zoom and sends both groups of
 * cows across.
 */
#include "game/interaction/ZoomObject.h"
#include "levels/common/mechanisms/gestures/Pinch.h"
#include "levels/common/mechanisms/stories/CowCrossingLevel.h"

// The fallen sapling reaches across the gorge once it has been pinched larger.
class Level_35 : public CowCrossingLevel {
  Ref<Node> treeScale;
  float maxScaleTree = 0.9f;
  Ref<ZoomObject> zoomObject;
  Ref<Animator> arrCows1Anim, arrCows2Anim;

  void Start() override {
    BaseLevel::Start();
    StartRoutine(WhenGrown(treeScale, maxScaleTree, [this] { Cross(); }));
  }

  void Cross() {
    // Locked before the cows set out, or the tree could be pinched smaller while they cross.
    zoomObject->isCanZoom = false;
    panelWaiting->SetActive(true);
    MoveCows({arrCows1Anim, arrCows2Anim});
  }

  SCENE_FIELDS(treeScale, maxScaleTree, zoomObject, arrCows1Anim, arrCows2Anim);
};
REGISTER_COMPONENT(Level_35);
