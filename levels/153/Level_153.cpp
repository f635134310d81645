#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "sdk/native/AndroidNativeVolumeService.h"

// The music that keeps the baby awake comes from the phone itself, so its volume is the answer.
class Level_153 : public EndsOnWin<BaseLevel> {
  static constexpr float kQuiet = 0.5f;  // Of the music stream's full volume.

  std::vector<Ref<Image>> imgSounds;
  bool isDone = false;

  // The music starts at full blast: anything above 1 is the phone's maximum.
  void StartLevel() override {
    EndsOnWin::StartLevel();
    AndroidNativeVolumeService::SetSystemVolume(100);
  }

  // The notes keep following the volume after the win.
  void Update() override {
    for (auto& sound : imgSounds) {
      sound->SetLocalScale(AndroidNativeVolumeService::GetSystemVolume());
    }
    if (AndroidNativeVolumeService::GetSystemVolume() <= kQuiet && !isDone) {
      isDone = true;
      RightAnswer();
    }
  }

  SCENE_FIELDS(imgSounds);
};
REGISTER_COMPONENT(Level_153);
