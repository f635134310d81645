#include "levels/common/mechanisms/taps/VideoLevel.h"

// Asked whether to watch a video to pass, the player may simply say no.
class Level_180 : public VideoLevel {
  Ref<Button> btYes, btNo;

  void Start() override {
    VideoLevel::Start();
    btNo->onClick.AddListener(this, [this] { RightAnswer(); });
    btYes->onClick.AddListener(this, [this] { OnClickWatchVideo(); });
  }

 public:
  void OnClickWatchVideo() {
    WatchVideo([this] { RightAnswer(); });
  }

 private:
  SCENE_FIELDS(btYes, btNo);
  SCENE_METHODS(OnClickWatchVideo);
};
REGISTER_COMPONENT(Level_180);
