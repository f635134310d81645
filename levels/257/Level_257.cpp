#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The boy keeps his mouth shut for the spoon, until the cartoons come on and he gapes at them.
class Level_257 : public RestartsOnWrong<BaseLevel> {
  Ref<Node> posEnd;  // His mouth.
  Ref<DragUI> dragUI1;
  Ref<Image> imgTV, imgPlayer;
  Sprite spTV, spPlayer;
  Event<> onRefuse;                               // He turns his head away from the spoon.
  static constexpr Vec2 kMarkBeside{1.1f, 0.5f};  // World units from his mouth: off his face.

  void Start() override {
    dragUI1->SetActiveDragNew(false);  // Until the TV is on.
    RestartsOnWrong::Start();
  }

  // In the frame after the move, even while the finger is still down. Locking the spoon ends it.
  void Update() override {
    if (!isDone || !dragUI1->isCanActive || !Within(dragUI1, posEnd, 0.25f)) return;
    SnapTo(dragUI1, posEnd);
    WrongRightEffect::Instance()->NextAt(posEnd->Position() + kMarkBeside);
    RightAnswer();
    dragUI1->SetActiveDragNew(false);
  }

 public:
  bool isDone = false;  // The TV is on.

  // The spoon is locked until the TV is on, and he will have none of it.
  void OfferSpoon() {
    if (!isDone) onRefuse.Invoke();
  }

  void OnTV() {
    if (isDone) return;
    dragUI1->SetActiveDragNew(true);
    imgTV->sprite = spTV;
    imgPlayer->sprite = spPlayer;
    isDone = true;
  }

  SCENE_FIELDS(posEnd, dragUI1, imgTV, spTV, imgPlayer, spPlayer, onRefuse, isDone);
  SCENE_METHODS(OnTV, OfferSpoon);
};
REGISTER_COMPONENT(Level_257);
