#include "core/extensions/Hierarchy.h"
#include "engine/widgets/effects/ParticleSystem.h"
#include "game/interaction/DragUI.h"
#include "game/view/GameViewMgr.h"
#include "levels/common/Level.h"

// A ball is the last only when the others have burst on the game view's Skip button.
class Level_71 : public BaseLevel {
  static constexpr float kDragReach = 0.35f;
  static constexpr float kRestReach = 0.25f;
  static constexpr float kBreakSeconds = 0.5f;
  static constexpr int kShreds = 16;

  std::vector<Ref<Button>> btBall;
  std::vector<Sprite> imgBreakBall;
  Ref<ParticleSystem> shreds;
  Ref<Node> tfSkipLevel;
  int countBalls = 0;
  int tempIndex = -1;            // The ball that is being dragged.
  std::vector<bool> isDeactive;  // For each ball, whether it is bursting or gone.

  void Start() override {
    BaseLevel::Start();
    countBalls = btBall.size();
    isDeactive.resize(btBall.size());
    tfSkipLevel = CommonExtensions::FindChild_ByName(GameViewMgr::View(), "Skip");
    for (const auto& ball : btBall) ball->onClick.AddListener(this, [this] { OnClickBall(); });
  }

  void OnClickBall() { countBalls < 2 ? RightAnswer() : WrongAnswer(); }

  void OnBeginDrag(int index) {
    tempIndex = index;
    if (tfSkipLevel && countBalls > 1) JiggleSkip();
  }

  // The player's only clue that the button is a part of the puzzle.
  void JiggleSkip() {
    tween::Kill(tfSkipLevel);
    tfSkipLevel->SetAngle(0);
    tween::PunchRotation(tfSkipLevel, 14, 0.8f, 6);
  }

  void OnDrag(Node* ball) {
    // With two balls held, the one taken first must not burst the other.
    if (ball != btBall.at(tempIndex)->node()) return;
    BurstIfOnSkip(tempIndex, kDragReach);
  }

  void EndDrag() {}

  // Bursts the balls that lie on the button.
  void CheckAnswer() {
    for (int i = 0; i < std::ssize(btBall); ++i) BurstIfOnSkip(i, kRestReach);
  }

  void BurstIfOnSkip(int index, float reach) {
    if (isDeactive[index] || countBalls < 2 || !tfSkipLevel) return;
    if (Distance(btBall[index], tfSkipLevel) > reach) return;
    // Counted at once, so that a quick player can neither burst the last ball nor tap it too soon.
    isDeactive[index] = true;
    --countBalls;
    StartRoutine(Break(index));
  }

  Routine Break(int index) {
    Node* ball = btBall[index]->node();
    ball->Get<DragUI>()->SetActiveDrag(false);  // The wreck stays where it burst.
    SetPicture(ball, imgBreakBall[index]);
    ball->Get<Image>()->shadow = false;
    shreds->EmitAt(ball->Position(), kShreds);
    co_await Seconds(kBreakSeconds);
    btBall[index]->SetActive(false);
  }

  SCENE_FIELDS(btBall, imgBreakBall, shreds);
  SCENE_METHODS(OnBeginDrag, OnDrag, EndDrag, CheckAnswer);
};
REGISTER_COMPONENT(Level_71);
