#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/gestures/HoldLevel.h"

// A cup of instant noodles takes its flavour packet, then its egg; then its lid, which keeps
// curling open, must be held down for three seconds while the steam builds. The microwave starts
// the level again.
class Level_225 : public HoldLevel {
 public:
  Level_225() : HoldLevel(kCookSeconds) {}

 private:
  static constexpr float kCookSeconds = 3;
  static constexpr float kReach = 0.25f;  // World units, from the cup to each thing it takes.

  Ref<DragUI> dragUI1;                  // The cup, which only marks the place.
  Ref<Node> mouth;                      // Its open top, where a player aims too.
  Ref<DragUI> dragUI2, dragUI3;         // The packet, then the egg.
  Ref<Image> viewMiTom;                 // What is in the cup.
  Sprite spMiTom1, spMiTom2, spMiTom3;  // With the flavour, with the egg, cooked.
  Ref<Image> lid;
  Sprite spLidOpen, spLidHeld;
  Ref<Image> steam;  // Fills over the hold.
  bool isDone1 = false, isDone2 = false;
  bool holding_ = false;  // The finger on the lid is holding it down for the cooking.

  void Update() override {
    if (dragUI2->isCanActive && Arrives(isDone1, IntoCup(dragUI2))) {
      TakeIn(dragUI2, spMiTom1);
    }
    if (isDone1 && dragUI3->isCanActive && Arrives(isDone2, IntoCup(dragUI3))) {
      TakeIn(dragUI3, spMiTom2);
    }
    HoldLevel::Update();
  }

  bool IntoCup(const DragUI* thing) const {
    return Within(thing, dragUI1, kReach) || Within(thing, mouth, kReach);
  }

  void TakeIn(DragUI* thing, const Sprite& sprite) {
    thing->SetActiveDrag(false);
    thing->node()->SetActive(false);
    viewMiTom->sprite = sprite;
  }

  // Before the packet and the egg are in, the lid is not worth holding down.
  bool MayHold() const override { return isDone1 && isDone2; }
  void ShowProgress(float share) override {
    if (isEnd) return;  // The winning finger lifts after the lid has: the steam stays.
    lid->sprite = share > 0 ? spLidHeld : spLidOpen;
    steam->fillAmount = share;
  }

  void OnLevelDown() {
    holding_ = !isEnd && MayHold();
    OnPointDown();
  }
  // A hold let go short of the time, however short, lets the lid spring up with a puff of steam:
  // held down, it would have kept the steam in.
  void OnLevelUp() {
    OnPointUp();
    if (holding_ && !isEnd) lid->node()->Get<Animator>()->Play("spring");
    holding_ = false;
  }

  void RightAnswer() override {
    viewMiTom->sprite = spMiTom3;
    HoldLevel::RightAnswer();
  }
  void WrongAnswer() override {
    HoldLevel::WrongAnswer();
    RestartSoon();  // Nothing once won.
  }

  SCENE_FIELDS(dragUI1, mouth, dragUI2, dragUI3, viewMiTom, spMiTom1, spMiTom2, spMiTom3, lid,
               spLidOpen, spLidHeld, steam);
  SCENE_METHODS(OnLevelDown, OnLevelUp);
};
REGISTER_COMPONENT(Level_225);
