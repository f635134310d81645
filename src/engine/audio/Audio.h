#pragma once

#include "engine/audio/Voice.h"

class AudioSource;

// All sound together. A device is opened only if the host asks for sound, and only once there is
// something to hear. Without one the game is silent.
namespace Audio {

// 0 to 1, over every source's own volume.
float MasterVolume();
void SetMasterVolume(float volume);

// The engine's.
void Step();
void SetPaused(bool paused);

// For AudioSource.
void Add(AudioSource* source);
void Remove(AudioSource* source);
Voice NewVoice(const AudioClip& clip);

}  // namespace Audio
