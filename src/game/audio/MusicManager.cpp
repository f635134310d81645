/*
 * Plays effects, coins and music on three audio sources of one chosen manager. PlaySingle,
 * PlayOneShot and PlayMusic reread the stored volume and set it on the effect and music sources;
 * coin sounds bypass that step.
 */
#include "game/audio/MusicManager.h"

#include "engine/base/Random.h"
#include "engine/base/RunState.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"

REGISTER_COMPONENT(MusicManager);

namespace {

Ref<MusicManager>& Chosen() { return RunState<Ref<MusicManager>>(); }

AudioClip AnyOf(const std::vector<AudioClip>& clips) {
  // An empty list gives an empty clip, which both callers take as nothing to play.
  return clips.empty() ? AudioClip() : clips[Random::Range(0, int(clips.size()))];
}

void PlayOn(AudioSource* source, const AudioClip& clip) {
  source->clip = clip;
  source->Play();
}

}  // namespace

MusicManager* MusicManager::Instance() {
  if (!Chosen()) Chosen() = Scene::FindComponent<MusicManager>();
  return Chosen();
}

void MusicManager::Awake() {
  // Instance may have chosen a manager before this runs, so the first one chosen stays and a
  // different one removes itself.
  if (!Chosen()) Chosen() = this;
  if (Chosen() != this) node()->Destroy();
}

float MusicManager::SoundVolume() const {
  const float stored = PlayerPrefs::GetFloat(SOUND_KEY, 1);
  // A value out of range reads as full volume, not as the nearest bound: 1.5 and -0.2 both give 1.
  // NaN fails the comparisons and gives 1 too.
  return stored >= 0 && stored <= 1 ? stored : 1;
}

void MusicManager::SetSoundVolume(float volume) {
  ApplyVolume(volume);
  PlayerPrefs::SetFloat(MUSIC_KEY, volume);
}

void MusicManager::ApplyVolume(float volume) {
  effectSource->volume = musicSource->volume = volume;
  // Since the playing methods pass SoundVolume() in here, a stored value that was rejected is
  // overwritten with 1.
  PlayerPrefs::SetFloat(SOUND_KEY, volume);
}

void MusicManager::PlaySingle(const AudioClip& clip, SourceAudio source) {
  if (!clip) return;
  if (source == SourceAudio::Coin) return PlayOn(coinSource, clip);
  ApplyVolume(SoundVolume());
  PlayOn(effectSource, clip);
}

void MusicManager::PlayOneShot(const AudioClip& clip, SourceAudio source) {
  // A coin sound goes through PlaySingle, so it replaces the previous coin instead of overlapping
  // it.
  if (!clip || source == SourceAudio::Coin) return PlaySingle(clip, source);
  ApplyVolume(SoundVolume());
  effectSource->PlayOneShot(clip);
}

void MusicManager::RandomizeSfx(const std::vector<AudioClip>& clips) {
  const AudioClip clip = AnyOf(clips);
  if (!clip) return;
  effectSource->pitch = Random::Range(lowPitchRange, highPitchRange);
  PlayOn(effectSource, clip);
}

void MusicManager::PlayMusic(const AudioClip& clip) {
  if (StartMusic(clip)) ApplyVolume(SoundVolume());
}

void MusicManager::RandomizeMusic(const std::vector<AudioClip>& clips) { StartMusic(AnyOf(clips)); }

bool MusicManager::StartMusic(const AudioClip& clip) {
  // The false result also tells PlayMusic to leave the volume alone.
  if (!clip || clip == _currentMusic) return false;
  musicSource->Stop();
  musicSource->clip = _currentMusic = clip;
  musicSource->PlayDelayed(delayTime);
  return true;
}
