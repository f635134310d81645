#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The sun will not move, so the ice cream is saved by the parasol's shade.
class Level_239 : public EndsOnWin<BaseLevel> {
  static constexpr Vec2 kMarkBeside{0.75f, 0.35f};  // World units: by the cone, off its scoop.

  Ref<DragUI> dragUI1;  // The parasol, along the sand.
  Ref<Node> tfCheckLock, shadow, iceCream;
  Event<> onShaded;  // As the shade starts to fall on the ice cream.
  bool isDone1 = false;

  void Update() override {
    if (!dragUI1->isCanActive) return;
    if (!Arrives(isDone1, Within(dragUI1, tfCheckLock, 0.5f))) return;
    dragUI1->SetActiveDrag(false);
    onShaded.Invoke();
    tween::Scale(shadow, Vec2{1, 1}, 1).Then([this] {
      WrongRightEffect::Instance()->NextAt(iceCream->Position() + kMarkBeside);
      RightAnswer();
    });
  }

  // The sun or the fan starts the beach over, but not once the shade is spreading.
  void WrongAnswer() override {
    if (isDone1) return;
    EndsOnWin::WrongAnswer();
    RestartSoon();
  }

  SCENE_FIELDS(dragUI1, tfCheckLock, shadow, iceCream, onShaded);
};
REGISTER_COMPONENT(Level_239);
