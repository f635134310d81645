#include "engine/input/Input.h"
#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Dial.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// The toy box's key is in the rag doll's pocket. Turned upside down and shaken, she drops it.
class Level_237 : public RestartsOnWrong<BaseLevel> {
 public:
  void TouchKimDai() { dial.Grip(); }
  void LetGo() { dial.LetGo(player); }
  // Patted while she stands upright with the key still in it, the pocket shows its key's bow.
  void PatPocket() {
    if (!isShake && !dial.IsTurned() && player->Angle() == 0) onPocket.Invoke();
  }

  // The key falls out of the pocket to the floor, and may then be picked up.
  void Btn_TestShake() {
    isShake = true;
    Node* key = dragUI1->node();
    key->SetActive(true);
    tween::MoveLocalY(key, keyFloorY, kFallSeconds).Then([this] {
      dragUI1->SetActiveDragNew(true);
    });
  }

 private:
  static constexpr float kFallSeconds = 1;
  static constexpr float kReach = 0.2f;  // World units, between centres.

  Ref<Node> player;  // The doll, turned by dragging round her.
  Ref<DragUI> dragUI1;
  Ref<Node> tfCheckLock;
  float keyFloorY = -230;  // Where the key lands.
  Event<> onPocket;        // The key peeks out of the patted pocket.
  FlipDial dial;
  Vec3 shakeDir{0};
  bool isShake = false, isDone1 = false;

  void Start() override {
    RestartsOnWrong::Start();
    dragUI1->SetActiveDragNew(false);
  }

  void Update() override {
    if (isDone1) return;
    dial.Turn(player);
    if (!dial.IsTurned()) return;
    if (!isShake) {
      shakeDir = Input::Acceleration();
      if (IsShaken(kShake)) Btn_TestShake();
      return;
    }
    Node* key = dragUI1->node();
    if (!dragUI1->isCanActive || glm::distance(key->Position(), tfCheckLock->Position()) > kReach)
      return;
    key->SetPosition(tfCheckLock->Position());
    dragUI1->SetActiveDrag(false);
    RightAnswer();
    isDone1 = true;
  }

  SCENE_FIELDS(player, dragUI1, tfCheckLock, keyFloorY, onPocket);
  SCENE_METHODS(TouchKimDai, LetGo, PatPocket, Btn_TestShake);
};
REGISTER_COMPONENT(Level_237);
