#include "device/java/AudioManager.h"

#include <algorithm>

#include "device/java/JavaStandIn.h"
#include "engine/audio/Audio.h"

namespace device {
namespace {

constexpr int kMusicStream = 3;
constexpr int kSteps = 15;

// Rounds down, so that half volume reads as no more than half. The margin absorbs float error.
int CurrentStep() { return static_cast<int>(Audio::MasterVolume() * kSteps + 0.01f); }

}  // namespace

JavaRef MakeAudioManager() {
  auto manager = std::make_shared<JavaStandIn>(kAudioManagerClass);
  manager->AddField("STREAM_MUSIC", kMusicStream);
  manager->AddMethod("getStreamMaxVolume", [](int /*stream*/) { return kSteps; });
  manager->AddMethod("getStreamVolume", [](int /*stream*/) { return CurrentStep(); });
  manager->AddMethod("setStreamVolume", [](int /*stream*/, int step, int /*flags*/) {
    Audio::SetMasterVolume(static_cast<float>(std::clamp(step, 0, kSteps)) / kSteps);
  });
  return manager;
}

}  // namespace device
