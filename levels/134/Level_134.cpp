#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/widgets/effects/ParticleSystem.h"
#include "game/interaction/DragUI.h"
#include "game/level/Pointer.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/FinishContact.h"
#include "levels/common/mechanisms/drags/Rub.h"

// A greasy fingerprint on the glass, over the garden. A finger rubbing it only leaves more prints;
// a tissue pulled out of the box wipes it away in three passes.
class Level_134 : public EndsOnWin<BaseLevel> {
 public:
  // The tissue's trigger has begun to touch the print.
  void CheckAnswer() {
    if (!isDoneClean || amountClean >= kPasses) return;
    ++amountClean;
    gleam->EmitAt(cleanObj->Position(), 6);
    const float left = 1 - float(amountClean) / kPasses;
    if (amountClean < kPasses) {
      FadeTo(left, kPassFade);
      return;
    }
    cleanDrag->SetActiveDrag(false);
    // Out of the way, so that the glass is seen coming clean.
    tween::MoveLocal(cleanObj, posEnd->LocalPosition(), kCleanFade);
    for (Image* smudge : smudges) tween::Fade(smudge, 0, kCleanFade);
    tween::Fade(glass, 0, kCleanFade);
    tween::Fade(shadow, 0, kCleanFade).Then([this] { RightAnswer(); });
  }

  // Bound to the press on the tissue: a finger holding it is not a bare finger.
  void HoldCloth() { isHoldingCloth = true; }

  // Bound to a tap on the print.
  void TapGlass() {
    if (!rub_.IsStroke()) Smear();
  }

 private:
  static constexpr int kPasses = 3;
  static constexpr float kPulledOut = 0.5f;  // World units from the box at which the tissue is out.
  static constexpr float kFlight = 1;        // Seconds of the tissue's flight to the print.
  static constexpr float kPassFade = 0.25f;
  static constexpr float kCleanFade = 0.5f;

  Ref<Image> cleanObj, glass, shadow;
  Ref<Node> box, posEnd;
  Ref<Node> boxFront;               // Drawn over the tissue while it is in the box.
  std::vector<Ref<Image>> smudges;  // The prints that a bare finger leaves, shown one by one.
  Ref<ParticleSystem> gleam;
  Rub rub_{"glassPrint"};
  DragUI* cleanDrag = nullptr;
  bool isDoneClean = false;  // The tissue is out and ready to wipe.
  bool isFlying = false;
  bool isHoldingCloth = false;
  bool isSmearedThisPress = false;
  int amountClean = 0;
  size_t nextSmudge = 0;

  void Start() override {
    EndsOnWin<BaseLevel>::Start();
    cleanDrag = cleanObj->node()->Get<DragUI>();
  }

  void Update() override {
    if (!isDoneClean && !isFlying &&
        glm::distance(cleanObj->Position(), box->Position()) > kPulledOut)
      TakeOut();
    WatchBareFinger();
  }

  // The finger that pulled it may still be down: the drag waits until the tissue has arrived.
  void TakeOut() {
    isFlying = true;
    cleanDrag->SetActiveDrag(false);
    cleanObj->node()->SetSiblingIndex(boxFront->SiblingIndex());
    tween::Scale(cleanObj, 1, kFlight);
    tween::MoveLocal(cleanObj, posEnd->LocalPosition(), kFlight).Then([this] {
      isFlying = false;
      isDoneClean = true;
      cleanDrag->posStart = cleanObj->Position();  // Let go, it comes back here, not to the box.
      cleanDrag->SetActiveDragNew(true);
      cleanObj->node()->Get<BoxCollider2D>()->SetEnabled(true);
    });
  }

  void WatchBareFinger() {
    if (Input::PressBegan()) isSmearedThisPress = false;
    if (!Input::PressHeld()) isHoldingCloth = false;
    const bool stepped = rub_.Step(!isHoldingCloth && amountClean < kPasses);
    if (!rub_.IsRubbing()) return;
    if (!isSmearedThisPress) {
      isSmearedThisPress = true;
      Smear();
    } else if (stepped) {
      LeavePrint();
    }
  }

  // The glass is being wiped clean from the last pass on, and nothing smears it any more.
  void Smear() {
    if (amountClean >= kPasses) return;
    LeavePrint();
    WrongAnswer();
  }

  // A fresh print where the finger is; once all are shown, the oldest moves.
  void LeavePrint() {
    if (smudges.empty()) return;
    Image* smudge = smudges[nextSmudge++ % smudges.size()];
    smudge->SetPosition(PointerInWorld());
    smudge->SetActive(true);
    smudge->color.a = 0;
    tween::Fade(smudge, 1, kPassFade);
  }

  void FadeTo(float alpha, float seconds) {
    tween::Fade(glass, alpha, seconds);
    tween::Fade(shadow, alpha, seconds);
  }

  SCENE_FIELDS(cleanObj, glass, shadow, box, posEnd, boxFront, smudges, gleam);
  SCENE_METHODS(CheckAnswer, HoldCloth, TapGlass);
};
REGISTER_COMPONENT(Level_134);

// On the tissue: each time it begins to touch the print counts as one pass.
class Level_134_Clean
    : public FinishContact<Level_134, &Level_134::CheckAnswer, "Finish", Counting::Each> {};
REGISTER_COMPONENT(Level_134_Clean);
