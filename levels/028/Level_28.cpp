#include "core/toolbox/Helper.h"
#include "levels/common/mechanisms/answers/StepperLevel.h"

// Four birds are in view, and three more behind a tree that can be pinched smaller.
class Level_28 : public StepperLevel {
 public:
  Level_28() : StepperLevel(7) {}

 private:
  Ref<Node> treeScale;
  float minScaleTree = 0.8f;
  bool isCanRight = false;  // The tree has been small enough, even if it has grown since.

  void Start() override {
    StepperLevel::Start();
    StartRoutine(Helper::StartAction([this] { isCanRight = true; },
                                     [this] { return treeScale->LocalScale().x <= minScaleTree; }));
  }

  bool IsAllInView() const override { return isCanRight; }

  SCENE_FIELDS(treeScale, minScaleTree);
};
REGISTER_COMPONENT(Level_28);
