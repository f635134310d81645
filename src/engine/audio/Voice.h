#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

// One playing of a clip.
struct Voice {
  bool IsOver() const { return !loop && position >= clip.Length(); }

  uint64_t id = 0;
  AudioClip clip;
  double position = 0;  // Seconds into the clip.
  double delay = 0;     // Seconds until it starts.
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};
