#pragma once

#include "engine/animation/Track.h"

// Tracks that play together. docs/scenes.md, "Animation", describes how a scene writes one.
struct AnimationClip {
  // The seconds that one lap takes: to the last key, and for a yoyo back again.
  float Lap() const { return yoyo ? 2 * length : length; }

  std::vector<Track> tracks;
  float length = 0;  // To the last key.
  bool loop = false;
  bool yoyo = false;
  float delay = 0;  // Before the first lap.
  Ease ease = Ease::Linear;
  Event<> onEnd;  // After every lap.
};

void ReadField(const FieldSource& source, AnimationClip& field);
