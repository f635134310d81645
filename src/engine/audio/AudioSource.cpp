#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace {

// The device runs a little behind the game, so a voice is kept this long after its end.
constexpr float kRingOutSeconds = 0.3f;
constexpr float kLowestPitch = 0.01f;

bool HasRungOut(const Voice& voice) {
  return voice.position > voice.clip.Length() + kRingOutSeconds;
}

}  // namespace

void AudioSource::PlayDelayed(float seconds) {
  main_.reset();
  if (!clip || !IsActiveAndEnabled()) return;
  paused_ = false;
  main_ = Audio::NewVoice(clip);
  main_->delay = seconds;
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
  if (shot && IsActiveAndEnabled()) oneShots_.push_back(Audio::NewVoice(shot));
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::OnEnable() {
  Audio::Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  Audio::Remove(this);
}

void AudioSource::Advance(float seconds, std::vector<Voice>& audible) {
  if (paused_) return;
  if (main_) {
    if (!main_->IsOver()) main_->loop = loop;
    Advance(*main_, seconds, audible);
    if (HasRungOut(*main_)) main_.reset();
  }
  for (Voice& shot : oneShots_) Advance(shot, seconds, audible);
  std::erase_if(oneShots_, HasRungOut);
}

void AudioSource::Advance(Voice& voice, float seconds, std::vector<Voice>& audible) const {
  if (voice.delay > 0) {
    voice.delay -= seconds;
    return;
  }
  voice.gain = mute ? 0 : std::clamp(volume, 0.f, 1.f) * Audio::MasterVolume();
  voice.pitch = std::max(pitch, kLowestPitch);
  if (voice.gain > 0) audible.push_back(voice);
  voice.position += seconds * voice.pitch;
  if (voice.loop) voice.position = std::fmod(voice.position, voice.clip.Length());
}

REGISTER_COMPONENT(AudioSource);
