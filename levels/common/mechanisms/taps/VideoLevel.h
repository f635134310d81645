#pragma once

#include <functional>

#include "engine/base/Debug.h"
#include "game/ads/AdMgr.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// A level paid for with the game's own reward video:
//   class Level_N : public VideoLevel { ... WatchVideo([this] { RightAnswer(); }); ... };
// The reward comes only once the video has been watched to its end; a video closed early, or none
// ready, leaves the level as it was. Once won, no video is asked for.
class VideoLevel : public EndsOnWin<BaseLevel> {
 public:
  // What the ad network may report besides the reward. Neither changes the level.
  void ActionNotLoad() {}
  void ActionSkip() { Debug::Info("Skip video"); }

 protected:
  void WatchVideo(std::function<void()> reward) {
    if (isEnd) return;
    AdMgr::Instance()->PlayRewardAd(this, [reward = std::move(reward)] {
      Debug::Info("Claim watch ad");
      reward();
    });
  }

  SCENE_METHODS(ActionNotLoad, ActionSkip);
};
