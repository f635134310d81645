#include "engine/animation/Animator.h"
#include "game/ads/AdMgr.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// The coin is the reward for watching a video to its end.
class Level_56 : public BaseLevel {
  static constexpr float kShakeThreshold = 10;

  Ref<Button> btPig, btWatchVideo;
  Ref<Animator> pigRattle;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({btPig});
    btWatchVideo->onClick.AddListener(this, [this] { WatchVideo(); });
  }

  // Shaking gets nothing out of the pig, but is not ignored.
  void Update() override {
    if (IsShaken(kShakeThreshold) && !pigRattle->IsPlaying()) pigRattle->PlayDefault();
  }

  void WatchVideo() {
    if (!IsSolved()) AdMgr::Instance()->PlayRewardAd(this, [this] { RightAnswer(); });
  }

  SCENE_FIELDS(btPig, btWatchVideo, pigRattle);
};
REGISTER_COMPONENT(Level_56);
