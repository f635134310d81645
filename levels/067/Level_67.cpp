#include "engine/controls/PointerRelay.h"
#include "engine/templates/Template.h"
#include "levels/common/mechanisms/drags/DecoyLevel.h"

// The boy cools down once his six winter things are pulled off him.
class Level_67 : public DecoyLevel {
  static constexpr int kWinterThings = 6;

  Ref<Button> theFan, theWaterbucket, theIceCream;
  Ref<Node> transformBoy;
  Ref<Image> theBoy_Happy, tickV;
  int countItems = 0;
  Vec2 positionRight{0};  // Where the drag began, in the world.

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({theFan, theIceCream, theWaterbucket});
  }

  void BeginDrag(Node* tran) { positionRight = tran->Position(); }
  void EndDrag(Node* tran) { Drop(tran, {tran}); }
  void EndDragShoe(Node* tran) { Drop(tran, {tran->Children()[0], tran->Children()[1]}); }

  void Drop(Node* item, const std::vector<Node*>& pictures) {
    if (Distance(item, transformBoy) < 0.25f) return item->SetPosition(positionRight);
    TakeOff(item, pictures);
    if (++countItems < kWinterThings) return;
    theBoy_Happy->SetActive(true);
    transformBoy->SetActive(false);
    RightAnswer();
  }

  void TakeOff(Node* item, const std::vector<Node*>& pictures) {
    item->Get<PointerRelay>()->SetEnabled(false);
    Node* tick = Instantiate(tickV, item);
    tick->SetActive(true);
    for (const Node* picture : pictures) {
      // Hiding the item hides its tick too, and lets fingers through to what lies beneath.
      tween::Fade(picture->Get<Image>(), 0, 0.5f).Unscaled().Then([item] {
        item->SetActive(false);
      });
    }
  }

  SCENE_FIELDS(theFan, theWaterbucket, theIceCream, transformBoy, theBoy_Happy, tickV);
  SCENE_METHODS(BeginDrag, EndDrag, EndDragShoe);
};
REGISTER_COMPONENT(Level_67);
