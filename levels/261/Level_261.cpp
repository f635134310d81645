#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// Two bunnies hide from two tigers in a basket shaken out of a tree, moving only while the tigers
// look the other way.
class Level_261 : public RestartsOnWrong<BaseLevel> {
  static constexpr float kShake = 10;       // Squared acceleration, in units of gravity.
  static constexpr float kTurnSeconds = 4;  // Between the tigers' turns.
  static constexpr float kDropSeconds = 1;
  static constexpr float kGroundY = -146;  // The basket's local y on the grass.

  Ref<DragUI> dragUI1, dragUI2;  // The bunnies.
  Ref<Image> imgTiger_1, imgTiger_2;
  Sprite spTiger_1_L, spTiger_1_R, spTiger_2_L, spTiger_2_R;
  Ref<Node> tfNgon;  // The basket.
  bool isShake = false;
  bool isEnd = false;   // The basket is falling, or down.
  bool isDone = false;  // The bunnies may move.
  bool isLeft = false;  // The tigers look away from the bunnies.
  float time = 0;       // Seconds since the tigers last turned.
  Vec3 shakeDir{0};
  Tween drop_;

  void Start() override {
    RestartsOnWrong::Start();
    Lock({dragUI1, dragUI2});
  }

  void Update() override {
    if (!isEnd) FeelTheShake();
    Watch();
    if (!isLeft && (dragUI1->isDraging || dragUI2->isDraging)) return WrongAnswer();
    if (!isDone) return;
    Hide(dragUI1);
    Hide(dragUI2);
    if (!dragUI1->isCanActive && !dragUI2->isCanActive) RightAnswer();
  }

  void FeelTheShake() {
    shakeDir = Input::Acceleration();
    if (!IsShaken(kShake)) return;
    isShake = true;
    Btn_Shake();
  }

  void Watch() {
    time += Time::Delta();
    if (time < kTurnSeconds) return;
    isLeft = !isLeft;
    imgTiger_1->sprite = isLeft ? spTiger_1_L : spTiger_1_R;
    imgTiger_2->sprite = isLeft ? spTiger_2_L : spTiger_2_R;
    time = 0;
  }

  void Hide(DragUI* bunny) {
    if (!bunny->isCanActive || !Within(bunny, tfNgon, 0.5f)) return;
    bunny->isDraging = false;
    bunny->SetActiveDragNew(false);
    bunny->SetActive(false);
  }

 public:
  // The shake; a template may also call it, and it starts the drop again.
  void Btn_Shake() {
    drop_.Kill();
    isEnd = true;
    drop_ = tween::MoveLocalY(tfNgon, kGroundY, kDropSeconds).Then([this] {
      dragUI1->SetActiveDragNew(true);
      dragUI2->SetActiveDragNew(true);
      isDone = true;
    });
  }
  void Rung() { Btn_Shake(); }

  SCENE_FIELDS(dragUI1, dragUI2, imgTiger_1, imgTiger_2, spTiger_1_L, spTiger_1_R, spTiger_2_L,
               spTiger_2_R, tfNgon);
  SCENE_METHODS(Btn_Shake, Rung);
};
REGISTER_COMPONENT(Level_261);
