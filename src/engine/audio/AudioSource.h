#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/scene/Node.h"

// Plays its clip, and one-shots on top of it, in real time. It behaves the same whether or not
// anything can be heard, and falls silent when it is disabled.
class AudioSource : public Component {
 public:
  // From the start, in place of the clip that was playing. One-shots go on.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void PlayOneShot(const AudioClip& shot);
  // These three take in the one-shots.
  void Stop();
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }
  // Whether its clip is playing or waiting out its delay. False while paused.
  bool IsPlaying() const { return main_ && !main_->IsOver() && !paused_; }

  void OnEnable() override;
  void OnDisable() override;

  // The engine's: adds what is to be heard now to `audible`, then moves on by `seconds`.
  void Advance(float seconds, std::vector<Voice>& audible);

  AudioClip clip;
  bool loop = false;
  float volume = 1;  // 0 to 1.
  float pitch = 1;   // Also the speed.
  bool mute = false;
  bool playOnAwake = false;  // Plays whenever it is enabled.

  SCENE_FIELDS(clip, loop, volume, pitch, mute, playOnAwake);
  SCENE_METHODS(Play, Stop);

 private:
  void Advance(Voice& voice, float seconds, std::vector<Voice>& audible) const;

  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  bool paused_ = false;
};
