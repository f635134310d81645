#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// Four toys go into the box, and so does the question.
class Level_17 : public BaseLevel {
  static constexpr int kItems = 5;

  Ref<Node> theBox;
  Curve curve;                         // Of the box's pulse; it ends at 0.
  Ref<Text> tally;                     // Tells that the toys are not everything.
  std::vector<Ref<Image>> packedToys;  // Places in the box, filled in order.
  int countItems = 0;

  void BeginDrag(Node* tran) { tran->SetAsLastSibling(); }

  void EndDrag(Node* tran) {
    if (!IsOver(tran, theBox)) return;
    tran->SetActive(false);
    PulseBox();
    if (const Image* toy = tran->Get<Image>()) ShowPacked(toy->sprite);
    tally->text = fmt::format("{}/{}", ++countItems, kItems);
    if (countItems >= kItems) RightAnswer();
  }

  void ShowPacked(const Sprite& toy) {
    for (const auto& place : packedToys) {
      if (place->ActiveSelf()) continue;
      place->sprite = toy;
      return place->SetActive(true);
    }
  }

  // From its own size, or a pulse that interrupts another would leave the box swollen.
  void PulseBox() {
    tween::Kill(theBox);
    theBox->SetLocalScale(1);
    tween::Scale(theBox, 1.3f, 0.5f).SetEase(curve);
  }

  SCENE_FIELDS(theBox, curve, tally, packedToys);
  SCENE_METHODS(BeginDrag, EndDrag);
};
REGISTER_COMPONENT(Level_17);
