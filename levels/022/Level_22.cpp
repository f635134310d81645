#include "levels/common/mechanisms/drags/DropTests.h"
#include "levels/common/mechanisms/words/WordLevel.h"

// Two plates and one roast chicken. The other chicken is in the question.
class Level_22 : public WordLevel {
  Ref<Node> thePlate1, thePlate2, Chicken, ChickenText;

  void EndDrag(Node* tran) {
    if (IsOver(tran, thePlate1)) {
      tran->SetLocalPosition(thePlate1->LocalPosition());
    } else if (IsOver(tran, thePlate2)) {
      tran->SetLocalPosition(thePlate2->LocalPosition());
    }
    if (IsServed(thePlate1, thePlate2) || IsServed(thePlate2, thePlate1)) RightAnswer();
  }

  bool IsServed(const Node* birdPlate, const Node* wordPlate) const {
    return IsOver(Chicken, birdPlate) && IsOver(ChickenText, wordPlate);
  }

  SCENE_FIELDS(thePlate1, thePlate2, Chicken, ChickenText);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_22);
