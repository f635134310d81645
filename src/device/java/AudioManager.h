#pragma once

#include "sdk/bridge/JavaBridge.h"

namespace device {

inline constexpr char kAudioManagerClass[] = "android.media.AudioManager";

// Its one stream, the music stream, is the engine's master volume.
JavaRef MakeAudioManager();

}  // namespace device
