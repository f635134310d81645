#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// The customer eats his soup once the hair is out of it, wherever it was dropped.
class Level_198 : public EndsOnWin<BaseLevel> {
  Ref<Node> hair;
  bool isHair = false;

  // Out of the card, and so above the whole scene.
  void OnEndDragHair() {
    hair->SetParent(node());
    hair->SetAsLastSibling();
    isHair = true;
  }

  void CheckAnswer() { Check(isHair); }

  SCENE_FIELDS(hair);
  SCENE_METHODS(OnEndDragHair, CheckAnswer);
};
REGISTER_COMPONENT(Level_198);
