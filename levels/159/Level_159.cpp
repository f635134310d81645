#include "core/text/NumberText.h"
#include "engine/animation/Animator.h"
#include "engine/controls/InputField.h"
#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// No balloon lifts an elephant that weighs five thousand; one that the scale says weighs one, it
// does.
class Level_159 : public BaseLevel {
 public:
  // The scale's reading: at most 1, and the elephant may be lifted. Any other text changes nothing.
  void CheckDone() {
    const std::optional<int> weight = NumberText::ParseInt(txtWeight->text);
    if (isChangeWeight || !weight || *weight > kLight) return;
    Drag()->SetActiveDragNew(true);
    txtWeight->interactable = false;
    txtWeight->node()->Get<Image>()->raycastTarget = false;
    isChangeWeight = true;
    voi->node()->Get<Animator>()->Play("light");
  }

 private:
  static constexpr int kLight = 1;
  static constexpr float kBoardSeconds = 0.3f;  // To climb into the basket once high enough.

  Ref<Image> voi;  // The elephant, which takes no touch of its own until it is light.
  Ref<InputField> txtWeight;
  Ref<Node> end;  // The basket.
  bool isEnd = false, isChangeWeight = false;

  DragUI* Drag() const { return voi->node()->Get<DragUI>(); }

  void Update() override {
    if (!isChangeWeight || !Arrives(isEnd, voi->Position().y >= end->Position().y)) return;
    Drag()->SetActiveDrag(false);
    GlideOnto(voi, end, kBoardSeconds, [] {});
    RightAnswer();
  }

  SCENE_FIELDS(voi, txtWeight, end);
  SCENE_METHODS(CheckDone);
};
REGISTER_COMPONENT(Level_159);
