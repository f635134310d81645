#include "game/interaction/DragUI.h"
#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// The dog lies on the bones. Lifted out of its basket, it hops onto the windowsill and shows them.
class Level_113 : public TypedNumberLevel {
 public:
  Level_113() : TypedNumberLevel(7) {}

 private:
  static constexpr float kOutOfBasket = 70;  // Local y, in canvas units, that the dog must pass.
  static constexpr float kOnSill = 300;      // Local y of the windowsill, straight above.

  Ref<DragUI> player;  // The dog.
  bool isComplete = false;

  void Update() override {
    if (isComplete || !IsReady()) return;
    player->SetActiveDrag(false);
    tween::MoveLocalY(player, kOnSill, 1);
    isComplete = true;
  }

  bool IsReady() const override { return player->LocalPosition().y > kOutOfBasket; }

  SCENE_FIELDS(player);
};
REGISTER_COMPONENT(Level_113);
