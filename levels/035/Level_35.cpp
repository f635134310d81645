#include "core/toolbox/Helper.h"
#include "game/interaction/ZoomObject.h"
#include "levels/common/mechanisms/CowCrossingLevel.h"

// The fallen sapling reaches across the gorge once it has been pinched larger.
class Level_35 : public CowCrossingLevel {
  Ref<Node> treeScale;
  float maxScaleTree = 0.9f;
  Ref<ZoomObject> zoomObject;
  Ref<Animator> arrCows1Anim, arrCows2Anim;

  void Start() override {
    BaseLevel::Start();
    StartRoutine(Helper::StartAction([this] { Cross(); }, [this] { return IsGrown(); }));
  }

  bool IsGrown() const {
    const Vec2 scale = treeScale->LocalScale();
    return scale.x >= maxScaleTree && scale.y >= maxScaleTree;
  }

  void Cross() {
    zoomObject->isCanZoom = false;
    panelWaiting->SetActive(true);
    MoveCows({arrCows1Anim, arrCows2Anim});
  }

  SCENE_FIELDS(treeScale, maxScaleTree, zoomObject, arrCows1Anim, arrCows2Anim);
};
REGISTER_COMPONENT(Level_35);
