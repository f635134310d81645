#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/stories/FightLevel.h"

// A snowball fight, a small kid against a huge one. Nobody said which side the penguin is on.
class Level_126 : public FightLevel {
  static constexpr float kReach = 0.5f;  // World units.
  static constexpr float kAnswerSeconds = 0.5f;
  static constexpr float kFlightSeconds = 0.4f;  // Of the huge kid's snowball, as its clip has it.
  inline static const Color kSoaked{1, 0, 0, 1};

  Ref<Image> smallMan_Img, bigMan_Img;
  Sprite smallMan_Idle, smallMan_Fight, bigMan_Fight;
  Ref<Node> posYouSmallMan, posYouBigMan;
  Ref<DragUI> youTransform;
  bool isChoiceSmallMan = true;

  // The penguin joins the side it is dropped by. Dropped by neither, it goes back to the one it was
  // on, so that where it is seen is the side it fights for.
  void OnEndDragYou() {
    if (isClickedFight) return;
    if (Within(youTransform, posYouSmallMan, kReach)) isChoiceSmallMan = true;
    if (Within(youTransform, posYouBigMan, kReach)) isChoiceSmallMan = false;
    GlideTo(youTransform, isChoiceSmallMan ? posYouSmallMan : posYouBigMan, 0.15f);
  }

  void Fight() override {
    youTransform->isCanActive = false;
    if (isChoiceSmallMan) {
      Throw(smallMan_Img, smallMan_Fight);
      Then(kAnswerSeconds, [this] {
        BigOneAnswers();
        Lose();
      });
    } else {
      // On the huge kid's side: the win is called once his snowball has landed.
      BigOneAnswers();
      Then(kFlightSeconds, [this] { RightAnswer(); });
    }
  }

  void Throw(Image* kid, const Sprite& pose) {
    Pose(kid, pose);
    kid->node()->Get<Animator>()->Play("throw");
  }

  // The huge kid's snowball, which leaves the small one white... red from head to toe, once it
  // has flown across to him.
  void BigOneAnswers() {
    Throw(bigMan_Img, bigMan_Fight);
    Pose(smallMan_Img, smallMan_Idle);
    Then(kFlightSeconds, [this] {
      smallMan_Img->color = kSoaked;
      smallMan_Img->node()->Get<Animator>()->Play("hit");
    });
  }

  SCENE_FIELDS(smallMan_Img, bigMan_Img, smallMan_Idle, smallMan_Fight, bigMan_Fight,
               posYouSmallMan, posYouBigMan, youTransform);
  SCENE_METHODS(OnEndDragYou);
};
REGISTER_COMPONENT(Level_126);
