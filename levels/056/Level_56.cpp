#include "game/ads/AdMgr.h"
#include "levels/common/Level.h"

// The coin is the reward for watching a video to its end.
class Level_56 : public BaseLevel {
  Ref<Button> btPig, btWatchVideo;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({btPig});
    btWatchVideo->onClick.AddListener(this, [this] { WatchVideo(); });
  }

  void WatchVideo() {
    if (!IsSolved()) AdMgr::Instance()->PlayRewardAd(this, [this] { RightAnswer(); });
  }

  SCENE_FIELDS(btPig, btWatchVideo);
};
REGISTER_COMPONENT(Level_56);
