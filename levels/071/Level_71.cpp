#include "core/extensions/Hierarchy.h"
#include "engine/widgets/effects/ParticleSystem.h"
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
  int tempIndex = -1;       // The ball that is being dragged.
  bool isDeactive = false;  // A ball is bursting.

  void Start() override {
    BaseLevel::Start();
    countBalls = btBall.size();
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
    if (isDeactive || countBalls < 2 || !IsOnSkip(ball, kDragReach)) return;
    isDeactive = true;
    StartRoutine(Break(tempIndex));
  }

  void EndDrag() {}

  // Bursts the balls that lie on the button.
  void CheckAnswer() {
    for (int i = 0; i < std::ssize(btBall); ++i) {
      if (!btBall[i]->ActiveInHierarchy() || !IsOnSkip(btBall[i], kRestReach)) continue;
      if (countBalls < 2) return;
      StartRoutine(Break(i));
    }
  }

  bool IsOnSkip(const SceneObject* ball, float reach) const {
    return tfSkipLevel && Distance(ball, tfSkipLevel) <= reach;
  }

  Routine Break(int index) {
    SetPicture(btBall[index], imgBreakBall[index]);
    shreds->EmitAt(btBall[index]->Position(), kShreds);
    co_await Seconds(kBreakSeconds);
    btBall[index]->SetActive(false);
    isDeactive = false;
    --countBalls;
  }

  SCENE_FIELDS(btBall, imgBreakBall, shreds);
  SCENE_METHODS(OnBeginDrag, OnDrag, EndDrag, CheckAnswer);
};
REGISTER_COMPONENT(Level_71);
