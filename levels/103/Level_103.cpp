#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/stories/FightLevel.h"

// A mouse facing a cat. Scissors and a rolling pin are far too big for it; a pin from the cushion
// is its size, and a mouse with a pin sends the cat running.
class Level_103 : public FightLevel {
  static constexpr float kReach = 0.5f;  // World units from the paw.

  Ref<Image> mouse_Img, cat_Img;
  Sprite mouse_Idle, mouse_Fight, cat_Fight;
  Ref<Node> posHandMouse, handMouse_Idle, handMouse_Fight;
  std::vector<Ref<DragUI>> trickyDrag;
  std::vector<Vec2> posStartTrickyDrag;
  Node* TrickyObj = nullptr;
  bool isMouseTrick = false;

  void Start() override {
    FightLevel::Start();
    for (const auto& pin : trickyDrag) posStartTrickyDrag.push_back(pin->Position());
  }

  void ChoiceTricky(Node* curr) { TrickyObj = curr; }

  // A pin let go at the paw stays in it; let go anywhere else, every pin goes back to the cushion.
  void OnEndDragYou() {
    if (isClickedFight || !TrickyObj) return;
    if (Distance(TrickyObj, posHandMouse) < kReach) {
      isMouseTrick = true;
      for (const auto& pin : trickyDrag) pin->isCanActive = false;
      TrickyObj->SetActive(false);
      handMouse_Idle->SetActive(true);
      tabTut->SetActive(false);
      return;
    }
    for (size_t i = 0; i < trickyDrag.size(); ++i) {
      tween::Move(trickyDrag[i], posStartTrickyDrag[i], 0.2f);
    }
  }

  void Fight() override { isMouseTrick ? Jab() : Charge(); }

  // Back a step, then a jab with the pin, and the cat is off.
  void Jab() {
    Lunge(mouse_Img, 0.2f, 0.2f).Then([this] {
      handMouse_Idle->SetActive(false);
      handMouse_Fight->SetActive(true);
      Pose(mouse_Img, mouse_Fight);
      Lunge(mouse_Img, -0.15f, 0.09f).Then([this] {
        tween::Move(cat_Img, {mouse_Img->Position().x - 10, cat_Img->Position().y}, 3);
        RightAnswer();
      });
    });
  }

  // Bare paws: a brave run at the cat, a swipe back, and the mouse flees.
  void Charge() {
    Lunge(mouse_Img, 0.1f, 0.5f).Then([this] {
      Pose(mouse_Img, mouse_Fight);
      Lunge(mouse_Img, -0.5f, 0.5f).Then([this] {
        Then(0.15f, [this] {
          Pose(cat_Img, cat_Fight);
          Pose(mouse_Img, mouse_Idle);
          cat_Img->node()->Get<Animator>()->Play("swipe");
          mouse_Img->node()->Get<Animator>()->Play("flee");
          Lunge(mouse_Img, 10, 3);
          Lose();
        });
      });
    });
  }

  SCENE_FIELDS(mouse_Img, cat_Img, mouse_Idle, mouse_Fight, cat_Fight, posHandMouse, handMouse_Idle,
               handMouse_Fight, trickyDrag);
  SCENE_METHODS(ChoiceTricky, OnEndDragYou);
};
REGISTER_COMPONENT(Level_103);
