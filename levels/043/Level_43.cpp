/*
 * Moves whichever node currentTransform refers to: the car at first, and the man after a tap on
 * the car. The steering methods set direction flags, which Update turns into movement before it
 * tests the finish marks. The car reaching EndCar poses a crash and shows the restart panel, while
 * getting to EndMan wins. Either result sets isEnd, which halts Update until RestartLevel clears
 * it.
 */
#include "engine/animation/Animator.h"
#include "levels/common/Level.h"

// The car cannot pass between the trees: the man has to get out and walk.
class Level_43 : public BaseLevel {
  Ref<Button> theCar;
  Ref<Node> transformMan, transformCar, Tree_1, Tree_2, panelRestart;
  Ref<Node> PosStart;  // As far back as the driven one may go.
  Ref<Node> EndCar, EndMan;
  Ref<Animator> humanAnim;
  float speed = 0;  // World units a second.

  Ref<Node> currentTransform;  // The driven one: the car, or the man once he is out.
  Vec2 posStartMan{0};
  bool moveLeft = false, moveRight = false;
  bool isEnd = false;
  bool isAnim = false;  // His walk is playing.

  void Start() override {
    BaseLevel::Start();
    theCar->onClick.AddListener(this, [this] { OnClickCar(); });
    // Overwrites the scene's placement, so that travel to the right is bounded by where the car
    // begins.
    PosStart->SetPosition(transformCar->Position());
    posStartMan = transformMan->Position();
    // Also makes the car the driven node, which has to be set before Update uses it.
    ClearCrash();
  }

  void Update() override {
    if (isEnd) return;
    if (moveLeft) {
      Travel(-1, EndMan->Position() - Vec2(0.5f, 0));
    } else if (moveRight) {
      if (currentTransform->LocalPosition().x >= PosStart->LocalPosition().x) return;
      Travel(1, PosStart->Position());
    }
    CheckAnswer();
  }

  bool IsOnFoot() const { return currentTransform == transformMan; }

  // `direction` is -1 for left and 1 for right. On foot he heads for `goal`.
  void Travel(float direction, Vec2 goal) {
    const float step = speed * Time::Delta();
    if (IsOnFoot()) {
      transformMan->SetPosition(MoveTowards(transformMan->Position(), goal, step));
      // The x scale is 1 when he walks left and -1 when he walks right, which mirrors him.
      transformMan->SetLocalScale({-direction, 1});
    } else {
      transformCar->Translate({direction * step, 0});
      // He takes the same step as the car, so he gets out wherever it has stopped.
      transformMan->Translate({direction * step, 0});
    }
  }

  void CheckAnswer() {
    // On foot both values are the man's, so the parked car has no part in winning. With EndMan at
    // a local x of -3, he wins from -2.85 leftwards.
    const float leftmost =
        std::min(transformMan->LocalPosition().x, currentTransform->LocalPosition().x);
    if (transformCar->LocalPosition().x <= EndCar->LocalPosition().x) {
      WrongAnswer();
      panelRestart->SetActive(true);
      isEnd = true;
    } else if (leftmost <= EndMan->LocalPosition().x + 0.15f) {
      RightAnswer();
      isEnd = true;
    }
  }

  void WrongAnswer() override {
    Tree_1->SetLocalAngle(-20);
    Tree_2->SetLocalAngle(20);
    transformCar->SetAngle(30);
    BaseLevel::WrongAnswer();
  }

  void MoveLeft() { Steer(true); }
  void MoveRight() { Steer(false); }

  void Steer(bool left) {
    moveLeft = left;
    moveRight = !left;
    // A press during his walk changes only the direction and does not start the animation again.
    if (!IsOnFoot() || isAnim) return;
    humanAnim->Play("animation");
    isAnim = true;
  }

  void Idle() {
    isAnim = moveLeft = moveRight = false;
    humanAnim->Stop();
  }

  void OnClickCar() {
    transformMan->SetAsLastSibling();
    currentTransform = transformMan;
    transformMan->SetPosition(transformMan->Position() - Vec2(0, 0.1f));
    // From now on he cannot walk back to the right of where he got out.
    PosStart->SetPosition(transformMan->Position());
    humanAnim->Stop();
  }

  void RestartLevel() {
    transformMan->SetSiblingIndex(1);
    isEnd = moveLeft = moveRight = false;
    transformCar->SetLocalPosition(PosStart->LocalPosition());
    transformMan->SetPosition(posStartMan);
    ClearCrash();
  }

  void ClearCrash() {
    currentTransform = transformCar;
    transformCar->SetAngle(0);
    Tree_1->SetLocalAngle(0);
    Tree_2->SetLocalAngle(-5);
    panelRestart->SetActive(false);
  }

  SCENE_FIELDS(theCar, transformMan, transformCar, Tree_1, Tree_2, panelRestart, PosStart, EndCar,
               EndMan, humanAnim, speed);
  SCENE_METHODS(MoveLeft, MoveRight, Idle, RestartLevel);
};
REGISTER_COMPONENT(Level_43);
