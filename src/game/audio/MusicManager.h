#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

// All the sound of the game, at one stored volume. resources/Audio.yaml sets it up.
class MusicManager : public Component {
 public:
  // Music and Effect both mean `effectSource`.
  enum class SourceAudio { Music, Effect, Coin };

  // Preferences. The first holds the volume; the second is only written, with the same value.
  static constexpr char SOUND_KEY[] = "SOUND_KEY";
  static constexpr char MUSIC_KEY[] = "MUSIC_KEY";
  // The name and the range in decibels of a mixer's master level.
  static constexpr char MASTER_KEY[] = "MASTER_KEY";
  static constexpr float MIN_VALUE = -80, MAX_VALUE = 0;

  // Null when the scene has none.
  static MusicManager* Instance();

  // A second manager destroys its node.
  void Awake() override;

  // From 0 to 1.
  float SoundVolume() const;
  void SetSoundVolume(float volume);

  // In place of the source's last clip.
  void PlaySingle(const AudioClip& clip, SourceAudio source);
  // On top of whatever is playing.
  void PlayOneShot(const AudioClip& clip, SourceAudio source);
  void PlayWinSound() { PlaySingle(winMusic, SourceAudio::Effect); }
  void PlayBGMusic() { PlaySingle(BGMusic, SourceAudio::Music); }
  // One of the clips, at a random pitch that later effects keep.
  void RandomizeSfx(const std::vector<AudioClip>& clips);

  // The rest concern `musicSource`. The clip that it last started is not started again.
  void PlayMusic(const AudioClip& clip);
  void RandomizeMusic(const std::vector<AudioClip>& clips);
  void PauseMusic() { musicSource->Pause(); }
  void PauseBGMusic() { PauseMusic(); }
  void UnPauseMusic() { musicSource->UnPause(); }
  void ResumeBGMusic() { UnPauseMusic(); }
  void StopMusic() { musicSource->Stop(); }
  bool IsMusicPlaying() const { return musicSource->IsPlaying(); }

  Ref<AudioSource> effectSource, musicSource;
  Ref<AudioSource> coinSource;  // It keeps the volume that the scene gives it.
  float lowPitchRange = 0.95f, highPitchRange = 1.05f;
  float delayTime = 0.5f;  // Seconds before a clip of `musicSource` starts.

 private:
  void ApplyVolume(float volume);
  bool StartMusic(const AudioClip& clip);

  AudioClip winMusic, BGMusic;
  AudioClip _currentMusic;

  SCENE_FIELDS(effectSource, musicSource, coinSource, lowPitchRange, highPitchRange, delayTime,
               winMusic, BGMusic);
};
