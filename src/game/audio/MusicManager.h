#pragma once

#include <vector>

#include "engine/scene/Node.h"

// All the sound of the game, at one stored volume.
class MusicManager : public Component {
 public:
  // Null when the scene has none.
  static MusicManager* Instance();

  // From 0 to 1.
  float SoundVolume() const;
  void SetSoundVolume(float volume);

  void PlayWinSound();
  void PlayBGMusic();
};
