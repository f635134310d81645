#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/stories/PenaltyLevel.h"

// The dog in goal catches every shot, and the kicker's loose boot slips off his foot. Given the
// boot first, the dog sits chewing it, and the ball goes into the corner.
class Level_196 : public PenaltyLevel {
  static constexpr float kMouthReach = 0.25f;  // World units.

  Ref<Node> toPosLeft, toPosCenter, tfShue, objShue;
  Ref<Image> imgPlayer, imgDefense;
  Sprite spPlayer, spDefense;
  Ref<DragUI> dragShue;
  bool isShoeTaken = false;  // The boot is in the dog's jaws.

  // The boot is taken the moment it comes to the dog's mouth, even while it is still held.
  void Update() override {
    PenaltyLevel::Update();
    if (isShoeTaken || Distance(tfShue, toPosCenter) > kMouthReach) return;
    isShoeTaken = true;
    ShowAtNativeSize(imgDefense, spDefense);
    SeatOn(tfShue, toPosCenter);
    dragShue->SetActiveDrag(false);
    Dog()->Play("chew");
  }

  // The dog sniffs after the boot while it is carried about, and goes back to guarding if it is
  // taken home again.
  void LiftBoot() {
    if (!isShoeTaken) Dog()->Play("sniff");
  }
  void DropBoot() {
    if (!isShoeTaken) Dog()->Play("ready");
  }
  Animator* Dog() { return imgDefense->node()->Get<Animator>(); }

  void OnclickShoot() {
    if (!TakeKick()) return;
    ShowAtNativeSize(imgPlayer, spPlayer);
    imgPlayer->node()->Get<Animator>()->Play("kick");
    auto caught = [this] { ShowAtNativeSize(imgDefense, spDefense); };
    if (isShoeTaken) return Kick(toPosLeft, true, caught);
    tfShue->SetActive(false);
    objShue->SetActive(true);
    Kick(toPosCenter, false, caught);
  }

  SCENE_FIELDS(toPosLeft, toPosCenter, tfShue, objShue, imgPlayer, imgDefense, spPlayer, spDefense,
               dragShue);
  SCENE_METHODS(OnclickShoot, LiftBoot, DropBoot);
};
REGISTER_COMPONENT(Level_196);
