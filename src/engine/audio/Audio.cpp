#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundThread.h"
#include "engine/base/RunState.h"
#include "engine/host/Host.h"

namespace Audio {
namespace {

struct Mix {
  std::vector<AudioSource*> sources;
  float masterVolume = 1;
  bool paused = false;
  uint64_t lastVoiceId = 0;
  std::unique_ptr<SoundThread> output;
};

}  // namespace

float MasterVolume() { return RunState<Mix>().masterVolume; }
void SetMasterVolume(float volume) { RunState<Mix>().masterVolume = std::clamp(volume, 0.f, 1.f); }

void Step() {
  Mix& mix = RunState<Mix>();
  if (mix.paused) return;
  std::vector<Voice> audible;
  for (AudioSource* source : mix.sources) source->Advance(Time::UnscaledDelta(), audible);
  // Not in the first frame, which the device's start would hold up.
  if (!mix.output && !audible.empty() && Host::Current().settings.sound && Time::FrameCount() > 1) {
    mix.output = std::make_unique<SoundThread>();
  }
  if (mix.output) mix.output->Play(std::move(audible));
}

void SetPaused(bool paused) {
  Mix& mix = RunState<Mix>();
  mix.paused = paused;
  if (paused && mix.output) mix.output->Play({});
}

void Add(AudioSource* source) { RunState<Mix>().sources.push_back(source); }
void Remove(AudioSource* source) { std::erase(RunState<Mix>().sources, source); }
Voice NewVoice(const AudioClip& clip) {
  return {.id = ++RunState<Mix>().lastVoiceId, .clip = clip};
}

}  // namespace Audio
