#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/widgets/effects/ParticleSystem.h"
#include "game/interaction/DragUI.h"
#include "game/level/Pointer.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/DropTests.h"
#include "levels/common/mechanisms/drags/FinishContact.h"
#include "levels/common/mechanisms/drags/Rub.h"

// A greasy fingerprint on the glass, over the garden. A finger rubbing it only leaves more prints;
// a tissue pulled out of the box wipes it away in three passes.
class Level_134 : public EndsOnWin<BaseLevel> {
 public:
  // The tissue's trigger has begun to touch the print: a wipe is under way. What counts is how far
  // it is rubbed across, in Wipe, so that one long stroke, back and forth, clears it as well as
  // three short ones.
  void CheckAnswer() {
    if (!isDoneClean || amountClean >= kPasses) return;
    gleam->EmitAt(cleanObj->Position(), 3);
  }

  // Bound to the press on the tissue: a finger holding it is not a bare finger. Taken up from the
  // table, it opens out again in the hand.
  void HoldCloth() {
    isHoldingCloth = true;
    glide_.Kill();
    if (isDoneClean && amountClean < kPasses) tween::Scale(cleanObj, 1, kGlide);
  }

  // Bound to the end of a drag of the tissue: let go, it glides back into the box if it was never
  // pulled out, or else down onto the table by the box, where it lies folded.
  void LetGo() {
    if (amountClean >= kPasses) return;
    const bool out = isOpening || isDoneClean;
    glide_ = tween::Move(cleanObj, out ? posEnd->Position() : inBox_, kGlide);
    if (isDoneClean) tween::Scale(cleanObj, kRestScale, kGlide);
  }

  // Bound to a tap on the print.
  void TapGlass() {
    if (!rub_.IsStroke()) Smear();
  }

 private:
  static constexpr int kPasses = 3;
  static constexpr float kPulledOut = 0.5f;  // World units from the box at which the tissue is out.
  static constexpr float kFlight = 1;        // Seconds in which the pulled tissue opens out.
  static constexpr float kPassFade = 0.25f;  // Seconds: a fresh print, the glass's step.
  static constexpr float kCross = 240.f / 222;  // World units rubbed over the print for one pass.
  static constexpr float kReach = 35.f / 222;   // Half the tissue's wiping face, in world units.
  static constexpr float kCleanFade = 0.5f;     // Seconds in which the clean glass clears.
  static constexpr float kGlide = 0.3f;         // Seconds in which a tissue let go goes home.
  static constexpr float kRestScale = 0.6f;     // Of the tissue lying folded on the table.

  Ref<Image> cleanObj, glass, shadow;
  Ref<Node> box, posEnd;
  Ref<Node> printArea;              // The print's trigger, over which the tissue wipes.
  Ref<Node> boxFront;               // Drawn over the tissue while it is in the box.
  std::vector<Ref<Image>> smudges;  // The prints that a bare finger leaves, shown one by one.
  Ref<ParticleSystem> gleam;
  Rub rub_{"glassPrint"};
  DragUI* cleanDrag = nullptr;
  bool isDoneClean = false;  // The tissue is out and ready to wipe.
  bool isOpening = false;
  bool isHoldingCloth = false;
  bool isSmearedThisPress = false;
  int amountClean = 0;
  float wiped = 0;  // World units rubbed over the print towards the next pass.
  Vec2 lastTissue{0};
  Vec2 inBox_{0};  // Where the tissue stands in the box's slot.
  Tween glide_;
  size_t nextSmudge = 0;

  void Start() override {
    EndsOnWin<BaseLevel>::Start();
    cleanDrag = cleanObj->node()->Get<DragUI>();
    inBox_ = cleanObj->Position();
  }

  void Update() override {
    if (!isDoneClean && !isOpening &&
        glm::distance(cleanObj->Position(), box->Position()) > kPulledOut)
      TakeOut();
    Wipe();
    WatchBareFinger();
  }

  // Out of the box it stays in the finger that pulled it and opens out; let go, it lies on the
  // table by the box. It wipes once it has opened.
  void TakeOut() {
    isOpening = true;
    cleanObj->node()->SetSiblingIndex(boxFront->SiblingIndex());
    tween::Scale(cleanObj, 1, kFlight).Then([this] {
      isOpening = false;
      isDoneClean = true;
      lastTissue = cleanObj->Position();
      cleanObj->node()->Get<BoxCollider2D>()->SetEnabled(true);
      if (!cleanDrag->isDraging) tween::Scale(cleanObj, kRestScale, kGlide);
    });
  }

  // Each stretch of kCross rubbed over the print is a pass; the print fades as it is rubbed, and
  // each pass shows with a gleam and a step that settles.
  void Wipe() {
    if (!isDoneClean || amountClean >= kPasses) return;
    const Vec2 at = cleanObj->Position();
    const float moved = glm::distance(at, lastTissue);
    lastTissue = at;
    if (!OverPrint(at) || moved == 0) return;
    wiped += moved;
    if (wiped < kCross) {
      SetFade(1 - (amountClean + wiped / kCross) / kPasses);
      return;
    }
    wiped = 0;
    ++amountClean;
    gleam->EmitAt(at, 10);
    if (amountClean < kPasses) {
      SetFade(1 - float(amountClean) / kPasses);
      tween::PunchScale(glass, Vec2(-0.06f), kPassFade, 4);
      return;
    }
    ShowClean();
  }

  // The last pass: the tissue is put down out of the way, so that the glass is seen coming clean,
  // prints and all, and then the win.
  void ShowClean() {
    cleanDrag->SetActiveDrag(false);
    glide_.Kill();
    tween::Move(cleanObj, posEnd->Position(), kCleanFade);
    tween::Scale(cleanObj, kRestScale, kCleanFade);
    for (Image* smudge : smudges) tween::Fade(smudge, 0, kCleanFade);
    tween::Fade(glass, 0, kCleanFade);
    tween::Fade(shadow, 0, kCleanFade).Then([this] { RightAnswer(); });
  }

  // The tissue's middle, `at`, is near enough the print for its face to wipe it.
  bool OverPrint(Vec2 at) const { return WorldBox(printArea).Grown(Vec2(kReach)).Contains(at); }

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

  void SetFade(float alpha) {
    glass->color.a = alpha;
    shadow->color.a = alpha;
  }

  SCENE_FIELDS(cleanObj, glass, shadow, box, posEnd, printArea, boxFront, smudges, gleam);
  SCENE_METHODS(CheckAnswer, HoldCloth, LetGo, TapGlass);
};
REGISTER_COMPONENT(Level_134);

// On the tissue: tells the level each time it begins to touch the print.
class Level_134_Clean
    : public FinishContact<Level_134, &Level_134::CheckAnswer, "Finish", Counting::Each> {};
REGISTER_COMPONENT(Level_134_Clean);
