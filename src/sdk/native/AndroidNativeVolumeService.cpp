#include "sdk/native/AndroidNativeVolumeService.h"

#include <stdexcept>

#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "sdk/bridge/JavaBridge.h"

namespace AndroidNativeVolumeService {
namespace {

constexpr int FLAGSHOWUI = 1;  // Shows the system's volume bar.

struct Audio {
  int STREAMMUSIC = 0;
  JavaRef audioManager;
};

const Audio& deviceAudio() {
  Audio& audio = RunState<Audio>();
  if (audio.audioManager) return audio;

  JavaBridge& java = JavaBridge::Current();
  const auto activity = java.FindClass(JavaBridge::kPlayerClass)->Get<JavaRef>("currentActivity");
  const auto context = activity->Call<JavaRef>("getApplicationContext");
  audio.STREAMMUSIC = java.FindClass("android.media.AudioManager")->Get<int>("STREAM_MUSIC");
  const auto service = java.FindClass("android.content.Context")->Get<std::string>("AUDIO_SERVICE");
  audio.audioManager = context->Call<JavaRef>("getSystemService", service);

  if (!audio.audioManager) {
    Debug::Info("[AndroidNativeVolumeService] Could not read Audio Manager");
    throw std::runtime_error("this device has no audio manager");
  }
  Debug::Info("[AndroidNativeVolumeService] Android Audio Manager successfully set up");
  return audio;
}

}  // namespace

int GetDeviceMaxVolume() {
  const Audio& audio = deviceAudio();
  return audio.audioManager->Call<int>("getStreamMaxVolume", audio.STREAMMUSIC);
}

float GetSystemVolume() {
  const Audio& audio = deviceAudio();
  const float step = audio.audioManager->Call<int>("getStreamVolume", audio.STREAMMUSIC);
  return step / GetDeviceMaxVolume();
}

void SetSystemVolume(float volumeValue) {
  const Audio& audio = deviceAudio();
  const int step = static_cast<int>(GetDeviceMaxVolume() * volumeValue);
  audio.audioManager->Call("setStreamVolume", audio.STREAMMUSIC, step, FLAGSHOWUI);
}

}  // namespace AndroidNativeVolumeService
