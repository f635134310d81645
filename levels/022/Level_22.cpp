#include "levels/common/mechanisms/drags/DropTests.h"
#include "levels/common/mechanisms/words/WordLevel.h"

// Two plates and one roast chicken. The other chicken is in the question.
class Level_22 : public WordLevel {
  Ref<Node> thePlate1, thePlate2, Chicken, ChickenText;

  // Only where a chicken is put down matters.
  void BeginDrag(Node* /*tran*/) {}

  void EndDrag(Node* tran) {
    if (!SettleOn(tran, thePlate1)) SettleOn(tran, thePlate2);
    if (IsServed(thePlate1, thePlate2) || IsServed(thePlate2, thePlate1)) RightAnswer();
  }

  bool IsServed(const Node* birdPlate, const Node* wordPlate) const {
    return IsOver(Chicken, birdPlate) && IsOver(ChickenText, wordPlate);
  }

  SCENE_FIELDS(thePlate1, thePlate2, Chicken, ChickenText);
  SCENE_METHODS(BeginDrag, EndDrag);
};
REGISTER_COMPONENT(Level_22);
